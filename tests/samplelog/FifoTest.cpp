/*
 * Appends one record to a log path that is a FIFO and checks the three states a writer can meet:
 * no reader, a reader with room, and a full pipe. Each such append runs on a second thread with a
 * one-second limit and a callback that frees it if it blocks, so a waiting writer gives a failed
 * test and not a hung run. The tests open the read end themselves, because its absence is one of
 * the cases.
 */
#include "SampleLogTestSupport.h"

#include "samplelog/SampleLogWriter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <optional>

namespace tinctara {
namespace {

namespace fs = std::filesystem;
using Cause = LogFailureReason::Cause;

// The window waits for the writer, so a writer that waits for another process hangs it. On a
// miss, unblock lets the stuck append finish so that the test can report it.
std::optional<SampleLogFailure>
WithinASecond(const std::function<std::optional<SampleLogFailure>()> &append,
              const std::function<void()> &unblock) {
    // A future from std::async waits in its destructor for the task to end, so giving up after the
    // timeout would not be enough: without unblock this function could not return.
    std::future<std::optional<SampleLogFailure>> result = std::async(std::launch::async, append);
    if (result.wait_for(std::chrono::seconds(1)) == std::future_status::timeout) {
        ADD_FAILURE() << "the append waited for another process";
        unblock();
    }
    return result.get();
}

// Everything there is to read now from a non-blocking read end.
std::string Drain(int fd) {
    std::string bytes;
    char buffer[4096];
    ssize_t got;
    // On an empty pipe, read gives -1 while a writer has it open and 0 once none has; either ends
    // the loop.
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
}

class FifoLog : public TempDirectoryTest {
protected:
    void SetUp() override {
        TempDirectoryTest::SetUp();
        fifo_ = Path("ColorSMP.TXT");
        ASSERT_EQ(mkfifo(fifo_.c_str(), 0666), 0);
    }
    void TearDown() override {
        if (reader_ >= 0) {
            close(reader_);
        }
        TempDirectoryTest::TearDown();
    }
    void OpenReader() { reader_ = open(fifo_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }
    std::optional<SampleLogFailure> Append() const {
        return writer_.AppendFile(WhiteState(), "Comment to Log-Write", fifo_);
    }

    const SampleLogWriter writer_{FixedClock(WorkedExampleInstant()), "ja_JP.UTF-8", "UTF-8"};
    fs::path fifo_;
    int reader_ = -1;
};

TEST_F(FifoLog, WithNoReaderFailsAtOnceAndTheOtherFileIsStillWritten) {
    EXPECT_EQ(WithinASecond([this] { return Append(); }, [this] { OpenReader(); }),
              (SampleLogFailure{fifo_.string(), {.cause = Cause::NoFifoReader}}));
    const fs::path csv = Path("ColorSMP.CSV");
    EXPECT_EQ(writer_.AppendFile(WhiteState(), "Comment to Log-Write", csv), std::nullopt);
    EXPECT_EQ(FileBytes(csv), GoldenBytes("worked_example.golden"));
}

TEST_F(FifoLog, WithAReaderGetsTheRecord) {
    OpenReader();
    ASSERT_GE(reader_, 0);
    EXPECT_EQ(WithinASecond([this] { return Append(); }, [this] { Drain(reader_); }), std::nullopt);
    EXPECT_EQ(Drain(reader_), GoldenBytes("worked_example.golden"));
}

TEST_F(FifoLog, ThatIsFullFailsAtOnceAndTakesNothing) {
    OpenReader();
    ASSERT_GE(reader_, 0);
    // A non-blocking open for writing fails with ENXIO while nobody reads, so OpenReader has to
    // come first.
    const int filler = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'f');
    size_t filled = 0;
    ssize_t put;
    // Ends when the pipe takes no more. The pipe's capacity need not be known, since filled adds
    // up what write reports.
    while ((put = write(filler, block.data(), block.size())) > 0) {
        filled += static_cast<size_t>(put);
    }
    // The bytes stay in the pipe after this close because reader_ still holds it open.
    close(filler);
    EXPECT_EQ(WithinASecond([this] { return Append(); }, [this] { Drain(reader_); }),
              (SampleLogFailure{fifo_.string(), {.cause = Cause::WouldWait}}));
    const std::string drained = Drain(reader_);
    EXPECT_TRUE(drained == std::string(filled, 'f'))
        << drained.size() << " bytes came out where " << filled << " went in";
}

} // namespace
} // namespace tinctara

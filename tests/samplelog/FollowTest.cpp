#include "ReaderTestSupport.h"
#include "SampleLogTestSupport.h"

#include "samplelog/SampleLogRecord.h"
#include "samplelog/SampleLogWriter.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tinctara {
namespace {

namespace fs = std::filesystem;

// A record whose comment names it, composed as the writer composes it.
std::string Record(const std::string &comment) {
    return ComposeRecord(WhiteState(), comment, "2024/03/05", "14:07:09");
}

std::string Row(const std::string &comment) {
    // The text that Rows gives for Record with the same comment: comment, date, time, input colour
    // and output colour. White has the value 255 + 256 * 255 + 65536 * 255 = 16777215.
    return comment + "|2024/03/05|14:07:09|FFFFFF 255,255,255 16777215|FFFFFF 255,255,255 16777215";
}

void Append(const fs::path &path, const std::string &bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the caller goes on to follow.
    std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
}

class Follow : public TempDirectoryTest {
protected:
    void SetUp() override {
        TempDirectoryTest::SetUp();
        log_ = Path("ColorSMP.CSV");
    }
    fs::path log_;
};

TEST_F(Follow, ReadsOnlyWhatWasAppendedAtTheNewestPositions) {
    WriteBytes(log_, Record("a") + Record("b"));
    SampleLogReader reader(log_, "UTF-8");
    ASSERT_EQ(reader.open(), std::nullopt);
    Append(log_, Record("c") + Record("d"));
    const SampleLogReader::Followed followed = reader.follow();
    EXPECT_EQ(followed.appended, 2u);
    EXPECT_FALSE(followed.restarted);
    EXPECT_EQ(followed.failure, std::nullopt);
    EXPECT_EQ(Rows(reader), (std::vector<std::string>{Row("a"), Row("b"), Row("c"), Row("d")}));
    // The first follow moved the reader past "c" and "d", so with no new bytes there is nothing to
    // count again.
    EXPECT_EQ(reader.follow().appended, 0u);
}

TEST_F(Follow, ReadsATornRecordAgainOnceItIsWhole) {
    const std::string torn = Record("b");
    // A record with a one-letter comment is 108 bytes: a blank line of 2, a comment line of 23, an
    // input line of 41 and an output line of 42. The first 60 bytes therefore stop 35 characters
    // into the input line. The blank line is not counted as skipped.
    WriteBytes(log_, Record("a") + torn.substr(0, 60));
    SampleLogReader reader(log_, "UTF-8");
    ASSERT_EQ(reader.open(), std::nullopt);
    EXPECT_EQ(reader.size(), 1u);
    EXPECT_EQ(reader.skippedLines(), 2u) << "the comment line and the torn input line";
    // Now 90 bytes are there: the input line is whole and the output line has begun, which makes
    // three skipped lines and still no record.
    Append(log_, torn.substr(60, 30));
    EXPECT_EQ(reader.follow().appended, 0u);
    EXPECT_EQ(reader.skippedLines(), 3u);
    Append(log_, torn.substr(90));
    EXPECT_EQ(reader.follow().appended, 1u);
    // Lines counted as skipped while the record was torn have to leave the count again once they
    // turn out to belong to a record.
    EXPECT_EQ(reader.skippedLines(), 0u);
    EXPECT_EQ(Rows(reader), (std::vector<std::string>{Row("a"), Row("b")}));
}

// What the writer does after a short write: the torn bytes are cut away again.
TEST_F(Follow, TakesATornRecordCutBackAndWrittenAnew) {
    WriteBytes(log_, Record("a") + Record("b").substr(0, 50));
    SampleLogReader reader(log_, "UTF-8");
    ASSERT_EQ(reader.open(), std::nullopt);
    // The file shrinks from 158 bytes to 108 and then grows to 216. The reader sees only the last
    // size, and as the whole record "a" is untouched, this must count as an append and not as a
    // restart.
    fs::resize_file(log_, Record("a").size());
    Append(log_, Record("c"));
    const SampleLogReader::Followed followed = reader.follow();
    EXPECT_EQ(followed.appended, 1u);
    EXPECT_FALSE(followed.restarted);
    EXPECT_EQ(Rows(reader), (std::vector<std::string>{Row("a"), Row("c")}));
}

// The bytes this process has read with any call so far, as the kernel counts them.
long long BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    for (std::string line; std::getline(io, line);) {
        if (line.starts_with("rchar: ")) {
            return std::stoll(line.substr(7));
        }
    }
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

// A last line without its line break is not read again at each follow however long it grows:
// a follow reads what was appended and a few kilobytes that show the rest unchanged.
TEST_F(Follow, ReadsOnlyTheNewBytesOfALongLastLineWithoutItsLineBreak) {
    const std::string whole = Record(std::string(50 << 20, 'x') + "yyyyyy");
    const size_t lineEnd = whole.find("\r\nInClr");
    WriteBytes(log_, Record("a") + whole.substr(0, lineEnd - 6));
    SampleLogReader reader(log_, "UTF-8");
    ASSERT_EQ(reader.open(), std::nullopt);
    EXPECT_EQ(reader.skippedLines(), 1u) << "the long line, until its record is whole";
    for (size_t at = lineEnd - 6; at < lineEnd; at += 2) {
        Append(log_, whole.substr(at, 2));
        const long long before = BytesReadSoFar();
        const SampleLogReader::Followed followed = reader.follow();
        EXPECT_LT(BytesReadSoFar() - before, 64 << 10);
        EXPECT_EQ(followed.appended, 0u);
        EXPECT_FALSE(followed.restarted);
    }
    Append(log_, whole.substr(lineEnd));
    const long long before = BytesReadSoFar();
    EXPECT_EQ(reader.follow().appended, 1u);
    EXPECT_LT(BytesReadSoFar() - before, 64 << 10);
    EXPECT_EQ(reader.skippedLines(), 0u);
    EXPECT_EQ(Rows(reader),
              (std::vector<std::string>{Row("a"), Row(std::string(50 << 20, 'x') + "yyyyyy")}));
}

// A torn record that the writer cut back and wrote anew, longer, in the same place: the bytes
// after the last whole record are read again, not taken on from where they were. The new
// record's comment differs from the torn one's at its start, or only near where the tear was.
TEST_F(Follow, ReadsATornRecordWrittenAnewInItsPlaceAgain) {
    for (const char letter : {'c', 'b'}) {
        SCOPED_TRACE(std::string("the new comment of ") + letter);
        const std::string torn = Record(std::string(10000, 'b'));
        WriteBytes(log_, Record("a") + torn.substr(0, torn.find("InClr") + 8));
        SampleLogReader reader(log_, "UTF-8");
        ASSERT_EQ(reader.open(), std::nullopt);
        EXPECT_EQ(reader.follow().appended, 0u);
        fs::resize_file(log_, Record("a").size());
        Append(log_, Record(std::string(20000, letter)) + Record("d"));
        const SampleLogReader::Followed followed = reader.follow();
        EXPECT_EQ(followed.appended, 2u);
        EXPECT_FALSE(followed.restarted);
        EXPECT_EQ(Rows(reader),
                  (std::vector<std::string>{Row("a"), Row(std::string(20000, letter)), Row("d")}));
        EXPECT_EQ(reader.skippedLines(), 0u);
    }
}

// One way of changing a log that already holds "a" and "b", with the rows expected afterwards,
// oldest first.
struct ChangeCase {
    const char *name;
    std::function<void(const fs::path &)> change;
    std::vector<std::string> rows;
};

class FollowChange : public Follow, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(FollowChange, ReadsTheFileAgainFromItsStart) {
    WriteBytes(log_, Record("a") + Record("b"));
    SampleLogReader reader(log_, "UTF-8");
    ASSERT_EQ(reader.open(), std::nullopt);
    GetParam().change(log_);
    const SampleLogReader::Followed followed = reader.follow();
    EXPECT_TRUE(followed.restarted);
    EXPECT_EQ(followed.failure, std::nullopt);
    EXPECT_EQ(Rows(reader), GetParam().rows);
    EXPECT_EQ(reader.skippedLines(), 0u);
}

// The last two cases leave a longer file than before: only the bytes, or the file itself,
// tell them from an append.
INSTANTIATE_TEST_SUITE_P(
    Changes, FollowChange,
    ::testing::Values(ChangeCase{"Truncated",
                                 [](const fs::path &log) { WriteBytes(log, Record("x")); },
                                 {Row("x")}},
                      ChangeCase{"RewrittenLonger",
                                 [](const fs::path &log) {
                                     // 324 bytes stand where 216 stood, so the size alone looks
                                     // like growth; the first record already differs.
                                     WriteBytes(log, Record("x") + Record("y") + Record("z"));
                                 },
                                 {Row("x"), Row("y"), Row("z")}},
                      ChangeCase{"ReplacedByRename",
                                 [](const fs::path &log) {
                                     const fs::path other = log.string() + ".new";
                                     // The first 216 bytes equal those of the old log, so a
                                     // comparison of contents would see a plain append of "x". The
                                     // rename puts a different file at the path, and only that
                                     // tells the two apart.
                                     WriteBytes(other, Record("a") + Record("b") + Record("x"));
                                     fs::rename(other, log);
                                 },
                                 {Row("a"), Row("b"), Row("x")}}),
    [](const auto &info) { return info.param.name; });

TEST_F(Follow, SeesALogThatAppearsLater) {
    SampleLogReader reader(log_, "UTF-8");
    // A failed open leaves the reader usable: follow tries the path again, and the first success
    // counts as a restart because nothing had been read before.
    EXPECT_NE(reader.open(), std::nullopt);
    WriteBytes(log_, Record("a"));
    const SampleLogReader::Followed followed = reader.follow();
    EXPECT_TRUE(followed.restarted);
    EXPECT_EQ(followed.failure, std::nullopt);
    EXPECT_EQ(Rows(reader), (std::vector<std::string>{Row("a")}));
}

// A large log is indexed from its end: the newest records first, the older ones chunk by
// chunk behind them, while appends go on at the other end.
TEST_F(Follow, IndexesNewestFirstThenOlderChunksWhileAppendsArrive) {
    std::string bytes;
    std::vector<std::string> expected;
    for (int i = 0; i < 300; ++i) {
        bytes += Record("sample " + std::to_string(i));
        expected.push_back(Row("sample " + std::to_string(i)));
    }
    WriteBytes(log_, bytes);
    SampleLogReader reader(log_, "UTF-8");
    ASSERT_EQ(reader.open(1000), std::nullopt);
    EXPECT_FALSE(reader.complete());
    // 1000 bytes hold eight of the last records, 117 bytes each, and part of a ninth.
    EXPECT_EQ(reader.size(), 8u);
    std::string newest;
    // Position 0 is the newest record, whatever part of the older ones is indexed so far.
    reader.visit(0, 1, [&newest](size_t, const SampleRecord &record) { newest = record.comment; });
    EXPECT_EQ(newest, "sample 299");
    Append(log_, Record("sample 300"));
    expected.push_back(Row("sample 300"));
    // Only the new record counts as appended; the older ones still waiting to be indexed do not.
    EXPECT_EQ(reader.follow().appended, 1u);
    uint64_t progress = reader.indexedBytes();
    while (!reader.complete()) {
        // Chunk borders need not fall between records: 5000 bytes are about 42.7 records of 117
        // bytes. The part of a record cut off by one chunk has to be completed by the next.
        ASSERT_EQ(reader.indexOlder(5000), std::nullopt);
        // Progress has to grow in each round, or the loop would not end.
        EXPECT_GT(reader.indexedBytes(), progress);
        progress = reader.indexedBytes();
    }
    EXPECT_EQ(progress, reader.fileBytes());
    // "sample 0" to "sample 9" make 115 bytes, up to "sample 99" 116, the rest 117.
    EXPECT_EQ(reader.fileBytes(), 10u * 115 + 90u * 116 + 201u * 117);
    EXPECT_EQ(Rows(reader), expected);
}

// A writer in another process appends while the reader follows: every record arrives, once,
// in the order written.
TEST_F(Follow, SeesAnotherProcesssAppendsInOrder) {
    constexpr int Records = 300;
    WriteBytes(log_, "");
    SampleLogReader reader(log_, "UTF-8");
    ASSERT_EQ(reader.open(), std::nullopt);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        const SampleLogWriter logWriter(FixedClock(WorkedExampleInstant()), "ja_JP.UTF-8", "UTF-8");
        int failures = 0;
        for (int i = 0; i < Records; ++i) {
            // has_value is true for a failed append, so this counts failures, which reach the
            // parent as the exit status.
            failures += logWriter.AppendFile(WhiteState(), std::to_string(i), log_).has_value();
        }
        // _exit ends the child without exit handlers or the rest of the test, which belong to the
        // parent.
        _exit(failures == 0 ? 0 : 1);
    }
    bool running = true;
    while (running) {
        int status = 0;
        // waitpid gives 0 while the child runs. It has to be asked before follow: the round that
        // finds the child gone then still reads once more, and the last appends are not missed.
        running = waitpid(writer, &status, WNOHANG) == 0;
        if (!running) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const SampleLogReader::Followed followed = reader.follow();
        ASSERT_FALSE(followed.restarted);
        ASSERT_EQ(followed.failure, std::nullopt);
    }
    std::vector<std::string> expected;
    for (int i = 0; i < Records; ++i) {
        expected.push_back(Row(std::to_string(i)));
    }
    EXPECT_EQ(Rows(reader), expected);
    EXPECT_EQ(reader.skippedLines(), 0u);
}

} // namespace
} // namespace tinctara

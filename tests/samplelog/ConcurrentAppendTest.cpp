/*
 * Forks eight processes that append to one log at the same moment, then checks in the parent that
 * each record is whole and present once. A pipe serves as the starting gate, and the exit status
 * tells whether a child's appends succeeded. The file is then walked by rebuilding the record each
 * comment names and comparing the bytes.
 */
#include "SampleLogTestSupport.h"

#include "samplelog/SampleLogRecord.h"
#include "samplelog/SampleLogWriter.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace tinctara {
namespace {

constexpr int Writers = 8;
constexpr int RecordsEach = 500;

// Every record differs, so that a record made of the bytes of two could not pass.
ColorState StateFor(int writer, int record) {
    ColorState state = WhiteState();
    state.InRed = static_cast<int16_t>(writer);
    state.InGreen = static_cast<int16_t>(record % 256);
    state.InBlue = static_cast<int16_t>(record / 256);
    // Writer 3 with record 300 has red 3, green 44 and blue 1, so the number is 3 + 256 * 44 +
    // 65536 * 1 = 76803.
    state.In1677 = writer + 256.0 * (record % 256) + 65536.0 * (record / 256);
    return state;
}

std::string CommentFor(int writer, int record) {
    return "writer " + std::to_string(writer) + " record " + std::to_string(record);
}

class ConcurrentAppend : public TempDirectoryTest {};

TEST_F(ConcurrentAppend, EightProcessesLeaveEveryRecordWhole) {
    const auto log = Path("ColorSMP.TXT");
    const SampleLogWriter writer(FixedClock(WorkedExampleInstant()), "ja_JP.UTF-8", "UTF-8");
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> children;
    for (int w = 0; w < Writers; ++w) {
        const pid_t pid = fork();
        if (pid < 0) {
            ADD_FAILURE() << "fork failed";
            break;
        }
        if (pid == 0) {
            // Wait until every writer exists, then all append at once.
            close(gate[1]);
            char ignored;
            // Nothing is ever written to the pipe, so read blocks until the last write end closes
            // and then returns 0. Each child must close its inherited write end first, or none
            // would get past this loop.
            while (read(gate[0], &ignored, 1) > 0) {
            }
            int failures = 0;
            for (int r = 0; r < RecordsEach; ++r) {
                failures += writer.AppendFile(StateFor(w, r), CommentFor(w, r), log).has_value();
            }
            // _exit keeps the child from running on into the parent's checks and from flushing
            // output buffers copied by fork.
            _exit(failures == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    close(gate[0]);
    close(gate[1]);
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // Walk the file record by record: each must be exactly the record its comment names.
    const std::string bytes = FileBytes(log);
    std::vector<std::vector<bool>> seen(Writers, std::vector<bool>(RecordsEach, false));
    size_t at = 0;
    int records = 0;
    while (at < bytes.size()) {
        int w = -1;
        int r = -1;
        // Whitespace in the format matches any run of it, even none, so this only finds the two
        // numbers; the comparison below checks the exact bytes.
        ASSERT_EQ(std::sscanf(bytes.c_str() + at, "\r\nwriter %d record %d,", &w, &r), 2)
            << "no record begins at byte " << at;
        ASSERT_TRUE(w >= 0 && w < Writers && r >= 0 && r < RecordsEach) << "at byte " << at;
        const std::string expected =
            ComposeRecord(StateFor(w, r), CommentFor(w, r), "2024/03/05", "14:07:09");
        ASSERT_EQ(bytes.compare(at, expected.size(), expected), 0) << "broken record at " << at;
        ASSERT_FALSE(seen[w][r]) << CommentFor(w, r) << " twice";
        seen[w][r] = true;
        at += expected.size();
        ++records;
    }
    // With no duplicates and all indices in range, 4000 records mean that none is lost.
    EXPECT_EQ(records, Writers * RecordsEach);
}

} // namespace
} // namespace tinctara

#include "SampleLogTestSupport.h"

#include "samplelog/AppendInOneWrite.h"
#include "samplelog/SampleLogWriter.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <functional>

namespace tinctara {
namespace {

namespace fs = std::filesystem;

// What is at a path, in enough detail that any change by the writer shows.
std::string Snapshot(const fs::path &path) {
    const fs::file_status status = fs::symlink_status(path);
    switch (status.type()) {
    case fs::file_type::not_found:
        return "nothing";
    case fs::file_type::symlink:
        return "symlink to " + fs::read_symlink(path).string();
    case fs::file_type::directory:
        return "directory of " +
               std::to_string(
                   std::distance(fs::directory_iterator(path), fs::directory_iterator())) +
               " entries";
    default:
        return "file " + std::to_string(static_cast<int>(status.permissions())) + " " +
               FileBytes(path);
    }
}

struct FailureCase {
    const char *name;
    std::string filename; // inside the test's directory
    std::function<void(const fs::path &)> prepare;
    std::string reason;
};

class AppendFailure : public TempDirectoryTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    const SampleLogWriter writer_{FixedClock(WorkedExampleInstant()), "ja_JP.UTF-8", "UTF-8"};
};

// Permission bits do not stop root, for whom the read-only fixture would be written.
bool PermissionBitsStopWrites(const fs::path &readOnlyFile) {
    return access(readOnlyFile.c_str(), W_OK) != 0;
}

TEST_P(AppendFailure, NamesTheFileAndChangesNothing) {
    const fs::path log = Path(GetParam().filename);
    GetParam().prepare(log);
    if (fs::is_regular_file(log) && !PermissionBitsStopWrites(log)) {
        GTEST_SKIP() << "running as a user whom permission bits do not stop (root?): a read-only "
                        "file is writable here";
    }
    const std::string before = Snapshot(log);
    EXPECT_EQ(writer_.AppendFile(WhiteState(), "Comment to Log-Write", log),
              "サンプルログに書き込めません cannot write sample log: " + log.string() + ": " +
                  GetParam().reason);
    EXPECT_EQ(Snapshot(log), before);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, AppendFailure,
    ::testing::Values(FailureCase{"DirectoryOfThatName", "ColorSMP.TXT",
                                  [](const fs::path &log) {
                                      fs::create_directory(log);
                                      WriteBytes(log / "inside", "x");
                                  },
                                  "Is a directory"},
                      FailureCase{"ReadOnlyFile", "ColorSMP.TXT",
                                  [](const fs::path &log) {
                                      WriteBytes(log, "\r\nearlier record\r\n");
                                      fs::permissions(log, fs::perms::owner_read |
                                                               fs::perms::group_read);
                                  },
                                  "Permission denied"},
                      FailureCase{"FullDevice", "ColorSMP.CSV",
                                  [](const fs::path &log) { fs::create_symlink("/dev/full", log); },
                                  "No space left on device"},
                      FailureCase{"MissingFolder", "no-such-folder/ColorSMP.TXT",
                                  [](const fs::path &) {}, "No such file or directory"}),
    [](const auto &info) { return info.param.name; });

TEST(AppendFailureMessage, IsOneLineJapaneseFirstNamingTheFile) {
    EXPECT_EQ(AppendFailureMessage("ColorSMP.TXT", "Permission denied"),
              "サンプルログに書き込めません cannot write sample log: ColorSMP.TXT: Permission "
              "denied");
}

class ShortWrite : public TempDirectoryTest {};

// A file size limit cuts a write short for real: the bytes that went in stay and are reported.
TEST_F(ShortWrite, IsReportedWithWhatWentIn) {
    const fs::path log = Path("ColorSMP.TXT");
    WriteBytes(log, "kept");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 4 + 50;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const std::string reason = AppendInOneWrite(log, std::string(127, 'r'));
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_EQ(reason, "only 50 of 127 bytes written");
    EXPECT_EQ(FileBytes(log), "kept" + std::string(50, 'r'));
}

} // namespace
} // namespace tinctara

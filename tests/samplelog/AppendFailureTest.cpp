/*
 * Checks what an append reports and leaves behind when it cannot complete: the system refuses the
 * file, ICU gives no forms, or the write stops partway. The refusals happen in a child process
 * whose failure comes back as bytes, and the path is described before and after so that a change
 * shows. The ICU cases hand the writer a maker of forms that fails on purpose. The short-write
 * cases call AppendInOneWrite directly, once under a real limit and once with a replaced write
 * call.
 */
#include "SampleLogTestSupport.h"

#include "samplelog/AppendInOneWrite.h"
#include "samplelog/DateTimeForms.h"
#include "samplelog/SampleLogWriter.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

namespace tinctara {
namespace {

namespace fs = std::filesystem;
using Cause = LogFailureReason::Cause;

// What is at a path, in enough detail that any change by the writer shows.
std::string Snapshot(const fs::path &path) {
    // symlink_status does not follow links, so the link to /dev/full is described by its target's
    // name and the device is never read; reading it would give zero bytes without end.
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
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char *name;
    std::string filename; // inside the test's directory
    std::function<void(const fs::path &)> prepare;
    int error; // the errno the system gives
};

// The child sends the reason's bytes, then the file's name; nothing at all on success.
std::optional<SampleLogFailure> AppendAsUnprivilegedUser(const SampleLogWriter &writer,
                                                         const fs::path &log) {
    const std::string message = AsUnprivilegedUser([&writer, &log] {
        const std::optional<SampleLogFailure> failure =
            writer.AppendFile(WhiteState(), "Comment to Log-Write", log);
        std::string bytes;
        if (failure) {
            // The reason travels as its raw memory, so it must stay trivially copyable: a string
            // or pointer member would mean nothing in the parent process.
            bytes.assign(reinterpret_cast<const char *>(&failure->reason), sizeof failure->reason);
            bytes += failure->file;
        }
        return bytes;
    });
    // An empty message means the append succeeded, and one shorter than a reason is a broken
    // report. Both return no failure, which the caller's comparison with an expected failure then
    // rejects.
    if (message.size() < sizeof(LogFailureReason)) {
        EXPECT_EQ(message.size(), 0u) << "the child's report was cut short";
        return std::nullopt;
    }
    SampleLogFailure failure{message.substr(sizeof(LogFailureReason)), {}};
    std::memcpy(&failure.reason, message.data(), sizeof failure.reason);
    return failure;
}

class AppendFailure : public TempDirectoryTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    void SetUp() override {
        TempDirectoryTest::SetUp();
        // The child's user must reach the fixture, or every case would fail on the directory.
        OpenToOthers();
    }

    const SampleLogWriter writer_{FixedClock(WorkedExampleInstant()), "ja_JP.UTF-8", "UTF-8"};
};

TEST_P(AppendFailure, NamesTheFileAndChangesNothing) {
    const fs::path log = Path(GetParam().filename);
    GetParam().prepare(log);
    const std::string before = Snapshot(log);
    EXPECT_EQ(
        AppendAsUnprivilegedUser(writer_, log),
        (SampleLogFailure{log.string(), {.cause = Cause::SystemError, .error = GetParam().error}}));
    EXPECT_EQ(Snapshot(log), before);
}

// Each case pairs a prepared path with the errno it must give: opening a directory for writing
// gives EISDIR, every write to /dev/full gives ENOSPC, and creating a file does not create its
// missing parent folder, hence ENOENT.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, AppendFailure,
    ::testing::Values(FailureCase{"DirectoryOfThatName", "ColorSMP.TXT",
                                  [](const fs::path &log) {
                                      fs::create_directory(log);
                                      WriteBytes(log / "inside", "x");
                                  },
                                  EISDIR},
                      FailureCase{"ReadOnlyFile", "ColorSMP.TXT",
                                  [](const fs::path &log) {
                                      WriteBytes(log, "\r\nearlier record\r\n");
                                      // Nobody may write, and other users may not even read. Root
                                      // is not held back by mode bits, so EACCES depends on the
                                      // child running without root's rights, while the owner can
                                      // still read the file for the snapshots.
                                      fs::permissions(log, fs::perms::owner_read |
                                                               fs::perms::group_read);
                                  },
                                  EACCES},
                      FailureCase{"FullDevice", "ColorSMP.CSV",
                                  [](const fs::path &log) { fs::create_symlink("/dev/full", log); },
                                  ENOSPC},
                      FailureCase{"MissingFolder", "no-such-folder/ColorSMP.TXT",
                                  [](const fs::path &) {}, ENOENT}),
    [](const auto &info) { return info.param.name; });

struct IcuFailureCase {
    const char *name;
    std::string failingLocaleName; // the POSIX name whose forms ICU cannot make; "" for all
    std::string codePageName;
};

class IcuFailure : public TempDirectoryTest,
                   public ::testing::WithParamInterface<IcuFailureCase> {};

// Korean holds its time in Hangul, which Latin-1 cannot: that record needs root's forms.
TEST_P(IcuFailure, NamesTheFileAndTheMissingFormsAndWritesNothing) {
    const std::string failing = GetParam().failingLocaleName;
    const SampleLogWriter writer(
        FixedClock(WorkedExampleInstant()), "ko_KR.UTF-8", GetParam().codePageName,
        [failing](const std::string &posixLocaleName) {
            const bool fails = failing.empty() || failing == posixLocaleName;
            return DateTimeForms::make(
                IcuLocaleFor(posixLocaleName),
                [fails](auto dateStyle, auto timeStyle, const icu::Locale &locale) {
                    return fails ? nullptr
                                 : icu::DateFormat::createDateTimeInstance(dateStyle, timeStyle,
                                                                           locale);
                });
        });
    const fs::path log = Path("ColorSMP.TXT");
    EXPECT_EQ(writer.AppendFile(WhiteState(), "Comment to Log-Write", log),
              (SampleLogFailure{log.string(), {.cause = Cause::NoDateTimeForms}}));
    // Not even an empty file may appear, so the forms have to be settled before the file is
    // created.
    EXPECT_EQ(Snapshot(log), "nothing");
}

INSTANTIATE_TEST_SUITE_P(Forms, IcuFailure,
                         ::testing::Values(IcuFailureCase{"ForTheTimeLocale", "", "UTF-8"},
                                           IcuFailureCase{"ForTheRootFormsInstead", "C",
                                                          "ISO-8859-1"}),
                         [](const auto &info) { return info.param.name; });

class ShortWrite : public TempDirectoryTest {};

// A file size limit cuts a write short for real: the file keeps only whole records.
TEST_F(ShortWrite, IsReportedAndCutBackToWhereTheRecordBegan) {
    const fs::path log = Path("ColorSMP.TXT");
    WriteBytes(log, "kept");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    // Four bytes are there already, so 50 of the record's 127 fit before the limit. Only the soft
    // limit is lowered, which lets an unprivileged process raise it again.
    limited.rlim_cur = 4 + 50;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const std::optional<LogFailureReason> reason = AppendInOneWrite(log, std::string(127, 'r'));
    // The limit holds for the whole process, so it is lifted before the checks and before other
    // tests write files.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_EQ(reason, (LogFailureReason{.cause = Cause::ShortWrite, .written = 50, .size = 127}));
    EXPECT_EQ(FileBytes(log), "kept");
}

// Another process appending between the short write and the cut: its bytes must stay.
TEST_F(ShortWrite, LeavesWhatAnotherProcessAppendedSince) {
    const fs::path log = Path("ColorSMP.TXT");
    WriteBytes(log, "kept");
    const WriteCall halfThenAnother = [&log](int fd, const void *bytes, size_t count) {
        // Writes 5 of the 10 bytes. The stream below closes at the end of its statement, so
        // "other" is in the file before the short count is returned: 4 + 5 + 5 = 14 bytes, where a
        // cut back to 4 would take the other process's 5 along.
        const ssize_t written = write(fd, bytes, count / 2);
        std::ofstream(log, std::ios::binary | std::ios::app) << "other";
        return written;
    };
    EXPECT_EQ(AppendInOneWrite(log, "rrrrrrrrrr", halfThenAnother),
              (LogFailureReason{.cause = Cause::ShortWrite, .written = 5, .size = 10}));
    EXPECT_EQ(FileBytes(log), "keptrrrrrother");
}

} // namespace
} // namespace tinctara

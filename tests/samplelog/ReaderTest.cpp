/*
 * Checks SampleLogReader against real files in a temporary directory: which bytes become records,
 * how many lines are skipped, what open() refuses, what reading leaves untouched and how
 * matching() searches the comments. A typical test writes a log, constructs a reader on its path
 * and calls open(), where nullopt means success. In the file tests indexOlder() then works back
 * towards the start until complete(), and the result is compared as text through Rows(). Three of
 * the five groups are tables: a struct holds one case, and the instantiation after the test lists
 * the cases and names them.
 */
#include "ReaderTestSupport.h"
#include "SampleLogTestSupport.h"

#include "samplelog/SampleLogReader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace tinctara {
namespace {

namespace fs = std::filesystem;
using ReadCause = LogReadFailure::Cause;

// A whole record is a blank line, the comment line and the two colour lines, each ended by a line
// break. The fourth number packs the components with red lowest: 255 + 255 * 256 + 255 * 65536 =
// 16777215.
constexpr const char *White = "\r\nComment to Log-Write,2024/03/05,14:07:09\r\n"
                              "InClr,255,255,255,16777215,DecHexFFFFFF\r\n"
                              "OutClr,255,255,255,16777215,DecHexFFFFFF\r\n";
// Pure red tells the two orders apart, which white cannot: the number is 255 because red is its
// low byte, while the hex text FF0000 puts red first.
constexpr const char *Red = "\r\nred,2024/03/06,09:00:00\r\n"
                            "InClr,255,0,0,255,DecHexFF0000\r\n"
                            "OutClr,0,0,0,0,DecHex000000\r\n";
// Red as RowText gives it. The prefix DecHex belongs to the file format and is not part of the hex
// text a record holds.
const std::string RedRow = "red|2024/03/06|09:00:00|FF0000 255,0,0 255|000000 0,0,0 0";

struct FileCase {
    // Becomes the last part of the test's name, so it must be unique in its table and made of
    // characters GoogleTest accepts there.
    const char *name;
    // A std::string with its own length, since the Garbage case holds zero bytes that would end a
    // C string early.
    std::string bytes;
    // The encoding the bytes are in. The expected rows are UTF-8 whatever stands here, as the
    // ISO-8859-1 case shows.
    std::string codePage;
    std::vector<std::string> rows; // oldest first
    // Counts lines, not records: a record missing its end adds one for its comment line and one
    // for each colour line begun, so TornLastRecord expects 3. The blank line before a record adds
    // nothing.
    size_t skipped;
};

// A failing case names itself rather than printing its bytes.
void PrintTo(const FileCase &c, std::ostream *os) {
    *os << c.name;
}

// Each case gets its own directory from TempDirectoryTest, so they can share one file name.
class ReadFile : public TempDirectoryTest, public ::testing::WithParamInterface<FileCase> {};

// Read whole at once, and again in chunks of a byte each, which finds every record from the
// end backwards: both give the rows of a reading from the start.
TEST_P(ReadFile, GivesItsRowsAndSkipCount) {
    const fs::path log = Path("ColorSMP.CSV");
    WriteBytes(log, GetParam().bytes);
    // Both elements must be size_t for the list's type to be deduced, hence size_t{1} and not a
    // plain 1.
    for (const size_t chunk : {SampleLogReader::NewestChunkBytes, size_t{1}}) {
        SCOPED_TRACE("chunks of " + std::to_string(chunk) + " bytes");
        // A new reader for each chunk size, so that nothing indexed in the first turn can help the
        // second.
        SampleLogReader reader(log, GetParam().codePage);
        ASSERT_EQ(reader.open(chunk), std::nullopt);
        // open() may have indexed just the end of the file. A failure leaves the test through the
        // ASSERT, so the loop cannot spin on an error.
        while (!reader.complete()) {
            ASSERT_EQ(reader.indexOlder(chunk), std::nullopt);
        }
        // Rows() visits what is indexed so far, so comparing before complete() would miss the
        // older records.
        EXPECT_EQ(Rows(reader), GetParam().rows);
        EXPECT_EQ(reader.skippedLines(), GetParam().skipped);
    }
}

// The skip counts can be traced by hand. ForeignLinesBeforeAndBetween has two lines of notes, one
// stray line and an InClr line with no comment line before it, which makes 4. In
// ColourLinesOutOfRange the component 256 spoils the whole record, so its three lines are skipped
// and the red record after it is still found. HalvesThatDisagree is kept instead, and the "!" in
// its row marks the disagreement.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadFile,
    ::testing::Values(
        FileCase{"Empty", "", "UTF-8", {}, 0},
        FileCase{"StartupRecord", GoldenBytes("worked_example.golden"), "UTF-8", {WhiteRow}, 0},
        FileCase{"TwoRecords", GoldenBytes("two_records.golden"), "UTF-8", {WhiteRow, WhiteRow}, 0},
        FileCase{"CommasAndQuotesInTheComment",
                 "\r\nred, \"warm\", 2,x,2024/03/05,14:07:09\r\n"
                 "InClr,255,0,0,255,DecHexFF0000\r\nOutClr,0,0,0,0,DecHex000000\r\n",
                 "UTF-8",
                 {"red, \"warm\", 2,x|2024/03/05|14:07:09|FF0000 255,0,0 255|000000 0,0,0 0"},
                 0},
        FileCase{"EmptyComment",
                 "\r\n,2024/03/05,14:07:09\r\nInClr,0,0,0,0,DecHex000000\r\n"
                 "OutClr,0,0,0,0,DecHex000000\r\n",
                 "UTF-8",
                 {"|2024/03/05|14:07:09|000000 0,0,0 0|000000 0,0,0 0"},
                 0},
        FileCase{"TornLastRecord",
                 std::string(White) + Red + "\r\nlast,2024/03/07,10:00:00\r\n" +
                     "InClr,255,0,0,255,DecHexFF0000\r\nOutClr,0,0",
                 "UTF-8",
                 {WhiteRow, RedRow},
                 3},
        FileCase{"LastRecordWithoutItsLastLineBreak",
                 std::string(White) +
                     "\r\nred,2024/03/06,09:00:00\r\n"
                     "InClr,255,0,0,255,DecHexFF0000\r\nOutClr,0,0,0,0,DecHex000000",
                 "UTF-8",
                 {WhiteRow},
                 3},
        FileCase{"ForeignLinesBeforeAndBetween",
                 "old notes\r\nmore, notes, here\r\n" + std::string(White) +
                     "stray line\r\nInClr,1,1,1,65793,DecHex010101\r\n" + Red,
                 "UTF-8",
                 {WhiteRow, RedRow},
                 4},
        FileCase{"AfterALineWithoutLineBreak",
                 GoldenBytes("after_unterminated_line.golden"),
                 "UTF-8",
                 {WhiteRow},
                 1},
        FileCase{"LfOnly",
                 "\nComment to Log-Write,2024/03/05,14:07:09\n"
                 "InClr,255,255,255,16777215,DecHexFFFFFF\n"
                 "OutClr,255,255,255,16777215,DecHexFFFFFF\n\nred,2024/03/06,09:00:00\n"
                 "InClr,255,0,0,255,DecHexFF0000\nOutClr,0,0,0,0,DecHex000000\n",
                 "UTF-8",
                 {WhiteRow, RedRow},
                 0},
        // Written under de_DE: Latin-1, "?" for the characters it has not, German date form.
        FileCase{"Latin1WithItsQuestionMarks",
                 GoldenBytes("comment_de_DE.golden"),
                 "ISO-8859-1",
                 {"Grün ??, \"x\"|05.03.24|14:07:09|FF0000 255,0,0 255|000000 0,0,0 0"},
                 0},
        FileCase{"AnotherLocalesDateForm",
                 "\r\nsky,3/5/24,2:07:09 PM\r\nInClr,135,206,235,15453831,DecHex87CEEB\r\n"
                 "OutClr,135,206,235,15453831,DecHex87CEEB\r\n",
                 "UTF-8",
                 {"sky|3/5/24|2:07:09 PM|87CEEB 135,206,235 15453831|87CEEB 135,206,235 "
                  "15453831"},
                 0},
        FileCase{"Utf8Comment",
                 "\r\n日本の赤,2024/03/05,14:07:09\r\nInClr,255,0,0,255,DecHexFF0000\r\n"
                 "OutClr,0,0,0,0,DecHex000000\r\n",
                 "UTF-8",
                 {"日本の赤|2024/03/05|14:07:09|FF0000 255,0,0 255|000000 0,0,0 0"},
                 0},
        // As written, marked: the hex text says green, the components red; the value is off.
        FileCase{"HalvesThatDisagree",
                 "\r\nedited,2024/03/05,14:07:09\r\nInClr,255,0,0,255,DecHex00FF00\r\n"
                 "OutClr,0,0,0,1,DecHex000000\r\n",
                 "UTF-8",
                 {"edited|2024/03/05|14:07:09|00FF00 255,0,0 255!|000000 0,0,0 1!"},
                 0},
        FileCase{"ColourLinesOutOfRange",
                 "\r\nbad,2024/03/05,14:07:09\r\nInClr,256,0,0,256,DecHex000000\r\n"
                 "OutClr,0,0,0,0,DecHex000000\r\n" +
                     std::string(Red),
                 "UTF-8",
                 {RedRow},
                 3},
        FileCase{"Garbage", std::string("\x01\xff\xfe,,\r\n\r\r\n\0\0\n", 13), "UTF-8", {}, 2}),
    [](const auto &info) { return info.param.name; });

struct RefusalCase {
    const char *name;
    // Puts the thing to be refused at the given path, or leaves the path empty for the Missing
    // case.
    std::function<void(const fs::path &)> prepare;
    // What open() must return. For SystemError the errno is part of it, as ENOENT is for a missing
    // file.
    LogReadFailure failure;
};

class RefuseFile : public TempDirectoryTest, public ::testing::WithParamInterface<RefusalCase> {};

// Nothing is read from what is not a regular file, and opening it does not wait: a FIFO with
// no writer, a device, a folder.
TEST_P(RefuseFile, WithItsCause) {
    const fs::path log = Path("ColorSMP.CSV");
    GetParam().prepare(log);
    SampleLogReader reader(log, "UTF-8");
    EXPECT_EQ(reader.open(), GetParam().failure);
    // A refused file leaves the reader empty but still usable for questions such as this one.
    EXPECT_EQ(reader.size(), 0u);
}

// The device case goes through a symbolic link, so the cause has to come from the link's target.
// /dev/zero never reaches an end, so reading it to the end would not finish.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RefuseFile,
    ::testing::Values(RefusalCase{"Fifo",
                                  [](const fs::path &log) {
                                      // A failed ASSERT_EQ returns from this lambda only. The
                                      // failure is recorded, but the test body still goes on to
                                      // open().
                                      ASSERT_EQ(mkfifo(log.c_str(), 0666), 0);
                                  },
                                  {.cause = ReadCause::Fifo}},
                      RefusalCase{"Directory",
                                  [](const fs::path &log) { fs::create_directory(log); },
                                  {.cause = ReadCause::Directory}},
                      RefusalCase{"Device",
                                  [](const fs::path &log) { fs::create_symlink("/dev/zero", log); },
                                  {.cause = ReadCause::Device}},
                      RefusalCase{"Missing",
                                  [](const fs::path &) {},
                                  {.cause = ReadCause::SystemError, .error = ENOENT}}),
    [](const auto &info) { return info.param.name; });

class ReadUnreadable : public TempDirectoryTest {};

// Tries to open a log without read permission in a child process, and carries the failure back to
// the parent as raw bytes.
TEST_F(ReadUnreadable, FileGivesPermissionDenied) {
    // mkdtemp makes the directory for its owner alone. Without this the child, as another user,
    // would be stopped at the directory and not at the file.
    OpenToOthers();
    const fs::path log = Path("ColorSMP.CSV");
    WriteBytes(log, White);
    // This replaces the whole mode, so the owner loses read permission too. The test therefore
    // also holds when it is not run as root and the child keeps its user.
    fs::permissions(log, fs::perms::owner_write);
    const std::string reply = AsUnprivilegedUser([&log] {
        SampleLogReader reader(log, "UTF-8");
        const std::optional<LogReadFailure> failure = reader.open();
        // The child's memory is not shared with the parent, so the failure travels as its bytes.
        // That works because both are the same program with the same layout, and it needs
        // LogReadFailure to stay trivially copyable: no strings or pointers in it.
        return failure ? std::string(reinterpret_cast<const char *>(&*failure), sizeof *failure)
                       : std::string();
    });
    LogReadFailure failure;
    // An empty reply means open() succeeded in the child. The size must match before the bytes are
    // copied into the struct.
    ASSERT_EQ(reply.size(), sizeof failure) << "the reader opened an unreadable file";
    std::memcpy(&failure, reply.data(), sizeof failure);
    EXPECT_EQ(failure, (LogReadFailure{.cause = ReadCause::SystemError, .error = EACCES}));
}

class ReadWithoutChange : public TempDirectoryTest {};

// The reader holds the file open, and yet the writer's neighbours may lock it, and neither its
// bytes nor its times change; a missing log is not created.
TEST_F(ReadWithoutChange, LeavesTheFileAsItWas) {
    const fs::path log = Path("ColorSMP.CSV");
    // The tail has no line break, so the log ends in an unfinished line, which must still be there
    // afterwards.
    WriteBytes(log, std::string(White) + "torn");
    struct stat before {};
    ASSERT_EQ(stat(log.c_str(), &before), 0);
    SampleLogReader reader(log, "UTF-8");
    ASSERT_EQ(reader.open(), std::nullopt);
    // follow() runs before the locks are tried, so they are tested against a reader that has done
    // both kinds of reading.
    EXPECT_EQ(reader.follow().failure, std::nullopt);
    // Opened for writing because fcntl grants a write lock only on such a descriptor.
    const int other = open(log.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    // flock locks belong to the open file, not to the process, so one held by the reader would
    // clash here even though both are in this process. LOCK_NB turns that into an error instead of
    // a wait.
    EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0) << std::strerror(errno);
    // The braces leave l_start and l_len at 0, which means from the first byte to the end of the
    // file, however far it grows.
    struct flock record {};
    record.l_type = F_WRLCK;
    record.l_whence = SEEK_SET;
    EXPECT_EQ(fcntl(other, F_SETLK, &record), 0) << std::strerror(errno);
    close(other);
    struct stat after {};
    ASSERT_EQ(stat(log.c_str(), &after), 0);
    EXPECT_EQ(FileBytes(log), std::string(White) + "torn");
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);

    const fs::path missing = Path("missing.CSV");
    SampleLogReader absent(missing, "UTF-8");
    EXPECT_NE(absent.open(), std::nullopt);
    // follow() after a failed open() must report a failure too, not an unchanged log.
    EXPECT_NE(absent.follow().failure, std::nullopt);
    // symlink_status does not follow links, so even a dangling link left at this path would be
    // noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(missing)));
}

struct FilterCase {
    const char *name;
    std::string text;
    // Where the search begins, as a position counted from the newest record, 0 being the newest.
    size_t first;
    // How many positions are searched, not how many matches are wanted: first 1 and count 2 look
    // at positions 1 and 2, so "grün" gives just 2 although 0 and 3 hold it as well.
    size_t count;
    std::vector<size_t> positions; // newest first
};

class FilterComments : public TempDirectoryTest,
                       public ::testing::WithParamInterface<FilterCase> {};

// Positions from the newest: 0 "GRÜN Blatt", 1 "red", 2 "Grüne Wiese", 3 "sky, grünlich".
TEST_P(FilterComments, FindsTheTextInAnyCase) {
    const fs::path log = Path("ColorSMP.CSV");
    std::string bytes;
    // Written oldest first, as a log grows, so the last comment here gets position 0.
    for (const char *comment : {"sky, grünlich", "Grüne Wiese", "red", "GRÜN Blatt"}) {
        bytes += std::string("\r\n") + comment +
                 ",2024/03/05,14:07:09\r\nInClr,0,0,0,0,DecHex000000\r\n"
                 "OutClr,0,0,0,0,DecHex000000\r\n";
    }
    WriteBytes(log, bytes);
    SampleLogReader reader(log, "UTF-8");
    ASSERT_EQ(reader.open(), std::nullopt);
    std::vector<size_t> positions;
    EXPECT_EQ(reader.matching(GetParam().text, GetParam().first, GetParam().count, positions),
              std::nullopt);
    EXPECT_EQ(positions, GetParam().positions);
}

// "GRÜNE" finds just position 2, as "GRÜN Blatt" and "grünlich" have no e after the n. "2024"
// stands in each record's date and still finds nothing, since the comment alone is searched. A
// count of 10 from position 1 is cut off at the last record without a failure.
INSTANTIATE_TEST_SUITE_P(Texts, FilterComments,
                         ::testing::Values(FilterCase{"FoldsCase", "grün", 0, 4, {0, 2, 3}},
                                           FilterCase{"FoldsCaseOfTheText", "GRÜNE", 0, 4, {2}},
                                           FilterCase{"WithinARange", "grün", 1, 2, {2}},
                                           FilterCase{"ACommaInTheComment", "y, g", 0, 4, {3}},
                                           FilterCase{"NotTheDate", "2024", 0, 4, {}},
                                           FilterCase{"EmptyTextFindsAll", "", 0, 4, {0, 1, 2, 3}},
                                           FilterCase{"RangeBeyondTheEnd", "red", 1, 10, {1}}),
                         [](const auto &info) { return info.param.name; });

} // namespace
} // namespace tinctara

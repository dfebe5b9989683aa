/*
 * Checks the export of logged samples as a palette, from text to file. Fixed records go through
 * ComposePalette and are compared byte for byte in three formats, with CssName and the numbering
 * of repeated names tested apart. The Replace tests then write into a temporary directory and look
 * at bytes, permissions, links and leftover names after success, failure and abandonment. Some of
 * them change the process's umask, which has to be put back before a test can return.
 */
#include "SampleLogTestSupport.h"

#include "samplelog/Palette.h"
#include "samplelog/ReplaceFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace tinctara {
namespace {

namespace fs = std::filesystem;

// The last value packs red into the lowest byte: FF8000 gives 255 + 256 * 128 = 33023. The hex
// text is passed separately from the numbers and not checked against them, which lets a record
// disagree with itself.
LoggedColour Colour(std::string hex, int red, int green, int blue) {
    return {std::move(hex), red, green, blue, red + 256 * green + 65536 * blue};
}

// Two records of one comment, one with an empty comment, one with a colour written in lower
// case, and one whose input halves disagree: the palette takes the hex text.
const std::vector<SampleRecord> &Records() {
    // Static, so that the reference handed out stays valid and all cases share one list.
    static const std::vector<SampleRecord> records{
        {"Warm Orange!", "2024/03/05", "14:07:09", Colour("FF8000", 255, 128, 0),
         Colour("FFC080", 255, 192, 128)},
        {"warm orange", "2024/03/05", "14:08:00", Colour("FF8000", 255, 128, 0),
         Colour("804000", 128, 64, 0)},
        {"", "2024/03/06", "09:00:00", Colour("0000ff", 0, 0, 255), Colour("000000", 0, 0, 0)},
        {"Grün, \"tief\"\t日本", "05.03.24", "2:07:09 PM", Colour("00FF00", 255, 0, 0),
         Colour("FFFFFF", 255, 255, 255)},
    };
    return records;
}

struct PaletteCase {
    const char *name;
    PaletteFormat format;
    PaletteSides sides;
    std::string text;
};

class ComposeThePalette : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(ComposeThePalette, ByteForByte) {
    EXPECT_EQ(ComposePalette(GetParam().format, GetParam().sides, "ColorSMP", Records()),
              GetParam().text);
}

// An empty comment is replaced by the record's date and time. With both sides GIMP gets two
// columns, which puts each input beside its output. The first two comments both reduce to
// warm-orange in CSS, so the second gets a number, and that number follows the side:
// warm-orange-in-2. The hex digits come out in lower case for CSS and in upper case for Rrggbb,
// however the record spells them.
INSTANTIATE_TEST_SUITE_P(
    Formats, ComposeThePalette,
    ::testing::Values(PaletteCase{"GimpInput", PaletteFormat::Gimp, PaletteSides::Input,
                                  "GIMP Palette\nName: ColorSMP\nColumns: 0\n"
                                  "255 128 0\tWarm Orange!\n"
                                  "255 128 0\twarm orange\n"
                                  "0 0 255\t2024/03/06 09:00:00\n"
                                  "0 255 0\tGrün, \"tief\"\t日本\n"},
                      PaletteCase{"GimpBoth", PaletteFormat::Gimp, PaletteSides::Both,
                                  "GIMP Palette\nName: ColorSMP\nColumns: 2\n"
                                  "255 128 0\tWarm Orange! (in)\n"
                                  "255 192 128\tWarm Orange! (out)\n"
                                  "255 128 0\twarm orange (in)\n"
                                  "128 64 0\twarm orange (out)\n"
                                  "0 0 255\t2024/03/06 09:00:00 (in)\n"
                                  "0 0 0\t2024/03/06 09:00:00 (out)\n"
                                  "0 255 0\tGrün, \"tief\"\t日本 (in)\n"
                                  "255 255 255\tGrün, \"tief\"\t日本 (out)\n"},
                      PaletteCase{"CssOutput", PaletteFormat::Css, PaletteSides::Output,
                                  ":root {\n"
                                  "    --warm-orange: #ffc080;\n"
                                  "    --warm-orange-2: #804000;\n"
                                  "    --2024-03-06-09-00-00: #000000;\n"
                                  "    --grün-tief-日本: #ffffff;\n"
                                  "}\n"},
                      PaletteCase{"CssBoth", PaletteFormat::Css, PaletteSides::Both,
                                  ":root {\n"
                                  "    --warm-orange-in: #ff8000;\n"
                                  "    --warm-orange-out: #ffc080;\n"
                                  "    --warm-orange-in-2: #ff8000;\n"
                                  "    --warm-orange-out-2: #804000;\n"
                                  "    --2024-03-06-09-00-00-in: #0000ff;\n"
                                  "    --2024-03-06-09-00-00-out: #000000;\n"
                                  "    --grün-tief-日本-in: #00ff00;\n"
                                  "    --grün-tief-日本-out: #ffffff;\n"
                                  "}\n"},
                      PaletteCase{"RrggbbInput", PaletteFormat::Rrggbb, PaletteSides::Input,
                                  "FF8000\nFF8000\n0000FF\n00FF00\n"},
                      PaletteCase{
                          "RrggbbBoth", PaletteFormat::Rrggbb, PaletteSides::Both,
                          "FF8000\nFFC080\nFF8000\n804000\n0000FF\n000000\n00FF00\nFFFFFF\n"}),
    [](const auto &info) { return info.param.name; });

// This plain TEST can share the fixture's name because the parameterised suite is registered with
// its prefix, as Formats/ComposeThePalette.
TEST(ComposeThePalette, OfNoRecordsIsTheFrameAlone) {
    EXPECT_EQ(ComposePalette(PaletteFormat::Gimp, PaletteSides::Input, "Empty", {}),
              "GIMP Palette\nName: Empty\nColumns: 0\n");
    EXPECT_EQ(ComposePalette(PaletteFormat::Css, PaletteSides::Input, "Empty", {}), ":root {\n}\n");
    EXPECT_EQ(ComposePalette(PaletteFormat::Rrggbb, PaletteSides::Input, "Empty", {}), "");
}

// A name that a suffix would give is taken already: the next number is used instead.
TEST(ComposeThePalette, CssNamesStayUniqueAgainstNumberedOnes) {
    std::vector<SampleRecord> records;
    // The first two take red and red-2. The third finds red and red-2 taken and becomes red-3, the
    // fourth red-4.
    for (const char *comment : {"red", "red 2", "red", "red"}) {
        // Date and time can be any text here, since the comments are not empty and give the names.
        records.push_back(
            {comment, "d", "t", Colour("FF0000", 255, 0, 0), Colour("FF0000", 255, 0, 0)});
    }
    EXPECT_EQ(ComposePalette(PaletteFormat::Css, PaletteSides::Input, "", records),
              ":root {\n    --red: #ff0000;\n    --red-2: #ff0000;\n    --red-3: #ff0000;\n"
              "    --red-4: #ff0000;\n}\n");
}

// A numbered name a later comment takes itself is skipped by the numbers that follow.
TEST(ComposeThePalette, CssNumbersGoOnPastANameTakenInBetween) {
    std::vector<SampleRecord> records;
    // The second red becomes red-2 and "red 3" takes red-3, so the next two go on to red-4 and
    // red-5. The last comment reduces to red-2, which is taken, and is numbered from its own name:
    // red-2-2.
    for (const char *comment : {"red", "red", "red 3", "red", "red", "red 2"}) {
        records.push_back(
            {comment, "d", "t", Colour("FF0000", 255, 0, 0), Colour("FF0000", 255, 0, 0)});
    }
    EXPECT_EQ(ComposePalette(PaletteFormat::Css, PaletteSides::Input, "", records),
              ":root {\n    --red: #ff0000;\n    --red-2: #ff0000;\n    --red-3: #ff0000;\n"
              "    --red-4: #ff0000;\n    --red-5: #ff0000;\n    --red-2-2: #ff0000;\n}\n");
}

struct NameCase {
    const char *name;
    std::string text;
    std::string cssName;
};

class MakeCssName : public ::testing::TestWithParam<NameCase> {};

TEST_P(MakeCssName, KeepsLettersAndDigitsAndJoinsTheRestWithOneDash) {
    EXPECT_EQ(CssName(GetParam().text), GetParam().cssName);
}

// Only ASCII letters are lowered, so Ä stays while PFEL becomes pfel. A run of other characters,
// ill-formed bytes among them, gives one dash, and none at the ends; if nothing is left the name
// is "sample". The ill-formed text is split into two literals because b is a hex digit and would
// otherwise be read as part of the \xfe escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, MakeCssName,
    ::testing::Values(NameCase{"Spaces", "Comment to Log-Write", "comment-to-log-write"},
                      NameCase{"PunctuationAtTheEnds", "  --(Sky)--  ", "sky"},
                      NameCase{"CssSyntax", "a;b:c}{d/*e*/", "a-b-c-d-e"},
                      NameCase{"UnderscoresAndDashes", "a_b--c", "a-b-c"},
                      NameCase{"LeadingDigits", "2024 red", "2024-red"},
                      NameCase{"OtherScriptsKept", "日本の赤", "日本の赤"},
                      NameCase{"NonAsciiCaseKept", "ÄPFEL", "Äpfel"},
                      NameCase{"NoBreakSpace", "a\u00A0b", "a-b"},
                      NameCase{"IllFormedBytes",
                               "a\xff\xfe"
                               "b",
                               "a-b"},
                      NameCase{"Nothing", "", "sample"}, NameCase{"NothingLeft", "!?*", "sample"}),
    [](const auto &info) { return info.param.name; });

// Every name in the directory, so that a temporary file left behind shows.
std::vector<std::string> Names(const fs::path &dir) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order, so the names are sorted to be comparable with
    // a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

class Replace : public TempDirectoryTest {};

TEST_F(Replace, WritesTheWholeFileAndLeavesNothingElse) {
    const fs::path file = Path("palette.gpl");
    // The first call creates the file and the second replaces it, so both ways are checked for
    // leftovers by the one listing at the end.
    ASSERT_EQ(ReplaceFile(file, "first"), std::nullopt);
    EXPECT_EQ(FileBytes(file), "first");
    ASSERT_EQ(ReplaceFile(file, "GIMP Palette\n"), std::nullopt);
    EXPECT_EQ(FileBytes(file), "GIMP Palette\n");
    EXPECT_EQ(Names(Path("")), (std::vector<std::string>{"palette.gpl"}));
}

TEST_F(Replace, GivesNewFilesTheUsualPermissions) {
    // The umask belongs to the whole process. It is fixed at 022 so that 0666 becomes the expected
    // 0644, and restored before the assertion, because a failed ASSERT returns at once and would
    // leave it changed for later tests.
    const mode_t saved = umask(022);
    const std::optional<ReplaceFailure> failure = ReplaceFile(Path("palette.css"), "x");
    umask(saved);
    ASSERT_EQ(failure, std::nullopt);
    EXPECT_EQ(fs::status(Path("palette.css")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST_F(Replace, OntoAFolderFailsAtTheRenameAndLeavesNothingBehind) {
    fs::create_directory(Path("palette.gpl"));
    // A file cannot be renamed onto a directory. The failure comes at the last step, when the new
    // bytes already have a file of their own that must be removed again.
    EXPECT_EQ(ReplaceFile(Path("palette.gpl"), "x"),
              (ReplaceFailure{ReplaceFailure::Step::Rename, EISDIR}));
    EXPECT_EQ(Names(Path("")), (std::vector<std::string>{"palette.gpl"}));
}

// Root writes into any folder: the export runs as user 65534, for whom the folder is read-only.
TEST_F(Replace, IntoAReadOnlyFolderFailsAndLeavesNothingBehind) {
    OpenToOthers();
    const fs::path folder = Path("read-only");
    fs::create_directory(folder);
    WriteBytes(folder / "palette.gpl", "before");
    // Others keep read and search permission, so that what stops the other user is writing in the
    // folder and not reaching it. The owner's same two bits let the test list the folder
    // afterwards.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const std::string reply = AsUnprivilegedUser([&folder] {
        const std::optional<ReplaceFailure> failure =
            ReplaceFile(folder / "palette.gpl", "GIMP Palette\n");
        // The failure travels back as its raw bytes and an empty string means success. This holds
        // only while ReplaceFailure consists of plain values; a member owning memory would not
        // survive it.
        return failure ? std::string(reinterpret_cast<const char *>(&*failure), sizeof *failure)
                       : std::string();
    });
    ReplaceFailure failure;
    // Has to come before the memcpy, which would read past the end of an empty reply.
    ASSERT_EQ(reply.size(), sizeof failure) << "the export went into a read-only folder";
    std::memcpy(&failure, reply.data(), sizeof failure);
    EXPECT_EQ(failure, (ReplaceFailure{ReplaceFailure::Step::Create, EACCES}));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"palette.gpl"}));
    EXPECT_EQ(FileBytes(folder / "palette.gpl"), "before");
}

// A replaced file keeps its permissions, also those the umask would take from a new one.
TEST_F(Replace, KeepsTheReplacedFilesPermissions) {
    for (const fs::perms perms :
         {fs::perms::owner_read | fs::perms::owner_write,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
              fs::perms::group_write | fs::perms::others_read}) {
        const fs::path file = Path("palette.gpl");
        WriteBytes(file, "before");
        fs::permissions(file, perms);
        // Under 077 a new file made with 0666 would get 0600, so the 0664 case passes only if the
        // mode is taken from the replaced file.
        const mode_t saved = umask(077);
        const std::optional<ReplaceFailure> failure = ReplaceFile(file, "after");
        umask(saved);
        ASSERT_EQ(failure, std::nullopt);
        EXPECT_EQ(FileBytes(file), "after");
        EXPECT_EQ(fs::status(file).permissions(), perms);
    }
}

// The link stays and the file it names, through links relative and absolute, gets the bytes.
TEST_F(Replace, WritesThroughSymbolicLinksToTheFileTheyName) {
    fs::create_directory(Path("real"));
    const fs::path file = Path("real/palette.css");
    WriteBytes(file, "before");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // A relative target counts from the folder the link is in, not from the working directory. The
    // absolute link leads to this one, so two links are followed.
    fs::create_symlink("real/palette.css", Path("relative.css"));
    fs::create_symlink(Path("relative.css"), Path("absolute.css"));
    ASSERT_EQ(ReplaceFile(Path("absolute.css"), "after"), std::nullopt);
    EXPECT_EQ(FileBytes(file), "after");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Renaming straight onto the link's own path would put a regular file in place of the link.
    EXPECT_TRUE(fs::is_symlink(Path("relative.css")));
    EXPECT_TRUE(fs::is_symlink(Path("absolute.css")));
    EXPECT_EQ(Names(Path("real")), (std::vector<std::string>{"palette.css"}));
    // A link to a file not there yet makes that file.
    fs::create_symlink("real/new.css", Path("ahead.css"));
    ASSERT_EQ(ReplaceFile(Path("ahead.css"), "new"), std::nullopt);
    EXPECT_EQ(FileBytes(Path("real/new.css")), "new");
    EXPECT_TRUE(fs::is_symlink(Path("ahead.css")));
}

TEST_F(Replace, ThroughLinksThatGoRoundFailsAndLeavesNothing) {
    fs::create_symlink("b.gpl", Path("a.gpl"));
    fs::create_symlink("a.gpl", Path("b.gpl"));
    // Each link names the other, so resolving never reaches a file; this is reported as the Create
    // step.
    EXPECT_EQ(ReplaceFile(Path("a.gpl"), "x"),
              (ReplaceFailure{ReplaceFailure::Step::Create, ELOOP}));
    EXPECT_EQ(Names(Path("")), (std::vector<std::string>{"a.gpl", "b.gpl"}));
}

// Written a part at a time and then given up: the file is as it was, nothing beside it.
TEST_F(Replace, AbandonedLeavesTheFileAsItWas) {
    const fs::path file = Path("palette.gpl");
    WriteBytes(file, "before");
    {
        // The block ends without any call that completes the replacement, so the destructor has to
        // discard what was written.
        FileReplacement replacement;
        ASSERT_EQ(replacement.begin(file), std::nullopt);
        ASSERT_EQ(replacement.write("GIMP Palette\n"), std::nullopt);
        EXPECT_EQ(Names(Path("")).size(), 2u) << "the bytes go into a file of their own";
    }
    EXPECT_EQ(FileBytes(file), "before");
    EXPECT_EQ(Names(Path("")), (std::vector<std::string>{"palette.gpl"}));
}

TEST_F(Replace, KnowsWhatWouldWriteOverAnotherFile) {
    WriteBytes(Path("ColorSMP.CSV"), "log");
    WriteBytes(Path("other.gpl"), "x");
    fs::create_symlink("ColorSMP.CSV", Path("link.gpl"));
    // A hard link has a path of its own that resolves to nothing else, so comparing resolved paths
    // would miss it; the files themselves have to be compared.
    fs::create_hard_link(Path("ColorSMP.CSV"), Path("hard.gpl"));
    fs::create_directory(Path("sub"));
    const std::string log = Path("ColorSMP.CSV");
    EXPECT_TRUE(WouldReplace(log, log));
    EXPECT_TRUE(WouldReplace(Path("sub/../ColorSMP.CSV"), log));
    EXPECT_TRUE(WouldReplace(Path("link.gpl"), log));
    EXPECT_TRUE(WouldReplace(Path("hard.gpl"), log));
    EXPECT_FALSE(WouldReplace(Path("other.gpl"), log));
    EXPECT_FALSE(WouldReplace(Path("new.gpl"), log));
    // Neither there yet: the same place or not.
    EXPECT_TRUE(WouldReplace(Path("sub/../missing.CSV"), Path("missing.CSV")));
    // With no file to compare, the folder decides: sub/.. leads back to the same one, sub does
    // not.
    EXPECT_FALSE(WouldReplace(Path("sub/missing.CSV"), Path("missing.CSV")));
}

} // namespace
} // namespace tinctara

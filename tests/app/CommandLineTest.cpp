#include "ExpectedTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace tinctara::test {
namespace {

struct Ended {
    std::string out;
    std::string err;
    int status = -1;
};

// Starts the program with no display at all: no X11, no Wayland, no platform chosen, and a
// runtime directory without a Wayland socket; and with an empty configuration folder, so that
// no colour forms file of the user's counts. Extra "NAME=value" entries go on top.
QProcess *Start(QProcess &process, const QStringList &arguments, const QStringList &extra = {},
                const QString &workingDirectory = {}) {
    static const QTemporaryDir runtime;
    static const QTemporaryDir configuration;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
        environment.remove(name);
    }
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("XDG_CONFIG_HOME", configuration.path());
    for (const QString &entry : extra) {
        environment.insert(entry.section('=', 0, 0), entry.section('=', 1));
    }
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    process.start(TINCTARA_PROGRAM, arguments);
    return &process;
}

Ended RunProgram(const QStringList &arguments, const QStringList &extra = {},
                 const QString &workingDirectory = {}) {
    QProcess process;
    Start(process, arguments, extra, workingDirectory);
    EXPECT_TRUE(process.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program crashed";
    return {process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString(), process.exitCode()};
}

const std::string Program = TINCTARA_PROGRAM;
// The help as a user reads it, line by line; the usage line names the program as it was started.
const std::string HelpText =
    "Usage: " + Program + " [options]\n" +
    R"(Shows a colour in three notations, derives a tuned colour from it and appends both to
the sample logs ColorSMP.TXT and ColorSMP.CSV in the working directory.
Qt's own options (-platform, -style, ...) are accepted as well.

Examples, each with what it prints:
  tinctara --colour '&H000080FF&' --print --format css-hex  # #ff8000
  tinctara --colour 'rgb(255 128 0)' --print                # FF8000 33023 255,128,0
  tinctara --value-red-high 16744448 --print --format vb    # &H000080FF&

Options:
  -h, --help            Shows this help and exits.
  -v, --version         Shows the version and exits.
  --colour <TEXT>       Starts with this input colour, in any of the forms that
                        --list-formats shows, as #RGB or as a colour name. A
                        bare number, or 0x with up to six digits, that the two
                        byte orders read differently is refused with both
                        readings.
  --hex <RRGGBB>        Starts with this input colour: six hex digits, read as
                        the hex box reads them.
  --value <N>           Starts with this input colour: one 24-bit value, red in
                        the low byte, read as the value box reads it.
  --value-red-high <N>  Starts with this input colour: one 24-bit value, red in
                        the high byte, read as --value reads it.
  --rgb <R,G,B>         Starts with this input colour: three components 0 to
                        255, read as the component boxes read them.
  --print               Prints the input colour as "RRGGBB N R,G,B": at once
                        and without a window when a colour is given, otherwise
                        when the window closes.
  --format <NAME>       With --print: prints the colour in this format instead:
                        a name from --list-formats, or a template such as "{r}
                        {g} {b}" or "#{rr}{gg}{bb}". With --samples: prints both
                        colours of every record as a palette instead, gpl (GIMP)
                        or css (custom properties).
  --list-formats        Lists the formats' names, each with orange (255, 128,
                        0) written in it, and exits.
  --contrast <RRGGBB>   Prints the contrast ratio of the input colour given and
                        this one, read as --hex reads it, and the levels passed:
                        "10.16:1 AA AAA large-AA large-AAA", or "1.00:1 none".
                        With --print, after the colour's line.
  --samples             Prints the records of the sample log ColorSMP.CSV in
                        the working directory, newest last, as lines "date time
                        RRGGBB RRGGBB comment" (input colour, then output
                        colour), and exits.
)";
std::string Refusal(const char *message) {
    return "tinctara: " + std::string(message) + "\n";
}
const std::string NoDisplay = "tinctara: cannot open a window: no display (DISPLAY and "
                              "WAYLAND_DISPLAY are not set); run it in a desktop session, or "
                              "give --print with a colour\n";

struct Invocation {
    const char *name;
    QStringList arguments;
    std::string out;
    std::string err;
    int status;
};

std::ostream &operator<<(std::ostream &stream, const Invocation &invocation) {
    return stream << invocation.arguments.join(' ').toStdString();
}

class CommandLineTest : public ::testing::TestWithParam<Invocation> {};

TEST_P(CommandLineTest, PrintsAndEndsWithItsStatus) {
    const Invocation &expected = GetParam();
    const Ended run = RunProgram(expected.arguments);
    EXPECT_EQ(run.out, expected.out);
    EXPECT_EQ(run.err, expected.err);
    EXPECT_EQ(run.status, expected.status);
}

const std::string Orange = "FF8000 33023 255,128,0\n";
const std::string NothingToCompare = "tinctara: --contrast compares with the colour of a colour "
                                     "option (--colour, --hex, ...): give one.\n" +
                                     HelpText;
const std::string OneColour = "tinctara: Give one colour: one of --colour, --hex, --value, "
                              "--value-red-high and --rgb, once.\n";
const std::string OrangeReadings =
    "can be read more than one way: red in the low byte: FF8000 (--value 33023); red in the "
    "high byte: 0080FF (--value-red-high 33023)\n";
const std::string BuiltInFormats = "hex             FF8000\n"
                                   "css-hex         #ff8000\n"
                                   "css-rgb         rgb(255, 128, 0)\n"
                                   "hsl             hsl(30, 100%, 50%)\n"
                                   "value           33023\n"
                                   "value-red-high  16744448\n"
                                   "c-colorref      0x000080FF\n"
                                   "vb              &H000080FF&\n"
                                   "win32-rgb       RGB(255, 128, 0)\n"
                                   "components      255, 128, 0\n";
const std::string Version = "tinctara " TINCTARA_VERSION "\n";

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineTest,
    ::testing::Values(
        Invocation{"Help", {"--help"}, HelpText, "", 0},
        Invocation{"HelpShort", {"-h"}, HelpText, "", 0},
        Invocation{"HelpBeforeAColour", {"--hex", "zz", "--help"}, HelpText, "", 0},
        Invocation{"Version", {"--version"}, Version, "", 0},
        Invocation{"VersionShort", {"-v"}, Version, "", 0},
        // The colour options read as the input boxes do: trimmed, either case, lenient
        // numbers, clamped, and never folded from full-width forms.
        Invocation{"Hex", {"--hex", "ff8000", "--print"}, Orange, "", 0},
        Invocation{"HexTrimmed", {"--print", "--hex", "  Ff8000  "}, Orange, "", 0},
        Invocation{"Value", {"--value", "33023", "--print"}, Orange, "", 0},
        Invocation{
            "ValueRoundsHalfUp", {"--value", "65535.5", "--print"}, "000001 65536 0,0,1\n", "", 0},
        Invocation{
            "ValueClamped", {"--value", "1e30", "--print"}, "FFFFFF 16777215 255,255,255\n", "", 0},
        Invocation{"ValueNegative", {"--value", "-7", "--print"}, "000000 0 0,0,0\n", "", 0},
        Invocation{"ValueHexPrefix", {"--value", "&HFF", "--print"}, "FF0000 255 255,0,0\n", "", 0},
        Invocation{"ValueNotANumber", {"--value", "abc", "--print"}, "000000 0 0,0,0\n", "", 0},
        Invocation{"Rgb", {"--rgb", "255,128,0", "--print"}, Orange, "", 0},
        Invocation{
            "RgbLenient", {"--rgb", "300, 12.9 ,", "--print"}, "FF0C00 3327 255,12,0\n", "", 0},
        Invocation{
            "HexTooShort", {"--hex", "ff80", "--print"}, "", Refusal(expected::LengthRefusal), 2},
        Invocation{"HexBadCharacter",
                   {"--hex", "ff80zz", "--print"},
                   "",
                   Refusal(expected::CharacterRefusal),
                   2},
        Invocation{"HexFullWidth",
                   {"--hex", "ＦＦ８０００", "--print"},
                   "",
                   Refusal(expected::CharacterRefusal),
                   2},
        Invocation{"HexEmpty", {"--hex", ""}, "", Refusal(expected::LengthRefusal), 2},
        // Refused before any window is needed, so also without a display.
        Invocation{"HexRefusedForTheWindow",
                   {"--hex", "#ff8000"},
                   "",
                   Refusal(expected::LengthRefusal),
                   2},
        Invocation{"RgbTwoComponents",
                   {"--rgb", "1,2", "--print"},
                   "",
                   "tinctara: --rgb takes three components R,G,B, each 0 to 255; '1,2' has 2\n",
                   2},
        Invocation{
            "UnknownOption", {"--bogus"}, "", "tinctara: Unknown option 'bogus'.\n" + HelpText, 2},
        Invocation{"UnknownShortOption",
                   {"-x", "--hex", "ff8000", "--print"},
                   "",
                   "tinctara: Unknown option 'x'.\n" + HelpText,
                   2},
        Invocation{"MissingValue",
                   {"--print", "--rgb"},
                   "",
                   "tinctara: Missing value after '--rgb'.\n" + HelpText,
                   2},
        Invocation{"UnexpectedArgument",
                   {"ff8000"},
                   "",
                   "tinctara: Unexpected argument 'ff8000'.\n" + HelpText,
                   2},
        Invocation{"TwoColours",
                   {"--hex", "ff8000", "--value", "1", "--print"},
                   "",
                   OneColour + HelpText,
                   2},
        Invocation{"OneColourTwice",
                   {"--rgb", "1,2,3", "--rgb", "4,5,6", "--print"},
                   "",
                   OneColour + HelpText,
                   2},
        Invocation{"TwoColoursNewOptions",
                   {"--colour", "#fff", "--value-red-high", "1", "--print"},
                   "",
                   OneColour + HelpText,
                   2},
        // --colour takes every form paste takes, and the colour names.
        Invocation{"ColourVb",
                   {"--colour", "&H000080FF&", "--print", "--format", "css-hex"},
                   "#ff8000\n",
                   "",
                   0},
        Invocation{"ColourCssRgbBlanks", {"--colour", "rgb(255 128 0)", "--print"}, Orange, "", 0},
        Invocation{"ColourHsl", {"--colour", " hsl(30, 100%, 50%)\n", "--print"}, Orange, "", 0},
        Invocation{"ColourCColorref", {"--print", "--colour", "0X000080ff"}, Orange, "", 0},
        Invocation{"ColourComponents", {"--colour", "255,128, 0", "--print"}, Orange, "", 0},
        Invocation{"ColourShortCssHex",
                   {"--colour", "#F80", "--print", "--format", "components"},
                   "255, 136, 0\n",
                   "",
                   0},
        Invocation{
            "ColourName", {"--colour", "DarkOrange", "--print"}, "FF8C00 36095 255,140,0\n", "", 0},
        Invocation{"ColourSameBothWays",
                   {"--colour", "65280", "--print"},
                   "00FF00 65280 0,255,0\n",
                   "",
                   0},
        Invocation{"ColourEitherByteOrder",
                   {"--colour", "33023", "--print"},
                   "",
                   "tinctara: --colour: '33023' " + OrangeReadings,
                   2},
        Invocation{"ColourShortCHex",
                   {"--colour", "0x80ff"},
                   "",
                   "tinctara: --colour: '0x80ff' " + OrangeReadings,
                   2},
        Invocation{"ColourSixDecimalDigits",
                   {"--colour", "123456", "--print"},
                   "",
                   "tinctara: --colour: '123456' can be read more than one way: red in the low "
                   "byte: 40E201 (--value 123456); red in the high byte: 01E240 "
                   "(--value-red-high 123456); the hex text: 123456 (--hex 123456)\n",
                   2},
        Invocation{"ColourAbove24Bits",
                   {"--colour", "16777216", "--print"},
                   "",
                   "tinctara: --colour: '16777216' is above 16777215, the largest 24-bit value\n",
                   2},
        Invocation{"ColourTopByte",
                   {"--colour", "0x01000000", "--print"},
                   "",
                   "tinctara: --colour: '0x01000000' has a top byte that is not zero; a 24-bit "
                   "value has six hex digits\n",
                   2},
        Invocation{"ColourComponentAbove255",
                   {"--colour", "RGB(256, 0, 0)", "--print"},
                   "",
                   "tinctara: --colour: 'RGB(256, 0, 0)' has a component above 255\n",
                   2},
        Invocation{"ColourHslOutOfRange",
                   {"--colour", "hsl(0, 101%, 50%)", "--print"},
                   "",
                   "tinctara: --colour: 'hsl(0, 101%, 50%)' has a hue above 360 or a "
                   "percentage above 100\n",
                   2},
        Invocation{"ColourNoColour",
                   {"--colour", "transparent", "--print"},
                   "",
                   "tinctara: --colour takes a colour form or a colour name; 'transparent' is "
                   "neither (--list-formats shows the forms)\n",
                   2},
        Invocation{"ValueRedHigh", {"--value-red-high", "16744448", "--print"}, Orange, "", 0},
        Invocation{"ValueRedHighReadAsValue",
                   {"--value-red-high", "&HFF", "--print"},
                   "0000FF 16711680 0,0,255\n",
                   "",
                   0},
        // --format picks what --print prints: a form by its name, or a template.
        Invocation{"FormatHsl",
                   {"--hex", "0A141E", "--print", "--format", "hsl"},
                   "hsl(210, 50%, 8%)\n",
                   "",
                   0},
        Invocation{"FormatValueRedHigh",
                   {"--hex", "ff8000", "--print", "--format", "value-red-high"},
                   "16744448\n",
                   "",
                   0},
        Invocation{"FormatCColorref",
                   {"--rgb", "255,128,0", "--print", "--format", "c-colorref"},
                   "0x000080FF\n",
                   "",
                   0},
        Invocation{"FormatWin32Rgb",
                   {"--value", "33023", "--print", "--format", "win32-rgb"},
                   "RGB(255, 128, 0)\n",
                   "",
                   0},
        Invocation{"FormatTemplate",
                   {"--colour", "#ff8000", "--print", "--format", "{r}/{g}/{b} {value-hex} {x}"},
                   "255/128/0 0080ff {x}\n",
                   "",
                   0},
        Invocation{"FormatUnknown",
                   {"--hex", "ff8000", "--print", "--format", "Hex"},
                   "",
                   "tinctara: --format takes a format's name or a template with {placeholders}; "
                   "'Hex' is neither (--list-formats shows the names)\n",
                   2},
        Invocation{
            "FormatWithoutPrint",
            {"--hex", "ff8000", "--format", "hex"},
            "",
            "tinctara: --format chooses what --print or --samples prints; give one of them too.\n" +
                HelpText,
            2},
        // The ratio rounded down to hundredths and the levels it passes, without a window.
        Invocation{"ContrastBlackOnWhite",
                   {"--hex", "000000", "--contrast", "ffffff"},
                   "21.00:1 AA AAA large-AA large-AAA\n",
                   "",
                   0},
        Invocation{"ContrastWhiteOnItself",
                   {"--contrast", "FFFFFF", "--hex", "ffffff"},
                   "1.00:1 none\n",
                   "",
                   0},
        // 4.478: shown as 4.47 and short of AA; #767676 just passes it.
        Invocation{"ContrastJustUnderBodyText",
                   {"--hex", "777777", "--contrast", "ffffff"},
                   "4.47:1 large-AA\n",
                   "",
                   0},
        Invocation{"ContrastJustOverBodyText",
                   {"--hex", "ffffff", "--contrast", "767676"},
                   "4.54:1 AA large-AA large-AAA\n",
                   "",
                   0},
        Invocation{"ContrastOfValueAndTrimmedHex",
                   {"--value", "33023", "--contrast", "  ffFFff "},
                   "2.51:1 none\n",
                   "",
                   0},
        Invocation{"ContrastOfRgb",
                   {"--rgb", "0,0,255", "--contrast", "ffff00"},
                   "8.00:1 AA AAA large-AA large-AAA\n",
                   "",
                   0},
        Invocation{"ContrastWithPrint",
                   {"--rgb", "255,128,0", "--contrast", "000000", "--print"},
                   Orange + "8.33:1 AA AAA large-AA large-AAA\n",
                   "",
                   0},
        Invocation{"ContrastTooShort",
                   {"--hex", "ff8000", "--contrast", "fff"},
                   "",
                   Refusal(expected::LengthRefusal),
                   2},
        Invocation{"ContrastBadCharacter",
                   {"--hex", "ff8000", "--contrast", "ff80zz", "--print"},
                   "",
                   Refusal(expected::CharacterRefusal),
                   2},
        Invocation{"ContrastFullWidth",
                   {"--hex", "ff8000", "--contrast", "ＦＦ８０００"},
                   "",
                   Refusal(expected::CharacterRefusal),
                   2},
        // The colour is read before what it is compared with.
        Invocation{"ContrastAndColourBothRefused",
                   {"--hex", "ff80zz", "--contrast", "ff"},
                   "",
                   Refusal(expected::CharacterRefusal),
                   2},
        Invocation{"ContrastWithoutAColour", {"--contrast", "ffffff"}, "", NothingToCompare, 2},
        Invocation{"ContrastWithPrintWithoutAColour",
                   {"--print", "--contrast", "ffffff"},
                   "",
                   NothingToCompare,
                   2},
        Invocation{"ContrastTwice",
                   {"--hex", "ff8000", "--contrast", "ffffff", "--contrast", "000000"},
                   "",
                   "tinctara: Give --contrast once.\n" + HelpText,
                   2},
        Invocation{"ContrastMissingValue",
                   {"--hex", "ff8000", "--contrast"},
                   "",
                   "tinctara: Missing value after '--contrast'.\n" + HelpText,
                   2},
        Invocation{"ListFormats", {"--list-formats"}, BuiltInFormats, "", 0},
        Invocation{"ListFormatsBeforeAColour",
                   {"--colour", "33023", "--list-formats"},
                   BuiltInFormats,
                   "",
                   0},
        // Qt's own options are taken, with their values, and left to Qt.
        Invocation{"QtOptions",
                   {"-platform", "offscreen", "-style", "fusion", "-reverse", "--hex", "ff8000",
                    "-qwindowtitle", "x", "--print"},
                   Orange,
                   "",
                   0},
        // Everything that needs a window ends with one line when there is no display.
        Invocation{"NoDisplay", {}, "", NoDisplay, 1},
        Invocation{"NoDisplayPrintAtClose", {"--print"}, "", NoDisplay, 1},
        Invocation{"NoDisplayWithAColour", {"--rgb", "1,2,3"}, "", NoDisplay, 1},
        Invocation{
            "NoDisplayPrintAtCloseFormatted", {"--print", "--format", "vb"}, "", NoDisplay, 1},
        Invocation{"NoDisplayForX11",
                   {"-platform", "xcb"},
                   "",
                   "tinctara: cannot open a window: no display (DISPLAY is not set); run it in a "
                   "desktop session, or give --print with a colour\n",
                   1}),
    [](const ::testing::TestParamInfo<Invocation> &info) { return std::string(info.param.name); });

// What the working directory holds as ColorSMP.CSV for a --samples case.
using LogMaker = std::function<void(const QString &log)>;

LogMaker LogOf(const std::string &bytes) {
    return [bytes](const QString &log) {
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    };
}

const std::string WhiteRecord = "\r\nComment to Log-Write,2024/03/05,14:07:09\r\n"
                                "InClr,255,255,255,16777215,DecHexFFFFFF\r\n"
                                "OutClr,255,255,255,16777215,DecHexFFFFFF\r\n";
const std::string OrangeRecord = "\r\nwarm, \"orange\",3/5/24,2:07:09 PM\r\n"
                                 "InClr,255,128,0,33023,DecHexFF8000\r\n"
                                 "OutClr,255,192,128,8437995,DecHexFFC080\r\n";
const std::string TwoRecords = WhiteRecord + "foreign line\r\n" + OrangeRecord;

struct SamplesInvocation {
    const char *name;
    LogMaker log;
    QStringList arguments;
    std::string out;
    std::string err;
    int status;
    QStringList extra = {"LC_ALL=C.UTF-8"};
};

std::ostream &operator<<(std::ostream &stream, const SamplesInvocation &invocation) {
    return stream << invocation.arguments.join(' ').toStdString();
}

class SamplesTest : public ::testing::TestWithParam<SamplesInvocation> {};

TEST_P(SamplesTest, PrintsTheLogAndEndsWithItsStatus) {
    const SamplesInvocation &expected = GetParam();
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    if (expected.log) {
        expected.log(dir.filePath("ColorSMP.CSV"));
    }
    const Ended run = RunProgram(expected.arguments, expected.extra, dir.path());
    EXPECT_EQ(run.out, expected.out);
    EXPECT_EQ(run.err, expected.err);
    EXPECT_EQ(run.status, expected.status);
}

const std::string Skipped = "tinctara: ColorSMP.CSV: 1 line skipped: part of no whole record\n";
std::string Unreadable(const char *reason) {
    return "tinctara: cannot read the sample log ColorSMP.CSV: " + std::string(reason) + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Table, SamplesTest,
    ::testing::Values(
        SamplesInvocation{"Lines",
                          LogOf(TwoRecords),
                          {"--samples"},
                          "2024/03/05 14:07:09 FFFFFF FFFFFF Comment to Log-Write\n"
                          "3/5/24 2:07:09 PM FF8000 FFC080 warm, \"orange\"\n",
                          Skipped,
                          0},
        SamplesInvocation{"EmptyCommentEndsTheLine",
                          LogOf("\r\n,2024/03/05,14:07:09\r\nInClr,0,0,0,0,DecHex000000\r\n"
                                "OutClr,0,0,0,0,DecHex000000\r\n"),
                          {"--samples"},
                          "2024/03/05 14:07:09 000000 000000\n",
                          "",
                          0},
        SamplesInvocation{"TornLastRecord",
                          LogOf(WhiteRecord + OrangeRecord.substr(0, 50)),
                          {"--samples"},
                          "2024/03/05 14:07:09 FFFFFF FFFFFF Comment to Log-Write\n",
                          "tinctara: ColorSMP.CSV: 2 lines skipped: part of no whole record\n",
                          0},
        SamplesInvocation{"EmptyLog", LogOf(""), {"--samples"}, "", "", 0},
        // Written under de_DE in Latin-1, read in the code page of the same locale.
        SamplesInvocation{"Latin1Log",
                          LogOf("\r\nGr\xFCn ??,05.03.24,14:07:09\r\nInClr,255,0,0,255,"
                                "DecHexFF0000\r\nOutClr,0,0,0,0,DecHex000000\r\n"),
                          {"--samples"},
                          "05.03.24 14:07:09 FF0000 000000 Grün ??\n",
                          "",
                          0,
                          {"LC_ALL=de_DE"}},
        SamplesInvocation{"Gimp",
                          LogOf(TwoRecords),
                          {"--samples", "--format", "gpl"},
                          "GIMP Palette\nName: ColorSMP\nColumns: 2\n"
                          "255 255 255\tComment to Log-Write (in)\n"
                          "255 255 255\tComment to Log-Write (out)\n"
                          "255 128 0\twarm, \"orange\" (in)\n"
                          "255 192 128\twarm, \"orange\" (out)\n",
                          Skipped,
                          0},
        SamplesInvocation{"Css",
                          LogOf(TwoRecords),
                          {"--format", "css", "--samples"},
                          ":root {\n"
                          "    --comment-to-log-write-in: #ffffff;\n"
                          "    --comment-to-log-write-out: #ffffff;\n"
                          "    --warm-orange-in: #ff8000;\n"
                          "    --warm-orange-out: #ffc080;\n"
                          "}\n",
                          Skipped,
                          0},
        SamplesInvocation{
            "MissingLog", nullptr, {"--samples"}, "", Unreadable("No such file or directory"), 3},
        SamplesInvocation{"LogIsAFolder",
                          [](const QString &log) { ASSERT_TRUE(QDir().mkdir(log)); },
                          {"--samples", "--format", "gpl"},
                          "",
                          Unreadable("it is a folder"),
                          3},
        SamplesInvocation{
            "LogIsAFifo",
            [](const QString &log) { ASSERT_EQ(mkfifo(log.toLocal8Bit().constData(), 0666), 0); },
            {"--samples"},
            "",
            Unreadable("it is a FIFO, not a file"),
            3},
        SamplesInvocation{"UnknownPalette",
                          LogOf(TwoRecords),
                          {"--samples", "--format", "txt"},
                          "",
                          "tinctara: Unknown palette format 'txt': give gpl or css.\n" + HelpText,
                          2},
        SamplesInvocation{
            "FormatWithoutSamples",
            LogOf(TwoRecords),
            {"--format", "gpl"},
            "",
            "tinctara: --format chooses what --print or --samples prints; give one of them too.\n" +
                HelpText,
            2},
        SamplesInvocation{"SamplesWithAColour",
                          LogOf(TwoRecords),
                          {"--samples", "--hex", "ff8000"},
                          "",
                          "tinctara: --samples prints the sample log: give it no colour and no "
                          "--print.\n" +
                              HelpText,
                          2},
        SamplesInvocation{"SamplesWithPrint",
                          LogOf(TwoRecords),
                          {"--print", "--samples"},
                          "",
                          "tinctara: --samples prints the sample log: give it no colour and no "
                          "--print.\n" +
                              HelpText,
                          2}),
    [](const ::testing::TestParamInfo<SamplesInvocation> &info) {
        return std::string(info.param.name);
    });

TEST(CommandLineHelpTest, NamesTheProgramAndEveryOption) {
    const std::string usage = RunProgram({"--help"}).out;
    EXPECT_EQ(usage.rfind("Usage: " + Program + " [options]\n", 0), 0u) << usage;
    for (const char *option :
         {"-h, --help", "-v, --version", "--colour <TEXT>", "--hex <RRGGBB>", "--value <N>",
          "--value-red-high <N>", "--rgb <R,G,B>", "--print", "--format <NAME>", "--list-formats",
          "--contrast <RRGGBB>", "--samples", "-platform"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option << " in\n" << usage;
    }
}

// The user's own forms come from the configuration folder: listed after the built-in ones,
// printed by name, and each line of the file that is no form named on stderr.
TEST(CommandLineFormsFileTest, TakesTheUsersFormsAndNamesTheLinesLeftOut) {
    const QTemporaryDir configuration;
    ASSERT_TRUE(QDir(configuration.path()).mkpath("tinctara"));
    const QString path = configuration.filePath("tinctara/colour-forms.conf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# forms of my own\n"
               "dotnet = Color.FromArgb({r}, {g}, {b})\n"
               "just a line\n"
               "hex = {r}\n");
    file.close();
    const QStringList home{"XDG_CONFIG_HOME=" + configuration.path()};
    const std::string where = "tinctara: " + path.toStdString();

    const Ended list = RunProgram({"--list-formats"}, home);
    EXPECT_EQ(list.out, BuiltInFormats + "dotnet          Color.FromArgb(255, 128, 0)\n");
    EXPECT_EQ(list.err, where + ":3: line skipped: no '=' between a name and a template\n" + where +
                            ":4: line skipped: the name of a built-in form\n");
    EXPECT_EQ(list.status, 0);

    const Ended printed = RunProgram({"--hex", "0A141E", "--print", "--format", "dotnet"}, home);
    EXPECT_EQ(printed.out, "Color.FromArgb(10, 20, 30)\n");
    EXPECT_EQ(printed.err, "");
    EXPECT_EQ(printed.status, 0);
}

// Qt's abort when its platform plugin cannot start becomes one line, with the plugin's own
// reason, and the same status. A display socket in a directory that does not exist can never
// be served.
TEST(CommandLineDisplayTest, APlatformThatCannotStartEndsWithOneLineNotAnAbort) {
    const std::string noServer = "/nonexistent/tinctara-test-display:0";
    for (const auto &[arguments, extra, line] :
         std::vector<std::tuple<QStringList, QStringList, std::string>>{
             {{},
              {QString::fromStdString("DISPLAY=" + noServer)},
              "could not connect to display " + noServer},
             {{"-platform", "bogus"},
              {},
              "Could not find the Qt platform plugin \"bogus\" in \"\""}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString() + extra.join(' ').toStdString());
        const Ended run = RunProgram(arguments, extra);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tinctara: cannot open a window: " + line + "\n");
    }
}

// A platform that needs no display passes the check: the window opens and waits for the user.
TEST(CommandLineDisplayTest, OffscreenOpensTheWindowWithoutADisplay) {
    QProcess process;
    Start(process, {"-platform", "offscreen", "--print"});
    EXPECT_FALSE(process.waitForFinished(2000))
        << "ended with status " << process.exitCode() << ": "
        << process.readAllStandardError().toStdString();
    process.kill();
    process.waitForFinished();
}

} // namespace
} // namespace tinctara::test

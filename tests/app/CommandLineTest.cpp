#include "ExpectedTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
QProcess *Start(QProcess &process, const QStringList &arguments, const QStringList &extra = {}) {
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
    process.start(TINCTARA_PROGRAM, arguments);
    return &process;
}

Ended RunProgram(const QStringList &arguments, const QStringList &extra = {}) {
    QProcess process;
    Start(process, arguments, extra);
    EXPECT_TRUE(process.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program crashed";
    return {process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString(), process.exitCode()};
}

const std::string Program = TINCTARA_PROGRAM;
const std::string &Usage() {
    static const std::string usage = RunProgram({"--help"}).out;
    return usage;
}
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

// Usage() is only known once the program has run, so the table holds this in its place.
const std::string UsageText = "<usage>";
std::string Expanded(const std::string &text) {
    std::string expanded = text;
    if (const size_t at = expanded.find(UsageText); at != std::string::npos) {
        expanded.replace(at, UsageText.size(), Usage());
    }
    return expanded;
}

class CommandLineTest : public ::testing::TestWithParam<Invocation> {};

TEST_P(CommandLineTest, PrintsAndEndsWithItsStatus) {
    const Invocation &expected = GetParam();
    const Ended run = RunProgram(expected.arguments);
    EXPECT_EQ(run.out, Expanded(expected.out));
    EXPECT_EQ(run.err, Expanded(expected.err));
    EXPECT_EQ(run.status, expected.status);
}

const std::string Orange = "FF8000 33023 255,128,0\n";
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
        Invocation{"Help", {"--help"}, UsageText, "", 0},
        Invocation{"HelpShort", {"-h"}, UsageText, "", 0},
        Invocation{"HelpBeforeAColour", {"--hex", "zz", "--help"}, UsageText, "", 0},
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
        Invocation{"Rgb8", {"--rgb", "255,128,0", "--print"}, Orange, "", 0},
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
            "UnknownOption", {"--bogus"}, "", "tinctara: Unknown option 'bogus'.\n" + UsageText, 2},
        Invocation{"UnknownShortOption",
                   {"-x", "--hex", "ff8000", "--print"},
                   "",
                   "tinctara: Unknown option 'x'.\n" + UsageText,
                   2},
        Invocation{"MissingValue",
                   {"--print", "--rgb"},
                   "",
                   "tinctara: Missing value after '--rgb'.\n" + UsageText,
                   2},
        Invocation{"UnexpectedArgument",
                   {"ff8000"},
                   "",
                   "tinctara: Unexpected argument 'ff8000'.\n" + UsageText,
                   2},
        Invocation{"TwoColours",
                   {"--hex", "ff8000", "--value", "1", "--print"},
                   "",
                   OneColour + UsageText,
                   2},
        Invocation{"OneColourTwice",
                   {"--rgb", "1,2,3", "--rgb", "4,5,6", "--print"},
                   "",
                   OneColour + UsageText,
                   2},
        Invocation{"TwoColoursNewOptions",
                   {"--colour", "#fff", "--value-red-high", "1", "--print"},
                   "",
                   OneColour + UsageText,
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
        Invocation{"FormatWithoutPrint",
                   {"--hex", "ff8000", "--format", "hex"},
                   "",
                   "tinctara: --format chooses what --print prints; give --print too.\n" +
                       UsageText,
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

TEST(CommandLineHelpTest, NamesTheProgramAndEveryOption) {
    const std::string &usage = Usage();
    EXPECT_EQ(usage.rfind("Usage: " + Program + " [options]\n", 0), 0u) << usage;
    for (const char *option : {"-h, --help", "-v, --version", "--colour <TEXT>", "--hex <RRGGBB>",
                               "--value <N>", "--value-red-high <N>", "--rgb <R,G,B>", "--print",
                               "--format <NAME>", "--list-formats", "-platform"}) {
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

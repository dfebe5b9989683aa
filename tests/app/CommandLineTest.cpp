#include "ExpectedTexts.h"

#include <QDir>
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
// runtime directory without a Wayland socket. Extra "NAME=value" entries go on top.
QProcess *Start(QProcess &process, const QStringList &arguments, const QStringList &extra = {}) {
    static const QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
        environment.remove(name);
    }
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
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
// The help as a user reads it, line by line; the usage line names the program as it was started.
const std::string HelpText =
    "Usage: " + Program + " [options]\n" +
    R"(Shows a colour in three notations, derives a tuned colour from it and appends both to
the sample logs ColorSMP.TXT and ColorSMP.CSV in the working directory.
Qt's own options (-platform, -style, ...) are accepted as well.

Options:
  -h, --help           Shows this help and exits.
  -v, --version        Shows the version and exits.
  --hex <RRGGBB>       Starts with this input colour: six hex digits, read as
                       the hex box reads them.
  --value <N>          Starts with this input colour: one 24-bit value, red in
                       the low byte, read as the value box reads it.
  --rgb <R,G,B>        Starts with this input colour: three components 0 to
                       255, read as the component boxes read them.
  --print              Prints the input colour as "RRGGBB N R,G,B": at once and
                       without a window when a colour is given, otherwise when
                       the window closes.
  --contrast <RRGGBB>  Prints the contrast ratio of the colour of --hex,
                       --value or --rgb and this one, read as --hex reads it,
                       and the levels passed: "10.16:1 AA AAA large-AA
                       large-AAA", or "1.00:1 none". With --print, after the
                       colour's line.
  --pick               Picks the input colour from the screen first, without
                       showing the window: with --print prints its line and
                       exits, otherwise the window opens with it. A pick ended
                       without a colour exits with status 4.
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
const std::string NothingToCompare =
    "tinctara: --contrast compares with the colour of --hex, --value or --rgb: give one.\n" +
    HelpText;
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
                   "tinctara: Give one colour: one of --hex, --value and --rgb, once.\n" + HelpText,
                   2},
        Invocation{"OneColourTwice",
                   {"--rgb", "1,2,3", "--rgb", "4,5,6", "--print"},
                   "",
                   "tinctara: Give one colour: one of --hex, --value and --rgb, once.\n" + HelpText,
                   2},
        // --pick takes its colour from the screen, never from another option.
        Invocation{"PickWithAColour",
                   {"--pick", "--hex", "ff8000", "--print"},
                   "",
                   "tinctara: --pick takes the colour from the screen: give no --hex, --value or "
                   "--rgb.\n" +
                       HelpText,
                   2},
        Invocation{"PickWithAValue",
                   {"--value", "1", "--pick"},
                   "",
                   "tinctara: --pick takes the colour from the screen: give no --hex, --value or "
                   "--rgb.\n" +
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
        Invocation{"NoDisplayToPickFrom", {"--pick", "--print"}, "", NoDisplay, 1},
        Invocation{"NoDisplayForX11",
                   {"-platform", "xcb"},
                   "",
                   "tinctara: cannot open a window: no display (DISPLAY is not set); run it in a "
                   "desktop session, or give --print with a colour\n",
                   1}),
    [](const ::testing::TestParamInfo<Invocation> &info) { return std::string(info.param.name); });

TEST(CommandLineHelpTest, NamesTheProgramAndEveryOption) {
    const std::string usage = RunProgram({"--help"}).out;
    EXPECT_EQ(usage.rfind("Usage: " + Program + " [options]\n", 0), 0u) << usage;
    for (const char *option : {"-h, --help", "-v, --version", "--hex <RRGGBB>", "--value <N>",
                               "--rgb <R,G,B>", "--print", "--contrast <RRGGBB>", "-platform"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option << " in\n" << usage;
    }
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

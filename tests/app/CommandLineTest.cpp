/*
 * Runs the built program as a child process and compares its standard output, standard error and
 * exit status with exact expected texts. Start gives the child an environment without a display,
 * RunProgram waits for its end and returns an Ended, and tables of cases drive the parameterised
 * tests. The start-up tests bring displays of their own: FakeServer sockets that refuse, stall or
 * answer late, and an Xvfb with known cookies, set up once for the fixture and shared by its
 * tests. Where a window should open, the test waits a while, finds the program still running and
 * kills it.
 */
#include "ExpectedTexts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tinctara::test {
namespace {

// What one run left behind. The status starts at -1, which no table here expects, so an Ended that
// was never filled cannot pass for a good run.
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
    // Both folders are made at the first call and shared by the later ones; Qt removes them when
    // the test program ends. They start empty, so the child finds neither a Wayland socket nor a
    // forms file in them.
    static const QTemporaryDir runtime;
    static const QTemporaryDir configuration;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These are removed rather than set to nothing, and before the extra entries are read, so a
    // case can bring one back: "DISPLAY=:5" in extra gives the child that display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
        environment.remove(name);
    }
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("XDG_CONFIG_HOME", configuration.path());
    for (const QString &entry : extra) {
        // The name ends at the first '=', and all that follows is the value, later '=' signs
        // included: "A=b=c" sets A to "b=c". "LC_ALL=" sets an empty value. An entry replaces what
        // was set above, which is how a test puts in its own XDG_CONFIG_HOME.
        environment.insert(entry.section('=', 0, 0), entry.section('=', 1));
    }
    process.setProcessEnvironment(environment);
    // Left empty, this means the directory the tests themselves run in. The sample log cases pass
    // a folder, because the program looks for the log in its working directory.
    process.setWorkingDirectory(workingDirectory);
    process.start(TINCTARA_PROGRAM, arguments);
    return &process;
}

// Runs the program to its end and hands back all it wrote. The checks are EXPECT and not ASSERT
// because the ASSERT macros can stand only in a function that returns nothing; so the caller gets
// a result after a failure too, and its comparisons show what had been written.
Ended RunProgram(const QStringList &arguments, const QStringList &extra = {},
                 const QString &workingDirectory = {}) {
    QProcess process;
    Start(process, arguments, extra, workingDirectory);
    // 20 seconds leave ample room for the cases in which the program itself waits 5 seconds for a
    // display before it gives up. A process still running after that is killed as the QProcess
    // goes out of scope.
    EXPECT_TRUE(process.waitForFinished(20000)) << "the program did not end";
    // After a crash the exit code means nothing, so the way the process ended is checked on its
    // own.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program crashed";
    return {process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString(), process.exitCode()};
}

// Start runs this same path, and the help repeats it in its usage line, so the expected text fits
// wherever the program was built. It has to stay above HelpText, which is put together from it:
// objects of one source are initialised from top to bottom.
const std::string Program = TINCTARA_PROGRAM;
// The help as a user reads it, line by line; the usage line names the program as it was started.
const std::string HelpText =
    "Usage: " + Program + " [options]\n" +
    R"(Shows a colour in three notations, derives a tuned colour from it and appends both to
the sample logs ColorSMP.TXT and ColorSMP.CSV in the working directory.
Qt's own options (-platform, -style, ...) are accepted as well. Each of the program's
options is given once at most.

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
                        readings, as are eight hex digits whose RRGGBBAA and
                        AARRGGBB readings differ; a colour outside sRGB is
                        mapped into it, with a note.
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
                        0) written in it, and exits; with no other option.
  --contrast <RRGGBB>   With a colour option (--colour, --hex, --value,
                        --value-red-high or --rgb): prints the contrast ratio of
                        that colour and this one, read as --hex reads it, and
                        the levels passed: "10.16:1 AA AAA large-AA large-AAA",
                        or "1.00:1 none". With --print, after the colour's line.
  --vision              With --contrast: prints the contrast as normal vision
                        and each colour-vision deficiency sees the two colours
                        instead, one line each, the vision first: "deuteranopia
                        3.12:1 large-AA".
  --samples             Prints the records of the sample log ColorSMP.CSV in
                        the working directory, newest last, one a line in five
                        fields separated by tabs: date, time, input colour
                        RRGGBB, output colour RRGGBB, comment; and exits. With
                        no other option than --format.
  --pick                Picks the input colour from the screen first, without
                        showing the window: with --print prints its line, in the
                        format --format chooses, and exits, otherwise the window
                        opens with it. A pick ended without a colour exits with
                        status 4.
  --average <N>         With --pick: the colour is the mean in linear light of
                        the square of N x N device pixels around the pointer, N
                        one of 1, 3, 5, 9 and 15, as the keys choose it during
                        the pick (under X11).
)";
// A hex text refused with the window's message, after the option and the text quoted.
std::string HexRefusal(const std::string &optionAndText, const char *message) {
    // HexRefusal("--hex 'ff80'", m) gives "tinctara: --hex 'ff80': " followed by m and a line end.
    // The caller writes the quotes itself, and with them the cuts and escapes it expects inside.
    return "tinctara: " + optionAndText + ": " + message + "\n";
}
// A command the program does not take: the reason, then where to read the usage.
std::string UsageError(const std::string &message) {
    // Two lines, where a refused colour text has one. Both kinds end with status 2, so the second
    // line is what tells a wrong command from a wrong value.
    return "tinctara: " + message + "\nTry 'tinctara --help'.\n";
}
// The text comes with its quotes, so that an empty one shows as '' and a leading blank as ' 9'.
std::string AverageRefused(const std::string &quoted) {
    return UsageError("--average takes 1, 3, 5, 9 or 15; " + quoted + " is none of them.");
}
// 100 000 characters, of which a message quotes the first 60.
const QString Huge = QString(100000, QLatin1Char('7'));
// The same for every longer run of sevens: the 100 000 characters of Huge and its first 100 are
// both cut to 60 with three dots after them.
const std::string Sixty = std::string(60, '7') + "...";
// This names both variables because no platform was chosen. With "-platform xcb" the program names
// DISPLAY alone, so the row NoDisplayForX11 writes out its own text.
const std::string NoDisplay = "tinctara: cannot open a window: no display (DISPLAY and "
                              "WAYLAND_DISPLAY are not set); run it in a desktop session, or "
                              "give --print with a colour\n";

// One command line and all it must produce. The name becomes the end of the test's name, so it has
// to be unique in its table and made of letters and digits, as GoogleTest demands.
struct Invocation {
    const char *name;
    QStringList arguments;
    std::string out;
    std::string err;
    int status;
};

// GoogleTest prints a parameter through this when a case fails: the command line then stands in
// the report instead of a dump of the struct's bytes.
std::ostream &operator<<(std::ostream &stream, const Invocation &invocation) {
    return stream << invocation.arguments.join(' ').toStdString();
}

class CommandLineTest : public ::testing::TestWithParam<Invocation> {};

TEST_P(CommandLineTest, PrintsAndEndsWithItsStatus) {
    const Invocation &expected = GetParam();
    const Ended run = RunProgram(expected.arguments);
    // All three are checked even if the first differs, so a failure shows the error text and the
    // status together with the wrong output.
    EXPECT_EQ(run.out, expected.out);
    EXPECT_EQ(run.err, expected.err);
    EXPECT_EQ(run.status, expected.status);
}

// The three notations of 255,128,0. The number has red in the low byte: 255 + 128 * 256 + 0 *
// 65536 = 33023.
const std::string Orange = "FF8000 33023 255,128,0\n";
// Expected with --print and without it: the missing colour is refused before it matters what would
// be printed.
const std::string NothingToCompare = UsageError(
    "--contrast compares with the colour of a colour option (--colour, --hex, ...): give one.");
// One text for two cases: two different colour options, and one option given twice.
const std::string OneColour = UsageError("Give one colour: one of --colour, --hex, --value, "
                                         "--value-red-high and --rgb, once.");
// 33023 is 0x0080FF. With red in the low byte that is red FF, green 80, blue 00; with red in the
// high byte it is red 00, green 80, blue FF. The text has its own line end and goes after
// "tinctara: --colour: '...' ", without the line on --help.
const std::string OrangeReadings =
    "can be read more than one way: red in the low byte: FF8000 (--value 33023); red in the "
    "high byte: 0080FF (--value-red-high 33023)\n";
// Orange, 255,128,0, in each built-in form, in the order of the list. The names are padded to 16
// columns: "value-red-high" has 14 letters and two blanks after it. That form gives 255 * 65536 +
// 128 * 256 = 16744448, against 33023 for "value". The sign before darkorange marks a nearest name
// and not an exact one, since darkorange is 255,140,0.
const std::string BuiltInFormats = "hex             FF8000\n"
                                   "css-hex         #ff8000\n"
                                   "css-rgb         rgb(255, 128, 0)\n"
                                   "hsl             hsl(30, 100%, 50%)\n"
                                   "value           33023\n"
                                   "value-red-high  16744448\n"
                                   "c-colorref      0x000080FF\n"
                                   "vb              &H000080FF&\n"
                                   "win32-rgb       RGB(255, 128, 0)\n"
                                   "components      255, 128, 0\n"
                                   "hsv             hsv(30, 100%, 100%)\n"
                                   "hwb             hwb(30 0% 0%)\n"
                                   "cmyk            cmyk(0%, 50%, 100%, 0%)\n"
                                   "xyz             color(xyz-d65 0.48958 0.367 0.0451)\n"
                                   "lab             lab(67.82 45.49 74.84)\n"
                                   "lch             lch(67.82 87.58 58.71)\n"
                                   "oklab           oklab(0.7319 0.11186 0.14836)\n"
                                   "oklch           oklch(0.7319 0.1858 52.98)\n"
                                   "pascal          $000080FF\n"
                                   "name            ≈ darkorange\n";
// The reason alone, without "tinctara: " or the line on --help, so it has to go through
// UsageError. The same holds for ListFormatsAlone.
std::string SamplesAlone(const std::string &other) {
    return "--samples prints the sample log and exits; it cannot go with " + other + ".";
}
std::string ListFormatsAlone(const std::string &other) {
    return "--list-formats lists the formats and exits; it cannot go with " + other + ".";
}
const std::string PickWithAColour =
    UsageError("--pick takes the colour from the screen: give no colour option.");
// The literals around the macro join with it at compile time, so TINCTARA_VERSION must itself be a
// string literal.
const std::string Version = "tinctara " TINCTARA_VERSION "\n";

// Status 0 goes with printed text, 1 with a window that cannot open, 2 with a refused command.
// Some values traced: 65535.5 rounds up to 65536, which is 0x010000, so blue is 1 and the text
// 000001. "300, 12.9 ," is clamped to 255, cut to 12 and has an empty last part read as 0, and 255
// + 12 * 256 = 3327. A colour outside sRGB is the one case here with status 0 and a line on stderr
// as well.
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
        Invocation{"HexTooShort",
                   {"--hex", "ff80", "--print"},
                   "",
                   HexRefusal("--hex 'ff80'", expected::LengthRefusal),
                   2},
        Invocation{"HexBadCharacter",
                   {"--hex", "ff80zz", "--print"},
                   "",
                   HexRefusal("--hex 'ff80zz'", expected::CharacterRefusal),
                   2},
        Invocation{"HexFullWidth",
                   {"--hex", "ＦＦ８０００", "--print"},
                   "",
                   HexRefusal("--hex 'ＦＦ８０００'", expected::CharacterRefusal),
                   2},
        Invocation{
            "HexEmpty", {"--hex", ""}, "", HexRefusal("--hex ''", expected::LengthRefusal), 2},
        // Refused before any window is needed, so also without a display.
        Invocation{"HexRefusedForTheWindow",
                   {"--hex", "#ff8000"},
                   "",
                   HexRefusal("--hex '#ff8000'", expected::LengthRefusal),
                   2},
        Invocation{"RgbTwoComponents",
                   {"--rgb", "1,2", "--print"},
                   "",
                   "tinctara: --rgb takes three components R,G,B, each 0 to 255; '1,2' has 2\n",
                   2},
        Invocation{"RgbHugeArgumentCut",
                   {"--rgb", Huge, "--print"},
                   "",
                   "tinctara: --rgb takes three components R,G,B, each 0 to 255; '" + Sixty +
                       "' has 1\n",
                   2},
        Invocation{"UnknownOption", {"--bogus"}, "", UsageError("Unknown option 'bogus'."), 2},
        Invocation{"UnknownHugeOptionCut",
                   {"--" + Huge},
                   "",
                   UsageError("Unknown option '" + Sixty + "'."),
                   2},
        // Sixty characters, not bytes: a cut never splits one.
        Invocation{"UnexpectedArgumentCutInCharacters",
                   {QString(61, QChar(0x00e9))},
                   "",
                   UsageError("Unexpected argument '" + QString(60, QChar(0x00e9)).toStdString() +
                              "...'."),
                   2},
        Invocation{"UnknownShortOption",
                   {"-x", "--hex", "ff8000", "--print"},
                   "",
                   UsageError("Unknown option 'x'."),
                   2},
        Invocation{"MissingValue",
                   {"--print", "--rgb"},
                   "",
                   UsageError("Missing value after '--rgb'."),
                   2},
        Invocation{
            "UnexpectedArgument", {"ff8000"}, "", UsageError("Unexpected argument 'ff8000'."), 2},
        Invocation{"TwoColours", {"--hex", "ff8000", "--value", "1", "--print"}, "", OneColour, 2},
        Invocation{
            "OneColourTwice", {"--rgb", "1,2,3", "--rgb", "4,5,6", "--print"}, "", OneColour, 2},
        Invocation{"TwoColoursNewOptions",
                   {"--colour", "#fff", "--value-red-high", "1", "--print"},
                   "",
                   OneColour,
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
                   {"--colour", "orange juice", "--print"},
                   "",
                   "tinctara: --colour takes a colour form or a colour name; 'orange juice' is "
                   "neither (--list-formats shows the forms)\n",
                   2},
        Invocation{"ColourTranslucent",
                   {"--colour", "transparent", "--print"},
                   "",
                   "tinctara: --colour: 'transparent' is translucent; Tinctara's colours are "
                   "opaque\n",
                   2},
        Invocation{"ColourOklchOutOfGamut",
                   {"--colour", "oklch(70% 0.19 55)", "--print"},
                   "F47600 30452 244,118,0\n",
                   "tinctara: --colour: 'oklch(70% 0.19 55)' is outside sRGB; mapped to F47600\n",
                   0},
        Invocation{"ColourLab", {"--colour", "lab(67.82 45.49 74.84)", "--print"}, Orange, "", 0},
        Invocation{"ColourCssName",
                   {"--colour", "RebeccaPurple", "--print"},
                   "663399 10040166 102,51,153\n",
                   "",
                   0},
        Invocation{"ColourEightDigits",
                   {"--colour", "#ff8000ff", "--print"},
                   "",
                   "tinctara: --colour: '#ff8000ff' can be read more than one way: RRGGBBAA: "
                   "FF8000 (--hex FF8000); AARRGGBB: 8000FF (--hex 8000FF)\n",
                   2},
        Invocation{"ColourEightDigitsOneOpaque",
                   {"--colour", "#FFFF8000", "--print"},
                   "",
                   "tinctara: --colour: '#FFFF8000' can be read more than one way: RRGGBBAA: "
                   "translucent; AARRGGBB: FF8000 (--hex FF8000)\n",
                   2},
        Invocation{"ColourPascalSystemColour",
                   {"--colour", "$80000005", "--print"},
                   "",
                   "tinctara: --colour: '$80000005' is a system or palette colour of Pascal and "
                   "Delphi, not a colour value\n",
                   2},
        Invocation{"ColourHsvOutOfRange",
                   {"--colour", "hsv(30, 101%, 5%)", "--print"},
                   "",
                   "tinctara: --colour: 'hsv(30, 101%, 5%)' has a part out of its range\n",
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
        Invocation{"FormatOklch",
                   {"--hex", "0A141E", "--print", "--format", "oklch"},
                   "oklch(0.187 0.02534 249.32)\n",
                   "",
                   0},
        Invocation{"FormatName",
                   {"--hex", "0A141E", "--print", "--format", "name"},
                   "≈ midnightblue\n",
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
            UsageError("--format chooses what --print or --samples prints; give one of them too."),
            2},
        // --pick takes its colour from the screen, never from another option.
        Invocation{
            "PickWithAColour", {"--pick", "--hex", "ff8000", "--print"}, "", PickWithAColour, 2},
        Invocation{"PickWithAValue", {"--value", "1", "--pick"}, "", PickWithAColour, 2},
        Invocation{"PickWithColourForms", {"--colour", "#f80", "--pick"}, "", PickWithAColour, 2},
        // --average chooses the pick's square, one of its five sides, written plainly.
        Invocation{"AverageWithoutPick",
                   {"--average", "3", "--print"},
                   "",
                   UsageError("--average chooses the square of --pick; give --pick too."),
                   2},
        Invocation{
            "AverageOfAnotherSide", {"--pick", "--average", "4"}, "", AverageRefused("'4'"), 2},
        Invocation{"AverageOfZero", {"--pick", "--average", "0"}, "", AverageRefused("'0'"), 2},
        Invocation{"AverageNegative", {"--pick", "--average", "-3"}, "", AverageRefused("'-3'"), 2},
        Invocation{
            "AverageLeadingZero", {"--pick", "--average", "09"}, "", AverageRefused("'09'"), 2},
        Invocation{
            "AverageWithASpace", {"--pick", "--average", " 9"}, "", AverageRefused("' 9'"), 2},
        Invocation{
            "AverageAWord", {"--pick", "--average", "nine"}, "", AverageRefused("'nine'"), 2},
        Invocation{"AverageEmpty", {"--pick", "--average", ""}, "", AverageRefused("''"), 2},
        Invocation{"AverageOfMore",
                   {"--pick", "--average", "99999999999"},
                   "",
                   AverageRefused("'99999999999'"),
                   2},
        Invocation{"AverageWithoutItsValue",
                   {"--pick", "--average"},
                   "",
                   UsageError("Missing value after '--average'."),
                   2},
        Invocation{"AverageTwice",
                   {"--pick", "--average", "3", "--average", "5"},
                   "",
                   UsageError("Give --average once."),
                   2},
        Invocation{
            "NoDisplayToAverage", {"--pick", "--print", "--average", "15"}, "", NoDisplay, 1},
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
                   HexRefusal("--contrast 'fff'", expected::LengthRefusal),
                   2},
        Invocation{"ContrastBadCharacter",
                   {"--hex", "ff8000", "--contrast", "ff80zz", "--print"},
                   "",
                   HexRefusal("--contrast 'ff80zz'", expected::CharacterRefusal),
                   2},
        Invocation{"ContrastFullWidth",
                   {"--hex", "ff8000", "--contrast", "ＦＦ８０００"},
                   "",
                   HexRefusal("--contrast 'ＦＦ８０００'", expected::CharacterRefusal),
                   2},
        // The colour is read before what it is compared with.
        Invocation{"ContrastAndColourBothRefused",
                   {"--hex", "ff80zz", "--contrast", "ff"},
                   "",
                   HexRefusal("--hex 'ff80zz'", expected::CharacterRefusal),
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
                   UsageError("Give --contrast once."),
                   2},
        Invocation{"ContrastMissingValue",
                   {"--hex", "ff8000", "--contrast"},
                   "",
                   UsageError("Missing value after '--contrast'."),
                   2},
        // Orange and its Black Tune at 362: 4.5 for normal vision, not for protanopia.
        Invocation{"ContrastUnderEveryVision",
                   {"--hex", "ff8000", "--contrast", "5c2e00", "--vision"},
                   "normal 4.51:1 AA large-AA large-AAA\n"
                   "protanopia 3.96:1 large-AA\n"
                   "protanomaly 4.21:1 large-AA\n"
                   "deuteranopia 4.81:1 AA large-AA large-AAA\n"
                   "deuteranomaly 4.69:1 AA large-AA large-AAA\n"
                   "tritanopia 4.44:1 large-AA\n"
                   "tritanomaly 4.29:1 large-AA\n"
                   "achromatopsia 4.50:1 AA large-AA large-AAA\n",
                   "",
                   0},
        // A green and a red that a deuteranope sees as one colour.
        Invocation{"ContrastUnderEveryVisionOfAConfusionPair",
                   {"--vision", "--rgb", "105,165,60", "--contrast", "ff2d4b", "--print"},
                   "69A53C 3974505 105,165,60\n"
                   "normal 1.23:1 none\n"
                   "protanopia 2.12:1 none\n"
                   "protanomaly 1.55:1 none\n"
                   "deuteranopia 1.00:1 none\n"
                   "deuteranomaly 1.07:1 none\n"
                   "tritanopia 1.23:1 none\n"
                   "tritanomaly 1.31:1 none\n"
                   "achromatopsia 1.23:1 none\n",
                   "",
                   0},
        Invocation{"VisionWithoutContrast",
                   {"--hex", "ff8000", "--vision"},
                   "",
                   UsageError("--vision shows the contrast of --contrast under each vision; give "
                              "--contrast too."),
                   2},
        Invocation{"VisionTwice",
                   {"--hex", "ff8000", "--contrast", "000000", "--vision", "--vision"},
                   "",
                   UsageError("Give --vision once."),
                   2},
        // Every refusal names the option it is about and quotes its text on one line, cut and
        // with its control characters escaped.
        Invocation{"ContrastNotHexNamesContrast",
                   {"--hex", "777777", "--contrast", "white"},
                   "",
                   HexRefusal("--contrast 'white'", expected::LengthRefusal),
                   2},
        Invocation{"ContrastHugeTextCut",
                   {"--hex", "777777", "--contrast", Huge.left(100)},
                   "",
                   HexRefusal("--contrast '" + Sixty + "'", expected::LengthRefusal),
                   2},
        Invocation{"ColourLineEndsEscaped",
                   {"--colour", "33023\r\n"},
                   "",
                   "tinctara: --colour: '33023\\r\\n' " + OrangeReadings,
                   2},
        Invocation{"HexControlsEscaped",
                   {"--hex", QString::fromUtf8("ff\t\x1b[2J\\\u202e\u2028")},
                   "",
                   HexRefusal("--hex 'ff\\t\\x1B[2J\\\\\\u202E\\u2028'", expected::LengthRefusal),
                   2},
        Invocation{
            "UnknownOptionEscaped", {"--bo\ngus"}, "", UsageError("Unknown option 'bo\\ngus'."), 2},
        // Options that cannot go together, and an option given twice, are refused with the
        // reason rather than some of them ignored.
        Invocation{
            "SamplesWithPick", {"--samples", "--pick"}, "", UsageError(SamplesAlone("--pick")), 2},
        Invocation{"SamplesWithListFormats",
                   {"--samples", "--list-formats"},
                   "",
                   UsageError(SamplesAlone("--list-formats")),
                   2},
        Invocation{"SamplesWithContrast",
                   {"--samples", "--contrast", "ffffff"},
                   "",
                   UsageError(SamplesAlone("--contrast")),
                   2},
        Invocation{"ListFormatsWithAColour",
                   {"--list-formats", "--hex", "ff0000"},
                   "",
                   UsageError(ListFormatsAlone("--hex")),
                   2},
        Invocation{"ListFormatsAfterAColour",
                   {"--colour", "33023", "--list-formats"},
                   "",
                   UsageError(ListFormatsAlone("--colour")),
                   2},
        Invocation{"ListFormatsWithPick",
                   {"--pick", "--list-formats"},
                   "",
                   UsageError(ListFormatsAlone("--pick")),
                   2},
        Invocation{"ListFormatsWithFormat",
                   {"--list-formats", "--format", "hex"},
                   "",
                   UsageError(ListFormatsAlone("--format")),
                   2},
        Invocation{"PickTwice", {"--pick", "--pick"}, "", UsageError("Give --pick once."), 2},
        Invocation{"FormatTwice",
                   {"--hex", "ff8000", "--print", "--format", "a", "--format", "b"},
                   "",
                   UsageError("Give --format once."),
                   2},
        Invocation{"PrintTwice",
                   {"--hex", "ff8000", "--print", "--print"},
                   "",
                   UsageError("Give --print once."),
                   2},
        Invocation{"ListFormatsTwice",
                   {"--list-formats", "--list-formats"},
                   "",
                   UsageError("Give --list-formats once."),
                   2},
        Invocation{
            "SamplesTwice", {"--samples", "--samples"}, "", UsageError("Give --samples once."), 2},
        // The help answers whatever else is given.
        Invocation{
            "HelpWithOptionsThatConflict", {"--samples", "--pick", "--help"}, HelpText, "", 0},
        Invocation{"ListFormats", {"--list-formats"}, BuiltInFormats, "", 0},
        // Qt's options go with it.
        Invocation{"ListFormatsWithQtOptions",
                   {"--list-formats", "-platform", "offscreen"},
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
        Invocation{"NoDisplayToPickFrom", {"--pick", "--print"}, "", NoDisplay, 1},
        Invocation{"NoDisplayForX11",
                   {"-platform", "xcb"},
                   "",
                   "tinctara: cannot open a window: no display (DISPLAY is not set); run it in a "
                   "desktop session, or give --print with a colour\n",
                   1}),
    [](const ::testing::TestParamInfo<Invocation> &info) { return std::string(info.param.name); });

// What the working directory holds as ColorSMP.CSV for a --samples case.
using LogMaker = std::function<void(const QString &log)>;

// Gives back a function that writes these bytes as the log. The bytes are captured by copy because
// the string passed in is often a temporary that is gone when the test calls the function.
LogMaker LogOf(const std::string &bytes) {
    return [bytes](const QString &log) {
        QFile file(log);
        // ASSERT can stand here because the lambda returns nothing. A failure leaves the lambda,
        // not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Written without QIODevice::Text, so line ends and bytes such as Latin-1 letters reach
        // the file unchanged. The file is closed, and so flushed, as the lambda ends, before the
        // program starts.
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    };
}

// A record is an empty line and three lines more: comment, date and time; the input colour; the
// output colour. The colour lines give the components, the 24-bit value and the hex text, here 255
// + 255 * 256 + 255 * 65536 = 16777215.
const std::string WhiteRecord = "\r\nComment to Log-Write,2024/03/05,14:07:09\r\n"
                                "InClr,255,255,255,16777215,DecHexFFFFFF\r\n"
                                "OutClr,255,255,255,16777215,DecHexFFFFFF\r\n";
// The comment has a comma and quotes of its own, unescaped. The expected output keeps warm,
// "orange" whole, so the date and the time have to be found from the end of the line and not by
// counting commas from its start.
const std::string OrangeRecord = "\r\nwarm, \"orange\",3/5/24,2:07:09 PM\r\n"
                                 "InClr,255,128,0,33023,DecHexFF8000\r\n"
                                 "OutClr,255,192,128,8437995,DecHexFFC080\r\n";
// The line between the two belongs to neither record. It must be counted as skipped without
// costing the record that follows it.
const std::string TwoRecords = WhiteRecord + "foreign line\r\n" + OrangeRecord;

// One case of the sample log: how the log is made, the command line, and the expected texts and
// status. The name follows the same rules as in Invocation.
struct SamplesInvocation {
    const char *name;
    // Called with the log's path before the program starts. It need not write a file: one case
    // makes a folder there and one a FIFO, and a null function leaves nothing at the path, as
    // MissingLog does.
    LogMaker log;
    QStringList arguments;
    std::string out;
    std::string err;
    int status;
    // Fixes the locale, so that error texts and the reading of the log do not depend on the
    // machine. A case with a list of its own replaces this one rather than adding to it, so it has
    // to set LC_ALL itself, as the en_US and de_DE cases do.
    QStringList extra = {"LC_ALL=C.UTF-8"};
};

std::ostream &operator<<(std::ostream &stream, const SamplesInvocation &invocation) {
    return stream << invocation.arguments.join(' ').toStdString();
}

class SamplesTest : public ::testing::TestWithParam<SamplesInvocation> {};

TEST_P(SamplesTest, PrintsTheLogAndEndsWithItsStatus) {
    const SamplesInvocation &expected = GetParam();
    // A new folder for each case, which is also the program's working directory. A log from
    // another case cannot be found in it, and it is removed with all it holds when the case ends.
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A null function tests as false here and is not called, since calling an empty std::function
    // throws.
    if (expected.log) {
        expected.log(dir.filePath("ColorSMP.CSV"));
    }
    const Ended run = RunProgram(expected.arguments, expected.extra, dir.path());
    EXPECT_EQ(run.out, expected.out);
    EXPECT_EQ(run.err, expected.err);
    EXPECT_EQ(run.status, expected.status);
}

// This goes to stderr while the records go to stdout, so a reader of the output gets whole records
// alone. A skipped line does not change the status, which stays 0.
const std::string Skipped = "tinctara: ColorSMP.CSV: 1 line skipped: part of no whole record\n";
// Goes with status 3 and an empty stdout. The reason is either the system's own text for the error
// or the program's clause for a folder or a FIFO.
std::string Unreadable(const char *reason) {
    return "tinctara: cannot read the sample log ColorSMP.CSV: " + std::string(reason) + "\n";
}

// Status 0 goes with a log that was read, 2 with a refused command, 3 with an unreadable log.
// TornLastRecord keeps 50 bytes of the second record: the empty line and the comment line take 36,
// and the other 14 are "InClr,255,128,". That leaves two lines that are part of no whole record,
// hence "2 lines skipped"; the empty line does not count.
INSTANTIATE_TEST_SUITE_P(
    Table, SamplesTest,
    ::testing::Values(
        SamplesInvocation{"Lines",
                          LogOf(TwoRecords),
                          {"--samples"},
                          "2024/03/05\t14:07:09\tFFFFFF\tFFFFFF\tComment to Log-Write\n"
                          "3/5/24\t2:07:09 PM\tFF8000\tFFC080\twarm, \"orange\"\n",
                          Skipped,
                          0},
        // Whatever blanks the locale's date and time hold, the tabs alone part the fields, and
        // a tab in a hand-edited field is a blank.
        SamplesInvocation{"FieldsApartWhateverTheLocaleWrote",
                          LogOf("\r\nt\tab,2024. 03. 05.,10:42:51\xE2\x80\xAF"
                                "AM\r\n"
                                "InClr,0,0,255,16711680,DecHex0000FF\r\n"
                                "OutClr,0,0,0,0,DecHex000000\r\n"),
                          {"--samples"},
                          "2024. 03. 05.\t10:42:51\u202f"
                          "AM\t0000FF\t000000\tt ab\n",
                          "",
                          0,
                          {"LC_ALL=en_US.UTF-8"}},
        SamplesInvocation{"EmptyCommentIsAnEmptyField",
                          LogOf("\r\n,2024/03/05,14:07:09\r\nInClr,0,0,0,0,DecHex000000\r\n"
                                "OutClr,0,0,0,0,DecHex000000\r\n"),
                          {"--samples"},
                          "2024/03/05\t14:07:09\t000000\t000000\t\n",
                          "",
                          0},
        SamplesInvocation{"TornLastRecord",
                          LogOf(WhiteRecord + OrangeRecord.substr(0, 50)),
                          {"--samples"},
                          "2024/03/05\t14:07:09\tFFFFFF\tFFFFFF\tComment to Log-Write\n",
                          "tinctara: ColorSMP.CSV: 2 lines skipped: part of no whole record\n",
                          0},
        SamplesInvocation{"EmptyLog", LogOf(""), {"--samples"}, "", "", 0},
        // Written under de_DE in Latin-1, read in the code page of the same locale.
        SamplesInvocation{"Latin1Log",
                          LogOf("\r\nGr\xFCn ??,05.03.24,14:07:09\r\nInClr,255,0,0,255,"
                                "DecHexFF0000\r\nOutClr,0,0,0,0,DecHex000000\r\n"),
                          {"--samples"},
                          "05.03.24\t14:07:09\tFF0000\t000000\tGrün ??\n",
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
                          UsageError("--format with --samples takes gpl or css; 'txt' is neither."),
                          2},
        SamplesInvocation{
            "FormatWithoutSamples",
            LogOf(TwoRecords),
            {"--format", "gpl"},
            "",
            UsageError("--format chooses what --print or --samples prints; give one of them too."),
            2},
        SamplesInvocation{"SamplesWithAColour",
                          LogOf(TwoRecords),
                          {"--samples", "--hex", "ff8000"},
                          "",
                          UsageError(SamplesAlone("--hex")),
                          2},
        SamplesInvocation{"SamplesWithPrint",
                          LogOf(TwoRecords),
                          {"--print", "--samples"},
                          "",
                          UsageError(SamplesAlone("--print")),
                          2}),
    [](const ::testing::TestParamInfo<SamplesInvocation> &info) {
        return std::string(info.param.name);
    });

TEST(CommandLineHelpTest, NamesTheProgramAndEveryOption) {
    const std::string usage = RunProgram({"--help"}).out;
    // rfind with position 0 looks at the start of the text alone, so 0 means "begins with this". A
    // find would also accept the line further down.
    EXPECT_EQ(usage.rfind("Usage: " + Program + " [options]\n", 0), 0u) << usage;
    // Each option with its argument as the help writes it. The last entry is one of Qt's, which
    // the help mentions in its introduction and not in the list of options.
    for (const char *option :
         {"-h, --help", "-v, --version", "--colour <TEXT>", "--hex <RRGGBB>", "--value <N>",
          "--value-red-high <N>", "--rgb <R,G,B>", "--print", "--format <NAME>", "--list-formats",
          "--contrast <RRGGBB>", "--vision", "--samples", "--pick", "--average <N>", "-platform"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option << " in\n" << usage;
    }
}

// The help and the refusals in the desktop's language, Qt's own lines too, and the same exit
// status in every language.
struct LanguageRun {
    const char *name;
    // An entry with an empty value counts: "LC_ALL=" takes an LC_ALL of the machine's own out of
    // play, and so lets the entries after it decide the language.
    QStringList environment;
    const char *usage;     // Qt's own first line
    const char *hexOption; // the start of --hex's description
    // The first line alone, without its line end. The line on --help that follows it is not
    // compared.
    const char *unknownOption;
    // The whole of stderr but for the line end, which the test adds.
    const char *rgbRefusal;
};

// GoogleTest finds this by the parameter's type and prints the language's name in a failure
// instead of the struct's bytes.
void PrintTo(const LanguageRun &run, std::ostream *out) {
    *out << run.name;
}

class CommandLineLanguageTest : public testing::TestWithParam<LanguageRun> {};

TEST_P(CommandLineLanguageTest, HelpAndRefusalsSpeakTheLanguageAndEndAlike) {
    const LanguageRun &run = GetParam();
    const Ended help = RunProgram({"--help"}, run.environment);
    EXPECT_EQ(help.status, 0);
    // The inner parentheses make a std::string first. Without them run.usage + " " would add two
    // character pointers, which does not compile.
    EXPECT_EQ(help.out.rfind(run.usage + (" " + Program), 0), 0u) << help.out;
    // Two blanks, the 14 characters of the option and eight blanks put the description at column
    // 25. The option's name, its argument and this column stay the same in each language, while
    // the description is translated.
    EXPECT_NE(help.out.find(std::string("  --hex <RRGGBB>        ") + run.hexOption),
              std::string::npos)
        << help.out;

    const Ended unknown = RunProgram({"--bogus"}, run.environment);
    EXPECT_EQ(unknown.status, 2);
    // Cut at the first line end, because the second line, which points to --help, is translated
    // too and has no place in the table.
    EXPECT_EQ(unknown.err.substr(0, unknown.err.find('\n')), run.unknownOption);
    const Ended rgb = RunProgram({"--rgb", "1,2", "--print"}, run.environment);
    EXPECT_EQ(rgb.status, 2);
    EXPECT_EQ(rgb.err, std::string(run.rgbRefusal) + "\n");
    const Ended printed = RunProgram({"--hex", "ff8000", "--print"}, run.environment);
    EXPECT_EQ(printed.status, 0);
    // What --print writes is meant for other programs, so the language must not touch it: no
    // grouped digits and no other separators.
    EXPECT_EQ(printed.out, "FF8000 33023 255,128,0\n");
}

// German is chosen by LANGUAGE with the locale left at C.UTF-8, Japanese by LC_ALL with LANGUAGE
// emptied, so both ways of setting a language are covered.
INSTANTIATE_TEST_SUITE_P(
    Languages, CommandLineLanguageTest,
    testing::Values(
        LanguageRun{"German",
                    {"LANGUAGE=de", "LC_ALL=", "LC_MESSAGES=", "LANG=C.UTF-8"},
                    "Aufruf:",
                    "Startet mit dieser Eingabefarbe: sechs Hex-Ziffern,",
                    "tinctara: Unbekannte Option 'bogus'.",
                    "tinctara: --rgb nimmt drei Anteile R,G,B, jeder 0 bis 255; '1,2' hat 2"},
        LanguageRun{"Japanese",
                    {"LANGUAGE=", "LC_ALL=ja_JP.UTF-8", "LANG=C.UTF-8"},
                    "使い方:",
                    "この入力色で起動します: 16 進数 6 桁。",
                    "tinctara: 不明なオプション 'bogus'。",
                    "tinctara: --rgb には 0 から 255 の三つの成分 R,G,B を指定します。'1,2' "
                    "には 2 個あります"},
        // Qt speaks French, Tinctara does not: all of it stays English.
        LanguageRun{"French",
                    {"LANGUAGE=fr", "LC_ALL=", "LC_MESSAGES=", "LANG=fr_FR.UTF-8"},
                    "Usage:",
                    "Starts with this input colour: six hex digits,",
                    "tinctara: Unknown option 'bogus'.",
                    "tinctara: --rgb takes three components R,G,B, each 0 to 255; '1,2' has 2"}),
    [](const testing::TestParamInfo<LanguageRun> &info) { return std::string(info.param.name); });

// The user's own forms come from the configuration folder: listed after the built-in ones,
// printed by name, and each line of the file that is no form named on stderr.
TEST(CommandLineFormsFileTest, TakesTheUsersFormsAndNamesTheLinesLeftOut) {
    const QTemporaryDir configuration;
    // The program looks for its file in a folder of its own below the configuration folder, so
    // that folder has to be made first: opening a file for writing creates no folders.
    ASSERT_TRUE(QDir(configuration.path()).mkpath("tinctara"));
    const QString path = configuration.filePath("tinctara/colour-forms.conf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# forms of my own\n"
               "dotnet = Color.FromArgb({r}, {g}, {b})\n"
               "just a line\n"
               "hex = {r}\n");
    // Closed by hand, because the program reads the file while this object still lives, and what
    // QFile holds in its buffer would not be on disk yet.
    file.close();
    // Goes in as an extra entry and so replaces the empty configuration folder that Start sets.
    const QStringList home{"XDG_CONFIG_HOME=" + configuration.path()};
    const std::string where = "tinctara: " + path.toStdString();

    const Ended list = RunProgram({"--list-formats"}, home);
    EXPECT_EQ(list.out, BuiltInFormats + "dotnet          Color.FromArgb(255, 128, 0)\n");
    EXPECT_EQ(list.err, where + ":3: line skipped: no '=' between a name and a template\n" + where +
                            ":4: line skipped: the name of a built-in form\n");
    // Lines left out are reported but are no failure.
    EXPECT_EQ(list.status, 0);

    const Ended printed = RunProgram({"--hex", "0A141E", "--print", "--format", "dotnet"}, home);
    // 0A, 14 and 1E are 10, 20 and 30, put in place of {r}, {g} and {b}.
    EXPECT_EQ(printed.out, "Color.FromArgb(10, 20, 30)\n");
    // The file still has its two wrong lines, but they are named when the forms are listed, not
    // each time a colour is printed.
    EXPECT_EQ(printed.err, "");
    EXPECT_EQ(printed.status, 0);
}

// Qt's abort when its platform plugin cannot start becomes one line, with the plugin's own
// reason, and the same status.
TEST(CommandLineDisplayTest, APlatformThatCannotStartEndsWithOneLineNotAnAbort) {
    // No display is set here either, yet the expected line is not NoDisplay: with a platform named
    // that is neither X11 nor Wayland, the reason comes from Qt's attempt to load it.
    const Ended run = RunProgram({"-platform", "bogus"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // All after "cannot open a window: " is Qt's own wording, quotes included, so this comparison
    // depends on the Qt in use.
    EXPECT_EQ(run.err, "tinctara: cannot open a window: Could not find the Qt platform plugin "
                       "\"bogus\" in \"\"\n");
}

// What the program prints must reach stdout; when it cannot, one line says why, and the status
// is 5 (CommandLine::WriteFailed), never 0.
enum class Output { Full, Closed };

// One command whose output cannot be written, and in which way. There is no expected stdout, since
// nothing can arrive there, and no status, since it is 5 in each case.
struct OutputFailure {
    const char *name;
    QStringList arguments;
    Output output;
    std::string err;
};

std::ostream &operator<<(std::ostream &stream, const OutputFailure &failure) {
    return stream << failure.arguments.join(' ').toStdString();
}

class OutputFailureTest : public ::testing::TestWithParam<OutputFailure> {};

TEST_P(OutputFailureTest, SaysWhyAndEndsWithItsOwnStatus) {
    const OutputFailure &expected = GetParam();
    QProcess process;
    if (expected.output == Output::Full) {
        // /dev/full opens like a file and then refuses each write with "no space left", which
        // stands in for a full disk without filling one. Both this and the modifier below have to
        // be set before the process starts, which is why the test calls Start itself and not
        // RunProgram.
        process.setStandardOutputFile("/dev/full");
    } else {
        // Runs in the child after the fork and before the program is loaded, so the test's own
        // stdout stays open. At that point only calls that are allowed in a signal handler may be
        // made; close is one of them.
        process.setChildProcessModifier([] { close(STDOUT_FILENO); });
    }
    Start(process, expected.arguments);
    // ASSERT and not EXPECT: without an end there is no exit status to compare.
    ASSERT_TRUE(process.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program crashed";
    EXPECT_EQ(process.readAllStandardError().toStdString(), expected.err);
    // The same number for both causes. It differs from the 1, 2 and 3 of the other failures, so a
    // script can tell lost output from a refused command.
    EXPECT_EQ(process.exitCode(), 5);
}

// The ends of these two texts are the system's words for ENOSPC, which /dev/full gives, and EBADF,
// which a closed descriptor gives.
const std::string DiskFull = "tinctara: cannot write to standard output: No space left on device\n";
const std::string StdoutClosed = "tinctara: cannot write to standard output: Bad file descriptor\n";

// The rows take the different things the program prints: a colour, the contrast, the version, the
// help and the list of formats. A help text that is lost must not end with 0 either.
INSTANTIATE_TEST_SUITE_P(
    Table, OutputFailureTest,
    ::testing::Values(
        OutputFailure{"PrintIntoFullDisk", {"--hex", "ff8000", "--print"}, Output::Full, DiskFull},
        OutputFailure{"VersionIntoFullDisk", {"--version"}, Output::Full, DiskFull},
        OutputFailure{"HelpIntoFullDisk", {"--help"}, Output::Full, DiskFull},
        OutputFailure{"ContrastIntoFullDisk",
                      {"--hex", "000000", "--contrast", "ffffff"},
                      Output::Full,
                      DiskFull},
        OutputFailure{
            "PrintIntoClosedStdout", {"--hex", "ff8000", "--print"}, Output::Closed, StdoutClosed},
        OutputFailure{"VersionIntoClosedStdout", {"--version"}, Output::Closed, StdoutClosed},
        OutputFailure{"HelpIntoClosedStdout", {"-h"}, Output::Closed, StdoutClosed},
        OutputFailure{"FormatListIntoFullDisk", {"--list-formats"}, Output::Full, DiskFull}),
    [](const ::testing::TestParamInfo<OutputFailure> &info) {
        return std::string(info.param.name);
    });

// How a fake server at a socket behaves.
enum class Answers {
    Never,           // only bound: it refuses every connection
    Silently,        // listening: it takes connections into its backlog and never answers them
    FirstEightBytes, // it accepts, sends the first 8 bytes of a successful X setup reply, stalls
    // it leaves the first two connections unanswered and sends the third a whole successful
    // setup reply of no screens: a display slow to set up the program's connection that
    // answers the check's own
    ThirdConnection
};

// A stream socket at a path, or at an abstract name when the path starts with a zero byte, held
// for the test's lifetime and answering as it is told.
class FakeServer {
public:
    // Binds the socket and, where the behaviour asks for answers, starts the thread that gives
    // them. The path is without a closing zero and has to fit in sun_path. A failure throws
    // nothing and is reported by bound(), which callers ask before they use the server.
    FakeServer(const std::string &path, Answers answers) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copied by length: an abstract name starts with a zero byte, at which a string copy would
        // stop.
        std::memcpy(address.sun_path, path.data(), path.size());
        // For an abstract name each byte within the length is part of the name, so the length must
        // end exactly with it. For display 59000 the name has 1 + 16 + 5 = 22 bytes, and with the
        // 2 bytes before sun_path on Linux the length is 24. The size of the whole struct would
        // bind another name, padded with zeros.
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
        descriptor_ = socket(AF_UNIX, SOCK_STREAM, 0);
        // For Never, listen is left out: the kernel refuses connections to a stream socket that is
        // bound but does not listen. With listen the kernel completes up to about eight
        // connections by itself, so a client of a Silently server connects well and then waits for
        // an answer.
        bound_ = bind(descriptor_, reinterpret_cast<const sockaddr *>(&address), length) == 0 &&
                 (answers == Answers::Never || listen(descriptor_, 8) == 0);
        if (bound_ &&
            (answers == Answers::FirstEightBytes || answers == Answers::ThirdConnection)) {
            // Started last, when the descriptor is ready. Silently needs no thread, since the
            // kernel takes the connections, and Never has none to take.
            answering_ = std::thread([this, answers] { answerHalf(answers); });
        }
    }
    ~FakeServer() {
        // The order matters: the flag ends the loop, the join waits for the thread, and only then
        // are the descriptors closed. Closing them earlier would let the thread poll a descriptor
        // that is gone or already stands for something else. A thread that is still joinable when
        // destroyed ends the whole program.
        stop_ = true;
        if (answering_.joinable()) {
            answering_.join();
        }
        // The accepted connections stay open until here. A closed one would tell the client that
        // the server had gone, where the tests need one that merely says no more.
        for (const int held : held_) {
            close(held);
        }
        if (descriptor_ != -1) {
            close(descriptor_);
        }
    }
    // The thread keeps a pointer to this object and the destructor closes its descriptors, so
    // there can be no second one. With the copies deleted there is no move either, which is why
    // the servers are handed around as unique_ptr.
    FakeServer(const FakeServer &) = delete;
    FakeServer &operator=(const FakeServer &) = delete;
    // False also when another process holds the name, which FreeXDisplay takes as a sign to try
    // the next number.
    bool bound() const { return bound_; }

private:
    // Success, protocol 11.0, and 32 more 4-byte units promised that never come; or for the
    // third connection none more.
    void answerHalf(Answers answers) {
        constexpr std::array<unsigned char, 8> Half{1, 0, 11, 0, 0, 0, 0, 32};
        constexpr std::array<unsigned char, 8> Whole{1, 0, 11, 0, 0, 0, 0, 0};
        while (!stop_) {
            pollfd waiting{descriptor_, POLLIN, 0};
            // Waits at most 50 ms and then looks at stop_ again. Without the limit the
            // destructor's join would wait for a client that may never come. A result of 0 is the
            // time running out and -1 an error; both go round the loop.
            if (poll(&waiting, 1, 50) != 1) {
                continue;
            }
            const int connection = accept(descriptor_, nullptr, nullptr);
            if (connection != -1 && answers == Answers::ThirdConnection) {
                // held_ counts the connections so far: the first finds 0 and the second 1, and
                // both stay unanswered; the third finds 2 and gets the reply. A fourth would find
                // 3 and wait like the first two.
                if (held_.size() == 2) {
                    // MSG_NOSIGNAL turns a client that has hung up into an error result. Without
                    // it, writing to it would raise SIGPIPE and end the test program.
                    EXPECT_EQ(send(connection, Whole.data(), Whole.size(), MSG_NOSIGNAL), 8);
                }
                // Kept whether answered or not, both for the count above and so that the
                // connection stays open.
                held_.push_back(connection);
            } else if (connection != -1) {
                // The program's socket test hangs up without reading: only that may refuse it.
                const ssize_t sent = send(connection, Half.data(), Half.size(), MSG_NOSIGNAL);
                // The client may hang up at any moment before the send, so these two errors are
                // accepted; any other error or a short send fails the test with its cause.
                EXPECT_TRUE(sent == 8 || (sent == -1 && (errno == EPIPE || errno == ECONNRESET)))
                    << "sent " << sent << ": " << std::strerror(errno);
                held_.push_back(connection);
            }
        }
    }

    int descriptor_ = -1;
    bool bound_ = false;
    // Atomic because the destructor sets it in the test's thread while the answering thread reads
    // it.
    std::atomic<bool> stop_ = false;
    // Belongs to the answering thread until the destructor has joined it, so it needs no lock.
    std::vector<int> held_;
    std::thread answering_;
};

// The abstract socket libxcb tries first for display N.
std::string XSocketName(int display) {
    // The zero byte is put in as a string of one character: in front of the literal it would end
    // the text at once. XSocketName(59000) is that byte and "/tmp/.X11-unix/X59000".
    return std::string(1, '\0') + "/tmp/.X11-unix/X" + std::to_string(display);
}

// Every way start-up fails ends with one line naming the display and the cause, status 1, and
// no line of Qt's: fake servers that never answer, dead sockets, and an Xvfb that refuses the
// authorisation it is offered.
class StartupFailureTest : public ::testing::Test {
protected:
    // Runs once before the first test of the fixture, because starting Xvfb takes time. The folder
    // comes first, since the Wayland sockets and the cookie files lie in it. A server that could
    // not be set up is not reported here but by the checks at the start of the tests.
    static void SetUpTestSuite() {
        sockets = new QTemporaryDir;
        deadWayland = std::make_unique<FakeServer>(sockets->filePath("dead-wayland").toStdString(),
                                                   Answers::Never);
        hungWayland = std::make_unique<FakeServer>(sockets->filePath("hung-wayland").toStdString(),
                                                   Answers::Silently);
        // The three calls get three numbers, because each server holds its name while the next one
        // searches: if all are free, 59000, 59001 and 59002.
        hungX = FreeXDisplay(Answers::Silently, hungXDisplay);
        halfX = FreeXDisplay(Answers::FirstEightBytes, halfXDisplay);
        deadX = FreeXDisplay(Answers::Never, deadXDisplay);
        StartXvfbWithCookie();
    }
    static void TearDownTestSuite() {
        // Xvfb is stopped and waited for, so that no server outlives the tests. The folder is
        // deleted last, after the servers whose sockets lie in it.
        xvfb->kill();
        xvfb->waitForFinished();
        delete xvfb;
        hungX.reset();
        halfX.reset();
        deadX.reset();
        hungWayland.reset();
        deadWayland.reset();
        delete sockets;
    }

    // An X display number no one uses, held by a socket at its abstract name: far above the
    // numbers Xvfb -displayfd hands out, and taken only if no other process holds it.
    static std::unique_ptr<FakeServer> FreeXDisplay(Answers answers, int &display) {
        // Tries 200 numbers, 59000 to 59199. The number found goes out through display, which the
        // caller needs to name the display; after a vain search display is 59200 and the result
        // null, so the pointer has to be looked at first.
        for (display = 59000; display < 59200; ++display) {
            auto server = std::make_unique<FakeServer>(XSocketName(display), answers);
            // A free abstract name is not enough: libxcb goes on to the socket file of the same
            // number, and a real server could be behind it. With no such file, a display that
            // refuses ends with "No such file or directory", the text expected for deadX. A server
            // turned down here frees its name as it goes out of scope.
            if (server->bound() && !QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(display))) {
                return server;
            }
        }
        return nullptr;
    }

    // Xvfb takes only the cookie of its -auth file; the client's file offers another.
    static void StartXvfbWithCookie() {
        // Three cookie files: the server's own, one for clients with the same cookie, and one with
        // another. They differ in nothing else, so a refusal can come from the cookie alone.
        const QString serverAuth = sockets->filePath("server.auth");
        wrongAuth = sockets->filePath("wrong.auth");
        goodAuth = sockets->filePath("good.auth");
        const QString cookie = "00112233445566778899aabbccddeeff";
        // The display's number is not known before Xvfb has chosen it, so the entry is made for
        // ":0". The server takes the cookies in its file whatever display they are filed under; a
        // client, by contrast, looks up its own display, so its files have to wait for the number.
        AddCookie(serverAuth, ":0", cookie);
        xvfb = new QProcess;
        // Sent away so that the server's warnings neither mix with the test's output nor pile up
        // unread.
        xvfb->setStandardErrorFile(QProcess::nullDevice());
        // Without -noreset the server resets as its last client leaves, and a client that
        // comes during the reset is turned away.
        xvfb->start("Xvfb",
                    {"-displayfd", "1", "-auth", serverAuth, "-nolisten", "tcp", "-noreset"});
        // Xvfb writes the number it chose to its stdout, followed by a line end. One read may
        // bring only part of it, so the loop waits for a whole line. If Xvfb cannot start or says
        // nothing for 20 seconds, the loop ends too, and the display's name is left as ":", for
        // which the test checks.
        while (xvfb->waitForReadyRead(20000) && !xvfb->canReadLine()) {
        }
        xvfbDisplay = ":" + QString::fromLatin1(xvfb->readLine().trimmed());
        // The entry is for the right display but holds another cookie, so the client does offer
        // one and the server calls it invalid. A client without any entry is refused with a
        // different text, which the case with "none.auth" expects.
        AddCookie(wrongAuth, xvfbDisplay, "ffeeddccbbaa99887766554433221100");
        AddCookie(goodAuth, xvfbDisplay, cookie);
        // Asked with the right cookie, since the server turns a client without it away however
        // ready it is.
        WaitUntilAnswers(xvfbDisplay, goodAuth);
    }
    static void AddCookie(const QString &file, const QString &display, const QString &cookie) {
        QProcess xauth;
        // "-f" names the file to change, so the user's own cookies are left alone, and "." is
        // xauth's short form for MIT-MAGIC-COOKIE-1. The wait matters: the file is read soon
        // afterwards.
        xauth.start("xauth", {"-q", "-f", file, "add", display, ".", cookie});
        xauth.waitForFinished();
    }
    // A connection and a round trip: the server is ready for the program, not only listening.
    static void WaitUntilAnswers(const QString &display, const QString &authority) {
        QElapsedTimer clock;
        // One clock for all attempts. It is looked at after each probe, so the whole wait lasts at
        // most about 25 seconds: 20, and a last probe of up to 5.
        clock.start();
        for (;;) {
            QProcess probe;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Replaces an XAUTHORITY of the user's, which would hold no cookie for this server.
            environment.insert("XAUTHORITY", authority);
            probe.setProcessEnvironment(environment);
            probe.setStandardOutputFile(QProcess::nullDevice());
            probe.setStandardErrorFile(QProcess::nullDevice());
            probe.start("xdpyinfo", {"-display", display});
            // Ready means that xdpyinfo ended by itself with status 0. When the 20 seconds are
            // over the function returns as well, and the tests that need the server then fail with
            // their own message.
            if ((probe.waitForFinished(5000) && probe.exitStatus() == QProcess::NormalExit &&
                 probe.exitCode() == 0) ||
                clock.hasExpired(20000)) {
                return;
            }
            // A short rest, so that a server still starting is not flooded with probes.
            QThread::msleep(50);
        }
    }

    // Static because all tests of the fixture share one set: GoogleTest makes a new fixture object
    // for each test, and members of that object would be lost between them.
    static QTemporaryDir *sockets;
    static std::unique_ptr<FakeServer> deadWayland;
    static std::unique_ptr<FakeServer> hungWayland;
    static std::unique_ptr<FakeServer> hungX;
    static std::unique_ptr<FakeServer> halfX;
    static std::unique_ptr<FakeServer> deadX;
    // The numbers FreeXDisplay found for the three X servers; each means something only if its
    // server is not null.
    static int hungXDisplay;
    static int halfXDisplay;
    static int deadXDisplay;
    static QProcess *xvfb;
    static QString xvfbDisplay;
    static QString wrongAuth;
    static QString goodAuth;
};

QTemporaryDir *StartupFailureTest::sockets = nullptr;
std::unique_ptr<FakeServer> StartupFailureTest::deadWayland;
std::unique_ptr<FakeServer> StartupFailureTest::hungWayland;
std::unique_ptr<FakeServer> StartupFailureTest::hungX;
std::unique_ptr<FakeServer> StartupFailureTest::halfX;
std::unique_ptr<FakeServer> StartupFailureTest::deadX;
int StartupFailureTest::hungXDisplay = 0;
int StartupFailureTest::halfXDisplay = 0;
int StartupFailureTest::deadXDisplay = 0;
QProcess *StartupFailureTest::xvfb = nullptr;
QString StartupFailureTest::xvfbDisplay;
QString StartupFailureTest::wrongAuth;
QString StartupFailureTest::goodAuth;

// Goes through the ways a display can fail. It is a loop and not a table of parameters because the
// display numbers and paths are known only after SetUpTestSuite, while parameters are worked out
// before any test runs. Four of the cases wait for a silent server, 5 seconds each, so the test
// takes 20 seconds or more.
TEST_F(StartupFailureTest, EachEndsWithOneLineNamingTheCause) {
    // Checked here because the code below uses the numbers; a missing server would show up as a
    // puzzling mismatch of texts instead.
    ASSERT_TRUE(hungX && halfX && deadX) << "no free X display numbers above 59000";
    ASSERT_TRUE(hungWayland->bound() && deadWayland->bound());
    // ":" alone is what StartXvfbWithCookie leaves when Xvfb named no display.
    ASSERT_FALSE(xvfbDisplay.isEmpty() || xvfbDisplay == ":") << "Xvfb did not start";
    const QString hungXName = QString(":%1").arg(hungXDisplay);
    const QString halfXName = QString(":%1").arg(halfXDisplay);
    const QString deadXName = QString(":%1").arg(deadXDisplay);
    // These names must match the ones SetUpTestSuite bound. As full paths they are used as they
    // are, while a bare name such as "tinctara-no-such-socket" is looked up in the runtime
    // directory, which Start keeps empty.
    const QString hungWaylandPath = sockets->filePath("hung-wayland");
    const QString deadWaylandPath = sockets->filePath("dead-wayland");
    const std::string window = "tinctara: cannot open a window: ";
    // Each entry has the arguments, the extra environment and the cause as it must be told,
    // without the common beginning in window and without the line end.
    for (const auto &[arguments, extra, line] :
         std::vector<std::tuple<QStringList, QStringList, std::string>>{
             {{},
              {"DISPLAY=" + deadXName},
              "cannot connect to the X display '" + deadXName.toStdString() +
                  "': No such file or directory"},
             // -display names the display Qt will use, with DISPLAY unset too.
             {{"-display", deadXName},
              {},
              "cannot connect to the X display '" + deadXName.toStdString() +
                  "': No such file or directory"},
             {{"-display", deadXName},
              {"DISPLAY=" + xvfbDisplay},
              "cannot connect to the X display '" + deadXName.toStdString() +
                  "': No such file or directory"},
             {{},
              {"DISPLAY=" + hungXName},
              "the X display '" + hungXName.toStdString() + "' did not answer within 5 seconds"},
             // The start of a setup reply is no answer until the rest of it has come.
             {{},
              {"DISPLAY=" + halfXName},
              "the X display '" + halfXName.toStdString() + "' did not answer within 5 seconds"},
             {{},
              {"DISPLAY=" + xvfbDisplay, "XAUTHORITY=" + wrongAuth},
              "the X display '" + xvfbDisplay.toStdString() +
                  "' refused the connection: Invalid MIT-MAGIC-COOKIE-1 key"},
             {{},
              {"DISPLAY=" + xvfbDisplay, "XAUTHORITY=" + sockets->filePath("none.auth")},
              "the X display '" + xvfbDisplay.toStdString() +
                  "' refused the connection: Authorization required, but no authorization "
                  "protocol specified"},
             {{},
              {"DISPLAY=no-colon-here"},
              "cannot connect to the X display 'no-colon-here': not a display name"},
             {{},
              {"WAYLAND_DISPLAY=tinctara-no-such-socket"},
              "cannot connect to the Wayland display 'tinctara-no-such-socket': No such file or "
              "directory"},
             {{},
              {"WAYLAND_DISPLAY=" + deadWaylandPath},
              "cannot connect to the Wayland display '" + deadWaylandPath.toStdString() +
                  "': Connection refused"},
             {{},
              {"WAYLAND_DISPLAY=" + hungWaylandPath},
              "the Wayland display '" + hungWaylandPath.toStdString() +
                  "' did not answer within 5 seconds"},
             // Qt tries Wayland first and X11 after it: a silent compositor ends it at once.
             {{},
              {"WAYLAND_DISPLAY=" + hungWaylandPath, "DISPLAY=" + xvfbDisplay},
              "the Wayland display '" + hungWaylandPath.toStdString() +
                  "' did not answer within 5 seconds"},
             // A refusing compositor leaves X11, whose refusal is the second; the first is told.
             {{},
              {"WAYLAND_DISPLAY=" + deadWaylandPath, "DISPLAY=" + deadXName},
              "cannot connect to the Wayland display '" + deadWaylandPath.toStdString() +
                  "': Connection refused"},
             {{"-platform", "wayland"},
              {"WAYLAND_DISPLAY=" + deadWaylandPath, "DISPLAY=" + xvfbDisplay},
              "cannot connect to the Wayland display '" + deadWaylandPath.toStdString() +
                  "': Connection refused"}}) {
        // Names the case in a failure report; otherwise each failure in the loop would point to
        // the same lines.
        SCOPED_TRACE((arguments + extra).join(' ').toStdString());
        const Ended run = RunProgram(arguments, extra);
        EXPECT_EQ(run.out, "");
        // The whole of stderr is compared, so a further line from Qt or a library fails the case
        // just as a wrong text does.
        EXPECT_EQ(run.err, window + line + "\n");
        EXPECT_EQ(run.status, 1);
    }
}

// A display that does not set up the program's connection in time but answers the check's is
// only slow, as over a slow network: it is left to finish, and the program does not end.
TEST_F(StartupFailureTest, ASlowDisplayThatAnswersIsWaitedFor) {
    int number = 0;
    // A server of its own rather than one of the fixture's: it counts connections from its
    // creation, and the reply has to go to the third one this program makes.
    const std::unique_ptr<FakeServer> slow = FreeXDisplay(Answers::ThirdConnection, number);
    ASSERT_TRUE(slow) << "no free X display number above 59000";
    QProcess process;
    Start(process, {}, {QString("DISPLAY=:%1").arg(number)});
    // waitForFinished gives false while the program still runs, which is what is wanted here. 7
    // seconds are more than the 5 after which a silent display is given up, so a program that did
    // not wait would have ended by now, and its status and error text are printed.
    EXPECT_FALSE(process.waitForFinished(7000))
        << "ended with status " << process.exitCode() << ": "
        << process.readAllStandardError().toStdString();
    // The program would wait for its display for as long as the server stays. It is killed and
    // waited for, so that it is gone before the QProcess and the server are destroyed.
    process.kill();
    process.waitForFinished();
}

// A display that answers is Qt's: the window opens on the display -display names.
TEST_F(StartupFailureTest, DisplayOptionOpensTheWindowWithoutDISPLAY) {
    QProcess process;
    // Start removes DISPLAY, so the option is the only thing that names a display. The cookie must
    // be the right one, or the server would refuse and the program end with status 1.
    Start(process, {"-display", xvfbDisplay}, {"XAUTHORITY=" + goodAuth});
    // Still running after 3 seconds counts as an open window: with a display that refuses, the
    // program would have ended with a line on stderr, which is shown if it does.
    EXPECT_FALSE(process.waitForFinished(3000))
        << "ended with status " << process.exitCode() << ": "
        << process.readAllStandardError().toStdString();
    process.kill();
    process.waitForFinished();
}

// A platform that needs no display passes the check: the window opens and waits for the user.
TEST(CommandLineDisplayTest, OffscreenOpensTheWindowWithoutADisplay) {
    QProcess process;
    // With --print but no colour the program prints when its window closes, so it has to stay open
    // here. NoDisplayPrintAtClose gives the same option without a platform and ends at once with
    // status 1.
    Start(process, {"-platform", "offscreen", "--print"});
    // Running on is the success, as in the tests above; 2 seconds are enough because no server has
    // to be reached.
    EXPECT_FALSE(process.waitForFinished(2000))
        << "ended with status " << process.exitCode() << ": "
        << process.readAllStandardError().toStdString();
    process.kill();
    process.waitForFinished();
}

} // namespace
} // namespace tinctara::test

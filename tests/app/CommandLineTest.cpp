#include "ExpectedTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <cstring>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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
)";
std::string Refusal(const char *message) {
    return "tinctara: " + std::string(message) + "\n";
}
// A command the program does not take: the reason, then where to read the usage.
std::string UsageError(const std::string &message) {
    return "tinctara: " + message + "\nTry 'tinctara --help'.\n";
}
// 100 000 characters, of which a message quotes the first 60.
const QString Huge = QString(100000, QLatin1Char('7'));
const std::string Sixty = std::string(60, '7') + "...";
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
    UsageError("--contrast compares with the colour of --hex, --value or --rgb: give one.");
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
        Invocation{"TwoColours",
                   {"--hex", "ff8000", "--value", "1", "--print"},
                   "",
                   UsageError("Give one colour: one of --hex, --value and --rgb, once."),
                   2},
        Invocation{"OneColourTwice",
                   {"--rgb", "1,2,3", "--rgb", "4,5,6", "--print"},
                   "",
                   UsageError("Give one colour: one of --hex, --value and --rgb, once."),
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
                   UsageError("Give --contrast once."),
                   2},
        Invocation{"ContrastMissingValue",
                   {"--hex", "ff8000", "--contrast"},
                   "",
                   UsageError("Missing value after '--contrast'."),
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
// reason, and the same status.
TEST(CommandLineDisplayTest, APlatformThatCannotStartEndsWithOneLineNotAnAbort) {
    const Ended run = RunProgram({"-platform", "bogus"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tinctara: cannot open a window: Could not find the Qt platform plugin "
                       "\"bogus\" in \"\"\n");
}

// What the program prints must reach stdout; when it cannot, one line says why, and the status
// is 3, never 0.
enum class Output { Full, Closed };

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
        process.setStandardOutputFile("/dev/full");
    } else {
        process.setChildProcessModifier([] { close(STDOUT_FILENO); });
    }
    Start(process, expected.arguments);
    ASSERT_TRUE(process.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program crashed";
    EXPECT_EQ(process.readAllStandardError().toStdString(), expected.err);
    EXPECT_EQ(process.exitCode(), 3);
}

const std::string DiskFull = "tinctara: cannot write to standard output: No space left on device\n";
const std::string StdoutClosed = "tinctara: cannot write to standard output: Bad file descriptor\n";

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
        OutputFailure{"HelpIntoClosedStdout", {"-h"}, Output::Closed, StdoutClosed}),
    [](const ::testing::TestParamInfo<OutputFailure> &info) {
        return std::string(info.param.name);
    });

// A stream socket at a path, or at an abstract name when the path starts with a zero byte, held
// for the test's lifetime. Listening, it takes connections into its backlog and never answers
// them; only bound, it refuses every connection.
class FakeServer {
public:
    FakeServer(const std::string &path, bool listens) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.data(), path.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
        descriptor_ = socket(AF_UNIX, SOCK_STREAM, 0);
        bound_ = bind(descriptor_, reinterpret_cast<const sockaddr *>(&address), length) == 0 &&
                 (!listens || listen(descriptor_, 8) == 0);
    }
    ~FakeServer() {
        if (descriptor_ != -1) {
            close(descriptor_);
        }
    }
    FakeServer(const FakeServer &) = delete;
    FakeServer &operator=(const FakeServer &) = delete;
    bool bound() const { return bound_; }

private:
    int descriptor_ = -1;
    bool bound_ = false;
};

// The abstract socket libxcb tries first for display N.
std::string XSocketName(int display) {
    return std::string(1, '\0') + "/tmp/.X11-unix/X" + std::to_string(display);
}

// Every way start-up fails ends with one line naming the display and the cause, status 1, and
// no line of Qt's: fake servers that never answer, dead sockets, and an Xvfb that refuses the
// authorisation it is offered.
class StartupFailureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sockets = new QTemporaryDir;
        deadWayland =
            std::make_unique<FakeServer>(sockets->filePath("dead-wayland").toStdString(), false);
        hungWayland =
            std::make_unique<FakeServer>(sockets->filePath("hung-wayland").toStdString(), true);
        hungX = FreeXDisplay(true, hungXDisplay);
        deadX = FreeXDisplay(false, deadXDisplay);
        StartXvfbWithCookie();
    }
    static void TearDownTestSuite() {
        xvfb->kill();
        xvfb->waitForFinished();
        delete xvfb;
        hungX.reset();
        deadX.reset();
        hungWayland.reset();
        deadWayland.reset();
        delete sockets;
    }

    // An X display number no one uses, held by a socket at its abstract name: far above the
    // numbers Xvfb -displayfd hands out, and taken only if no other process holds it.
    static std::unique_ptr<FakeServer> FreeXDisplay(bool listens, int &display) {
        for (display = 59000; display < 59200; ++display) {
            auto server = std::make_unique<FakeServer>(XSocketName(display), listens);
            if (server->bound() && !QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(display))) {
                return server;
            }
        }
        return nullptr;
    }

    // Xvfb takes only the cookie of its -auth file; the client's file offers another.
    static void StartXvfbWithCookie() {
        const QString serverAuth = sockets->filePath("server.auth");
        wrongAuth = sockets->filePath("wrong.auth");
        goodAuth = sockets->filePath("good.auth");
        const QString cookie = "00112233445566778899aabbccddeeff";
        AddCookie(serverAuth, ":0", cookie);
        xvfb = new QProcess;
        xvfb->setStandardErrorFile(QProcess::nullDevice());
        xvfb->start("Xvfb", {"-displayfd", "1", "-auth", serverAuth, "-nolisten", "tcp"});
        while (xvfb->waitForReadyRead(20000) && !xvfb->canReadLine()) {
        }
        xvfbDisplay = ":" + QString::fromLatin1(xvfb->readLine().trimmed());
        AddCookie(wrongAuth, xvfbDisplay, "ffeeddccbbaa99887766554433221100");
        AddCookie(goodAuth, xvfbDisplay, cookie);
    }
    static void AddCookie(const QString &file, const QString &display, const QString &cookie) {
        QProcess xauth;
        xauth.start("xauth", {"-q", "-f", file, "add", display, ".", cookie});
        xauth.waitForFinished();
    }

    static QTemporaryDir *sockets;
    static std::unique_ptr<FakeServer> deadWayland;
    static std::unique_ptr<FakeServer> hungWayland;
    static std::unique_ptr<FakeServer> hungX;
    static std::unique_ptr<FakeServer> deadX;
    static int hungXDisplay;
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
std::unique_ptr<FakeServer> StartupFailureTest::deadX;
int StartupFailureTest::hungXDisplay = 0;
int StartupFailureTest::deadXDisplay = 0;
QProcess *StartupFailureTest::xvfb = nullptr;
QString StartupFailureTest::xvfbDisplay;
QString StartupFailureTest::wrongAuth;
QString StartupFailureTest::goodAuth;

TEST_F(StartupFailureTest, EachEndsWithOneLineNamingTheCause) {
    ASSERT_TRUE(hungX && deadX) << "no free X display numbers above 59000";
    ASSERT_TRUE(hungWayland->bound() && deadWayland->bound());
    ASSERT_FALSE(xvfbDisplay.isEmpty() || xvfbDisplay == ":") << "Xvfb did not start";
    const QString hungXName = QString(":%1").arg(hungXDisplay);
    const QString deadXName = QString(":%1").arg(deadXDisplay);
    const QString hungWaylandPath = sockets->filePath("hung-wayland");
    const QString deadWaylandPath = sockets->filePath("dead-wayland");
    const std::string window = "tinctara: cannot open a window: ";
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
        SCOPED_TRACE((arguments + extra).join(' ').toStdString());
        const Ended run = RunProgram(arguments, extra);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, window + line + "\n");
        EXPECT_EQ(run.status, 1);
    }
}

// A display that answers is Qt's: the window opens on the display -display names.
TEST_F(StartupFailureTest, DisplayOptionOpensTheWindowWithoutDISPLAY) {
    QProcess process;
    Start(process, {"-display", xvfbDisplay}, {"XAUTHORITY=" + goodAuth});
    EXPECT_FALSE(process.waitForFinished(3000))
        << "ended with status " << process.exitCode() << ": "
        << process.readAllStandardError().toStdString();
    process.kill();
    process.waitForFinished();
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

#include "CommandLine.h"

#include "window/Texts.h"

#include <QCoreApplication>

#include <cstdio>

namespace tinctara {
namespace {

// Qt's own options, which QGuiApplication, QApplication and the X11 plugin take out of the
// arguments themselves. Declared so that they are not unknown here, hidden from the help.
const char *const QtOptionsWithValue[] = {
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    "style",
    "stylesheet",
    "display",
    "geometry",
    "title",
    "name",
    "icon",
    "visual",
    "qmljsdebugger",
};
const char *const QtFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

QCommandLineOption Hidden(QCommandLineOption option) {
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

void Write(std::FILE *stream, const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

} // namespace

CommandLine::CommandLine(const QStringList &arguments)
    : help_({"h", "help"}, "Shows this help and exits."),
      version_({"v", "version"}, "Shows the version and exits."),
      hex_("hex", "Starts with this input colour: six hex digits, read as the hex box reads them.",
           "RRGGBB"),
      value_("value",
             "Starts with this input colour: one 24-bit value, red in the low byte, read as "
             "the value box reads it.",
             "N"),
      rgb_("rgb",
           "Starts with this input colour: three components 0 to 255, read as the component "
           "boxes read them.",
           "R,G,B"),
      print_("print",
             "Prints the input colour as \"RRGGBB N R,G,B\": at once and without a window when "
             "a colour is given, otherwise when the window closes."),
      contrast_("contrast",
                "Prints the contrast ratio of the colour of --hex, --value or --rgb and this "
                "one, read as --hex reads it, and the levels passed: \"10.16:1 AA AAA large-AA "
                "large-AAA\", or \"1.00:1 none\". With --print, after the colour's line.",
                "RRGGBB"),
      pick_("pick",
            "Picks the input colour from the screen first, without showing the window: with "
            "--print prints its line and exits, otherwise the window opens with it. A pick "
            "ended without a colour exits with status 4."),
      platform_(Hidden(QCommandLineOption("platform", QString(), "name"))) {
    parser_.setApplicationDescription(
        "Shows a colour in three notations, derives a tuned colour from it and appends both to\n"
        "the sample logs ColorSMP.TXT and ColorSMP.CSV in the working directory.\n"
        "Qt's own options (-platform, -style, ...) are accepted as well.");
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOptions({help_, version_, hex_, value_, rgb_, print_, contrast_, pick_, platform_});
    for (const char *name : QtOptionsWithValue) {
        parser_.addOption(Hidden(QCommandLineOption(name, QString(), "value")));
    }
    for (const char *name : QtFlags) {
        parser_.addOption(Hidden(QCommandLineOption(name)));
    }
    parsed_ = parser_.parse(arguments);
    if (!usageError().isEmpty() || parser_.isSet(help_) || parser_.isSet(version_)) {
        return;
    }
    if (parser_.isSet(hex_)) {
        reading_ = ReadHexArgument(parser_.value(hex_));
    } else if (parser_.isSet(value_)) {
        reading_ = ReadValueArgument(parser_.value(value_));
    } else if (parser_.isSet(rgb_)) {
        reading_ = ReadRgbArgument(parser_.value(rgb_));
    }
    if (parser_.isSet(contrast_)) {
        contrastReading_ = ReadHexArgument(parser_.value(contrast_));
    }
}

QString CommandLine::usageError() const {
    if (!parsed_) {
        return parser_.errorText();
    }
    if (!parser_.positionalArguments().isEmpty()) {
        return QString("Unexpected argument '%1'.").arg(parser_.positionalArguments().first());
    }
    const qsizetype colours =
        parser_.values(hex_).size() + parser_.values(value_).size() + parser_.values(rgb_).size();
    if (colours > 1) {
        return "Give one colour: one of --hex, --value and --rgb, once.";
    }
    if (parser_.isSet(pick_) && colours > 0) {
        return "--pick takes the colour from the screen: give no --hex, --value or --rgb.";
    }
    if (parser_.isSet(contrast_) && colours == 0) {
        return "--contrast compares with the colour of --hex, --value or --rgb: give one.";
    }
    if (parser_.values(contrast_).size() > 1) {
        return "Give --contrast once.";
    }
    return {};
}

QString CommandLine::usage() const {
    return parser_.helpText();
}

bool CommandLine::opensWindow() const {
    return usageError().isEmpty() && !parser_.isSet(help_) && !parser_.isSet(version_) &&
           reading_.refusal.empty() && !(prints() && colour()) && !parser_.isSet(contrast_);
}

int CommandLine::answerWithoutWindow() const {
    if (const QString error = usageError(); !error.isEmpty()) {
        Write(stderr, TerminalLine(error) + '\n' + usage());
        return Refused;
    }
    if (parser_.isSet(help_)) {
        Write(stdout, usage());
        return 0;
    }
    if (parser_.isSet(version_)) {
        Write(stdout, QCoreApplication::applicationName() + ' ' +
                          QCoreApplication::applicationVersion() + '\n');
        return 0;
    }
    for (const ColourReading *reading : {&reading_, &contrastReading_}) {
        if (!reading->refusal.empty()) {
            Write(stderr, TerminalLine(QString::fromStdString(reading->refusal)) + '\n');
            return Refused;
        }
    }
    if (prints()) {
        Write(stdout, QString::fromStdString(ColourLine(*colour())) + '\n');
    }
    if (contrastReading_.colour) {
        Write(stdout,
              QString::fromStdString(ContrastLine(*colour(), *contrastReading_.colour)) + '\n');
    }
    return 0;
}

} // namespace tinctara

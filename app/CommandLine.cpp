/*
 * Parses the arguments once, in the constructor, and then tells whether the command opens a window
 * and, if it doesn't, writes its answer and gives the exit status. The constructor reads the
 * options' values after usageError() has found nothing wrong; refusals of single values are stored
 * and reported later by answer(). usageError() isn't stored but worked out from the parser at each
 * call, so the constructor, opensWindow() and answer() judge alike. A caller asks opensWindow()
 * first and calls answerWithoutWindow() when it is false, because answer() relies on a colour
 * being there when it has one to print.
 */
#include "CommandLine.h"

#include "CommandLineTexts.h"
#include "Quoted.h"
#include "SamplesCommand.h"
#include "StandardOutput.h"
#include "picking/MagnifierGeometry.h"
#include "window/Texts.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <vector>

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
    "geometry",
    "title",
    "name",
    "icon",
    "visual",
    "qmljsdebugger",
};
// These take no value. A flag put in the list above would swallow the next argument, and an option
// with a value put here would leave that value over as an unexpected argument.
const char *const QtFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

QCommandLineOption Hidden(QCommandLineOption option) {
    // setFlags() returns nothing, so the option is taken as a copy and handed back, which lets the
    // call stand in a member initialiser.
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// An option as the user writes it in full, "--pick".
QString LongName(const QCommandLineOption &option) {
    // The long name has to be the last one in an option's list of names, as in {"h", "help"}.
    return QStringLiteral("--") + option.names().last();
}

// --average's value: one of the pick's sides, written as a plain decimal; 0 for any other text.
int AverageSide(const QString &text) {
    bool number = false;
    const int side = text.toInt(&number);
    // Comparing with the number written out again turns away other spellings that toInt() accepts:
    // "05" gives 5, but "5" is not "05", so the result is 0. No side is 0, so it can stand for a
    // refused text.
    return number && text == QString::number(side) &&
                   std::ranges::find(SampleSides, side) != std::end(SampleSides)
               ? side
               : 0;
}

} // namespace

// The descriptions are translated while the members are built, so a translator has to be installed
// before this object is made for the help to be in the user's language.
CommandLine::CommandLine(const QStringList &arguments)
    : help_({"h", "help"},
            CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "Shows this help and exits."))),
      version_({"v", "version"},
               CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "Shows the version and exits."))),
      colour_(
          "colour",
          CommandLineText(QT_TRANSLATE_NOOP(
              "CommandLine",
              "Starts with this input colour, in any of the forms that --list-formats shows, as "
              "#RGB or as a colour name. A bare number, or 0x with up to six digits, that the "
              "two byte orders read differently is refused with both readings, as are eight hex "
              "digits whose RRGGBBAA and AARRGGBB readings differ; a colour outside sRGB is "
              "mapped into it, with a note.")),
          "TEXT"),
      hex_("hex",
           CommandLineText(QT_TRANSLATE_NOOP(
               "CommandLine",
               "Starts with this input colour: six hex digits, read as the hex box reads them.")),
           "RRGGBB"),
      value_("value",
             CommandLineText(QT_TRANSLATE_NOOP(
                 "CommandLine",
                 "Starts with this input colour: one 24-bit value, red in the low byte, read as "
                 "the value box reads it.")),
             "N"),
      valueRedHigh_("value-red-high",
                    CommandLineText(QT_TRANSLATE_NOOP(
                        "CommandLine",
                        "Starts with this input colour: one 24-bit value, red in the high byte, "
                        "read as --value reads it.")),
                    "N"),
      rgb_("rgb",
           CommandLineText(QT_TRANSLATE_NOOP(
               "CommandLine",
               "Starts with this input colour: three components 0 to 255, read as the component "
               "boxes read them.")),
           "R,G,B"),
      print_("print",
             CommandLineText(QT_TRANSLATE_NOOP(
                 "CommandLine",
                 "Prints the input colour as \"RRGGBB N R,G,B\": at once and without a window when "
                 "a colour is given, otherwise when the window closes."))),
      format_("format",
              CommandLineText(QT_TRANSLATE_NOOP(
                  "CommandLine",
                  "With --print: prints the colour in this format instead: a name from "
                  "--list-formats, or a template such as \"{r} {g} {b}\" or \"#{rr}{gg}{bb}\". "
                  "With --samples: prints both colours of every record as a palette instead, gpl "
                  "(GIMP) or css (custom properties).")),
              "NAME"),
      listFormats_(
          "list-formats",
          CommandLineText(QT_TRANSLATE_NOOP(
              "CommandLine",
              "Lists the formats' names, each with orange (255, 128, 0) written in it, and "
              "exits; with no other option."))),
      contrast_(
          "contrast",
          CommandLineText(QT_TRANSLATE_NOOP(
              "CommandLine",
              "With a colour option (--colour, --hex, --value, --value-red-high or --rgb): "
              "prints the contrast ratio of that colour and this one, read as --hex reads it, "
              "and the levels passed: \"10.16:1 AA AAA large-AA large-AAA\", or \"1.00:1 "
              "none\". With --print, after the colour's line.")),
          "RRGGBB"),
      vision_("vision",
              CommandLineText(QT_TRANSLATE_NOOP(
                  "CommandLine",
                  "With --contrast: prints the contrast as normal vision and each colour-vision "
                  "deficiency sees the two colours instead, one line each, the vision first: "
                  "\"deuteranopia 3.12:1 large-AA\"."))),
      samples_("samples",
               CommandLineText(QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "Prints the records of the sample log ColorSMP.CSV in the working directory, "
                   "newest last, one a line in five fields separated by tabs: date, time, input "
                   "colour RRGGBB, output colour RRGGBB, comment; and exits. With no other option "
                   "than --format."))),
      pick_("pick",
            CommandLineText(QT_TRANSLATE_NOOP(
                "CommandLine",
                "Picks the input colour from the screen first, without showing the window: with "
                "--print prints its line, in the format --format chooses, and exits, otherwise the "
                "window opens with it. A pick ended without a colour exits with status 4."))),
      average_("average",
               CommandLineText(QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "With --pick: the colour is the mean in linear light of the square of N x N "
                   "device pixels around the pointer, N one of 1, 3, 5, 9 and 15, as the keys "
                   "choose it during the pick (under X11).")),
               "N"),
      platform_(Hidden(QCommandLineOption("platform", QString(), "name"))),
      display_(Hidden(QCommandLineOption("display", QString(), "name"))) {
    parser_.setApplicationDescription(CommandLineText(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Shows a colour in three notations, derives a tuned colour from it and appends both to\n"
        "the sample logs ColorSMP.TXT and ColorSMP.CSV in the working directory.\n"
        "Qt's own options (-platform, -style, ...) are accepted as well. Each of the program's\n"
        "options is given once at most.\n"
        "\n"
        "Examples, each with what it prints:\n"
        "  tinctara --colour '&H000080FF&' --print --format css-hex  # #ff8000\n"
        "  tinctara --colour 'rgb(255 128 0)' --print                # FF8000 33023 255,128,0\n"
        "  tinctara --value-red-high 16744448 --print --format vb    # &H000080FF&")));
    // Makes "-platform" mean the same as "--platform" instead of a row of one-letter options. It
    // also makes "-hv" one unknown option, not help and version together.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOptions({help_, version_, colour_, hex_, value_, valueRedHigh_, rgb_, print_,
                        format_, listFormats_, contrast_, vision_, samples_, pick_, average_,
                        platform_, display_});
    // platform and display are not in these lists because platform() and display() read their
    // values through members of their own, added above.
    for (const char *name : QtOptionsWithValue) {
        parser_.addOption(Hidden(QCommandLineOption(name, QString(), "value")));
    }
    for (const char *name : QtFlags) {
        parser_.addOption(Hidden(QCommandLineOption(name)));
    }
    // parse() reports failure through its result, where process() would print and exit by itself.
    // It takes the first argument for the program's name and skips it.
    parsed_ = parser_.parse(arguments);
    // usageError() depends on parsed_, so it can't be asked earlier. After this return the
    // readings keep their empty defaults, and the user's forms file is not opened for a help text
    // or a wrong command.
    if (!usageError().isEmpty() || parser_.isSet(help_) || parser_.isSet(version_)) {
        return;
    }
    // One colour option at most is given here, as usageError() refuses more, so the order of these
    // branches decides nothing.
    if (parser_.isSet(colour_)) {
        reading_ = ReadColourArgument(parser_.value(colour_));
    } else if (parser_.isSet(hex_)) {
        reading_ = ReadHexArgument(LongName(hex_), parser_.value(hex_));
    } else if (parser_.isSet(value_)) {
        reading_ = ReadValueArgument(parser_.value(value_));
    } else if (parser_.isSet(valueRedHigh_)) {
        reading_ = ReadValueRedHighArgument(parser_.value(valueRedHigh_));
    } else if (parser_.isSet(rgb_)) {
        reading_ = ReadRgbArgument(parser_.value(rgb_));
    }
    if (parser_.isSet(average_)) {
        // Not 0 here, since usageError() has already refused a side that isn't offered.
        averageSide_ = AverageSide(parser_.value(average_));
    }
    if (parser_.isSet(contrast_)) {
        contrastReading_ = ReadHexArgument(LongName(contrast_), parser_.value(contrast_));
    }
    // The user's forms file is read only when a format is asked for.
    if ((parser_.isSet(format_) && !parser_.isSet(samples_)) || parser_.isSet(listFormats_)) {
        userForms_ = LoadUserForms();
    }
    // With --samples the value names a palette instead, which usageError() has checked and
    // answer() looks up again.
    if (parser_.isSet(format_) && !parser_.isSet(samples_)) {
        const QString format = parser_.value(format_);
        if (const std::optional<PrintFormat> named = PrintFormat::named(format, userForms_.forms)) {
            printFormat_ = *named;
        } else {
            formatRefusal_ = "--format takes a format's name or a template with {placeholders}; " +
                             Quoted(format).toStdString() +
                             " is neither (--list-formats shows the names)";
        }
    }
}

QString CommandLine::usageError() const {
    if (!parsed_) {
        // Qt's text quotes an unknown option whole, however long.
        const QStringList unknown = parser_.unknownOptionNames();
        // errorText() covers the other failures, such as an option without its value.
        return unknown.isEmpty() ? parser_.errorText()
                                 : CommandLineText(UnknownOptionText).arg(Quoted(unknown.first()));
    }
    // The program takes no arguments outside its options. "--rgb 255 128 0" without commas ends
    // here, with "128" as the first one left over.
    if (!parser_.positionalArguments().isEmpty()) {
        return CommandLineText(UnexpectedArgumentText)
            .arg(Quoted(parser_.positionalArguments().first()));
    }
    // The help and the version answer whatever else is given.
    if (parser_.isSet(help_) || parser_.isSet(version_)) {
        return {};
    }
    // Counts each time a colour is given, not each option, so "--hex" twice makes 2 and gets the
    // message about one colour. The check stands before the general one for repeated options,
    // which would otherwise answer first.
    qsizetype colours = 0;
    for (const QCommandLineOption *option : {&colour_, &hex_, &value_, &valueRedHigh_, &rgb_}) {
        colours += given(*option);
    }
    if (colours > 1) {
        return CommandLineText(OneColourText);
    }
    for (const QCommandLineOption *option : ownOptions()) {
        // value() returns the last of several values, so without this check the earlier ones would
        // be dropped in silence.
        if (given(*option) > 1) {
            return CommandLineText(OptionTwiceText).arg(LongName(*option));
        }
    }
    if (const QString other = firstGivenBut({&samples_, &format_});
        parser_.isSet(samples_) && !other.isEmpty()) {
        return CommandLineText(SamplesAloneText).arg(other);
    }
    if (const QString other = firstGivenBut({&listFormats_});
        parser_.isSet(listFormats_) && !other.isEmpty()) {
        return CommandLineText(ListFormatsAloneText).arg(other);
    }
    if (parser_.isSet(pick_) && colours > 0) {
        return CommandLineText(PickWithAColourText);
    }
    if (parser_.isSet(average_) && !parser_.isSet(pick_)) {
        return CommandLineText(AverageWithoutPickText);
    }
    if (parser_.isSet(average_) && AverageSide(parser_.value(average_)) == 0) {
        return CommandLineText(AverageSideText).arg(Quoted(parser_.value(average_)));
    }
    // Together with the check of --pick above, this keeps --pick and --contrast apart: without a
    // colour option the command stops here, with one it stops there. answer() can therefore count
    // on a colour whenever there is a contrast to print.
    if (parser_.isSet(contrast_) && colours == 0) {
        return CommandLineText(ContrastWithoutAColourText);
    }
    if (parser_.isSet(vision_) && !parser_.isSet(contrast_)) {
        return CommandLineText(VisionWithoutContrastText);
    }
    // --format beside --list-formats has been refused above, so --print and --samples are the two
    // uses left.
    if (parser_.isSet(format_) && !parser_.isSet(samples_) && !prints()) {
        return CommandLineText(FormatWithoutOutputText);
    }
    if (parser_.isSet(format_) && parser_.isSet(samples_)) {
        if (!SamplesPaletteFormat(parser_.value(format_).toStdString())) {
            return CommandLineText(UnknownPaletteText).arg(Quoted(parser_.value(format_)));
        }
    }
    return {};
}

// A new option of the program has to be added here too, or the checks for repeated options and for
// options that can't go together will miss it. The pointers lead to this object's own members and
// are good as long as it lives.
std::vector<const QCommandLineOption *> CommandLine::ownOptions() const {
    return {&colour_,      &hex_,      &value_,  &valueRedHigh_, &rgb_,  &print_,  &format_,
            &listFormats_, &contrast_, &vision_, &samples_,      &pick_, &average_};
}

qsizetype CommandLine::given(const QCommandLineOption &option) const {
    qsizetype count = 0;
    for (const QString &name : option.names()) {
        // optionNames() holds a name once for each time it was given, so the sum over an option's
        // names is the number of uses.
        count += parser_.optionNames().count(name);
    }
    return count;
}

QString
CommandLine::firstGivenBut(std::initializer_list<const QCommandLineOption *> allowed) const {
    // In the order the user gave them, so that the message names the first one.
    for (const QString &name : parser_.optionNames()) {
        for (const QCommandLineOption *option : ownOptions()) {
            // Allowed options are recognised by address, so the list has to point to this object's
            // members. Names that belong to none of the program's own options, such as Qt's, match
            // nothing and are passed over. For "--samples --format css --print" the first two are
            // allowed and the result is "--print".
            if (option->names().contains(name) &&
                std::find(allowed.begin(), allowed.end(), option) == allowed.end()) {
                return LongName(*option);
            }
        }
    }
    return {};
}

QString CommandLine::usage() const {
    return parser_.helpText();
}

// --print by itself still opens the window, as its line is printed on closing; with a colour such
// as --hex FF8000 the answer is known at once. --contrast is answered on the terminal whether its
// own text is taken or refused, so its refusal needs no test here.
bool CommandLine::opensWindow() const {
    return usageError().isEmpty() && !parser_.isSet(help_) && !parser_.isSet(version_) &&
           !parser_.isSet(listFormats_) && !parser_.isSet(samples_) && reading_.refusal.empty() &&
           formatRefusal_.empty() && !(prints() && colour()) && !parser_.isSet(contrast_);
}

int CommandLine::answerWithoutWindow() const {
    // Runs after answer() has written everything, and what it returns is the exit status.
    return FinishStandardOutput(answer());
}

// Each case returns, so the order is the order of precedence, and it agrees with usageError().
// Call it through answerWithoutWindow() and only when opensWindow() is false.
int CommandLine::answer() const {
    if (const QString error = usageError(); !error.isEmpty()) {
        WriteErrorLine(TerminalLine(error));
        WriteErrorLine(CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "Try 'tinctara --help'.")));
        return Refused;
    }
    if (parser_.isSet(help_)) {
        WriteOut(usage());
        return 0;
    }
    if (parser_.isSet(version_)) {
        WriteOut(QCoreApplication::applicationName() + ' ' +
                 QCoreApplication::applicationVersion() + '\n');
        return 0;
    }
    if (parser_.isSet(samples_)) {
        // An empty palette means that no --format was given; a mistyped name can't lead to it,
        // because usageError() has refused that above. The last argument is the exit status for a
        // log that can't be read.
        return PrintSamples(parser_.isSet(format_)
                                ? SamplesPaletteFormat(parser_.value(format_).toStdString())
                                : std::nullopt,
                            LogUnreadable);
    }
    if (parser_.isSet(listFormats_)) {
        // Warnings about the user's forms go to the error output, so the list itself stays whole
        // for a script, and the status is still 0.
        for (const QString &warning : userForms_.warnings) {
            WriteErrorLine(warning);
        }
        WriteOut(QString::fromStdString(FormatList(userForms_.forms)));
        return 0;
    }
    // All three are looked at before anything is printed, so a bad --contrast or --format doesn't
    // leave half an answer on stdout. The first one found is the one reported.
    for (const std::string &refusal :
         {reading_.refusal, contrastReading_.refusal, formatRefusal_}) {
        if (!refusal.empty()) {
            WriteErrorLine(TerminalLine(QString::fromStdString(refusal)));
            return Refused;
        }
    }
    // A note accompanies a colour that was taken, so the command goes on and ends with 0.
    if (!reading_.note.empty()) {
        WriteErrorLine(TerminalLine(QString::fromStdString(reading_.note)));
    }
    if (prints()) {
        // colour() holds a value here if opensWindow() was false: --print without a colour opens
        // the window, --contrast demands a colour option, and a refused colour has returned above.
        // Called in another state, this would read an empty optional.
        WriteOut(QString::fromStdString(printedLine(*colour())) + '\n');
    }
    if (contrastReading_.colour && parser_.isSet(vision_)) {
        // These lines bring their own line breaks; the single contrast line below gets its break
        // added.
        WriteOut(QString::fromStdString(VisionContrastLines(*colour(), *contrastReading_.colour)));
    } else if (contrastReading_.colour) {
        WriteOut(QString::fromStdString(ContrastLine(*colour(), *contrastReading_.colour)) + '\n');
    }
    return 0;
}

} // namespace tinctara

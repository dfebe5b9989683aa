// A long, seeded run of random user actions on the real window. After every action the rules
// that hold between events are checked; a failure names the seed and the action so that the
// run can be replayed: TINCTARA_SOAK_SEED and TINCTARA_SOAK_ACTIONS override both, and
// TINCTARA_SOAK_TRACE=1 prints every action as it starts, for a crash or a hang.

#include "ExpectedTexts.h"
#include "HexBoxCases.h"
#include "SampleLogParser.h"
#include "SoakTexts.h"
#include "WindowFixture.h"
#include "WindowGestures.h"
#include "WindowInvariants.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <iostream>
#include <sstream>

namespace tinctara::test {
namespace {

// The same seed and action count replay the same run only while the order of random draws stays
// the same. An extra draw, a removed one or a reordered table entry changes every action after it,
// so old seeds then stand for other runs.
constexpr uint64_t DefaultSeed = 20240305;
constexpr int DefaultActions = 3000;
// Bounds the history a failure report prints; older actions are dropped from the front of the
// queue.
constexpr std::size_t RememberedActions = 25;

// The index into this array is also the index into logSizes_ and into the parsed logs of
// checkWholeLogs, so the order must match in all of them.
const char *const LogFiles[] = {"ColorSMP.TXT", "ColorSMP.CSV"};

// An unset, empty or non-numeric variable gives the fallback. A plain 0 is a valid number and is
// returned as 0, so TINCTARA_SOAK_ACTIONS=0 runs no action at all.
uint64_t EnvironmentNumber(const char *name, uint64_t fallback) {
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// A whole number the reading can only take one way: digits with an optional minus sign and
// spaces around. Anything else gets no prediction.
std::optional<long long> PlainWholeNumber(const QString &text) {
    // Twelve digits are far beyond the largest colour value, 16777215, yet fit a long long, so the
    // conversion cannot overflow and callers can clamp afterwards. " -5 " gives -5, while "1e3",
    // "+5" and an empty text give no value.
    static const QRegularExpression plain("^ *(-?[0-9]{1,12}) *$");
    const QRegularExpressionMatch match = plain.match(text);
    return match.hasMatch() ? std::optional(match.captured(1).toLongLong()) : std::nullopt;
}

// One side of the colour in all three notations.
struct ColourSide {
    int16_t red, green, blue;
    double value1677;
    std::string hex;
    // Compares all five members, the double exactly. The snapshots are copies of stored state, so
    // a colour that was not touched compares equal without a tolerance.
    bool operator==(const ColourSide &) const = default;
};

// What one action leads the checks to expect beyond the invariants.
struct Expected {
    Expected() = default;
    // Deliberately not explicit: an action with nothing special to expect returns just its
    // description, and the string converts to an Expected whose other members keep their strict
    // defaults.
    Expected(std::string what) : description(std::move(what)) {}

    std::string description;
    // Empty means that no message box may appear. It is not consulted when hexOutsideTable is set,
    // since checkHexOutsideTable then judges the messages.
    QString message;                          // the one message box, if any
    // While this is false, check() reports every change of the input colour, so a new action that
    // may alter it has to set the flag.
    bool inputMayChange = false;              // a convert button or an input slider
    bool inputRefreshed = false;              // a convert button that was pressed
    // Left unset when the text in the boxes allows no certain prediction; the colour is then only
    // compared with what the boxes show.
    std::optional<std::array<int, 3>> colour; // the input colour it must give
    bool layoutPass = false;
    bool logisticWhiteTune = false; // White Tune with the box checked: the output shows the input
    std::optional<QByteArray> comment; // a write, with the comment when known
    bool wrote = false;
    // Makes check() stop after the closing checks and makes the test loop build a new window
    // before the next action.
    bool closed = false;
    // BTN_FF pressed on a text the hex box's table does not hold, and the input colour before.
    std::optional<QString> hexOutsideTable;
    std::array<int, 3> colourBefore{};
};

// Each action method performs one user gesture and returns an Expected, filled in from what the
// window held around the gesture. The test loop takes snapshots of colours, slider and message
// count, calls act(), and hands both to check(), which returns the broken rules as text. The
// actions themselves assert nothing about the outcome, so a new action needs a row in the table of
// act() and the right flags in its Expected.
class SoakTest : public WindowTest {
protected:
    // Runs once per test. After a restart the loop calls WindowTest::SetUp() directly, not this
    // override, because reading the seed again would reset random_ and repeat the same actions
    // from the beginning.
    void SetUp() override {
        WindowTest::SetUp();
        seed_ = EnvironmentNumber("TINCTARA_SOAK_SEED", DefaultSeed);
        actions_ = static_cast<int>(EnvironmentNumber("TINCTARA_SOAK_ACTIONS", DefaultActions));
        trace_ = !qEnvironmentVariableIsEmpty("TINCTARA_SOAK_TRACE");
        random_ = SoakRandom(seed_);
    }

    Expected act();
    // Types or pastes the text, or a random one, into the box; says what it did.
    std::string enterText(const char *name, const QString &typed);
    std::string enterText(const char *name);
    Expected typeOrPaste();
    Expected editKey();
    Expected convert();
    Expected tune();
    Expected sliderKey();
    Expected sliderDrag();
    Expected troughClick();
    Expected toggleCheckBox();
    Expected clickBackground();
    Expected clickSwatch();
    Expected resize();
    Expected resizeAndLayOut();
    Expected writeToLog();
    Expected exitAndRestart();

    // A click, or the space bar where the button has shrunk to nothing.
    std::string press(const char *name);
    // Empty when everything expected after the action holds.
    std::string check(const Expected &expected, std::size_t messagesBefore,
                      const ColourSide &inputBefore, const ColourSide &outputBefore,
                      int brightBefore);
    std::string checkHexOutsideTable(const Expected &expected, std::size_t messagesBefore);
    std::string checkNewRecords(const Expected &expected);
    std::string checkWholeLogs();
    std::string report(int index, const std::string &what) const;

    // Returns a copy, so the value taken before an action stays as it was while the action changes
    // the window's state.
    ColourSide input() const {
        const ColorState &s = state();
        return {s.InRed, s.InGreen, s.InBlue, s.In1677, s.InFFstr};
    }
    ColourSide output() const {
        const ColorState &s = state();
        return {s.OutRed, s.OutGreen, s.OutBlue, s.Out1677, s.OutFFstr};
    }

    // Lives as long as the fixture and not just as long as one window, so the logs keep growing
    // across restarts and can be compared with the total in writes_.
    ScopedWorkingDirectory directory_;
    uint64_t seed_ = DefaultSeed;
    int actions_ = DefaultActions;
    bool trace_ = false;
    SoakRandom random_{DefaultSeed};
    std::deque<std::string> history_;
    // Bytes of each log that have been checked so far. checkNewRecords starts reading there, and
    // check() uses the first entry to see that closing added nothing.
    std::array<qint64, 2> logSizes_{};
    // Counts presses of the write button over the whole run; each log must hold exactly this many
    // records.
    int writes_ = 0;
    int layoutPasses_ = 0;
    int restarts_ = 0;
};

// Picks an action by weight. The weights add up to 92, so typeOrPaste comes up in about 20 of 92
// actions. The roll walks down the table, losing each weight it passes: a roll of 24 is not below
// 20, becomes 4, and is below 5, so editKey runs.
Expected SoakTest::act() {
    struct Choice {
        int weight;
        Expected (SoakTest::*action)();
    };
    static const Choice Choices[] = {
        {20, &SoakTest::typeOrPaste},    {5, &SoakTest::editKey},
        {18, &SoakTest::convert},        {5, &SoakTest::tune},
        {12, &SoakTest::sliderKey},      {6, &SoakTest::sliderDrag},
        {5, &SoakTest::troughClick},     {4, &SoakTest::toggleCheckBox},
        {4, &SoakTest::clickBackground}, {3, &SoakTest::clickSwatch},
        {4, &SoakTest::resize},          {1, &SoakTest::resizeAndLayOut},
        {4, &SoakTest::writeToLog},      {1, &SoakTest::exitAndRestart},
    };
    int total = 0;
    for (const Choice &choice : Choices) {
        total += choice.weight;
    }
    int roll = random_.below(total);
    for (const Choice &choice : Choices) {
        if (roll < choice.weight) {
            return (this->*choice.action)();
        }
        roll -= choice.weight;
    }
    // Only reached if the roll is not below the total; the return keeps the function complete.
    return {};
}

std::string SoakTest::enterText(const char *name) {
    return enterText(name, RandomBoxText(random_));
}

std::string SoakTest::enterText(const char *name, const QString &typed) {
    // The random draw comes last, so it is made only for a text that can be typed and has at most
    // 40 characters. Everything else is pasted, which also gets characters into the box that no
    // key press would produce.
    if (Typeable(typed) && typed.size() <= 40 && random_.percent(60)) {
        // Printed before the step because the description is returned only afterwards; if the step
        // crashes or hangs, the text that caused it is already on the screen.
        if (trace_) {
            std::cerr << "  typing " << Describe(typed) << " into " << name << "\n";
        }
        typeInto(name, typed);
        return "type " + Describe(typed) + " into " + name;
    }
    // In the remaining 15 percent the old text is not replaced, so the box can end up with a
    // mixture of both. That is why convert() reads the box again instead of relying on the text it
    // sent.
    const bool replacing = random_.percent(85);
    if (trace_) {
        std::cerr << "  pasting " << Describe(typed) << " into " << name << "\n";
    }
    PasteInto(textBox(name), typed, replacing);
    return std::string(replacing ? "paste over " : "paste into ") + name + ": " + Describe(typed);
}

// Sets no flags: entering text must leave the input colour alone until a convert button is
// pressed.
Expected SoakTest::typeOrPaste() {
    return enterText(random_.pick(NamesOf(ControlKind::TextBox)));
}

Expected SoakTest::editKey() {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *label;
    };
    // Ctrl+V pastes whatever an earlier paste, copy or cut left on the clipboard, so its result
    // depends on the actions before it. No text is predicted here; only the general rules are
    // checked.
    static const Key Keys[] = {
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    };
    const char *name = random_.pick(NamesOf(ControlKind::TextBox));
    const Key &key = random_.pick(Keys);
    QTest::keyClick(control(name), key.key, key.modifiers);
    return {std::string(key.label) + " in " + name};
}

std::string SoakTest::press(const char *name) {
    QPushButton *target = button(name);
    // A mouse click needs at least one pixel to land on, and after a resize the button may have
    // none. The key event goes straight to the widget, so the action still takes place.
    if (target->rect().isEmpty()) {
        QTest::keyClick(target, Qt::Key_Space);
        return std::string("space bar on ") + name + " (no room to click it)";
    }
    click(name);
    return std::string("click ") + name;
}

// Optionally fills the boxes, predicts the result from what they then hold, and presses the button
// last. The prediction has to come first because a press refreshes the input boxes, and the text
// the button took could no longer be read.
Expected SoakTest::convert() {
    // BTN_FF stands here twice so that it is drawn twice as often as either of the others.
    static const char *const Buttons[] = {"BTN_FF", "BTN_FF", "BTN_1677to255", "BTN_255to1677"};
    const char *name = random_.pick(Buttons);
    // Mostly the user has just typed what the button is to take.
    std::string typed;
    if (random_.percent(60)) {
        // The conversion to std::string makes this a comparison of characters; two const char
        // pointers would be compared by address.
        if (name == std::string("BTN_FF")) {
            typed = enterText("InFFTXT", random_.pick(HexBoxCases()).text) + ", then ";
        } else if (name == std::string("BTN_1677to255")) {
            typed = enterText("In1677TXT") + ", then ";
        } else {
            for (const char *box : std::span(InputBoxes).first(3)) {
                typed += enterText(box) + ", then ";
            }
        }
    }
    Expected expected;
    expected.inputMayChange = true;
    expected.inputRefreshed = true;
    const ColorState &s = state();
    // Copied before the press, as the colour that must remain when the text is refused.
    const std::array<int, 3> unchanged = {s.InRed, s.InGreen, s.InBlue};
    std::string from;
    if (name == std::string("BTN_FF")) {
        if (const HexBoxCase *known = FindHexBoxCase(text("InFFTXT"))) {
            expected.message = known->refusal;
            // A table entry without a colour stands for a text that leaves the input colour as it
            // was.
            expected.colour = known->colour ? known->colour : unchanged;
        } else {
            // The text is not in the table, so both it and the old colour are kept for
            // checkHexOutsideTable to compare with whichever outcome occurs.
            expected.hexOutsideTable = text("InFFTXT");
            expected.colourBefore = unchanged;
        }
        from = Describe(text("InFFTXT"));
    } else if (name == std::string("BTN_1677to255")) {
        from = Describe(text("In1677TXT"));
        if (const auto value = PlainWholeNumber(text("In1677TXT"))) {
            // Out-of-range numbers are clamped first, then split with red in the lowest byte.
            // 66051 is 1 * 65536 + 2 * 256 + 3 and gives red 3, green 2, blue 1; -5 becomes 0 and
            // gives black.
            const auto v = static_cast<int>(std::clamp<long long>(*value, 0, 16777215));
            expected.colour = std::array<int, 3>{v & 0xFF, (v >> 8) & 0xFF, v >> 16};
        }
    } else {
        std::array<int, 3> components{};
        bool plain = true;
        int i = 0;
        for (const char *box : std::span(InputBoxes).first(3)) {
            from += (i == 0 ? "" : ", ") + Describe(text(box));
            const auto value = PlainWholeNumber(text(box));
            // One box that is not a plain number cancels the prediction for all three; the 0
            // stored for it is only a filler. With plain numbers each is clamped by itself, so
            // 300, -1, 7 gives 255, 0, 7.
            plain = plain && value.has_value();
            components[static_cast<size_t>(i++)] =
                value ? static_cast<int>(std::clamp<long long>(*value, 0, 255)) : 0;
        }
        if (plain) {
            expected.colour = components;
        }
    }
    expected.description = typed + press(name) + " with " + from;
    return expected;
}

Expected SoakTest::tune() {
    const bool white = random_.percent(50);
    Expected expected{press(white ? "BrightBTN" : "DarkBTN")};
    // Only White Tune with the box checked has a fixed result. The other cases fall under the
    // general rule in check() that ties the output colour to BrightSLD.
    expected.logisticWhiteTune = white && checkBox()->isChecked();
    return expected;
}

// Also the fallback of sliderDrag and troughClick when the mouse has nowhere to go; it draws a
// slider afresh, so the one described may differ from the one they picked.
Expected SoakTest::sliderKey() {
    struct Key {
        Qt::Key key;
        const char *label;
    };
    static const Key Keys[] = {{Qt::Key_Left, "Left"},     {Qt::Key_Right, "Right"},
                               {Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"},
                               {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"},
                               {Qt::Key_Home, "Home"},     {Qt::Key_End, "End"}};
    const char *name = random_.pick(NamesOf(ControlKind::Slider));
    const Key &key = random_.pick(Keys);
    pressKey(name, key.key);
    Expected expected{std::string(key.label) + " on " + name};
    // BrightSLD acts on the output side, so it is the one slider that must not move the input
    // colour.
    expected.inputMayChange = name != std::string("BrightSLD");
    return expected;
}

Expected SoakTest::sliderDrag() {
    const char *name = random_.pick(NamesOf(ControlKind::Slider));
    QSlider *target = slider(name);
    if (target->rect().isEmpty()) {
        return sliderKey();
    }
    // The press must land on the thumb; beside it the slider would see a click on the trough,
    // which is a different action.
    const QPoint grip = SliderThumb(target).center();
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, grip);
    QPoint at = grip;
    const int moves = random_.between(1, 3);
    for (int i = 0; i < moves; ++i) {
        // Reaches 20 pixels past either end, so that the drag also covers positions where the
        // value has to stop at its limit.
        at = QPoint(random_.between(-20, target->width() + 20), grip.y());
        QTest::mouseMove(target, at);
    }
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
    Expected expected{"drag the thumb of " + std::string(name) + " from x " +
                      std::to_string(grip.x()) + " to x " + std::to_string(at.x()) + " (width " +
                      std::to_string(target->width()) + ")"};
    expected.inputMayChange = name != std::string("BrightSLD");
    return expected;
}

Expected SoakTest::troughClick() {
    const char *name = random_.pick(NamesOf(ControlKind::Slider));
    QSlider *target = slider(name);
    const QRect thumb = SliderThumb(target);
    // Takes the left side when only that side has room and tosses a coin when both have. With a
    // width of 100, a thumb from 0 to 10 leaves only the right side and one from 89 to 99 only the
    // left; neither case uses a random draw.
    const bool left =
        thumb.left() > 0 && (thumb.right() >= target->width() - 1 || random_.percent(50));
    // No trough is left on either side, or the slider has no area at all, so a key press replaces
    // the click.
    if (target->rect().isEmpty() || (!left && thumb.right() >= target->width() - 1)) {
        return sliderKey();
    }
    // Both ranges stop one pixel short of the thumb, whose left and right edges are inclusive: a
    // thumb from 40 to 50 in a width of 100 gives 0 to 39 or 51 to 99.
    const int x = left ? random_.between(0, thumb.left() - 1)
                       : random_.between(thumb.right() + 1, target->width() - 1);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(x, target->height() / 2));
    Expected expected{"click the trough of " + std::string(name) + " at x " + std::to_string(x) +
                      (left ? " left" : " right") + " of the thumb"};
    expected.inputMayChange = name != std::string("BrightSLD");
    return expected;
}

Expected SoakTest::toggleCheckBox() {
    // Needed to tell checking from unchecking: only the step from unchecked to checked must end in
    // the neutral White Tune result.
    const bool checkedBefore = checkBox()->isChecked();
    Expected expected;
    if (random_.percent(50)) {
        clickCheckBox();
        expected.description = "click BrightLogCHK";
    } else {
        QTest::keyClick(checkBox(), Qt::Key_Space);
        expected.description = "space bar on BrightLogCHK";
    }
    // A box too small to click keeps its state, and then no handler runs.
    expected.logisticWhiteTune = !checkedBefore && checkBox()->isChecked();
    return expected;
}

Expected SoakTest::clickBackground() {
    // At small sizes the controls may cover the whole window. Then nothing is clicked and no
    // layout pass is expected.
    const std::optional<QPoint> free = BackgroundPoint(window());
    if (!free) {
        return {"no background free to click"};
    }
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, *free);
    Expected expected{"click the background at " + std::to_string(free->x()) + "," +
                      std::to_string(free->y())};
    expected.layoutPass = true;
    return expected;
}

Expected SoakTest::clickSwatch() {
    const char *name = random_.percent(50) ? "InCLRPIC" : "OutCLRPIC";
    // A swatch without area cannot be clicked, so the action only reports that and leaves
    // layoutPass false.
    if (control(name)->rect().isEmpty()) {
        return {std::string(name) + " has no room to click"};
    }
    click(name);
    Expected expected{std::string("click ") + name};
    expected.layoutPass = true;
    return expected;
}

QSize RandomClientSize(SoakRandom &random) {
    switch (random.below(6)) {
    case 0:
        return {1, 1};
    case 1:
        return {0, 0};
    case 2:
        return {3840, 2160};
    case 3:
        // Braces evaluate their arguments from left to right, so width is always drawn before
        // height. With ordinary parentheses the order would be up to the compiler, and a seed
        // could give different runs on different builds.
        return {random.between(1, 40), random.between(1, 40)};
    default:
        return {random.between(1, 3840), random.between(1, 2160)};
    }
}

std::string SizeText(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height()) + " px";
}

// Leaves layoutPass false: only the general invariants are checked after a bare resize, not the
// stricter state that follows a layout pass.
Expected SoakTest::resize() {
    const QSize size = RandomClientSize(random_);
    window().resize(size);
    return {"resize the client area to " + SizeText(size)};
}

Expected SoakTest::resizeAndLayOut() {
    QSize size = RandomClientSize(random_);
    size = size.expandedTo(QSize(1, 1)); // a click needs a pixel
    Expected expected{"resize to " + SizeText(size) + " and lay out"};
    // The result tells whether a layout pass was triggered; expecting one without a click on the
    // background would report a false failure.
    expected.layoutPass = ResizeAndLayOut(window(), size);
    if (!expected.layoutPass) {
        expected.description += ", which found no background to click";
    }
    return expected;
}

Expected SoakTest::writeToLog() {
    const QString comment = text("CommentTXT");
    Expected expected;
    expected.wrote = true;
    // Printable ASCII comes out byte for byte; for the rest only the record's form is checked.
    static const QRegularExpression printable("^[\\x20-\\x7E]*$");
    if (printable.match(comment).hasMatch()) {
        // The comment is expected without its outer spaces and with the inner ones kept: "  a b "
        // is logged as "a b". Removing spaces is enough, as the pattern above admits no tab or
        // other white space.
        QByteArray trimmed = comment.toLatin1();
        while (trimmed.startsWith(' ')) {
            trimmed.remove(0, 1);
        }
        while (trimmed.endsWith(' ')) {
            trimmed.chop(1);
        }
        expected.comment = trimmed;
    }
    expected.description = press("WriteFileBTN") + " with the comment " + Describe(comment);
    ++writes_;
    return expected;
}

// Only closes the window. The test loop creates the next one, after check() has looked at the
// closed window and the log.
Expected SoakTest::exitAndRestart() {
    Expected expected;
    if (random_.percent(50)) {
        expected.description = press("ExitBTN");
    } else {
        window().close();
        expected.description = "close the window from its frame";
    }
    expected.closed = true;
    return expected;
}

// A text the table does not hold gets no prediction of its own; what holds for every text is
// checked: either one of the two refusals with the colour as it was, or no message and a colour
// whose six hex digits are the text's, spaces aside, in either case.
std::string SoakTest::checkHexOutsideTable(const Expected &expected, std::size_t messagesBefore) {
    std::ostringstream out;
    const auto &shown = messages_.shown();
    // The list of shown messages grows over the whole run, so the messages of this action are
    // those past the count taken before it.
    const std::size_t count = shown.size() - messagesBefore;
    const ColorState &s = state();
    const std::string typed = Describe(*expected.hexOutsideTable);
    if (count == 1) {
        if (shown.back().text != expected::LengthRefusal &&
            shown.back().text != expected::CharacterRefusal) {
            out << "BTN_FF on " << typed << " showed " << Describe(shown.back().text)
                << ", which is neither refusal\n";
        }
        if (std::array<int, 3>{s.InRed, s.InGreen, s.InBlue} != expected.colourBefore) {
            out << "the refusal of " << typed << " changed the input colour\n";
        }
    } else if (count == 0) {
        // For example "ab 12 cd" becomes "ab12cd" and matches a stored "AB12CD". A text with any
        // other extra character differs and is reported as wrongly accepted.
        const QString digits = QString(*expected.hexOutsideTable).remove(' ');
        if (digits.compare(QString::fromStdString(s.InFFstr), Qt::CaseInsensitive) != 0) {
            out << "BTN_FF took " << typed << " as " << s.InFFstr << "\n";
        }
    } else {
        out << "BTN_FF on " << typed << " showed " << count << " messages\n";
    }
    return out.str();
}

std::string SoakTest::checkNewRecords(const Expected &expected) {
    std::ostringstream out;
    for (std::size_t f = 0; f < 2; ++f) {
        QFile file(QDir(directory_.path()).filePath(LogFiles[f]));
        // Continues where the last check ended, so the parser sees only the bytes that this write
        // added. The offsets start at 0, which makes the first write read the file from its
        // beginning.
        if (!file.open(QIODevice::ReadOnly) || !file.seek(logSizes_[f])) {
            out << LogFiles[f] << " cannot be read\n";
            continue;
        }
        const QByteArray added = file.readAll();
        // Advanced before the record is judged, so the offset matches the end of the file even if
        // parsing fails.
        logSizes_[f] += added.size();
        const ParsedLog log = ParseSampleLog(added);
        if (!log.error.empty() || log.records.size() != 1) {
            out << LogFiles[f] << " grew by " << log.records.size()
                << " records, not one: " << log.error << "\n";
            continue;
        }
        const LoggedRecord &record = log.records.front();
        const ColorState &s = state();
        const auto matches = [](const LoggedColour &c, int16_t r, int16_t g, int16_t b) {
            return c.components == std::array<int, 3>{r, g, b};
        };
        if (!matches(record.in, s.InRed, s.InGreen, s.InBlue) ||
            !matches(record.out, s.OutRed, s.OutGreen, s.OutBlue)) {
            out << LogFiles[f] << " logged colours other than the window's\n";
        }
        // A comment with characters outside printable ASCII carries no expectation and is skipped
        // here; the parser has still checked the form of the record.
        if (expected.comment && record.comment != *expected.comment) {
            out << LogFiles[f] << " logged the comment \"" << record.comment.toStdString()
                << "\", not \"" << expected.comment->toStdString() << "\"\n";
        }
    }
    return out.str();
}

// Complements checkNewRecords, which sees only the newest bytes: this reads both files from the
// start and so also notices damage to older records or a record that no write accounts for.
std::string SoakTest::checkWholeLogs() {
    std::ostringstream out;
    std::array<ParsedLog, 2> logs;
    for (std::size_t f = 0; f < 2; ++f) {
        const QString path = QDir(directory_.path()).filePath(LogFiles[f]);
        // Before the first write there may be no file. It then counts as an empty log, which
        // agrees with a writes_ of 0.
        logs[f] = QFile::exists(path) ? ParseSampleLog(ReadFile(path)) : ParsedLog{};
        if (!logs[f].error.empty()) {
            out << LogFiles[f] << ": " << logs[f].error << "\n";
        }
        if (logs[f].records.size() != static_cast<std::size_t>(writes_)) {
            out << LogFiles[f] << " holds " << logs[f].records.size() << " records after "
                << writes_ << " writes\n";
        }
    }
    // Stops at the shorter log to stay within both; a difference in length has already been
    // reported by the count above.
    for (std::size_t i = 0; i < std::min(logs[0].records.size(), logs[1].records.size()); ++i) {
        const LoggedRecord &a = logs[0].records[i];
        const LoggedRecord &b = logs[1].records[i];
        if (a.comment != b.comment || a.in.hex != b.in.hex || a.out.hex != b.out.hex) {
            out << "record " << i + 1 << " differs between the two logs\n";
        }
    }
    return out.str();
}

// Collects every broken rule instead of stopping at the first, so that one report shows the whole
// picture. An empty result means that all rules held.
std::string SoakTest::check(const Expected &expected, std::size_t messagesBefore,
                            const ColourSide &inputBefore, const ColourSide &outputBefore,
                            int brightBefore) {
    std::ostringstream out;
    const auto &shown = messages_.shown();
    const std::size_t wanted = expected.message.isEmpty() ? 0 : 1;
    if (expected.hexOutsideTable) {
        out << checkHexOutsideTable(expected, messagesBefore);
    } else if (shown.size() - messagesBefore != wanted ||
               (wanted == 1 && shown.back().text != expected.message)) {
        out << "expected " << (wanted ? Describe(expected.message) : "no message") << ", saw";
        for (std::size_t i = messagesBefore; i < shown.size(); ++i) {
            out << " " << Describe(shown[i].text);
        }
        out << "\n";
    }
    for (std::size_t i = messagesBefore; i < shown.size(); ++i) {
        if (shown[i].buttonCount != 1 || shown[i].icon != QMessageBox::NoIcon) {
            out << "a message box with an icon or more than one button\n";
        }
    }
    // Returns early because the remaining checks describe an open window. The size of a file that
    // does not exist is 0, which matches logSizes_ when nothing has been written yet.
    if (expected.closed) {
        if (window().isVisible()) {
            out << "the window is still open\n";
        }
        if (QFile(QDir(directory_.path()).filePath(LogFiles[0])).size() != logSizes_[0]) {
            out << "closing wrote to the log\n";
        }
        return out.str();
    }
    out << BrokenInvariants(window());
    if (!expected.inputMayChange && input() != inputBefore) {
        out << "the input colour changed\n";
    }
    // This case is kept apart from the general rule below it: if the slider already stood at the
    // neutral position, the output may rightly change while the slider does not.
    if (expected.logisticWhiteTune) {
        // At the neutral position every component maps to itself.
        if (slider("BrightSLD")->value() != 369 || output() != input()) {
            out << "logistic White Tune left BrightSLD at " << slider("BrightSLD")->value()
                << " with an output other than the input\n";
        }
    } else if (slider("BrightSLD")->value() == brightBefore && output() != outputBefore) {
        // Outside the neutral White Tune case the output colour may change only together with
        // BrightSLD, so a convert button or an input slider alone must not alter it.
        out << "the output colour changed while BrightSLD stayed at " << brightBefore << "\n";
    }
    if (expected.inputRefreshed) {
        const ColorState &s = state();
        const QStringList shownTexts = inputTexts();
        // The cast matters for the texts: QString::number on a double keeps six significant digits
        // by default and would turn 16777215 into 1.67772e+07.
        const QStringList stateTexts = {
            QString::number(s.InRed), QString::number(s.InGreen), QString::number(s.InBlue),
            QString::number(static_cast<qint64>(s.In1677)), QString::fromStdString(s.InFFstr)};
        if (shownTexts != stateTexts) {
            out << "the input boxes show " << shownTexts.join(' ').toStdString() << ", the state "
                << stateTexts.join(' ').toStdString() << "\n";
        }
        if (expected.colour &&
            *expected.colour != std::array<int, 3>{s.InRed, s.InGreen, s.InBlue}) {
            const auto [r, g, b] = *expected.colour;
            out << "the input colour is " << s.InRed << "," << s.InGreen << "," << s.InBlue
                << ", not " << r << "," << g << "," << b << "\n";
        }
    }
    if (expected.layoutPass) {
        out << BrokenAfterLayoutPass(window());
    }
    if (expected.wrote) {
        out << checkNewRecords(expected);
    }
    return out.str();
}

// Expects the failing action to be in history_ already, since the numbering counts back from it.
std::string SoakTest::report(int index, const std::string &what) const {
    std::ostringstream out;
    out << "soak failed with seed " << seed_ << " at action " << index << " of " << actions_
        << ":\n"
        << what << "last actions, oldest first:\n";
    // Gives the number of the oldest remembered action: at index 100 with 25 lines kept, the list
    // runs from #76 to #100.
    int number = index - static_cast<int>(history_.size()) + 1;
    for (const std::string &line : history_) {
        out << "  #" << number++ << " " << line << "\n";
    }
    // Indexes start at 0, so reaching action 100 takes a run of 101 actions; the replay then ends
    // with the one that failed.
    out << "replay: TINCTARA_SOAK_SEED=" << seed_ << " TINCTARA_SOAK_ACTIONS=" << index + 1
        << " TINCTARA_SOAK_TRACE=1 ctest -R Soak --output-on-failure\n";
    return out.str();
}

TEST_F(SoakTest, RandomUserActionsKeepTheWindowConsistent) {
    // The window must be consistent before the first action, or the failure would be blamed on an
    // action that did not cause it.
    ASSERT_EQ(BrokenInvariants(window()), "");
    QElapsedTimer total;
    total.start();
    qint64 slowest = 0;
    std::string slowestAction;
    for (int index = 0; index < actions_; ++index) {
        // All four snapshots have to be taken before act(), since check() compares the window with
        // them afterwards.
        const std::size_t messagesBefore = messages_.shown().size();
        const ColourSide inputBefore = input();
        const ColourSide outputBefore = output();
        const int brightBefore = slider("BrightSLD")->value();
        if (trace_) {
            std::cerr << "action " << index << "\n";
        }
        QElapsedTimer timer;
        timer.start();
        const Expected expected = act();
        const qint64 took = timer.elapsed();
        if (took > slowest) {
            slowest = took;
            slowestAction = expected.description;
        }
        history_.push_back(expected.description);
        if (history_.size() > RememberedActions) {
            history_.pop_front();
        }
        if (trace_) {
            std::cerr << "  " << expected.description << "\n";
        }
        // Picks up failures recorded by the helpers inside an action. A non-fatal one does not
        // stop the test by itself, and the loop would go on without naming the seed and the
        // action.
        std::string broken = HasFailure() ? "a step of the action failed (see above)\n" : "";
        broken += check(expected, messagesBefore, inputBefore, outputBefore, brightBefore);
        if (expected.wrote) {
            broken += checkWholeLogs();
        }
        if (!broken.empty()) {
            FAIL() << report(index, broken);
        }
        layoutPasses_ += expected.layoutPass ? 1 : 0;
        if (expected.closed) {
            ++restarts_;
            // The old window is destroyed before the base class builds the next one. The random
            // sequence, the history, the counters and the log offsets belong to the fixture and
            // carry on.
            window_.reset();
            WindowTest::SetUp();
            ASSERT_FALSE(HasFatalFailure())
                << report(index, "the window could not be re-created\n");
        }
    }
    // Checks the logs once more, because actions after the last write could still have touched
    // them.
    const std::string broken = checkWholeLogs();
    // EXPECT rather than ASSERT, so the summary below is printed even when this check fails.
    EXPECT_EQ(broken, "") << report(actions_ - 1, broken);
    std::cout << "soak: seed " << seed_ << ", " << actions_ << " actions (" << writes_
              << " writes, " << messages_.shown().size() << " messages, " << layoutPasses_
              << " layout passes, " << restarts_ << " restarts) in " << total.elapsed()
              << " ms; slowest action " << slowest << " ms: " << slowestAction << std::endl;
}

} // namespace
} // namespace tinctara::test

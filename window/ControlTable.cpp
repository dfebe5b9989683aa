/*
 * Holds one constant row for each control, tying the Form1 member that points to it to its texts,
 * its place in the tab order and what it sets off. Row order and tab order are independent:
 * BrightSLD stands near the end of the rows yet has tab position 3, right after the three input
 * sliders. The rules between the columns are checked at compile time, so a row that breaks one
 * stops the build.
 */
#include "ControlTable.h"

#include "Texts.h"

#include <algorithm>
#include <array>

namespace tinctara {

// The rows lie in static storage, so the span stays valid after the return. They hold pointers to
// members and not to controls, so one table serves any Form1 object, and a row can be read before
// its control exists. A handler takes no arguments: a slider's has to read the new value from the
// slider itself. QT_TRANSLATE_NOOP only marks a text for translation and leaves the source text in
// the row, so whoever shows it has to look it up in the "Texts" context.
std::span<const Form1::ControlRow> Form1::controlTable() {
    // In the order of creation, which is also the order in which the layout walks them.
    static constexpr ControlRow rows[] = {
        {"InRedSLD", &Form1::InRedSLD, QT_TRANSLATE_NOOP("Texts", "Input red component slider"),
         InRedSLDToolTip, 0, &Form1::InRedSLD_Change},
        {"InGreenSLD", &Form1::InGreenSLD,
         QT_TRANSLATE_NOOP("Texts", "Input green component slider"), InGreenSLDToolTip, 1,
         &Form1::InGreenSLD_Change},
        {"InBlueSLD", &Form1::InBlueSLD, QT_TRANSLATE_NOOP("Texts", "Input blue component slider"),
         InBlueSLDToolTip, 2, &Form1::InBlueSLD_Change},
        {"InFFTXT", &Form1::InFFTXT, QT_TRANSLATE_NOOP("Texts", "Input colour as six hex digits"),
         InFFTXTToolTip, 4, nullptr, &Form1::BTN_FF},
        {"BTN_FF", &Form1::BTN_FF,
         QT_TRANSLATE_NOOP("Texts", "Take the hex digits as the input colour"), BTN_FFToolTip, 5,
         &Form1::BTN_FF_Click},
        {"In1677TXT", &Form1::In1677TXT,
         QT_TRANSLATE_NOOP("Texts", "Input colour as a 24-bit decimal value"), In1677TXTToolTip, 6,
         nullptr, &Form1::BTN_1677to255},
        {"BTN_1677to255", &Form1::BTN_1677to255,
         QT_TRANSLATE_NOOP("Texts", "Take the 24-bit value as the input colour"),
         BTN_1677to255ToolTip, 7, &Form1::BTN_1677to255_Click},
        {"InRedTXT", &Form1::InRedTXT, QT_TRANSLATE_NOOP("Texts", "Input red component"),
         InRedTXTToolTip, 8, nullptr, &Form1::BTN_255to1677},
        {"InGreenTXT", &Form1::InGreenTXT, QT_TRANSLATE_NOOP("Texts", "Input green component"),
         InGreenTXTToolTip, 9, nullptr, &Form1::BTN_255to1677},
        {"InBlueTXT", &Form1::InBlueTXT, QT_TRANSLATE_NOOP("Texts", "Input blue component"),
         InBlueTXTToolTip, 10, nullptr, &Form1::BTN_255to1677},
        {"BTN_255to1677", &Form1::BTN_255to1677,
         QT_TRANSLATE_NOOP("Texts", "Take the three components as the input colour"),
         BTN_255to1677ToolTip, 11, &Form1::BTN_255to1677_Click},
        {"InCLRPIC", &Form1::InCLRPIC, QT_TRANSLATE_NOOP("Texts", "Input colour swatch"),
         InCLRPICToolTip, 23, &Form1::InCLRPIC_Click},
        {"OutCLRPIC", &Form1::OutCLRPIC, QT_TRANSLATE_NOOP("Texts", "Output colour swatch"),
         OutCLRPICToolTip, 24, &Form1::OutCLRPIC_Click},
        {"OutRedTXT", &Form1::OutRedTXT, QT_TRANSLATE_NOOP("Texts", "Output red component"),
         OutRedTXTToolTip, 18},
        {"OutGreenTXT", &Form1::OutGreenTXT, QT_TRANSLATE_NOOP("Texts", "Output green component"),
         OutGreenTXTToolTip, 19},
        {"OutBlueTXT", &Form1::OutBlueTXT, QT_TRANSLATE_NOOP("Texts", "Output blue component"),
         OutBlueTXTToolTip, 20},
        {"Out1677TXT", &Form1::Out1677TXT,
         QT_TRANSLATE_NOOP("Texts", "Output colour as a 24-bit decimal value"), Out1677TXTToolTip,
         21},
        {"OutFFTXT", &Form1::OutFFTXT,
         QT_TRANSLATE_NOOP("Texts", "Output colour as six hex digits"), OutFFTXTToolTip, 22},
        {"DarkBTN", &Form1::DarkBTN,
         QT_TRANSLATE_NOOP("Texts", "Black Tune: tune the output towards black"), DarkBTNToolTip,
         12, &Form1::DarkBTN_Click},
        {"BrightBTN", &Form1::BrightBTN,
         QT_TRANSLATE_NOOP("Texts", "White Tune: tune the output towards white"), BrightBTNToolTip,
         13, &Form1::BrightBTN_Click},
        {"BrightSLD", &Form1::BrightSLD, QT_TRANSLATE_NOOP("Texts", "Brightness"), BrightSLDToolTip,
         3, &Form1::BrightSLD_Change},
        {"BrightLogCHK", &Form1::BrightLogCHK, QT_TRANSLATE_NOOP("Texts", "Logistic White Tune"),
         BrightLogCHKToolTip, 14, &Form1::BrightLogCHK_Click},
        {"CommentTXT", &Form1::CommentTXT, QT_TRANSLATE_NOOP("Texts", "Comment for the sample log"),
         CommentTXTToolTip, 15},
        {"WriteFileBTN", &Form1::WriteFileBTN,
         QT_TRANSLATE_NOOP("Texts", "Write both colours to the sample logs"), WriteFileBTNToolTip,
         16, &Form1::WriteFileBTN_Click},
        {"ExitBTN", &Form1::ExitBTN, QT_TRANSLATE_NOOP("Texts", "Exit"), ExitBTNToolTip, 17,
         &Form1::ExitBTN_Click},
    };
    // A row added or removed shifts the allowed range, which is 0 to 24 for these 25 rows. Without
    // ExitBTN, for example, position 17 would be free and 24 out of range, so the later positions
    // would have to move down by one.
    static_assert(
        [] {
            std::array<int, std::size(rows)> seen{};
            for (const ControlRow &row : rows) {
                // Tested before the position is used as an index, so that a bad number fails with
                // the message below and not as an access outside the array.
                if (row.tabPosition < 0 || row.tabPosition >= std::ssize(rows)) {
                    return false;
                }
                ++seen[row.tabPosition];
            }
            // Two rows at position 3 would give a count of 2 there and leave some other position
            // at 0; either one fails the check.
            return std::ranges::all_of(seen, [](int times) { return times == 1; });
        }(),
        "every tab position is taken once");
    // The kind of control is read from the type of the member pointer, so there is no separate
    // kind column to keep in step. Input boxes such as InFFTXT write nullptr as handler just to
    // reach the enterPresses column after it, and the output boxes leave out both.
    static_assert(std::ranges::none_of(rows,
                                       [](const ControlRow &row) {
                                           return std::holds_alternative<QLineEdit * Form1::*>(
                                                      row.member) &&
                                                  row.handler != nullptr;
                                       }),
                  "a text box has no notification to run a handler on");
    // Each row has to name no button or be a text box. Several boxes may share a button: InRedTXT,
    // InGreenTXT and InBlueTXT all press BTN_255to1677, which takes the three together. CommentTXT
    // names none and passes by the first half of the test.
    static_assert(std::ranges::all_of(rows,
                                      [](const ControlRow &row) {
                                          return row.enterPresses == nullptr ||
                                                 std::holds_alternative<QLineEdit * Form1::*>(
                                                     row.member);
                                      }),
                  "only a text box takes Return or Enter to press a button with");
    return rows;
}

} // namespace tinctara

/*
 * Routes each way a colour can come in to the arrived signal. Picks and choices in the Samples
 * window reach it through signal connections, while paste and drop give their reader a callback
 * and meet in takeHanded, which sorts the result into a colour, a refusal or a menu of readings.
 * No method returns the colour, so a caller has to be connected to arrived beforehand. The menus
 * share one remembered reading.
 */
#include "ColourIntake.h"

#include "ColourSwatch.h"
#include "MessageBox.h"
#include "Texts.h"
#include "desktop/ColourNotations.h"
#include "desktop/QtRgb.h"
#include "exchange/ColourTransfer.h"
#include "picking/ColourPicker.h"
#include "samples/SamplesWindow.h"

#include <QDropEvent>
#include <QWidget>

namespace tinctara {

// The window is the Qt parent as well as the kept reference, so the intake is destroyed with it at
// the latest and window_ does not dangle.
ColourIntake::ColourIntake(QWidget &window, SampleLogging logSample)
    : QObject(&window), window_(window), logSample_(std::move(logSample)) {}

void ColourIntake::pickFromScreen(ColourSwatch &preview) {
    ColourPicker *picker = NewColourPicker(preview);
    connect(picker, &ColourPicker::hovered, &preview, &ColourSwatch::preview);
    connect(picker, &ColourPicker::hoverEnded, &preview, &ColourSwatch::endPreview);
    takePick(*picker);
    copyPick(*picker);
    connect(picker, &ColourPicker::failed, this,
            [this](PickFailure reason) { ShowMessage(&window_, PickFailureText(reason)); });
    // Started after every connection is made, so that a signal sent from within start(), such as
    // an early failure, still finds its slot.
    picker->start();
}

// Connects without starting the picker. Call it once for each picker: Qt cannot recognise a
// repeated lambda connection, and a second call would make every pick arrive and be logged twice.
void ColourIntake::takePick(ColourPicker &picker) {
    connect(&picker, &ColourPicker::picked, this,
            [this](const QColor &colour) { emit arrived(RgbFromQColor(colour), Source::Pick); });
    connect(&picker, &ColourPicker::sampled, this,
            [this, &picker](const QColor &colour, const PickSpot &spot) {
                const QStringList failures = logSample_(RgbFromQColor(colour), spot);
                if (!failures.isEmpty()) {
                    picker.stop();
                    for (const QString &message : failures) {
                        ShowMessage(&window_, message);
                    }
                }
            });
}

// Nothing is emitted here, so a copy leaves the window's own colours as they are.
void ColourIntake::copyPick(ColourPicker &picker) {
    // C during a pick copies the colour as the menu's Copy RRGGBB does.
    connect(&picker, &ColourPicker::copyAsked, this,
            [](const QColor &colour) { CopyColour(colour, NotationsOf(colour).hex); });
}

void ColourIntake::paste(QPoint globalPosition) {
    ReadClipboardColour(this, [this, globalPosition](const std::optional<HandedColour> &handed) {
        takeHanded(handed, globalPosition, ClipboardRefusalText, Source::Paste);
    });
}

void ColourIntake::takeDrop(const QDropEvent &drop, QPoint globalPosition) {
    ReadDroppedColour(
        drop, window_, [this, globalPosition](const std::optional<HandedColour> &handed) {
            // A plain colour leads to neither a message nor a menu in takeHanded, so it can arrive
            // within the callback.
            if (handed && std::holds_alternative<Rgb>(*handed)) {
                takeHanded(handed, globalPosition, DropRefusalText, Source::Drop);
            } else {
                // A message or a menu after the drop has ended: the program it came from waits for
                // the end of the drop.
                QMetaObject::invokeMethod(
                    this,
                    [this, handed, globalPosition] {
                        // This runs later from the event loop, so handed and the point are
                        // captured as copies; the callback's reference may be gone by then. With
                        // the intake as context object, the queued call is dropped if the intake
                        // is destroyed first.
                        takeHanded(handed, globalPosition, DropRefusalText, Source::Drop);
                    },
                    Qt::QueuedConnection);
            }
        });
}

void ColourIntake::takeChosen(SamplesWindow &samples) {
    connect(&samples, &SamplesWindow::colourChosen, this,
            [this](Rgb colour) { emit arrived(colour, Source::Samples); });
}

void ColourIntake::takeHanded(const std::optional<HandedColour> &handed, QPoint globalPosition,
                              const char *refusal, Source source) {
    if (!handed) {
        ShowMessage(&window_, WindowText(refusal));
        return;
    }
    if (const Rgb *colour = std::get_if<Rgb>(&*handed)) {
        emit arrived(*colour, source);
        return;
    }
    if (const ColourTextRefusal *reason = std::get_if<ColourTextRefusal>(&*handed)) {
        ShowMessage(&window_, *reason == ColourTextRefusal::Translucent ? TranslucentRefusalText()
                                                                        : PascalSystemColourText());
        return;
    }
    std::vector<ReadingLine> lines;
    // Stays empty for alpha readings and colours out of gamut, which have no single number to
    // name. For a number whose redLow is red 255, green 128, blue 0 it becomes 255 + 128 * 256 =
    // 33023.
    std::optional<int> read;
    if (const AmbiguousNumber *number = std::get_if<AmbiguousNumber>(&*handed)) {
        lines = ReadingLinesOf(*number);
        // The number as it was handed over, which reads red from its low byte.
        read = number->redLow.red | number->redLow.green << 8 | number->redLow.blue << 16;
    } else if (const AlphaReadings *alpha = std::get_if<AlphaReadings>(&*handed)) {
        lines = ReadingLinesOf(*alpha);
    } else {
        // The last alternative is taken without a test: a further one added to HandedColour needs
        // its own branch above, or std::get throws here.
        lines = ReadingLinesOf(std::get<OutOfGamut>(*handed));
    }
    OpenReadingMenu(window_, ReadingMenuName(read), std::move(lines), lastNumberReading_,
                    globalPosition, [this](NumberReading kind, Rgb chosen) {
                        // Menus for alpha readings and colours out of gamut store their kind here
                        // too, so the next menu of any sort is opened with it.
                        lastNumberReading_ = kind;
                        emit arrived(chosen, Source::Reading);
                    });
}

} // namespace tinctara

#pragma once

#include "ReadingMenu.h"
#include "exchange/ColourText.h"
#include "model/Rgb.h"

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <optional>

class QDropEvent;
class QWidget;

namespace tinctara {

class ColourPicker;
class ColourSwatch;
class SamplesWindow;
struct PickSpot;

// Takes a pick's sample into the log; the messages of what failed, none when it was written.
using SampleLogging = std::function<QStringList(Rgb colour, const PickSpot &spot)>;

// Every colour that comes into the window from outside: picked from the screen, pasted, dropped,
// chosen in the menu of a number's readings or in the Samples window. Each leaves by arrived, as
// the 8-bit colour it was read as, with where it came from; the window enters it as hex text.
// What holds no colour gets its message, and a number read more than one way its menu, over the
// window.
class ColourIntake : public QObject {
    Q_OBJECT
public:
    enum class Source { Pick, Paste, Drop, Reading, Samples };

    ColourIntake(QWidget &window, SampleLogging logSample);

    // A pick from the screen; the swatch shows the colour under the pointer while it follows it.
    void pickFromScreen(ColourSwatch &preview);
    // The pick's colour arrives, and each sample it takes goes to the log; a sample that cannot
    // be written ends the pick, and its messages show once the pick has let the screen go.
    void takePick(ColourPicker &picker);
    // The pick's colour is copied as RRGGBB when the user asks; the window holds the clipboard
    // for as long as it is open.
    void copyPick(ColourPicker &picker);
    // The clipboard's colour; a number read more than one way opens its menu at the global point.
    void paste(QPoint globalPosition);
    // The colour of a drop the window has accepted, at the global point.
    void takeDrop(const QDropEvent &drop, QPoint globalPosition);
    // The colours the user chooses in the Samples window.
    void takeChosen(SamplesWindow &samples);

signals:
    void arrived(Rgb colour, ColourIntake::Source source);

private:
    // What a paste or a drop handed over: a colour arrives, a number read more than one way
    // opens the menu of its readings at the global point, and none shows the refusal.
    void takeHanded(const std::optional<HandedColour> &handed, QPoint globalPosition,
                    const char *refusal, Source source);

    QWidget &window_;
    SampleLogging logSample_;
    // The reading of a number that the user chose last, offered first the next time.
    NumberReading lastNumberReading_ = NumberReading::RedLow;
};

} // namespace tinctara

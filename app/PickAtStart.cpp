#include "PickAtStart.h"

#include "CommandLineTexts.h"
#include "StandardOutput.h"

#include "picking/ColourPicker.h"
#include "window/Form1.h"
#include "window/Texts.h"

#include <QEventLoop>

namespace tinctara {

bool PickAtStart(Form1 &window, bool windowFollows, int side) {
    ColourPicker *picker = NewColourPicker(window);
    // --average 1 on the portal is its own single pixel.
    if (side != 0 && !picker->chooseSampleSide(side) && side > 1) {
        WriteErrorLine(TerminalLine(CommandLineText(AverageUnavailableText)));
        delete picker;
        return false;
    }
    window.takePickedColour(*picker);
    if (windowFollows) {
        window.copyPickedColour(*picker);
    } else {
        QObject::connect(picker, &ColourPicker::copyAsked,
                         [] { WriteErrorLine(TerminalLine(PickCopyWithoutWindowText())); });
    }
    QEventLoop loop;
    bool taken = false;
    bool ended = false;
    auto end = [&loop, &ended] {
        ended = true;
        loop.quit();
    };
    QObject::connect(picker, &ColourPicker::picked, &loop, [&taken, end] {
        taken = true;
        end();
    });
    // Samples taken before Esc leave the last of them as the input colour.
    QObject::connect(picker, &ColourPicker::sampled, &loop, [&taken] { taken = true; });
    QObject::connect(picker, &ColourPicker::cancelled, &loop, end);
    QObject::connect(picker, &ColourPicker::failed, &loop, [end](PickFailure reason) {
        WriteErrorLine(TerminalLine(PickFailureText(reason)));
        end();
    });
    // A pick may end at once, before the loop runs.
    picker->start();
    if (!ended) {
        loop.exec();
    }
    return taken;
}

} // namespace tinctara

#include "PickAtStart.h"

#include "CommandLine.h"
#include "picking/ColourPicker.h"
#include "window/Form1.h"
#include "window/Texts.h"

#include <QEventLoop>

#include <cstdio>

namespace tinctara {

std::optional<int> PickAtStart(Form1 &window, bool prints) {
    ColourPicker *picker = NewColourPicker(window);
    window.takePickedColour(*picker);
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
    QObject::connect(picker, &ColourPicker::cancelled, &loop, end);
    QObject::connect(picker, &ColourPicker::failed, &loop, [end](PickFailure reason) {
        std::fprintf(stderr, "%s\n", TerminalLine(PickFailureText(reason)).toUtf8().constData());
        end();
    });
    // A pick may end at once, before the loop runs.
    picker->start();
    if (!ended) {
        loop.exec();
    }
    if (!taken) {
        return CommandLine::NotPicked;
    }
    if (prints) {
        std::printf("%s\n", ColourLine(window.colorState()).c_str());
        return 0;
    }
    return std::nullopt;
}

} // namespace tinctara

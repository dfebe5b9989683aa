/*
 * Prints timing lines on stderr, if the environment variable was set when the first mark looked
 * for it.
 */
#include "StartupMarks.h"

#include "desktop/FirstPaint.h"

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace tinctara {
namespace {

bool Marking() {
    static const bool marking = std::getenv("TINCTARA_STARTUP_MARKS") != nullptr;
    return marking;
}

} // namespace

void MarkStartup(const char *moment) {
    if (!Marking()) {
        return;
    }
    using namespace std::chrono;
    // Set by the first mark that gets here and kept, so later marks count from that call.
    static const steady_clock::time_point main = steady_clock::now();
    const double sinceMain = duration<double, std::milli>(steady_clock::now() - main).count();
    const double epoch = duration<double>(system_clock::now().time_since_epoch()).count();
    std::fprintf(stderr, "tinctara: startup %.3f %.6f %s\n", sinceMain, epoch, moment);
}

void MarkFirstPaint(QWidget &window) {
    if (Marking()) {
        OnFirstPaint(window, [&window] {
            MarkStartup("first paint event");
            // A zero timer fires from the event loop, after the paint handler has returned; with
            // the window as context, it is dropped if the window goes first.
            QTimer::singleShot(0, &window, [] { MarkStartup("first paint flushed"); });
        });
    }
}

} // namespace tinctara

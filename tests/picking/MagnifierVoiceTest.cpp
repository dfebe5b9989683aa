#include "AccessibleEvents.h"
#include "MagnifierShowing.h"
#include "picking/Magnifier.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tinctara {
namespace {

using test::AccessibleEvents;
using test::ShowColour;

// As the magnifier first shows it becomes the active window, then the focus, told once each with
// its name and first readout there.
TEST(MagnifierVoice, ActivatedAndFocusedOnceWithTheNameAndTheFirstReadout) {
    AccessibleEvents events;
    Magnifier magnifier;
    ShowColour(magnifier, qRgb(255, 128, 0));
    std::vector<std::string> told;
    for (const AccessibleEvents::Event &event : events.all()) {
        if (event.object != &magnifier) {
            continue;
        }
        if (event.type == QAccessible::StateChanged && event.changed.active) {
            told.push_back("active: " + event.name + " / " + event.description);
        } else if (event.type == QAccessible::Focus) {
            told.push_back("focus: " + event.name + " / " + event.description);
        }
    }
    const std::vector<std::string> expected{
        "active: Pick from screen: Return takes, Esc gives up / FF8000, 24-bit 33023, ≈ dark "
        "orange; 1 pixel at 400, 300",
        "focus: Pick from screen: Return takes, Esc gives up / FF8000, 24-bit 33023, ≈ dark "
        "orange; 1 pixel at 400, 300"};
    EXPECT_EQ(told, expected);
    // Hidden while a read looks under it and shown again: the focus is not told twice.
    magnifier.hide();
    ShowColour(magnifier, qRgb(0, 0, 0), ReadoutPace::Step);
    EXPECT_EQ(events.of(&magnifier, QAccessible::Focus).size(), 1U);
}

// A keyboard step is told at once, even right after a motion's readout; the motion's readout
// held back meanwhile is older than the step's and never told.
TEST(MagnifierVoice, AKeyboardStepIsToldAtOnce) {
    AccessibleEvents events;
    Magnifier magnifier;
    ShowColour(magnifier, qRgb(255, 128, 0));
    ShowColour(magnifier, qRgb(245, 245, 245));
    ShowColour(magnifier, qRgb(0, 0, 0), ReadoutPace::Step);
    ShowColour(magnifier, qRgb(0x66, 0x33, 0x99), ReadoutPace::Step);
    const std::vector<std::string> atOnce{
        "FF8000, 24-bit 33023, ≈ dark orange; 1 pixel at 400, 300",
        "000000, 24-bit 0, black; 1 pixel at 400, 300",
        "663399, 24-bit 10040166, rebecca purple; 1 pixel at 400, 300"};
    EXPECT_EQ(events.descriptions(&magnifier), atOnce);
    QTest::qWait(2 * MotionReadoutIntervalMs + 100);
    EXPECT_EQ(events.descriptions(&magnifier), atOnce) << "nothing stale told after";
}

// However fast the pointer moves, a reader gets a few readouts a second, and the last position's
// readout always, once; an unchanged readout is not told again.
TEST(MagnifierVoice, MotionIsToldAFewTimesASecondAndTheLastAlways) {
    AccessibleEvents events;
    Magnifier magnifier;
    // Forty motions without a turn of the event loop, as the X server may send them.
    for (int step = 0; step < 40; ++step) {
        ShowColour(magnifier, qRgb(step, 0, 0));
    }
    ShowColour(magnifier, qRgb(255, 128, 0));
    const std::vector<std::string> first{"000000, 24-bit 0, black; 1 pixel at 400, 300"};
    EXPECT_EQ(events.descriptions(&magnifier), first);
    const std::vector<std::string> firstAndLast{
        "000000, 24-bit 0, black; 1 pixel at 400, 300",
        "FF8000, 24-bit 33023, ≈ dark orange; 1 pixel at 400, 300"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return events.descriptions(&magnifier) == firstAndLast; }));
    QTest::qWait(2 * MotionReadoutIntervalMs + 100);
    EXPECT_EQ(events.descriptions(&magnifier), firstAndLast) << "told once";
    ShowColour(magnifier, qRgb(255, 128, 0));
    QTest::qWait(MotionReadoutIntervalMs + 100);
    EXPECT_EQ(events.descriptions(&magnifier), firstAndLast) << "the same readout again";
}

// Motions spread out over a second and more, a turn of the event loop between each: no more
// readouts than the interval allows, the last among them.
TEST(MagnifierVoice, SteadyMotionIsThrottled) {
    AccessibleEvents events;
    Magnifier magnifier;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int step = 1; step <= 60; ++step) {
        ShowColour(magnifier, qRgb(0, step, 0));
        QTest::qWait(20);
    }
    const qint64 took = elapsed.elapsed();
    ShowColour(magnifier, qRgb(255, 128, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const std::vector<std::string> told = events.descriptions(&magnifier);
        return !told.empty() &&
               told.back() == "FF8000, 24-bit 33023, ≈ dark orange; 1 pixel at 400, 300";
    }));
    const size_t bound = static_cast<size_t>(took / MotionReadoutIntervalMs) + 2;
    EXPECT_LE(events.descriptions(&magnifier).size(), bound) << "in " << took << " ms";
    EXPECT_GE(events.descriptions(&magnifier).size(), 3U) << "a few a second, not one in the end";
}

} // namespace
} // namespace tinctara

#pragma once

#include "ColorState.h"

#include <cstdint>

namespace tinctara {

// The brightness slider's fixed set-up.
constexpr int BrightSLDMinimum = 0;
constexpr int BrightSLDMaximum = 1000;
constexpr int BrightSLDLargeStep = 1;

// What the formulas read from the window at each call: the slider's value V and maximum M,
// and whether BrightLogCHK is checked.
struct BrightReading {
    int V = 0;
    int M = BrightSLDMaximum;
    bool LogisticChecked = false;
};

// The logistic neutral (and start-up) position, Int(M / 2.71 + 0.5): 369 for M = 1000.
int LogisticNeutralPosition(int M);

// The tuned value of one component: a whole number 0..255.
double BrightorDark(const ColorState &state, int16_t IntNum, const BrightReading &reading);

// Recomputes the five output fields from the input components.
void BrightCalcAndTransRate(ColorState &state, const BrightReading &reading);

} // namespace tinctara

/*
 * Gives a ColorState its white start, with components, value and hex text set together so that
 * they agree, and hands out either colour as an Rgb.
 */
#include "ColorState.h"

namespace tinctara {

// Leaves ActiveRGBSLD and the layout numbers as they were.
void SetStartupColours(ColorState &state) {
    state.InRed = state.InGreen = state.InBlue = 255;
    // 255 + 256 * 255 + 65536 * 255.
    state.In1677 = 16777215;
    state.InFFstr = "FFFFFF";
    state.OutRed = state.OutGreen = state.OutBlue = 255;
    state.Out1677 = 16777215;
    state.OutFFstr = "FFFFFF";
    state.SLDLock = false;
    state.CHKLock = false;
    state.BrightMode = true;
}

Rgb InputRgb(const ColorState &state) {
    return {state.InRed, state.InGreen, state.InBlue};
}

Rgb OutputRgb(const ColorState &state) {
    return {state.OutRed, state.OutGreen, state.OutBlue};
}

} // namespace tinctara

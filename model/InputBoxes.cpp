#include "InputBoxes.h"

#include "ColorState.h"
#include "DecimalConversion.h"

namespace tinctara {

// Each runs the box's own conversion on a scratch record, so that the two readings never part.

std::variant<Rgb, HexRefusal> HexBoxColour(std::u32string_view inFFText) {
    ColorState scratch;
    const HexRefusal refusal = ActFFto255(scratch, inFFText);
    if (refusal != HexRefusal::None) {
        return refusal;
    }
    return InputRgb(scratch);
}

Rgb ValueBoxColour(std::u32string_view in1677Text) {
    ColorState scratch;
    Act1677to255(scratch, in1677Text);
    return InputRgb(scratch);
}

Rgb ComponentBoxesColour(const std::u32string &red, const std::u32string &green,
                         const std::u32string &blue) {
    return {static_cast<int>(TrimInt255(red)), static_cast<int>(TrimInt255(green)),
            static_cast<int>(TrimInt255(blue))};
}

} // namespace tinctara

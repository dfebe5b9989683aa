#include "SampleRecord.h"

#include "model/NumberText.h"

namespace tinctara {

namespace {

// The two digits at `at` of a hex text; 0 where a hand-made colour has fewer than six.
int HexByte(const std::string &hex, size_t at) {
    if (hex.size() < at + 2) {
        return 0;
    }
    return HexDigitValue(static_cast<unsigned char>(hex[at])) * 16 +
           HexDigitValue(static_cast<unsigned char>(hex[at + 1]));
}

} // namespace

int LoggedColour::hexRed() const {
    return HexByte(hex, 0);
}

int LoggedColour::hexGreen() const {
    return HexByte(hex, 2);
}

int LoggedColour::hexBlue() const {
    return HexByte(hex, 4);
}

bool LoggedColour::agrees() const {
    return hexRed() == red && hexGreen() == green && hexBlue() == blue &&
           value == red + 256 * green + 65536 * blue;
}

} // namespace tinctara

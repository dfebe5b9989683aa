/*
 * Refreshes both derived input notations in one call, the 24-bit value first.
 */
#include "InputNotations.h"

#include "DecimalConversion.h"
#include "HexText.h"

namespace tinctara {

void ActUnder255toNotations(ColorState &state) {
    ActUnder255to1677(state);
    ActUnder255toFF(state);
}

} // namespace tinctara

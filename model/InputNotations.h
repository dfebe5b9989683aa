#pragma once

#include "ColorState.h"

namespace tinctara {

// In1677 and InFFstr from the three input components: what follows every change of the input.
void ActUnder255toNotations(ColorState &state);

} // namespace tinctara

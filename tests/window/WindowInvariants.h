#pragma once

// The rules that hold of the window whenever no handler runs, checked from the outside: the
// state's own invariants, controls that show the state, and every control inside the grid of
// the last layout pass. Each returns one line per broken rule, or the empty string.

#include "window/Form1.h"

#include <string>

namespace tinctara::test {

std::string BrokenInvariants(const Form1 &window);

// What a layout pass leaves behind besides the grid: units of the current outer size, the
// comment text reset and the logistic box checked.
std::string BrokenAfterLayoutPass(const Form1 &window);

} // namespace tinctara::test

#pragma once

#include "model/Contrast.h"

#include <ostream>

namespace tinctara {

// Lets a failing check name the colours it compared.
inline void PrintTo(Rgb colour, std::ostream *os) {
    *os << "RGB(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
}

} // namespace tinctara

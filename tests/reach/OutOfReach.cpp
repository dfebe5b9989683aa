// Compiled only by the include-reach tests, each naming a header its target does not link.
#include TINCTARA_OUT_OF_REACH

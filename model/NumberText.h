#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tinctara {

// Reading and writing numbers never goes through the C library's locale: under de_DE a
// locale-aware strtod would read "12.9" as 12.

// Whether the character is an ASCII decimal digit, 0 to 9.
bool IsDigit(char32_t c);

// The value of an ASCII hex digit of either case, 0..15; -1 for any other character.
int HexDigitValue(char32_t c);

// The text with the space characters (U+0020 only) at both ends removed.
std::u32string_view TrimSpaces(std::u32string_view text);

// The text with the blanks at both ends removed: spaces, tabs, carriage returns and line feeds,
// as text copied from another program may carry them.
std::u32string_view TrimBlanks(std::u32string_view text);

// The lenient "text to number" reading: spaces, tabs and line feeds anywhere are dropped,
// "&H"/"&O" prefixes read hexadecimal/octal digits, otherwise the longest decimal prefix is
// read and a text without one reads as 0. Beyond the range of a double it gives +-infinity,
// so that the callers' clamping takes the nearer end. Never NaN.
double TextToNumber(std::u32string_view text);

// A component as plain decimal digits: 0, 7, 255.
std::string ComponentText(int16_t component);

// A whole-numbered 24-bit value as plain decimal digits: 16777215.
std::string ValueText(double value);

} // namespace tinctara

#pragma once

// A user's own colour form: a template whose placeholders are replaced by the colour's parts.
// For orange (255, 128, 0):
//   {r} {g} {b}              255 128 0            the components in decimal
//   {RR} {GG} {BB}           FF 80 00             each component as two hex digits,
//   {rr} {gg} {bb}           ff 80 00             upper or lower case as the name is written
//   {value}                  33023                the 24-bit value, red in the low byte
//   {value-red-high}         16744448             the 24-bit value, red in the high byte
//   {VALUE-HEX} {value-hex}  0080FF 0080ff        the value, red low, as six hex digits
//   {VALUE-RED-HIGH-HEX}     FF8000               the same, red high
//   {value-red-high-hex}     ff8000
//   {h} {s} {l}              30 100 50            hue, saturation, lightness, whole numbers as
//                                                 the hsl form writes them
//   {hsv-s} {hsv-v}          100 100              HSV's saturation and value, as hsv writes them
//   {hwb-w} {hwb-b}          0 0                  HWB's whiteness and blackness
//   {cmyk-c} {cmyk-m}        0 50                 CMYK's inks in whole percent
//   {cmyk-y} {cmyk-k}        100 0
//   {xyz-x} {xyz-y} {xyz-z}  0.48958 0.367 0.0451 the numbers of each perceptual form, as that
//   {lab-l} {lab-a} {lab-b}  67.82 45.49 74.84    form writes them
//   {lch-l} {lch-c} {lch-h}  67.82 87.58 58.71
//   {oklab-l} {oklab-a} {oklab-b}  0.7319 0.11186 0.14836
//   {oklch-l} {oklch-c} {oklch-h}  0.7319 0.1858 52.98
//   {name}                   ≈ darkorange         the nearest CSS colour name, as name writes it
// Any other text in braces, and a brace without its partner, stays as written.

#include "Rgb.h"

#include <string>
#include <string_view>

namespace tinctara {

// The template with each placeholder replaced; UTF-8 text outside them passes unchanged.
std::string ExpandColourTemplate(std::string_view colourTemplate, Rgb colour);

} // namespace tinctara

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tinctara::fuzz {

// A broken invariant ends the run with a crash that libFuzzer keeps as an artifact.
inline void Require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

// The bytes as text, read leniently: a lead byte with its continuation bytes gives the code
// point they spell (over-long forms and surrogates included, up to U+1FFFFF), and any other
// byte stands for itself. ASCII stays one byte per character, which keeps mutations cheap,
// while every code point stays reachable.
inline std::u32string LenientCodePoints(const uint8_t *data, size_t size) {
    std::u32string text;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t lead = data[i];
        const size_t trail = lead >= 0xF0 && lead < 0xF8   ? 3
                             : lead >= 0xE0 && lead < 0xF0 ? 2
                             : lead >= 0xC0 && lead < 0xE0 ? 1
                                                           : 0;
        bool wellFormed = trail > 0 && i + trail < size;
        for (size_t k = 1; wellFormed && k <= trail; ++k) {
            wellFormed = (data[i + k] & 0xC0) == 0x80;
        }
        if (!wellFormed) {
            text.push_back(lead);
            continue;
        }
        char32_t c = lead & (0x3F >> trail);
        for (size_t k = 1; k <= trail; ++k) {
            c = (c << 6) | (data[i + k] & 0x3F);
        }
        text.push_back(c);
        i += trail;
    }
    return text;
}

} // namespace tinctara::fuzz

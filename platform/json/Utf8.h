#pragma once
// UTF-8 well-formedness, shared by the JSON writer and reader and by byte-level text transforms.
#include <cstddef>
#include <string_view>

namespace engine {
namespace utf8 {

// U+FFFD, written in place of ill-formed bytes.
inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length (1..4) of the well-formed UTF-8 sequence at the start of `s` (`n` > 0 bytes available), or 0 when
// it is ill-formed: a stray continuation byte, a truncated sequence, an overlong form, a surrogate half
// (U+D800..U+DFFF) or a code point above U+10FFFF.
inline size_t SequenceLength(const unsigned char* s, size_t n) {
    const unsigned char lead = s[0];
    if (lead < 0x80) return 1;
    auto tail = [&](size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < n && s[i] >= low && s[i] <= high;
    };
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return tail(1) ? 2 : 0;
    if (lead < 0xF0) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return tail(1, low, high) && tail(2) ? 3 : 0;
    }
    if (lead < 0xF5) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return tail(1, low, high) && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
}

// True when every byte of `text` belongs to a well-formed sequence.
bool IsValid(std::string_view text);

}  // namespace utf8
}  // namespace engine

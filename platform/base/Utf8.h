#pragma once
// UTF-8 well-formedness, for text that comes from outside (files, typing) and byte-level text transforms.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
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

// True when the eight bytes at `s` are all ASCII.
inline bool EightAscii(const unsigned char* s) {
    uint64_t word;
    std::memcpy(&word, s, 8);
    return (word & 0x8080808080808080ull) == 0;
}

// True when the three bytes at `s` are a common three-byte character: U+1000..U+FFFF without the surrogates,
// which is most Chinese text. Such a character is well-formed (SequenceLength() == 3).
inline bool IsCommonThreeByte(const unsigned char* s) {
    constexpr unsigned kCommonLeadNibbles = 0xDFFE;  // E1..EC, EE, EF; not E0 (overlongs) or ED (surrogates)
    return (s[0] & 0xF0) == 0xE0 && ((kCommonLeadNibbles >> (s[0] & 0xF)) & 1) && (s[1] & 0xC0) == 0x80 &&
           (s[2] & 0xC0) == 0x80;
}

// Bytes at the start of `s` (`n` available) taken by a run of common three-byte characters, checked two
// characters per step. A short run at the very end may be left for a slower check.
inline size_t CommonThreeByteRun(const unsigned char* s, size_t n) {
    constexpr uint64_t kShape = 0xC0C0F0C0C0F0ull, kExpected = 0x8080E08080E0ull;
    constexpr unsigned kCommonLeadNibbles = 0xDFFE;
    size_t i = 0;
    while (n - i >= 8) {
        uint64_t word;
        std::memcpy(&word, s + i, 8);
        if ((word & kShape) != kExpected) break;
        if (((kCommonLeadNibbles >> (word & 0xF)) & (kCommonLeadNibbles >> (word >> 24 & 0xF)) & 1) == 0) break;
        i += 6;
    }
    return i;
}

// True when every byte of `text` belongs to a well-formed sequence.
bool IsValid(std::string_view text);
// The code points of `text`; each ill-formed byte becomes U+FFFD, so damaged text still lays out.
std::u32string Decode(std::string_view text);
// `text` with every ill-formed byte removed.
std::string Sanitize(std::string_view text);
// The first `maxCodePoints` code points of well-formed `text`; 0 keeps everything.
std::string Truncate(std::string_view text, int maxCodePoints);

// Drops the last code point (Backspace while typing); a stray continuation byte goes with it.
void PopCodePoint(std::string& text);

}  // namespace utf8
}  // namespace engine

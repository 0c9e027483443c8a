/*
 * Walks UTF-8 text one sequence at a time, with SequenceLength deciding how many bytes each step
 * takes. A length of 0 marks an ill-formed byte: IsValid stops there, while the other forward
 * loops step over that single byte, so they always advance and finish. PopCodePoint works
 * backwards from the end instead.
 */
#include "platform/base/Utf8.h"

namespace engine {
namespace utf8 {

bool IsValid(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        if (n - i >= 8 && EightAscii(s + i)) {
            i += 8;
            continue;
        }
        // Takes characters in pairs, so the run is a multiple of 6 bytes; 0 sends this position to
        // the full check below.
        const size_t run = CommonThreeByteRun(s + i, n - i);
        if (run > 0) {
            i += run;
            continue;
        }
        const size_t length = SequenceLength(s + i, n - i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

namespace {

char32_t DecodeSequence(const unsigned char* s, size_t length) {
    if (length == 1) return s[0];
    // The mask keeps the lead byte's payload bits: 0x0F for length 3. E4 B8 AD gives 4, then
    // 0x138, then U+4E2D.
    char32_t cp = s[0] & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (s[k] & 0x3F);
    return cp;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceLength(s + i, text.size() - i);
        out.push_back(length > 0 ? DecodeSequence(s + i, length) : U'\uFFFD');
        i += length > 0 ? length : 1;
    }
    return out;
}

std::string Sanitize(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceLength(s + i, text.size() - i);
        if (length > 0) out.append(text.substr(i, length));
        i += length > 0 ? length : 1;
    }
    return out;
}

std::string Truncate(std::string_view text, int maxCodePoints) {
    if (maxCodePoints <= 0) return std::string(text);
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t i = 0;
    for (int n = 0; n < maxCodePoints && i < text.size(); ++n) {
        // An ill-formed byte counts as one code point towards the limit.
        const size_t length = SequenceLength(s + i, text.size() - i);
        i += length > 0 ? length : 1;
    }
    return std::string(text.substr(0, i));
}

void PopCodePoint(std::string& text) {
    while (!text.empty()) {
        // Continuation bytes are 10xxxxxx. For E4 B8 AD the loop removes AD and B8, then stops
        // after E4.
        const bool continuation = (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80;
        text.pop_back();
        if (!continuation) break;
    }
}

}  // namespace utf8
}  // namespace engine

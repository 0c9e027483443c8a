#include "platform/base/Utf8.h"

namespace engine {

int Utf8Next(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > s.size()) {
        ++i;
        return -1;
    }
    int cp = length == 1 ? b0 : b0 & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr int kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += length;
    return cp;
}

std::string Utf8Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        if (Utf8Next(text, i) >= 0) out.append(text.substr(start, i - start));
    }
    return out;
}

std::string Utf8Truncate(std::string_view text, int maxCodePoints) {
    if (maxCodePoints <= 0) return std::string(text);
    size_t i = 0;
    for (int n = 0; n < maxCodePoints && i < text.size(); ++n) Utf8Next(text, i);
    return std::string(text.substr(0, i));
}

}  // namespace engine

/*
 * Checks a text for well-formed UTF-8: eight bytes at a time while all of them are ASCII,
 * otherwise one sequence at a time through SequenceLength, stopping at the first ill-formed one.
 * An empty text is valid.
 */
#include "platform/json/Utf8.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace utf8 {

bool IsValid(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        if (n - i >= 8) {  // eight ASCII bytes at once
            uint64_t word;
            std::memcpy(&word, s + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const size_t length = SequenceLength(s + i, n - i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace utf8
}  // namespace engine

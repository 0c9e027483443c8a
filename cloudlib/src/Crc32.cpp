/*
 * Computes the checksum one byte at a time through a 256-entry table that is built on the first
 * call and then reused.
 */
#include "Crc32.h"

#include <array>

namespace cloudlib {
namespace {

std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        // The constant is the polynomial with its bits reversed, to match the right shifts.
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

}  // namespace

uint32_t Crc32(const uint8_t* bytes, size_t count) {
    static const std::array<uint32_t, 256> table = MakeTable();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i) c = table[(c ^ bytes[i]) & 0xFFu] ^ (c >> 8);
    // For an empty range the two inversions cancel and the result is 0.
    return c ^ 0xFFFFFFFFu;
}

}  // namespace cloudlib

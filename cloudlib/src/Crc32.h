#pragma once
// CRC-32 (the IEEE polynomial, as zip and PNG use) over a byte range: catches damaged volume files.
#include <cstddef>
#include <cstdint>

namespace cloudlib {

uint32_t Crc32(const uint8_t* bytes, size_t count);

}  // namespace cloudlib

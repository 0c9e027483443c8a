#pragma once
// UTF-8 helpers for text that comes from outside (typing, files).
#include <string>
#include <string_view>

namespace engine {

// Well-formed UTF-8 with every invalid byte sequence (and encoded surrogates) removed.
std::string Utf8Sanitize(std::string_view text);
// The first `maxCodePoints` code points of valid UTF-8; 0 keeps everything.
std::string Utf8Truncate(std::string_view text, int maxCodePoints);
// Decodes one code point at `i`, advancing i; returns -1 (and advances one byte) on an invalid sequence.
int Utf8Next(std::string_view text, size_t& i);

}  // namespace engine

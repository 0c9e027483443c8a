/*
 * Decodes UTF-8 into code points, putting U+FFFD in place of malformed input instead of failing.
 */
#include "Utf8.h"

namespace engine::gfx {
namespace {
constexpr char32_t replacement = 0xFFFD;

// Returns 0 for bytes that cannot start a sequence, such as stray continuation bytes.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// Rejects overlong forms, surrogates and values past U+10FFFF.
bool isValidScalar(char32_t cp, int length) {
  // Indexed by sequence length: C0 80 decodes to 0, below the two-byte minimum 0x80, and is
  // rejected.
  static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
  return cp >= minimum[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}
}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = sequenceLength(lead);
    if (length == 0 || i + length > text.size()) {
      out.push_back(replacement);
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits; for length 3 the mask is 0x0F.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    bool ok = true;
    for (int k = 1; k < length && ok; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      ok = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!ok || !isValidScalar(cp, length)) {
      out.push_back(replacement);
      // Skips one byte only, so E2 28 A1 still yields the "(" between two replacements.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += length;
  }
  return out;
}

}  // namespace engine::gfx

#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine::gfx {

// Decodes UTF-8; each malformed byte becomes U+FFFD, so damaged text still lays out.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine::gfx

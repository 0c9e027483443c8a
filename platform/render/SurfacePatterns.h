#pragma once
// Surface pictures made in code, for materials that name "pattern:<kind>": soft greyscale-on-white
// detail that the material's colour tints, so one pattern serves many surfaces. Kinds: planks, grass,
// tiles, plaster, fabric, bark, dirt. 256 x 256, tiling; about 1 ms each, made once.
#include <optional>
#include <string_view>

#include "platform/gfx/Image.h"

namespace engine {

constexpr std::string_view kPatternPrefix = "pattern:";

// Nothing for an unknown kind.
std::optional<gfx::Image> MakeSurfacePattern(std::string_view kind);

}  // namespace engine

#pragma once
// Field-by-field equality of two described records (platform/json/JsonSchema.h), floats by their bits, so
// that a save that comes back as 0 for -0 or one unit off in the last place does not pass as equal.
#include <optional>
#include <string>

#include "platform/json/JsonSchema.h"

namespace fuzz {

// The first field where `a` and `b` differ ("videos[2].growthScore"), or none.
std::optional<std::string> FirstDifference(const void* a, const void* b, const engine::json::Schema& schema);

}  // namespace fuzz

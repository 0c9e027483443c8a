#pragma once
// A number that a whole text spells ("12", "-3.5"), or none: empty text, trailing characters, a value out of
// the type's range, and for floating point a value that is not finite, are all refused.
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// The same, into `out`, which a refused text leaves as it was.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const std::optional<T> value = ParseNumber<T>(text);
    if (value) out = *value;
    return value.has_value();
}

}  // namespace engine

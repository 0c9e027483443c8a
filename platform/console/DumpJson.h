#pragma once
// Writing a section of the console's dump: pretty-printed JSON, two spaces per level.
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <string>
#include <string_view>

namespace engine {

using DumpWriter = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// Runs `fill` on a fresh writer and returns the text it wrote.
template <class Fill>
std::string WriteDumpJson(Fill fill) {
    rapidjson::StringBuffer buffer;
    DumpWriter w(buffer);
    w.SetIndent(' ', 2);
    fill(w);
    return std::string(buffer.GetString(), buffer.GetSize());
}

inline void WriteDumpString(DumpWriter& w, std::string_view text) {
    w.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

}  // namespace engine

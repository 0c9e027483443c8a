#pragma once
// The JSON text of a described record (JsonSchema.h), pretty-printed: two spaces of indent per level, one
// member or array element per line, "name": value, members in table order, no trailing newline. Empty
// arrays are written "[]".
//
// Values: integers in decimal; floats in the shortest form that reads back to the same float (std::to_chars),
// which may be an integer ("100") or an exponent form ("1e-07"); text as UTF-8, escaping only what JSON
// requires (the quote, the backslash, control characters below U+0020).
//
// Whatever the record holds, the text is valid JSON that the reader accepts, so a save can always be loaded:
// each byte of ill-formed UTF-8 in a text becomes U+FFFD; a NaN float is written 0 and an infinite one as
// the largest finite float of its sign.
//
// Cost: one pass over the record into one growing string, no intermediate tree.
#include <string>

#include "platform/json/JsonSchema.h"

namespace engine {
namespace json {

std::string Write(const void* record, const Schema& schema);

template <Described Record>
std::string ToJson(const Record& record) {
    return Write(&record, kSchema<Record>);
}

}  // namespace json
}  // namespace engine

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
#include <functional>
#include <span>
#include <string>

#include "platform/json/JsonSchema.h"

namespace engine {
namespace json {

std::string Write(const void* record, const Schema& schema);

template <Described Record>
std::string ToJson(const Record& record) {
    return Write(&record, kSchema<Record>);
}

// Takes one piece of the text; it may change the bytes in place (the buffer is reused for the next piece).
using PieceSink = std::function<void(std::span<char> piece)>;

// The same text handed to `sink` in order, in pieces of about `pieceBytes` (at least one value's worth), so
// that a large record's text never sits whole in memory: one buffer of that size, reused. Every piece ends
// between two characters.
void WriteInPieces(const void* record, const Schema& schema, size_t pieceBytes, const PieceSink& sink);

template <Described Record>
void ToJsonInPieces(const Record& record, size_t pieceBytes, const PieceSink& sink) {
    WriteInPieces(&record, kSchema<Record>, pieceBytes, sink);
}

}  // namespace json
}  // namespace engine

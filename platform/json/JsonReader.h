#pragma once
// Reads the JSON text of a described record (JsonSchema.h) straight into the record, without a tree.
//
// The rules, for any text at all:
// - A member missing from the text keeps the value the record had before reading (FromJson: its freshly
//   constructed value); so does every member of a list element that the element's object lacks.
// - An unknown member is skipped, whatever its value.
// - A member that appears twice takes its last value; a list or flag array is replaced, not appended to.
// - Lists and flag arrays take the length found in the text.
// - Everything else fails the whole read with a one-line error text that names the place
//   ("videos[3].comments[0].level: expected an integer, found text"): text that is not JSON or is
//   followed by more than whitespace, ill-formed UTF-8, an escaped lone surrogate ("\ud800"), a top level
//   that is not an object, a value of the wrong type (null included), an integer outside its 32 or 64 bits
//   or with a fraction, a float beyond the float range, nesting deeper than kMaxDepth (checked before going
//   deeper, so no input can exhaust the stack), or running out of memory.
// - Any JSON number form is accepted where it fits: 1e3 and 1000.0 for an integer, 5 for a float.
//
// Cost: one pass over a text the game wrote, memory for the record and the reader's index of the text; a
// text with unknown members, escaped member names or other number forms is read a second time, more slowly.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonSchema.h"

namespace engine {
namespace json {

inline constexpr int kMaxDepth = 256;

// Reads `text` into `record`. On failure returns false with the reason in `error` (when given); the record
// is then partly overwritten and should be dropped.
bool Read(std::string_view text, void* record, const Schema& schema, std::string* error = nullptr);

// Bytes of capacity past a text's end that let ReadBuffer read it where it lies: reserve them before
// filling the buffer.
inline constexpr size_t kSpareCapacity = 64;

// Read for a text that fills `buffer`: without a copy of it when its capacity holds kSpareCapacity more.
bool ReadBuffer(const std::string& buffer, void* record, const Schema& schema, std::string* error = nullptr);

// Reads as ReadBuffer does, keeping the fast path's index of the text from one read to the next: a process
// that reads many texts, or one text again and again, does not allocate and fault in that index each time.
// It holds memory in proportion to the largest text read, so keep one only while reading.
class KeptReader {
public:
    KeptReader();
    ~KeptReader();
    KeptReader(const KeptReader&) = delete;
    KeptReader& operator=(const KeptReader&) = delete;

    bool ReadBuffer(const std::string& buffer, void* record, const Schema& schema,
                    std::string* error = nullptr);

private:
    struct Index;
    std::unique_ptr<Index> index_;
};

namespace detail {
// The reader that names every error and its place. Read hands it what the fast path declines.
bool ReadThoroughly(std::string_view text, void* record, const Schema& schema, std::string* error);
}  // namespace detail

template <Described Record>
bool ReadInto(std::string_view text, Record& record, std::string* error = nullptr) {
    return Read(text, &record, kSchema<Record>, error);
}

// A default-constructed record with the text read into it, or no record.
template <Described Record>
std::optional<Record> FromJson(std::string_view text, std::string* error = nullptr) {
    std::optional<Record> record(std::in_place);
    if (!ReadInto(text, *record, error)) record.reset();
    return record;
}

template <Described Record>
std::optional<Record> FromJsonBuffer(const std::string& buffer, std::string* error = nullptr) {
    std::optional<Record> record(std::in_place);
    if (!ReadBuffer(buffer, &*record, kSchema<Record>, error)) record.reset();
    return record;
}

template <Described Record>
std::optional<Record> FromJsonBuffer(const std::string& buffer, KeptReader& reader,
                                     std::string* error = nullptr) {
    std::optional<Record> record(std::in_place);
    if (!reader.ReadBuffer(buffer, &*record, kSchema<Record>, error)) record.reset();
    return record;
}

}  // namespace json
}  // namespace engine

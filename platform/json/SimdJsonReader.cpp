#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <new>

#include "platform/json/JsonReader.h"

namespace engine {
namespace json {
namespace {

namespace ondemand = simdjson::ondemand;

static_assert(kSpareCapacity >= simdjson::SIMDJSON_PADDING, "the reader looks this far past a text's end");

// The fast path: reads the texts this game writes (every member known, names without escapes, numbers in
// the form their members take) straight into the record. Anything else it declines (returns false)
// and the thorough reader reads the whole text again: it alone names errors and their places, skips unknown
// members, takes "1e3" for an integer. Its second reading overwrites whatever this one stored.
class FastReader {
public:
    bool Record(ondemand::object object, void* record, const Schema& schema);

private:
    bool Value(ondemand::value value, const Field& field, void* member);
    bool Flags(ondemand::array array, std::vector<bool>& flags);
    bool List(ondemand::array array, const Field& field, void* list);
};

// Members usually come in table order: the search starts after the last one found.
const Field* Find(ondemand::raw_json_string name, const Schema& schema, size_t& hint) {
    const std::span<const Field> fields = schema.fields;
    size_t i = hint < fields.size() ? hint : 0;
    for (size_t step = 0; step < fields.size(); ++step) {
        if (name.unsafe_is_equal(fields[i].name)) {
            hint = i + 1;
            return &fields[i];
        }
        if (++i == fields.size()) i = 0;
    }
    return nullptr;
}

bool FastReader::Record(ondemand::object object, void* record, const Schema& schema) {
    size_t hint = 0;
    for (auto member : object) {
        ondemand::field field;
        if (std::move(member).get(field)) return false;
        const Field* known = Find(field.key(), schema, hint);
        if (!known || !Value(field.value(), *known, known->In(record))) return false;
    }
    return true;
}

bool FastReader::Value(ondemand::value value, const Field& field, void* member) {
    switch (field.kind) {
        case Kind::Int32: {
            int64_t number = 0;
            if (value.get_int64().get(number) || number < std::numeric_limits<int32_t>::min() ||
                number > std::numeric_limits<int32_t>::max())
                return false;
            *static_cast<int32_t*>(member) = static_cast<int32_t>(number);
            return true;
        }
        case Kind::Int64:
            return !value.get_int64().get(*static_cast<int64_t*>(member));
        case Kind::Float: {
            // The token converted straight to a float, as the thorough reader does (through a double it
            // could round twice); simdjson checks its form.
            const std::string_view token = value.raw_json_token();
            double real = 0;
            if (value.get_double().get(real) || std::fabs(real) > std::numeric_limits<float>::max())
                return false;
            const char* end = token.data() + token.find_last_not_of(" \t\r\n") + 1;
            const auto [stop, ec] = std::from_chars(token.data(), end, *static_cast<float*>(member));
            return ec == std::errc() && stop == end;
        }
        case Kind::Bool:
            return !value.get_bool().get(*static_cast<bool*>(member));
        case Kind::Text: {
            // Without escapes, copied straight from the text (simdjson checked its UTF-8 and its control
            // characters): decoding every text into the parser's buffer would hold a second copy of all of
            // a save's texts until the end of the read.
            const std::string_view token = value.raw_json_token();  // the quotes and any whitespace after
            const size_t close = token.find_last_not_of(" \t\r\n");
            auto& text = *static_cast<std::string*>(member);
            if (token.size() >= 2 && token.front() == '"' && close > 0 && token[close] == '"' &&
                token.substr(1, close - 1).find('\\') == std::string_view::npos) {
                text.assign(token.substr(1, close - 1));
                return true;
            }
            std::string_view decoded;
            if (value.get_string().get(decoded)) return false;
            text.assign(decoded);
            return true;
        }
        case Kind::Flags: {
            ondemand::array array;
            return !value.get_array().get(array) && Flags(array, *static_cast<std::vector<bool>*>(member));
        }
        case Kind::Record: {
            ondemand::object object;
            return !value.get_object().get(object) && Record(object, member, *field.record);
        }
        case Kind::RecordList: {
            ondemand::array array;
            return !value.get_array().get(array) && List(array, field, member);
        }
    }
    return false;
}

bool FastReader::Flags(ondemand::array array, std::vector<bool>& flags) {
    flags.clear();
    for (auto element : array) {
        bool flag = false;
        if (element.get_bool().get(flag)) return false;
        flags.push_back(flag);
    }
    return true;
}

bool FastReader::List(ondemand::array array, const Field& field, void* list) {
    field.list->clear(list);
    // A list of flat records is counted first, so that it is allocated once, at its size: growing it would
    // leave up to half its capacity unused for the rest of the game (a long save holds 400,000 comments).
    // A list of records holding lists is not: counting walks all that they hold once more.
    const std::span<const Field> fields = field.record->fields;
    if (std::none_of(fields.begin(), fields.end(),
                     [](const Field& f) { return f.kind == Kind::RecordList; })) {
        size_t count = 0;
        if (array.count_elements().get(count)) return false;
        field.list->reserve(list, count);
    }
    for (auto element : array) {
        ondemand::object object;
        if (element.get_object().get(object) || !Record(object, field.list->append(list), *field.record))
            return false;
    }
    return true;
}

bool ReadFast(ondemand::parser& parser, simdjson::padded_string_view text, void* record,
              const Schema& schema) {
    ondemand::document document;
    ondemand::object object;
    if (parser.iterate(text).get(document) || document.get_object().get(object) ||
        !FastReader().Record(object, record, schema))
        return false;
    // Nothing but whitespace may follow the object.
    return document.current_location().error() == simdjson::OUT_OF_BOUNDS;
}

bool ReadEitherWay(ondemand::parser& parser, simdjson::padded_string_view padded, std::string_view text,
                   void* record, const Schema& schema, std::string* error) {
    try {
        if (ReadFast(parser, padded, record, schema)) return true;
    } catch (const std::bad_alloc&) {
        if (error) *error = "out of memory";
        return false;
    }
    return detail::ReadThoroughly(text, record, schema, error);
}

// Reads a copy of `text` with the padding the fast path needs.
bool ReadCopied(ondemand::parser& parser, std::string_view text, void* record, const Schema& schema,
                std::string* error) {
    std::optional<simdjson::padded_string> copy;
    try {
        copy.emplace(text);
    } catch (const std::bad_alloc&) {
        if (error) *error = "out of memory";
        return false;
    }
    return ReadEitherWay(parser, *copy, text, record, schema, error);
}

// A text that fills `buffer`: where it lies when the buffer's capacity holds the padding.
bool ReadBufferWith(ondemand::parser& parser, const std::string& buffer, void* record, const Schema& schema,
                    std::string* error) {
    if (buffer.capacity() - buffer.size() < kSpareCapacity)
        return ReadCopied(parser, buffer, record, schema, error);
    return ReadEitherWay(parser,
                         simdjson::padded_string_view(buffer.data(), buffer.size(), buffer.capacity()),
                         buffer, record, schema, error);
}

}  // namespace

bool Read(std::string_view text, void* record, const Schema& schema, std::string* error) {
    ondemand::parser parser;
    return ReadCopied(parser, text, record, schema, error);
}

bool ReadBuffer(const std::string& buffer, void* record, const Schema& schema, std::string* error) {
    ondemand::parser parser;
    return ReadBufferWith(parser, buffer, record, schema, error);
}

struct KeptReader::Index {
    ondemand::parser parser;
};

KeptReader::KeptReader() : index_(std::make_unique<Index>()) {}
KeptReader::~KeptReader() = default;

bool KeptReader::ReadBuffer(const std::string& buffer, void* record, const Schema& schema,
                            std::string* error) {
    return ReadBufferWith(index_->parser, buffer, record, schema, error);
}

}  // namespace json
}  // namespace engine

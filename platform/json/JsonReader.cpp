#include "platform/json/JsonReader.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "platform/base/Utf8.h"

namespace engine {
namespace json {
namespace {

// Numbers come as their text, so that integers and floats are converted exactly and range-checked here.
// UTF-8 is checked here too, on every name and text (ValidText): rapidjson's own check
// (kParseValidateEncodingFlag) made the whole read 1.6 times slower and lets escaped lone surrogates through.
// Outside strings any byte above 0x7F is a syntax error, so nothing goes unchecked.
constexpr unsigned kParseFlags = rapidjson::kParseNumbersAsStringsFlag;

const char* Expected(Kind kind) {
    switch (kind) {
        case Kind::Int32:
        case Kind::Int64:
            return "an integer";
        case Kind::Float:
            return "a number";
        case Kind::Bool:
            return "true or false";
        case Kind::Text:
            return "text";
        case Kind::Flags:
            return "an array of true/false";
        case Kind::Record:
            return "an object";
        case Kind::RecordList:
            return "an array of objects";
    }
    return "";
}

// Well-formed UTF-8 also rules out the lone surrogates that escapes like "\ud800" decode to.
bool ValidText(const char* text, size_t size) { return utf8::IsValid({text, size}); }

// `number` is a JSON number (the reader checked its form).
template <class Integer>
std::optional<Integer> ToInteger(std::string_view number, std::string& problem) {
    // -2^31 or -2^63, exact in a double.
    constexpr double kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    const char* end = number.data() + number.size();
    Integer value = 0;
    const auto [stop, ec] = std::from_chars(number.data(), end, value);
    if (ec == std::errc() && stop == end) return value;
    // A fraction or an exponent ("1e3", "7.0"): fine when it names a whole number in range.
    double real = 0;
    const bool inRange = ec != std::errc::result_out_of_range &&
                         std::from_chars(number.data(), end, real).ec == std::errc() && real >= kLowest &&
                         real < -kLowest;
    if (!inRange) {
        problem =
            sizeof(Integer) == 4 ? "outside the 32-bit integer range" : "outside the 64-bit integer range";
        return std::nullopt;
    }
    if (real != std::trunc(real)) {
        problem = "expected an integer, found a fraction";
        return std::nullopt;
    }
    return static_cast<Integer>(real);
}

std::optional<float> ToFloat(std::string_view number, std::string& problem) {
    const char* end = number.data() + number.size();
    float value = 0;
    if (std::from_chars(number.data(), end, value).ec == std::errc()) return value;
    // Out of range: fine when it only underflows towards zero.
    double real = 0;
    if (std::from_chars(number.data(), end, real).ec == std::errc() &&
        std::fabs(real) <= std::numeric_limits<float>::max()) {
        return static_cast<float>(real);
    }
    problem = "outside the float range";
    return std::nullopt;
}

// Where the reader stands: in a record (awaiting `field`'s value), or in a list or flag array.
struct Frame {
    enum class Type : uint8_t { Record, List, Flags };
    Type type;
    void* target;                  // the record, the std::vector<Record> or the std::vector<bool>
    const Field* field = nullptr;  // Record: the member being read (null: unknown); else the list's field
    const Schema* schema = nullptr;
    size_t hint = 0;   // Record: where the next name lookup starts (members usually come in table order)
    size_t count = 0;  // List / Flags: elements begun
};

// SAX handler for rapidjson::Reader; returning false stops the parse with `error` set.
class RecordReader {
public:
    RecordReader(void* root, const Schema& schema) : root_(root), rootSchema_(schema) { stack_.reserve(8); }

    const std::string& Error() const { return error_; }

    bool StartObject();
    bool EndObject(rapidjson::SizeType) { return Leave(); }
    bool StartArray();
    bool EndArray(rapidjson::SizeType) { return Leave(); }
    bool Key(const char* name, rapidjson::SizeType length, bool);
    bool String(const char* text, rapidjson::SizeType length, bool);
    bool RawNumber(const char* number, rapidjson::SizeType length, bool);
    bool Bool(bool value);
    bool Null();
    // Numbers arrive as text (kParseNumbersAsStringsFlag); the typed forms are never called.
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }

private:
    bool Ok() const { return error_.empty(); }
    bool Fail(std::string_view problem);
    bool Mismatch(Kind expected, const char* found);
    // Puts a converted number into `member`, or fails with the conversion's problem.
    template <class Value>
    bool Store(const std::optional<Value>& value, void* member, const std::string& problem) {
        if (!value) return Fail(problem);
        *static_cast<Value*>(member) = *value;
        return true;
    }
    bool Deeper();
    bool Leave();
    void* Scalar(const char* found);
    std::string Place() const;

    void* root_;
    const Schema& rootSchema_;
    std::vector<Frame> stack_;
    int skipDepth_ = 0;        // > 0 while inside the value of an unknown member
    std::string unknownName_;  // the last unknown member's name, for error texts
    std::string error_;
};

bool RecordReader::Fail(std::string_view problem) {
    error_ = Place() + ": " + std::string(problem);
    return false;
}

bool RecordReader::Mismatch(Kind expected, const char* found) {
    return Fail(std::string("expected ") + Expected(expected) + ", found " + found);
}

// The path of the value being read, like "videos[3].comments[0].level".
std::string RecordReader::Place() const {
    std::string place;
    for (size_t i = 0; i < stack_.size(); ++i) {
        const Frame& frame = stack_[i];
        if (frame.type != Frame::Type::Record) {
            const size_t index = i + 1 < stack_.size() ? frame.count - 1 : frame.count;
            place += '[';
            place += std::to_string(index);
            place += ']';
        } else if (frame.field) {
            if (!place.empty()) place += '.';
            place += frame.field->name;
        }
    }
    if (skipDepth_ > 0) {
        if (!place.empty()) place += '.';
        place += unknownName_;
    }
    if (place.empty()) return std::string("top level");
    return place;
}

bool RecordReader::Deeper() {
    if (stack_.size() + static_cast<size_t>(skipDepth_) < static_cast<size_t>(kMaxDepth)) return true;
    return Fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
}

// The member the next scalar value belongs to, or null: skipped (Ok()) or misplaced (failed).
void* RecordReader::Scalar(const char* found) {
    if (skipDepth_ > 0) return nullptr;
    if (stack_.empty()) {
        Fail(std::string("expected an object, found ") + found);
        return nullptr;
    }
    Frame& top = stack_.back();
    if (top.type == Frame::Type::Record) return top.field ? top.field->In(top.target) : nullptr;
    Mismatch(top.type == Frame::Type::Flags ? Kind::Bool : Kind::Record, found);
    return nullptr;
}

bool RecordReader::StartObject() {
    if (!Deeper()) return false;
    if (skipDepth_ > 0) {
        ++skipDepth_;
        return true;
    }
    if (stack_.empty()) {
        stack_.push_back({Frame::Type::Record, root_, nullptr, &rootSchema_});
        return true;
    }
    Frame& top = stack_.back();
    if (top.type == Frame::Type::List) {
        ++top.count;
        void* element = top.field->list->append(top.target);
        stack_.push_back({Frame::Type::Record, element, nullptr, top.field->record});
        return true;
    }
    if (top.type == Frame::Type::Flags) return Mismatch(Kind::Bool, "an object");
    if (!top.field) {
        skipDepth_ = 1;  // the value of an unknown member
        return true;
    }
    if (top.field->kind != Kind::Record) return Mismatch(top.field->kind, "an object");
    stack_.push_back({Frame::Type::Record, top.field->In(top.target), nullptr, top.field->record});
    return true;
}

bool RecordReader::StartArray() {
    if (!Deeper()) return false;
    if (skipDepth_ > 0) {
        ++skipDepth_;
        return true;
    }
    if (stack_.empty()) return Fail("expected an object, found an array");
    Frame& top = stack_.back();
    if (top.type != Frame::Type::Record) {
        return Mismatch(top.type == Frame::Type::Flags ? Kind::Bool : Kind::Record, "an array");
    }
    if (!top.field) {
        skipDepth_ = 1;  // the value of an unknown member
        return true;
    }
    const Field& field = *top.field;
    void* target = field.In(top.target);
    if (field.kind == Kind::Flags) {
        static_cast<std::vector<bool>*>(target)->clear();
        stack_.push_back({Frame::Type::Flags, target, &field});
        return true;
    }
    if (field.kind != Kind::RecordList) return Mismatch(field.kind, "an array");
    field.list->clear(target);
    stack_.push_back({Frame::Type::List, target, &field});
    return true;
}

bool RecordReader::Leave() {
    if (skipDepth_ > 0) {
        --skipDepth_;
    } else {
        stack_.pop_back();
    }
    return true;
}

bool RecordReader::Key(const char* name, rapidjson::SizeType length, bool) {
    if (!ValidText(name, length)) return Fail("a member name is not well-formed UTF-8");
    if (skipDepth_ > 0) return true;
    Frame& top = stack_.back();
    const std::span<const Field> fields = top.schema->fields;
    const std::string_view wanted(name, length);
    for (size_t step = 0; step < fields.size(); ++step) {
        const size_t i = (top.hint + step) % fields.size();
        if (fields[i].name == wanted) {
            top.field = &fields[i];
            top.hint = i + 1;
            return true;
        }
    }
    top.field = nullptr;
    unknownName_ = wanted;
    return true;
}

bool RecordReader::String(const char* text, rapidjson::SizeType length, bool) {
    if (!ValidText(text, length)) return Fail("text is not well-formed UTF-8");
    void* member = Scalar("text");
    if (!member) return Ok();
    if (stack_.back().field->kind != Kind::Text) return Mismatch(stack_.back().field->kind, "text");
    static_cast<std::string*>(member)->assign(text, length);
    return true;
}

bool RecordReader::RawNumber(const char* number, rapidjson::SizeType length, bool) {
    void* member = Scalar("a number");
    if (!member) return Ok();
    const Kind kind = stack_.back().field->kind;
    std::string problem;
    if (kind == Kind::Int32) return Store(ToInteger<int32_t>({number, length}, problem), member, problem);
    if (kind == Kind::Int64) return Store(ToInteger<int64_t>({number, length}, problem), member, problem);
    if (kind == Kind::Float) return Store(ToFloat({number, length}, problem), member, problem);
    return Mismatch(kind, "a number");
}

bool RecordReader::Null() {
    if (Scalar("null")) return Mismatch(stack_.back().field->kind, "null");
    return Ok();
}

bool RecordReader::Bool(bool value) {
    if (skipDepth_ == 0 && !stack_.empty() && stack_.back().type == Frame::Type::Flags) {
        ++stack_.back().count;
        static_cast<std::vector<bool>*>(stack_.back().target)->push_back(value);
        return true;
    }
    void* member = Scalar(value ? "true" : "false");
    if (!member) return Ok();
    if (stack_.back().field->kind != Kind::Bool)
        return Mismatch(stack_.back().field->kind, value ? "true" : "false");
    *static_cast<bool*>(member) = value;
    return true;
}

std::string ParseErrorText(const rapidjson::ParseResult& result) {
    return std::string("not valid JSON at byte ") + std::to_string(result.Offset()) + ": " +
           rapidjson::GetParseError_En(result.Code());
}

}  // namespace

bool detail::ReadThoroughly(std::string_view text, void* record, const Schema& schema, std::string* error) {
    RecordReader handler(record, schema);
    rapidjson::Reader reader;
    rapidjson::ParseResult result;
    size_t parsed = 0;
    try {
        // Parsed in place, on a copy: texts and numbers then never pass through the reader's own stack,
        // whose first push offsets a null pointer (undefined behaviour that the sanitizers report).
        std::string copy;
        copy.reserve(text.size() + 1);
        copy.append(text).push_back('\0');
        rapidjson::InsituStringStream stream(copy.data());
        result = reader.Parse<kParseFlags | rapidjson::kParseInsituFlag>(stream, handler);
        parsed = stream.Tell();
    } catch (const std::bad_alloc&) {
        if (error) *error = "out of memory";
        return false;
    }
    if (result.IsError()) {
        if (error) *error = handler.Error().empty() ? ParseErrorText(result) : handler.Error();
        return false;
    }
    // The reader takes a NUL byte for the end of the text: anything after one is not JSON.
    if (parsed != text.size()) {
        if (error) *error = "not valid JSON at byte " + std::to_string(parsed) + ": a NUL character";
        return false;
    }
    return true;
}

#ifndef UPNEST_JSON_SIMDJSON
// Built without simdjson (the web build): this reader is the only one.
bool Read(std::string_view text, void* record, const Schema& schema, std::string* error) {
    return detail::ReadThoroughly(text, record, schema, error);
}

bool ReadBuffer(const std::string& buffer, void* record, const Schema& schema, std::string* error) {
    return detail::ReadThoroughly(buffer, record, schema, error);
}

struct KeptReader::Index {};
KeptReader::KeptReader() = default;
KeptReader::~KeptReader() = default;

bool KeptReader::ReadBuffer(const std::string& buffer, void* record, const Schema& schema,
                            std::string* error) {
    return detail::ReadThoroughly(buffer, record, schema, error);
}
#endif

}  // namespace json
}  // namespace engine

#include "platform/json/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/json/Utf8.h"

namespace engine {
namespace json {
namespace {

constexpr int kIndentWidth = 2;

// A string written through a raw cursor: Reserve() before each put, Finish() once.
class Output {
public:
    Output() : text_(64 * 1024, '\0'), cursor_(text_.data()), end_(text_.data() + text_.size()) {}

    void Reserve(size_t bytes) {
        if (static_cast<size_t>(end_ - cursor_) < bytes) Grow(bytes);
    }
    void Put(char c) { *cursor_++ = c; }
    void Put(const void* bytes, size_t size) {
        std::memcpy(cursor_, bytes, size);
        cursor_ += size;
    }
    void Put(std::string_view text) { Put(text.data(), text.size()); }
    char*& Cursor() { return cursor_; }
    char* End() { return end_; }

    std::string Finish() {
        text_.resize(static_cast<size_t>(cursor_ - text_.data()));
        return std::move(text_);
    }

private:
    void Grow(size_t bytes) {
        const size_t used = static_cast<size_t>(cursor_ - text_.data());
        text_.resize(std::max(text_.size() * 2, used + bytes));
        cursor_ = text_.data() + used;
        end_ = text_.data() + text_.size();
    }

    std::string text_;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
};

void NewLine(Output& out, int depth) {
    const size_t spaces = static_cast<size_t>(depth) * kIndentWidth;
    out.Reserve(spaces + 1);
    out.Put('\n');
    std::memset(out.Cursor(), ' ', spaces);
    out.Cursor() += spaces;
}

// Eight bytes at once: true when any is a control character, '"', '\\' or outside ASCII.
bool NeedsAttention(uint64_t word) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    auto hasZero = [](uint64_t v) { return (v - kOnes) & ~v & kHigh; };
    const uint64_t below20 = (word - kOnes * 0x20) & ~word;
    return ((word | below20 | hasZero(word ^ (kOnes * '"')) | hasZero(word ^ (kOnes * '\\'))) & kHigh) != 0;
}

// Length of the longest prefix of `s` that is copied as it is: printable ASCII other than '"' and '\\',
// and well-formed multi-byte UTF-8.
size_t PlainPrefix(const unsigned char* s, size_t n) {
    size_t i = 0;
    while (i < n) {
        if (n - i >= 8) {
            uint64_t word;
            std::memcpy(&word, s + i, 8);
            if (!NeedsAttention(word)) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = s[i];
        if (c < 0x80) {
            if (c < 0x20 || c == '"' || c == '\\') return i;
            ++i;
            continue;
        }
        const size_t length = utf8::SequenceLength(s + i, n - i);
        if (length == 0) return i;
        i += length;
    }
    return n;
}

// Writes the escape for one ASCII byte, or U+FFFD for an ill-formed byte. Needs 6 bytes of room.
void PutSpecial(Output& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
        case '"': out.Put("\\\"", 2); return;
        case '\\': out.Put("\\\\", 2); return;
        case '\b': out.Put("\\b", 2); return;
        case '\f': out.Put("\\f", 2); return;
        case '\n': out.Put("\\n", 2); return;
        case '\r': out.Put("\\r", 2); return;
        case '\t': out.Put("\\t", 2); return;
        default: break;
    }
    if (c >= 0x80) {
        out.Put(utf8::kReplacement);
        return;
    }
    const char escape[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
    out.Put(escape, sizeof escape);
}

void PutText(Output& out, std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    out.Reserve(n + 2);
    out.Put('"');
    for (;;) {
        const size_t plain = PlainPrefix(s, n);
        out.Reserve(plain + 7);
        out.Put(s, plain);
        if (plain == n) break;
        PutSpecial(out, s[plain]);
        s += plain + 1;
        n -= plain + 1;
    }
    out.Put('"');
}

void PutInt(Output& out, int32_t value) {
    out.Reserve(11);
    out.Cursor() = std::to_chars(out.Cursor(), out.End(), value).ptr;
}

void PutFloat(Output& out, float value) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    if (std::isnan(value)) value = 0.0f;
    if (std::isinf(value)) value = value > 0 ? kLargest : -kLargest;
    out.Reserve(16);
    out.Cursor() = std::to_chars(out.Cursor(), out.End(), value).ptr;
}

void PutBool(Output& out, bool value) {
    out.Reserve(5);
    if (value) {
        out.Put("true", 4);
    } else {
        out.Put("false", 5);
    }
}

void PutRecord(Output& out, const void* record, const Schema& schema, int depth);

// Writes `count` elements, one per line at `depth` + 1, each by `put(i)`.
template <class PutElement>
void PutArray(Output& out, size_t count, int depth, PutElement put) {
    out.Reserve(2);
    out.Put('[');
    if (count == 0) {
        out.Put(']');
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) {
            out.Reserve(1);
            out.Put(',');
        }
        NewLine(out, depth + 1);
        put(i);
    }
    NewLine(out, depth);
    out.Reserve(1);
    out.Put(']');
}

void PutValue(Output& out, const Field& field, const void* value, int depth) {
    switch (field.kind) {
        case Kind::Int32: return PutInt(out, *static_cast<const int32_t*>(value));
        case Kind::Float: return PutFloat(out, *static_cast<const float*>(value));
        case Kind::Bool: return PutBool(out, *static_cast<const bool*>(value));
        case Kind::Text: return PutText(out, *static_cast<const std::string*>(value));
        case Kind::Flags: {
            const auto& flags = *static_cast<const std::vector<bool>*>(value);
            return PutArray(out, flags.size(), depth, [&](size_t i) { PutBool(out, flags[i]); });
        }
        case Kind::Record: return PutRecord(out, value, *field.record, depth);
        case Kind::RecordList:
            return PutArray(out, field.list->size(value), depth,
                            [&](size_t i) { PutRecord(out, field.list->at(value, i), *field.record, depth + 1); });
    }
}

void PutRecord(Output& out, const void* record, const Schema& schema, int depth) {
    out.Reserve(1);
    out.Put('{');
    bool first = true;
    for (const Field& field : schema.fields) {
        if (!first) {
            out.Reserve(1);
            out.Put(',');
        }
        first = false;
        NewLine(out, depth + 1);
        out.Reserve(field.name.size() + 4);
        out.Put('"');
        out.Put(field.name);
        out.Put("\": ", 3);
        PutValue(out, field, field.In(record), depth + 1);
    }
    NewLine(out, depth);
    out.Reserve(1);
    out.Put('}');
}

}  // namespace

std::string Write(const void* record, const Schema& schema) {
    Output out;
    PutRecord(out, record, schema, 0);
    return out.Finish();
}

}  // namespace json
}  // namespace engine

#include "platform/json/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/base/Utf8.h"

namespace engine {
namespace json {
namespace {

constexpr size_t kIndentWidth = 2;
constexpr size_t kNumberRoom = 24;  // the longest int64 text is 20 characters, the shortest float's 15

// '\n' and the indent of up to 15 levels written with one fixed-size copy; deeper levels take more.
constexpr size_t kLineRoom = 32;
constexpr char kNewLine[kLineRoom + 1] = "\n                               ";

// Sizes `text` to `size` keeping its bytes; the new ones are left as they are, to be overwritten: filling
// them first would be one more pass over a large save's text.
void ResizeForWriting(std::string& text, size_t size) {
#if defined(__cpp_lib_string_resize_and_overwrite)
    text.resize_and_overwrite(size, [](char*, size_t n) { return n; });
#else
    text.resize(size);
#endif
}

// A string written through a raw cursor: Reserve() before each put, Finish() once. With a sink, what is
// written so far goes to the sink whenever a Reserve does not fit, and the buffer starts over.
class Output {
public:
    explicit Output(size_t expectedSize, const PieceSink* sink = nullptr) : sink_(sink) {
        ResizeForWriting(text_, expectedSize);
        cursor_ = text_.data();
        end_ = text_.data() + text_.size();
    }

    void Reserve(size_t bytes) {
        if (static_cast<size_t>(end_ - cursor_) < bytes) Grow(bytes);
    }
    void Put(char c) { *cursor_++ = c; }
    void Put(const void* bytes, size_t size) {
        std::memcpy(cursor_, bytes, size);
        cursor_ += size;
    }
    void Put(std::string_view text) { Put(text.data(), text.size()); }
    // Copies a fixed `Room` bytes (one inlined move) but keeps only `size` of them. Reserve(Room) first.
    template <size_t Room>
    void PutPadded(const char* bytes, size_t size) {
        std::memcpy(cursor_, bytes, Room);
        cursor_ += size;
    }
    char*& Cursor() { return cursor_; }
    char* End() { return end_; }

    std::string Finish() {
        text_.resize(Used());
        return std::move(text_);
    }
    // With a sink: hands over the rest.
    void FinishPieces() {
        if (Used() > 0) (*sink_)(std::span<char>(text_.data(), Used()));
        cursor_ = text_.data();
    }

private:
    size_t Used() const { return static_cast<size_t>(cursor_ - text_.data()); }

    // Puts only ever write whole characters, so a piece handed over here ends between two of them.
    void Grow(size_t bytes) {
        size_t used = Used();
        if (sink_ && used > 0) {
            (*sink_)(std::span<char>(text_.data(), used));
            used = 0;
        }
        if (text_.size() - used < bytes) ResizeForWriting(text_, std::max(text_.size() * 2, used + bytes));
        cursor_ = text_.data() + used;
        end_ = text_.data() + text_.size();
    }

    std::string text_;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    const PieceSink* sink_;
};

// ---- size estimate: a cheap walk, so that the text is written into one allocation ----
//
// A long list is estimated from an even sample of its elements, and the whole gets a margin: room that is
// never written costs no memory (its pages are never touched), while a short estimate costs a copy of the
// text.
constexpr size_t kSampledElements = 32;

size_t EstimateRecord(const void* record, const Schema& schema, size_t depth);

size_t EstimateValue(const Field& field, const void* value, size_t depth) {
    const size_t line = depth * kIndentWidth + 2;
    switch (field.kind) {
        case Kind::Int32:
        case Kind::Int64:
        case Kind::Float:
        case Kind::Bool:
            return kNumberRoom;
        case Kind::Text:
            return static_cast<const std::string*>(value)->size() + 8;
        case Kind::Flags:
            return static_cast<const std::vector<bool>*>(value)->size() * (line + 8) + line;
        case Kind::Record:
            return EstimateRecord(value, *field.record, depth);
        case Kind::RecordList: {
            const size_t count = field.list->size(value);
            const size_t step = std::max<size_t>(count / kSampledElements, 1);
            size_t sampled = 0, sampledBytes = 0;
            for (size_t i = 0; i < count; i += step, ++sampled)
                sampledBytes += line + EstimateRecord(field.list->at(value, i), *field.record, depth + 1);
            if (sampled == count) return line + sampledBytes;
            return line + sampledBytes * count / sampled;
        }
    }
    return 0;
}

size_t EstimateRecord(const void* record, const Schema& schema, size_t depth) {
    size_t total = (depth + 1) * kIndentWidth + 4;
    for (const Field& field : schema.fields) {
        total += (depth + 1) * kIndentWidth + 2 + field.key.size +
                 EstimateValue(field, field.In(record), depth + 1);
    }
    return total;
}

// ---- values ----

// Room for a line break and the indent at `depth`, a key and a number.
size_t LineRoom(size_t depth) {
    return 1 + kLineRoom + depth * kIndentWidth + KeyText::kCapacity + kNumberRoom;
}

// Needs LineRoom(depth) reserved.
void NewLine(Output& out, size_t depth) {
    size_t spaces = depth * kIndentWidth;
    const size_t first = std::min(spaces, kLineRoom - 1);  // kNewLine holds '\n' and kLineRoom - 1 spaces
    out.PutPadded<kLineRoom>(kNewLine, first + 1);
    for (spaces -= first; spaces > 0; --spaces) out.Put(' ');
}

// Needs LineRoom reserved.
void PutKey(Output& out, const KeyText& key) {
    if (key.size <= 16) return out.PutPadded<16>(key.bytes, key.size);
    if (key.size <= 32) return out.PutPadded<32>(key.bytes, key.size);
    out.PutPadded<KeyText::kCapacity>(key.bytes, key.size);
}

bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// Eight ASCII bytes at once: true when none is a control character, '"', '\\' or above 0x7F.
bool EightPlainAscii(const unsigned char* s) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    uint64_t word;
    std::memcpy(&word, s, 8);
    auto hasZero = [](uint64_t v) { return (v - kOnes) & ~v & kHigh; };
    const uint64_t below20 = (word - kOnes * 0x20) & ~word;
    return ((word | below20 | hasZero(word ^ (kOnes * '"')) | hasZero(word ^ (kOnes * '\\'))) & kHigh) == 0;
}

// Length of the longest prefix of `s` that is copied as it is: printable ASCII other than '"' and '\\',
// and well-formed multi-byte UTF-8.
size_t PlainPrefix(const unsigned char* s, size_t n) {
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c >= 0x80) {
            const size_t run = utf8::CommonThreeByteRun(s + i, n - i);
            if (run > 0) {
                i += run;
                continue;
            }
            const size_t length = utf8::SequenceLength(s + i, n - i);
            if (length == 0) return i;
            i += length;
        } else if (n - i >= 8 && EightPlainAscii(s + i)) {
            i += 8;
        } else if (NeedsEscape(c)) {
            return i;
        } else {
            ++i;
        }
    }
    return n;
}

// Writes the escape of one ASCII byte, or U+FFFD for an ill-formed byte. Needs 6 bytes of room.
void PutSpecial(Output& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    static constexpr char kShort[] = "\"\"\\\\\bb\ff\nn\rr\tt";
    if (c >= 0x80) return out.Put(utf8::kReplacement);
    for (size_t i = 0; i + 1 < sizeof kShort; i += 2) {
        if (kShort[i] == static_cast<char>(c)) {
            out.Put('\\');
            return out.Put(kShort[i + 1]);
        }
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

// Scalars need kNumberRoom reserved (LineRoom includes it).
void PutInt(Output& out, int64_t value) { out.Cursor() = std::to_chars(out.Cursor(), out.End(), value).ptr; }

void PutFloat(Output& out, float value) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    if (std::isnan(value)) value = 0.0f;
    if (std::isinf(value)) value = value > 0 ? kLargest : -kLargest;
    out.Cursor() = std::to_chars(out.Cursor(), out.End(), value).ptr;
}

void PutBool(Output& out, bool value) { out.PutPadded<8>(value ? "true\0\0\0" : "false\0\0", value ? 4 : 5); }

void PutRecord(Output& out, const void* record, const Schema& schema, size_t depth);

// Writes `count` elements, one per line at `depth` + 1, each by `put(i)`.
template <class PutElement>
void PutArray(Output& out, size_t count, size_t depth, PutElement put) {
    out.Reserve(2);
    out.Put('[');
    if (count == 0) return out.Put(']');
    for (size_t i = 0; i < count; ++i) {
        out.Reserve(LineRoom(depth + 1));
        if (i > 0) out.Put(',');
        NewLine(out, depth + 1);
        put(i);
    }
    out.Reserve(LineRoom(depth));
    NewLine(out, depth);
    out.Put(']');
}

void PutValue(Output& out, const Field& field, const void* value, size_t depth) {
    switch (field.kind) {
        case Kind::Int32:
            return PutInt(out, *static_cast<const int32_t*>(value));
        case Kind::Int64:
            return PutInt(out, *static_cast<const int64_t*>(value));
        case Kind::Float:
            return PutFloat(out, *static_cast<const float*>(value));
        case Kind::Bool:
            return PutBool(out, *static_cast<const bool*>(value));
        case Kind::Text:
            return PutText(out, *static_cast<const std::string*>(value));
        case Kind::Flags: {
            const auto& flags = *static_cast<const std::vector<bool>*>(value);
            return PutArray(out, flags.size(), depth, [&](size_t i) { PutBool(out, flags[i]); });
        }
        case Kind::Record:
            return PutRecord(out, value, *field.record, depth);
        case Kind::RecordList:
            return PutArray(out, field.list->size(value), depth, [&](size_t i) {
                PutRecord(out, field.list->at(value, i), *field.record, depth + 1);
            });
    }
}

void PutRecord(Output& out, const void* record, const Schema& schema, size_t depth) {
    out.Reserve(1);
    out.Put('{');
    bool first = true;
    for (const Field& field : schema.fields) {
        out.Reserve(LineRoom(depth + 1));
        if (!first) out.Put(',');
        first = false;
        NewLine(out, depth + 1);
        PutKey(out, field.key);
        PutValue(out, field, field.In(record), depth + 1);
    }
    out.Reserve(LineRoom(depth));
    NewLine(out, depth);
    out.Put('}');
}

}  // namespace

std::string Write(const void* record, const Schema& schema) {
    const size_t estimate = EstimateRecord(record, schema, 0);
    Output out(estimate + estimate / 16);
    PutRecord(out, record, schema, 0);
    return out.Finish();
}

void WriteInPieces(const void* record, const Schema& schema, size_t pieceBytes, const PieceSink& sink) {
    Output out(std::max<size_t>(pieceBytes, 1), &sink);
    PutRecord(out, record, schema, 0);
    out.FinishPieces();
}

}  // namespace json
}  // namespace engine

#pragma once
// Describing a plain record for JSON, once. A record's field table drives both the writer (JsonWriter.h)
// and the reader (JsonReader.h), so saving and loading cannot drift apart:
//
//   template <> struct engine::json::Fields<Package> {
//       static constexpr engine::json::Field list[] = {
//           engine::json::FieldOf<&Package::packageId>("packageId"),
//           engine::json::FieldOf<&Package::packageName>("packageName"),
//       };
//   };
//
// The order of the table is the order of the members in the JSON text. Member types: int (32 bits), int64_t,
// float, bool, std::string (UTF-8 text), std::vector<bool> (an array of true/false), a described record (a
// nested object) and std::vector of a described record (an array of objects). Describe a nested record before
// the records that hold it. Field names are plain ASCII identifiers of at most 44 characters (checked at
// compile time), so they are written without escaping.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
namespace json {

enum class Kind : uint8_t { Int32, Int64, Float, Bool, Text, Flags, Record, RecordList };

struct Schema;

// What the writer and reader need of a std::vector<Record> whose element type only the table knows.
struct ListOps {
    size_t (*size)(const void* list);
    const void* (*at)(const void* list, size_t index);
    void* (*append)(void* list);  // appends a default-constructed element and returns it
    void (*clear)(void* list);
    void (*reserve)(void* list, size_t count);
};

// `"name": ` ready to copy, padded so the writer can copy it with one fixed-size move.
struct KeyText {
    static constexpr size_t kCapacity = 48;
    char bytes[kCapacity];
    uint8_t size;
};

struct Field {
    std::string_view name;
    KeyText key;
    Kind kind;
    void* (*member)(void* record);  // the member inside `record`
    const Schema* record;           // Record: its table; RecordList: the element's table
    const ListOps* list;            // RecordList only

    const void* In(const void* record) const { return member(const_cast<void*>(record)); }
    void* In(void* record) const { return member(record); }
};

struct Schema {
    std::span<const Field> fields;
};

// Specialise for each record: `static constexpr Field list[] = { FieldOf<&R::a>("a"), ... };`
template <class Record>
struct Fields;

template <class T>
concept Described = requires {
    Fields<T>::list;
};

template <Described Record>
inline constexpr Schema kSchema{Fields<Record>::list};

namespace detail {

template <class T>
struct MemberTraits;
template <class C, class V>
struct MemberTraits<V C::*> {
    using Class = C;
    using Value = V;
};

template <class T>
struct ListElement {
    using Type = void;
};
template <class T, class A>
struct ListElement<std::vector<T, A>> {
    using Type = T;
};

template <auto Member>
void* MemberAddress(void* record) {
    using Class = typename MemberTraits<decltype(Member)>::Class;
    return &(static_cast<Class*>(record)->*Member);
}

template <class T>
inline constexpr ListOps kListOps{
    [](const void* list) { return static_cast<const std::vector<T>*>(list)->size(); },
    [](const void* list, size_t index) -> const void* {
        return &(*static_cast<const std::vector<T>*>(list))[index];
    },
    [](void* list) -> void* { return &static_cast<std::vector<T>*>(list)->emplace_back(); },
    [](void* list) { static_cast<std::vector<T>*>(list)->clear(); },
    [](void* list, size_t count) { static_cast<std::vector<T>*>(list)->reserve(count); },
};

template <class V>
constexpr Kind KindOf() {
    using Element = typename ListElement<V>::Type;
    if constexpr (std::is_same_v<V, int32_t>)
        return Kind::Int32;
    else if constexpr (std::is_same_v<V, int64_t>)
        return Kind::Int64;
    else if constexpr (std::is_same_v<V, float>)
        return Kind::Float;
    else if constexpr (std::is_same_v<V, bool>)
        return Kind::Bool;
    else if constexpr (std::is_same_v<V, std::string>)
        return Kind::Text;
    else if constexpr (std::is_same_v<V, std::vector<bool>>)
        return Kind::Flags;
    else if constexpr (Described<V>)
        return Kind::Record;
    else if constexpr (Described<Element>)
        return Kind::RecordList;
    else
        static_assert(sizeof(V) == 0, "member type has no JSON form (describe the record first?)");
}

constexpr bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() + 4 > KeyText::kCapacity) return false;
    for (char c : name) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) return false;
    }
    return true;
}

constexpr KeyText MakeKey(std::string_view name) {
    KeyText key{};
    size_t n = 0;
    key.bytes[n++] = '"';
    for (char c : name) key.bytes[n++] = c;
    key.bytes[n++] = '"';
    key.bytes[n++] = ':';
    key.bytes[n++] = ' ';
    key.size = static_cast<uint8_t>(n);
    return key;
}

}  // namespace detail

// The table entry for `Member` (a pointer to a data member) under `name`.
template <auto Member>
consteval Field FieldOf(std::string_view name) {
    using Value = typename detail::MemberTraits<decltype(Member)>::Value;
    using Element = typename detail::ListElement<Value>::Type;
    constexpr Kind kind = detail::KindOf<Value>();
    if (!detail::IsPlainName(name))
        throw "a field name must be a plain ASCII identifier of at most 44 characters";
    Field field{name, detail::MakeKey(name), kind, &detail::MemberAddress<Member>, nullptr, nullptr};
    if constexpr (kind == Kind::Record) field.record = &kSchema<Value>;
    if constexpr (kind == Kind::RecordList) {
        field.record = &kSchema<Element>;
        field.list = &detail::kListOps<Element>;
    }
    return field;
}

}  // namespace json
}  // namespace engine

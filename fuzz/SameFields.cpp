/*
 * Compares two records field by field as their schema lists them and returns the path of the first
 * field that differs, or nothing if they match. FirstDifference walks the fields and
 * FieldDifference compares one by its kind, calling back into FirstDifference for nested records
 * and list items. The records come as untyped pointers, so both must really be of the type the
 * schema describes.
 */
#include "fuzz/SameFields.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace fuzz {
namespace {

using engine::json::Field;
using engine::json::Kind;

// T must be the type actually stored in the field, as the cast is unchecked.
template <class T>
bool Same(const Field& field, const void* a, const void* b) {
    return *static_cast<const T*>(field.In(a)) == *static_cast<const T*>(field.In(b));
}

std::optional<std::string> FieldDifference(const Field& field, const void* a, const void* b) {
    const std::string name(field.name);
    switch (field.kind) {
        case Kind::Int32:
            return Same<int32_t>(field, a, b) ? std::nullopt : std::optional(name);
        case Kind::Int64:
            return Same<int64_t>(field, a, b) ? std::nullopt : std::optional(name);
        case Kind::Bool:
            return Same<bool>(field, a, b) ? std::nullopt : std::optional(name);
        case Kind::Text:
            return Same<std::string>(field, a, b) ? std::nullopt : std::optional(name);
        case Kind::Flags:
            return Same<std::vector<bool>>(field, a, b) ? std::nullopt : std::optional(name);
        case Kind::Float: {
            // Compares bits, not values: a NaN matches an identical NaN, while 0.0 and -0.0
            // differ, the reverse of ==.
            const auto bits = [&](const void* r) {
                return std::bit_cast<uint32_t>(*static_cast<const float*>(field.In(r)));
            };
            return bits(a) == bits(b) ? std::nullopt : std::optional(name);
        }
        case Kind::Record: {
            const auto inner = FirstDifference(field.In(a), field.In(b), *field.record);
            return inner ? std::optional(name + "." + *inner) : std::nullopt;
        }
        case Kind::RecordList: {
            const void* listA = field.In(a);
            const void* listB = field.In(b);
            const size_t size = field.list->size(listA);
            // Checked before the loop, which uses the first list's size to index both.
            if (size != field.list->size(listB)) return name + " (length)";
            for (size_t i = 0; i < size; ++i) {
                const auto inner =
                    FirstDifference(field.list->at(listA, i), field.list->at(listB, i), *field.record);
                // A difference in field "x" of the third item of list "l" comes out as "l[2].x".
                if (inner) return name + "[" + std::to_string(i) + "]." + *inner;
            }
            return std::nullopt;
        }
    }
    // Reached only by a kind with no case above, which is reported as a difference instead of
    // passing unnoticed.
    return name;
}

}  // namespace

std::optional<std::string> FirstDifference(const void* a, const void* b, const engine::json::Schema& schema) {
    for (const Field& field : schema.fields)
        if (auto difference = FieldDifference(field, a, b)) return difference;
    return std::nullopt;
}

}  // namespace fuzz

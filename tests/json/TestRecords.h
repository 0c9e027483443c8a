/*
 * Structs with default member values, each paired with a Fields specialization whose constexpr
 * list ties JSON keys to member pointers. A struct and its list have to change together, since a
 * member gets its key only there. Nest recurses down to Nest<0>, so both the struct and its list
 * need a general form and an ending form.
 */
#pragma once
// Small records with every kind of member, described for JSON.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonSchema.h"

namespace test {

struct Leaf {
    std::string label;
    int count = 7;
    bool on = false;
};

struct Box {
    int id = 1;
    float weight = 2.5f;
    std::string title = "fresh";
    std::vector<bool> flags = {true, false};
    Leaf leaf;
    std::vector<Leaf> leaves;
};

// Sums that pass the 32-bit range.
struct Totals {
    int64_t sum = 0;
    int count = 0;
};

// Nest<N> holds Nest<N - 1>: records nested as deep as a test needs.
template <int N>
struct Nest {
    Nest<N - 1> inner;
    // Nest<2> has depth 2, its inner 1 and the innermost 0, so the levels can be told apart.
    int depth = N;
};
// Ends the recursion: without it Nest<0> would ask for Nest<-1>, and so on without end.
template <>
struct Nest<0> {
    int depth = 0;
};

}  // namespace test

namespace engine::json {

template <>
struct Fields<test::Leaf> {
    static constexpr Field list[] = {
        FieldOf<&test::Leaf::label>("label"),
        FieldOf<&test::Leaf::count>("count"),
        FieldOf<&test::Leaf::on>("on"),
    };
};

template <>
struct Fields<test::Box> {
    static constexpr Field list[] = {
        FieldOf<&test::Box::id>("id"),         FieldOf<&test::Box::weight>("weight"),
        FieldOf<&test::Box::title>("title"),   FieldOf<&test::Box::flags>("flags"),
        FieldOf<&test::Box::leaf>("leaf"),     FieldOf<&test::Box::leaves>("leaves"),
    };
};

template <>
struct Fields<test::Totals> {
    static constexpr Field list[] = {
        FieldOf<&test::Totals::sum>("sum"),
        FieldOf<&test::Totals::count>("count"),
    };
};

template <int N>
struct Fields<test::Nest<N>> {
    static constexpr Field list[] = {
        FieldOf<&test::Nest<N>::inner>("inner"),
        FieldOf<&test::Nest<N>::depth>("depth"),
    };
};
// Nest<0> has no inner member, so the general list would not compile for it.
template <>
struct Fields<test::Nest<0>> {
    static constexpr Field list[] = {FieldOf<&test::Nest<0>::depth>("depth")};
};

}  // namespace engine::json

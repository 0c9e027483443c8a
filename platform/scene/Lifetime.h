#pragma once
// The identity of a scene object or component: each owns one token, and Refs watch it to see it go.
#include <memory>

namespace engine {

struct Lifetime {};
using LifetimeToken = std::shared_ptr<Lifetime>;

}  // namespace engine

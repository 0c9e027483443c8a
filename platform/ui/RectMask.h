#pragma once
// Clips its children to its own rectangle: they draw only inside it, and presses outside it do not reach
// them (a scroll view's viewport).
#include "platform/scene/Component.h"

namespace engine {

class RectMask : public ComponentOf<RectMask> {};

}  // namespace engine

#pragma once
// Draws some of its object's children beneath all their siblings, whatever their child order, which code
// may rely on (children found by index): first those in `beneath`, in the list's order, then the others in
// child order. The renderer and the event path walk them in this order (CanvasWalk.h), so a press reaches
// the child drawn on top.
#include <span>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {

class DrawOrder : public ComponentOf<DrawOrder> {
public:
    std::vector<Ref<GameObject>> beneath;  // children of this object; anything else is passed over

    // The children in drawing order; valid until the next call.
    std::span<Transform* const> Children() const;

private:
    mutable std::vector<Transform*> order_;
};

}  // namespace engine

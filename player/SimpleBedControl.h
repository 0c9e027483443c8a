#pragma once
// The makeshift bed, which gives way to the real bed: once the bed's object is shown in the room, the
// makeshift bed hides itself, and with it its prompt and use. It never comes back within the scene.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class SimpleBedControl : public engine::ComponentOf<SimpleBedControl> {
public:
    engine::Ref<engine::GameObject> bed;  // the real bed, a product object

    void Update() override;
};

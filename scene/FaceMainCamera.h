#pragma once
// Turns its object about the vertical axis, every frame, so that its forward axis (+Z) faces the main
// camera (a sign, a flat picture of a tree). Tilt and roll are dropped.
#include "platform/scene/Component.h"

class FaceMainCamera : public engine::ComponentOf<FaceMainCamera> {
public:
    void Update() override;
};

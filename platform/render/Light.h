#pragma once
// The sun: a directional light along its object's forward axis, and the scene's ambient and sky. A
// lamp: one soft point light at its object (the room's ceiling lamp), no shadows.
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace engine {

class Light : public ComponentOf<Light> {
public:
    glm::vec3 color{1.0f, 0.95f, 0.85f};
    float intensity = 1.0f;
    bool shadows = true;
    glm::vec3 ambientSky{0.45f, 0.50f, 0.60f};
    glm::vec3 ambientGround{0.25f, 0.22f, 0.20f};
    glm::vec3 skyZenith{0.32f, 0.55f, 0.90f};
    glm::vec3 skyHorizon{0.80f, 0.88f, 0.96f};
};

class Lamp : public ComponentOf<Lamp> {
public:
    glm::vec3 color{1.0f, 0.85f, 0.65f};
    float intensity = 1.0f;
    float range = 6.0f;  // world units; the light fades to nothing there
};

}  // namespace engine

#pragma once
// What a scene object looks like: a built-in shape sized by the object's scale, and its material. Data only:
// the windowed renderer draws it, headless runs ignore it.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/scene/Component.h"

namespace engine {

struct Material {
    glm::vec4 color{1.0f};
    std::string texture;  // a picture by name (sprites/<name>.png in the packaged data), empty for none
    glm::vec2 uvScale{1.0f};
    bool lit = true;
    float specular = 0.0f;
    bool castsShadows = true;
    bool transparent = false;
};

class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    // Unit shapes: a 1 m cube, a 1 m sphere, a cylinder and a capsule 1 m across and 2 m tall, a plane of
    // 1 x 1 m in XZ facing +Y, a quad of 1 x 1 m in XY facing -Z (screens).
    enum class Shape { Box, Sphere, Cylinder, Capsule, Plane, Quad };
    Shape shape = Shape::Box;
    Material material;
    // A world canvas (by object name) drawn onto this mesh as its texture: the laptop screen.
    std::string canvasTexture;
    // Touches through the main camera that land on this mesh (a Quad) reach the canvas. The scene
    // switches it on while the screen is meant to be used (the player seated at the laptop).
    bool canvasPointers = false;
};

}  // namespace engine

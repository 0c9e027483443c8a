#pragma once
// Building blocks for the house and the yard: shaped, coloured parts placed in their parent's frame,
// with colliders where the player must not walk through. Units are metres (see Room.cpp for the plan).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <utility>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace house {

using Shape = engine::MeshRenderer::Shape;

struct Look {
    Look(glm::vec4 color, std::string texture = "", glm::vec2 uvScale = glm::vec2(1.0f),
         float specular = 0.0f, bool castsShadows = true, bool lit = true)
        : color(color),
          texture(std::move(texture)),
          uvScale(uvScale),
          specular(specular),
          castsShadows(castsShadows),
          lit(lit) {}
    glm::vec4 color;
    std::string texture;  // a surface picture or pattern (see SurfacePatterns.h); empty: plain
    glm::vec2 uvScale;
    float specular;
    bool castsShadows;
    bool lit;
};

// An empty object: a group, a place (a spawn point, a view), or the parent of a piece of furniture.
engine::GameObject& Group(engine::GameObject& parent, const std::string& name, glm::vec3 position,
                          glm::vec3 eulerDegrees = glm::vec3(0.0f));
engine::GameObject& Group(engine::Scene& scene, const std::string& name, glm::vec3 position,
                          glm::vec3 eulerDegrees = glm::vec3(0.0f));
// A visible part: `size` is the shape's scale (a Box of size s is s metres; a Cylinder of size
// (d, h, d) is d across and 2h tall, as the unit shapes are).
engine::GameObject& Part(engine::GameObject& parent, const std::string& name, Shape shape, glm::vec3 position,
                         glm::vec3 size, const Look& look, glm::vec3 eulerDegrees = glm::vec3(0.0f));
// A part that also blocks: a box collider of its own size.
engine::GameObject& Solid(engine::GameObject& parent, const std::string& name, glm::vec3 position,
                          glm::vec3 size, const Look& look, glm::vec3 eulerDegrees = glm::vec3(0.0f));
// A collider without a look on `object`, in its local units (for furniture built of many parts).
void Blocker(engine::GameObject& object, glm::vec3 size, glm::vec3 center, bool isTrigger = false);

// Colours from 0..255 values.
constexpr glm::vec4 Rgb(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace house

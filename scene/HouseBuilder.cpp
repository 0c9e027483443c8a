/*
 * Places objects for the house and yard by layering helpers: a Group is an empty placed object, a
 * Part is a Group with a mesh, and a Solid is a Part with a collider. The new object belongs to
 * the scene, and the returned reference lets callers hang children on it or adjust it. Positions
 * and angles are in the parent's frame.
 */
#include "scene/HouseBuilder.h"

#include "platform/physics/BoxCollider.h"

namespace house {

engine::GameObject& Group(engine::GameObject& parent, const std::string& name, glm::vec3 position,
                          glm::vec3 eulerDegrees) {
    engine::GameObject& object = parent.scene().CreateObject(name, &parent.transform());
    // Copied once, at creation: changing the parent's layer later leaves existing children where
    // they were.
    object.layer = parent.layer;
    object.transform().localPosition = position;
    object.transform().SetLocalEulerAngles(eulerDegrees);
    return object;
}

engine::GameObject& Group(engine::Scene& scene, const std::string& name, glm::vec3 position,
                          glm::vec3 eulerDegrees) {
    // A root object has no parent, so no layer is copied here.
    engine::GameObject& object = scene.CreateObject(name);
    object.transform().localPosition = position;
    object.transform().SetLocalEulerAngles(eulerDegrees);
    return object;
}

engine::GameObject& Part(engine::GameObject& parent, const std::string& name, Shape shape, glm::vec3 position,
                         glm::vec3 size, const Look& look, glm::vec3 eulerDegrees) {
    engine::GameObject& object = Group(parent, name, position, eulerDegrees);
    // The scale sits on the part itself and would stretch its children too, so composite pieces
    // hang from an unscaled Group.
    object.transform().localScale = size;
    auto& mesh = object.AddComponent<engine::MeshRenderer>();
    mesh.shape = shape;
    mesh.material.color = look.color;
    mesh.material.texture = look.texture;
    mesh.material.uvScale = look.uvScale;
    mesh.material.specular = look.specular;
    mesh.material.castsShadows = look.castsShadows;
    mesh.material.lit = look.lit;
    // Derived from alpha: Rgb(220, 236, 244, 170) gives about 0.67 and turns transparency on,
    // while the default 255 gives exactly 1.
    mesh.material.transparent = look.color.a < 1.0f;
    return object;
}

engine::GameObject& Solid(engine::GameObject& parent, const std::string& name, glm::vec3 position,
                          glm::vec3 size, const Look& look, glm::vec3 eulerDegrees) {
    engine::GameObject& object = Part(parent, name, Shape::Box, position, size, look, eulerDegrees);
    object.AddComponent<engine::BoxCollider>();  // a unit box, scaled with the object
    return object;
}

void Blocker(engine::GameObject& object, glm::vec3 size, glm::vec3 center, bool isTrigger) {
    auto& collider = object.AddComponent<engine::BoxCollider>();
    // On an unscaled Group these local units are metres.
    collider.size = size;
    collider.center = center;
    collider.isTrigger = isTrigger;
}

}  // namespace house

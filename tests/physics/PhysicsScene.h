#pragma once
// A bare scene of box colliders for the physics tests.
#include <glm/vec3.hpp>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"

struct PhysicsScene {
    engine::Scene scene;

    // In a running scene the box joins the world as it is added: the sync gives it its settings.
    engine::BoxCollider& Box(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0,
                             bool trigger = false) {
        engine::GameObject& object = scene.CreateObject(name);
        object.layer = layer;
        object.transform().localPosition = position;
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        box.SyncTransform();
        return box;
    }
};

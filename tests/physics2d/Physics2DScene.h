#pragma once
// A bare started scene for the 2D physics tests: bodies and colliders made in a line each, frames of one
// fixed step, and a component that writes down the contacts it is told of.
#include <functional>
#include <string>
#include <vector>

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/Scene.h"

// Each contact as "kind other", e.g. "enter Ground"; `react` runs after the note is taken.
class ContactLog : public engine::ComponentOf<ContactLog> {
public:
    std::vector<std::string> notes;
    std::function<void(const std::string& kind, engine::Collider2D& other)> react;

    void OnCollisionEnter2D(engine::Collider2D& other) override { Note("enter", other); }
    void OnCollisionStay2D(engine::Collider2D& other) override { Note("stay", other); }
    void OnCollisionExit2D(engine::Collider2D& other) override { Note("exit", other); }
    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("trigger-enter", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("trigger-exit", other); }

    // The notes of one kind, counted.
    int Count(const std::string& kind) const {
        int n = 0;
        for (const std::string& note : notes) n += note.rfind(kind + " ", 0) == 0;
        return n;
    }

private:
    void Note(const std::string& kind, engine::Collider2D& other) {
        notes.push_back(kind + " " + other.gameObject().name);
        if (react) react(kind, other);
    }
};

struct Physics2DScene {
    static constexpr double kFixedStep = 0.02;  // the world's default

    engine::Scene scene;

    Physics2DScene() { scene.Start(); }

    engine::GameObject& Object(const std::string& name, glm::vec2 position,
                               engine::Transform* parent = nullptr) {
        engine::GameObject& object = scene.CreateObject(name, parent);
        object.transform().localPosition = glm::vec3(position, 0.0f);
        return object;
    }
    // A box collider alone: static, following its Transform.
    engine::BoxCollider2D& StaticBox(const std::string& name, glm::vec2 position, glm::vec2 size,
                                     bool trigger = false) {
        engine::GameObject& object = Object(name, position);
        object.tag = name;
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.size = size;
        box.isTrigger = trigger;
        return box;
    }
    // A body with a unit box (or circle of radius 0.5) on the same object.
    engine::Rigidbody2D& Body(const std::string& name, glm::vec2 position, bool circle = false,
                              float gravityScale = 1.0f) {
        engine::GameObject& object = Object(name, position);
        object.tag = name;
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        body.SetGravityScale(gravityScale);
        if (circle)
            object.AddComponent<engine::CircleCollider2D>();
        else
            object.AddComponent<engine::BoxCollider2D>();
        return body;
    }
    // Frames of one fixed step each.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Step(kFixedStep);
    }
    // Frames until `done` holds, at most `limit`; false if it never did.
    bool FramesUntil(const std::function<bool()>& done, int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            scene.Step(kFixedStep);
        }
        return done();
    }
};

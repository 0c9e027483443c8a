/*
 * Toggles the fridge door between two rotations, judging its state by the rotation itself instead
 * of a flag.
 */
#include "player/FridgeControl.h"

#include <cmath>

#include "core/control/AudioManager.h"
#include "platform/base/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"

namespace {

// Recurses through all descendants, since the door's parts move with it.
void SyncColliders(engine::GameObject& object) {
    for (const auto& component : object.components())
        if (auto* collider = dynamic_cast<engine::BoxCollider*>(component.get())) collider->SyncTransform();
    for (engine::Transform* child : object.transform().children()) SyncColliders(child->gameObject());
}

}  // namespace

void FridgeControl::Awake() { audioManager = scene().FindObjectOfType<AudioManager>(); }

void FridgeControl::OpenOrClose() {
    if (audioManager && audioManager->openFridgeAudio) audioManager->openFridgeAudio->Play();
    // Open at -120 becomes 240, above kOpenAbove, so the door closes; closed at 0 stays 0 and
    // opens.
    const float turn = std::fmod(transform().localEulerAngles().z + 360.0f, 360.0f);
    if (turn > kOpenAbove) {
        engine::LogInfo("关门");
        transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    } else {
        transform().SetLocalEulerAngles({0.0f, 0.0f, kOpenDegrees});
    }
    SyncColliders(gameObject());
}

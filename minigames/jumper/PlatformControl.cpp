/*
 * Scrolls a platform left by the distance the hero hands it, and trades it for a new one once it
 * is past the edge. Move replaces the remaining distance and does not add to it, so the hero may
 * call it on every grounded frame.
 */
#include "minigames/jumper/PlatformControl.h"

#include "minigames/jumper/LairoGameControl.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

void PlatformControl::Start() {
    if (!lairoGameControl) lairoGameControl = scene().FindObjectOfType<LairoGameControl>();
}

void PlatformControl::Move(float distance) {
    moveDistance = distance;
    needMove = true;
}

void PlatformControl::Update() {
    if (needMove) {
        if (moveDistance > 0.0f) {
            const float step = moveSpeed * engine::Time::deltaTime;
            moveDistance -= step;
            transform().SetPosition(transform().position() - glm::vec3(step, 0.0f, 0.0f));
        }
        if (moveDistance <= 0.0f) {
            moveDistance = 0.0f;
            needMove = false;
        }
    }
    // The destroy is carried out later, so the second test keeps a platform already given up from
    // being replaced and scored twice.
    if (transform().localPosition.x >= kLeaveX || destroyRequested()) return;
    scene().Destroy(gameObject());
    if (lairoGameControl) lairoGameControl->GeneratePlatform();
}

/*
 * Keeps a body's settings and motion in settings_ and passes changes on to the Box2D body while
 * the component is in its scene's world. Out of the world a change waits there for the next Join.
 * In the world, velocities and pose are read from Box2D and converted from metres and radians, and
 * Leave copies the velocities back into settings_.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/base/Log.h"
#include "platform/physics2d/src/World2D.h"
#include "platform/scene/Scene.h"

namespace engine {

void Rigidbody2D::OnEnable() { World2D::Of(scene()).Join(*this); }

void Rigidbody2D::OnDisable() {
    // The world may have dropped the body already, after a destroy request; link_.entry is then
    // null and Leave would dereference it.
    if (inWorld()) World2D::Of(scene()).Leave(*this);
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    settings_.type = type;
    if (inWorld()) World2D::Of(scene()).ApplyBodySettings(*this);
}

void Rigidbody2D::SetMass(float kilograms) {
    // The finite test is needed beside the comparison: NaN <= 0 is false and would get through.
    if (!std::isfinite(kilograms) || kilograms <= 0.0f) {
        LogError("Rigidbody2D on '" + gameObject().name + "': mass " + std::to_string(kilograms) +
                 " ignored");
        return;
    }
    settings_.mass = kilograms;
    if (inWorld()) World2D::Of(scene()).ApplyBodySettings(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    settings_.gravityScale = scale;
    if (inWorld()) World2D::Of(scene()).ApplyBodySettings(*this);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    settings_.fixedRotation = fixed;
    if (inWorld()) World2D::Of(scene()).ApplyBodySettings(*this);
}

glm::vec2 Rigidbody2D::velocity() const {
    if (!inWorld()) return settings_.velocity;
    return World2D::Of(scene()).ToUnits(link_.entry->body->GetLinearVelocity());
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    settings_.velocity = velocity;
    if (inWorld()) link_.entry->body->SetLinearVelocity(World2D::Of(scene()).ToMetres(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return inWorld() ? glm::degrees(link_.entry->body->GetAngularVelocity()) : settings_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    settings_.angularVelocity = degreesPerSecond;
    if (inWorld()) link_.entry->body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

glm::vec2 Rigidbody2D::position() const {
    if (!inWorld()) return glm::vec2(transform().position());
    return World2D::Of(scene()).ToUnits(link_.entry->body->GetPosition());
}

void Rigidbody2D::SetPosition(glm::vec2 position) {
    // Written first, because SyncPose reads the Transform to place the body.
    transform().SetPosition(glm::vec3(position, transform().position().z));
    if (inWorld()) World2D::Of(scene()).SyncPose(*link_.entry);
}

float Rigidbody2D::rotation() const {
    if (inWorld()) return glm::degrees(link_.entry->body->GetAngle());
    // The unit of 1 affects only the position, which is not used here. This angle lies within 180
    // degrees either way, while Box2D's counts full turns: 370 there is 10 here.
    return glm::degrees(PoseOf(transform(), 1.0f).angle);
}

void Rigidbody2D::SetRotation(float degrees) {
    transform().SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
    if (inWorld()) World2D::Of(scene()).SyncPose(*link_.entry);
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    if (!inWorld() || settings_.type != BodyType2D::Dynamic) return;
    // Forces and impulses contain one length, so they convert as a position does: at 100 units per
    // metre, 500 becomes 5.
    const b2Vec2 metres = World2D::Of(scene()).ToMetres(force);
    if (mode == ForceMode2D::Impulse)
        link_.entry->body->ApplyLinearImpulseToCenter(metres, true);
    else
        link_.entry->body->ApplyForceToCenter(metres, true);
}

}  // namespace engine

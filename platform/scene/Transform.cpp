/*
 * Turns local position, rotation and scale into world values and back, and edits the parent and
 * child links. World values are not cached: a query walks up the parents to the root, so a change
 * to a local field shows in the descendants at once. The world setters go through the parent's
 * inverse and store local values. Reparenting keeps parent_ and the parent's children_ in
 * agreement.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"

namespace engine {

glm::quat QuaternionFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 EulerFromQuaternion(const glm::quat& q) {
    // Inverse of Ry * Rx * Rz; angles in [0, 360).
    const glm::mat3 m = glm::mat3_cast(q);
    // glm indexes [column][row], and in Ry * Rx * Rz the element m[2][1] is -sin(x). Rounding can
    // push it slightly past 1, where asin would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near a pitch of 90 or -90 degrees, yaw and roll turn about the same axis and cannot be
        // told apart, so yaw takes both: (90, 30, 10) comes back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float radians) {
        float d = glm::degrees(radians);
        d = std::fmod(d, 360.0f);
        return d < 0.0f ? d + 360.0f : d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

glm::vec3 Transform::localEulerAngles() const { return EulerFromQuaternion(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = QuaternionFromEuler(degrees); }

glm::mat4 Transform::LocalMatrix() const {
    // The rightmost factor acts first: scale, then rotation, then translation.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    return parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

// Needs non-zero scale on this object and its ancestors, or the matrix has no inverse.
glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::position() const { return glm::vec3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& world) {
    localPosition = parent_ ? glm::vec3(parent_->WorldToLocalMatrix() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Transform::SetRotation(const glm::quat& world) {
    // World rotation is parent * local, so the parent's inverse goes on the left: parent yaw 90
    // and world yaw 120 give local yaw 30.
    localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const { return EulerFromQuaternion(rotation()); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Must be read before the links change; afterwards they would be worked out through the new
    // parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_->TouchChildren();
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->TouchChildren();
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    gameObject_->RefreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
    parent_->TouchChildren();
}

// SetParent removes the child from children_, which is what ends the loop.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

// An empty path gives this transform. At each level the first child of that name is taken, with no
// return to a later one of the same name.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject().name == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine

#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy.
//
// Axes: left-handed, Y up, +X right, +Z forward. An object with no rotation faces +Z. (To hand a camera
// to OpenGL, whose camera space looks down -Z, flip Z: view = scale(1, 1, -1) * WorldToLocalMatrix().)
// Euler angles are in degrees and apply as Z first, then X, then Y (roll, pitch, yaw):
// rotation = Ry * Rx * Rz, so yaw turns about the world's vertical and pitch tilts the forward axis
// (positive X pitch tilts forward toward -Y, i.e. looks down).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    // Hierarchy. Reparenting takes effect at once; the local values are kept unless worldPositionStays.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    void SetAsLastSibling();
    void DetachChildren();
    // Child by name, or a path of names joined by '/'; nullptr when absent.
    Transform* Find(std::string_view path) const;
    // Changes whenever a child is added, removed or moved, shown or hidden, or asked to be destroyed:
    // layouts of the children compare it with the value they last worked from.
    uint64_t childrenVersion() const { return childrenVersion_; }
    void TouchChildren() { ++childrenVersion_; }

private:
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t childrenVersion_ = 0;
};

glm::quat QuaternionFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuaternion(const glm::quat& rotation);

}  // namespace engine

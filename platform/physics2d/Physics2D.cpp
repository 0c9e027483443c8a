/*
 * Forwards to the scene's World2D; changing settings or testing an overlap makes that world if
 * there is none yet, while reading settings does not and answers with the defaults.
 */
#include "platform/physics2d/Physics2D.h"

#include <cmath>

#include "platform/physics2d/src/World2D.h"

namespace engine {

void Physics2D::Configure(Scene& scene, const Physics2DSettings& settings) {
    World2D::Of(scene).Configure(settings);
}

Physics2DSettings Physics2D::settings(const Scene& scene) {
    const World2D* world = World2D::Find(scene);
    return world ? world->settings() : Physics2DSettings{};
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Scene& scene, glm::vec2 center, float radius,
                                                  LayerMask layerMask) {
    // A radius of zero passes and tests a single point.
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(radius) || radius < 0.0f)
        return {};
    return World2D::Of(scene).OverlapCircle(center, radius, layerMask);
}

}  // namespace engine

/*
 * Undoes the camera's projection and view to turn a screen pixel into a world ray, then meets that
 * ray with a quad in the quad's own space, where it is the square from -0.5 to 0.5 at z = 0. The
 * bounded test is the plane test plus a range check, so both give the same pixel inside the edges.
 */
#include "platform/render/ScreenRay.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vector_relational.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace engine {

Ray ScreenPointToRay(const Camera& camera, glm::vec2 screenPixel, glm::vec2 screenSize) {
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    // The floor of 1 avoids dividing by zero; x = 150 on a screen 200 wide gives 150 / 200 * 2 - 1
    // = 0.5.
    const glm::vec2 ndc = screenPixel / glm::max(screenSize, glm::vec2(1.0f)) * 2.0f - 1.0f;
    const glm::mat4 clipToWorld =
        glm::inverse(camera.ProjectionMatrix(aspect) * camera.WorldToCameraMatrix());
    glm::vec4 nearPoint = clipToWorld * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = clipToWorld * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

std::optional<glm::vec2> RayToPlanePixel(const Ray& ray, const Transform& quad, glm::vec2 canvasPixels) {
    const glm::mat4 worldToLocal = quad.WorldToLocalMatrix();
    const glm::vec3 origin = glm::vec3(worldToLocal * glm::vec4(ray.origin, 1.0f));
    // w = 0 leaves out the translation. The length may change with the quad's scale, which the
    // division by direction.z cancels.
    const glm::vec3 direction = glm::vec3(worldToLocal * glm::vec4(ray.direction, 0.0f));
    // The front faces -Z: a ray that sees it travels toward +Z, from z < 0.
    if (direction.z <= 1e-6f || origin.z >= 0.0f) return std::nullopt;
    const glm::vec3 hit = origin + direction * (-origin.z / direction.z);
    return (glm::vec2(hit) + 0.5f) * canvasPixels;
}

std::optional<glm::vec2> RayToQuadPixel(const Ray& ray, const Transform& quad, glm::vec2 canvasPixels) {
    const std::optional<glm::vec2> pixel = RayToPlanePixel(ray, quad, canvasPixels);
    if (!pixel || glm::any(glm::lessThan(*pixel, glm::vec2(0.0f))) ||
        glm::any(glm::greaterThan(*pixel, canvasPixels)))
        return std::nullopt;
    return pixel;
}

}  // namespace engine

#pragma once
// From a screen pixel through the camera into the world: the ray, and where it meets a canvas quad
// (a MeshRenderer Quad: 1 x 1 in its object's XY plane, facing -Z, scaled by the object).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace engine {

class Camera;
class Transform;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit
};

// screenPixel: bottom-left origin, y up, in pixels of a screen of screenSize.
Ray ScreenPointToRay(const Camera& camera, glm::vec2 screenPixel, glm::vec2 screenSize);

// The canvas pixel (bottom-left origin, y up) where the ray meets the quad seen from its front, for a
// canvas of canvasPixels; nothing when it misses, meets it edge-on or from behind.
std::optional<glm::vec2> RayToQuadPixel(const Ray& ray, const Transform& quad, glm::vec2 canvasPixels);
// The same on the quad's whole plane: beyond its edges the pixel lies outside 0..canvasPixels. Nothing only
// edge-on or from behind.
std::optional<glm::vec2> RayToPlanePixel(const Ray& ray, const Transform& quad, glm::vec2 canvasPixels);

}  // namespace engine

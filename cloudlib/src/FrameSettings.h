#pragma once
// What the march passes use, derived from one parameter record: units resolved, every value kept within the
// range the shaders handle (a host's zero or negative step never reaches a loop bound).
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "cloudlib/VessaPluginAdaptive.h"

namespace cloudlib {

// What the march needs to know of the shape beyond its texture.
struct ShapeInfo {
    glm::vec3 bakeSize{1.0f};  // size of the baked box, bake units
    glm::vec3 cellSize{1.0f};  // bake units
};

struct FrameSettings {
    int viewSteps = 30;   // rayMarchSteps[0], 1..512
    int lightSteps = 60;  // rayMarchSteps[1], 0..256
    int downSample = 1;   // 1..8

    glm::vec3 boxMin{0.0f}, boxMax{1.0f};
    glm::vec3 edgeFadeScale{1.0f};
    glm::vec3 shapeScale{1.0f}, shapeOffset{0.0f};
    glm::vec3 noiseScale{1.0f}, noiseOffset{0.0f};
    float safeSkip = 1.0f;
    float noiseIntensity = 0.0f, edgeSoftness = 1.0f;
    float density = 0.0f, sigmaExtinction = 0.0f, sigmaScattering = 0.0f;
    glm::vec3 mainLight{0.0f}, ambientLight{0.0f};
    glm::vec3 lightDirection{0.0f, 1.0f, 0.0f};
    float silverG = 0.9f;
    float shadowStep = 1.0f;

    glm::vec3 cameraPosition{0.0f}, cameraForward{0.0f, 0.0f, -1.0f};
    float nearPlane = 0.1f, farPlane = 1000.0f;
    glm::mat4 viewProjection{1.0f};  // this frame's, for the next frame's reprojection
};

// Fraction of the box's size over which density fades in at its faces.
constexpr float kBoxEdgeFade = 0.05f;

// Tiling counts repeats per this many world units.
constexpr float kTilingLength = 1000.0f;

// Whether every number in the record is finite (a record with NaN or infinity is not drawn).
bool AllFinite(const VolumeRenderParas& paras);

FrameSettings MakeFrameSettings(const VolumeRenderParas& paras, const ShapeInfo& shape);

// The record's row-major matrix as a glm (column-major) matrix.
glm::mat4 FromRowMajor(const float* m);

// Same look: every field but the time and the camera is equal (the history stays usable).
bool SameLook(const VolumeRenderParas& a, const VolumeRenderParas& b);
// Same view: camera position and matrices equal.
bool SameView(const VolumeRenderParas& a, const VolumeRenderParas& b);

// The record's path field as text (cut at the first zero byte, or at 127 bytes).
std::string PathOf(const char (&field)[128]);

}  // namespace cloudlib

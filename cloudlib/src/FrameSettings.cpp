/*
 * Converts a host record into the limited, unit-resolved values of FrameSettings, and compares
 * records byte by byte to tell whether look or view changed. MakeFrameSettings runs its steps in a
 * fixed order, because SetMotion reads the boxMin that SetLook stores. The comparisons and the
 * finiteness check work on byte ranges of the record, so they depend on its field order and on it
 * having no gaps.
 */
#include "FrameSettings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace cloudlib {
namespace {

glm::vec3 Vec3(const float* v) { return {v[0], v[1], v[2]}; }

glm::vec3 UnitOr(glm::vec3 v, glm::vec3 fallback) {
    const float length = glm::length(v);
    // A NaN length fails this comparison too and gives the fallback.
    return length > 1e-6f ? v / length : fallback;
}

// The record's floats run from cloudBoxMinCoordinate to the end of cameraInvProjection.
constexpr size_t kFirstFloat = offsetof(VolumeRenderParas, cloudBoxMinCoordinate);
constexpr size_t kEndOfFloats = offsetof(VolumeRenderParas, noisePath);

// Compares the bytes from `from` up to but not including `to`. Being bitwise, it treats 0.0 and
// -0.0 as different.
bool BytesEqual(const VolumeRenderParas& a, const VolumeRenderParas& b, size_t from, size_t to) {
    return std::memcmp(reinterpret_cast<const char*>(&a) + from, reinterpret_cast<const char*>(&b) + from,
                       to - from) == 0;
}

void SetLook(FrameSettings& s, const VolumeRenderParas& p, const ShapeInfo& shape) {
    s.viewSteps = std::clamp(p.rayMarchSteps[0], 1, 512);
    s.lightSteps = std::clamp(p.rayMarchSteps[1], 0, 256);
    s.downSample = std::clamp(p.downSample, 1, 8);
    // The minimum keeps the division for edgeFadeScale finite when the host sends a zero or
    // negative size.
    const glm::vec3 size = glm::max(Vec3(p.cloudSize), glm::vec3(1e-3f));
    s.boxMin = Vec3(p.cloudBoxMinCoordinate);
    s.boxMax = s.boxMin + size;
    // A box side of 200 has a fade band of 200 * 0.05 = 10 units, giving a scale of 0.1: distance
    // from the face times scale reaches 1 where the band ends.
    s.edgeFadeScale = 1.0f / (size * kBoxEdgeFade);
    s.noiseIntensity = std::max(p.noiseIntensity, 0.0f);
    s.edgeSoftness = 4.0f * std::min({shape.cellSize.x, shape.cellSize.y, shape.cellSize.z});
    s.density = std::max(p.density, 0.0f);
    s.sigmaExtinction = std::max(p.sigmaExtinction, 0.0f);
    s.sigmaScattering = std::max(p.sigmaScattering, 0.0f);
    s.mainLight = glm::max(Vec3(p.mainLightColor), glm::vec3(0.0f)) * std::max(p.mainLightIntensity, 0.0f);
    s.ambientLight =
        glm::max(Vec3(p.ambientLightColor), glm::vec3(0.0f)) * std::max(p.ambientLightIntensity, 0.0f);
    s.lightDirection = UnitOr(Vec3(p.worldSpaceLightDirection), {0.0f, 1.0f, 0.0f});
    // A wider rim gives a smaller value: a spread of 0.1 yields 0.9, while 0 is held at 0.99.
    s.silverG = std::clamp(1.0f - p.silverSpread, 0.0f, 0.99f);
    // At least a thousandth of the longest box side, so a zero step still advances: a box 2000
    // units long gives 2.
    s.shadowStep = std::max(p.shadowStepSize, 1e-3f * std::max({size.x, size.y, size.z}));
}

// Texture coordinates move against the wind: the clouds drift with it.
void SetMotion(FrameSettings& s, const VolumeRenderParas& p, const ShapeInfo& shape) {
    const float time = p.timeSinceLevelLoad;
    // The sign of the tiling is dropped, and the minimum keeps the scale above zero for the
    // safeSkip division.
    s.shapeScale = glm::max(glm::abs(Vec3(p.shapeTiling)), glm::vec3(1e-6f)) / kTilingLength;
    // The offset belongs to coordinate = world * scale + offset. With tiling 2 (scale 0.002),
    // boxMin 100, wind 10 and time 5 it is -(100 + 50) * 0.002 = -0.3, so coordinate 0 has moved
    // from world 100 to 150.
    s.shapeOffset = -(s.boxMin + Vec3(p.shapeWindStrength) * time) * s.shapeScale;
    s.noiseScale = glm::vec3(std::max(std::abs(p.noiseTiling), 1e-6f) / kTilingLength);
    s.noiseOffset = -(s.boxMin + Vec3(p.detailWindStrength) * time) * s.noiseScale;
    const glm::vec3 bakeUnitsPerWorldUnit = s.shapeScale * shape.bakeSize;
    // World units per bake unit on the most compressed axis. Ratios of 0.1, 0.2 and 0.1 give 5,
    // not 10, so a bake-space distance turned into a world step is not overshot in any direction.
    s.safeSkip = 1.0f / std::max({bakeUnitsPerWorldUnit.x, bakeUnitsPerWorldUnit.y, bakeUnitsPerWorldUnit.z});
}

void SetCamera(FrameSettings& s, const VolumeRenderParas& p) {
    const glm::mat4 cameraToWorld = FromRowMajor(p.camera2World);
    s.cameraPosition = Vec3(p.worldSpaceCameraPosition);
    // The camera looks down its own -Z, so forward is the negated third column of camera-to-world.
    s.cameraForward = UnitOr(-glm::vec3(cameraToWorld[2]), {0.0f, 0.0f, -1.0f});
    s.nearPlane = std::max(p.cameraClippingPlaneNear, 0.0f);
    s.farPlane = std::max(p.cameraClippingPlaneFar, s.nearPlane);
    s.viewProjection = FromRowMajor(p.cameraProjection) * FromRowMajor(p.world2Camera);
}

}  // namespace

bool AllFinite(const VolumeRenderParas& paras) {
    // Bytes 12 to 424 make (424 - 12) / 4 = 103 floats. A field of another type placed between
    // these bounds would be read as a float.
    const size_t count = (kEndOfFloats - kFirstFloat) / sizeof(float);
    const float* floats = reinterpret_cast<const float*>(reinterpret_cast<const char*>(&paras) + kFirstFloat);
    return std::all_of(floats, floats + count, [](float v) { return std::isfinite(v); });
}

FrameSettings MakeFrameSettings(const VolumeRenderParas& paras, const ShapeInfo& shape) {
    FrameSettings settings;
    SetLook(settings, paras, shape);
    SetMotion(settings, paras, shape);
    SetCamera(settings, paras);
    return settings;
}

// make_mat4 reads the 16 values as columns, so the transpose puts the record's rows back in place.
glm::mat4 FromRowMajor(const float* m) { return glm::transpose(glm::make_mat4(m)); }

// Three ranges leave out the time and the block from camera position to the last matrix. A field
// added to the record counts as look or not by where it is placed.
bool SameLook(const VolumeRenderParas& a, const VolumeRenderParas& b) {
    return BytesEqual(a, b, 0, offsetof(VolumeRenderParas, timeSinceLevelLoad)) &&
           BytesEqual(a, b, offsetof(VolumeRenderParas, worldSpaceLightDirection),
                      offsetof(VolumeRenderParas, worldSpaceCameraPosition)) &&
           BytesEqual(a, b, offsetof(VolumeRenderParas, noisePath), sizeof(VolumeRenderParas));
}

bool SameView(const VolumeRenderParas& a, const VolumeRenderParas& b) {
    // The range also takes in the two clipping planes, which lie between position and matrices.
    return BytesEqual(a, b, offsetof(VolumeRenderParas, worldSpaceCameraPosition), kEndOfFloats);
}

std::string PathOf(const char (&field)[128]) { return std::string(field, strnlen(field, sizeof field - 1)); }

}  // namespace cloudlib

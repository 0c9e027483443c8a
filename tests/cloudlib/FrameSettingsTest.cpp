// From the host's record to what the passes use: the camera's conventions, units, and values the shaders
// could not survive.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "FrameSettings.h"

namespace cloudlib {
namespace {

void PutRowMajor(float* out, const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    std::memcpy(out, glm::value_ptr(t), 64);
}

VolumeRenderParas DefaultRecord() {
    VolumeRenderParas p{};
    p.rayMarchSteps[0] = 30;
    p.rayMarchSteps[1] = 60;
    p.downSample = 1;
    const float size[3] = {2048, 261, 2048}, tiling[3] = {0.5f, 3.6f, 0.5f};
    std::memcpy(p.cloudSize, size, sizeof size);
    std::memcpy(p.shapeTiling, tiling, sizeof tiling);
    p.noiseTiling = 1.5f;
    p.noiseIntensity = 50;
    p.density = 0.6f;
    p.shadowStepSize = 5;
    p.silverSpread = 0.1f;
    p.worldSpaceLightDirection[1] = 1;
    p.cameraClippingPlaneNear = 0.3f;
    p.cameraClippingPlaneFar = 1000;
    // A camera at (100, 50, 0) turned to look along world +X (camera space looks down -Z).
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), {100, 50, 0}) *
                                    glm::rotate(glm::mat4(1.0f), -glm::half_pi<float>(), {0, 1, 0});
    PutRowMajor(p.camera2World, cameraToWorld);
    PutRowMajor(p.world2Camera, glm::inverse(cameraToWorld));
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f);
    PutRowMajor(p.cameraProjection, projection);
    PutRowMajor(p.cameraInvProjection, glm::inverse(projection));
    p.worldSpaceCameraPosition[0] = 100;
    p.worldSpaceCameraPosition[1] = 50;
    return p;
}

const ShapeInfo kShape{{2048, 256, 2048}, {16, 8, 16}};

TEST(FrameSettings, CameraForwardIsMinusZOfCameraToWorld) {
    const FrameSettings s = MakeFrameSettings(DefaultRecord(), kShape);
    EXPECT_NEAR(s.cameraForward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(s.cameraForward.y, 0.0f, 1e-5f);
    EXPECT_NEAR(s.cameraForward.z, 0.0f, 1e-5f);
    // The view-projection takes a point ahead of the camera to the centre of clip space.
    const glm::vec4 clip = s.viewProjection * glm::vec4(600, 50, 0, 1);
    EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-5f);
    EXPECT_NEAR(clip.y / clip.w, 0.0f, 1e-5f);
    EXPECT_GT(clip.z / clip.w, -1.0f);
    EXPECT_LT(clip.z / clip.w, 1.0f);
}

TEST(FrameSettings, TilingCountsRepeatsPerThousandWorldUnits) {
    VolumeRenderParas p = DefaultRecord();
    p.shapeWindStrength[0] = 25;
    p.timeSinceLevelLoad = 2;
    const FrameSettings s = MakeFrameSettings(p, kShape);
    // The default box holds about one repeat of the shape on every axis.
    EXPECT_NEAR(2048 * s.shapeScale.x, 1.024f, 1e-5f);
    EXPECT_NEAR(261 * s.shapeScale.y, 0.9396f, 1e-4f);
    // After 2 s of wind 25 the shape has moved 50 units along +x.
    EXPECT_NEAR(150 * s.shapeScale.x + s.shapeOffset.x, 100 * s.shapeScale.x, 1e-6f);
    // Bake units per world unit is at most 1.024, so a bake unit of distance is worth at least 1/1.024.
    EXPECT_NEAR(s.safeSkip, 1.0f / 1.024f, 1e-5f);
}

TEST(FrameSettings, OutOfRangeValuesAreClamped) {
    VolumeRenderParas p = DefaultRecord();
    p.rayMarchSteps[0] = 0;
    p.rayMarchSteps[1] = 100000;
    p.downSample = -3;
    p.shadowStepSize = 0;
    p.density = -1;
    p.worldSpaceLightDirection[1] = 0;
    p.silverSpread = -5;
    const FrameSettings s = MakeFrameSettings(p, kShape);
    EXPECT_EQ(s.viewSteps, 1);
    EXPECT_EQ(s.lightSteps, 256);
    EXPECT_EQ(s.downSample, 1);
    EXPECT_GT(s.shadowStep, 0.0f);
    EXPECT_EQ(s.density, 0.0f);
    EXPECT_EQ(s.lightDirection, glm::vec3(0, 1, 0));
    EXPECT_LT(s.silverG, 1.0f);
}

TEST(FrameSettings, NonFiniteRecordsAreRecognised) {
    VolumeRenderParas p = DefaultRecord();
    EXPECT_TRUE(AllFinite(p));
    p.cameraInvProjection[15] = NAN;
    EXPECT_FALSE(AllFinite(p));
    p = DefaultRecord();
    p.cloudBoxMinCoordinate[0] = INFINITY;
    EXPECT_FALSE(AllFinite(p));
}

TEST(FrameSettings, LookAndViewChangesAreTold) {
    const VolumeRenderParas base = DefaultRecord();
    VolumeRenderParas moved = base;
    moved.timeSinceLevelLoad += 1;
    moved.worldSpaceCameraPosition[0] += 1;
    EXPECT_TRUE(SameLook(base, moved));
    EXPECT_FALSE(SameView(base, moved));
    VolumeRenderParas denser = base;
    denser.density = 0.7f;
    EXPECT_FALSE(SameLook(base, denser));
    EXPECT_TRUE(SameView(base, denser));
    VolumeRenderParas sunset = base;
    sunset.worldSpaceLightDirection[0] = 0.5f;
    EXPECT_FALSE(SameLook(base, sunset));
}

TEST(FrameSettings, PathFieldsAreCutAtZeroOrAtTheirEnd) {
    VolumeRenderParas p{};
    std::strcpy(p.noisePath, "/data/noise.bin");
    EXPECT_EQ(PathOf(p.noisePath), "/data/noise.bin");
    std::memset(p.shapePath, 'a', sizeof p.shapePath);  // no terminator at all
    EXPECT_EQ(PathOf(p.shapePath), std::string(127, 'a'));
}

}  // namespace
}  // namespace cloudlib

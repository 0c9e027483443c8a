/*
 * Plays the host for the cloud library: it owns the two textures the library is given, fills in
 * the parameter record and bakes a simple shape file. The camera matrices in the record and the
 * rays that tests use to predict a picture come from the same two helpers, so both describe the
 * same view. HostTextures needs a current GL context from construction to destruction, and its
 * depth starts out far behind the scene until a test fills it.
 */
#include "CloudScene.h"

#include <algorithm>
#include <cstring>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "TestMeshes.h"

namespace cloudlib::test {
namespace {

// glm keeps matrices column by column, so the transposed copy lies in memory row by row: a
// translation ends up in out[3], out[7] and out[11]. The 64 bytes are 16 floats.
void PutRowMajor(float* out, const glm::mat4& m) {
    const glm::mat4 rows = glm::transpose(m);
    std::memcpy(out, glm::value_ptr(rows), 64);
}

void Put3(float* out, glm::vec3 v) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }

glm::mat4 CameraToWorld(const CloudCamera& camera) {
    // lookAt gives world to camera, hence the inverse. The up vector is +y, so a camera must not
    // look straight up or down.
    return glm::inverse(glm::lookAt(camera.position, camera.target, {0, 1, 0}));
}

glm::mat4 Projection(const CloudCamera& camera, int width, int height) {
    return glm::perspective(glm::radians(camera.verticalFovDegrees), float(width) / float(height),
                            camera.nearPlane, camera.farPlane);
}

// Keeps at most 127 characters and leaves zeros behind them, so the field is terminated even when
// a longer path is cut.
void PutPath(char (&field)[128], const std::string& path) {
    std::memset(field, 0, sizeof field);
    std::memcpy(field, path.data(), std::min(path.size(), sizeof field - 1));
}

}  // namespace

HostTextures::HostTextures(int width, int height) : width_(width), height_(height) {
    glGenTextures(1, &cloud_);
    glBindTexture(GL_TEXTURE_2D, cloud_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA16F, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R16F, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &readFramebuffer_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
    // The framebuffer holds the cloud texture alone; FillClouds draws through it and ReadClouds
    // reads through it.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, cloud_, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // 65504 is the largest finite value of a 16-bit float, so by default nothing in the scene
    // hides the clouds.
    FillDepth([](int, int) { return 65504.0f; });
}

HostTextures::~HostTextures() {
    glDeleteFramebuffers(1, &readFramebuffer_);
    glDeleteTextures(1, &cloud_);
    glDeleteTextures(1, &depth_);
}

void HostTextures::FillDepth(const std::function<float(int, int)>& eyeDepth) {
    std::vector<float> depths(size_t(width_) * height_);
    // Row 0 is the bottom row, as GL expects in an upload.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) depths[size_t(y) * width_ + x] = eyeDepth(x, y);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RED, GL_FLOAT, depths.data());
}

void HostTextures::FillClouds(glm::vec4 value) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, readFramebuffer_);
    // Clears without a shader or a viewport. Like ReadClouds, this leaves framebuffer 0 bound to
    // the target it used.
    glClearBufferfv(GL_COLOR, 0, glm::value_ptr(value));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
}

std::vector<glm::vec4> HostTextures::ReadClouds() const {
    std::vector<glm::vec4> pixels(size_t(width_) * height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_FLOAT, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return pixels;
}

VolumeRenderParas MakeRecord(const CloudCamera& camera, int width, int height, const std::string& noisePath,
                             const std::string& shapePath) {
    // Zeroes the fields that are not set below.
    VolumeRenderParas p{};
    p.rayMarchSteps[0] = 30;
    p.rayMarchSteps[1] = 60;
    p.downSample = 1;
    Put3(p.cloudBoxMinCoordinate, {0, 0, 0});
    Put3(p.cloudSize, {2048, 261, 2048});
    Put3(p.shapeTiling, {0.5f, 3.6f, 0.5f});
    p.noiseTiling = 1.5f;
    p.noiseIntensity = 50;
    p.density = 0.6f;
    p.sigmaExtinction = 0.3f;
    p.sigmaScattering = 0.5f;
    Put3(p.mainLightColor, {0.85f, 0.5f, 0.35f});
    Put3(p.ambientLightColor, {0.38f, 0.12f, 0.32f});
    p.mainLightIntensity = 1;
    p.ambientLightIntensity = 1;
    p.silverSpread = 0.1f;
    p.shadowStepSize = 5;
    Put3(p.detailWindStrength, {50, -10, 50});
    Put3(p.shapeWindStrength, {25, 0, 25});
    Put3(p.worldSpaceLightDirection, glm::normalize(glm::vec3(-0.4f, 0.8f, -0.45f)));
    Put3(p.worldSpaceCameraPosition, camera.position);
    p.cameraClippingPlaneNear = camera.nearPlane;
    p.cameraClippingPlaneFar = camera.farPlane;
    const glm::mat4 cameraToWorld = CameraToWorld(camera), projection = Projection(camera, width, height);
    PutRowMajor(p.camera2World, cameraToWorld);
    // Both directions are stored, for the view and for the projection, and each pair is derived
    // from one matrix so that its halves agree.
    PutRowMajor(p.world2Camera, glm::inverse(cameraToWorld));
    PutRowMajor(p.cameraProjection, projection);
    PutRowMajor(p.cameraInvProjection, glm::inverse(projection));
    PutPath(p.noisePath, noisePath);
    PutPath(p.shapePath, shapePath);
    return p;
}

void FitShapeToBox(VolumeRenderParas& p) {
    // Makes tiling * size / 1000 equal to 1 on each axis: 2048 gives about 0.488 and 256 gives
    // 3.90625. Call it after the last change to cloudSize.
    for (int a = 0; a < 3; ++a) p.shapeTiling[a] = 1000.0f / p.cloudSize[a];
}

bool BakeCuboidShape(const std::string& path, glm::vec3 lo, glm::vec3 hi) {
    // A cell is 32 units wide and deep and 16 high; a cuboid with faces on multiples of these
    // fills whole cells.
    const BakeRecord record = MakeBakeRecord(MakeBoxMesh(lo, hi), {0, 0, 0}, {2048, 256, 2048}, {64, 16, 64});
    return BakeMultiMesh(record.input(), path.c_str()) == CLOUDLIB_BAKE_OK;
}

glm::vec3 PixelRay(const CloudCamera& camera, int width, int height, float x, float y) {
    // Pixel centres lie half a pixel in: for width 160, x = 0 gives -0.99375. The point is taken
    // on the far plane, at z = 1.
    const glm::vec4 ndc((x + 0.5f) / width * 2 - 1, (y + 0.5f) / height * 2 - 1, 1, 1);
    glm::vec4 view = glm::inverse(Projection(camera, width, height)) * ndc;
    view /= view.w;
    // The 0 in w turns the point into a direction and keeps the camera's position out of it.
    return glm::normalize(glm::vec3(CameraToWorld(camera) * glm::vec4(glm::vec3(view), 0)));
}

// Both pictures must have the same size and must not be empty, because the sum is divided by the
// number of values.
double MeanAbsoluteError(const std::vector<glm::vec4>& a, const std::vector<glm::vec4>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const glm::vec4 d = glm::abs(glm::clamp(a[i], 0.0f, 1.0f) - glm::clamp(b[i], 0.0f, 1.0f));
        sum += d.x + d.y + d.z + d.w;
    }
    return sum / (4.0 * a.size());
}

}  // namespace cloudlib::test

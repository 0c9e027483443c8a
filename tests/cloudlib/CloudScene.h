#pragma once
// A host's side of drawing, for tests and benchmarks: the two textures as the bridge makes them, a camera,
// the parameter record with the configuration's defaults, and the baked test shapes.
#include <GLES3/gl3.h>

#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "cloudlib/VessaPluginAdaptive.h"

namespace cloudlib::test {

struct CloudCamera {
    glm::vec3 position{1024, 128, -500};
    glm::vec3 target{1024, 128, 1024};
    float verticalFovDegrees = 60.0f;
    float nearPlane = 0.3f, farPlane = 5000.0f;
};

class HostTextures {
public:
    HostTextures(int width, int height);
    ~HostTextures();
    HostTextures(const HostTextures&) = delete;
    HostTextures& operator=(const HostTextures&) = delete;

    GLuint cloud() const { return cloud_; }
    GLuint depth() const { return depth_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Linear eye depth per pixel (x right, y up from the bottom row).
    void FillDepth(const std::function<float(int, int)>& eyeDepth);
    void FillClouds(glm::vec4 value);
    std::vector<glm::vec4> ReadClouds() const;

private:
    GLuint cloud_ = 0, depth_ = 0, readFramebuffer_ = 0;
    int width_, height_;
};

// The record of one frame with the cloud configuration's defaults, steps (30, 60), down-sample 1, the sun
// high in the south-west.
VolumeRenderParas MakeRecord(const CloudCamera& camera, int width, int height, const std::string& noisePath,
                             const std::string& shapePath);

// Tiling that lays the shape exactly once over the box (shapes baked over the box itself).
void FitShapeToBox(VolumeRenderParas& paras);

// Bakes a solid cuboid [lo, hi] over the box (0,0,0)-(2048,256,2048), 64x16x64 cells, through BakeMultiMesh.
bool BakeCuboidShape(const std::string& path, glm::vec3 lo, glm::vec3 hi);

// The direction of pixel (x, y)'s centre ray.
glm::vec3 PixelRay(const CloudCamera& camera, int width, int height, float x, float y);

// Mean absolute difference of the colour and opacity, each clamped to 0..1, over every channel and pixel.
double MeanAbsoluteError(const std::vector<glm::vec4>& a, const std::vector<glm::vec4>& b);

}  // namespace cloudlib::test

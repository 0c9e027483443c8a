#pragma once
// Draws one frame of clouds with the GL ES 3.0 context current on the calling thread, into the host's cloud
// texture, reading the host's depth texture. The real pass:
//   1. march   one ray per 2x2 block of the history grid ((width, height) / downSample), a different pixel
//              of the block each frame, jittered start, early exit, empty space skipped on the shape's
//              distance field;
//   2. resolve blend the fresh pixels into the history reprojected with the previous camera;
//   3. upsample the history into the cloud texture, weighted by scene depth at the edges (at down-sample 1
//      the resolve writes the cloud texture itself).
// The naive pass (benchmarks and tests only) marches every pixel at full size in 128 plain steps.
// Every GL object it makes is freed by its destructor.
#include <GLES3/gl3.h>

#include <array>
#include <memory>
#include <string>

#include "FrameSettings.h"
#include "gl/GlProgram.h"
#include "gl/RenderTarget.h"
#include "gl/VolumeTextures.h"

namespace cloudlib {

struct CloudTextures {
    GLuint cloud = 0;  // GL_RGBA16F, drawn into
    GLuint depth = 0;  // GL_R16F, linear eye depth, read
    int width = 0, height = 0;
    friend bool operator==(const CloudTextures&, const CloudTextures&) = default;
};

enum class MarchMode { Real, Naive };

constexpr int kNaiveViewSteps = 128;

class CloudRenderer {
public:
    explicit CloudRenderer(const CloudTextures& textures);
    ~CloudRenderer();
    CloudRenderer(const CloudRenderer&) = delete;
    CloudRenderer& operator=(const CloudRenderer&) = delete;

    const CloudTextures& textures() const { return textures_; }

    // This frame's clouds into the cloud texture; transparent (with one log line) when it cannot draw.
    void Draw(const VolumeRenderParas& paras, MarchMode mode = MarchMode::Real);

    // Makes the cloud texture transparent.
    void Clear();

    // Density samples (shape lookups) per pixel of the cloud texture that one frame of the mode costs.
    // Reads back from the GPU: for benchmarks.
    double MeasureSamplesPerPixel(const VolumeRenderParas& paras, MarchMode mode);

private:
    enum Program { kMarchReal, kMarchNaive, kCountReal, kCountNaive, kResolve, kUpsample, kProgramCount };

    static std::string SourceOf(Program which);
    GlProgram* GetProgram(Program which);
    bool Prepare(const VolumeRenderParas& paras, FrameSettings& settings);
    bool EnsureTargets(const FrameSettings& settings);
    void BindInputs();
    void SetMarchUniforms(GlProgram& program, const FrameSettings& settings, const VolumeRenderParas& paras);
    void SetCameraUniforms(GlProgram& program, const FrameSettings& settings, const VolumeRenderParas& paras);
    void March(GlProgram& program, const FrameSettings& settings, const VolumeRenderParas& paras);
    void Resolve(const FrameSettings& settings, const VolumeRenderParas& paras);
    void Upsample(const FrameSettings& settings, const VolumeRenderParas& paras);
    void DrawNaive(GlProgram& program, const FrameSettings& settings, const VolumeRenderParas& paras);
    void DrawFullScreen();
    void BindOutput();

    CloudTextures textures_;
    bool outputUsable_ = false;
    GLuint outputFramebuffer_ = 0, vertexArray_ = 0, pointSampler_ = 0;
    std::array<std::unique_ptr<GlProgram>, kProgramCount> programs_;
    std::array<bool, kProgramCount> programFailed_{};
    VolumeTextures volumes_;
    RenderTarget march_, countTarget_;
    RenderTarget history_[2];
    int current_ = 0;     // history_[current_] is the newest
    uint32_t frame_ = 0;  // real frames since the history was reset
    bool historyUsable_ = false;
    bool resolveWritesOutput_ = false;  // the history grid is the cloud texture's size
    VolumeRenderParas previous_{};
    glm::mat4 previousViewProjection_{1.0f};
};

}  // namespace cloudlib

#include "CloudRenderer.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "Log.h"
#include "gl/GlStateGuard.h"
#include "gl/ShaderSources.h"

namespace cloudlib {
namespace {

// Texture units of the passes.
enum Unit {
    kShapeUnit = 0,
    kNoiseUnit,
    kDepthUnit,
    kMarchCloudUnit,
    kMarchAuxUnit,
    kHistoryCloudUnit,
    kHistoryAuxUnit
};

// The pixel of each 2x2 block that is marched, frame after frame: every pixel once in four frames, the
// diagonal first so a moving view keeps an even spread.
constexpr int kFreshOffsets[4][2] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};

// Visits averaged into a pixel: many for a still view at a fixed time (it converges), few once the view or
// the time moves on (the picture follows within a few frames).
constexpr float kStillVisits = 64.0f;
constexpr float kMovingVisits = 8.0f;

std::string FragmentSource(const char* defines, const char* pass) {
    return std::string(
               "#version 300 es\nprecision highp float;\nprecision highp int;\n"
               "precision highp sampler2D;\nprecision highp sampler3D;\n") +
           defines + shaders::kCloudCommonGlsl + "\n" + pass;
}

int DivideRoundingUp(int value, int divisor) { return (value + divisor - 1) / divisor; }

}  // namespace

std::string CloudRenderer::sourceOf(Program which) {
    switch (which) {
        case kMarchReal:
            return FragmentSource("", shaders::kCloudMarchFrag);
        case kMarchNaive:
            return FragmentSource("#define NAIVE\n", shaders::kCloudMarchFrag);
        case kCountReal:
            return FragmentSource("#define COUNT_SAMPLES\n", shaders::kCloudMarchFrag);
        case kCountNaive:
            return FragmentSource("#define NAIVE\n#define COUNT_SAMPLES\n", shaders::kCloudMarchFrag);
        case kResolve:
            return FragmentSource("", shaders::kCloudResolveFrag);
        default:
            return FragmentSource("", shaders::kCloudUpsampleFrag);
    }
}

CloudRenderer::CloudRenderer(const CloudTextures& textures) : textures_(textures) {
    GlStateGuard guard;
    glGenVertexArrays(1, &vertexArray_);
    glGenSamplers(1, &pointSampler_);
    glSamplerParameteri(pointSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(pointSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(pointSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(pointSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!glIsTexture(textures.cloud) || !glIsTexture(textures.depth)) {
        LogError("the cloud or depth texture handle is not a texture of the current GL context");
        return;
    }
    glGenFramebuffers(1, &outputFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, outputFramebuffer_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures.cloud, 0);
    outputUsable_ = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!outputUsable_)
        LogError(
            "the cloud texture cannot be drawn into (it must be GL_RGBA16F, with EXT_color_buffer_float)");
}

CloudRenderer::~CloudRenderer() {
    if (outputFramebuffer_) glDeleteFramebuffers(1, &outputFramebuffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (pointSampler_) glDeleteSamplers(1, &pointSampler_);
}

GlProgram* CloudRenderer::program(Program which) {
    if (programs_[which]) return programs_[which].get();
    if (programFailed_[which]) return nullptr;
    auto built = std::make_unique<GlProgram>();
    std::string log;
    if (!built->build(shaders::kFullScreenVert, sourceOf(which), log)) {
        programFailed_[which] = true;
        LogError("a cloud shader does not build: " + log);
        return nullptr;
    }
    programs_[which] = std::move(built);
    return programs_[which].get();
}

void CloudRenderer::bindOutput() {
    static const GLenum kFirst = GL_COLOR_ATTACHMENT0;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, outputFramebuffer_);
    glDrawBuffers(1, &kFirst);
    glViewport(0, 0, textures_.width, textures_.height);
}

void CloudRenderer::clear() {
    if (!outputUsable_) return;
    GlStateGuard guard;
    bindOutput();
    static const GLfloat kTransparent[4] = {0, 0, 0, 0};
    glClearBufferfv(GL_COLOR, 0, kTransparent);
}

bool CloudRenderer::prepare(const VolumeRenderParas& paras, FrameSettings& settings) {
    if (!outputUsable_) return false;
    if (!AllFinite(paras)) {
        LogErrorOnce("not finite",
                     "the parameter record holds a number that is not finite; the clouds stay transparent");
        return false;
    }
    if (!volumes_.ensure(PathOf(paras.noisePath), PathOf(paras.shapePath))) return false;
    settings = MakeFrameSettings(paras, volumes_.shapeInfo());
    return true;
}

void CloudRenderer::bindInputs() {
    glBindVertexArray(vertexArray_);
    glActiveTexture(GL_TEXTURE0 + kShapeUnit);
    glBindTexture(GL_TEXTURE_3D, volumes_.shape());
    glBindSampler(kShapeUnit, 0);
    glActiveTexture(GL_TEXTURE0 + kNoiseUnit);
    glBindTexture(GL_TEXTURE_3D, volumes_.noise());
    glBindSampler(kNoiseUnit, 0);
    glActiveTexture(GL_TEXTURE0 + kDepthUnit);
    glBindTexture(GL_TEXTURE_2D, textures_.depth);
    glBindSampler(kDepthUnit, pointSampler_);
}

void CloudRenderer::setCameraUniforms(GlProgram& p, const FrameSettings& s, const VolumeRenderParas& paras) {
    p.setInt("uSceneDepth", kDepthUnit);
    p.setVec3("uCameraPosition", glm::value_ptr(s.cameraPosition));
    p.setVec3("uCameraForward", glm::value_ptr(s.cameraForward));
    p.setRowMajorMatrix("uCameraToWorld", paras.camera2World);
    p.setRowMajorMatrix("uInvProjection", paras.cameraInvProjection);
    p.setFloat("uNear", s.nearPlane);
    p.setFloat("uFar", s.farPlane);
}

void CloudRenderer::setMarchUniforms(GlProgram& p, const FrameSettings& s, const VolumeRenderParas& paras) {
    glUseProgram(p.id());
    setCameraUniforms(p, s, paras);
    p.setInt("uShape", kShapeUnit);
    p.setInt("uNoise", kNoiseUnit);
    p.setVec3("uBoxMin", glm::value_ptr(s.boxMin));
    p.setVec3("uBoxMax", glm::value_ptr(s.boxMax));
    p.setVec3("uEdgeFadeScale", glm::value_ptr(s.edgeFadeScale));
    p.setVec3("uShapeScale", glm::value_ptr(s.shapeScale));
    p.setVec3("uShapeOffset", glm::value_ptr(s.shapeOffset));
    p.setVec3("uNoiseScale", glm::value_ptr(s.noiseScale));
    p.setVec3("uNoiseOffset", glm::value_ptr(s.noiseOffset));
    p.setFloat("uSafeSkip", s.safeSkip);
    p.setFloat("uNoiseIntensity", s.noiseIntensity);
    p.setFloat("uEdgeSoftness", s.edgeSoftness);
    p.setFloat("uDensity", s.density);
    p.setFloat("uSigmaExtinction", s.sigmaExtinction);
    p.setFloat("uSigmaScattering", s.sigmaScattering);
    p.setVec3("uMainLight", glm::value_ptr(s.mainLight));
    p.setVec3("uAmbientLight", glm::value_ptr(s.ambientLight));
    p.setVec3("uLightDirection", glm::value_ptr(s.lightDirection));
    p.setFloat("uSilverG", s.silverG);
    p.setFloat("uShadowStep", s.shadowStep);
    p.setInt("uLightSteps", s.lightSteps);
    p.setInt("uViewSteps", s.viewSteps);
}

void CloudRenderer::drawFullScreen() { glDrawArrays(GL_TRIANGLES, 0, 3); }

bool CloudRenderer::ensureTargets(const FrameSettings& s) {
    const int gridWidth = DivideRoundingUp(textures_.width, s.downSample);
    const int gridHeight = DivideRoundingUp(textures_.height, s.downSample);
    const bool marchOk = march_.matches(DivideRoundingUp(gridWidth, 2), DivideRoundingUp(gridHeight, 2)) ||
                         march_.resize(DivideRoundingUp(gridWidth, 2), DivideRoundingUp(gridHeight, 2));
    if (!history_[0].matches(gridWidth, gridHeight)) {
        historyUsable_ = false;
        if (!history_[0].resize(gridWidth, gridHeight) || !history_[1].resize(gridWidth, gridHeight))
            return false;
    }
    // At full size the resolve writes the cloud texture itself and the upsample pass is not needed.
    const GLuint direct = gridWidth == textures_.width && gridHeight == textures_.height ? textures_.cloud : 0;
    resolveWritesOutput_ = direct != 0;
    for (RenderTarget& history : history_) resolveWritesOutput_ = history.attachThird(direct) && resolveWritesOutput_;
    if (!resolveWritesOutput_)
        for (RenderTarget& history : history_) history.attachThird(0);
    if (marchOk) return true;
    LogErrorOnce("targets", "the GPU cannot draw into GL_RGBA16F; the clouds stay transparent");
    return false;
}

void CloudRenderer::march(GlProgram& p, const FrameSettings& s, const VolumeRenderParas& paras) {
    setMarchUniforms(p, s, paras);
    const int* fresh = kFreshOffsets[frame_ % 4];
    p.setVec2i("uPixelStride", 2, 2);
    p.setVec2i("uPixelOffset", fresh[0], fresh[1]);
    p.setVec2i("uGridSize", history_[0].width(), history_[0].height());
    p.setInt("uJitterRound", int(frame_ / 4));
    march_.bindForDrawing();
    drawFullScreen();
}

void CloudRenderer::resolve(const FrameSettings& s, const VolumeRenderParas& paras) {
    GlProgram& p = *program(kResolve);
    glUseProgram(p.id());
    setCameraUniforms(p, s, paras);
    const RenderTarget& older = history_[current_];
    const RenderTarget& newer = history_[1 - current_];
    const std::pair<Unit, GLuint> inputs[] = {{kMarchCloudUnit, march_.colour(0)},
                                              {kMarchAuxUnit, march_.colour(1)},
                                              {kHistoryCloudUnit, older.colour(0)},
                                              {kHistoryAuxUnit, older.colour(1)}};
    for (const auto& [unit, texture] : inputs) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindSampler(unit, pointSampler_);
    }
    p.setInt("uMarchCloud", kMarchCloudUnit);
    p.setInt("uMarchAux", kMarchAuxUnit);
    p.setInt("uHistoryCloud", kHistoryCloudUnit);
    p.setInt("uHistoryAux", kHistoryAuxUnit);
    p.setVec2i("uGridSize", newer.width(), newer.height());
    p.setVec2i("uFreshOffset", kFreshOffsets[frame_ % 4][0], kFreshOffsets[frame_ % 4][1]);
    p.setInt("uHistoryUsable", historyUsable_ ? 1 : 0);
    const bool still = SameView(previous_, paras) && previous_.timeSinceLevelLoad == paras.timeSinceLevelLoad;
    p.setFloat("uMaxCount", still ? kStillVisits : kMovingVisits);
    glUniformMatrix4fv(p.uniform("uPreviousViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(previousViewProjection_));
    newer.bindForDrawing();
    drawFullScreen();
}

void CloudRenderer::upsample(const FrameSettings& s, const VolumeRenderParas& paras) {
    GlProgram& p = *program(kUpsample);
    glUseProgram(p.id());
    setCameraUniforms(p, s, paras);
    const RenderTarget& newest = history_[1 - current_];
    glActiveTexture(GL_TEXTURE0 + kHistoryCloudUnit);
    glBindTexture(GL_TEXTURE_2D, newest.colour(0));
    glActiveTexture(GL_TEXTURE0 + kHistoryAuxUnit);
    glBindTexture(GL_TEXTURE_2D, newest.colour(1));
    p.setInt("uHistoryCloud", kHistoryCloudUnit);
    p.setInt("uHistoryAux", kHistoryAuxUnit);
    p.setVec2i("uGridSize", newest.width(), newest.height());
    p.setVec2i("uOutputSize", textures_.width, textures_.height);
    bindOutput();
    drawFullScreen();
}

void CloudRenderer::drawNaive(GlProgram& p, const FrameSettings& s, const VolumeRenderParas& paras) {
    setMarchUniforms(p, s, paras);
    p.setInt("uViewSteps", kNaiveViewSteps);
    p.setVec2i("uPixelStride", 1, 1);
    p.setVec2i("uPixelOffset", 0, 0);
    p.setVec2i("uGridSize", textures_.width, textures_.height);
    p.setInt("uJitterRound", 0);
    drawFullScreen();
}

void CloudRenderer::draw(const VolumeRenderParas& paras, MarchMode mode) {
    GlStateGuard guard;
    FrameSettings settings;
    const Program marchProgram = mode == MarchMode::Real ? kMarchReal : kMarchNaive;
    const bool ready = prepare(paras, settings) && program(marchProgram) && program(kResolve) &&
                       program(kUpsample) && (mode == MarchMode::Naive || ensureTargets(settings));
    if (!ready) {
        clear();
        historyUsable_ = false;
        return;
    }
    bindInputs();
    if (mode == MarchMode::Naive) {
        bindOutput();
        drawNaive(*program(marchProgram), settings, paras);
        historyUsable_ = false;
        return;
    }
    if (!historyUsable_ || !SameLook(previous_, paras)) frame_ = 0;
    historyUsable_ = historyUsable_ && SameLook(previous_, paras);
    march(*program(marchProgram), settings, paras);
    resolve(settings, paras);
    if (!resolveWritesOutput_) upsample(settings, paras);
    current_ = 1 - current_;
    ++frame_;
    historyUsable_ = true;
    previous_ = paras;
    previousViewProjection_ = settings.viewProjection;
}

double CloudRenderer::measureSamplesPerPixel(const VolumeRenderParas& paras, MarchMode mode) {
    GlStateGuard guard;
    FrameSettings settings;
    const Program countProgram = mode == MarchMode::Real ? kCountReal : kCountNaive;
    if (!prepare(paras, settings) || !program(countProgram) || !ensureTargets(settings)) return 0.0;
    if (mode == MarchMode::Naive && !countTarget_.matches(textures_.width, textures_.height))
        countTarget_.resize(textures_.width, textures_.height);
    bindInputs();
    const RenderTarget& target = mode == MarchMode::Real ? march_ : countTarget_;
    if (mode == MarchMode::Real) {
        march(*program(countProgram), settings, paras);
    } else {
        countTarget_.bindForDrawing();
        drawNaive(*program(countProgram), settings, paras);
    }
    std::vector<float> pixels(size_t(target.width()) * target.height() * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(0, 0, target.width(), target.height(), GL_RGBA, GL_FLOAT, pixels.data());
    double samples = 0.0;
    for (size_t i = 0; i < pixels.size(); i += 4) samples += pixels[i];
    return samples / (double(textures_.width) * textures_.height);
}

}  // namespace cloudlib

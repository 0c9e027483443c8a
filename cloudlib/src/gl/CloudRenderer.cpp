/*
 * Draws the clouds into the cloud texture, once per call of Draw. In Real mode March renders one
 * pixel of each 2x2 block of a reduced grid, Resolve merges it with one history target into the
 * other, and Upsample enlarges the result unless Resolve could write the output itself. Draw then
 * swaps the histories and keeps the record and view-projection for the next frame to compare with.
 * Naive mode marches every output pixel directly and drops the history. When something needed is
 * missing, a usable output is cleared to transparent.
 */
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
    // BindInputs binds the first three, which stay bound through all passes of a frame. Resolve
    // binds the other four, and Upsample reuses the two history units.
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

// GLSL ES wants the #version line first, so the defines follow the header. They precede the common
// code so that they can act on it as well as on the pass.
std::string FragmentSource(const char* defines, const char* pass) {
    return std::string(
               "#version 300 es\nprecision highp float;\nprecision highp int;\n"
               "precision highp sampler2D;\nprecision highp sampler3D;\n") +
           defines + shaders::kCloudCommonGlsl + "\n" + pass;
}

// Rounding up keeps a partly covered edge: 1921 pixels at a divisor of 2 give 961, where plain
// division would lose the last column.
int DivideRoundingUp(int value, int divisor) { return (value + divisor - 1) / divisor; }

}  // namespace

// The four march variants are one shader under different defines, so a counting variant follows
// the same source as the one it measures.
std::string CloudRenderer::SourceOf(Program which) {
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
    // A sampler object overrides the texture's own filtering and wrapping, so the passes read
    // single texels without touching the parameters of textures that come from outside.
    glSamplerParameteri(pointSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(pointSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(pointSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(pointSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // glIsTexture is also false for a name that was generated but never bound.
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

// The GL context must be current here. The cloud and depth textures were handed in and are not
// deleted.
CloudRenderer::~CloudRenderer() {
    if (outputFramebuffer_) glDeleteFramebuffers(1, &outputFramebuffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (pointSampler_) glDeleteSamplers(1, &pointSampler_);
}

// Programs are built on first use and kept. A failure is remembered too, so that a broken shader
// is compiled and logged once and not again every frame. Resolve and Upsample dereference the
// result untested, so Draw must have asked for their programs first.
GlProgram* CloudRenderer::GetProgram(Program which) {
    if (programs_[which]) return programs_[which].get();
    if (programFailed_[which]) return nullptr;
    auto built = std::make_unique<GlProgram>();
    std::string log;
    if (!built->Build(shaders::kFullScreenVert, SourceOf(which), log)) {
        programFailed_[which] = true;
        LogError("a cloud shader does not build: " + log);
        return nullptr;
    }
    programs_[which] = std::move(built);
    return programs_[which].get();
}

// The viewport is context state and not part of the framebuffer, so it has to be set again with
// each bind.
void CloudRenderer::BindOutput() {
    static const GLenum kFirst = GL_COLOR_ATTACHMENT0;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, outputFramebuffer_);
    glDrawBuffers(1, &kFirst);
    glViewport(0, 0, textures_.width, textures_.height);
}

void CloudRenderer::Clear() {
    if (!outputUsable_) return;
    GlStateGuard guard;
    BindOutput();
    // glClearBufferfv takes the colour directly and leaves the context's own clear colour alone.
    static const GLfloat kTransparent[4] = {0, 0, 0, 0};
    glClearBufferfv(GL_COLOR, 0, kTransparent);
}

// `settings` is filled only when this returns true. The volumes must be loaded before that,
// because the settings depend on the shape file's info, and the record must be finite before
// anything is derived from it.
bool CloudRenderer::Prepare(const VolumeRenderParas& paras, FrameSettings& settings) {
    if (!outputUsable_) return false;
    if (!AllFinite(paras)) {
        LogErrorOnce("not finite",
                     "the parameter record holds a number that is not finite; the clouds stay transparent");
        return false;
    }
    if (!volumes_.Ensure(PathOf(paras.noisePath), PathOf(paras.shapePath))) return false;
    settings = MakeFrameSettings(paras, volumes_.shapeInfo());
    return true;
}

void CloudRenderer::BindInputs() {
    // No attribute is ever enabled in this vertex array, so the draws do not depend on what the
    // host has bound.
    glBindVertexArray(vertexArray_);
    glActiveTexture(GL_TEXTURE0 + kShapeUnit);
    glBindTexture(GL_TEXTURE_3D, volumes_.shape());
    // Sampler 0 gives the unit back to the volume's own filtering; a sampler object left there by
    // the host would override it.
    glBindSampler(kShapeUnit, 0);
    glActiveTexture(GL_TEXTURE0 + kNoiseUnit);
    glBindTexture(GL_TEXTURE_3D, volumes_.noise());
    glBindSampler(kNoiseUnit, 0);
    glActiveTexture(GL_TEXTURE0 + kDepthUnit);
    glBindTexture(GL_TEXTURE_2D, textures_.depth);
    // Depth is read unblended: an average of a near and a far depth would be a surface that exists
    // nowhere.
    glBindSampler(kDepthUnit, pointSampler_);
}

// Expects p to be in use already; its three callers call glUseProgram first. The two matrices come
// straight from the record, which is row-major, the other values from the derived settings.
void CloudRenderer::SetCameraUniforms(GlProgram& p, const FrameSettings& s, const VolumeRenderParas& paras) {
    p.SetInt("uSceneDepth", kDepthUnit);
    p.SetVec3("uCameraPosition", glm::value_ptr(s.cameraPosition));
    p.SetVec3("uCameraForward", glm::value_ptr(s.cameraForward));
    p.SetRowMajorMatrix("uCameraToWorld", paras.camera2World);
    p.SetRowMajorMatrix("uInvProjection", paras.cameraInvProjection);
    p.SetFloat("uNear", s.nearPlane);
    p.SetFloat("uFar", s.farPlane);
}

// Makes p current and sets what March and DrawNaive share. Both add their pixel grid afterwards,
// and DrawNaive also replaces uViewSteps, so this has to run before their own uniforms.
void CloudRenderer::SetMarchUniforms(GlProgram& p, const FrameSettings& s, const VolumeRenderParas& paras) {
    glUseProgram(p.id());
    SetCameraUniforms(p, s, paras);
    p.SetInt("uShape", kShapeUnit);
    p.SetInt("uNoise", kNoiseUnit);
    p.SetVec3("uBoxMin", glm::value_ptr(s.boxMin));
    p.SetVec3("uBoxMax", glm::value_ptr(s.boxMax));
    p.SetVec3("uEdgeFadeScale", glm::value_ptr(s.edgeFadeScale));
    p.SetVec3("uShapeScale", glm::value_ptr(s.shapeScale));
    p.SetVec3("uShapeOffset", glm::value_ptr(s.shapeOffset));
    p.SetVec3("uNoiseScale", glm::value_ptr(s.noiseScale));
    p.SetVec3("uNoiseOffset", glm::value_ptr(s.noiseOffset));
    p.SetFloat("uSafeSkip", s.safeSkip);
    p.SetFloat("uNoiseIntensity", s.noiseIntensity);
    p.SetFloat("uEdgeSoftness", s.edgeSoftness);
    p.SetFloat("uDensity", s.density);
    p.SetFloat("uSigmaExtinction", s.sigmaExtinction);
    p.SetFloat("uSigmaScattering", s.sigmaScattering);
    p.SetVec3("uMainLight", glm::value_ptr(s.mainLight));
    p.SetVec3("uAmbientLight", glm::value_ptr(s.ambientLight));
    p.SetVec3("uLightDirection", glm::value_ptr(s.lightDirection));
    p.SetFloat("uSilverG", s.silverG);
    p.SetFloat("uShadowStep", s.shadowStep);
    p.SetInt("uLightSteps", s.lightSteps);
    p.SetInt("uViewSteps", s.viewSteps);
}

// One triangle without vertex data; program, target and viewport must be set by the caller.
void CloudRenderer::DrawFullScreen() { glDrawArrays(GL_TRIANGLES, 0, 3); }

// At 1920x1080 with downSample 2 the grid is 960x540 and the march target 480x270, so one frame
// marches a sixteenth of the output's pixel count.
bool CloudRenderer::EnsureTargets(const FrameSettings& s) {
    const int gridWidth = DivideRoundingUp(textures_.width, s.downSample);
    const int gridHeight = DivideRoundingUp(textures_.height, s.downSample);
    const bool marchOk = march_.Matches(DivideRoundingUp(gridWidth, 2), DivideRoundingUp(gridHeight, 2)) ||
                         march_.Resize(DivideRoundingUp(gridWidth, 2), DivideRoundingUp(gridHeight, 2));
    if (!history_[0].Matches(gridWidth, gridHeight)) {
        // Resized targets hold no earlier frame, so Resolve must not read them and Draw restarts
        // its sequence.
        historyUsable_ = false;
        if (!history_[0].Resize(gridWidth, gridHeight) || !history_[1].Resize(gridWidth, gridHeight))
            return false;
    }
    // At full size the resolve writes the cloud texture itself and the upsample pass is not needed.
    const GLuint direct =
        gridWidth == textures_.width && gridHeight == textures_.height ? textures_.cloud : 0;
    resolveWritesOutput_ = direct != 0;
    // The call stands left of && so that it runs for both targets even once the flag is false;
    // with `direct` 0 it detaches the output from both.
    for (RenderTarget& history : history_)
        resolveWritesOutput_ = history.AttachThird(direct) && resolveWritesOutput_;
    // The histories take turns as the target, so if either refuses the attachment both give it up.
    // Otherwise the output would be written only every other frame.
    if (!resolveWritesOutput_)
        for (RenderTarget& history : history_) history.AttachThird(0);
    if (marchOk) return true;
    LogErrorOnce("targets", "the GPU cannot draw into GL_RGBA16F; the clouds stay transparent");
    return false;
}

void CloudRenderer::March(GlProgram& p, const FrameSettings& s, const VolumeRenderParas& paras) {
    SetMarchUniforms(p, s, paras);
    // Four frames make a round with one jitter value: frame 6 marches offset {1, 0} in round 1,
    // and frame 8 starts round 2 at {0, 0}.
    const int* fresh = kFreshOffsets[frame_ % 4];
    p.SetVec2i("uPixelStride", 2, 2);
    p.SetVec2i("uPixelOffset", fresh[0], fresh[1]);
    p.SetVec2i("uGridSize", history_[0].width(), history_[0].height());
    p.SetInt("uJitterRound", int(frame_ / 4));
    march_.BindForDrawing();
    DrawFullScreen();
}

// Reads one history and draws into the other, since a texture cannot be sampled while it is being
// drawn into. If the cloud texture is attached as well, this draw also fills the output.
void CloudRenderer::Resolve(const FrameSettings& s, const VolumeRenderParas& paras) {
    GlProgram& p = *GetProgram(kResolve);
    glUseProgram(p.id());
    SetCameraUniforms(p, s, paras);
    const RenderTarget& older = history_[current_];
    const RenderTarget& newer = history_[1 - current_];
    const std::pair<Unit, GLuint> inputs[] = {{kMarchCloudUnit, march_.Colour(0)},
                                              {kMarchAuxUnit, march_.Colour(1)},
                                              {kHistoryCloudUnit, older.Colour(0)},
                                              {kHistoryAuxUnit, older.Colour(1)}};
    for (const auto& [unit, texture] : inputs) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindSampler(unit, pointSampler_);
    }
    p.SetInt("uMarchCloud", kMarchCloudUnit);
    p.SetInt("uMarchAux", kMarchAuxUnit);
    p.SetInt("uHistoryCloud", kHistoryCloudUnit);
    p.SetInt("uHistoryAux", kHistoryAuxUnit);
    p.SetVec2i("uGridSize", newer.width(), newer.height());
    // Must be the offset March used this frame, which is why Draw advances frame_ only after both
    // passes.
    p.SetVec2i("uFreshOffset", kFreshOffsets[frame_ % 4][0], kFreshOffsets[frame_ % 4][1]);
    p.SetInt("uHistoryUsable", historyUsable_ ? 1 : 0);
    // A moving clock counts as change even when the camera rests, so animated clouds get the short
    // average.
    const bool still = SameView(previous_, paras) && previous_.timeSinceLevelLoad == paras.timeSinceLevelLoad;
    p.SetFloat("uMaxCount", still ? kStillVisits : kMovingVisits);
    // GL_FALSE because glm stores matrices by column, unlike the record's matrices.
    glUniformMatrix4fv(p.Uniform("uPreviousViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(previousViewProjection_));
    newer.BindForDrawing();
    DrawFullScreen();
}

// Has to follow Resolve in the same frame: it relies on the point sampler that Resolve left on the
// two history units. The newest picture is still at 1 - current_, because Draw swaps afterwards.
void CloudRenderer::Upsample(const FrameSettings& s, const VolumeRenderParas& paras) {
    GlProgram& p = *GetProgram(kUpsample);
    glUseProgram(p.id());
    SetCameraUniforms(p, s, paras);
    const RenderTarget& newest = history_[1 - current_];
    glActiveTexture(GL_TEXTURE0 + kHistoryCloudUnit);
    glBindTexture(GL_TEXTURE_2D, newest.Colour(0));
    glActiveTexture(GL_TEXTURE0 + kHistoryAuxUnit);
    glBindTexture(GL_TEXTURE_2D, newest.Colour(1));
    p.SetInt("uHistoryCloud", kHistoryCloudUnit);
    p.SetInt("uHistoryAux", kHistoryAuxUnit);
    p.SetVec2i("uGridSize", newest.width(), newest.height());
    p.SetVec2i("uOutputSize", textures_.width, textures_.height);
    BindOutput();
    DrawFullScreen();
}

// Draws into whatever target the caller has bound: the output in Draw, countTarget_ when
// measuring. With stride 1 and a fixed jitter round every pixel is marched, the same way each
// time.
void CloudRenderer::DrawNaive(GlProgram& p, const FrameSettings& s, const VolumeRenderParas& paras) {
    SetMarchUniforms(p, s, paras);
    p.SetInt("uViewSteps", kNaiveViewSteps);
    p.SetVec2i("uPixelStride", 1, 1);
    p.SetVec2i("uPixelOffset", 0, 0);
    p.SetVec2i("uGridSize", textures_.width, textures_.height);
    p.SetInt("uJitterRound", 0);
    DrawFullScreen();
}

void CloudRenderer::Draw(const VolumeRenderParas& paras, MarchMode mode) {
    GlStateGuard guard;
    FrameSettings settings;
    const Program marchProgram = mode == MarchMode::Real ? kMarchReal : kMarchNaive;
    // The order matters: Prepare fills the settings that EnsureTargets reads. All programs are
    // required in both modes, so one that fails to build blanks the naive picture too.
    const bool ready = Prepare(paras, settings) && GetProgram(marchProgram) && GetProgram(kResolve) &&
                       GetProgram(kUpsample) && (mode == MarchMode::Naive || EnsureTargets(settings));
    if (!ready) {
        // Without this the output would keep showing the last frame that was drawn.
        Clear();
        historyUsable_ = false;
        return;
    }
    BindInputs();
    if (mode == MarchMode::Naive) {
        BindOutput();
        DrawNaive(*GetProgram(marchProgram), settings, paras);
        // Nothing was written to the history, so the next Real frame has to start afresh.
        historyUsable_ = false;
        return;
    }
    // Both lines need the old historyUsable_ and previous_, so they come before the passes and the
    // updates at the end. A restart begins at offset {0, 0} and jitter round 0. A change that
    // SameLook notices discards the history, while a mere change of view only shortens the average
    // in Resolve.
    if (!historyUsable_ || !SameLook(previous_, paras)) frame_ = 0;
    historyUsable_ = historyUsable_ && SameLook(previous_, paras);
    March(*GetProgram(marchProgram), settings, paras);
    Resolve(settings, paras);
    if (!resolveWritesOutput_) Upsample(settings, paras);
    // The target just drawn becomes the one that the next frame reads.
    current_ = 1 - current_;
    ++frame_;
    historyUsable_ = true;
    // Stored last, because Resolve compares the new record with the previous one.
    previous_ = paras;
    previousViewProjection_ = settings.viewProjection;
}

// The mean is over the output's pixels, not the marched ones: 480x270 marched pixels of 64 samples
// each make 4 per pixel at 1920x1080. Returns 0 when nothing can be drawn. frame_ and the history
// pictures are not advanced, and march_ may be overwritten since Draw marches again before reading
// it.
double CloudRenderer::MeasureSamplesPerPixel(const VolumeRenderParas& paras, MarchMode mode) {
    GlStateGuard guard;
    FrameSettings settings;
    const Program countProgram = mode == MarchMode::Real ? kCountReal : kCountNaive;
    if (!Prepare(paras, settings) || !GetProgram(countProgram) || !EnsureTargets(settings)) return 0.0;
    if (mode == MarchMode::Naive && !countTarget_.Matches(textures_.width, textures_.height))
        countTarget_.Resize(textures_.width, textures_.height);
    BindInputs();
    const RenderTarget& target = mode == MarchMode::Real ? march_ : countTarget_;
    if (mode == MarchMode::Real) {
        March(*GetProgram(countProgram), settings, paras);
    } else {
        countTarget_.BindForDrawing();
        DrawNaive(*GetProgram(countProgram), settings, paras);
    }
    std::vector<float> pixels(size_t(target.width()) * target.height() * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // Waits for the GPU to finish the draw, so this suits measuring and not every frame.
    glReadPixels(0, 0, target.width(), target.height(), GL_RGBA, GL_FLOAT, pixels.data());
    double samples = 0.0;
    // The count is taken from the red channel; the other three floats of a pixel are skipped.
    for (size_t i = 0; i < pixels.size(); i += 4) samples += pixels[i];
    return samples / (double(textures_.width) * textures_.height);
}

}  // namespace cloudlib

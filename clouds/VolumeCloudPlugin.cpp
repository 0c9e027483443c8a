/*
 * Feeds the native cloud library and composes its drawing over the camera's image. OnEnable
 * decides whether clouds can run, prepares the textures if a renderer exists and hooks the camera.
 * While usable_ holds, Update refills and sends _paras, and the camera's hook then runs
 * OnRenderImage, which draws the clouds or copies the image through. gpuReady_ says that the
 * library holds the textures, and sent_ keeps a draw from preceding the first record. On teardown
 * the library has to let go before the textures are destroyed, so ReleaseSource comes before
 * ReleaseTextures.
 */
#include "clouds/VolumeCloudPlugin.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>

#include "clouds/CloudDataFiles.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/gfx/Renderer.h"
#include "platform/render/RenderDevice.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/storage/Storage.h"

namespace volumeCloud {
namespace {

using engine::gfx::TextureFilter;
using engine::gfx::TextureFormat;

void Put(float (&to)[3], glm::vec3 v) {
    to[0] = v.x;
    to[1] = v.y;
    to[2] = v.z;
}

// Row by row: element (row r, column c) at 4r + c; glm keeps columns.
void Put(float (&to)[16], const glm::mat4& m) {
    // The translation, which glm keeps in m[3][0], m[3][1] and m[3][2], lands at indices 3, 7 and
    // 11.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) to[4 * r + c] = m[c][r];
}

// The path fits (checked at activation): copied whole, the rest of the field zero.
void PutPath(char (&to)[128], const std::string& path) {
    std::memset(to, 0, sizeof to);
    // At most 127 bytes are copied, so the last byte stays zero and ends the string.
    std::memcpy(to, path.data(), std::min(path.size(), sizeof to - 1));
}

// A 1920x1080 screen gives about 1.78; a height of zero gives 1 instead of a division by zero.
float ScreenAspect() {
    const auto& screen = engine::Application::current().screen;
    return screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
}

// A bridge shader is read from the packaged data and built for the full-screen pass.
std::optional<CloudMaterial> MakeMaterial(engine::gfx::Renderer& renderer, const std::string& file) {
    const std::string path = engine::Storage::Join(engine::Storage::PackagedDataPath(), file);
    std::string error;
    const std::optional<std::string> source = engine::Storage::ReadFile(path, &error);
    // An unreadable file yields a null id, so it shares the failure branch with a shader that does
    // not build; only the read failure has a reason to append.
    const engine::gfx::ShaderId shader =
        source ? renderer.CreateFullscreenShader(*source) : engine::gfx::ShaderId{};
    if (!shader) {
        engine::LogError("VolumeCloud: cannot build the shader " + path + (source ? "" : " (" + error + ")"));
        return std::nullopt;
    }
    return CloudMaterial{shader};
}

// The result is the renderer's texture number widened to pointer size, not an address: texture 7
// becomes the pointer value 7 and must not be dereferenced.
void* NativeHandle(engine::gfx::Renderer& renderer, const RenderTexture& texture) {
    const uint32_t name = renderer.NativeTextureHandle(renderer.ColourTexture(texture.target));
    return reinterpret_cast<void*>(static_cast<uintptr_t>(name));
}

}  // namespace

// ---- The library's entry points.

void VolumeCloudPlugin::SetTextureFromVessa(void* texture, void* depth, int32_t width, int32_t height) {
    if (const CloudLibraryEntryPoints* library = CloudLibrary::Get())
        library->SetTextureFromVessa(texture, depth, width, height);
}

void VolumeCloudPlugin::SetRenderParasFromVessa(VolumeRenderParas& paras) {
    if (const CloudLibraryEntryPoints* library = CloudLibrary::Get())
        library->SetRenderParasFromVessa(&paras);
}

// A null result makes OnRenderImage copy the image through.
CloudRenderEventFunc VolumeCloudPlugin::GetRenderEventFunc() {
    const CloudLibraryEntryPoints* library = CloudLibrary::Get();
    return library ? library->GetRenderEventFunc() : nullptr;
}

void VolumeCloudPlugin::ReleaseSource() {
    if (const CloudLibraryEntryPoints* library = CloudLibrary::Get()) library->ReleaseSource();
}

// ---- The record.

std::string VolumeCloudPlugin::NoisePath() const {
    return DataFilePath(engine::Storage::PersistentDataPath(), cloudConfiguration.noiseName);
}

std::string VolumeCloudPlugin::ShapePath() const {
    return DataFilePath(engine::Storage::PersistentDataPath(), cloudConfiguration.BakedShapeName);
}

void VolumeCloudPlugin::UpdateVolumeRenderParas() {
    const CloudConfiguration& c = cloudConfiguration;
    VolumeRenderParas& p = _paras;
    // Starting from a fresh record keeps last frame's light or camera values from surviving when
    // either is missing, and restores what ReleaseVolumeRenderParas zeroed.
    p = {};
    p.rayMarchSteps[0] = static_cast<int32_t>(stepNum.x);
    p.rayMarchSteps[1] = static_cast<int32_t>(stepNum.y);
    p.downSample = downSample;
    Put(p.cloudBoxMinCoordinate, c.cloudBoxMinCoordinate);
    Put(p.cloudSize, c.cloudSize);
    Put(p.shapeTiling, c.shapeTiling);
    p.noiseTiling = c.noiseTiling;
    p.noiseIntensity = c.noiseIntensity;
    p.density = c.density;
    p.sigmaExtinction = c.sigmaExtinction;
    p.sigmaScattering = c.sigmaScattering;
    // The conversion to vec3 drops the alpha.
    Put(p.mainLightColor, glm::vec3(c.mainLightColor));
    Put(p.ambientLightColor, glm::vec3(c.ambientLightColor));
    p.mainLightIntensity = c.mainLightIntensity;
    p.ambientLightIntensity = c.ambientLightIntensity;
    p.silverSpread = c.silverSpread;
    p.shadowStepSize = c.shadowStepSize;
    Put(p.detailWindStrength, c.detailWindStrength);
    Put(p.shapeWindStrength, c.shapeWindStrength);
    p.timeSinceLevelLoad = static_cast<float>(engine::Time::timeSinceLevelLoad);
    // The record takes the direction opposite to the light's forward axis.
    if (dLight) Put(p.worldSpaceLightDirection, -dLight->transform().forward());
    if (const engine::Camera* camera = TargetCamera()) {
        Put(p.worldSpaceCameraPosition, camera->transform().position());
        p.cameraClippingPlaneNear = camera->nearClipPlane;
        p.cameraClippingPlaneFar = camera->farClipPlane;
        Put(p.camera2World, camera->CameraToWorldMatrix());
        Put(p.world2Camera, camera->WorldToCameraMatrix());
        // The aspect comes from the screen, whose size the cloud textures also take.
        const glm::mat4 projection = camera->ProjectionMatrix(ScreenAspect());
        Put(p.cameraProjection, projection);
        Put(p.cameraInvProjection, glm::inverse(projection));
    }
    PutPath(p.noisePath, NoisePath());
    PutPath(p.shapePath, ShapePath());
}

// Clears the vectors, matrices and step counts only; the single numbers and the paths stay.
// lastSent_ is a separate copy and keeps the whole record.
void VolumeCloudPlugin::ReleaseVolumeRenderParas() {
    VolumeRenderParas& p = _paras;
    for (float* array :
         {p.cloudBoxMinCoordinate, p.cloudSize, p.shapeTiling, p.mainLightColor, p.ambientLightColor,
          p.detailWindStrength, p.shapeWindStrength, p.worldSpaceLightDirection, p.worldSpaceCameraPosition})
        std::fill_n(array, 3, 0.0f);
    for (float* matrix : {p.camera2World, p.world2Camera, p.cameraProjection, p.cameraInvProjection})
        std::fill_n(matrix, 16, 0.0f);
    std::fill_n(p.rayMarchSteps, 2, 0);
}

// ---- Render textures.

bool VolumeCloudPlugin::EnsureRenderTexture(std::optional<RenderTexture>& texture, int width, int height,
                                            TextureFormat format, TextureFilter filter, bool randomWrite,
                                            bool /*mipMaps*/, int depthBits, int antiAliasing) {
    engine::gfx::Renderer* renderer = engine::ActiveRenderer();
    const RenderTexture wanted{width, height, format, filter, randomWrite, depthBits, antiAliasing, {}};
    // A changed request, such as 1280x720 becoming 1920x1080, drops the old target and its
    // description, so the code below starts as if there had been none.
    if (texture && !texture->Matches(wanted)) {
        if (renderer) renderer->DestroyRenderTarget(texture->target);
        texture.reset();
    }
    // A matching texture with a live target is kept, which makes repeated calls cheap.
    if (texture && texture->target) return false;
    // Taken before `texture` is filled in: a description kept by ReleaseTextures gets a new target
    // below, but the result is then false.
    const bool made = !texture;
    std::string problem;
    if (!renderer)
        problem = "no renderer";
    else if (randomWrite || antiAliasing > 1)
        problem = "random write and anti-aliasing are not supported";
    engine::gfx::RenderTargetId target;
    if (problem.empty()) {
        target = renderer->CreateRenderTarget(
            {.width = width,
             .height = height,
             .colour = format,
             .depth = depthBits > 0 ? engine::gfx::DepthBuffer::Renderbuffer : engine::gfx::DepthBuffer::None,
             .filter = filter});
        if (!target) problem = "the renderer refused it";
    }
    if (!problem.empty()) {
        engine::LogError("VolumeCloud: cannot make a " + std::to_string(width) + "x" +
                         std::to_string(height) + " render texture (" + problem +
                         "); the game runs without clouds");
        // The empty optional is how PrepareGpu learns of the failure, as the return value is false
        // for a reused texture too.
        texture.reset();
        return false;
    }
    if (!texture) texture = wanted;
    texture->target = target;
    return made;
}

// Only the targets go; the descriptions stay with a null target, so EnsureRenderTexture can make
// them again. Clearing gpuReady_ forces a new handover to the library.
void VolumeCloudPlugin::ReleaseTextures() {
    engine::gfx::Renderer* renderer = engine::ActiveRenderer();
    for (std::optional<RenderTexture>* texture : {&_cloudTexture, &_depthTexture}) {
        if (!*texture) continue;
        if (renderer) renderer->DestroyRenderTarget((*texture)->target);
        (*texture)->target = {};
    }
    gpuReady_ = false;
}

// ---- Steps.

bool VolumeCloudPlugin::CheckPaths() {
    // PutPath would cut a longer path without a word, and the library would get the name of
    // another file.
    for (const std::string& path : {NoisePath(), ShapePath()}) {
        if (path.size() <= kMaxPathBytes) continue;
        engine::LogError("VolumeCloud: the path " + path + " is longer than " +
                         std::to_string(kMaxPathBytes) + " bytes; the game runs without clouds");
        return false;
    }
    return true;
}

void VolumeCloudPlugin::HookCamera(bool on) {
    engine::Camera* camera = TargetCamera();
    if (!camera) return;
    // The depth texture is asked for only while clouds can be drawn, so this has to run again
    // whenever usable_ changes.
    camera->depthTexture = on && usable_;
    // The hook is set even when clouds are off, because OnRenderImage then passes the image on. It
    // captures `this`, so OnDisable has to take it away.
    if (on)
        camera->onRenderImage = [this](engine::gfx::Renderer& renderer,
                                       const engine::gfx::PostProcessContext& context) {
            OnRenderImage(renderer, context);
        };
    else
        camera->onRenderImage = nullptr;
}

bool VolumeCloudPlugin::MakeMaterials(engine::gfx::Renderer& renderer) {
    // Shaders built earlier are reused. Both are attempted before the result is formed, so one
    // call logs the failures of both.
    if (!_materialBlend) _materialBlend = MakeMaterial(renderer, shaderBlend);
    if (!_materialDepth) _materialDepth = MakeMaterial(renderer, shaderDepth);
    return _materialBlend && _materialDepth;
}

// Callers store the result in usable_, so a failure turns the clouds off until the next activation
// instead of being retried every frame.
bool VolumeCloudPlugin::PrepareGpu(engine::gfx::Renderer& renderer) {
    if (!MakeMaterials(renderer)) return false;
    const auto& screen = engine::Application::current().screen;
    EnsureRenderTexture(_cloudTexture, screen.width, screen.height, TextureFormat::RGBA16F,
                        TextureFilter::Linear, false, false, 0, 1);
    EnsureRenderTexture(_depthTexture, screen.width, screen.height, TextureFormat::R16F,
                        TextureFilter::Nearest, false, false, 0, 1);
    if (!_cloudTexture || !_depthTexture) return false;
    // The library gets bare texture numbers, so this handover has to be repeated whenever the
    // targets are made anew.
    SetTextureFromVessa(NativeHandle(renderer, *_cloudTexture), NativeHandle(renderer, *_depthTexture),
                        screen.width, screen.height);
    gpuReady_ = true;
    return true;
}

void VolumeCloudPlugin::OnEnable() {
    // The listener outlives OnDisable, and the id check keeps a second activation from adding
    // another.
    if (!rendererListener_)
        rendererListener_ = engine::AddRendererGoingListener([this] { ForgetRenderer(); });
    if (engine::Application::exists()) engine::Application::current().targetFrameRate = kTargetFrameRate;
    usable_ = CloudLibrary::Get() && CheckPaths();
    // The record has to be sent again after each activation before anything is drawn.
    sent_ = false;
    CopyPackagedDataFile(cloudConfiguration.noiseName);
    CopyPackagedDataFile(cloudConfiguration.BakedShapeName);
    // Windowed the renderer is there; when the scene starts before the window, the first drawn frame
    // makes the textures.
    if (usable_)
        if (engine::gfx::Renderer* renderer = engine::ActiveRenderer()) usable_ = PrepareGpu(*renderer);
    // Comes last because the camera's depth setting follows the final value of usable_.
    HookCamera(true);
}

void VolumeCloudPlugin::Update() {
    if (!usable_) return;
    UpdateVolumeRenderParas();
    SetRenderParasFromVessa(_paras);
    // Copied here because OnRenderImage zeroes parts of _paras after drawing.
    lastSent_ = _paras;
    sent_ = true;
}

void VolumeCloudPlugin::OnRenderImage(engine::gfx::Renderer& renderer,
                                      const engine::gfx::PostProcessContext& context) {
    // Reached when the renderer came after OnEnable or was replaced since; gpuReady_ limits the
    // work to the first such frame.
    if (usable_ && !gpuReady_) {
        usable_ = PrepareGpu(renderer);
        HookCamera(true);
    }
    // Activated after this frame's step (by a component later in the frame): no record yet, no clouds yet.
    const CloudRenderEventFunc draw = usable_ && sent_ ? GetRenderEventFunc() : nullptr;
    // The copy keeps context.target filled when there is nothing to draw or no scene depth to
    // read.
    if (!draw || !context.depth) {
        renderer.Blit(context.source, context.target);
        return;
    }
    const engine::Camera* camera = TargetCamera();
    // The order matters: the depth pass fills the texture that the library was given, the event
    // lets the library draw, and the blend reads the cloud texture last.
    renderer.DrawFullscreen(_materialDepth->shader,
                            engine::gfx::ShaderParams{}
                                .Set("_CameraDepthTexture", context.depth)
                                .Set("_ClipPlanes", glm::vec2(camera->nearClipPlane, camera->farClipPlane)),
                            _depthTexture->target);
    renderer.IssueRenderEvent(draw, CLOUDLIB_EVENT_DRAW);
    renderer.DrawFullscreen(_materialBlend->shader,
                            engine::gfx::ShaderParams{}
                                .Set("_MainTex", context.source)
                                .Set("_CloudTexture", renderer.ColourTexture(_cloudTexture->target)),
                            context.target);
    // The library was handed a pointer to _paras, so the clearing waits until the draw event has
    // been issued.
    ReleaseVolumeRenderParas();
}

// The window goes before the scene (or is replaced): the library lets go of the textures while their
// context is still current, and the next renderer makes everything anew.
void VolumeCloudPlugin::ForgetRenderer() {
    // Has to precede ReleaseTextures, which destroys the targets and clears the gpuReady_ tested
    // here.
    if (gpuReady_) ReleaseSource();
    ReleaseTextures();
    _cloudTexture.reset();
    _depthTexture.reset();
    // The shader ids belong to the renderer that is going. usable_ stays as it is, so the next
    // OnRenderImage prepares everything again.
    _materialBlend.reset();
    _materialDepth.reset();
}

void VolumeCloudPlugin::OnDestroy() {
    // The listener holds `this`, so leaving it registered would call into a destroyed object.
    if (rendererListener_) engine::RemoveRendererGoingListener(rendererListener_);
    rendererListener_ = 0;
}

void VolumeCloudPlugin::OnDisable() {
    if (CloudLibrary::Get()) ReleaseSource();
    ReleaseTextures();
    // Has to be cleared before the camera is unhooked. The shaders are kept for the next
    // activation.
    usable_ = false;
    HookCamera(false);
}

}  // namespace volumeCloud

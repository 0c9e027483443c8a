#pragma once
// Binds the native cloud library to the camera on its object: two screen-sized render textures for the
// library (the clouds, the scene's depth), a parameter record every frame, the library's drawing at the
// camera's image post-process step and the composition of the clouds over the image.
//
// Activation (OnEnable): target frame rate 120, the camera's depth texture and post-process step, the data
// files copied, the textures made and handed to the library. Frame step (Update): the record to the
// library. Post-process: depth pass, render event 1, blend with "_CloudTexture". Deactivation (OnDisable):
// the library lets go, the textures are released.
//
// Without the library, with a path that does not fit the record, or without the textures the game runs
// without clouds: the camera's image is copied through, and one error line says why. Headless there are
// no textures; the record is still sent.
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "clouds/CloudConfiguration.h"
#include "clouds/CloudLibrary.h"
#include "clouds/RenderTexture.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace volumeCloud {

// A full-screen shader of the bridge, from a packaged GLSL file.
struct CloudMaterial {
    engine::gfx::ShaderId shader{};
};

class VolumeCloudPlugin : public engine::ComponentOf<VolumeCloudPlugin> {
public:
    static constexpr int kTargetFrameRate = 120;
    static constexpr size_t kMaxPathBytes = sizeof(VolumeRenderParas::noisePath) - 1;

    VolumeRenderParas _paras{};
    // Scene values: the two shaders (packaged files), the sun, the steps, the resolution divisor, the look.
    std::string shaderBlend = "clouds/shaders/CloudBlend.frag";
    std::string shaderDepth = "clouds/shaders/DepthPass.frag";
    engine::Ref<engine::Light> dLight;
    glm::vec2 stepNum{30.0f, 60.0f};
    int32_t downSample = 1;
    CloudConfiguration cloudConfiguration;

    std::optional<CloudMaterial> _materialBlend, _materialDepth;
    std::optional<RenderTexture> _cloudTexture, _depthTexture;

    engine::Camera* TargetCamera() const { return GetComponent<engine::Camera>(); }

    // The library's entry points (CloudLibrary::Get()); each does nothing without a library.
    static void SetTextureFromVessa(void* texture, void* depth, int32_t width, int32_t height);
    static void SetRenderParasFromVessa(VolumeRenderParas& paras);
    static CloudRenderEventFunc GetRenderEventFunc();
    static void ReleaseSource();

    void UpdateVolumeRenderParas();
    void ReleaseVolumeRenderParas();
    // True when a texture was made. A texture that differs from the request is released first. When the
    // texture cannot be made, `texture` is left empty and an error line says why.
    static bool EnsureRenderTexture(std::optional<RenderTexture>& texture, int width, int height,
                                    engine::gfx::TextureFormat format, engine::gfx::TextureFilter filter,
                                    bool randomWrite, bool mipMaps, int depthBits, int antiAliasing);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // For the dump: whether the clouds are drawn (active, library, paths), and the last record sent.
    bool drawing() const { return usable_; }
    bool texturesReady() const { return gpuReady_; }
    const VolumeRenderParas& lastSent() const { return lastSent_; }
    std::string NoisePath() const;
    std::string ShapePath() const;

private:
    void OnRenderImage(engine::gfx::Renderer& renderer, const engine::gfx::PostProcessContext& context);
    bool CheckPaths();
    void HookCamera(bool on);
    bool PrepareGpu(engine::gfx::Renderer& renderer);
    bool MakeMaterials(engine::gfx::Renderer& renderer);
    void ReleaseTextures();
    void ForgetRenderer();

    bool usable_ = false;    // active, with the library and fitting paths
    bool gpuReady_ = false;  // textures made and handed to the library
    bool sent_ = false;      // a record went to the library since the activation
    VolumeRenderParas lastSent_{};
    int rendererListener_ = 0;
};

}  // namespace volumeCloud

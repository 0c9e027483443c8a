// The clouds in the real game's window: over the sky of the yard and of the room's window and nowhere else,
// the picture without them when the library is missing, a half turn without the old view's clouds, and
// the bridge's render textures made with the real renderer.
#include <glm/common.hpp>

#include "clouds/CloudLibrary.h"
#include "clouds/VolumeCloudPlugin.h"
#include "platform/base/Log.h"
#include "platform/gfx/Renderer.h"
#include "player/PlayerSettings.h"
#include "tests/window/WindowedGameFixture.h"

namespace {

using volumeCloud::CloudLibrary::Open;
using volumeCloud::CloudLibrary::Use;

int Luma(glm::u8vec4 p) { return (p.r * 3 + p.g * 6 + p.b) / 10; }

class CloudsDisplayTest : public WindowedGameFixture {
protected:
    void TearDown() override {
        PlayerSettings::cloudQuality = PlayerSettings::CloudQuality::High;
        WindowedGameFixture::TearDown();
    }
    engine::gfx::Image PhotographWithQuality(PlayerSettings::CloudQuality quality, const std::string& name,
                                             int frames = 40) {
        PlayerSettings::cloudQuality = quality;
        console_->RunFrames(frames);
        return Photograph(name);
    }
    volumeCloud::VolumeCloudPlugin& Clouds() { return *Find<volumeCloud::VolumeCloudPlugin>(); }
};

struct View {
    const char* name;
    const char* teleport;
    const char* aim;
};

// Clouds are whiter than the sky they cover; the lower part of the picture (ground, floor) has no sky.
TEST_F(CloudsDisplayTest, CloudsCoverTheSkyOfTheYardAndOfTheRoomsWindowOnly) {
    for (const View& view : {View{"yard", "teleport 0 0 -12", "aim camShed"},
                             View{"room", "teleport 1.5 0 2.2", "aim NorthWindow"}}) {
        Run(view.teleport);
        Run(view.aim);
        const auto with =
            PhotographWithQuality(PlayerSettings::CloudQuality::High, std::string("clouds_") + view.name);
        ASSERT_TRUE(Clouds().drawing() && Clouds().texturesReady()) << view.name;
        const auto without = PhotographWithQuality(PlayerSettings::CloudQuality::Off,
                                                   std::string("no_clouds_") + view.name, 2);
        int changed = 0, whiter = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const int a = Luma(with.Pixel(x, y)), b = Luma(without.Pixel(x, y));
                if (std::abs(a - b) <= 6) continue;
                ++changed;
                whiter += a > b;
            }
        EXPECT_GT(changed, kWidth * kHeight / 100) << view.name;  // the room sees the sky through a window
        EXPECT_GT(whiter, changed * 9 / 10) << view.name;
        EXPECT_LT(MeanDifference(with, without, {0, kHeight * 3 / 4, kWidth, kHeight / 4}), 0.5) << view.name;
    }
}

TEST_F(CloudsDisplayTest, LowQualityIsCloseToHigh) {
    Run("teleport 0 0 -12");
    Run("aim camShed");
    const auto high = PhotographWithQuality(PlayerSettings::CloudQuality::High, "clouds_high");
    const auto low = PhotographWithQuality(PlayerSettings::CloudQuality::Low, "clouds_low");
    EXPECT_EQ(Clouds().lastSent().downSample, 2);
    EXPECT_LT(MeanDifference(high, low, {0, 0, kWidth, kHeight}), 3.0);
}

// Switched on again by the settings, after this frame's step: the library draws from the next frame on,
// once it has a record, and has nothing to complain of.
TEST_F(CloudsDisplayTest, CloudsSwitchedBackOnDrawOnceTheyHaveARecord) {
    PlayerSettings::cloudQuality = PlayerSettings::CloudQuality::Off;
    console_->RunFrames(2);
    ::testing::internal::CaptureStderr();
    PlayerSettings::cloudQuality = PlayerSettings::CloudQuality::High;
    console_->RunFrames(3);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("[cloudlib]"), std::string::npos) << said;
    EXPECT_TRUE(Clouds().drawing());
}

// After a half turn the first frame is close to the same view settled: the old view's clouds do not linger.
TEST_F(CloudsDisplayTest, AHalfTurnShowsNoCloudsOfTheViewBefore) {
    Run("teleport 0 0 -12");
    Run("aim camShed");
    console_->RunFrames(40);
    Run("aim camFences");  // about the other way
    console_->RunFrames(1);
    const auto first = Photograph("half_turn_first");
    console_->RunFrames(40);
    const auto settled = Photograph("half_turn_settled");
    EXPECT_LT(MeanDifference(first, settled, {0, 0, kWidth, kHeight / 2}), 4.0);
}

TEST_F(CloudsDisplayTest, RenderTexturesAreMadeKeptAndRemadeAndAFailureLeavesNone) {
    using engine::gfx::TextureFilter;
    using engine::gfx::TextureFormat;
    using volumeCloud::VolumeCloudPlugin;
    std::optional<volumeCloud::RenderTexture> texture;
    EXPECT_TRUE(VolumeCloudPlugin::EnsureRenderTexture(texture, 64, 32, TextureFormat::RGBA16F,
                                                       TextureFilter::Linear, false, false, 0, 1));
    ASSERT_TRUE(texture && texture->target);
    EXPECT_FALSE(VolumeCloudPlugin::EnsureRenderTexture(texture, 64, 32, TextureFormat::RGBA16F,
                                                        TextureFilter::Linear, false, true, 0, 1))
        << "the same request keeps it; mip maps make no difference";
    EXPECT_TRUE(VolumeCloudPlugin::EnsureRenderTexture(texture, 32, 32, TextureFormat::RGBA16F,
                                                       TextureFilter::Linear, false, false, 0, 1));
    EXPECT_EQ(runtime_->renderer().TargetSize(texture->target), glm::ivec2(32, 32));
    engine::ClearLog();
    EXPECT_FALSE(VolumeCloudPlugin::EnsureRenderTexture(texture, 32, 32, TextureFormat::RGBA16F,
                                                        TextureFilter::Linear, true, false, 0, 1));
    EXPECT_FALSE(texture) << "a texture that cannot be made is none";
    EXPECT_EQ(engine::LogLines().size(), 1u);
    EXPECT_FALSE(VolumeCloudPlugin::EnsureRenderTexture(texture, 0, 32, TextureFormat::R16F,
                                                        TextureFilter::Nearest, false, false, 0, 1));
    EXPECT_FALSE(texture);
}

// A window that goes before its scene takes the textures back while its context is still there; the
// deactivation that follows has nothing left to release.
TEST_F(CloudsDisplayTest, TheWindowGoingFirstTakesTheCloudTexturesBack) {
    ASSERT_TRUE(Clouds().texturesReady());
    runtime_.reset();
    EXPECT_FALSE(Clouds().texturesReady());
    EXPECT_FALSE(Clouds()._cloudTexture || Clouds()._depthTexture || Clouds()._materialBlend);
    Clouds().gameObject().SetActive(false);
}

// The library missing: no clouds, and the camera's image copied through unchanged.
class CloudsWithoutLibraryTest : public CloudsDisplayTest {
protected:
    void SetUp() override {
        Use(std::nullopt);
        CloudsDisplayTest::SetUp();
    }
    void TearDown() override {
        CloudsDisplayTest::TearDown();
        Use(Open(volumeCloud::CloudLibrary::kFileName));
    }
};

TEST_F(CloudsWithoutLibraryTest, TheFrameIsTheSceneWithoutClouds) {
    Run("teleport 0 0 -12");
    Run("aim camShed");
    const auto copied = PhotographWithQuality(PlayerSettings::CloudQuality::High, "no_library", 4);
    EXPECT_FALSE(Clouds().drawing());
    const auto plain = PhotographWithQuality(PlayerSettings::CloudQuality::Off, "no_library_off", 2);
    EXPECT_LT(MeanDifference(copied, plain, {0, 0, kWidth, kHeight}), 0.05);
}

}  // namespace

// One app's window built on its own in a small scene and used through the real event path.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "player/PlayerSettings.h"
#include "scene/AppScene.h"
#include "tests/support/GameFixture.h"

namespace {

class AppSceneTest : public GameFixture {
protected:
    // The fatal assertion returns only from this method, so with an unknown key the test body
    // carries on with no scene launched. The lambda copies the entry pointer, so it does not
    // depend on this call's locals.
    void Open(const char* key) {
        const desktop::AppEntry* app = desktop::FindApp(key);
        ASSERT_NE(app, nullptr) << key;
        LaunchScene([app](engine::Scene& scene) { BuildAppScene(scene, *app); });
    }
    // Parses a fresh console dump at each call, so the names show the windows as of that moment,
    // after any taps already run.
    std::vector<std::string> Windows() const {
        rapidjson::Document dump;
        dump.Parse(console_->Dump().c_str());
        std::vector<std::string> names;
        for (const auto& name : dump["windows"].GetArray()) names.emplace_back(name.GetString());
        return names;
    }
    // The component is dereferenced unchecked: the path must name an object that itself carries a
    // Text.
    std::string Text(const std::string& path) const {
        return Object(path).GetComponent<engine::Text>()->text;
    }
    bool NoErrorLine() const {
        for (const engine::LogLine& line : engine::LogLines())
            if (line.level == engine::LogLevel::Error) return false;
        return true;
    }
};

TEST_F(AppSceneTest, TheSettingsWindowAloneSetsTheVolumeAndTheLookSensitivity) {
    // The audio output and PlayerSettings outlive the scene, so what the taps change here would
    // leak into later tests unless put back at the end.
    const float volumeBefore = engine::AudioSource::output().masterVolume();
    Open("Settings");
    EXPECT_EQ(Windows(), std::vector<std::string>{"SettingsWindow"});
    EXPECT_EQ(Text("ScreenCanvas/SettingsWindow/TitleBar/Title"), "设置");  // from its record
    const std::string rows = "ScreenCanvas/SettingsWindow/Content/";
    EXPECT_EQ(Text(rows + "Volume/Value"), "100%");
    Run("tap " + rows + "Volume/Slider");  // the middle of the slider
    Run("tap " + rows + "LookSensitivity/Slider");
    EXPECT_NEAR(engine::AudioSource::output().masterVolume(), 0.5f, 0.01f);
    EXPECT_EQ(Text(rows + "Volume/Value"), "50%");
    EXPECT_NEAR(PlayerSettings::lookSensitivity, 1.6f, 0.01f);

    Run("tap ScreenCanvas/SettingsWindow/TitleBar/CloseButton");  // no taskbar here: it only hides
    EXPECT_EQ(Windows(), std::vector<std::string>{});
    EXPECT_TRUE(NoErrorLine());
    engine::AudioSource::output().SetMasterVolume(volumeBefore);
    PlayerSettings::lookSensitivity = 1.0f;
}

TEST_F(AppSceneTest, AGameWindowAloneShowsItsOwnGame) {
    Open("Race");
    EXPECT_EQ(Windows(), std::vector<std::string>{"RaceWindow"});
    EXPECT_TRUE(Object("Games/RaceGame").activeSelf());
    // Both game objects exist in this scene; only the opened window's game has its own active flag
    // on.
    EXPECT_FALSE(Object("Games/LotaGame").activeSelf());
    Run("tap ScreenCanvas/RaceWindow/TitleBar/MinimizeButton");
    // Minimizing has to switch the game off along with its window.
    EXPECT_FALSE(Object("Games/RaceGame").activeSelf());
    EXPECT_TRUE(NoErrorLine());
}

}  // namespace

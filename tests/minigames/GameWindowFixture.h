#pragma once
// The real game, seated at the laptop, with a game opened from a desktop icon as the store gives a bought
// game one; its state read from the dump's `games`, its messages and cues from `panels` and `cues`.
#include <string>

#include "core/control/InputManager.h"
#include "laptop/Apps.h"
#include "laptop/IconDisplay.h"
#include "tests/laptop/RecordingFixture.h"

class GameWindowFixture : public RecordingFixture {
protected:
    explicit GameWindowFixture(int appID, std::string key) : appID_(appID), key_(std::move(key)) {}

    void SetUp() override {
        RecordingFixture::SetUp();
        // The button flags outlive scenes: each test starts with nothing held or released.
        InputManager::SpaceRelease();
        InputManager::pointerDown = InputManager::pointerUp = false;
        Run("sit");
    }
    std::string Window() const { return "ScreenCanvas/" + key_ + "Window"; }
    std::string Content() const { return Window() + "/Content"; }
    void Open() {
        const std::string icon = "ScreenCanvas/Desktop/Icons/" + key_ + "TestIcon";
        if (!app_->scene().FindIncludingInactive(icon)) {
            engine::GameObject& made = app_->scene().Instantiate(
                Object("DesktopTemplates/DesktopIcon"), &Object("ScreenCanvas/Desktop/Icons").transform());
            made.name = key_ + "TestIcon";
            made.GetComponent<IconDisplay>()->app = Apps::apps.at(appID_);
            Run("frames 1");
        }
        Tap(icon);
    }
    void Start() { Tap(Content() + "/StartGamePanel/Box/StartButton"); }
    rapidjson::Document Game() const {
        rapidjson::Document game;
        game.CopyFrom(DumpSection("games")[(key_ + "Window").c_str()], game.GetAllocator());
        return game;
    }
    std::string Message() const { return DumpSection("panels")["infoPanel"]["text"].GetString(); }
    int Cue(const char* name) const { return DumpSection("cues")[name].GetInt(); }
    int GameNum() const { return DumpSection("recording")["currentGameNum"].GetInt(); }
    int BestScore() const { return DumpSection("recording")["currentScore"].GetInt(); }
    // Puts a finger down on (or lifts it from) the HUD's interact button, through the event path, and
    // runs `frames` frames.
    void InteractButton(bool down, int frames = 1) {
        const engine::Rect rect =
            Object("HUDCanvas/InteractButton").GetComponent<engine::RectTransform>()->PixelRect();
        Run(std::string("touch ") + (down ? "began" : "ended") + " 3 " + std::to_string(rect.center().x) +
            " " + std::to_string(rect.center().y));
        Run("frames " + std::to_string(frames));
    }

private:
    int appID_;
    std::string key_;
};

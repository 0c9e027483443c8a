#pragma once
// The real game scene, headless, in a temporary data folder, driven through the real console.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/console/Console.h"
#include "scene/GameScene.h"
#include "tests/support/TempFolder.h"

class GameFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    GameFixture();
    ~GameFixture() override;

    // Starts the game (the scene's first frame runs too, so that the save is loaded). `extra` adds test
    // objects to the scene after it is built.
    void Launch(SceneOptions options = PlainSave(), std::function<void(engine::Scene&)> extra = nullptr);
    // Starts a scene of the test's own instead of the game's, the same way (console, first frame).
    void LaunchScene(std::function<void(engine::Scene&)> build);
    // Quits the normal way (which saves) and tears the game down.
    void Quit();
    void Run(const std::string& line);  // one console line; fails the test if the line fails
    template <class T>
    T* Find() const {
        return app_->scene().FindObjectOfType<T>();
    }
    engine::GameObject& Object(const std::string& path) const;
    std::string SavePath() const { return data_.File("test.save"); }
    std::string ReadSave() const;
    void WriteSave(const std::string& bytes) const;
    bool HasLogLine(const std::string& prefix) const;
    // Where a point of the laptop's canvas shown on a surface (in the canvas's pixels) appears on the
    // screen (the application's screen size, origin bottom-left), seen by the main camera.
    glm::vec2 ScreenPixelOfCanvasPoint(const std::string& surfaceName, glm::vec2 canvasPixel) const;
    // One section of the console's dump; null when the dump leaves it out.
    rapidjson::Document DumpSection(const std::string& name) const;
    // The interaction prompt's text while it shows, else empty.
    std::string Prompt() const;
    // Walks forward with the joystick, keeping `aimAt` in view, until `prompt` shows or `maxFrames` pass;
    // then lets go. Returns whether it showed.
    bool WalkUntilPrompt(const std::string& aimAt, const std::string& prompt, int maxFrames);

    static SceneOptions PlainSave() { return {std::string("test.save"), false}; }
    static SceneOptions ScrambledSave() { return {std::string("test.save"), true}; }

    TempFolder data_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::Console> console_;
};

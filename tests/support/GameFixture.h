#pragma once
// The real game scene, headless, in a temporary data folder, driven through the real console.
#include <gtest/gtest.h>

#include <functional>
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
    // Starts a scene that `build` makes instead of the game's, the same way.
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

    static SceneOptions PlainSave() { return {std::string("test.save"), false}; }
    static SceneOptions ScrambledSave() { return {std::string("test.save"), true}; }

    TempFolder data_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::Console> console_;
};

#include "tests/support/GameFixture.h"

#include <fstream>
#include <sstream>

#include "app/DesktopConsole.h"
#include "app/GameConsole.h"
#include "app/PlayerConsole.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/storage/Storage.h"

GameFixture::GameFixture() {
    engine::SetLogEcho(false);
    engine::ClearLog();
    engine::Input::Reset();
    engine::Storage::SetPersistentDataPath(data_.path());
    engine::Storage::SetPackagedDataPath(UPNEST_PACKAGED_DATA_DIR);  // test programs live in subfolders
}

GameFixture::~GameFixture() {
    console_.reset();
    app_.reset();
    engine::SetLogEcho(true);
}

void GameFixture::Launch(SceneOptions options, std::function<void(engine::Scene&)> extra) {
    LaunchScene([options, extra](engine::Scene& scene) {
        BuildGameScene(scene, options);
        if (extra) extra(scene);
    });
}

void GameFixture::LaunchScene(std::function<void(engine::Scene&)> build) {
    app_ = std::make_unique<engine::Application>();
    app_->RegisterScene(kGameSceneIndex, std::move(build));
    app_->LoadScene(kGameSceneIndex);
    console_ = std::make_unique<engine::Console>(*app_, kFrame);
    AddGameConsole(*console_, *app_);
    AddDesktopConsole(*console_, *app_);
    AddPlayerConsole(*console_, *app_);
    console_->RunFrames(1);
}

void GameFixture::Quit() {
    app_->Quit();
    app_->Shutdown();
    console_.reset();
    app_.reset();
}

void GameFixture::Run(const std::string& line) {
    const engine::Console::Result r = console_->RunLine(line);
    ASSERT_TRUE(r.ok) << line << ": " << r.error;
}

engine::GameObject& GameFixture::Object(const std::string& path) const {
    engine::GameObject* object = app_->scene().FindIncludingInactive(path);
    if (!object) throw std::runtime_error("no object " + path);
    return *object;
}

std::string GameFixture::ReadSave() const {
    std::ifstream in(SavePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void GameFixture::WriteSave(const std::string& bytes) const {
    std::ofstream(SavePath(), std::ios::binary) << bytes;
}

bool GameFixture::HasLogLine(const std::string& prefix) const {
    for (const engine::LogLine& line : engine::LogLines())
        if (line.text.rfind(prefix, 0) == 0) return true;
    return false;
}

/*
 * Points the process-wide log, input and storage at a clean state and a temporary folder, then
 * builds an application with one scene and a console that tests drive by text lines. Launch or
 * LaunchScene must come before anything that uses the running game, because the application and
 * console pointers are empty until then and again after Quit. The save helpers need only the
 * folder, so a save can be written before launch and read after Quit.
 */
#include "tests/support/GameFixture.h"

#include <fstream>
#include <sstream>

#include "app/GameConsoles.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Canvas.h"

GameFixture::GameFixture() {
    engine::SetLogEcho(false);
    engine::ClearLog();
    engine::Input::Reset();
    engine::Storage::SetPersistentDataPath(data_.path());
    engine::Storage::SetPackagedDataPath(UPNEST_PACKAGED_DATA_DIR);  // test programs live in subfolders
}

GameFixture::~GameFixture() {
    // The console is built on the application, so it goes first; both resets do nothing after
    // Quit.
    console_.reset();
    app_.reset();
    engine::SetLogEcho(true);
}

void GameFixture::Launch(SceneOptions options, std::function<void(engine::Scene&)> extra) {
    // The builder is handed over to the application, so it captures copies rather than references
    // to these parameters.
    LaunchScene([options, extra](engine::Scene& scene) {
        BuildGameScene(scene, options);
        if (extra) extra(scene);
    });
}

void GameFixture::LaunchScene(std::function<void(engine::Scene&)> build) {
    app_ = std::make_unique<engine::Application>();
    app_->RegisterScene(kGameSceneIndex, std::move(build));
    app_->LoadScene(kGameSceneIndex);
    console_ = MakeGameConsole(*app_, kFrame);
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
    // ASSERT_TRUE returns from Run only: the caller goes on with a failure recorded.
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

glm::vec2 GameFixture::ScreenPixelOfCanvasPoint(const std::string& surfaceName, glm::vec2 canvasPixel) const {
    const engine::GameObject& surface = Object(surfaceName);
    const auto& canvas = *Object("ScreenCanvas").GetComponent<engine::Canvas>();
    // Canvas pixels become a unit square centred on the surface: on an 800 x 600 canvas (400, 300)
    // gives (0, 0) and (800, 600) gives (0.5, 0.5).
    const glm::vec2 local = canvasPixel / canvas.PixelSize() - 0.5f;
    const glm::vec4 world = surface.transform().LocalToWorldMatrix() * glm::vec4(local, 0, 1);
    const engine::Camera& camera = *engine::Camera::main(app_->scene());
    const glm::vec2 screen(app_->screen.width, app_->screen.height);
    const glm::vec4 clip = camera.ProjectionMatrix(screen.x / screen.y) * camera.WorldToCameraMatrix() * world;
    return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
}

rapidjson::Document GameFixture::DumpSection(const std::string& name) const {
    rapidjson::Document dump;
    dump.Parse(console_->Dump().c_str());
    rapidjson::Document section;
    // The copy uses the section's own allocator because the dump is freed on return; a dump that
    // fails to parse gives null too.
    if (dump.IsObject() && dump.HasMember(name.c_str()))
        section.CopyFrom(dump[name.c_str()], section.GetAllocator());
    return section;
}

std::string GameFixture::Prompt() const {
    const rapidjson::Document prompt = DumpSection("prompt");
    return prompt.IsObject() && prompt["active"].GetBool() ? prompt["text"].GetString() : "";
}

bool GameFixture::WalkUntilPrompt(const std::string& aimAt, const std::string& prompt, int maxFrames) {
    Run("joystick 0 1");
    // The prompt is checked before each step, so one already showing costs no frames, and the aim
    // is renewed as the walk shifts the view.
    for (int step = 0; step < maxFrames && Prompt() != prompt; ++step) {
        Run("aim " + aimAt);
        Run("frames 1");
    }
    Run("joystick 0 0");
    return Prompt() == prompt;
}

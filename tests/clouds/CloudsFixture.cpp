/*
 * Prepares data folders, an empty log and the cloud library before any scene exists, then builds
 * and steps one application on request. Start has to come before Frames or scene(), because app_
 * is null until then. The log helpers search the lines gathered since construction.
 */
#include "tests/clouds/CloudsFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "clouds/CloudLibrary.h"
#include "platform/base/Log.h"
#include "platform/storage/Storage.h"

CloudsFixture::CloudsFixture() {
    engine::SetLogEcho(false);
    engine::ClearLog();
    std::filesystem::create_directories(persistent());
    std::filesystem::create_directories(packaged());
    engine::Storage::SetPersistentDataPath(persistent());
    engine::Storage::SetPackagedDataPath(packaged());
    volumeCloud::CloudLibrary::Use(volumeCloud::CloudLibrary::Open(volumeCloud::CloudLibrary::kFileName));
}

CloudsFixture::~CloudsFixture() {
    // The application goes first, so that whatever its teardown logs is still not echoed and the
    // temporary folder still exists.
    app_.reset();
    engine::SetLogEcho(true);
}

void CloudsFixture::Start(std::function<void(engine::Scene&)> build) {
    app_ = std::make_unique<engine::Application>();
    app_->RegisterScene(0, std::move(build));
    app_->LoadScene(0);
}

void CloudsFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) app_->RunFrame(1.0 / 60.0);
}

int CloudsFixture::LogLinesWith(const std::string& part) const {
    int count = 0;
    // A line counts once, however often it contains the text.
    for (const engine::LogLine& line : engine::LogLines()) count += line.text.find(part) != std::string::npos;
    return count;
}

bool CloudsFixture::HasLogLine(const std::string& part) const { return LogLinesWith(part) > 0; }

void CloudsFixture::WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file reads as an empty string, the same as an empty file.
std::string CloudsFixture::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

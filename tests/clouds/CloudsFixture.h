#pragma once
// A scene of its own for the cloud bridge and the baker: fresh data folders (persistent and packaged) in
// a temporary folder, the log kept, the real cloud library loaded by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/scene/Scene.h"
#include "tests/support/TempFolder.h"

class CloudsFixture : public ::testing::Test {
protected:
    CloudsFixture();
    ~CloudsFixture() override;

    // Starts a scene built by `build` (its Awake and OnEnable run).
    void Start(std::function<void(engine::Scene&)> build);
    void Frames(int count);
    engine::Scene& scene() { return app_->scene(); }
    bool HasLogLine(const std::string& part) const;  // any line containing `part`
    int LogLinesWith(const std::string& part) const;

    std::string persistent() const { return folder_.File("persistent"); }
    std::string packaged() const { return folder_.File("packaged"); }
    static void WriteFile(const std::string& path, const std::string& bytes);
    static std::string ReadFile(const std::string& path);

    TempFolder folder_;
    std::unique_ptr<engine::Application> app_;
};

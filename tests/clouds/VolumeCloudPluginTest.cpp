// The cloud bridge in a scene of its own, headless (no renderer: no textures, the record still goes to the
// real library): the record's bytes, the copies of the data files, and running without clouds.
#include <cstring>
#include <filesystem>
#include <glm/geometric.hpp>

#include "clouds/CloudLibrary.h"
#include "clouds/VolumeCloudPlugin.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Storage.h"
#include "tests/clouds/CloudsFixture.h"

namespace {

using volumeCloud::VolumeCloudPlugin;

// Tests author a bridge through StartBridge, run frames, and then read the last record sent at raw
// byte offsets, or the files copied into persistent().
class VolumeCloudPluginTest : public CloudsFixture {
protected:
    // The base constructor has already created the folders and pointed Storage at them. Writing
    // the files here puts them in place before a bridge is activated and looks for them.
    VolumeCloudPluginTest() {
        WriteFile(packaged() + "/noise.bin", "packaged noise");
        WriteFile(packaged() + "/shape.bin", "packaged shape");
    }

    // The sun straight down, and a camera carrying the bridge with the defaults (changed by `configure`).
    VolumeCloudPlugin& StartBridge(const std::function<void(VolumeCloudPlugin&)>& configure = {}) {
        // `configure` runs last in the build, so it can replace the defaults, including the light,
        // and still comes before the activation that copies the files. Names set on the returned
        // plugin would come too late for that copy.
        Start([&](engine::Scene& scene) {
            engine::GameObject& sun = scene.CreateObject("Sun");
            sun.transform().SetLocalEulerAngles({90, 0, 0});
            auto& light = sun.AddComponent<engine::Light>();
            engine::GameObject& camera = scene.CreateObject("Camera");
            camera.transform().localPosition = {1, 2, 3};
            camera.AddComponent<engine::Camera>();
            auto& plugin = camera.AddComponent<VolumeCloudPlugin>();
            plugin.dLight = &light;
            if (configure) configure(plugin);
        });
        return *scene().FindObjectOfType<VolumeCloudPlugin>();
    }

    // Reads by byte offset rather than by field name, so a field that moves makes the test fail.
    // memcpy avoids alignment and aliasing trouble. The offset plus the size of T must stay within
    // the record's 680 bytes.
    template <class T>
    static T At(const VolumeRenderParas& paras, size_t offset) {
        T value;
        std::memcpy(&value, reinterpret_cast<const char*>(&paras) + offset, sizeof value);
        return value;
    }
    // Each path field is 128 bytes: 424 + 128 = 552 and 552 + 128 = 680. The bound stops the read
    // at the field's end if there is no terminator.
    static std::string TextAt(const VolumeRenderParas& paras, size_t offset) {
        const char* field = reinterpret_cast<const char*>(&paras) + offset;
        return std::string(field, strnlen(field, 128));
    }
};

TEST_F(VolumeCloudPluginTest, TheRecordOfTheDefaultsHasItsBytesWhereTheLibraryReadsThem) {
    VolumeCloudPlugin& plugin = StartBridge([](VolumeCloudPlugin& p) {
        // The fractions show that step counts are cut, not rounded: 30.9 has to arrive as 30.
        p.stepNum = {30.9f, 60.2f};
        // Set low during the build, so the 120 expected below has to come from the activation that
        // follows.
        engine::Application::current().targetFrameRate = 30;
    });
    EXPECT_EQ(app_->targetFrameRate, 120) << "the activation raises the whole game's frame rate";
    Frames(1);
    ASSERT_TRUE(plugin.drawing());
    const VolumeRenderParas& sent = plugin.lastSent();
    static_assert(sizeof(VolumeRenderParas) == 680);
    EXPECT_EQ(At<int32_t>(sent, 0), 30);
    EXPECT_EQ(At<int32_t>(sent, 4), 60);
    EXPECT_EQ(At<int32_t>(sent, 8), 1);
    EXPECT_EQ(At<float>(sent, 24), 2048.0f);  // cloudSize
    EXPECT_EQ(At<float>(sent, 28), 261.0f);
    EXPECT_EQ(At<float>(sent, 68), 0.85f);  // mainLightColor
    // The sun's 90 degree pitch makes it shine straight down, and the record holds the opposite
    // direction, from the ground up to the sun.
    const glm::vec3 light(At<float>(sent, 136), At<float>(sent, 140), At<float>(sent, 144));
    EXPECT_LT(glm::distance(light, glm::vec3(0, 1, 0)), 1e-6f);
    // The camera stands at (1, 2, 3), so x is at 148 and z two floats later, at 156.
    EXPECT_EQ(At<float>(sent, 148), 1.0f);  // camera position
    EXPECT_EQ(At<float>(sent, 156), 3.0f);
    EXPECT_EQ(At<float>(sent, 164), 500.0f);  // far plane
    // camera2World, row by row: the translation ends the first three rows.
    EXPECT_EQ(At<float>(sent, 168 + 4 * 3), 1.0f);
    EXPECT_EQ(At<float>(sent, 168 + 4 * 7), 2.0f);
    EXPECT_EQ(At<float>(sent, 168 + 4 * 11), 3.0f);
    EXPECT_EQ(TextAt(sent, 424), persistent() + "/noise.bin");
    EXPECT_EQ(TextAt(sent, 552), persistent() + "/shape.bin");
    // Everything after the shape path, up to byte 680, must be zero, so no leftover bytes reach
    // the library behind the text.
    const char* tail = reinterpret_cast<const char*>(&sent) + 552 + TextAt(sent, 552).size();
    EXPECT_TRUE(std::all_of(tail, reinterpret_cast<const char*>(&sent) + 680, [](char c) { return c == 0; }));
}

TEST_F(VolumeCloudPluginTest, ActivationCopiesTheDataFilesOnceAndASecondKeepsTheCopies) {
    VolumeCloudPlugin& plugin = StartBridge();
    EXPECT_EQ(ReadFile(persistent() + "/noise.bin"), "packaged noise");
    EXPECT_EQ(ReadFile(persistent() + "/shape.bin"), "packaged shape");
    // The packaged file now differs from the copy, so a second copy would show up in the last
    // check.
    WriteFile(packaged() + "/noise.bin", "changed noise");
    plugin.gameObject().SetActive(false);
    plugin.gameObject().SetActive(true);
    EXPECT_EQ(ReadFile(persistent() + "/noise.bin"), "packaged noise");
}

// A copy is only ever written whole from a complete read: a missing or empty packaged file writes nothing,
// so a later start can still copy the real one.
TEST_F(VolumeCloudPluginTest, AFailedOrEmptyReadWritesNoCopy) {
    // One file is missing and the other is empty. Both must be logged as unreadable and leave
    // nothing in the persistent folder, because an existing copy is kept and would block the real
    // file later.
    std::filesystem::remove(packaged() + "/noise.bin");
    WriteFile(packaged() + "/shape.bin", "");
    VolumeCloudPlugin& plugin = StartBridge();
    EXPECT_FALSE(std::filesystem::exists(persistent() + "/noise.bin"));
    EXPECT_FALSE(std::filesystem::exists(persistent() + "/shape.bin"));
    EXPECT_TRUE(HasLogLine("cannot read " + packaged() + "/noise.bin"));
    EXPECT_TRUE(HasLogLine("cannot read " + packaged() + "/shape.bin (empty)"));
    // With the real files back, switching the object off and on activates the bridge again in the
    // same scene, and this time both are copied.
    WriteFile(packaged() + "/noise.bin", "packaged noise");
    WriteFile(packaged() + "/shape.bin", "packaged shape");
    plugin.gameObject().SetActive(false);
    plugin.gameObject().SetActive(true);
    EXPECT_EQ(ReadFile(persistent() + "/noise.bin"), "packaged noise");
    EXPECT_EQ(ReadFile(persistent() + "/shape.bin"), "packaged shape");
}

TEST_F(VolumeCloudPluginTest, TheAuthoredNamesCopyIntoTheirOwnFolder) {
    // Only the packaged side gets a "clouds" folder here. The persistent one does not exist yet,
    // so the copy has to create it.
    WriteFile(packaged() + "/clouds/noise.bin", "noise");
    WriteFile(packaged() + "/clouds/shape.bin", "shape");
    VolumeCloudPlugin& plugin = StartBridge([](VolumeCloudPlugin& p) {
        p.cloudConfiguration.noiseName = "clouds/noise";
        p.cloudConfiguration.BakedShapeName = "clouds/shape";
    });
    EXPECT_EQ(ReadFile(persistent() + "/clouds/noise.bin"), "noise");
    EXPECT_EQ(ReadFile(persistent() + "/clouds/shape.bin"), "shape");
    EXPECT_EQ(plugin.ShapePath(), persistent() + "/clouds/shape.bin");
}

// A path the record cannot hold whole would name another file (or end mid-character): no clouds instead.
TEST_F(VolumeCloudPluginTest, APathLongerThanTheRecordHoldsTurnsTheCloudsOff) {
    // The 130 characters alone exceed the 128-byte field, however short the temporary folder's
    // path is. The folder really exists, so length is the only reason to refuse.
    const std::string longFolder = persistent() + "/" + std::string(130, 'x');
    std::filesystem::create_directories(longFolder);
    engine::Storage::SetPersistentDataPath(longFolder);
    VolumeCloudPlugin& plugin = StartBridge();
    Frames(2);
    EXPECT_FALSE(plugin.drawing());
    // A sent record carries a non-zero step count, as the defaults test shows, so zero means the
    // record was never filled.
    EXPECT_EQ(plugin.lastSent().rayMarchSteps[0], 0);  // nothing sent
    // Two frames have run, so a single line shows that the message is not repeated per frame.
    EXPECT_EQ(LogLinesWith("bytes; the game runs without clouds"), 1);
}

TEST_F(VolumeCloudPluginTest, AMissingLibraryIsOneLogLineAndAGameWithoutClouds) {
    std::string error;
    EXPECT_FALSE(volumeCloud::CloudLibrary::Open("libNoSuchCloudLibrary.so", &error));
    EXPECT_FALSE(error.empty());
    // Takes out the library that the fixture's constructor installed. This has to happen before
    // the bridge starts.
    volumeCloud::CloudLibrary::Use(std::nullopt);
    VolumeCloudPlugin& plugin = StartBridge();
    Frames(3);
    EXPECT_FALSE(plugin.drawing());
    EXPECT_EQ(plugin.lastSent().rayMarchSteps[0], 0);
    EXPECT_TRUE(plugin.TargetCamera()->onRenderImage) << "the image is still copied through";
    EXPECT_FALSE(plugin.TargetCamera()->depthTexture);
    plugin.gameObject().SetActive(false);  // no library to let go of
}

}  // namespace

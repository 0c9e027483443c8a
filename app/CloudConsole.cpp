/*
 * Puts cloud and camera control on the console and reports both in the dump. The callbacks keep
 * only a reference to the application and look their component up in the scene on each call, so no
 * component pointer is held between calls, but the application must outlive the console. A missing
 * component is an error message for the camera command and default values for the dump sections.
 */
#include "app/CloudConsole.h"

#include "clouds/CloudLibrary.h"
#include "clouds/VolumeCloudPlugin.h"
#include "platform/console/DumpJson.h"
#include "player/PlayerSettings.h"
#include "scene/CloudBake.h"
#include "scene/SceneCameras.h"

namespace {

using Result = engine::Console::Result;
using Writer = engine::DumpWriter;

// Reads count values with no bounds check, so the array must hold at least that many; the callers
// here pass 3.
void WriteFloats(Writer& w, const float* values, int count) {
    w.StartArray();
    for (int i = 0; i < count; ++i) w.Double(values[i]);
    w.EndArray();
}

const char* QualityName() {
    switch (PlayerSettings::cloudQuality) {
        case PlayerSettings::CloudQuality::Off:
            return "off";
        case PlayerSettings::CloudQuality::Low:
            return "low";
        // Any value other than Off and Low is reported as "high", so a newly added level needs its
        // own case.
        default:
            return "high";
    }
}

// Accepts a null plugin: the flags become false and the other plugin values their defaults, so the
// section has the same keys either way.
void WriteClouds(Writer& w, const volumeCloud::VolumeCloudPlugin* clouds) {
    w.StartObject();
    w.Key("active");
    w.Bool(clouds && clouds->isActiveAndEnabled());
    w.Key("libraryLoaded");
    w.Bool(volumeCloud::CloudLibrary::IfLoaded() != nullptr);
    w.Key("drawing");
    w.Bool(clouds && clouds->drawing());
    w.Key("quality");
    w.String(QualityName());
    // One copy feeds all the keys below, so they describe the same send. Without a plugin a
    // default-constructed set stands in.
    const VolumeRenderParas sent = clouds ? clouds->lastSent() : VolumeRenderParas{};
    w.Key("steps");
    w.StartArray();
    w.Int(sent.rayMarchSteps[0]);
    w.Int(sent.rayMarchSteps[1]);
    w.EndArray();
    w.Key("downSample");
    w.Int(clouds ? clouds->downSample : 0);
    w.Key("boxMin");
    WriteFloats(w, sent.cloudBoxMinCoordinate, 3);
    w.Key("boxSize");
    WriteFloats(w, sent.cloudSize, 3);
    w.Key("sunDirection");
    WriteFloats(w, sent.worldSpaceLightDirection, 3);
    w.Key("noisePath");
    engine::WriteDumpString(w, sent.noisePath);
    w.Key("shapePath");
    engine::WriteDumpString(w, sent.shapePath);
    w.EndObject();
}

}  // namespace

void AddCloudConsole(engine::Console& console, engine::Application& app) {
    console.AddCommand("camera", [&app](const engine::Console::Args& args, std::string_view) -> Result {
        auto* cameras = app.scene().FindObjectOfType<SceneCameras>();
        if (args.size() != 1) return {false, "usage: camera NAME"};
        if (!cameras) return {false, "no scene cameras"};
        if (!cameras->SwitchCamera(args[0])) return {false, "no scene camera '" + args[0] + "'"};
        return {};
    });
    console.AddCommand("bake", [](const engine::Console::Args& args, std::string_view) -> Result {
        if (args.size() > 1) return {false, "usage: bake [NAME]"};
        // With no argument the name is "shape_test"; args[0] is read only when it exists.
        const int32_t result = BakeCloudShape(args.empty() ? "shape_test" : args[0]);
        if (result != CLOUDLIB_BAKE_OK) return {false, "bake failed (" + std::to_string(result) + ")"};
        return {};
    });
    console.AddDumpSection("clouds", [&app] {
        const auto* clouds = app.scene().FindObjectOfType<volumeCloud::VolumeCloudPlugin>();
        return engine::WriteDumpJson([&](Writer& w) { WriteClouds(w, clouds); });
    });
    console.AddDumpSection("camera", [&app] {
        const auto* cameras = app.scene().FindObjectOfType<SceneCameras>();
        return engine::WriteDumpJson([&](Writer& w) {
            w.StartObject();
            w.Key("name");
            engine::WriteDumpString(w, cameras ? cameras->ActiveCameraName() : std::string());
            w.EndObject();
        });
    });
}

/*
 * Writes the laptop desktop's state as separate JSON sections, each read afresh from the scene
 * when the dump asks for it. The battery and store sections return an empty string when their
 * component is missing, while windows and taskbar return an empty array instead. Settings come
 * from the settings file's current values, not from the scene. Apart from that one, the callbacks
 * hold a reference to the application, which must outlive the console.
 */
#include "app/DesktopConsole.h"

#include "app/SceneComponents.h"
#include "laptop/ApplicationsControl.h"
#include "laptop/SettingsFile.h"
#include "laptop/IconDisplay.h"
#include "laptop/PowerController.h"
#include "platform/console/DumpJson.h"
#include "shops/MyGamesDisplay.h"
#include "shops/NewGameDisplay.h"
#include "shops/RirazControl.h"

namespace {

using Writer = engine::DumpWriter;
using engine::WriteDumpJson;

std::string WindowsSection(engine::Application& app) {
    const engine::GameObject* screen = app.scene().FindIncludingInactive("ScreenCanvas");
    return WriteDumpJson([&](Writer& w) {
        w.StartArray();
        const engine::Transform* canvas = screen ? &screen->transform() : nullptr;
        // Windows are recognised only by their child index under the canvas, kFirstWindow to
        // kLastWindow inclusive, so reordering the canvas's children changes what is listed. The
        // childCount test guards a short canvas: if the range were 2 to 5 and there were 4
        // children, only 2 and 3 would be read. A null canvas ends the loop at once.
        for (int i = IconDisplay::kFirstWindow; canvas && i <= IconDisplay::kLastWindow && i < canvas->childCount(); ++i) {
            const engine::GameObject& window = canvas->GetChild(i)->gameObject();
            if (window.activeInHierarchy()) engine::WriteDumpString(w, window.name);
        }
        w.EndArray();
    });
}

std::string TaskbarSection(engine::Application& app) {
    const auto* taskbar = app.scene().FindObjectOfType<ApplicationsControl>();
    return WriteDumpJson([&](Writer& w) {
        w.StartArray();
        // Icons without an app are skipped, so a position in the array need not match the icon's
        // position on the taskbar.
        if (taskbar)
            for (const IconDisplay* icon : taskbar->Icons())
                if (icon->app) w.Int(icon->app->appID);
        w.EndArray();
    });
}

// Left out while the scene has no battery.
std::string BatterySection(engine::Application& app) {
    // Searches hidden objects too, so the battery is reported even while the object that carries
    // it is inactive.
    const auto* battery = FirstIncludingInactive<PowerController>(app.scene());
    if (!battery) return {};
    return WriteDumpJson([&](Writer& w) {
        w.StartObject();
        w.Key("currenPower");
        w.Double(battery->currenPower);
        w.Key("slider");
        // The slider, label and image references may be unset; each then gives 0, an empty string
        // or an empty array, and its key stays.
        w.Double(battery->powerSlider ? battery->powerSlider->value() : 0.0);
        w.Key("label");
        engine::WriteDumpString(w, battery->powerPercentage ? battery->powerPercentage->text : std::string());
        w.Key("fill");
        w.StartArray();
        // The image test is part of the loop condition, so a missing image writes an empty array
        // and not four zeros.
        for (int i = 0; battery->fillImage && i < 4; ++i) w.Double(battery->fillImage->color[i]);
        w.EndArray();
        w.Key("warned20");
        w.Bool(battery->warned20);
        w.Key("warned10");
        w.Bool(battery->warned10);
        w.Key("warned5");
        w.Bool(battery->warned5);
        w.EndObject();
    });
}

// Takes cards from the whole scene in hierarchy order, hidden ones included, and not just those
// under one store's panel.
void WriteCards(Writer& w, const engine::Scene& scene) {
    w.StartArray();
    for (const NewGameDisplay* card : ComponentsIncludingInactive<NewGameDisplay>(scene)) {
        w.StartObject();
        w.Key("appID");
        // -1 marks a card that has no app assigned.
        w.Int(card->app ? card->app->appID : -1);
        w.Key("isBought");
        w.Bool(card->isBought);
        w.Key("button");
        engine::WriteDumpString(w, card->buttonText ? card->buttonText->text : std::string());
        w.EndObject();
    }
    w.EndArray();
}

void WriteOwnedGames(Writer& w, const RirazControl& store) {
    w.StartArray();
    if (store.myGamesPanel) {
        for (const engine::Transform* child : store.myGamesPanel->transform().children()) {
            const engine::GameObject& entry = child->gameObject();
            const auto* display = entry.GetComponent<MyGamesDisplay>();
            // An entry whose destruction has been requested can still be among the panel's
            // children; without this test a removed entry would be listed as owned.
            if (!entry.destroyRequested() && display && display->app) w.Int(display->app->appID);
        }
    }
    w.EndArray();
}

// Left out while the scene has no game store.
std::string StoreSection(engine::Application& app) {
    const auto* store = FirstIncludingInactive<RirazControl>(app.scene());
    if (!store) return {};
    return WriteDumpJson([&](Writer& w) {
        w.StartObject();
        w.Key("cards");
        WriteCards(w, app.scene());
        w.Key("owned");
        WriteOwnedGames(w, *store);
        w.EndObject();
    });
}

// The settings in force, as the settings app sets them and the settings file keeps them.
std::string SettingsSection() {
    // Read once before writing, so the three values come from the same snapshot.
    const SavedSettings settings = SettingsFile::Current();
    return WriteDumpJson([&](Writer& w) {
        w.StartObject();
        w.Key("volume");
        w.Double(settings.volume);
        w.Key("lookSensitivity");
        w.Double(settings.lookSensitivity);
        w.Key("cloudQuality");
        w.Int(settings.cloudQuality);
        w.EndObject();
    });
}

}  // namespace

void AddDesktopConsole(engine::Console& console, engine::Application& app) {
    console.AddDumpSection("windows", [&app] { return WindowsSection(app); });
    console.AddDumpSection("taskbar", [&app] { return TaskbarSection(app); });
    console.AddDumpSection("battery", [&app] { return BatterySection(app); });
    console.AddDumpSection("store", [&app] { return StoreSection(app); });
    console.AddDumpSection("settings", SettingsSection);
}

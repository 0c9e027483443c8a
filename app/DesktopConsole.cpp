#include "app/DesktopConsole.h"

#include "laptop/ApplicationsControl.h"
#include "laptop/IconDisplay.h"
#include "platform/console/DumpJson.h"

namespace {

using Writer = engine::DumpWriter;
using engine::WriteDumpJson;

std::string WindowsSection(engine::Application& app) {
    const engine::GameObject* screen = app.scene().FindIncludingInactive("ScreenCanvas");
    return WriteDumpJson([&](Writer& w) {
        w.StartArray();
        const engine::Transform* canvas = screen ? &screen->transform() : nullptr;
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
        if (taskbar)
            for (const IconDisplay* icon : taskbar->Icons())
                if (icon->app) w.Int(icon->app->appID);
        w.EndArray();
    });
}

}  // namespace

void AddDesktopConsole(engine::Console& console, engine::Application& app) {
    console.AddDumpSection("windows", [&app] { return WindowsSection(app); });
    console.AddDumpSection("taskbar", [&app] { return TaskbarSection(app); });
}

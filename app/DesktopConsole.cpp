#include "app/DesktopConsole.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "laptop/ApplicationsControl.h"
#include "laptop/IconDisplay.h"

namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

template <class Fill>
std::string WriteJson(Fill fill) {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.SetIndent(' ', 2);
    fill(w);
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string WindowsSection(engine::Application& app) {
    const engine::GameObject* screen = app.scene().FindIncludingInactive("ScreenCanvas");
    return WriteJson([&](Writer& w) {
        w.StartArray();
        const engine::Transform* canvas = screen ? &screen->transform() : nullptr;
        for (int i = IconDisplay::kFirstWindow; canvas && i <= IconDisplay::kLastWindow && i < canvas->childCount(); ++i) {
            const engine::GameObject& window = canvas->GetChild(i)->gameObject();
            if (window.activeInHierarchy()) w.String(window.name.data(), static_cast<rapidjson::SizeType>(window.name.size()));
        }
        w.EndArray();
    });
}

std::string TaskbarSection(engine::Application& app) {
    const auto* taskbar = app.scene().FindObjectOfType<ApplicationsControl>();
    return WriteJson([&](Writer& w) {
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

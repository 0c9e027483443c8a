#include "laptop/IconDisplay.h"

#include "laptop/ApplicationsControl.h"
#include "platform/base/Log.h"
#include "platform/scene/CheckedLookup.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace {

template <class T>
T* ComponentOn(const engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void IconDisplay::Awake() {
    appIcon = ComponentOn<engine::Image>(engine::ChildOrLog(gameObject(), 0, "IconDisplay"));
    // A taskbar icon shows no name, so a missing child 1 is no fault.
    const engine::Transform* name = transform().GetChild(1);
    appName = ComponentOn<engine::Text>(name ? &name->gameObject() : nullptr);
    if (auto* button = GetComponent<engine::Button>()) button->AddListener([this] { OpenApp(); });
}

void IconDisplay::Start() {
    UpdateInfo();
    FindPeers();
}

void IconDisplay::FindPeers() {
    canvas = scene().Find("ScreenCanvas");
    applicationsControl = scene().FindObjectOfType<ApplicationsControl>();
}

void IconDisplay::UpdateInfo() {
    if (!app) return;
    if (appName) appName->text = app->appName;
    if (appIcon) appIcon->sprite = app->appIcon;
}

void IconDisplay::OpenApp() {
    if (!app) return;
    // Opened from the icon's own click before its first frame (a script's tap): find the peers now.
    if (!canvas || !applicationsControl) FindPeers();
    if (!canvas) {
        engine::LogError("IconDisplay: no \"ScreenCanvas\" to open " + app->appName + " on");
        return;
    }
    const engine::Transform& screen = canvas->transform();
    const int window = app->panelCanvasChildCount;
    if (window < kFirstWindow || window > kLastWindow || window >= screen.childCount()) {
        engine::LogError("IconDisplay: app " + std::to_string(app->appID) + " names no window (" +
                         std::to_string(window) + ")");
        return;
    }
    for (int i = kFirstWindow; i <= kLastWindow && i < screen.childCount(); ++i)
        screen.GetChild(i)->gameObject().SetActive(false);
    screen.GetChild(window)->gameObject().SetActive(true);
    if (applicationsControl) applicationsControl->AddApp(app->appID);
}

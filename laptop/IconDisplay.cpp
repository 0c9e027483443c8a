/*
 * Ties one App record to a picture and a label, and opens that app's window. Awake collects the
 * widgets, Start fills them and finds the canvas and the taskbar, and OpenApp switches windows
 * before passing the ID to the taskbar.
 */
#include "laptop/IconDisplay.h"

#include "laptop/ApplicationsControl.h"
#include "platform/base/Log.h"
#include "platform/scene/CheckedLookup.h"
#include "platform/scene/Scene.h"

void IconDisplay::Awake() {
    if (const engine::GameObject* picture = engine::ChildOrLog(gameObject(), 0, "IconDisplay"))
        appIcon = picture->GetComponent<engine::Image>();
    // A taskbar icon shows no name, so a missing child 1 is no fault.
    appName = engine::ChildComponent<engine::Text>(gameObject(), 1);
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
    // Whoever makes an icon may set its app and call this at once; Start calls it again, which
    // only writes the same values.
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
    // Checked before any window is hidden, so a bad record leaves the screen as it was. With 8
    // children, window 9 lies within the constants but fails the last test.
    if (window < kFirstWindow || window > kLastWindow || window >= screen.childCount()) {
        engine::LogError("IconDisplay: app " + std::to_string(app->appID) + " names no window (" +
                         std::to_string(window) + ")");
        return;
    }
    // The target is hidden here too and shown again below. The desktop and children beyond
    // kLastWindow are left alone.
    for (int i = kFirstWindow; i <= kLastWindow && i < screen.childCount(); ++i)
        screen.GetChild(i)->gameObject().SetActive(false);
    screen.GetChild(window)->gameObject().SetActive(true);
    if (applicationsControl) applicationsControl->AddApp(app->appID);
}

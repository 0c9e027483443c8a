/*
 * Fills an owned-games entry from its app record and, on a click, shows that app's window and
 * passes its ID to the applications control. UpdateInfo skips whatever is still unset, so it may
 * be called before set-up; Start runs it again once Awake has taken the children.
 */
#include "shops/MyGamesDisplay.h"

#include "laptop/ApplicationsControl.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

void MyGamesDisplay::Awake() {
    gameImage = engine::ChildComponent<engine::Image>(gameObject(), 0);
    gameNameText = engine::ChildComponent<engine::Text>(gameObject(), 1);
}

void MyGamesDisplay::Start() {
    UpdateInfo();
    FindPeers();
}

void MyGamesDisplay::FindPeers() {
    canvas = scene().Find("ScreenCanvas");
    applicationsControl = scene().FindObjectOfType<ApplicationsControl>();
}

void MyGamesDisplay::UpdateInfo() {
    if (!app) return;
    if (gameImage) gameImage->sprite = app->appIcon;
    if (gameNameText) gameNameText->text = app->appName;
}

void MyGamesDisplay::OpenApp() {
    if (!app) return;
    // Searches again if either peer was missing at Start.
    if (!canvas || !applicationsControl) FindPeers();
    // The field serves as an index: 3 picks the canvas's fourth child.
    const engine::Transform* window =
        canvas ? canvas->transform().GetChild(app->panelCanvasChildCount) : nullptr;
    if (!window) {
        engine::LogError("MyGamesDisplay: app " + std::to_string(app->appID) + " names no window (" +
                         std::to_string(app->panelCanvasChildCount) + ")");
        return;
    }
    window->gameObject().SetActive(true);
    if (applicationsControl) applicationsControl->AddApp(app->appID);
}

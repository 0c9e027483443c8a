/*
 * Keeps the taskbar's icons purely as children of its own object: there is no separate list, so
 * adding, removing and the duplicate check all walk the live children through Icons(). AddApp
 * looks the record up in Apps and fills a copy of the template with it, while RemoveApp asks the
 * scene to destroy the matching icons.
 */
#include "laptop/ApplicationsControl.h"

#include "laptop/Apps.h"
#include "laptop/IconDisplay.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

std::vector<IconDisplay*> ApplicationsControl::Icons() const {
    std::vector<IconDisplay*> icons;
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& object = child->gameObject();
        // An icon can still be among the children after its destruction was requested. Skipping it
        // lets an app that is closed and reopened within one frame get a new icon.
        if (object.destroyRequested()) continue;
        if (auto* icon = object.GetComponent<IconDisplay>()) icons.push_back(icon);
    }
    return icons;
}

void ApplicationsControl::AddApp(int appID) {
    for (IconDisplay* icon : Icons())
        if (icon->app && icon->app->appID == appID) return;
    const App* app = Apps::Get(appID);
    if (!app) {
        engine::LogError("ApplicationsControl: no app with the ID " + std::to_string(appID));
        return;
    }
    if (!appPrefab) {
        engine::LogError("ApplicationsControl: no taskbar icon template");
        return;
    }
    engine::GameObject& copy = scene().Instantiate(*appPrefab, &transform());
    copy.name = appPrefab->name + std::to_string(appID);  // scripts and tests tap it by this name
    auto* icon = copy.GetComponent<IconDisplay>();
    if (!icon) {
        engine::LogError("ApplicationsControl: the taskbar icon template has no IconDisplay");
        scene().Destroy(copy);
        return;
    }
    // The icon holds its own copy of the record, so a later reload of Apps::apps cannot leave it
    // dangling. UpdateInfo does nothing until this is set.
    icon->app = *app;
    icon->UpdateInfo();
}

void ApplicationsControl::RemoveApp(int appID) {
    for (IconDisplay* icon : Icons())
        if (icon->app && icon->app->appID == appID) scene().Destroy(icon->gameObject());
}

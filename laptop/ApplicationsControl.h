#pragma once
// The taskbar: one icon per app opened and not closed since start. Its icons are its children.
#include <vector>

#include "platform/scene/Component.h"

class IconDisplay;

class ApplicationsControl : public engine::ComponentOf<ApplicationsControl> {
public:
    engine::Ref<engine::GameObject> appPrefab;  // template of a taskbar icon, carrying an IconDisplay; inactive

    // Adds a copy of the template showing Apps::apps[appID], named after the template and the ID
    // ("TaskbarIcon3"), unless an icon stands for that app already. An ID without a record adds nothing
    // and logs an error line.
    void AddApp(int appID);
    // Destroys every taskbar icon of the app; none is nothing.
    void RemoveApp(int appID);

    // The icons in taskbar order, leaving out those destroyed this frame.
    std::vector<IconDisplay*> Icons() const;
};

#pragma once
// The close button of an app window. Closing takes the app off the taskbar; the scene binds CloseWindow to
// the button, after its own binding that hides the window.
#include "platform/scene/Component.h"

class ApplicationsControl;

class TopRightControl : public engine::ComponentOf<TopRightControl> {
public:
    int appPanelID = 0;  // app ID of the window's app
    engine::Ref<ApplicationsControl> applicationsControl;  // found before the first frame

    void CloseWindow();

    void Start() override;
};

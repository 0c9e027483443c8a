#pragma once
// The close button of an app window. Closing takes the app off the taskbar; hiding the window is the
// scene's own binding on the same button.
#include "platform/scene/Component.h"

class ApplicationsControl;

class TopRightControl : public engine::ComponentOf<TopRightControl> {
public:
    int appPanelID = 0;  // app ID of the window's app
    engine::Ref<ApplicationsControl> applicationsControl;  // found before the first frame

    void CloseWindow();

    void Awake() override;  // binds CloseWindow to the button on the same object
    void Start() override;
};

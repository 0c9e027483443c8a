#pragma once
// An app icon: on the desktop, on the taskbar, or made by the game store. Its button opens the app.
#include <optional>

#include "laptop/App.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ApplicationsControl;

class IconDisplay : public engine::ComponentOf<IconDisplay> {
public:
    // The app windows among the children of the screen canvas; child 0 is the desktop.
    static constexpr int kFirstWindow = 1;
    static constexpr int kLastWindow = 10;

    std::optional<App> app;  // set in the scene for built-in icons, or by whoever makes the icon
    // Taken at set-up from the icon's children, as the widgets of a card are found: child 0's image shows
    // the picture (a missing child 0 is an error line), child 1's label the name (a taskbar icon has none).
    // Either may be absent.
    engine::Ref<engine::Image> appIcon;
    engine::Ref<engine::Text> appName;
    engine::Ref<engine::GameObject> canvas;           // "ScreenCanvas", found before the first frame
    engine::Ref<ApplicationsControl> applicationsControl;  // the taskbar, found before the first frame

    // Shows the app's name and picture; without an app the scene's label and picture stay.
    void UpdateInfo();
    // Hides every app window (children 1 to 10 of the screen canvas), shows this app's window and puts
    // the app on the taskbar. The scene binds it to the icon's button.
    void OpenApp();

    void Awake() override;  // takes the picture and the label
    void Start() override;

private:
    void FindPeers();
};

#include "laptop/TopRightControl.h"

#include "laptop/ApplicationsControl.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

void TopRightControl::Awake() {
    if (auto* button = GetComponent<engine::Button>()) button->AddListener([this] { CloseWindow(); });
}

void TopRightControl::Start() { applicationsControl = scene().FindObjectOfType<ApplicationsControl>(); }

void TopRightControl::CloseWindow() {
    if (!applicationsControl) applicationsControl = scene().FindObjectOfType<ApplicationsControl>();
    if (applicationsControl) applicationsControl->RemoveApp(appPanelID);
}

/*
 * Looks for the ApplicationsControl at start and again on closing, so a close still works when the
 * first search found none.
 */
#include "laptop/TopRightControl.h"

#include "laptop/ApplicationsControl.h"
#include "platform/scene/Scene.h"

void TopRightControl::Start() { applicationsControl = scene().FindObjectOfType<ApplicationsControl>(); }

void TopRightControl::CloseWindow() {
    if (!applicationsControl) applicationsControl = scene().FindObjectOfType<ApplicationsControl>();
    if (applicationsControl) applicationsControl->RemoveApp(appPanelID);
}

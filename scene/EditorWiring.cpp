// Hands the editing game in Lr's window the room's touch controls.
#include "editor/EditGameControl.h"
#include "scene/GameScene.h"
#include "scene/NeededPart.h"

void WireEditor(const SceneParts& parts) {
    constexpr std::string_view who = "the editing game";
    engine::GameObject* window = Needed(desktop::FindWindow(parts.laptopScreen.windows, "Lr"), "ScreenCanvas",
                                        "LrWindow", who);
    // A missing window leaves this null as well, so it is reported twice, as LrWindow and then as
    // EditGameControl, before the function returns with nothing wired. A missing HUD part leaves
    // only its own field null.
    EditGameControl* control = window ? window->GetComponent<EditGameControl>() : nullptr;
    if (!Needed(control, "LrWindow", "EditGameControl", who)) return;
    control->joystickGameObject = Needed(parts.hud.joystick, "HUDCanvas", "Joystick", who);
    control->interactButtonGameObject = Needed(parts.hud.interactButton, "HUDCanvas", "InteractButton", who);
}

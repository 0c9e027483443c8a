/*
 * Polls the bed each frame, by its own active flag and not its parents'.
 */
#include "player/SimpleBedControl.h"

#include "platform/scene/GameObject.h"

void SimpleBedControl::Update() {
    if (bed && bed->activeSelf()) gameObject().SetActive(false);
}

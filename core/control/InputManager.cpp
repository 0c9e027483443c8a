/*
 * Gives the shared touch flags their storage, all cleared at start.
 */
#include "core/control/InputManager.h"

bool InputManager::spaceIsPressed = false;
bool InputManager::pointerDown = false;
bool InputManager::pointerUp = false;

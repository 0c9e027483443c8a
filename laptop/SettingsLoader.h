#pragma once
// Puts the settings file's settings in force before the first frame's updates (at Start, once the sound
// device is open).
#include "platform/scene/Component.h"

class SettingsLoader : public engine::ComponentOf<SettingsLoader> {
public:
    void Start() override;
};

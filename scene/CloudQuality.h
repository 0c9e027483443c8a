#pragma once
// Follows the settings app's cloud quality (PlayerSettings::cloudQuality) on the cloud bridge of its
// object: off switches the bridge off, low draws at half resolution (downSample 2), high at full.
#include "platform/scene/Component.h"

class CloudQuality : public engine::ComponentOf<CloudQuality> {
public:
    static constexpr int kLowDownSample = 2;
    static constexpr int kHighDownSample = 1;
    void Update() override;

private:
    int applied_ = -1;
};

/*
 * Compares the quality setting with the last one applied and touches the clouds only when the two
 * differ.
 */
#include "scene/CloudQuality.h"

#include "clouds/VolumeCloudPlugin.h"
#include "player/PlayerSettings.h"

void CloudQuality::Update() {
    const int quality = static_cast<int>(PlayerSettings::cloudQuality);
    if (quality == applied_) return;
    auto* clouds = GetComponent<volumeCloud::VolumeCloudPlugin>();
    // Returning before applied_ is set makes the next frame try again.
    if (!clouds) return;
    applied_ = quality;
    clouds->downSample =
        PlayerSettings::cloudQuality == PlayerSettings::CloudQuality::Low ? kLowDownSample : kHighDownSample;
    clouds->SetEnabled(PlayerSettings::cloudQuality != PlayerSettings::CloudQuality::Off);
}

#pragma once
// One entry of the management page's video list: its object is named with its video's ID, and a click on
// its own button opens that video's page. The list reuses entries as it scrolls, so the ID is read at the
// click, never kept.
#include "platform/scene/Component.h"

class ZodadivoManager;

class VideoItemControl : public engine::ComponentOf<VideoItemControl> {
public:
    // Found at set-up.
    ZodadivoManager* zodadivoManager = nullptr;

    // A name that is no whole number, or names no video, is logged and the click ignored.
    void VideoClicked();

    void Awake() override;
    void Start() override;
};

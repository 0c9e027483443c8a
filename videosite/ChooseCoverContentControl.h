#pragma once
// The upload page's cover chooser: before its first frame, children 0..4 show covers 0..4. The children are
// the scene's buttons, each calling ZodadivoManager::ChooseCoverSpriteNum with its own index.
#include "platform/scene/Component.h"

class VideoCovers;

class ChooseCoverContentControl : public engine::ComponentOf<ChooseCoverContentControl> {
public:
    static constexpr int kShown = 5;

    VideoCovers* videoCovers = nullptr;  // found at set-up

    void Awake() override;
    // A missing cover table, child or picture is logged; that child keeps its own picture.
    void Start() override;
};

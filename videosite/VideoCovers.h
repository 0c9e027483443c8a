#pragma once
// The cover pictures, shared by the upload page, the video list and the video page. Cover n goes with game
// number n (0 lane battle, 1 platform jumper, 2 shooter, 3 car race, 4 score-only game).
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Image;
}

class VideoCovers : public engine::ComponentOf<VideoCovers> {
public:
    // Scene value: sprite names, at least five.
    std::vector<std::string> covers;

    // Shows cover `index` on `image`. An index that has no cover (a damaged save) leaves the image's picture
    // as it is and returns false.
    bool ShowOn(engine::Image& image, int index) const;
};

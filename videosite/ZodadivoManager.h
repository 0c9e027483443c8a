#pragma once
// The video site's manager. Its channel-wide statics outlive a scene reload and are replaced at every load.
#include <optional>

#include "platform/scene/Component.h"

class ZodadivoManager : public engine::ComponentOf<ZodadivoManager> {
public:
    static int fansCount;
    static int days;
    static int incomeSoFar;

    // The raw video picked for upload, held by ID: the list of raw videos changes under it.
    std::optional<int> chosenRawVideoID;

    void ChooseRawVideo(int rawVideoID);
};

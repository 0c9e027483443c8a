/*
 * Gives each of the first kShown children the cover of its own index. Awake looks up the cover
 * table that Start then reads, so the lookup has to come first.
 */
#include "videosite/ChooseCoverContentControl.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/scene/CheckedLookup.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "videosite/VideoCovers.h"

void ChooseCoverContentControl::Awake() { videoCovers = scene().FindObjectOfType<VideoCovers>(); }

void ChooseCoverContentControl::Start() {
    if (!videoCovers) {
        engine::LogError(gameObject().name + ": no VideoCovers in the scene, the covers keep their pictures");
        return;
    }
    for (int cover = 0; cover < kShown; ++cover) {
        engine::GameObject* child = engine::ChildOrLog(gameObject(), cover, "ChooseCoverContentControl");
        auto* image = child ? child->GetComponent<engine::Image>() : nullptr;
        // One index serves as child position and cover number. A failure is logged and the loop
        // goes on, so one broken child does not cost the others their covers.
        if (!image || !videoCovers->ShowOn(*image, cover))
            engine::LogError(gameObject().name + ": cover " + std::to_string(cover) + " is not shown");
    }
}

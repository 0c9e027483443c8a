/*
 * Turns a click on a list entry into a page change. Awake finds the manager, Start hooks
 * VideoClicked to the button, and each click parses the object's current name and looks the video
 * up.
 */
#include "videosite/VideoItemControl.h"

#include "platform/base/Log.h"
#include "platform/base/ParseNumber.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "videosite/ZodadivoManager.h"

void VideoItemControl::Awake() { zodadivoManager = scene().FindObjectOfType<ZodadivoManager>(); }

void VideoItemControl::Start() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->AddListener(*this, &VideoItemControl::VideoClicked);
    else
        engine::LogError(gameObject().name + ": a video entry without a button cannot open its video");
}

void VideoItemControl::VideoClicked() {
    const std::optional<int> id = engine::ParseNumber<int>(gameObject().name);
    // A bad name, a missing manager and an unknown ID all end as null, so one check covers them
    // and the manager can be used freely below it.
    Video* video = id && zodadivoManager ? zodadivoManager->FindVideoByID(*id) : nullptr;
    if (!video) {
        engine::LogError("VideoItemControl: entry \"" + gameObject().name + "\" names no video, the click is ignored");
        return;
    }
    zodadivoManager->EnterVideoPage(*video);
}

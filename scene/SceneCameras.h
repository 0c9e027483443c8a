#pragma once
// The yard's four fixed scene cameras ("camShed", "camTools", "camBridge", "camFences"; "camShed" on at
// start) and the switch between them by name. Nothing in the game switches; the console's `camera` does.
// They draw nothing while the player's camera, above them in depth, stays the main one.
#include <array>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class SceneCameras : public engine::ComponentOf<SceneCameras> {
public:
    static constexpr std::array<std::string_view, 4> kNames = {"camShed", "camTools", "camBridge",
                                                               "camFences"};
    std::array<engine::Ref<engine::GameObject>, 4> cameras;  // scene values, in kNames' order

    // Shows the named camera and hides the others; false (nothing changes) for another name.
    bool SwitchCamera(std::string_view name);
    // The name of the camera shown, or empty.
    std::string ActiveCameraName() const;
};

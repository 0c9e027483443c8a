/*
 * Shows one camera by name and reports the first active one; each slot pairs with the same index
 * in kNames.
 */
#include "scene/SceneCameras.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

bool SceneCameras::SwitchCamera(std::string_view name) {
    // Without this early return, an unknown name would hide every camera.
    if (std::find(kNames.begin(), kNames.end(), name) == kNames.end()) return false;
    for (size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i]) cameras[i]->SetActive(kNames[i] == name);
    return true;
}

std::string SceneCameras::ActiveCameraName() const {
    for (const engine::Ref<engine::GameObject>& camera : cameras)
        if (camera && camera->activeSelf()) return camera->name;
    return {};
}

#pragma once
// The editing game's track in Lr's window: four coloured lanes named by their source type, the thick end
// wall across all of them on the left, the spawn points on the right and the four source templates.
#include "editor/EditGameControl.h"
#include "platform/scene/GameObject.h"

namespace desktop {

// Builds the track under `content` and fills the control's track fields.
void BuildLrTrack(engine::GameObject& content, EditGameControl& control);

}  // namespace desktop

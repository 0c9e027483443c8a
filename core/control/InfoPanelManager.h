#pragma once
// The two message panels: one on the laptop desktop, one in the room. Each message shows its panel,
// replaces the label's text and plays popInfoAudio. Closing belongs to the panels' own controls.
#include <string>

#include "core/control/AudioManager.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

class InfoPanelManager : public engine::ComponentOf<InfoPanelManager> {
public:
    // Scene values.
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::GameObject> ingameInfoPanel;
    engine::Ref<engine::Text> ingameInfoText;

    void PopInfo(const std::string& info);
    void PopInGameInfo(const std::string& info);

    void Awake() override;

private:
    static void Show(engine::GameObject* panel, engine::Text* label, const std::string& info);
    AudioManager* audioManager = nullptr;
};

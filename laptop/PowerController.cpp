/*
 * Runs the battery from Update: show the charge, drain or refill it, then act on the shown
 * fraction with warnings, the release of the recharge product and the end of the game. currenPower
 * is the real charge, whereas the later steps read the slider when there is one. With the default
 * values a full battery lasts 100 units of 36 seconds, one hour of play.
 */
#include "laptop/PowerController.h"

#include <algorithm>
#include <cstdio>

#include "core/control/GameManager.h"
#include "core/control/InfoPanelManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "player/PlayerStatus.h"
#include "player/GoodsShopRecords.h"

namespace {

// A missing child at either level gives nullptr, which Awake reports; UpdatePower then just leaves
// the fill uncoloured.
engine::Image* FillOf(const engine::Slider& slider) {
    const engine::Transform* area = slider.transform().GetChild(1);
    return area ? engine::ChildComponent<engine::Image>(area->gameObject(), 0) : nullptr;
}

}  // namespace

void PowerController::Awake() {
    infoPanelManager = scene().FindObjectOfType<InfoPanelManager>();
    gameManager = scene().FindObjectOfType<GameManager>();
    if (powerSlider) fillImage = FillOf(*powerSlider);
    if (powerSlider && !fillImage)
        engine::LogError("PowerController: the slider has no fill image to colour");
}

void PowerController::Start() { currenPower = maxPower; }

void PowerController::Update() {
    timer += engine::Time::deltaTime;
    // The display is refreshed before this frame's loss. With a slider, a lost unit is therefore
    // shown and warned about one frame later.
    UpdatePower();
    if (PlayerStatus::productsBought[kEverFullProduct])
        currenPower = maxPower;
    else
        LosePower();
    const float shown = ShownFraction();
    Warn(shown);
    ReleaseRecharge(shown);
    // At a maximum of 100 one unit is 0.01, still above kFlatAt, so only a charge of 0 ends the
    // game.
    if (shown <= kFlatAt && gameManager) gameManager->GameOver(kFlatText);
}

float PowerController::ShownFraction() const {
    // maxPower must be above zero, since the charge is divided by it here and in UpdatePower.
    return powerSlider ? powerSlider->value() : std::clamp(currenPower / maxPower, 0.0f, 1.0f);
}

std::string PowerController::PercentText(float percent) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(percent));
    return text;
}

void PowerController::UpdatePower() {
    if (powerSlider) powerSlider->SetValue(currenPower / maxPower);
    if (fillImage) fillImage->color = ShownFraction() >= kLowAbove ? chargedColor : lowColor;
    const float percent = currenPower / maxPower * 100.0f;
    // An empty shownPercent_ differs from every number, so the first call always writes the label.
    if (powerPercentage && shownPercent_ != percent) {
        powerPercentage->text = PercentText(percent);
        shownPercent_ = percent;
    }
}

void PowerController::LosePower() {
    // The timer restarts from zero after a loss, so one long frame costs a single unit and its
    // excess time is dropped.
    if (timer < losePowerInterval) return;
    timer = 0.0f;
    currenPower = std::max(currenPower - 1.0f, 0.0f);  // the game is over at 0; it goes on running
}

void PowerController::RecoverPower() {
    currenPower = maxPower;
    warned20 = warned10 = warned5 = false;
}

// Each level points to its own flag member, which lets one loop test and set all three.
void PowerController::Warn(float shown) {
    struct Level {
        float atOrBelow;
        bool PowerController::*warned;
        const char* text;
        bool alsoInRoom;
    };
    static constexpr Level kLevels[] = {{0.2f, &PowerController::warned20, kWarning20, false},
                                        {0.1f, &PowerController::warned10, kWarning10, false},
                                        {0.05f, &PowerController::warned5, kWarning5, true}};
    for (const Level& level : kLevels) {
        // A charge loaded at 4 % with no flags set passes all three levels in the same frame, and
        // they pop in table order, 20 % first.
        if (shown > level.atOrBelow || this->*level.warned) continue;
        // Set before the panel is checked, so a warning counts as given even when there is no
        // panel to show it.
        this->*level.warned = true;
        if (!infoPanelManager) continue;
        infoPanelManager->PopInfo(level.text);
        if (level.alsoInRoom) infoPanelManager->PopInGameInfo(level.text);
    }
}

// While the shop's window is open and the battery is no longer nearly full, the recharge is on sale again.
void PowerController::ReleaseRecharge(float shown) {
    // At a maximum of 100, a charge of 91 keeps the product marked as bought and 90 releases it.
    if (shown > kRechargeBuyableAt || !varUduControl || !varUduControl->gameObject().activeSelf()) return;
    PlayerStatus::productsBought[kRechargeProduct] = false;
    varUduControl->ChangeProductBoughtState(kRechargeProduct, false);
}

// Only the charge is restored; the slider and the label follow at the next UpdatePower.
void PowerController::LoadData(GameData& data) { currenPower = data.currentPower; }

void PowerController::SaveData(GameData& data) { data.currentPower = currenPower; }

#pragma once
// The laptop's battery: drains one charge unit every losePowerInterval seconds of play, shows the charge
// as a slider with a green or red fill and a percentage, warns at 20 %, 10 % and 5 % (each once until the
// next refill) and ends the game when flat. Owning product 12 keeps it full.
#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "core/save/IDataPersistence.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/LaptopCharger.h"

class GameManager;
class InfoPanelManager;
class GoodsShopRecords;

class PowerController : public engine::ComponentOf<PowerController>,
                        public IDataPersistence,
                        public LaptopCharger {
public:
    static constexpr int kEverFullProduct = 12;
    static constexpr int kRechargeProduct = 10;
    static constexpr float kLowAbove = 0.2f;           // the fill is green at this fraction and above
    static constexpr float kRechargeBuyableAt = 0.9f;  // at or below, the recharge can be bought again
    static constexpr float kFlatAt = 0.005f;
    static constexpr const char* kWarning20 = "电量仅剩20%，请尽快充电！";
    static constexpr const char* kWarning10 = "电量仅剩10%，如果电脑没电将游戏失败！";
    static constexpr const char* kWarning5 = "电量仅剩5%，电脑将马上关机，游戏存档将丢失！";
    static constexpr const char* kFlatText = "笔记本没电关机了...UP主生涯就这样结束了吗...";

    float currenPower = 100.0f;  // charge units
    float maxPower = 100.0f;
    float losePowerInterval = 36.0f;  // seconds per lost unit
    float timer = 0.0f;               // seconds since the last lost unit
    bool warned20 = false;
    bool warned10 = false;
    bool warned5 = false;

    // Scene values.
    engine::Ref<engine::Slider> powerSlider;  // its second child's first child holds the fill image
    engine::Ref<engine::Text> powerPercentage;
    engine::Ref<GoodsShopRecords> varUduControl;
    glm::vec4 chargedColor{0.0f, 1.0f, 0.0f, 1.0f};
    glm::vec4 lowColor{1.0f, 0.0f, 0.0f, 1.0f};

    // Found at set-up.
    InfoPanelManager* infoPanelManager = nullptr;
    GameManager* gameManager = nullptr;
    engine::Ref<engine::Image> fillImage;

    void UpdatePower();
    void LosePower();
    // Full again, and every warning can come again. The bike and the recharge product call it.
    void RecoverPower() override;
    // The shown charge in percent: up to 7 significant digits, no trailing zeros ("87%", "33.33333%").
    static std::string PercentText(float percent);

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    void Awake() override;
    // Full at set-up; runs before the persistence manager's load (its execution order is later), so that
    // a reloaded game resumes at the saved charge.
    void Start() override;
    void Update() override;

private:
    float ShownFraction() const;
    // The percentage the label shows, so that it is formatted only when the charge changes.
    std::optional<float> shownPercent_;
    void Warn(float shown);
    void ReleaseRecharge(float shown);
};

#pragma once
// The player's body and wealth. The instance, on the player's object, drains hunger and stamina, shows
// them and the money, warns once when hunger runs low and ends the game on starving; 0.2 s after start it
// rebuilds the room's bought objects, the prizes and the owned games from the flags. The statics are the
// game-wide money and ownership flags, which outlive a scene reload and are replaced at every load.
#include <optional>
#include <string>
#include <vector>

#include "core/save/IDataPersistence.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class AudioManager;
class GameManager;
class InfoPanelManager;
class GoodsShopRecords;

class PlayerStatus : public engine::ComponentOf<PlayerStatus>, public IDataPersistence {
public:
    static constexpr int kProductCount = 18;
    static constexpr int kPrizeCount = 2;
    static constexpr int kBatteryRecharge = 10;  // the product without a room object
    static constexpr float kLateStartSeconds = 0.2f;
    static constexpr float kHungerLoss = 0.012f;  // per drain tick
    static constexpr float kStaminaLoss = 0.13f;  // per drain tick
    static constexpr float kWarnAtOrBelow = 10.0f;
    static constexpr float kRearmAtOrAbove = 11.0f;
    static constexpr const char* kHungryText = "饿的不行啦！外面或许会有吃的吗？";
    static constexpr const char* kStarvedText = "你饿死啦！";

    static int money;
    static std::vector<bool> productsBought;  // index = product ID; always kProductCount entries
    static std::vector<bool> gamesBought;  // index = game slot (GameSlots.h); at least 5 entries after a load
    static std::vector<bool> prizesUnlocked;  // 0: 100,000 fans, 1: 1,000,000 fans; at least 2 after a load

    float currentHunger = 100.0f;     // 0..100 after each drain tick
    float currrentStamina = 100.0f;   // 0..100 after each drain tick
    float timer = 0.0f;               // seconds since the last drain tick
    float loseStatusInterval = 0.2f;  // seconds between drain ticks
    bool lowHealthWarned = false;

    // Scene values.
    engine::Ref<engine::Slider> hungerSlider;
    engine::Ref<engine::Slider> staminaSlider;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> hungerText;  // the meters as whole numbers, over their bars
    engine::Ref<engine::Text> staminaText;
    // By product ID; entry 10 is never touched.
    std::vector<engine::Ref<engine::GameObject>> productGameObjects;
    std::vector<engine::Ref<engine::GameObject>> prizesGameObject;  // the two prizes' room objects
    engine::Ref<engine::GameObject> rirazPanel;   // the game store's window, with its GameStoreRestore
    engine::Ref<GoodsShopRecords> varUduControl;  // the goods shop

    // Found at set-up.
    GameManager* gameManager = nullptr;
    InfoPanelManager* infoPanelManager = nullptr;
    AudioManager* audioManager = nullptr;

    // The one way money changes; saturates at the limits of a 32-bit integer.
    static void MoneyChange(int amount);
    // Adds `amount` unless that would go below 0 (then false, nothing changes). No upper clamp until the
    // next drain tick.
    bool ChangeHunger(int amount);
    bool ChangeStamina(int amount);
    float GetStamina() const { return currrentStamina; }

    void LoseHungerAndStamina();
    void Die();

    // A product's parcel was collected: owned, and its room object shown (none for the recharge).
    void CollectedProduct(int index);
    void EnableBoughtProductGameObjects(int index);
    void EnableBoughtProductGameObjects();
    void DisableBoughtProductGameObjects();
    void EnablePrizes();
    void SetPrizeToTrue(int index);  // 0 or 1; any other index sets nothing
    void IterateThroughBoughtGames();
    engine::Routine LateStart();

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowMoneyAndMeters();
    // The money the label shows, so that the label is written (a number formatted) only on a change.
    std::optional<int> shownMoney_;
    void WarnWhenHungry();
    void SetProductObjectActive(int index, bool active);
};

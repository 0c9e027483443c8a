/*
 * Keeps the meters, the money and the ownership flags, and brings the room in line with them.
 * Update advances the drain timer, refreshes the labels, gives the hunger warning, drains when the
 * interval is up and then checks for starving. LoadData fills in values only; the routine begun in
 * Start waits, hides the products and shows what the flags say is owned. The loops index the flag
 * lists without a length check, so the lists must keep at least their fixed lengths.
 */
#include "player/PlayerStatus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/control/AudioManager.h"
#include "core/control/GameManager.h"
#include "core/control/InfoPanelManager.h"
#include "platform/base/Log.h"
#include "platform/base/Saturating.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "player/GameSlots.h"
#include "player/GameStoreRestore.h"
#include "player/GoodsShopRecords.h"

int PlayerStatus::money = 200;
// Sized from the start so that the flags can be indexed before a load has run.
std::vector<bool> PlayerStatus::productsBought(kProductCount, false);
std::vector<bool> PlayerStatus::gamesBought(kGameSlotCount, false);
std::vector<bool> PlayerStatus::prizesUnlocked(kPrizeCount, false);

namespace {

// An older or edited save may hold fewer flags than the fixed positions read later; extra ones stay.
void PadWithFalse(std::vector<bool>& flags, size_t length) {
    if (flags.size() < length) flags.resize(length, false);
}

// All or nothing: a meter at 2.9 refuses -3, while 3.0 accepts it and lands on 0. For hunger, 0 is
// already the level at which Die ends the game.
bool ChangeMeter(float& meter, int amount) {
    if (meter + static_cast<float>(amount) < 0.0f) return false;
    meter += static_cast<float>(amount);
    return true;
}

}  // namespace

void PlayerStatus::MoneyChange(int amount) { money = engine::SaturatingAdd(money, amount); }

bool PlayerStatus::ChangeHunger(int amount) { return ChangeMeter(currentHunger, amount); }

bool PlayerStatus::ChangeStamina(int amount) { return ChangeMeter(currrentStamina, amount); }

void PlayerStatus::Awake() {
    gameManager = scene().FindObjectOfType<GameManager>();
    infoPanelManager = scene().FindObjectOfType<InfoPanelManager>();
    audioManager = scene().FindObjectOfType<AudioManager>();
    // Products and prizes without an object are owned all the same; the room just shows nothing for them.
    if (productGameObjects.size() < kProductCount || prizesGameObject.size() < kPrizeCount)
        engine::LogError("PlayerStatus: " + std::to_string(productGameObjects.size()) + " product and " +
                         std::to_string(prizesGameObject.size()) + " prize objects, fewer than 18 and 2");
}

void PlayerStatus::Start() { StartCoroutine(LateStart()); }

void PlayerStatus::Update() {
    timer += engine::Time::deltaTime;
    ShowMoneyAndMeters();
    WarnWhenHungry();
    LoseHungerAndStamina();
    // Comes after the drain, so hunger that reaches 0 in this frame ends the game in this frame.
    Die();
}

void PlayerStatus::ShowMoneyAndMeters() {
    // shownMoney_ starts empty, which differs from any number, so the first pass writes the label
    // even when money is 0.
    if (moneyText && shownMoney_ != money) {
        moneyText->text = std::to_string(money);
        shownMoney_ = money;
    }
    // The hunger bar stands for the whole group: while it is hidden, the stamina bar and both
    // numbers are not updated either.
    if (!hungerSlider || !hungerSlider->gameObject().activeInHierarchy()) return;
    // The bars take a fraction and the labels a rounded number: 73.4 gives 0.734 and "73".
    hungerSlider->SetValue(currentHunger / 100.0f);
    if (staminaSlider) staminaSlider->SetValue(currrentStamina / 100.0f);
    engine::SetLabelText(hungerText ? &hungerText->gameObject() : nullptr,
                         std::to_string(std::lround(currentHunger)));
    engine::SetLabelText(staminaText ? &staminaText->gameObject() : nullptr,
                         std::to_string(std::lround(currrentStamina)));
}

// Once each time hunger falls to 10 or below; climbing to 11 re-arms it.
void PlayerStatus::WarnWhenHungry() {
    // Between 10 and 11 the flag keeps its value. Hunger going from 9 to 10.5 and back stays
    // silent; reaching 11 lets the next fall warn again.
    if (currentHunger >= kRearmAtOrAbove) lowHealthWarned = false;
    if (currentHunger > kWarnAtOrBelow || lowHealthWarned) return;
    if (infoPanelManager) infoPanelManager->PopInGameInfo(kHungryText);
    if (audioManager && audioManager->hungryAudio && !audioManager->hungryAudio->isPlaying())
        audioManager->hungryAudio->Play();
    lowHealthWarned = true;
}

void PlayerStatus::LoseHungerAndStamina() {
    if (timer < loseStatusInterval) return;
    // Restarting at 0 drops the excess, so a frame of 1 s costs one tick, not five. At the default
    // interval full stamina lasts at least 770 ticks, or 154 s.
    timer = 0.0f;
    currentHunger = std::clamp(currentHunger - kHungerLoss, 0.0f, 100.0f);
    currrentStamina = std::clamp(currrentStamina - kStaminaLoss, 0.0f, 100.0f);
}

void PlayerStatus::Die() {
    if (currentHunger <= 0.0f && gameManager) gameManager->GameOver(kStarvedText);
}

void PlayerStatus::CollectedProduct(int index) {
    if (index < 0 || index >= kProductCount) return;
    productsBought[index] = true;
    if (index != kBatteryRecharge) EnableBoughtProductGameObjects(index);
}

// The list may be shorter than the product count, which Awake only logs, so the index and the
// reference are both tested here.
void PlayerStatus::SetProductObjectActive(int index, bool active) {
    if (index >= 0 && index < static_cast<int>(productGameObjects.size()) && productGameObjects[index])
        productGameObjects[index]->SetActive(active);
}

void PlayerStatus::EnableBoughtProductGameObjects(int index) {
    SetProductObjectActive(index, true);
    // The shop is told even when the room has no object for the product.
    if (varUduControl) varUduControl->ChangeProductBoughtState(index, true);
}

void PlayerStatus::EnableBoughtProductGameObjects() {
    for (int i = 0; i < kProductCount; ++i)
        if (i != kBatteryRecharge && productsBought[i]) EnableBoughtProductGameObjects(i);
}

void PlayerStatus::DisableBoughtProductGameObjects() {
    for (int i = 0; i < kProductCount; ++i)
        if (i != kBatteryRecharge) SetProductObjectActive(i, false);
    if (varUduControl) varUduControl->InitializeProducts();
}

void PlayerStatus::EnablePrizes() {
    // Only shows prizes: one whose flag is false keeps the state it already has.
    for (int i = 0; i < kPrizeCount && i < static_cast<int>(prizesGameObject.size()); ++i)
        if (prizesUnlocked[i] && prizesGameObject[i]) prizesGameObject[i]->SetActive(true);
}

void PlayerStatus::SetPrizeToTrue(int index) {
    if (index == 0 || index == 1) prizesUnlocked[index] = true;
    EnablePrizes();
}

void PlayerStatus::IterateThroughBoughtGames() {
    for (int slot = 0; slot < kGameSlotCount; ++slot) {
        if (!gamesBought[slot] || !rirazPanel) continue;
        // Switched on before the store is asked to add the game, and not switched off again here.
        // Without an owned game the panel is left as it is.
        rirazPanel->SetActive(true);
        if (auto* store = rirazPanel->GetComponent<GameStoreRestore>())
            store->AddBoughtGames(kGameSlotApps[slot]);
    }
}

// By then the persistence manager has handed out the loaded flags.
engine::Routine PlayerStatus::LateStart() {
    co_await engine::WaitForSeconds{kLateStartSeconds};
    // Hiding has to come first: an object left active but not owned disappears, and the next call
    // shows the owned ones. In reverse order the owned ones would vanish.
    DisableBoughtProductGameObjects();
    EnableBoughtProductGameObjects();
    EnablePrizes();
    IterateThroughBoughtGames();
}

void PlayerStatus::LoadData(GameData& data) {
    money = data.money;
    // Copied flag by flag to keep the list at 18: a save with 12 flags leaves 12 to 17 false, and
    // one with 20 loses the last two.
    for (int i = 0; i < kProductCount; ++i)
        productsBought[i] = i < static_cast<int>(data.productsBought.size()) && data.productsBought[i];
    prizesUnlocked = data.prizesUnlocked;
    PadWithFalse(prizesUnlocked, kPrizeCount);
    gamesBought = data.gamesBought;
    PadWithFalse(gamesBought, kGameSlotCount);
    currentHunger = data.currentHunger;
    currrentStamina = data.currentStamina;
}

void PlayerStatus::SaveData(GameData& data) {
    data.money = money;
    data.productsBought = productsBought;
    // Prize and game flags beyond the fixed count, kept by LoadData, are written back here and so
    // survive a load and save.
    data.prizesUnlocked = prizesUnlocked;
    data.gamesBought = gamesBought;
    data.currentHunger = currentHunger;
    data.currentStamina = currrentStamina;
}

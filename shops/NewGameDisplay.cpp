/*
 * Fills a store card from its app record and carries out the purchase. Set-up reads the game's
 * slot in PlayerStatus into isBought, and from then on the card goes by that copy. A purchase runs
 * through the refusals first, then takes the money, marks the card, tells the store and saves.
 */
#include "shops/NewGameDisplay.h"

#include "core/control/AudioManager.h"
#include "core/control/InfoPanelManager.h"
#include "core/save/DataPersistenceManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "player/GameSlots.h"
#include "player/PlayerStatus.h"
#include "shops/RirazControl.h"

namespace {

// The cue is passed as a pointer to member, so it is looked up only once the manager is known to
// exist; a missing manager or an unset cue plays nothing.
void Play(const AudioManager* audio, AudioManager::Cue AudioManager::*cue) {
    if (audio && audio->*cue) (audio->*cue)->Play();
}

}  // namespace

void NewGameDisplay::Awake() { audioManager = scene().FindObjectOfType<AudioManager>(); }

void NewGameDisplay::Start() {
    if (app) ShowRecord();
    rirazControl = scene().FindObjectOfType<RirazControl>();
    infoPanelManager = scene().FindObjectOfType<InfoPanelManager>();
    dataPersistenceManager = scene().FindObjectOfType<DataPersistenceManager>();
}

void NewGameDisplay::ShowRecord() {
    const int slot = GameSlotOf(app->appID);
    // The shelf sells only the game apps; any other card still works, but its purchase is never saved.
    if (slot < 0)
        engine::LogError("NewGameDisplay: the card of app " + std::to_string(app->appID) +
                         " is no game with a slot");
    // The slot test must come first: a negative slot would index outside gamesBought.
    isBought = slot >= 0 && PlayerStatus::gamesBought[slot];
    if (gameImage) gameImage->sprite = app->appIcon;
    if (gameNameText) gameNameText->text = app->appName;
    if (gameDescriptionText) gameDescriptionText->text = app->description;
    if (pirceText) pirceText->text = std::string("$").append(std::to_string(app->price));
    if (purchaseButton) purchaseButton->interactable = !isBought;
    if (buttonText) buttonText->text = isBought ? kBoughtText : kBuyText;
    // Overrides the caption just set. The button stays usable if the game is not bought, so a
    // press can still bring up the not-on-sale message.
    if (app->appID == kNotOnSaleApp && buttonText) buttonText->text = kNotOnSaleText;
}

void NewGameDisplay::ShowBought() {
    if (purchaseButton) purchaseButton->interactable = false;
    if (buttonText) buttonText->text = kBoughtText;
}

void NewGameDisplay::PurchaseGame() {
    if (!app) return;
    if (app->appID == kNotOnSaleApp) {
        if (infoPanelManager) infoPanelManager->PopInfo(kNotOnSaleMessage);
        return;
    }
    // Money equal to the price is enough: with a price of 60, 60 buys and 59 is refused.
    if (PlayerStatus::money < app->price || isBought) {
        if (infoPanelManager) infoPanelManager->PopInfo(kNotEnoughMoneyMessage);
        Play(audioManager, &AudioManager::notEnoughMoneyAudio);
        return;
    }
    PlayerStatus::MoneyChange(-app->price);
    isBought = true;
    ShowBought();
    if (rirazControl) rirazControl->PurchaseGame(app->appID);
    // Saving comes after the payment and the store's update, so that the saved state includes
    // both.
    if (dataPersistenceManager) dataPersistenceManager->SaveGame();
    Play(audioManager, &AudioManager::purchaseAudio);
}

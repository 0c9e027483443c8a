/*
 * Fills a card from the record it points at and carries out the click on its button. Whoever makes
 * the card sets the record and calls UpdateDisplay, which looks up its own references and so
 * doesn't depend on Start. A click asks Refusal for the first obstacle, takes the money, then has
 * the shop mark and deliver; without a shop the card marks the record itself.
 */
#include "shops/ProductDisplay.h"

#include "core/control/AudioManager.h"
#include "core/control/InfoPanelManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "player/PlayerStatus.h"
#include "shops/VarUduControl.h"

void ProductDisplay::Start() {
    LoadDependencies();
    if (purchaseButton) purchaseButton->AddListener(*this, &ProductDisplay::Purchase);
}

void ProductDisplay::LoadDependencies() {
    const engine::GameObject& card = gameObject();
    displayImage = engine::ChildComponent<engine::Image>(card, kImageChild);
    nameText = engine::ChildComponent<engine::Text>(card, kNameChild);
    descriptionText = engine::ChildComponent<engine::Text>(card, kDescriptionChild);
    purchaseButton = engine::ChildComponent<engine::Button>(card, kButtonChild);
    // The label is sought under the button, so without a button there is none.
    buttonText =
        purchaseButton ? engine::ChildComponent<engine::Text>(purchaseButton->gameObject(), 0) : nullptr;
    priceText = engine::ChildComponent<engine::Text>(card, kPriceChild);
    infoPanelManager = scene().FindObjectOfType<InfoPanelManager>();
    varUduControl = scene().FindObjectOfType<VarUduControl>();
    audioManager = scene().FindObjectOfType<AudioManager>();
}

void ProductDisplay::UpdateDisplay() {
    LoadDependencies();
    if (!product) {
        engine::LogError("no product");
        return;
    }
    isBought = product->isBought;
    if (displayImage) displayImage->sprite = product->productImage;
    if (nameText) nameText->text = product->productName;
    if (descriptionText) descriptionText->text = product->description;
    if (priceText) priceText->text = "$" + std::to_string(product->price);
    if (purchaseButton) purchaseButton->interactable = !isBought;
    if (buttonText) buttonText->text = isBought ? kBoughtText : kBuyText;
}

// Needs a record: Purchase tests product for null before it calls this.
const char* ProductDisplay::Refusal() const {
    const int id = product->productID;
    if (varUduControl && varUduControl->ParcelWaits(id)) return kParcelWaits;
    if (VarUduControl::NeedsBookshelf(id) && !PlayerStatus::productsBought[VarUduControl::kBookshelf])
        return kNeedsBookshelf;
    if (VarUduControl::NeedsFridge(id) && !PlayerStatus::productsBought[VarUduControl::kFridge])
        return kNeedsFridge;
    // A price equal to the money passes, leaving 0.
    if (PlayerStatus::money < product->price) return kNotEnoughMoney;
    return nullptr;
}

void ProductDisplay::Purchase() {
    if (!product) return;
    if (const char* refusal = Refusal()) {
        if (infoPanelManager) infoPanelManager->PopInfo(refusal);
        return;
    }
    // Payment and mark come before BoughtItem, since that ends by saving the game.
    PlayerStatus::MoneyChange(-product->price);
    const int id = product->productID;
    if (varUduControl) {
        varUduControl->ChangeProductBoughtState(id, true);  // this card shows "已购买" now
        varUduControl->BoughtItem(id);
    } else {
        // Without a shop nothing refreshes the card, so it does so itself; there is no parcel and
        // no save here.
        product->isBought = true;
        UpdateDisplay();
    }
    if (audioManager && audioManager->purchaseAudio) audioManager->purchaseAudio->Play();
}

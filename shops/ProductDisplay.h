#pragma once
// A card of the goods shop's list: picture, name, description, price and the buy button. It shows its
// record's state (the shop updates a shown card when the record's mark changes). A purchase checks, in
// order, a waiting parcel, the bookshelf, the fridge and the money, then pays, marks the record and has
// the shop deliver.
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shops/Product.h"

class AudioManager;
class InfoPanelManager;
class VarUduControl;

class ProductDisplay : public engine::ComponentOf<ProductDisplay> {
public:
    // The card's children.
    static constexpr int kImageChild = 0;
    static constexpr int kNameChild = 1;
    static constexpr int kDescriptionChild = 2;
    static constexpr int kButtonChild = 3;  // its child 0 is the button's label
    static constexpr int kPriceChild = 4;
    static constexpr const char* kBuyText = "购买";
    static constexpr const char* kBoughtText = "已购买";
    static constexpr const char* kParcelWaits = "包裹还没领取，先去房间拆开吧！";
    static constexpr const char* kNeedsBookshelf = "需先购买书架！";
    static constexpr const char* kNeedsFridge = "需先购买冰箱！";
    static constexpr const char* kNotEnoughMoney = "金钱不足！";

    Product* product = nullptr;  // a record of the shop's catalogue
    bool isBought = false;       // the record's mark as last shown

    engine::Ref<engine::Image> displayImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Text> priceText;
    InfoPanelManager* infoPanelManager = nullptr;
    VarUduControl* varUduControl = nullptr;
    AudioManager* audioManager = nullptr;

    void LoadDependencies();
    void UpdateDisplay();
    void Purchase();  // the buy button's click

    void Start() override;

private:
    // The first refusal's message, or nullptr when the purchase may go ahead.
    const char* Refusal() const;
};

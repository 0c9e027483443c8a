#pragma once
// A card on the game store's shelf: picture, name, description, price and the purchase button. It reads
// its game slot once, at set-up; a purchase pays, marks the card bought and has the store make the game's
// entry, icon and slot.
#include <optional>

#include "laptop/App.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class AudioManager;
class DataPersistenceManager;
class InfoPanelManager;
class RirazControl;

class NewGameDisplay : public engine::ComponentOf<NewGameDisplay> {
public:
    static constexpr int kNotOnSaleApp = 8;
    static constexpr const char* kBuyText = "购买";
    static constexpr const char* kBoughtText = "已购买";
    static constexpr const char* kNotOnSaleText = "暂未上架";
    static constexpr const char* kNotOnSaleMessage = "该游戏尚未上架，敬请期待！";
    static constexpr const char* kNotEnoughMoneyMessage = "金币不足！";

    bool isBought = false;
    // Scene values.
    std::optional<App> app;
    engine::Ref<engine::Image> gameImage;
    engine::Ref<engine::Text> gameNameText;
    engine::Ref<engine::Text> gameDescriptionText;
    engine::Ref<engine::Text> pirceText;
    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<engine::Text> buttonText;

    // Found at set-up.
    RirazControl* rirazControl = nullptr;
    InfoPanelManager* infoPanelManager = nullptr;
    AudioManager* audioManager = nullptr;
    DataPersistenceManager* dataPersistenceManager = nullptr;  // saves the game after a purchase

    // Bound to the purchase button in the scene. Refused with a message for the game not on sale, for too
    // little money and for a card already bought. A purchase saves the game at once: a phone may end the app
    // without notice.
    void PurchaseGame();

    void Awake() override;
    void Start() override;

private:
    void ShowRecord();
    void ShowBought();
};

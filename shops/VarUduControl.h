#pragma once
// The goods shop's window (VarUdu): loads the product catalogue, fills the list with one card per product
// of the chosen category, keeps the shown cards in step with their records' bought marks, and delivers a
// bought product: as a parcel to the room, or (the recharge) at once to the battery.
#include <span>
#include <vector>

#include "platform/scene/Component.h"
#include "player/GoodsShopRecords.h"
#include "shops/Product.h"

class DataPersistenceManager;
class PackageManager;
class PowerController;

class VarUduControl : public engine::ComponentOf<VarUduControl, GoodsShopRecords> {
public:
    static constexpr int kBookshelf = 2;
    static constexpr int kFridge = 4;
    static constexpr int kBatteryRecharge = 10;
    static constexpr int kFirstShownCategory = 1;  // the furniture, the fridge among them
    static constexpr int kCategoryCount = 5;
    static constexpr const char* kStartedLine = "VaruduStarted";

    // The product IDs each category lists, in order; any other index lists none.
    static std::span<const int> Category(int index);
    // Products that need the bookshelf, or the fridge, owned before they can be bought.
    static bool NeedsBookshelf(int id);
    static bool NeedsFridge(int id);

    // The catalogue, sorted by ID; loaded at set-up or at the first lookup, whichever comes first. Its
    // records never move after the load: cards point at them.
    std::vector<Product> products;
    engine::Ref<engine::GameObject> productParent;  // found at set-up
    engine::Ref<engine::GameObject> productItem;    // scene value: the card template, carrying ProductDisplay
    // Scene values, by category: what marks its button, shown only while its category is.
    std::vector<engine::Ref<engine::GameObject>> categoryMarks;

    // Found at set-up (the parcels also at the first restore, which may come before).
    PackageManager* packageManager = nullptr;
    PowerController* powerController = nullptr;
    DataPersistenceManager* dataPersistenceManager = nullptr;

    void LoadProducts();
    // The first record with this ID, or nullptr.
    Product* FindProductByID(int id);
    // Clears every record's mark, except for products whose parcel still waits: they were paid for.
    void InitializeProducts() override;
    void ChangeProductBoughtState(int id, bool isBought) override;
    // Destroys the cards and detaches them at once, so that they stop counting as children.
    void ClearProducts();
    void SwitchCategory(int index);
    // A purchase's delivery, then the save.
    void BoughtItem(int id);
    // The category shown (-1 before the first).
    int shownCategory() const { return shownCategory_; }
    // A parcel of this product waits in the room.
    bool ParcelWaits(int id);

    void Awake() override;
    void Start() override;

private:
    void LoadIfNeeded();
    PackageManager* Parcels();
    void UpdateShownCards(int id);  // -1: every card
    int shownCategory_ = -1;
    bool loaded_ = false;
};

/*
 * Keeps the records and their bought marks, and builds the cards that show them. Lookups load the
 * records on demand, so a restore can set marks before Awake, and the loaded flag stops Awake from
 * reading them again and losing those marks. A category switch replaces the cards with new ones
 * pointing into products; a changed mark reaches them through UpdateShownCards. BoughtItem closes
 * a purchase.
 */
#include "shops/VarUduControl.h"

#include <algorithm>
#include <array>

#include "core/save/DataPersistenceManager.h"
#include "laptop/PowerController.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/CheckedLookup.h"
#include "platform/scene/Scene.h"
#include "shops/PackageManager.h"
#include "shops/ProductCatalogue.h"
#include "shops/ProductDisplay.h"

namespace {

// The five lists together hold each ID of 0..17 once. The order within a list is the order of its
// cards, and the fridge and shelf lists also decide what needs the fridge or the bookshelf.
constexpr std::array kFridgeGoods{5, 6, 7, 8, 9, 15, 16, 17};
constexpr std::array kFurniture{2, 3, 4};
constexpr std::array kEquipment{0, 1};
constexpr std::array kPower{10, 11, 12};
constexpr std::array kShelfGoods{13, 14};

bool Lists(std::span<const int> category, int id) {
    return std::find(category.begin(), category.end(), id) != category.end();
}

}  // namespace

std::span<const int> VarUduControl::Category(int index) {
    switch (index) {
        case 0:
            return kFridgeGoods;
        case 1:
            return kFurniture;
        case 2:
            return kEquipment;
        case 3:
            return kPower;
        case 4:
            return kShelfGoods;
        default:
            return {};
    }
}

bool VarUduControl::NeedsBookshelf(int id) { return Lists(kShelfGoods, id); }

bool VarUduControl::NeedsFridge(int id) { return Lists(kFridgeGoods, id); }

void VarUduControl::Awake() {
    engine::LogInfo("VarUduControl: " + std::to_string(products.size()) + " products before the load");
    engine::LogInfo(kStartedLine);
    LoadIfNeeded();  // a restore before the window's first opening has loaded them already, with its marks
    // The list's content, from the window by child indices in turn.
    productParent = engine::ChildPathOrLog(gameObject(), {2, 3, 1, 0, 0}, "VarUduControl: the list content");
    Parcels();
    powerController = scene().FindObjectOfType<PowerController>();
    dataPersistenceManager = scene().FindObjectOfType<DataPersistenceManager>();
}

void VarUduControl::Start() {
    // A category chosen before Start stays; only an untouched window gets the default.
    if (shownCategory_ < 0) SwitchCategory(kFirstShownCategory);
}

void VarUduControl::LoadProducts() {
    // Replaces the whole vector, so a repeated call would leave shown cards with dangling
    // pointers; other methods go through LoadIfNeeded.
    products = catalogue::ReadCatalogue(engine::Resources::LoadAll(catalogue::kResourcePath));
    loaded_ = true;
}

void VarUduControl::LoadIfNeeded() {
    if (!loaded_) LoadProducts();
}

PackageManager* VarUduControl::Parcels() {
    // Searches again on later calls for as long as none was found.
    if (!packageManager) packageManager = scene().FindObjectOfType<PackageManager>();
    return packageManager;
}

bool VarUduControl::ParcelWaits(int id) {
    const PackageManager* parcels = Parcels();
    return parcels && parcels->IsWaiting(id);
}

Product* VarUduControl::FindProductByID(int id) {
    LoadIfNeeded();
    for (Product& product : products)
        if (product.productID == id) return &product;
    return nullptr;
}

void VarUduControl::InitializeProducts() {
    LoadIfNeeded();
    for (Product& product : products) product.isBought = ParcelWaits(product.productID);
    UpdateShownCards(-1);
}

// The battery repeats its release every frame while low: only a change of the mark touches the cards.
void VarUduControl::ChangeProductBoughtState(int id, bool isBought) {
    Product* product = FindProductByID(id);
    // An unknown ID is ignored as well.
    if (!product || product->isBought == isBought) return;
    product->isBought = isBought;
    UpdateShownCards(id);
}

void VarUduControl::UpdateShownCards(int id) {
    // Before Awake there is no list; the marks stay in the records and show once cards are made.
    if (!productParent) return;
    for (const engine::Transform* child : productParent->transform().children()) {
        auto* card = child->gameObject().GetComponent<ProductDisplay>();
        if (card && card->product && (id < 0 || card->product->productID == id)) card->UpdateDisplay();
    }
}

void VarUduControl::ClearProducts() {
    if (!productParent) return;
    for (engine::Transform* child : productParent->transform().children())
        scene().Destroy(child->gameObject());
    // Detached only after the loop, because this changes the child list the loop walks.
    productParent->transform().DetachChildren();
}

// Only records that exist get a card: a catalogue with a missing product lists the rest.
void VarUduControl::SwitchCategory(int index) {
    ClearProducts();
    // Recorded even when no card can be made, so Start won't switch again.
    shownCategory_ = index;
    for (size_t i = 0; i < categoryMarks.size(); ++i)
        if (categoryMarks[i]) categoryMarks[i]->SetActive(static_cast<int>(i) == index);
    if (!productParent || !productItem) return;
    for (int id : Category(index)) {
        Product* product = FindProductByID(id);
        if (!product) continue;
        engine::GameObject& card = scene().Instantiate(*productItem, &productParent->transform());
        card.name = "Product" + std::to_string(id);
        card.SetActive(true);
        if (auto* display = card.GetComponent<ProductDisplay>()) {
            display->product = product;
            display->UpdateDisplay();
        }
    }
}

void VarUduControl::BoughtItem(int id) {
    // The recharge never becomes a parcel, so ParcelWaits has nothing of it to report from here.
    if (id == kBatteryRecharge) {
        if (powerController) powerController->RecoverPower();
    } else if (Parcels()) {
        const Product* product = FindProductByID(id);
        // The Parcels() call in the condition has just filled packageManager, so it isn't null
        // here.
        packageManager->GeneratePackage(Package(id, product ? product->productName : std::string()));
    }
    // Last, so that the delivery has happened by the time the game is saved.
    if (dataPersistenceManager) dataPersistenceManager->SaveGame();
}

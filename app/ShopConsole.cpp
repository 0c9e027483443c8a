/*
 * Reports the goods shop, the parcels, the food and the room's visible products and prizes as four
 * dump sections. Each one finds its component or components in the scene when the dump runs and
 * writes only what it finds then. Shop, parcels and room return an empty string when their
 * component is missing, while food has no owner to look for and gives an empty array. The
 * callbacks refer to the application, which must outlive the console.
 */
#include "app/ShopConsole.h"

#include "app/SceneComponents.h"
#include "platform/console/DumpJson.h"
#include "player/FoodControl.h"
#include "player/PlayerStatus.h"
#include "shops/PackageItem.h"
#include "shops/PackageManager.h"
#include "shops/ProductDisplay.h"
#include "shops/VarUduControl.h"

namespace {

using Writer = engine::DumpWriter;

// Writes its own key, so it belongs inside an open object. All three axes are kept, since these
// objects stand in the room and not on a flat panel.
void WritePosition(Writer& w, glm::vec3 v) {
    w.Key("position");
    w.StartArray();
    for (int i = 0; i < 3; ++i) w.Double(v[i]);
    w.EndArray();
}

// An unset text reference is written as an empty string, so a reader cannot tell it from a label
// that is blank.
void WriteText(Writer& w, const char* key, const engine::Ref<engine::Text>& text) {
    w.Key(key);
    engine::WriteDumpString(w, text ? text->text : std::string());
}

// The cards as the list shows them, in list order.
void WriteCards(Writer& w, const VarUduControl& shop) {
    w.StartArray();
    // The list's parent may be unset; the empty vector in the loop below then makes the cards an
    // empty array.
    const engine::GameObject* content = shop.productParent.Get();
    for (const engine::Transform* child :
         content ? content->transform().children() : std::vector<engine::Transform*>{}) {
        const auto* card = child->gameObject().GetComponent<ProductDisplay>();
        // A card marked for destruction can still be a child of the list, and without this test it
        // would be reported beside the live ones.
        if (!card || child->gameObject().destroyRequested()) continue;
        w.StartObject();
        w.Key("productID");
        // -1 marks a card with no product assigned.
        w.Int(card->product ? card->product->productID : -1);
        WriteText(w, "name", card->nameText);
        WriteText(w, "price", card->priceText);
        WriteText(w, "label", card->buttonText);
        w.Key("isBought");
        w.Bool(card->isBought);
        w.Key("interactable");
        // False covers both a disabled button and a card that has no button.
        w.Bool(card->purchaseButton && card->purchaseButton->interactable);
        w.EndObject();
    }
    w.EndArray();
}

// Left out while the scene has no goods shop.
std::string ShopSection(engine::Application& app) {
    const auto* shop = FirstIncludingInactive<VarUduControl>(app.scene());
    if (!shop) return {};
    return engine::WriteDumpJson([&](Writer& w) {
        w.StartObject();
        w.Key("category");
        w.Int(shop->shownCategory());
        w.Key("cards");
        WriteCards(w, *shop);
        w.Key("bought");
        w.StartArray();
        // Goes through the shop's whole product list and not the cards, so a bought product is
        // listed even when no card shows it.
        for (const Product& product : shop->products)
            if (product.isBought) w.Int(product.productID);
        w.EndArray();
        w.EndObject();
    });
}

// The parcels' room objects, in the order they stand under the manager.
std::string ParcelsSection(engine::Application& app) {
    const auto* manager = FirstIncludingInactive<PackageManager>(app.scene());
    if (!manager) return {};
    return engine::WriteDumpJson([&](Writer& w) {
        w.StartArray();
        for (const engine::Transform* child : manager->transform().children()) {
            const auto* item = child->gameObject().GetComponent<PackageItem>();
            // Three kinds of child are passed over: those that are not parcels, those awaiting
            // destruction and those not active in the hierarchy. The item test comes first because
            // the values below are read through it.
            if (!item || child->gameObject().destroyRequested() || !child->gameObject().activeInHierarchy())
                continue;
            w.StartObject();
            w.Key("packageId");
            w.Int(item->packageId);
            w.Key("name");
            engine::WriteDumpString(w, item->packageName);
            w.Key("object");
            engine::WriteDumpString(w, child->gameObject().name);
            WritePosition(w, child->position());
            w.EndObject();
        }
        w.EndArray();
    });
}

// Every food that shows, bought or outdoor.
std::string FoodSection(engine::Application& app) {
    return engine::WriteDumpJson([&](Writer& w) {
        w.StartArray();
        // The walk returns hidden food as well but already leaves out objects awaiting
        // destruction, so only visibility remains to be tested here.
        for (const FoodControl* food : ComponentsIncludingInactive<FoodControl>(app.scene())) {
            const engine::GameObject& object = food->gameObject();
            if (!object.activeInHierarchy()) continue;
            w.StartObject();
            w.Key("id");
            w.Int(food->id);
            w.Key("name");
            engine::WriteDumpString(w, food->foodName);
            w.Key("object");
            engine::WriteDumpString(w, object.name);
            w.Key("outdoor");
            w.Bool(food->IsOutdoor());
            WritePosition(w, object.transform().position());
            w.EndObject();
        }
        w.EndArray();
    });
}

// Writes the indexes of the visible objects, not their names. With entries 0 and 2 visible and
// entry 1 hidden or unset, the result is [0, 2], so the order of the list gives the numbers their
// meaning.
void WriteShown(Writer& w, const std::vector<engine::Ref<engine::GameObject>>& objects) {
    w.StartArray();
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i] && objects[i]->activeInHierarchy()) w.Int(static_cast<int>(i));
    w.EndArray();
}

// Left out while the scene has no player's status.
std::string RoomSection(engine::Application& app) {
    // Uses the scene's own lookup and not the walk over hidden objects that the shop and parcels
    // sections use.
    const auto* status = app.scene().FindObjectOfType<PlayerStatus>();
    if (!status) return {};
    return engine::WriteDumpJson([&](Writer& w) {
        w.StartObject();
        w.Key("products");
        WriteShown(w, status->productGameObjects);
        w.Key("prizes");
        WriteShown(w, status->prizesGameObject);
        w.EndObject();
    });
}

}  // namespace

void AddShopConsole(engine::Console& console, engine::Application& app) {
    console.AddDumpSection("shop", [&app] { return ShopSection(app); });
    console.AddDumpSection("parcels", [&app] { return ParcelsSection(app); });
    console.AddDumpSection("food", [&app] { return FoodSection(app); });
    console.AddDumpSection("room", [&app] { return RoomSection(app); });
}

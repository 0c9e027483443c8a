#pragma once
// The real game with a save of the test's own, seated at VarUdu or walking to the room's parcels and
// food: purchases through the shop's buttons, parcels and food used through the interaction.
#include <optional>
#include <string>
#include <vector>

#include "core/save/GameDataJson.h"
#include "shops/VarUduControl.h"
#include "tests/support/GameFixture.h"

class GoodsFixture : public GameFixture {
protected:
    static constexpr const char* kCards =
        "ScreenCanvas/VarUduWindow/Shop/ProductList/Frame/Viewport/Content/";
    static constexpr const char* kCategories = "ScreenCanvas/VarUduWindow/Shop/Categories/Category";

    struct Card {
        int id = -1;
        std::string name, price, label;
        bool isBought = false;
        bool interactable = false;
    };
    struct Parcel {
        int id = -1;
        std::string name;
        bool operator==(const Parcel&) const = default;
    };

    // Starts from `data` on disk, past the restore step.
    void LaunchWith(const GameData& data) {
        WriteSave(GameDataToJson(data));
        Launch();
        Run("wait 0.3");
    }
    void Relaunch() {
        Quit();
        Launch();
        Run("wait 0.3");
    }
    void OpenShop() {
        Run("sit");
        Run("frames 1");
        Run("tap ScreenCanvas/Desktop/Icons/VarUduIcon");
        Run("frames 1");
    }
    void ShowCategory(int index) { Run(std::string("tap ") + kCategories + std::to_string(index)); }
    static int CategoryOf(int id) {
        for (int index = 0; index < VarUduControl::kCategoryCount; ++index)
            for (int member : VarUduControl::Category(index))
                if (member == id) return index;
        return -1;
    }
    // Shows the product's category unless shown, then taps its buy button.
    void Buy(int id) {
        if (DumpSection("shop")["category"].GetInt() != CategoryOf(id)) ShowCategory(CategoryOf(id));
        Run(std::string("tap ") + kCards + "Product" + std::to_string(id) + "/BuyButton");
    }
    std::vector<Card> Cards() const {
        std::vector<Card> cards;
        const rapidjson::Document shop = DumpSection("shop");
        for (const auto& c : shop["cards"].GetArray())
            cards.push_back({c["productID"].GetInt(), c["name"].GetString(), c["price"].GetString(),
                             c["label"].GetString(), c["isBought"].GetBool(), c["interactable"].GetBool()});
        return cards;
    }
    std::optional<Card> CardOf(int id) const {
        for (const Card& card : Cards())
            if (card.id == id) return card;
        return std::nullopt;
    }
    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        for (const Card& card : Cards()) ids.push_back(card.id);
        return ids;
    }
    std::vector<Parcel> Parcels() const {
        std::vector<Parcel> parcels;
        const rapidjson::Document shown = DumpSection("parcels");
        for (const auto& p : shown.GetArray())
            parcels.push_back({p["packageId"].GetInt(), p["name"].GetString()});
        return parcels;
    }
    std::vector<int> RoomProducts() const {
        std::vector<int> ids;
        const rapidjson::Document room = DumpSection("room");
        for (const auto& id : room["products"].GetArray()) ids.push_back(id.GetInt());
        return ids;
    }
    std::string Message() const { return DumpSection("panels")["infoPanel"]["text"].GetString(); }
    int Money() const { return DumpSection("vitals")["money"].GetInt(); }
    double Vital(const char* name) const { return DumpSection("vitals")[name].GetDouble(); }
    int Cue(const char* name) const { return DumpSection("cues")[name].GetInt(); }
    GameData Saved() const { return *GameDataFromJson(ReadSave()); }

    // Stands `offset` away from the object and looks at it.
    void LookAt(const std::string& path, glm::vec3 offset) {
        const glm::vec3 at = Object(path).transform().position() + offset;
        Run("teleport " + std::to_string(at.x) + " 0 " + std::to_string(at.z));
        Run("frames 2");
        Run("aim " + path);
        Run("frames 1");
    }
    // The same, then presses the interact key once.
    void Use(const std::string& path, glm::vec3 offset) {
        LookAt(path, offset);
        Run("key down space");
        Run("frames 1");
        Run("key up space");
        Run("frames 1");
    }
    // From the north of the parcel's row, where no other parcel stands.
    static constexpr glm::vec3 kBeforeParcel{0, 0, 0.75f};
    static std::string ParcelPath(int id) { return "House/Parcels/Package" + std::to_string(id); }
    void OpenParcel(int id) { Use(ParcelPath(id), kBeforeParcel); }
    // A piece of outdoor food, from its west.
    void Eat(const std::string& path) { Use(path, {-0.7f, 0, 0}); }
};

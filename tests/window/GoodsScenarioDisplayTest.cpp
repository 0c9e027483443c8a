// The goods in a real window, with real clicks and key presses: from a save with money the player sits at
// the laptop, buys the fridge in VarUdu, stands up, opens its parcel, buys bread and cola, opens those,
// opens the fridge and eats the bread. The room is photographed before, with the parcels, and after.
#include <gtest/gtest.h>

#include "core/save/GameDataJson.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shops/PackageManager.h"
#include "tests/window/WindowedGameFixture.h"

namespace {

using engine::gfx::Image;

constexpr const char* kCards = "ScreenCanvas/VarUduWindow/Shop/ProductList/Frame/Viewport/Content/";

class GoodsScenarioDisplayTest : public WindowedGameFixture {
protected:
    void SetUp() override {
        GameData data;
        data.money = 100;
        data.currentHunger = 50;
        WriteSave(GameDataToJson(data));
        WindowedGameFixture::SetUp();
        Run("wait 0.3");
    }
    // A click on a control of the laptop's canvas, where the seated camera shows it.
    void ClickOnLaptop(const std::string& path) {
        const glm::vec2 canvasPixel =
            Object(path).GetComponent<engine::RectTransform>()->PixelRect().center();
        Click(ScreenPixelOfCanvasPoint("LaptopScreen", canvasPixel));
        Run("frames 1");  // what the click opened sets up
    }
    // Stands `offset` from the object, looks at it and presses space.
    void UseWithSpace(const std::string& path, glm::vec3 offset) {
        LookFrom(Object(path).transform().position() + offset, path);
        PressKey(SDL_SCANCODE_SPACE);
    }
    void LookFrom(glm::vec3 at, const std::string& path) {
        Run("teleport " + std::to_string(at.x) + " 0 " + std::to_string(at.z));
        Run("frames 2");
        Run("aim " + path);
        Run("frames 2");
    }
    // The room from the desk's side, the parcels' place and the fridge in view.
    Image PhotographRoom(const std::string& name) {
        LookFrom({-1.5f, 0, 1.6f}, "House/ProductObjects/Fridge");
        return Photograph(name);
    }
    // A square of the photograph around a world point.
    glm::ivec4 Around(glm::vec3 world, int half) const {
        const engine::Camera& camera = *engine::Camera::main(app_->scene());
        const glm::vec4 clip = camera.ProjectionMatrix(static_cast<float>(kWidth) / kHeight) *
                               camera.WorldToCameraMatrix() * glm::vec4(world, 1);
        const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(kWidth, kHeight);
        return {static_cast<int>(pixel.x) - half, kHeight - static_cast<int>(pixel.y) - half, 2 * half,
                2 * half};
    }
    int Money() const { return DumpSection("vitals")["money"].GetInt(); }
    size_t ParcelCount() const { return DumpSection("parcels").GetArray().Size(); }
    void SitAtTheLaptop() { UseWithSpace("Laptop", {0, 0, -1.0f}); }
    void StandUp() { Click(ScreenCentreOf("SeatCanvas/StandUpButton")); }
    void OpenParcel(int id) { UseWithSpace("House/Parcels/Package" + std::to_string(id), {0, 0, 0.75f}); }
};

TEST_F(GoodsScenarioDisplayTest, TheFridgeAndFoodAreBoughtOpenedAndEaten) {
    const Image before = PhotographRoom("goods_room_before");
    const glm::ivec4 fridge = Around({3.62f, 0.9f, -1.65f}, 12);
    const glm::ivec4 parcel = Around({0.8f, 0.2f, 0.9f}, 10);

    SitAtTheLaptop();
    ASSERT_TRUE(DumpSection("player")["isSeated"].GetBool());
    ClickOnLaptop("ScreenCanvas/Desktop/Icons/VarUduIcon");
    ASSERT_TRUE(Object("ScreenCanvas/VarUduWindow").activeSelf());
    ClickOnLaptop(std::string(kCards) + "Product4/BuyButton");
    EXPECT_EQ(Money(), 40);
    Photograph("goods_varudu_furniture");
    StandUp();
    const Image waiting = PhotographRoom("goods_room_parcel");
    EXPECT_GT(MeanDifference(waiting, before, parcel), 20.0) << "the fridge's parcel stands in the room";

    OpenParcel(4);
    EXPECT_EQ(ParcelCount(), 0u);
    SitAtTheLaptop();
    ClickOnLaptop("ScreenCanvas/VarUduWindow/Shop/Categories/Category0");
    ClickOnLaptop(std::string(kCards) + "Product5/BuyButton");
    ClickOnLaptop(std::string(kCards) + "Product8/BuyButton");
    EXPECT_EQ(Money(), 33);
    Photograph("goods_varudu_food");
    StandUp();
    OpenParcel(5);
    OpenParcel(8);
    EXPECT_EQ(ParcelCount(), 0u);

    // Looking at the bread, the closed door is in the way: the first press opens it, the second eats.
    UseWithSpace("House/ProductObjects/Bread", {-0.7f, 0, 0});
    EXPECT_EQ(DumpSection("prompt")["text"].GetString(), std::string("【面包】\n点按钮交互"));
    const double hunger = DumpSection("vitals")["hunger"].GetDouble();
    PressKey(SDL_SCANCODE_SPACE);
    EXPECT_NEAR(DumpSection("vitals")["hunger"].GetDouble(), hunger + 35, 0.5) << "eaten";
    EXPECT_FALSE(Object("House/ProductObjects/Bread").activeSelf());
    EXPECT_TRUE(Object("House/ProductObjects/Cola").activeSelf());

    const Image after = PhotographRoom("goods_room_after");
    EXPECT_GT(MeanDifference(after, before, fridge), 20.0) << "the fridge stands at its place";
    EXPECT_LT(MeanDifference(after, before, parcel), 8.0) << "no parcel is left";
}

// Every product, both plaques and a parcel of every kind against the empty room, looked at from the middle
// of the room in four directions: the busiest direction's draw calls (culled items do not count).
TEST_F(GoodsScenarioDisplayTest, TheFullRoomStaysWithinItsDrawCalls) {
    auto busiest = [this](const char* shot) {
        int most = 0;
        for (const char* toward :
             {"House/ProductObjects/Fridge", "House/ProductObjects/Bookshelf", "Laptop", "Sofa"}) {
            LookFrom({0.3f, 0, -0.4f}, toward);
            most = std::max(most, runtime_->lastFrameStats().drawCalls);
        }
        Photograph(shot);
        return most;
    };
    const int empty = busiest("goods_draw_calls_empty");
    for (const engine::Transform* holder :
         {&Object("House/ProductObjects").transform(), &Object("House/PrizeObjects").transform()})
        for (engine::Transform* object : holder->children()) object->gameObject().SetActive(true);
    auto& parcels = *Find<PackageManager>();
    for (int id = 0; id < 20; ++id)
        if (id != 10) parcels.GeneratePackage(Package(id, "包裹"));
    const int full = busiest("goods_draw_calls_full");
    RecordProperty("drawCallsEmpty", empty);
    RecordProperty("drawCallsFull", full);
    std::printf("draw calls: empty room %d, every product, prize and parcel shown %d\n", empty, full);
    EXPECT_LE(full, 150);
}

}  // namespace

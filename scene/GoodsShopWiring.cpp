// The goods shop's records are marked by the player's restore step, unmarked by the battery's recharge
// reset and by eating; all of them reach the shop on its window, which starts hidden.
#include "laptop/PowerController.h"
#include "player/FoodControl.h"
#include "player/PlayerStatus.h"
#include "scene/GameScene.h"
#include "scene/NeededPart.h"
#include "shops/VarUduControl.h"

void WireGoodsShop(engine::Scene& scene, const RoomParts& room, const LaptopScreenParts& screen) {
    constexpr std::string_view who = "the goods shop's bought marks";
    engine::GameObject* window = desktop::FindWindow(screen.windows, "VarUdu");
    VarUduControl* shop = window ? window->GetComponent<VarUduControl>() : nullptr;
    if (!Needed(shop, "VarUduWindow", "VarUduControl", who)) return;
    if (auto* status = Needed(scene.FindObjectOfType<PlayerStatus>(), "the scene", "PlayerStatus", who))
        status->varUduControl = shop;
    if (auto* battery =
            Needed(scene.FindObjectOfType<PowerController>(), "the desktop", "PowerController", who))
        battery->varUduControl = shop;
    for (FoodControl* food : room.foods)
        if (food) food->varUduControl = shop;
}

#include "player/PlayerInteract.h"

#include <array>
#include <string_view>

#include "core/control/InputManager.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "player/FridgeControl.h"
#include "player/PlayerMovement.h"

namespace {

// What the interaction does with an object, chosen by the object's tag.
enum class Use { None, Laptop, Bike, Bed, SimpleBed, Fridge };

struct Usable {
    std::string_view tag;
    Use use;
    std::string_view prompt;  // every prompt ends in the line that says how to use the object
};

constexpr std::array<Usable, 5> kUsables{{
    {"Laptop", Use::Laptop, "【笔记本】\n点按钮交互"},
    {"Bike", Use::Bike, "【消耗50体力来发电】\n点按钮交互"},
    {"Bed", Use::Bed, "【下一天，补充体力100】\n点按钮交互"},
    {"SimpleBed", Use::SimpleBed, "【下一天，补充体力60】\n点按钮交互"},
    {"Fridge", Use::Fridge, "【冰箱】\n点按钮交互"},
}};

const Usable* UsableOf(std::string_view tag) {
    for (const Usable& usable : kUsables)
        if (usable.tag == tag) return &usable;
    return nullptr;
}

bool InteractInput() {
    return engine::Input::GetKeyDown(engine::KeyCode::Space) || InputManager::pointerDown;
}

void OpenOrCloseFridge(engine::GameObject& door) {
    if (FridgeControl* fridge = door.GetComponent<FridgeControl>())
        fridge->OpenOrClose();
    else
        engine::LogError("The object '" + door.name + "' is tagged Fridge but has no FridgeControl");
}

}  // namespace

void PlayerInteract::Start() {
    ShowPrompt(false);
    playerMovement = GetComponent<PlayerMovement>();
    if (!playerMovement)
        engine::LogError("PlayerInteract: no PlayerMovement beside it; the player counts as free");
}

void PlayerInteract::Update() {
    if (!playerMovement || playerMovement->canMove)
        OnRayCast();
    else
        ShowPrompt(false);
}

void PlayerInteract::OnRayCast() {
    const engine::Camera* camera = engine::Camera::main(scene());
    engine::RaycastHit hit;
    if (!camera ||
        !engine::Physics::Raycast(scene(), camera->transform().position(), camera->transform().forward(),
                                  rayCastDistance, interactable, &hit)) {
        ShowPrompt(false);
        return;
    }
    ShowPrompt(true);
    // An object with none of the known tags leaves the previous prompt in place.
    if (const Usable* usable = UsableOf(hit.transform->gameObject().tag); usable && infoText)
        infoText->text = std::string(usable->prompt);
    Interact(*hit.transform);
}

void PlayerInteract::Interact(engine::Transform& hit) {
    if (!InteractInput()) return;
    const Usable* usable = UsableOf(hit.gameObject().tag);
    switch (usable ? usable->use : Use::None) {
        case Use::Laptop:
            if (playerMovement) playerMovement->Sit();
            break;
        case Use::Fridge:
            OpenOrCloseFridge(hit.gameObject());
            break;
        default:  // the bike and the beds are used through the player's stamina
            break;
    }
    InputManager::pointerDown = false;
}

void PlayerInteract::ShowPrompt(bool shown) {
    if (infoText && infoText->gameObject().activeSelf() != shown) infoText->gameObject().SetActive(shown);
}

// The player: a body on the floor with its character controller, the capsule model as its first child,
// the ground probe at the feet and the camera at eye height; placed at "PlayerSpawn", seated at
// "WatchScreenPos", walked by the HUD's joystick; it uses what its camera looks at through the HUD's
// interact button and prompt. The stand-up button sits on a canvas of its own under the HUD, so that the
// HUD's panels (game over above all) cover it, at the top centre of the screen, where app windows have
// only their titles (their buttons are at the corners). Its status shows on the HUD's status panel and,
// 0.2 s after start, shows the room's owned products and prizes and puts the owned games back into the
// game store.
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "player/MouseLook.h"
#include "player/PlayerInteract.h"
#include "player/PlayerMovement.h"
#include "player/PlayerStatus.h"
#include "player/SeatedControls.h"
#include "scene/GameScene.h"
#include "scene/HouseLayers.h"
#include "scene/NeededPart.h"
#include "scene/UiFactory.h"

namespace {

// The body: 1.8 tall and 0.6 across, its origin at the feet.
constexpr float kBodyHeight = 1.8f;
constexpr float kBodyRadius = 0.3f;
constexpr int kSeatCanvasOrder = -1;  // under the HUD

void AddModel(engine::GameObject& player) {
    engine::GameObject& capsule = player.scene().CreateObject("Capsule", &player.transform());
    capsule.transform().localPosition = {0.0f, kBodyHeight / 2, 0.0f};
    // The unit capsule is 1 across and 2 tall.
    capsule.transform().localScale = {kBodyRadius * 2, kBodyHeight / 2, kBodyRadius * 2};
    auto& renderer = capsule.AddComponent<engine::MeshRenderer>();
    renderer.shape = engine::MeshRenderer::Shape::Capsule;
    renderer.material.color = {0.95f, 0.62f, 0.45f, 1.0f};
}

engine::CharacterController& AddController(engine::GameObject& player) {
    auto& controller = player.AddComponent<engine::CharacterController>();
    controller.radius = kBodyRadius;
    controller.height = kBodyHeight;
    controller.center = {0.0f, kBodyHeight / 2, 0.0f};
    controller.stepOffset = 0.3f;
    controller.skinWidth = 0.02f;
    return controller;
}

void AddCamera(engine::GameObject& player, engine::GameObject* watchScreenPos) {
    engine::GameObject& camera = player.scene().CreateObject("PlayerCamera", &player.transform());
    camera.tag = "MainCamera";
    camera.transform().localPosition = {0.0f, MouseLook::kEyeHeight, 0.0f};
    camera.AddComponent<engine::Camera>();
    auto& look = camera.AddComponent<MouseLook>();
    look.playerBody = &player;
    look.watchScreenPos = watchScreenPos;
}

void PlaceAtSpawn(engine::GameObject& player, const engine::GameObject* spawn) {
    if (!spawn) return;
    player.transform().localPosition = spawn->transform().position();
    player.transform().SetLocalEulerAngles({0.0f, spawn->transform().eulerAngles().y, 0.0f});
}

// The touch controls hide while seated; the joystick walks.
void WireControls(PlayerMovement& movement, const HudParts& hud) {
    constexpr std::string_view who = "the player's movement";
    if (engine::GameObject* joystick = Needed(hud.joystick, "HUDCanvas", "Joystick", who)) {
        movement.fixedJoystick = joystick->GetComponent<engine::Joystick>();
        movement.touchScreenUIs.push_back(joystick);
    }
    if (engine::GameObject* interact = Needed(hud.interactButton, "HUDCanvas", "InteractButton", who))
        movement.touchScreenUIs.push_back(interact);
    movement.UIstatusPanel = Needed(hud.statusPanel, "HUDCanvas", "StatusPanel", who);
}

void AddInteraction(engine::GameObject& player, const HudParts& hud) {
    auto& interact = player.AddComponent<PlayerInteract>();
    interact.infoText = Needed(hud.interactPrompt, "HUDCanvas", "InteractPrompt", "the player's interaction");
    interact.interactable = house::kInteractableMask;
    interact.cyclePanel = Needed(hud.cyclePanel, "HUDCanvas", "CyclePanel", "the player's interaction");
    if (hud.interactButton) interact.interactButtonImage = hud.interactButton->GetComponent<engine::Image>();
}

// The panels a press on "起身" would reach through: while one shows, the button is hidden.
std::vector<engine::Ref<engine::GameObject>> PanelsOverTheSeat(const engine::Scene& scene,
                                                               const HudParts& hud,
                                                               const LaptopScreenParts& screen) {
    constexpr std::string_view who = "the stand-up button's hiding";
    std::vector<engine::Ref<engine::GameObject>> panels = {
        Needed(screen.quitPanel, "ScreenCanvas", "QuitLindowsPanel", who),
        Needed(screen.infoPanel, "ScreenCanvas", "the desktop's message panel", who),
        Needed(hud.gameOverPanel, "HUDCanvas", "GameOverPanel", who)};
    for (const char* path :
         {"ScreenCanvas/LrWindow/Content/InfoPanel", "ScreenCanvas/LrWindow/Content/ChooseFilePanel",
          "ScreenCanvas/LrWindow/Content/RawVideoPanel", "ScreenCanvas/ZodadivoWindow/Content/InfoPanel",
          "ScreenCanvas/ZodadivoWindow/Content/EnterNamePanel",
          "ScreenCanvas/ZodadivoWindow/Content/Pages/UploadPage/ChooseCoverPanel",
          "ScreenCanvas/ZodadivoWindow/Content/Pages/UploadPage/ChooseVideoPanel"})
        panels.emplace_back(Needed(scene.FindIncludingInactive(path), "the laptop", path, who));
    return panels;
}

void AddSeatControls(engine::Scene& scene, engine::GameObject& player, PlayerMovement& movement,
                     const HudParts& hud, const LaptopScreenParts& screen) {
    engine::GameObject& canvas =
        ui::MakeCanvas(scene, "SeatCanvas", engine::Canvas::Mode::Screen, kSeatCanvasOrder);
    engine::Button& button =
        ui::MakeButton(canvas, "StandUpButton", "起身", {{0.5f, 1}, {0, -12}, {240, 128}}, palette::kAccent);
    button.AddListener(movement, &PlayerMovement::UnSit);
    button.gameObject().SetActive(false);
    auto& controls = player.AddComponent<SeatedControls>();
    controls.shownWhileSeated = {&button.gameObject()};
    controls.hiddenUnder = PanelsOverTheSeat(scene, hud, screen);
    for (engine::GameObject* control : {hud.joystick, hud.interactButton})
        if (control) controls.raisedWhileSeated.emplace_back(control);
}

// The holder's children in order, as many as it has.
std::vector<engine::Ref<engine::GameObject>> ChildrenOf(const engine::GameObject* holder) {
    std::vector<engine::Ref<engine::GameObject>> children;
    if (holder)
        for (engine::Transform* child : holder->transform().children())
            children.emplace_back(&child->gameObject());
    return children;
}

void AddStatus(engine::GameObject& player, const RoomParts& room, const HudParts& hud,
               const LaptopScreenParts& screen) {
    constexpr std::string_view who = "the player's status";
    auto& status = player.AddComponent<PlayerStatus>();
    status.hungerSlider = Needed(hud.hungerSlider, "HUDCanvas", "StatusPanel/HungerSlider", who);
    status.staminaSlider = Needed(hud.staminaSlider, "HUDCanvas", "StatusPanel/StaminaSlider", who);
    status.moneyText = Needed(hud.moneyText, "HUDCanvas", "StatusPanel/MoneyText", who);
    status.hungerText = Needed(hud.hungerText, "HUDCanvas", "StatusPanel/HungerSlider/Value", who);
    status.staminaText = Needed(hud.staminaText, "HUDCanvas", "StatusPanel/StaminaSlider/Value", who);
    status.productGameObjects = ChildrenOf(Needed(room.productObjects, "the room", "ProductObjects", who));
    status.prizesGameObject = ChildrenOf(Needed(room.prizeObjects, "the room", "PrizeObjects", who));
    status.rirazPanel =
        Needed(desktop::FindWindow(screen.windows, "Riraz"), "ScreenCanvas", "RirazWindow", who);
}

}  // namespace

void BuildPlayer(engine::Scene& scene, const RoomParts& room, const HudParts& hud,
                 const LaptopScreenParts& screen) {
    engine::GameObject& player = scene.CreateObject("Player");
    player.tag = "Player";
    PlaceAtSpawn(player, Needed(room.playerSpawn, "the room", "PlayerSpawn", "the player's start"));
    AddModel(player);
    engine::GameObject& groundCheck = scene.CreateObject("GroundCheck", &player.transform());

    auto& movement = player.AddComponent<PlayerMovement>();
    movement.controller = &AddController(player);
    movement.groundCheck = &groundCheck;
    movement.groundMask = house::kGroundMask;
    AddCamera(player, Needed(room.watchScreenPos, "the room", "WatchScreenPos", "the seated view"));
    WireControls(movement, hud);
    AddInteraction(player, hud);
    AddStatus(player, room, hud, screen);
    AddSeatControls(scene, player, movement, hud, screen);
}

// The room's screen canvas: the on-screen controls, the interaction prompt, the in-room message panel,
// the bike's charge note, the next-day panel, the quit panel and the game-over panel (drawn over
// everything else).
#include "core/control/InputManager.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/TimedFade.h"
#include "player/NextDayPanel.h"
#include "scene/GameScene.h"
#include "scene/UiFactory.h"

using ui::Placement;

namespace {

constexpr glm::vec4 kPromptShade{0.08f, 0.06f, 0.12f, 0.5f};  // soft, so that the room shows through

void BuildControls(engine::GameObject& hud, HudParts& parts) {
    engine::GameObject& joystick =
        ui::MakePanel(hud, "Joystick", {{0, 0}, {90, 90}, {300, 300}}, palette::kGlass, "joystick_base");
    ui::MakePanel(joystick, "Handle", {{0.5f, 0.5f}, {0, 0}, {130, 130}}, palette::kWhite, "joystick_handle");
    joystick.AddComponent<engine::Joystick>();
    joystick.SetActive(false);  // shown by the game manager at set-up

    engine::Button& interact =
        ui::MakeButton(hud, "InteractButton", "互动", {{1, 0}, {-120, 120}, {200, 200}}, palette::kGlass);
    interact.onPress.AddListener(&InputManager::PointerDown);
    interact.onRelease.AddListener(&InputManager::PointerUp);
    // The games read a held interact button as the space key (the race's accelerator).
    interact.onPress.AddListener(&InputManager::SpacePress);
    interact.onRelease.AddListener(&InputManager::SpaceRelease);
    interact.gameObject().SetActive(false);
    parts.joystick = &joystick;
    parts.interactButton = &interact.gameObject();
}

// What the player looks at and how to use it, just below the centre of the view; the player's
// interaction shows it and fills it in. It takes no presses, so that a look drag may start on it.
engine::Text& BuildInteractPrompt(engine::GameObject& hud) {
    engine::GameObject& prompt =
        ui::MakePanel(hud, "InteractPrompt", {{0.5f, 0.5f}, {0, -150}, {620, 150}}, kPromptShade);
    prompt.GetComponent<engine::Image>()->raycastTarget = false;
    auto& label = prompt.AddComponent<engine::Text>();
    label.fontSize = 44;
    label.color = palette::kWhite;
    prompt.SetActive(false);
    return label;
}

// Hunger, stamina and money, top left; the player's status fills them in. Shaded like the prompt, so
// that the white labels stay readable over a bright wall or a cloud.
void BuildStatusPanel(engine::GameObject& hud, HudParts& parts) {
    engine::GameObject& panel =
        ui::MakePanel(hud, "StatusPanel", {{0, 1}, {40, -40}, {560, 250}}, kPromptShade);
    panel.GetComponent<engine::Image>()->raycastTarget = false;
    ui::MakeLabel(panel, "HungerLabel", "饱腹", {{0, 1}, {24, -24}, {120, 56}}, 40, palette::kWhite);
    parts.hungerSlider =
        &ui::MakeStatusBar(panel, "HungerSlider", {{0, 1}, {156, -30}, {370, 44}}, palette::kHunger);
    ui::MakeLabel(panel, "StaminaLabel", "体力", {{0, 1}, {24, -98}, {120, 56}}, 40, palette::kWhite);
    parts.staminaSlider =
        &ui::MakeStatusBar(panel, "StaminaSlider", {{0, 1}, {156, -104}, {370, 44}}, palette::kStamina);
    ui::MakeLabel(panel, "MoneyLabel", "金币", {{0, 1}, {24, -172}, {120, 56}}, 40, palette::kGold);
    for (auto [slider, text] : {std::pair{parts.hungerSlider, &parts.hungerText},
                                std::pair{parts.staminaSlider, &parts.staminaText}}) {
        auto& number = ui::MakeLabel(slider->gameObject(), "Value", "100", {{0.5f, 0.5f}, {0, 0}, {360, 44}},
                                     34, palette::kWhite);
        number.raycastTarget = false;
        *text = &number;
    }
    parts.moneyText = &ui::MakeLabel(panel, "MoneyText", "10", {{0, 1}, {156, -172}, {370, 56}}, 44,
                                     palette::kWhite, engine::TextAnchor::MiddleLeft);
    parts.statusPanel = &panel;
}

void BuildIngameInfoPanel(engine::GameObject& hud, HudParts& parts) {
    // Below the status panel, so that the bars it may warn about stay in view; the text over the button.
    engine::GameObject& panel =
        ui::MakePanel(hud, "IngameInfoPanel", {{0.5f, 1}, {0, -320}, {1000, 290}}, palette::kPaper);
    parts.ingameInfoPanel = &panel;
    parts.ingameInfoText =
        &ui::MakeLabel(panel, "Text", "", {{0.5f, 1}, {0, -24}, {920, 120}}, 40, palette::kInk);
    ui::MakeButton(panel, "CloseButton", "知道了", {{0.5f, 0}, {0, 24}, {240, 120}}, palette::kCalm)
        .AddListener(panel, &engine::GameObject::SetActive, false);
    panel.SetActive(false);
}

constexpr float kShownSeconds = 2.0f;  // the charge note and the next-day panel

// A note above the prompt once the bike has charged the laptop; it goes after kShownSeconds.
void BuildCyclePanel(engine::GameObject& hud, HudParts& parts) {
    engine::GameObject& panel =
        ui::MakePanel(hud, "CyclePanel", {{0.5f, 0.5f}, {0, 60}, {760, 150}}, palette::kPaper);
    panel.GetComponent<engine::Image>()->raycastTarget = false;
    ui::MakeLabel(panel, "Text", "蹬车发电，笔记本充满电啦！", {{0.5f, 0.5f}, {0, 0}, {720, 120}}, 44,
                  palette::kInk);
    auto& fade = panel.AddComponent<engine::TimedFade>();
    fade.seconds = kShownSeconds;
    fade.endAlpha = 1.0f;  // stays as it is, then goes at once
    fade.onFaded.AddListener(panel, &engine::GameObject::SetActive, false);
    panel.SetActive(false);
    parts.cyclePanel = &panel;
}

// Night over the whole room that fades into the new day; its fade's end hides it (NextDayPanel). Under
// the message panel, whose fainting message may still be up, and open to touches, so that the player may
// close that message or walk on. Its lines stand below that message, which would otherwise hide them.
void BuildNextDayPanel(engine::GameObject& hud, HudParts& parts) {
    engine::GameObject& panel = ui::MakeBackdrop(hud, "NextDayPanel", palette::kNight);
    panel.GetComponent<engine::Image>()->raycastTarget = false;
    ui::MakeLabel(panel, "Text", "新的一天开始了", {{0.5f, 0.5f}, {0, -180}, {1200, 120}}, 88,
                  palette::kWhite);
    parts.nightSummaryText =
        &ui::MakeLabel(panel, "NightText", "", {{0.5f, 0.5f}, {0, -290}, {1400, 90}}, 48, palette::kGold);
    auto& nextDay = panel.AddComponent<NextDayPanel>();
    auto& fade = panel.AddComponent<engine::TimedFade>();
    fade.seconds = kShownSeconds;
    fade.onFaded.AddListener(nextDay, &NextDayPanel::UponFade);
    panel.SetActive(false);
    parts.nextDayPanel = &panel;
}

void BuildQuitPanel(engine::GameObject& hud, HudParts& parts) {
    engine::GameObject& panel = ui::MakeBackdrop(hud, "QuitGamePanel", palette::kDim);
    engine::GameObject& box =
        ui::MakePanel(panel, "Box", {{0.5f, 0.5f}, {0, 0}, {820, 420}}, palette::kPaper);
    ui::MakeLabel(box, "Text", "要离开小窝了吗？\n游戏会自动存档。", {{0.5f, 1}, {0, -40}, {740, 180}}, 44,
                  palette::kInk);
    parts.cancelQuitButton =
        &ui::MakeButton(box, "CancelButton", "继续游戏", {{0.5f, 0}, {-190, 40}, {320, 128}}, palette::kCalm);
    parts.quitButton =
        &ui::MakeButton(box, "QuitButton", "退出游戏", {{0.5f, 0}, {190, 40}, {320, 128}}, palette::kAccent);
    panel.SetActive(false);
    parts.quitGamePanel = &panel;
}

void BuildGameOverPanel(engine::GameObject& hud, HudParts& parts) {
    engine::GameObject& panel = ui::MakeBackdrop(hud, "GameOverPanel", palette::kNight);
    // The first child carries the game-over text.
    ui::MakeLabel(panel, "Text", "", {{0.5f, 0.5f}, {0, 120}, {1400, 240}}, 64, palette::kWhite);
    ui::MakeLabel(panel, "Title", "游戏结束", {{0.5f, 1}, {0, -160}, {800, 140}}, 96, palette::kAccent);
    parts.restartButton = &ui::MakeButton(panel, "RestartButton", "重新开始",
                                          {{0.5f, 0}, {-210, 160}, {360, 136}}, palette::kAccent);
    parts.gameOverQuitButton =
        &ui::MakeButton(panel, "QuitButton", "退出游戏", {{0.5f, 0}, {210, 160}, {360, 136}}, palette::kCalm);
    panel.SetActive(false);
    parts.gameOverPanel = &panel;
}

}  // namespace

HudParts BuildHud(engine::Scene& scene) {
    HudParts parts;
    engine::GameObject& hud = ui::MakeCanvas(scene, "HUDCanvas", engine::Canvas::Mode::Screen, 0);
    parts.canvas = &hud;
    BuildControls(hud, parts);
    parts.interactPrompt = &BuildInteractPrompt(hud);
    BuildStatusPanel(hud, parts);
    BuildNextDayPanel(hud, parts);
    BuildIngameInfoPanel(hud, parts);
    BuildCyclePanel(hud, parts);
    BuildQuitPanel(hud, parts);
    BuildGameOverPanel(hud, parts);
    return parts;
}

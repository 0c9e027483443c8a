// A game's touch controls are the room's: a game window shows the controls it plays with while the
// player sits at the laptop, hides them again only while the player still sits, and standing leaves them
// for walking. Two small games stand for the two ways the games set them, in the real game's scene.
#include <gtest/gtest.h>

#include "minigames/MiniGameFrame.h"
#include "player/PlayerMovement.h"
#include "tests/support/GameFixture.h"

namespace {

// Steered with the joystick and the interact button (as the car race), or with the interact button only,
// the joystick hidden (as the platform jumper).
class SteeredGame : public engine::ComponentOf<SteeredGame, MiniGameFrame> {
public:
    bool usesJoystick = true;
    PlayerMovement* playerMovement = nullptr;

    int GameNumber() const override { return 3; }
    void Awake() override { playerMovement = scene().FindObjectOfType<PlayerMovement>(); }
    void OnEnable() override {
        SetControlsWhileSeated(playerMovement, usesJoystick ? Control::Show : Control::Hide, Control::Show);
    }
    void OnDisable() override { SetControlsWhileSeated(playerMovement, Control::Hide, Control::Hide); }
};

class TouchControlsTest : public GameFixture {
protected:
    void Start(bool usesJoystick) {
        Launch(PlainSave(), [usesJoystick](engine::Scene& scene) {
            engine::GameObject& window = scene.CreateObject("TestGameWindow");
            auto& game = window.AddComponent<SteeredGame>();
            game.usesJoystick = usesJoystick;
            game.joystickGameObject = scene.FindIncludingInactive("HUDCanvas/Joystick");
            game.interactButtonGameObject = scene.FindIncludingInactive("HUDCanvas/InteractButton");
            window.SetActive(false);
        });
    }
    void Window(bool shown) {
        Object("TestGameWindow").SetActive(shown);
        Run("frames 1");
    }
    bool Joystick() const { return Object("HUDCanvas/Joystick").activeSelf(); }
    bool InteractButton() const { return Object("HUDCanvas/InteractButton").activeSelf(); }
};

TEST_F(TouchControlsTest, SeatedTheGameShowsItsControlsAndHidesThemOnClosing) {
    for (bool usesJoystick : {true, false}) {
        SCOPED_TRACE(usesJoystick ? "joystick and button" : "button only");
        Start(usesJoystick);
        Run("sit");
        ASSERT_FALSE(Joystick()) << "sitting hides the room's controls";
        Window(true);
        EXPECT_EQ(Joystick(), usesJoystick);
        EXPECT_TRUE(InteractButton());
        Window(false);
        EXPECT_FALSE(Joystick());
        EXPECT_FALSE(InteractButton());
        Quit();
    }
}

// Standing, the controls walk the player: no game window may hide them, whether it opens or closes.
TEST_F(TouchControlsTest, StandingTheControlsStayForWalking) {
    for (bool usesJoystick : {true, false}) {
        SCOPED_TRACE(usesJoystick ? "joystick and button" : "button only");
        Start(usesJoystick);
        ASSERT_TRUE(Joystick());
        Window(true);
        EXPECT_TRUE(Joystick()) << "opened while standing";
        Window(false);
        EXPECT_TRUE(Joystick()) << "closed while standing";
        EXPECT_TRUE(InteractButton());

        Run("sit");
        Window(true);
        Run("stand");  // the game's window stays open on the laptop
        Window(false);
        EXPECT_TRUE(Joystick()) << "closed after standing up";
        EXPECT_TRUE(InteractButton());
        const double zBefore = DumpSection("player")["position"][2].GetDouble();
        Run("joystick 0 1");
        Run("wait 0.5");
        Run("joystick 0 0");
        EXPECT_NE(DumpSection("player")["position"][2].GetDouble(), zBefore) << "the player walks";
        Quit();
    }
}

}  // namespace

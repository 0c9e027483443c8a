// The laptop's screen takes touches through the camera only while the player sits at it: standing,
// a tap that happens to fall on the distant screen is the room's.
#include "platform/render/MeshRenderer.h"
#include "player/PlayerMovement.h"
#include "scene/House.h"

namespace house {
namespace {

class SeatedScreenInput : public engine::ComponentOf<SeatedScreenInput> {
public:
    void Start() override {
        screen_ = GetComponent<engine::MeshRenderer>();
        movement_ = scene().FindObjectOfType<PlayerMovement>();
    }
    void Update() override {
        if (screen_) screen_->canvasPointers = movement_ && movement_->isSeated;
    }

private:
    engine::MeshRenderer* screen_ = nullptr;
    PlayerMovement* movement_ = nullptr;
};

}  // namespace

void MakeSeatedScreen(engine::GameObject& screen) { screen.AddComponent<SeatedScreenInput>(); }

}  // namespace house

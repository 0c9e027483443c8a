/*
 * Turns a ray from the main camera into a prompt and, on a press, into an effect on the object it
 * meets. Update casts the ray only while the player can move; OnRayCast sets the prompt and hands
 * the hit to Interact, which looks up the object's tag in one table and picks the use. A bed
 * changes the meters and the day first, then starts the coroutine that moves the body. The
 * fainting check closes every frame. Start finds the peers these steps share, and their pointers
 * are tested before use, so a missing one drops only its own part.
 */
#include "player/PlayerInteract.h"

#include <array>
#include <string_view>

#include "core/control/AudioManager.h"
#include "core/control/InfoPanelManager.h"
#include "core/control/InputManager.h"
#include "core/save/DataPersistenceManager.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/Scene.h"
#include "player/DayChange.h"
#include "player/FoodControl.h"
#include "player/FridgeControl.h"
#include "player/LaptopCharger.h"
#include "player/PlayerMovement.h"
#include "player/PlayerStatus.h"
#include "player/RoomParcel.h"

namespace {

// What the interaction does with an object, chosen by the object's tag.
enum class Use { None, Package, Laptop, Food, Bike, Bed, SimpleBed, Fridge };

// An empty prompt means that the text is built per object by NamedPrompt.
struct Usable {
    std::string_view tag;
    Use use;
    std::string_view prompt;  // every prompt ends in the line that says how to use the object
};

// Added to named prompts only. The fixed prompts in the table spell the same line out, so a new
// wording has to be changed in both places.
constexpr std::string_view kUseLine = "\n点按钮交互";

// Parcels and food name themselves in the prompt: "【" + the name + "】" and the use line.
constexpr std::array<Usable, 7> kUsables{{
    {"Package", Use::Package, ""},
    {"Food", Use::Food, ""},
    {"Laptop", Use::Laptop, "【笔记本】\n点按钮交互"},
    {"Bike", Use::Bike, "【消耗50体力来发电】\n点按钮交互"},
    {"Bed", Use::Bed, "【下一天，补充体力100】\n点按钮交互"},
    {"SimpleBed", Use::SimpleBed, "【下一天，补充体力60】\n点按钮交互"},
    {"Fridge", Use::Fridge, "【冰箱】\n点按钮交互"},
}};

// The match is exact, including case. The result points into the constant table, so it stays
// valid; null means the tag has no use.
const Usable* UsableOf(std::string_view tag) {
    for (const Usable& usable : kUsables)
        if (usable.tag == tag) return &usable;
    return nullptr;
}

// The prompt of a parcel or a food, from its own name; empty for any other object.
std::string NamedPrompt(const engine::GameObject& object, Use use) {
    // Points at the name inside the component, which is copied only when the prompt is put
    // together. A tagged object without the matching component leaves it null and gets an empty
    // prompt.
    const std::string* name = nullptr;
    if (use == Use::Package) {
        if (const auto* parcel = object.GetComponent<RoomParcel>()) name = &parcel->ParcelName();
    } else if (use == Use::Food) {
        if (const auto* food = object.GetComponent<FoodControl>()) name = &food->foodName;
    }
    return name ? "【" + *name + "】" + std::string(kUseLine) : std::string();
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

void OpenParcel(engine::GameObject& object) {
    if (RoomParcel* parcel = object.GetComponent<RoomParcel>())
        parcel->CollectPackage();
    else
        engine::LogError("The object '" + object.name + "' is tagged Package but is no parcel");
}

void Eat(engine::GameObject& object) {
    if (FoodControl* food = object.GetComponent<FoodControl>())
        food->Consume();
    else
        engine::LogError("The object '" + object.name + "' is tagged Food but has no FoodControl");
}

// The cue comes as a pointer to member so that it is read only after the null test; callers can
// pass a manager that was not found.
void Play(const AudioManager* audio, AudioManager::Cue AudioManager::*cue) {
    if (audio && audio->*cue) (audio->*cue)->Play();
}

// Leaves a cue that is still sounding alone instead of starting it over.
void PlayUnlessPlaying(const AudioManager* audio, AudioManager::Cue AudioManager::*cue) {
    if (!audio) return;
    const AudioManager::Cue& source = audio->*cue;
    if (source && !source->isPlaying()) source->Play();
}

// A missing peer is logged here once and returned as null, so later uses need only test the
// pointer. The text in `what` serves the log line alone.
template <class Peer>
Peer* Found(engine::Scene& scene, const char* what) {
    Peer* peer = scene.FindObjectOfType<Peer>();
    if (!peer)
        engine::LogError(std::string("PlayerInteract: no ") + what + " in the scene; its part is left out");
    return peer;
}

}  // namespace

void PlayerInteract::Start() {
    // Besides hiding the prompt, this takes the button's authored colour before anything dims it.
    // playerMovement is still null here, so the player counts as standing.
    ShowPrompt(false);
    playerMovement = GetComponent<PlayerMovement>();
    if (!playerMovement)
        engine::LogError("PlayerInteract: no PlayerMovement beside it; the player counts as free");
    playerStatus = GetComponent<PlayerStatus>();
    if (!playerStatus)
        engine::LogError("PlayerInteract: no PlayerStatus beside it; no bike, sleep or fainting");
    audioManager = Found<AudioManager>(scene(), "AudioManager");
    powerController = Found<LaptopCharger>(scene(), "laptop battery");
    // Until the video site's manager stands in the scene the day simply does not change: not an error.
    zodadivoManager = scene().FindObjectOfType<DayChange>();
    if (!zodadivoManager)
        engine::LogInfo("PlayerInteract: no day change in the scene; sleep leaves the day as it is");
    dataPersistenceManager = Found<DataPersistenceManager>(scene(), "DataPersistenceManager");
    infoPanelManager = Found<InfoPanelManager>(scene(), "InfoPanelManager");
}

void PlayerInteract::Update() {
    // While movement is locked Interact is not reached, so a space press in that time is lost, but
    // a set button flag is not cleared here.
    if (!playerMovement || playerMovement->canMove)
        OnRayCast();
    else
        ShowPrompt(false);
    CheckFainting();
}

void PlayerInteract::OnRayCast() {
    const engine::Camera* camera = engine::Camera::main(scene());
    engine::RaycastHit hit;
    // The camera is tested first because the ray's origin and direction are read from it; having
    // no camera counts as meeting nothing.
    if (!camera ||
        !engine::Physics::Raycast(scene(), camera->transform().position(), camera->transform().forward(),
                                  rayCastDistance, interactable, &hit)) {
        ShowPrompt(false);
        return;
    }
    ShowPrompt(true);
    // An object with none of the known tags leaves the previous prompt in place.
    if (const Usable* usable = UsableOf(hit.transform->gameObject().tag); usable && infoText)
        infoText->text = usable->prompt.empty() ? NamedPrompt(hit.transform->gameObject(), usable->use)
                                                : std::string(usable->prompt);
    Interact(*hit.transform);
}

void PlayerInteract::Interact(engine::Transform& hit) {
    if (!InteractInput()) return;
    const Usable* usable = UsableOf(hit.gameObject().tag);
    switch (usable ? usable->use : Use::None) {
        case Use::Package:
            OpenParcel(hit.gameObject());
            Play(audioManager, &AudioManager::unpackAudio);
            // Saved after the parcel is opened, so that the save is taken from the state the
            // opening leaves behind.
            Save();
            break;
        case Use::Food:
            Eat(hit.gameObject());
            Save();
            break;
        case Use::Laptop:
            if (playerMovement) playerMovement->Sit();
            break;
        case Use::Bike:
            Pedal();
            break;
        case Use::Bed:
            // A hunger cost of 0 makes Sleep leave the hunger meter alone.
            Sleep(hit, kBedStamina, 0);
            break;
        case Use::SimpleBed:
            Sleep(hit, kSimpleBedStamina, kSimpleBedHunger);
            break;
        case Use::Fridge:
            OpenOrCloseFridge(hit.gameObject());
            break;
        case Use::None:
            break;
    }
    // Left set, the flag would use the object again at the next hit. An unknown tag also reaches
    // this line and spends the press.
    InputManager::pointerDown = false;
}

engine::Routine PlayerInteract::sleep(engine::Transform& hit) {
    engine::Transform& body = transform();
    const glm::vec3 stoodAt = body.position();
    auto* controller = GetComponent<engine::CharacterController>();
    // Switched off before the body is moved, so that the controller does not collide with the bed
    // or hold the player back.
    if (controller) controller->SetEnabled(false);
    // Child 1 exists only from two children up: 2 > 1 passes, while a bed with one child goes to
    // the error branch.
    if (hit.children().size() > kLyingPlaceChild) {
        const engine::Transform& lyingPlace = *hit.children()[kLyingPlaceChild];
        body.SetPosition(lyingPlace.position());
        body.SetRotation(lyingPlace.rotation());
    } else {
        engine::LogError("The bed '" + hit.gameObject().name +
                         "' has no lying place (child 1); the player stays put");
    }
    // The wait runs even when no lying place was found. The bed is not used after it, so only the
    // body and its controller have to outlast the pause.
    co_await engine::WaitForSeconds{kLyingSeconds};
    // The body goes back before the controller is enabled; the other way round the controller
    // would wake up inside the bed. The identity rotation drops the direction the player faced
    // before lying down.
    body.SetPosition(stoodAt);
    body.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (controller) controller->SetEnabled(true);
}

void PlayerInteract::Pedal() {
    if (!playerStatus) return;
    // The cost is paid first and decides the rest: stamina 50 drops to exactly 0 and the ride
    // counts, while 49.9 is refused with nothing changed.
    if (!playerStatus->ChangeStamina(-kBikeStamina)) {
        Message(kNotEnoughStamina);
        return;
    }
    if (powerController) powerController->RecoverPower();
    PlayUnlessPlaying(audioManager, &AudioManager::cycleAudio);
    if (cyclePanel) cyclePanel->SetActive(true);
    Save();
}

// The day change saves with the stamina already raised, before the player lies down.
void PlayerInteract::Sleep(engine::Transform& bed, int stamina, int hunger) {
    if (!playerStatus) return;
    // Exactly 30 still lets the player sleep. Either bed then lifts stamina to at least 60, so
    // another press while lying down ends here with the message.
    if (playerStatus->GetStamina() > kSleepBelow) {
        Message(kTooRestedToSleep);
        return;
    }
    playerStatus->ChangeStamina(stamina);
    if (hunger > 0) playerStatus->ChangeHunger(-hunger);  // refused, and skipped, when too hungry
    if (zodadivoManager) zodadivoManager->NextDay();
    PlayUnlessPlaying(audioManager, &AudioManager::sleepAudio);
    StartCoroutine(sleep(bed));
}

// Runs after the use of this frame, so that a bike ridden down to 0 stamina faints in the same frame step.
void PlayerInteract::CheckFainting() {
    if (!playerStatus) return;
    // The warning level lies above the fainting level, so draining stamina warns first: from 2 to
    // 1 takes 8 ticks of 0.13, about 1.6 s at the default interval. hasFallen holds the message
    // back in the frames between.
    if (playerStatus->GetStamina() <= kFallWarningAt && !hasFallen) {
        Message(kFallen);
        hasFallen = true;
    }
    if (playerStatus->GetStamina() > kFaintAt) return;
    // This must lift stamina above kFaintAt, or the player would faint again in every frame. From
    // 0.9 it goes to 50.9. The meters change before NextDay because the day change saves.
    playerStatus->ChangeStamina(kFaintStamina);
    playerStatus->ChangeHunger(-kFaintHunger);  // refused, and skipped, when too hungry
    if (zodadivoManager) zodadivoManager->NextDay();
}

void PlayerInteract::Message(const char* text) {
    if (infoPanelManager) infoPanelManager->PopInGameInfo(text);
}

void PlayerInteract::Save() {
    if (dataPersistenceManager) dataPersistenceManager->SaveGame();
}

void PlayerInteract::ShowPrompt(bool shown) {
    // Runs every frame, so the object is switched only when its state differs.
    if (infoText && infoText->gameObject().activeSelf() != shown) infoText->gameObject().SetActive(shown);
    DimInteractButton(!shown && !(playerMovement && playerMovement->isSeated));
}

void PlayerInteract::DimInteractButton(bool dimmed) {
    constexpr float kDimmedAlpha = 0.4f;  // of the authored alpha
    if (!interactButtonImage) return;
    // Kept once and used as the base for both states. Scaling the current colour instead would
    // fade the button further each frame: an alpha of 1 would go to 0.4, then 0.16.
    if (!buttonColour_) buttonColour_ = interactButtonImage->color;
    interactButtonImage->color = {glm::vec3(*buttonColour_),
                                  buttonColour_->a * (dimmed ? kDimmedAlpha : 1.0f)};
}

/*
 * Lets the console place, turn, seat and steer the player, and reports the player's state in four
 * dump sections. The commands check their arguments first, then look the player up, and change
 * nothing when either step fails. FindPlayer supplies the body and the camera look as a pair,
 * shared by the commands and the `player` section. The other sections search for their own
 * components, hidden ones included, and return an empty string when the main one is missing.
 */
#include "app/PlayerConsole.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "app/SceneComponents.h"
#include "platform/base/ParseNumber.h"
#include "platform/console/DumpJson.h"
#include "platform/ui/Text.h"
#include "platform/ui/TimedFade.h"
#include "player/MouseLook.h"
#include "player/NextDayPanel.h"
#include "player/PlayerInteract.h"
#include "player/PlayerMovement.h"
#include "player/PlayerStatus.h"

namespace {

using Result = engine::Console::Result;
using Writer = engine::DumpWriter;

Result Fail(std::string message) { return {false, std::move(message)}; }

// Demands exactly `count` arguments. On a bad number the earlier elements of `out` are already
// written, so callers use the array only after true.
bool ParseFloats(const engine::Console::Args& args, float* out, size_t count) {
    if (args.size() != count) return false;
    for (size_t i = 0; i < count; ++i)
        if (!engine::ParseNumber(args[i], out[i])) return false;
    return true;
}

// The body turns for yaw and the look component for pitch, so a player counts as found only when
// both exist. This also makes `sit` and `stand` fail without a MouseLook.
struct Player {
    PlayerMovement* movement = nullptr;
    MouseLook* look = nullptr;
    explicit operator bool() const { return movement && look; }
};

Player FindPlayer(engine::Application& app) {
    return {app.scene().FindObjectOfType<PlayerMovement>(), app.scene().FindObjectOfType<MouseLook>()};
}

// Turns the body (yaw) and the camera (pitch) so that the camera looks at `target`.
void Aim(const Player& player, glm::vec3 target) {
    // Measured from the camera, not from the body, because it is the camera that has to face the
    // target.
    const glm::vec3 to = target - player.look->transform().position();
    // Yaw 0 faces along +z and grows towards +x: an offset of (1, 0, 1) gives atan2(1, 1), which
    // is 45 degrees.
    const float yaw = glm::degrees(std::atan2(to.x, to.z));
    // Positive pitch looks down, hence the minus sign: an offset of (0, -1, 1) gives atan2(1, 1),
    // so 45 degrees. A target straight above gives -90.
    const float pitch = glm::degrees(std::atan2(-to.y, glm::length(glm::vec2(to.x, to.z))));
    player.movement->transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    // The stored angle and the rotation are set together, so that MouseLook's own pitch agrees
    // with where the camera points.
    player.look->xRotation = std::clamp(pitch, -90.0f, 90.0f);
    player.look->transform().localRotation = engine::QuaternionFromEuler({player.look->xRotation, 0.0f, 0.0f});
}

void WriteVector(Writer& w, const char* key, glm::vec3 v) {
    w.Key(key);
    w.StartArray();
    for (int i = 0; i < 3; ++i) w.Double(v[i]);
    w.EndArray();
}

std::string PlayerSection(engine::Application& app) {
    const Player player = FindPlayer(app);
    // Gives a JSON null, not an empty string, so this section stays in the dump without a player.
    if (!player) return "null";
    return engine::WriteDumpJson([&](Writer& w) {
        w.StartObject();
        WriteVector(w, "position", player.movement->transform().position());
        w.Key("bodyYaw");
        w.Double(player.movement->transform().eulerAngles().y);
        w.Key("cameraPitch");
        // Reads the stored pitch, the same field Aim sets, not an angle derived from the camera's
        // rotation.
        w.Double(player.look->xRotation);
        WriteVector(w, "cameraPosition", player.look->transform().position());
        w.Key("isSeated");
        w.Bool(player.movement->isSeated);
        w.Key("canMove");
        w.Bool(player.movement->canMove);
        w.Key("moveLocked");
        w.Bool(player.look->moveLocked);
        w.Key("isGrounded");
        w.Bool(player.movement->isGrounded);
        w.EndObject();
    });
}

// Left out while the scene has no PlayerStatus.
std::string VitalsSection(engine::Application& app) {
    const auto* status = FirstIncludingInactive<PlayerStatus>(app.scene());
    if (!status) return {};
    return engine::WriteDumpJson([&](Writer& w) {
        w.StartObject();
        w.Key("hunger");
        w.Double(status->currentHunger);
        w.Key("stamina");
        w.Double(status->currrentStamina);
        w.Key("money");
        // Money is a static member, so it belongs to the class and not to the status object found
        // above.
        w.Int(PlayerStatus::money);
        w.Key("lowHealthWarned");
        w.Bool(status->lowHealthWarned);
        // Looked up separately from the status; without a PlayerInteract, `hasFallen` reads false.
        const auto* interact = FirstIncludingInactive<PlayerInteract>(app.scene());
        w.Key("hasFallen");
        w.Bool(interact && interact->hasFallen);
        w.EndObject();
    });
}

// True only for an existing object that is active together with all its parents.
bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

// Left out while the scene has no PlayerInteract.
std::string PromptSection(engine::Application& app) {
    const auto* interact = FirstIncludingInactive<PlayerInteract>(app.scene());
    if (!interact) return {};
    const engine::Text* label = interact->infoText.Get();
    return engine::WriteDumpJson([&](Writer& w) {
        w.StartObject();
        w.Key("active");
        // The label's own object decides this, so text can be reported while the prompt is hidden.
        w.Bool(label && Shown(&label->gameObject()));
        w.Key("text");
        engine::WriteDumpString(w, label ? label->text : std::string());
        w.EndObject();
    });
}

// The bike's note and the next-day panel. Left out while the scene has no PlayerInteract.
std::string SleepSection(engine::Application& app) {
    const auto* interact = FirstIncludingInactive<PlayerInteract>(app.scene());
    if (!interact) return {};
    const auto* nextDay = FirstIncludingInactive<NextDayPanel>(app.scene());
    // The fade is looked for on the same object as the NextDayPanel.
    const engine::TimedFade* fade = nextDay ? nextDay->GetComponent<engine::TimedFade>() : nullptr;
    return engine::WriteDumpJson([&](Writer& w) {
        w.StartObject();
        w.Key("cyclePanel");
        w.Bool(Shown(interact->cyclePanel.Get()));
        w.Key("nextDayPanel");
        w.Bool(nextDay && Shown(&nextDay->gameObject()));
        w.Key("fadeSeconds");
        // A fade exists only when `nextDay` does, so testing `fade` first also guards the
        // dereference. A hidden panel reports 0.0 whatever the fade has counted.
        w.Double(fade && Shown(&nextDay->gameObject()) ? fade->elapsed() : 0.0);
        w.EndObject();
    });
}

}  // namespace

void AddPlayerConsole(engine::Console& console, engine::Application& app) {
    console.AddCommand("teleport", [&app](const engine::Console::Args& a, std::string_view) {
        float at[3];
        // All three coordinates are parsed before the player is touched, so bad input cannot move
        // it halfway.
        if (!ParseFloats(a, at, 3)) return Fail("usage: teleport X Y Z");
        const Player player = FindPlayer(app);
        if (!player) return Fail("no player");
        player.movement->transform().SetPosition({at[0], at[1], at[2]});
        player.movement->velocity = glm::vec3(0.0f);  // arrives at rest
        return Result{};
    });
    console.AddCommand("aim", [&app, &console](const engine::Console::Args& a, std::string_view rest) {
        if (a.empty()) return Fail("usage: aim NAME");
        // The lookup takes `rest` as one string instead of the first split argument. An unknown
        // object is reported before a missing player.
        const engine::GameObject* target = console.FindObject(rest);
        if (!target) return Fail("unknown object '" + std::string(rest) + "'");
        const Player player = FindPlayer(app);
        if (!player) return Fail("no player");
        // Aims at the origin of the object's transform, which need not be the middle of what is
        // drawn.
        Aim(player, target->transform().position());
        return Result{};
    });
    console.AddCommand("joystick", [&app](const engine::Console::Args& a, std::string_view) {
        float xy[2];
        if (!ParseFloats(a, xy, 2)) return Fail("usage: joystick X Y");
        const Player player = FindPlayer(app);
        // Testing `player` first keeps the movement pointer from being followed when it is null.
        if (!player || !player.movement->fixedJoystick) return Fail("no joystick");
        player.movement->fixedJoystick->SetHeldDeflection({xy[0], xy[1]});
        return Result{};
    });
    console.AddCommand("sit", [&app](const engine::Console::Args&, std::string_view) {
        const Player player = FindPlayer(app);
        if (!player) return Fail("no player");
        // Uses the movement's own method instead of setting `isSeated`, so whatever Sit does
        // besides applies here too.
        player.movement->Sit();
        return Result{};
    });
    console.AddCommand("stand", [&app](const engine::Console::Args&, std::string_view) {
        const Player player = FindPlayer(app);
        if (!player) return Fail("no player");
        player.movement->UnSit();
        return Result{};
    });
    console.AddDumpSection("player", [&app] { return PlayerSection(app); });
    console.AddDumpSection("vitals", [&app] { return VitalsSection(app); });
    console.AddDumpSection("prompt", [&app] { return PromptSection(app); });
    console.AddDumpSection("sleep", [&app] { return SleepSection(app); });
}

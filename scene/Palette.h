#pragma once
// The game's colours: warm, soft and readable on a small screen.
#include <glm/vec4.hpp>

namespace palette {

constexpr glm::vec4 kDim{0.05f, 0.04f, 0.08f, 0.55f};      // behind a modal panel
constexpr glm::vec4 kPaper{0.99f, 0.96f, 0.90f, 1.0f};     // panels
constexpr glm::vec4 kInk{0.20f, 0.16f, 0.22f, 1.0f};       // text on paper
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kAccent{0.98f, 0.45f, 0.55f, 1.0f};    // the primary button (a soft pink)
constexpr glm::vec4 kCalm{0.36f, 0.62f, 0.90f, 1.0f};      // the secondary button
constexpr glm::vec4 kDanger{0.86f, 0.30f, 0.28f, 1.0f};
constexpr glm::vec4 kNight{0.10f, 0.08f, 0.16f, 0.96f};    // the game-over panel: what was on screen fades out
constexpr glm::vec4 kGlass{1.0f, 1.0f, 1.0f, 0.35f};       // on-screen controls over the room
constexpr glm::vec4 kTrack{0.15f, 0.12f, 0.18f, 0.55f};    // the empty part of a status bar
constexpr glm::vec4 kHunger{0.98f, 0.62f, 0.25f, 1.0f};
constexpr glm::vec4 kStamina{0.40f, 0.80f, 0.45f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.84f, 0.30f, 1.0f};
constexpr glm::vec4 kCharged{0.36f, 0.82f, 0.42f, 1.0f};  // a battery's fill; kDanger when low

}  // namespace palette

#pragma once
// The platform jumper, game number 1: the hero (LarioHeroControl) charges a jump while the interact
// button or the space key is held and leaps up and to the right on release; each landing scrolls the
// field back until the hero is at its start x, and every platform that leaves past local x -4 is
// replaced by a new one at `platformGeneratePos`, worth 7 points. Dropping below the floor line ends the
// run. Seated, the interact button is shown and the joystick hidden while the window is.
#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "minigames/MiniGameFrame.h"

class IPlayerSeat;
class LarioHeroControl;

class LairoGameControl : public engine::ComponentOf<LairoGameControl, MiniGameFrame> {
public:
    static constexpr int kGameNumber = 1;
    static constexpr float kScorePerPlatform = 7.0f;
    static constexpr float kHeightSpread = 0.5f;  // a new platform stands within this of the generate point
    static constexpr int kStartingPlatforms = 4;
    static constexpr int kTemplates = 3;
    // The start's layout: the wide template at positions 0, 1 and 3, the third one at 2.
    static constexpr std::array<int, kStartingPlatforms> kStartingTemplates{0, 0, 2, 0};

    // Scene values.
    engine::Ref<engine::GameObject> platformGeneratePos;
    std::vector<engine::Ref<engine::GameObject>> platformPrefabs;  // entries 0 to 2 are used
    engine::Ref<engine::GameObject> platformParent;
    engine::Ref<LarioHeroControl> larioHeroControl;
    std::array<glm::vec3, kStartingPlatforms> initialPlatformPositions{};  // world, taken at set-up

    int GameNumber() const override { return kGameNumber; }

    // Also lets go of the interact button's flags: a release left from before the run (sitting down with
    // the button, a press between runs) must not jump at once.
    void StartGame() override;
    // Every platform gone and the four starting ones made again, the hero back at its start.
    void Reset() override;
    // Scores a new platform from a template drawn from the first three.
    void GeneratePlatform();
    // False (with an error line at set-up) when the pools cannot make a field: then nothing is made.
    bool PoolsComplete() const { return poolsComplete_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CheckPools();
    void MakePlatform(int prefab, glm::vec3 at);

    IPlayerSeat* playerSeat_ = nullptr;
    bool poolsComplete_ = false;
};

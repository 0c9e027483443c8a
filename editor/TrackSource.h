#pragma once
// One source of the editing game. Active from its spawning until it stops, it runs to the left along its
// lane, the joystick stepping it a lane up or down (at most once per lock) and, held left, hurrying it.
// It stops for good at its first touch of the track (the end wall or a source stopped there before) or
// when it passes the end line, whichever comes first, scoring if its height lies in its type's window.
// Heights, widths and speeds are in track units: the local units of the sources' container.
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Component.h"
#include "platform/ui/Joystick.h"

class EditGameControl;

class TrackSource : public engine::ComponentOf<TrackSource> {
public:
    static constexpr const char* kTrackTag = "EditTrack";  // only the track's colliders stop a source
    static constexpr float kLaneStep = 0.378f;
    static constexpr float kHighestStepUp = 0.47f;
    static constexpr float kLowestStepDown = -0.47f;
    static constexpr float kLaneChangeStick = 0.5f;
    static constexpr float kDashStick = -0.5f;
    static constexpr float kDashFactor = 2.5f;
    static constexpr double kLaneChangeLock = 0.15;  // seconds
    static constexpr float kTopLane = 0.6f;  // lane 0's height, in type 0's window; lane i is i steps lower
    static constexpr float kWidth = 0.6f;
    static constexpr float kHeight = 0.3f;

    struct Window {
        float lowest, highest;
    };
    // The scoring windows by type, both ends included: type 0 belongs in the top lane, 3 in the bottom.
    static constexpr Window kWindows[4] = {{0.475f, 0.725f}, {0.107f, 0.334f}, {-0.3f, -0.05f}, {-0.66f, -0.43f}};

    int sourceType = 0;  // authored per template
    bool isActive = false;
    float moveSpeed = 2.0f;
    bool isDashing = false;

    // Found at set-up and before the first frame.
    EditGameControl* editGameControl = nullptr;
    engine::Joystick* fixedJoystick = nullptr;

    float height() const;
    // False during the lane-change lock. The lock is an unlock time, so nothing can leave it locked.
    bool canMove() const;
    static bool InWindow(int type, float height);
    // The lane nearest to a height: 0 (top) to 3; outside the lanes, the nearest one beyond them.
    static int LaneOf(float height);

    void ControlSource();
    void CalculateScore();
    // The stop steps, once: inactive, scored, the next source spawned, the body held still.
    void Stop();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(engine::Collider2D& other) override;

private:
    void StartLaneChangeLock();
    void RestAgainst(const engine::Collider2D& other);
    void MoveLeft(float seconds);
    // The drawn rectangle follows the Transform: the container's scale is pixels per track unit.
    void ShowOnTrack();

    double unlockAt_ = 0.0;       // scene time, seconds
    float steeredHeight_ = 0.0f;  // the height after this frame's steering, before the physics step
};

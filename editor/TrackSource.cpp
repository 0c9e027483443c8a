/*
 * Moves one source along the track and decides where it comes to rest. While active, it runs left
 * each frame and changes lanes with the joystick, until it passes the end line or hits something
 * with the track's tag. Stop then scores it by its height and asks EditGameControl for the next
 * source. Positions are kept in the track's local units and copied to the RectTransform for
 * display.
 */
#include "editor/TrackSource.h"

#include <algorithm>
#include <cmath>

#include "editor/EditGameControl.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/RectTransform.h"

void TrackSource::Awake() { editGameControl = scene().FindObjectOfType<EditGameControl>(); }

void TrackSource::Start() {
    if (editGameControl) fixedJoystick = editGameControl->joystick();
    // Gives a collision that comes before the first Update a lane to return to.
    steeredHeight_ = height();
}

float TrackSource::height() const { return transform().localPosition.y; }

bool TrackSource::canMove() const { return engine::Time::timeSinceLevelLoad >= unlockAt_; }

bool TrackSource::InWindow(int type, float height) {
    // Guards the table index; a height exactly on either limit counts as inside.
    if (type < 0 || type >= 4) return false;
    return height >= kWindows[type].lowest && height <= kWindows[type].highest;
}

// Rounds to the nearest lane, with 0 at the top: kTopLane - 2 × kLaneStep gives 2. The result is
// not clamped, so a height 0.6 steps above the top lane gives -1.
int TrackSource::LaneOf(float height) { return static_cast<int>(std::lround((kTopLane - height) / kLaneStep)); }

void TrackSource::Update() {
    if (!isActive) return;
    MoveLeft(engine::Time::deltaTime);
    ControlSource();
    const float endLine = editGameControl ? editGameControl->endLineX : 0.0f;
    if (transform().localPosition.x < endLine) {
        // A long frame can overshoot the line, so the source is set back on it before it stops.
        transform().localPosition.x = endLine;
        Stop();
    }
    // Remembers the lane chosen by steering, for RestAgainst to restore after a collision has
    // pushed the source away.
    steeredHeight_ = height();
    ShowOnTrack();
}

void TrackSource::ControlSource() {
    const float vertical = fixedJoystick ? fixedJoystick->Vertical() : 0.0f;
    const float horizontal = fixedJoystick ? fixedJoystick->Horizontal() : 0.0f;
    // The height limits keep the source from stepping off the outer lanes. Each step starts the
    // lock, so a stick held over moves one lane per lock period rather than one per frame.
    if (height() <= kHighestStepUp && vertical > kLaneChangeStick && canMove()) {
        transform().localPosition.y += kLaneStep;
        StartLaneChangeLock();
    }
    if (height() >= kLowestStepDown && vertical < -kLaneChangeStick && canMove()) {
        transform().localPosition.y -= kLaneStep;
        StartLaneChangeLock();
    }
    // Set after this frame's MoveLeft, so a dash takes effect from the next frame.
    isDashing = horizontal < kDashStick;
}

void TrackSource::CalculateScore() {
    if (InWindow(sourceType, height()) && editGameControl) editGameControl->EarnScore();
}

void TrackSource::Stop() {
    if (!isActive) return;
    // Cleared first, so a further collision cannot score the source twice or spawn two successors.
    // Scoring precedes GenerateSources because that call may end the edit and report the total.
    isActive = false;
    CalculateScore();
    if (editGameControl) editGameControl->GenerateSources();
    if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) {
        // A kinematic body is not pushed by collisions, so later sources can pile up against this
        // one without moving it.
        body->SetBodyType(engine::BodyType2D::Kinematic);
        body->SetVelocity({0.0f, 0.0f});
    }
}

void TrackSource::OnCollisionEnter2D(engine::Collider2D& other) {
    if (!isActive || other.tag() != kTrackTag) return;
    // The position is corrected before Stop, because the score depends on the height.
    RestAgainst(other);
    ShowOnTrack();
    Stop();
}

// A frame's move can carry the source well into what it hit, and the step pushes it out only partly and
// in any direction: it goes back to its lane and up against the obstacle's right side.
void TrackSource::RestAgainst(const engine::Collider2D& other) {
    transform().localPosition.y = steeredHeight_;
    const auto* stopped = other.gameObject().GetComponent<TrackSource>();
    const float front = stopped ? stopped->transform().localPosition.x + kWidth / 2
                                : (editGameControl ? editGameControl->endWallFront : transform().localPosition.x);
    // Half a width beyond the obstacle's right side: behind a source stopped at x = 10 the centre
    // ends at 10 + kWidth or further right. The maximum means the source is never pulled left
    // towards the obstacle.
    transform().localPosition.x = std::max(transform().localPosition.x, front + kWidth / 2);
}

void TrackSource::StartLaneChangeLock() { unlockAt_ = engine::Time::timeSinceLevelLoad + kLaneChangeLock; }

void TrackSource::MoveLeft(float seconds) {
    transform().localPosition.x -= seconds * moveSpeed * (isDashing ? kDashFactor : 1.0f);
}

void TrackSource::ShowOnTrack() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const engine::Transform* parent = transform().parent();
    if (!rect || !parent) return;
    // Local units times the parent's scale: (3, 2) under a scale of (2, 2) is shown at (6, 4).
    rect->anchoredPosition = glm::vec2(transform().localPosition) * glm::vec2(parent->localScale);
}

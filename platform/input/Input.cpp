#include "platform/input/Input.h"

#include <algorithm>

namespace engine {

std::vector<Touch> Input::touches_;
std::vector<Input::TouchEvent> Input::touchQueue_;
std::vector<Input::KeyEvent> Input::keyQueue_;
bool Input::held_[static_cast<int>(KeyCode::Count)] = {};
bool Input::down_[static_cast<int>(KeyCode::Count)] = {};
bool Input::up_[static_cast<int>(KeyCode::Count)] = {};

bool Input::GetKey(KeyCode key) { return held_[static_cast<int>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return down_[static_cast<int>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return up_[static_cast<int>(key)]; }

void Input::QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    touchQueue_.push_back({fingerId, phase, position});
}

void Input::QueueKey(KeyCode key, bool down) { keyQueue_.push_back({key, down}); }

void Input::BeginFrame() {
    // Touches that ended last frame are gone; the rest stand still unless an event moves them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0.0f, 0.0f};
    }
    std::vector<TouchEvent> events;
    events.swap(touchQueue_);
    for (const TouchEvent& e : events) ApplyTouch(e);

    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
    for (const KeyEvent& e : keyQueue_) {
        const int k = static_cast<int>(e.key);
        if (e.down && !held_[k]) down_[k] = true;
        if (!e.down && held_[k]) up_[k] = true;
        held_[k] = e.down;
    }
    keyQueue_.clear();
}

void Input::ApplyTouch(const TouchEvent& e) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
    if (e.phase == TouchPhase::Began) {
        if (it != touches_.end()) {
            // A finger cannot go down twice: treat the lost release as a cancel, then start anew.
            touches_.erase(it);
        }
        touches_.push_back({e.fingerId, e.position, {0.0f, 0.0f}, TouchPhase::Began});
        return;
    }
    if (it == touches_.end()) return;  // an update for a finger that never went down
    const bool ends = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
    if (it->phase == TouchPhase::Began && ends) {
        // Every touch is seen as Began for one frame: a quick tap ends in the next one.
        touchQueue_.push_back(e);
        return;
    }
    it->deltaPosition += e.position - it->position;
    it->position = e.position;
    // Within one frame a touch that began stays Began, and a move wins over standing still.
    if (it->phase == TouchPhase::Began) return;
    if (e.phase == TouchPhase::Stationary && it->phase == TouchPhase::Moved) return;
    it->phase = e.phase;
}

void Input::Reset() {
    touches_.clear();
    touchQueue_.clear();
    keyQueue_.clear();
    std::fill(std::begin(held_), std::end(held_), false);
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
}

}  // namespace engine

/*
 * Chooses which sprite an object's Image shows from a list of named float values. Update asks
 * Choose for a state, which tests each one through Holds and GetFloat, restarts the state's clock
 * when the choice differs from the last one, and turns that clock into a sprite index. Setting a
 * parameter only stores it, so its effect shows at the next Update.
 */
#include "platform/ui/Animator.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"

namespace engine {

void Animator::SetFloat(std::string_view name, float value) {
    for (auto& [known, held] : parameters_)
        if (known == name) {
            held = value;
            return;
        }
    parameters_.emplace_back(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    for (const auto& [known, held] : parameters_)
        if (known == name) return held;
    return 0.0f;
}

std::string_view Animator::currentState() const {
    return current_ >= 0 && current_ < static_cast<int>(states.size())
               ? std::string_view(states[current_].name)
               : std::string_view();
}

bool Animator::Holds(const State& state) const {
    for (const Condition& c : state.conditions) {
        const float v = GetFloat(c.parameter);
        switch (c.test) {
            case Condition::Test::IsTrue:
                if (v == 0.0f) return false;
                break;
            case Condition::Test::IsFalse:
                if (v != 0.0f) return false;
                break;
            case Condition::Test::Above:
                if (!(v > c.value)) return false;
                break;
            case Condition::Test::Below:
                if (!(v < c.value)) return false;
                break;
        }
    }
    return true;
}

int Animator::Choose() const {
    for (size_t i = 0; i < states.size(); ++i)
        if (Holds(states[i])) return static_cast<int>(i);
    return states.empty() ? -1 : 0;
}

void Animator::Update() {
    const int chosen = Choose();
    if (chosen != current_) {
        current_ = chosen;
        stateTime_ = 0.0f;
    } else {
        stateTime_ += Time::deltaTime;
    }
    // Choose ran in this same call, so an index that is not negative is in range even if `states`
    // shrank since the last frame.
    if (current_ < 0) return;
    const State& state = states[current_];
    Image* image = GetComponent<Image>();
    if (!image || state.sprites.empty()) return;
    // The modulo loops the sprites: 0.5 s at 10 frames per second gives 5, and with 4 sprites 5 %
    // 4 shows sprite 1.
    const size_t frame = static_cast<size_t>(stateTime_ * state.framesPerSecond) % state.sprites.size();
    image->sprite = state.sprites[frame];
}

}  // namespace engine

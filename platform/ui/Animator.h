#pragma once
// Sprite states driven by parameters set by name. Each frame the first state whose conditions all hold,
// in the order of `states`, shows on its object's Image, its sprites in turn at `framesPerSecond` from the
// moment it was entered; when none holds, the first state shows. A parameter that was never set reads as
// 0 (false). Bools and floats share one list of names: a bool is 0 or 1.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {

class Animator : public ComponentOf<Animator> {
public:
    struct Condition {
        enum class Test { IsTrue, IsFalse, Above, Below };
        std::string parameter;
        Test test = Test::IsTrue;
        float value = 0.0f;  // of Above and Below
    };
    struct State {
        std::string name;
        std::vector<std::string> sprites;  // one is a still picture
        float framesPerSecond = 0.0f;
        std::vector<Condition> conditions;
    };

    std::vector<State> states;

    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }
    // The state shown since the last frame step; empty before the first or without states.
    std::string_view currentState() const;

    void Update() override;

private:
    bool Holds(const State& state) const;
    int Choose() const;

    std::vector<std::pair<std::string, float>> parameters_;
    int current_ = -1;
    float stateTime_ = 0.0f;  // seconds since the current state was entered
};

}  // namespace engine

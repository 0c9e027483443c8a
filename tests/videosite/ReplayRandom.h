#pragma once
// A random source that replays a script of draws. Every call must be the next scripted draw, of the same
// form (float or integer) and with the same bounds, so a test pins the order of draws as well as their use.
#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>

#include "platform/base/Random.h"

class ReplayRandom final : public engine::RandomSource {
public:
    ReplayRandom& Float(float min, float max, float value) { return Add({true, min, max, value}); }
    ReplayRandom& Int(int min, int maxExclusive, int value) {
        return Add({false, double(min), double(maxExclusive), double(value)});
    }

    float Range(float min, float max) override { return static_cast<float>(Next({true, min, max, 0})); }
    int Range(int min, int maxExclusive) override {
        return static_cast<int>(Next({false, double(min), double(maxExclusive), 0}));
    }

    size_t Remaining() const { return script_.size(); }

private:
    struct Draw {
        bool isFloat;
        double min, max, value;  // a double holds every float and int draw exactly
    };

    ReplayRandom& Add(const Draw& draw) {
        script_.push_back(draw);
        return *this;
    }

    double Next(const Draw& call) {
        ++drawn_;
        if (script_.empty()) {
            ADD_FAILURE() << "draw " << drawn_ << " " << Describe(call) << " is not in the script";
            return call.min;
        }
        const Draw expected = script_.front();
        script_.pop_front();
        if (expected.isFloat != call.isFloat || expected.min != call.min || expected.max != call.max) {
            ADD_FAILURE() << "draw " << drawn_ << ": expected " << Describe(expected) << ", got "
                          << Describe(call);
            return call.min;  // in range for the caller, so a wrong order fails instead of crashing
        }
        return expected.value;
    }

    static std::string Describe(const Draw& draw) {
        std::ostringstream text;
        text << (draw.isFloat ? "R(" : "N(") << draw.min << ", " << draw.max << ")";
        return text.str();
    }

    std::deque<Draw> script_;
    int drawn_ = 0;
};

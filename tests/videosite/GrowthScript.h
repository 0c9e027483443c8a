#pragma once
// The draws of one growth step, scripted in their order for a ReplayRandom, so that tests can work a day's
// results by hand.
#include <string>
#include <vector>

#include "tests/videosite/ReplayRandom.h"

// What one growth step draws, in order. The defaults are exact in binary so results can be worked by hand.
struct Day {
    float carryOver = 0.0625f;      // R(0.05, 0.08)
    float jitter = 1.0f;            // R(0.98, 1.02)
    int viewFloor = 0;              // N(0, 4)
    float likeRate = 0.125f;        // R(0.05, 0.15)
    float coinRate = 0.0625f;       // R(0.02, 0.10)
    float collectionRate = 0.125f;  // R(0.02, 0.15)
    float commentFactor = 0.5f;     // R(0.5, 1.0)
    int crowdedComments = 0;        // N(0, 4), drawn only for a video holding 200 or more comments
    float fanRate = 0.125f;         // R(0.04, 0.18)
    int extraFans = 0;              // N(0, 3)
};

inline const std::vector<std::string> kPresets = {"前排", "好活", "催更"};

// New comment n picks preset n % 3, is named "Zu用户<100 + n>" and has level 1 + n % 6.
inline void ScriptComment(ReplayRandom& random, int n) {
    const int presets = static_cast<int>(kPresets.size());
    random.Int(0, presets, n % presets).Int(1, 9999, 100 + n).Int(1, 7, 1 + n % 6);
}

inline void ScriptDay(ReplayRandom& random, const Day& day, bool crowded, int newComments) {
    random.Float(0.05f, 0.08f, day.carryOver).Float(0.98f, 1.02f, day.jitter).Int(0, 4, day.viewFloor);
    random.Float(0.05f, 0.15f, day.likeRate).Float(0.02f, 0.10f, day.coinRate);
    random.Float(0.02f, 0.15f, day.collectionRate).Float(0.5f, 1.0f, day.commentFactor);
    if (crowded) random.Int(0, 4, day.crowdedComments);
    for (int n = 0; n < newComments; ++n) ScriptComment(random, n);
    random.Float(0.04f, 0.18f, day.fanRate).Int(0, 3, day.extraFans);
}

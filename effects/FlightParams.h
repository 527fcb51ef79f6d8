// What the reward flights read of the named reward-curve sets: one plain copy per
// flight, taken when the flight starts (a later change of a set applies to the next
// flight). Nothing when the set is missing: the flight then cannot run.
#pragma once

#include <optional>

#include "engine/anim/AnimationCurve.h"

namespace Helper {

// The coin flight after a won deal.
struct CoinFlightParams {
    float startFlyDelay = 0.5f, internalTime = 0.06f, flyInternalTime = 0.1f;
    float secondPointOffsetX = 50, secondPointOffsetY = -50, thirdPointOffsetX = 50, thirdPointOffsetY = -50;
    engine::AnimationCurve curve2 = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float time2 = 0.5f, originSize = 0;
};
// The default item flight (fish food).
struct ItemFlightParams {
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float time = 0.5f, internalTime = 0.06f, maxSize = 1, minSize = 0.8f;
};
// The key flight to the home bar.
struct KeyFlightParams {
    float left = -50, right = 100, bottom = -50;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float time = 0.5f, nextFlyItemShowDelay = 0.4f, maxSize = 1, minSize = 0.8f, showTime = 1;
};
// The score-event flights: the points flight (one control point) and the reward-stage
// flight (two).
struct ScoreFlightParams {
    engine::AnimationCurve flyCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float flyTime = 0.5f, flyDelay = 0;
    float firstConPointOffsetX = 0, firstConPointOffsetY = 0, secondConPointOffsetX = 0, secondConPointOffsetY = 0;
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float originalScaleRate = 1, finalScaleRate = 1;
};

std::optional<CoinFlightParams> ReadCoinFlightParams();
std::optional<ItemFlightParams> ReadItemFlightParams();
std::optional<KeyFlightParams> ReadKeyFlightParams();
std::optional<ScoreFlightParams> ReadPointsFlightParams();
std::optional<ScoreFlightParams> ReadScoreTargetFlightParams();

}  // namespace Helper

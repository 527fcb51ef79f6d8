/*
 * Fills a plain parameter record for each flight with fixed numbers and an ease-in-out curve.
 * Every reader returns a value, and fields it does not assign keep the defaults of their struct.
 */
#include "effects/FlightParams.h"

namespace Helper {

namespace {
engine::AnimationCurve EaseInOut() { return engine::AnimationCurve::EaseInOut(0, 0, 1, 1); }
}  // namespace

std::optional<CoinFlightParams> ReadCoinFlightParams() {
    CoinFlightParams p;
    p.curve2 = EaseInOut();
    p.time2 = 0.6f;
    p.originSize = 1;
    return p;
}

std::optional<ItemFlightParams> ReadItemFlightParams() {
    ItemFlightParams p;
    p.curve = EaseInOut();
    p.time = 0.6f;
    p.maxSize = 1.2f;
    return p;
}

// nextFlyItemShowDelay (0.4) and minSize (0.8) stay at the struct's defaults.
std::optional<KeyFlightParams> ReadKeyFlightParams() {
    KeyFlightParams p;
    p.left = -150;
    p.right = 150;
    p.bottom = -200;
    p.curve = EaseInOut();
    p.time = 0.7f;
    p.maxSize = 1.3f;
    p.showTime = 0.5f;
    return p;
}

// The second control point stays at 0, 0, as this flight has only one; scaleCurve stays linear and
// originalScaleRate stays 1.
std::optional<ScoreFlightParams> ReadPointsFlightParams() {
    ScoreFlightParams p;
    p.flyCurve = EaseInOut();
    p.flyTime = 0.8f;
    p.flyDelay = 0.6f;
    p.firstConPointOffsetX = 300;
    p.firstConPointOffsetY = 200;
    p.finalScaleRate = 0.6f;
    return p;
}

std::optional<ScoreFlightParams> ReadScoreTargetFlightParams() {
    ScoreFlightParams p;
    p.flyCurve = EaseInOut();
    p.flyTime = 0.8f;
    p.flyDelay = 0.5f;
    p.firstConPointOffsetX = 300;
    p.firstConPointOffsetY = 300;
    p.secondConPointOffsetX = -200;
    p.secondConPointOffsetY = 400;
    p.finalScaleRate = 0.6f;
    return p;
}

}  // namespace Helper

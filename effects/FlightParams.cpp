#include "effects/FlightParams.h"

#include "effects/CurveController.h"

namespace Helper {

namespace {

template <typename T>
T* TypedSet(CurveName name) {
    return CurveController::HasInstance() ? CurveController::Instance().GetCurveInfo<T>(name) : nullptr;
}

// A keyed curve without keys would hold the icon at its start until the end: such a
// curve eases linearly.
engine::AnimationCurve Keyed(const engine::AnimationCurve& c) {
    return c.length() > 0 ? c : engine::AnimationCurve::Linear(0, 0, 1, 1);
}

}  // namespace

std::optional<CoinFlightParams> ReadCoinFlightParams() {
    const auto* s = TypedSet<Coin3DFlyFromResult>(CurveName::Coin3DFlyFromResult);
    if (!s) return std::nullopt;
    CoinFlightParams p;
    p.startFlyDelay = s->startFlyDelay;
    p.internalTime = s->internalTime;
    p.flyInternalTime = s->flyInternalTime;
    p.secondPointOffsetX = s->secondPointOffsetX;
    p.secondPointOffsetY = s->secondPointOffsetY;
    p.thirdPointOffsetX = s->thirdPointOffsetX;
    p.thirdPointOffsetY = s->thirdPointOffsetY;
    p.curve2 = Keyed(s->curve2);
    p.time2 = s->time2;
    p.originSize = s->originSize;
    return p;
}

std::optional<ItemFlightParams> ReadItemFlightParams() {
    const CurveParams* s =
        CurveController::HasInstance() ? CurveController::Instance().GetCurveParams(CurveName::GetCoin) : nullptr;
    if (!s) return std::nullopt;
    ItemFlightParams p;
    p.curve = Keyed(s->curve);
    p.time = s->time;
    p.internalTime = s->internalTime;
    p.maxSize = s->maxSize;
    p.minSize = s->minSize;
    return p;
}

std::optional<KeyFlightParams> ReadKeyFlightParams() {
    const auto* s = TypedSet<GetKey>(CurveName::GetKey);
    if (!s) return std::nullopt;
    KeyFlightParams p;
    p.left = s->left;
    p.right = s->right;
    p.bottom = s->bottom;
    p.curve = Keyed(s->curve);
    p.time = s->time;
    p.nextFlyItemShowDelay = s->nextFlyItemShowDelay;
    p.maxSize = s->maxSize;
    p.minSize = s->minSize;
    p.showTime = s->showTime;
    return p;
}

std::optional<ScoreFlightParams> ReadPointsFlightParams() {
    const auto* s = TypedSet<SocreMadnessPointsFly>(CurveName::SocreMadnessPointsFly);
    if (!s) return std::nullopt;
    ScoreFlightParams p;
    p.flyCurve = Keyed(s->flyCurve);
    p.flyTime = s->flyTime;
    p.flyDelay = s->flyDelay;
    p.firstConPointOffsetX = s->conPointOffsetXtoStart;
    p.firstConPointOffsetY = s->conPointOffsetYtoStart;
    p.scaleCurve = Keyed(s->scaleCurve);
    p.originalScaleRate = s->originalScaleRate;
    p.finalScaleRate = s->finalScaleRate;
    return p;
}

std::optional<ScoreFlightParams> ReadScoreTargetFlightParams() {
    const auto* s = TypedSet<ScoreMadnesssTargetFly>(CurveName::ScoreMadnesssTargetFly);
    if (!s) return std::nullopt;
    ScoreFlightParams p;
    p.flyCurve = Keyed(s->flyCurve);
    p.flyTime = s->flyTime;
    p.flyDelay = s->flyDelay;
    p.firstConPointOffsetX = s->firstConPointOffsetXtoStart;
    p.firstConPointOffsetY = s->firstConPointOffsetYtoStart;
    p.secondConPointOffsetX = s->secondConPointOffsetXtoStart;
    p.secondConPointOffsetY = s->secondConPointOffsetYtoStart;
    p.scaleCurve = Keyed(s->scaleCurve);
    p.originalScaleRate = s->originalScaleRate;
    p.finalScaleRate = s->finalScaleRate;
    return p;
}

}  // namespace Helper

// The names of the reward-curve parameter sets and the typed sets. Every reward
// flight takes its timings, offsets, scales and eases from one named set; the sets
// are components under the scene object "Curves" (see CurveSets for how they are
// filled) and are found through CurveController. The generic set serving several
// names is CurveParams (its own header); the typed sets here derive from CurveBase
// and each carries its own name from creation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"

enum class CurveName {
    GetKey = 0,
    GetCoin = 1,
    CoinFall = 2,
    Coin3DFly = 3,
    Coin3DFlyFromResult = 4,
    FishBoxCoinFly = 5,
    GiftFall = 6,
    GetGameProp = 7,
    FishBoxPropFly = 8,
    FishBoxFishtankFly = 9,
    GetKeyResultUI = 10,
    SocreMadnessPointsFly = 11,
    ScoreMadnesssTargetFly = 12,
    ScoreMadnessSIngleRewardFly = 13,
};
inline constexpr int kCurveNameCount = 14;

// The member's name as written above ("CoinFall"), and back; nothing for an unknown name.
std::string_view CurveNameText(CurveName name);
std::optional<CurveName> CurveNameFromText(std::string_view text);

// The base of the typed sets: only the name it serves.
class CurveBase : public engine::Component {
public:
    CurveName curveName = CurveName::GetKey;
    bool WantsUpdate() const override { return false; }
};

// The key flights (GetKey) and the set no flight reads (GetKeyResultUI).
class GetKey : public engine::CloneableComponent<GetKey, CurveBase> {
public:
    GetKey() { curveName = CurveName::GetKey; }
    float top = 50;
    float bottom = -50;
    float left = -50;
    float right = 100;
    engine::AnimationCurve curve;
    float time = 0.5f;
    float nextFlyItemShowDelay = 0.4f;
    float internalTime = 0.06f;
    float maxSize = 1;
    float minSize = 0.8f;
    float showTime = 1;
    float originSize = 0;
};

class GetKeyResultUI : public engine::CloneableComponent<GetKeyResultUI, CurveBase> {
public:
    GetKeyResultUI() { curveName = CurveName::GetKeyResultUI; }
    float top = 50;
    float bottom = -50;
    float left = -50;
    float right = 100;
    engine::AnimationCurve curve;
    float time = 0.5f;
    float nextFlyItemShowDelay = 0.4f;
    float internalTime = 0.06f;
    float maxSize = 1;
    float minSize = 0.8f;
    float showTime = 0;
    float originSize = 0;
};

// The coins flying home after a won deal.
class Coin3DFlyFromResult : public engine::CloneableComponent<Coin3DFlyFromResult, CurveBase> {
public:
    Coin3DFlyFromResult() { curveName = CurveName::Coin3DFlyFromResult; }
    float startFlyDelay = 0.5f;
    float internalTime = 0.06f;
    float secondPointOffsetX = 50;
    float secondPointOffsetY = -50;
    float flyInternalTime = 0.1f;
    float thirdPointOffsetX = 50;
    float thirdPointOffsetY = -50;
    engine::AnimationCurve curve2;
    float time2 = 0.5f;
    float endSize = 0.8f;
    float originSize = 0;
};

// The gift box falling from a full fish.
class FallGift : public engine::CloneableComponent<FallGift, CurveBase> {
public:
    FallGift() { curveName = CurveName::GiftFall; }
    float top = 50;
    float bottom = -50;
    float waitGiftOpenTime = 0;
    float time = 0.5f;
    float maxSize = 1;
    float minSize = 0.8f;
    engine::AnimationCurve maxCurve;
    engine::AnimationCurve minCurve;
    float maxTime = 0;
    float minTime = 0;
    float originSize = 0;
    engine::AnimationCurve curveX;
    engine::AnimationCurve curveUpY;
    engine::AnimationCurve curveDownY;
    float upTime = 0;
};

// Items out of a gift box or an activity reward; the three sets share their fields.
template <typename Derived, CurveName kName>
class FishBoxFly : public engine::CloneableComponent<Derived, CurveBase> {
public:
    FishBoxFly() { this->curveName = kName; }
    float secondPointOffsetX = 50;
    float secondPointOffsetY = -50;
    float flyDelay = 0.1f;
    engine::AnimationCurve moveCurve;
    float moveTime = 0.5f;
    engine::AnimationCurve scaleCurve;
    float scaleTime = 0.5f;
    float endSize = 0.6f;
};
class FishBoxCoinFly : public FishBoxFly<FishBoxCoinFly, CurveName::FishBoxCoinFly> {};
class FishBoxPropFly : public FishBoxFly<FishBoxPropFly, CurveName::FishBoxPropFly> {};
class FishBoxFishtankFly : public FishBoxFly<FishBoxFishtankFly, CurveName::FishBoxFishtankFly> {};

// The score event's sets (no values in code: only the data file gives them).
class SocreMadnessPointsFly : public engine::CloneableComponent<SocreMadnessPointsFly, CurveBase> {
public:
    SocreMadnessPointsFly() { curveName = CurveName::SocreMadnessPointsFly; }
    engine::AnimationCurve flyCurve;
    float flyTime = 0;
    float flyDelay = 0;
    float conPointOffsetXtoStart = 0;
    float conPointOffsetYtoStart = 0;
    engine::AnimationCurve scaleCurve;
    float originalScaleRate = 0;
    float finalScaleRate = 0;
};

template <typename Derived, CurveName kName>
class ScoreMadnessTwoPointFly : public engine::CloneableComponent<Derived, CurveBase> {
public:
    ScoreMadnessTwoPointFly() { this->curveName = kName; }
    engine::AnimationCurve flyCurve;
    float flyTime = 0;
    float flyDelay = 0;
    float firstConPointOffsetXtoStart = 0;
    float firstConPointOffsetYtoStart = 0;
    float secondConPointOffsetXtoStart = 0;
    float secondConPointOffsetYtoStart = 0;
    engine::AnimationCurve scaleCurve;
    float originalScaleRate = 0;
    float finalScaleRate = 0;
};
class ScoreMadnesssTargetFly
    : public ScoreMadnessTwoPointFly<ScoreMadnesssTargetFly, CurveName::ScoreMadnesssTargetFly> {};
class ScoreMadnessSIngleRewardFly
    : public ScoreMadnessTwoPointFly<ScoreMadnessSIngleRewardFly, CurveName::ScoreMadnessSIngleRewardFly> {};

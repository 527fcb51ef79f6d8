// The generic reward-curve set, serving GetCoin, CoinFall, Coin3DFly and GetGameProp.
// It carries the fields of all four flights; each flight reads its own (see the
// comments). Values on creation are the in-code defaults; the data file of the
// "Curves" object gives the real ones (CurveSets).
#pragma once

#include "effects/CurveBase.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"

class CurveParams : public engine::CloneableComponent<CurveParams> {
public:
    CurveName curveName = CurveName::GetCoin;
    float top = 50;                // random vertical offset of the middle point (GetCoin), rise (CoinFall)
    float bottom = -50;            // its lower bound
    float left = -50;              // random horizontal offset (GetCoin); first landing offset searched (CoinFall)
    float right = 100;             // its upper bound; end of the landing search, exclusive (CoinFall)
    engine::AnimationCurve curve;  // ease of the path (GetCoin, GetGameProp)
    float time = 0.5f;             // flight duration (GetCoin, GetGameProp)
    float internalTime = 0.06f;    // gap between icons (GetCoin, GetGameProp)
    float maxSize = 1;             // scale halfway (GetCoin)
    float minSize = 0.8f;          // final scale (GetCoin, GetGameProp)
    float showTime = 1;
    engine::AnimationCurve maxCurve;
    engine::AnimationCurve minCurve;  // ease of the shrinking (GetGameProp)
    float maxTime = 0;
    float minTime = 0;
    float originSize = 0;               // starting scale (GetGameProp)
    engine::AnimationCurve curveX;      // ease of the horizontal move (CoinFall, Coin3DFly)
    engine::AnimationCurve curveUpY;    // ease of the rise (CoinFall), of the vertical move (Coin3DFly)
    engine::AnimationCurve curveDownY;  // ease of the drop (CoinFall)
    float t = 0;                        // duration of the whole move (CoinFall, Coin3DFly)
    float upTime = 0;                   // duration of the rise (CoinFall)

    bool WantsUpdate() const override { return false; }
};

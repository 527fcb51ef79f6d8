// The registry of the reward-curve sets: after start-up it knows every set under the
// scene object "Curves" and finds one by its name. The sets belong to the scene; the
// registry only refers to them.
#pragma once

#include <vector>

#include "effects/CurveBase.h"
#include "effects/CurveParams.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/singleton/Singleton.h"

class CurveController : public engine::Singleton<CurveController> {
public:
    // Finds "Curves" and collects the sets below it (itself included, inactive
    // objects left out), in hierarchy order. Called once at the end of start-up.
    void InitCurvePrefab();
    // The first generic set of that name, or null.
    CurveParams* GetCurveParams(CurveName curveName) const;
    // The first typed set of that name, or null; the caller reads it as its class.
    CurveBase* GetCurveInfo(CurveName curveName) const;
    template <typename T>
    T* GetCurveInfo(CurveName curveName) const {
        return dynamic_cast<T*>(GetCurveInfo(curveName));
    }

    static inline engine::WeakRef<engine::GameObject> curveTrans;
    std::vector<engine::WeakRef<CurveParams>> curveParamsArray;
    std::vector<engine::WeakRef<CurveBase>> curveParamsArrayNew;
};

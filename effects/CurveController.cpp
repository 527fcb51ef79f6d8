/*
 * Collects the curve sets below one scene object into two lists, generic and typed, and searches
 * them in order by name.
 */
#include "effects/CurveController.h"

#include "engine/platform/Log.h"

void CurveController::InitCurvePrefab() {
    // Emptied before the search for the root, so a repeated call adds no duplicates and a missing
    // root leaves both lists empty.
    curveParamsArray.clear();
    curveParamsArrayNew.clear();
    engine::GameObject* root = engine::GameObject::Find("Curves");
    curveTrans = root;
    if (!root) {
        engine::Log::Error("CurveController: no scene object \"Curves\"; reward flights have no curve sets");
        return;
    }
    for (CurveParams* set : root->GetComponentsInChildren<CurveParams>()) curveParamsArray.emplace_back(set);
    for (CurveBase* set : root->GetComponentsInChildren<CurveBase>()) curveParamsArrayNew.emplace_back(set);
}

CurveParams* CurveController::GetCurveParams(CurveName curveName) const {
    // Skips sets destroyed since they were collected; the first match wins.
    for (const auto& set : curveParamsArray)
        if (set && set->curveName == curveName) return set.Get();
    return nullptr;
}

CurveBase* CurveController::GetCurveInfo(CurveName curveName) const {
    for (const auto& set : curveParamsArrayNew)
        if (set && set->curveName == curveName) return set.Get();
    return nullptr;
}

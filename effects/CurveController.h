// The reward-flight curves. So far: finds the "Curves" scene object and collects
// the curve objects under it (the curves themselves come with the reward flights).
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/singleton/Singleton.h"

class CurveController : public engine::Singleton<CurveController> {
public:
    void InitCurvePrefab();
    const std::vector<engine::GameObject*>& curves() const { return curves_; }

private:
    std::vector<engine::GameObject*> curves_;
};

// The fish-event director. So far: its event codes, its start-up initialisation
// (the director's work on the school comes later, so it only records the last code
// and reports success), the random-interval timer and the two fish choosers that
// the fish talk uses.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "aquarium/FishBase.h"
#include "engine/random/Random.h"
#include "engine/singleton/Singleton.h"

class BehaviorManager : public engine::Singleton<BehaviorManager> {
public:
    // The event codes the screens send.
    struct State {
        static constexpr int stop = 1;
        static constexpr int enterCenter = 1001;
        static constexpr int exitCenter = 1002;
        static constexpr int eatFood = 1003;
        static constexpr int newItemAppear = 3001;
    };
    bool isOpenBehavior = false;
    std::string mGuideBuyFishID;
    int state = 0;
    // Switches the director to `state` (1001: fish back to the home scene's centre).
    void SetState(int newState, const std::vector<std::any>& /*obj*/) { state = newState; }
    bool Init() {
        if (isOpenBehavior) state = 1;
        return true;
    }

    // The random-interval timer: `time` counts toward `standard`, which is drawn in
    // [standardMax / 2, standardMax] when it is 0 and again each time it is reached. The
    // step that reaches it resets the count and runs `cb` without adding its `delta`.
    static void DailyBehaviorTimer(float delta, float standardMax, float& time, float& standard,
                                   const std::function<void()>& cb) {
        if (standard == 0) standard = engine::Random::Range(standardMax * 0.5f, standardMax);
        if (time >= standard) {
            time = 0;
            standard = engine::Random::Range(standardMax * 0.5f, standardMax);
            if (cb) cb();
            return;
        }
        time += delta;
    }
    // A wandering fish drawn uniformly, or null.
    FishBase* ChooseFishInWander() const {
        std::vector<FishBase*> wandering;
        if (FishBase::fishDict)
            for (const auto& [uid, fish] : *FishBase::fishDict)
                if (fish && fish->State() == eFishState::wander) wandering.push_back(fish);
        if (wandering.empty()) return nullptr;
        return wandering[engine::Random::Range(0, static_cast<int>(wandering.size()))];
    }
    // The wandering or entering fish nearest the viewer (smallest world z), or null.
    FishBase* ChooseFishToTalkWithUser() const {
        FishBase* best = nullptr;
        if (!FishBase::fishDict) return nullptr;
        for (const auto& [uid, fish] : *FishBase::fishDict) {
            if (!fish || !fish->trans() || (fish->State() != eFishState::wander && fish->State() != eFishState::enter))
                continue;
            if (!best || fish->trans()->position().z < best->trans()->position().z) best = fish;
        }
        return best;
    }
};

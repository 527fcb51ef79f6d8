// The double-score booster: minutes banked by the score event's stage rewards start (or
// extend) the booster when a double-score card lands on the start button; every frame
// the saved end is checked, the booster switched on and off, and the time left sent for
// the start button's timer:
//   "SwitchDoubleScorePropState" (bool on), when it switches;
//   "UpdateDoubleScoreTime" (int minutes, int seconds), every frame while it runs.
// The start button reads IsDoubelScoreOn() when it is set up.
#pragma once

#include "engine/core/Component.h"

class AdditionalPropManager : public engine::CloneableComponent<AdditionalPropManager> {
public:
    static constexpr const char* SwitchDoubleScorePropState = "SwitchDoubleScorePropState";
    static constexpr const char* UpdateDoubleScoreTime = "UpdateDoubleScoreTime";

    // Made once on an object of its own at the scene root, kept for the run.
    static AdditionalPropManager* Ensure();
    static AdditionalPropManager* Instance() { return instance_; }
    // The booster runs (false before the manager exists).
    static bool IsDoubelScoreOn() { return instance_ && instance_->isDoubelScoreOn_; }
    static void SetDoubelScoreOn(bool on) {
        if (instance_) instance_->isDoubelScoreOn_ = on;
    }

    // The frame check of the saved end.
    void CheckDoubelScoreTime();
    // A double-score card landed: the banked minutes are added to the running end (or to now).
    static void AddDoubleScoreTime();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline AdditionalPropManager* instance_ = nullptr;
    bool isDoubelScoreOn_ = false;
};

// The activity hub: the weekly score event's start-up and level-up check (its weekly
// window, starting and ending it), the points of every won deal, the home check that
// shows the event's entry or its poster, and the home bar's refresh when won points land.
// The event's design is ScoreMadnessManager (data floor); its saved state is
// ClientManager::mScoreMadnessData. A design that failed to load leaves the event off.
#pragma once

#include <functional>
#include <string>

#include "data/tables/ScoreMadnessManager.h"
#include "engine/core/Seam.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class ScoreMadnessBar;

// What the event asks of the home screen above it.
struct ScoreEventHooks {
    // Presses the home start button (a new deal of the normal kind).
    engine::Seam<void()> pressStart{"ScoreEventHooks.pressStart"};
    static ScoreEventHooks& Get() {
        static ScoreEventHooks hooks;
        return hooks;
    }
};

class ActivityManager : public engine::Singleton<ActivityManager> {
public:
    static constexpr int SCORE_MADNESS_OPEN_LEVEL = 12;

    // The score event's design, created empty on first use and kept for the run.
    static ScoreMadnessManager& ScoreMadnessFlag() { return ScoreMadnessManager::Instance(); }

    // Start-up and every level-up: the event's window check. Completes with true.
    engine::Task<bool> InitActivities();
    // The final score of a won deal; doubled while the double-score booster runs.
    void AddActivityScore(double score);

    // The score event's own steps (the design's manager in the game's terms).
    void AddScore(double score, bool isDouble);
    void InitScoreMadness();
    // Ends a running event (its records cleared, the design cache dropped).
    void SettleLastActivity();
    // The pop-up entry's action: the home entry shown with its bar, and the poster at
    // stage 0; otherwise the entry hidden and both pop-up lists advanced.
    void CheckScoreMadnessInHome();
    // The won points have landed on the home bar: its animated refresh. Without a running
    // event or a bar the reward queue is released at once.
    void UpScoreMadnessPointInHome();

    // The design loaded and complete (a malformed design switched the event off).
    static bool DesignReady();
    // The event's end as saved, read back in any form it was ever written in.
    static std::optional<Helper::DateTime> SavedEnd();

    // The home overlay's event entry and its bar (made on first need, under the home panel).
    static ScoreMadnessBar* HomeBar(bool create);
    static void ShowHomeEntry(bool show);

    // Lets the reward queue go on (the result screen held it for the bar's refresh).
    static void ReleaseRewardQueue();

private:
    void Listen();
    bool listening_ = false;
};

// What the daily-challenge panels ask of the home screen, plugged by the composition
// root: starting a deal of a level type from the function bars, the bars' bottom row,
// and the top bar's daily-challenge state.
#pragma once

#include "data/Define.h"
#include "engine/core/Seam.h"

struct DailyChallengeHooks {
    // Leaves home for a deal of that level type (the bars' start path).
    engine::Seam<void(QuorlyGame::Define::LevelType)> playCard{"DailyChallengeHooks.playCard"};
    // Brings the function bars back (after the calendar closed by its own buttons).
    engine::Seam<void()> showFuncBar{"DailyChallengeHooks.showFuncBar"};
    // Hides the function bars while the calendar is open, without their slide.
    engine::Seam<void()> hideFuncBar{"DailyChallengeHooks.hideFuncBar"};
    // The top bar enters (true) or leaves (false) its daily-challenge state.
    engine::Seam<void(bool)> dailyChallengeTop{"DailyChallengeHooks.dailyChallengeTop"};

    static DailyChallengeHooks& Get() {
        static DailyChallengeHooks hooks;
        return hooks;
    }
};

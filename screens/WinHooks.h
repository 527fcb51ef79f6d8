// What the end of a won deal asks of the floors above the game screens: the key of
// the caged-fish record, the school sent away while the cards fly, the weekly
// event's points, and the game screen's skip button with its "finished" flag. The
// composition root fills them; an empty hook is skipped (the skip flag then lives here).
#pragma once

#include "engine/core/Seam.h"
#include <functional>

struct WinHooks {
    // Grants keys to the caged-fish record and saves it (0 only saves).
    engine::Seam<void(int)> addKey{"WinHooks.addKey"};
    // The fish-event director's state change (1002 with 0 sends the school away).
    engine::Seam<void(int, int)> fishState{"WinHooks.fishState"};
    // The first won deal: the key flies into the game screen's cage.
    engine::Seam<void()> firstWinKey{"WinHooks.firstWinKey"};
    // The points obtained in the running weekly score event.
    engine::Seam<int()> eventScoreObtained{"WinHooks.eventScoreObtained"};
    // The game screen's skip button and tap-to-continue tips, shown or hidden.
    engine::Seam<void(bool)> setSkipAnimBtn{"WinHooks.setSkipAnimBtn"};
    // The game screen's "celebration finished" flag, which the skip button also sets.
    engine::Seam<bool()> animFinished{"WinHooks.animFinished"};
    engine::Seam<void(bool)> setAnimFinished{"WinHooks.setAnimFinished"};

    bool AnimFinished() const { return animFinished ? animFinished() : animFinishedHere; }
    void SetAnimFinished(bool f) {
        if (setAnimFinished) setAnimFinished(f);
        else animFinishedHere = f;
    }
    void SetSkipAnimBtn(bool show) const {
        if (setSkipAnimBtn) setSkipAnimBtn(show);
    }

    static WinHooks& Get() {
        static WinHooks hooks;
        return hooks;
    }

private:
    bool animFinishedHere = true;
};

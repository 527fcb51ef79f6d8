// What the card-table panels (the rescue, the pause window, the game menu and the
// auto-complete prompt) ask of the game screen and the tank beyond their panels:
// fading the card table out and in under a window, the side coin label that reward
// coins fly to, hiding the screen's side buttons while the deal plays itself, and,
// leaving a deal for home, sending the fish away and zooming the tank back out (which
// shows the home panels). Each call goes where the composition root points it; the
// way home shows the home panels itself when nothing is pointed.
#pragma once

#include "engine/core/Seam.h"
#include <functional>

#include "engine/math/Math.h"

struct GameScreenCalls {
    engine::Seam<void(bool)> fadeWnd{"GameScreenCalls.fadeWnd"};
    engine::Seam<void()> showSideLabel{"GameScreenCalls.showSideLabel"};
    engine::Seam<void()> hideSideLabel{"GameScreenCalls.hideSideLabel"};
    engine::Seam<void()> autoPlay{"GameScreenCalls.autoPlay"};
    engine::Seam<void()> fishAway{"GameScreenCalls.fishAway"};
    // The world position of the home overlay's unlock-fish button (false: none).
    engine::Seam<bool(engine::Vector3&)> unlockFishPoint{"GameScreenCalls.unlockFishPoint"};
    engine::Seam<void()> loadMain{"GameScreenCalls.loadMain"};

    static GameScreenCalls& Get() {
        static GameScreenCalls calls;
        return calls;
    }
    static void FadeWnd(bool show) {
        if (Get().fadeWnd) Get().fadeWnd(show);
    }
    static void ShowSideLabel() {
        if (Get().showSideLabel) Get().showSideLabel();
    }
    static void HideSideLabel() {
        if (Get().hideSideLabel) Get().hideSideLabel();
    }
    static void AutoPlay() {
        if (Get().autoPlay) Get().autoPlay();
    }
    static bool UnlockFishPoint(engine::Vector3& at) { return Get().unlockFishPoint && Get().unlockFishPoint(at); }
    static void FishAway() {
        if (Get().fishAway) Get().fishAway();
    }
    // Returns false when nothing is pointed (the caller shows the home panels).
    static bool LoadMain() {
        if (!Get().loadMain) return false;
        Get().loadMain();
        return true;
    }
};

// What the card-table panels (the rescue, the pause window, the game menu and the
// auto-complete prompt) ask of the game screen and the tank beyond their panels:
// fading the card table out and in under a window, the side coin label that reward
// coins fly to, hiding the screen's side buttons while the deal plays itself, and,
// leaving a deal for home, sending the fish away and zooming the tank back out (which
// shows the home panels). Each call goes where the composition root points it; the
// way home shows the home panels itself when nothing is pointed.
#pragma once

#include <functional>

#include "engine/math/Math.h"

struct GameScreenCalls {
    std::function<void(bool)> fadeWnd;
    std::function<void()> showSideLabel;
    std::function<void()> hideSideLabel;
    std::function<void()> autoPlay;
    std::function<void()> fishAway;
    // The world position of the home overlay's unlock-fish button (false: none).
    std::function<bool(engine::Vector3&)> unlockFishPoint;
    std::function<void()> loadMain;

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

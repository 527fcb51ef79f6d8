// The result screen after a won deal. So far: booking the designed deal's win
// (statistics, the next deal of the order, the completed-deal counters and the
// time and move coin prizes through the player's state) and, a moment later,
// dealing the next deal as its continue button does.
#pragma once

#include "engine/singleton/Singleton.h"

class ResultUI : public engine::Singleton<ResultUI> {
public:
    static constexpr float kContinueSeconds = 1.0f;
    bool isShowing = false;
    int lastCoins = 0;  // the coins the last result credited

    void Show();
    void Continue();
    ~ResultUI();
};

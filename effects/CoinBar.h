// The coin counter. So far: the shared shown coin count, set from the player's coins at start-up.
#pragma once

class CoinBar {
public:
    static inline int coinNum = 0;
    static void Init();
};

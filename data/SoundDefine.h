// Audio item names of the card game.
#pragma once

class SoundDefine {
public:
    static constexpr const char* CardMove = "CardMove";
    static constexpr const char* CardFly = "CardFly";
    static constexpr const char* CardFlip = "CardFlip";
    static constexpr const char* CardSiteIn = "CardSiteIn";
    static constexpr const char* TaskComplete = "TaskComplete";
};

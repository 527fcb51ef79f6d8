// Names reserved for amount-change messages; no message is sent under them.
#pragma once

class EvtDefine {
public:
    static constexpr const char* CoinNumChange = "CoinNumChange";
    static constexpr const char* ExpNumChange = "ExpNumChange";
    static constexpr const char* DiamondNumChange = "DiamondNumChange";
    static constexpr const char* KeyNumChange = "KeyNumChange";
    static constexpr const char* FishFoodNumChange = "FishFoodNumChange";
};

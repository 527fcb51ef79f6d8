/*
 * Translates between curve set names and their text through one table indexed by the enum value,
 * so both directions agree.
 */
#include "effects/CurveBase.h"

#include <array>

namespace {

// Order must follow CurveName, since the position is the value: entry 2 is "CoinFall". The
// spellings, odd ones included, are what lookups compare against.
constexpr std::array<std::string_view, kCurveNameCount> kNames = {"GetKey",
                                                                  "GetCoin",
                                                                  "CoinFall",
                                                                  "Coin3DFly",
                                                                  "Coin3DFlyFromResult",
                                                                  "FishBoxCoinFly",
                                                                  "GiftFall",
                                                                  "GetGameProp",
                                                                  "FishBoxPropFly",
                                                                  "FishBoxFishtankFly",
                                                                  "GetKeyResultUI",
                                                                  "SocreMadnessPointsFly",
                                                                  "ScoreMadnesssTargetFly",
                                                                  "ScoreMadnessSIngleRewardFly"};

}  // namespace

std::string_view CurveNameText(CurveName name) {
    const int i = static_cast<int>(name);
    // A value cast from outside the range gives an empty view instead of reading past the table.
    return i >= 0 && i < kCurveNameCount ? kNames[i] : std::string_view{};
}

std::optional<CurveName> CurveNameFromText(std::string_view text) {
    // Compares exactly, including case: "GetCoin" gives value 1, "getcoin" gives nothing.
    for (int i = 0; i < kCurveNameCount; ++i)
        if (kNames[i] == text) return static_cast<CurveName>(i);
    return std::nullopt;
}

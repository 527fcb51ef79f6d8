// The kinds of deals and card suits with their text forms.
#pragma once

#include <string>

#include "data/codec/EnumNames.h"

namespace QuorlyGame {

class Define {
public:
    enum class LevelType { EMPTY = -1, NORMAL = 0, DAILY = 1, CUSTOM = 2, HARD = 3 };
    enum class CardSuit { SPADE = 0, HEART = 1, CLUB = 2, DIAMOND = 3, ALL = 4 };

    // "spade", "heart", "club", "diamond"; empty for any other value.
    static std::string GetSuitString(CardSuit suit);
    // "n", "d", "c" for normal, daily and custom deals; empty for any other value.
    static std::string GetLevelPrefix(LevelType t);
};

}  // namespace QuorlyGame

template <>
struct EnumNames<QuorlyGame::Define::LevelType> {
    using L = QuorlyGame::Define::LevelType;
    static constexpr bool known = true;
    static constexpr std::pair<L, const char*> items[] = {
        {L::EMPTY, "EMPTY"}, {L::NORMAL, "NORMAL"}, {L::DAILY, "DAILY"}, {L::CUSTOM, "CUSTOM"}, {L::HARD, "HARD"}};
};

/*
 * Maps suits and deal types to fixed short texts through plain switches, with an empty string as
 * the fallback.
 */
#include "data/Define.h"

namespace QuorlyGame {

std::string Define::GetSuitString(CardSuit suit) {
    switch (suit) {
        case CardSuit::SPADE: return "spade";
        case CardSuit::HEART: return "heart";
        case CardSuit::CLUB: return "club";
        case CardSuit::DIAMOND: return "diamond";
        // ALL lands here too, as it is not a single suit.
        default: return "";
    }
}

std::string Define::GetLevelPrefix(LevelType t) {
    switch (t) {
        case LevelType::NORMAL: return "n";
        case LevelType::DAILY: return "d";
        case LevelType::CUSTOM: return "c";
        // EMPTY and HARD both give an empty prefix, so the prefix alone cannot tell them apart.
        default: return "";
    }
}

}  // namespace QuorlyGame

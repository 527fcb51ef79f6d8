// One deal ready to be dealt: its kind, id and analytics round id, the seven columns
// (bottom card first) and the stock order, built from the deal table's texts or, for a
// custom level, from that level's stock and column texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Define.h"
#include "data/tables/RoundData.h"

namespace SolitaireMarlune {

class CardSolvableRound {
public:
    using LevelType = QuorlyGame::Define::LevelType;

    LevelType levelType = LevelType::EMPTY;
    int levelId = 0;  // the deal id, also the seed of the stock shuffle
    std::string roundId;
    std::vector<std::vector<CardSolvableItem>> cardList;  // columns, bottom card first
    std::vector<CardSolvableItem> deckList;               // the stock in drawing order, or empty
    std::vector<CardSolvableItem> cardBaseList;           // a custom level's cards in dealing order

    CardSolvableRound() = default;
    // With no deal text the round stays empty. A normal deal reads its columns and stock
    // from the texts; a custom deal reads the custom level of that id.
    CardSolvableRound(std::optional<std::string_view> stacks, int id, LevelType type,
                      std::optional<std::string_view> deck = std::nullopt);

    // Reads a custom level's pile text: anchorIndex 6 is the stock (each part's cards in
    // reverse), 7 the columns. Cards go to cardBaseList; columns also to cardList.
    void ParseLevelInfo(std::string_view data, int anchorIndex);

    // The level prefix and the id in at least six digits ("n000123").
    static std::string FormatRoundId(LevelType type, int id);
};

}  // namespace SolitaireMarlune

/*
 * Turns deal text into the card lists of one round. A custom level is looked up by its id and its
 * texts come from the level table, while a normal level uses the texts passed in.
 */
#include "solitaire/selection/CardSolvableRound.h"

#include <algorithm>
#include <cstdio>

#include "data/tables/DataManager.h"
#include "engine/platform/Log.h"

namespace SolitaireMarlune {

namespace {

std::vector<CardSolvableItem> Items(std::string_view pile) {
    std::vector<CardSolvableItem> items;
    // A piece that does not read as a card is left out without a message, so the list can be
    // shorter than the text.
    for (auto piece : DealText::SplitPile(pile))
        if (auto item = CardSolvableItem::FromText(piece)) items.push_back(*item);
    return items;
}

}  // namespace

CardSolvableRound::CardSolvableRound(std::optional<std::string_view> stacks, int id, LevelType type,
                                     std::optional<std::string_view> deck) {
    // Without stacks the round keeps its default members, whatever its type.
    if (!stacks) return;
    levelType = type;
    levelId = id;
    roundId = FormatRoundId(type, id);
    if (type == LevelType::CUSTOM) {
        const CustomLevel* level = DataManager::Instance().GetCustomLevelByID(id);
        if (!level) {
            engine::Log::Warning("CardSolvableRound: no custom level ", id);
            return;
        }
        // The deck is parsed before the columns, so its cards come first in cardBaseList.
        ParseLevelInfo(level->deck, 6);
        ParseLevelInfo(level->anchor, 7);
    } else if (type == LevelType::NORMAL) {
        for (auto part : DealText::SplitPiles(*stacks)) cardList.push_back(Items(part));
        if (deck) deckList = Items(*deck);
    }
}

void CardSolvableRound::ParseLevelInfo(std::string_view data, int anchorIndex) {
    if (data.empty()) return;
    for (auto part : DealText::SplitPiles(data)) {
        auto items = Items(part);
        // Only deck text (6) is reversed; only column text (7) is also kept pile by pile.
        if (anchorIndex == 6) std::reverse(items.begin(), items.end());
        cardBaseList.insert(cardBaseList.end(), items.begin(), items.end());
        if (anchorIndex == 7) cardList.push_back(std::move(items));
    }
}

std::string CardSolvableRound::FormatRoundId(LevelType type, int id) {
    char digits[16];
    // Level 42 becomes 000042 after the prefix.
    std::snprintf(digits, sizeof digits, "%06d", id);
    return QuorlyGame::Define::GetLevelPrefix(type) + digits;
}

}  // namespace SolitaireMarlune

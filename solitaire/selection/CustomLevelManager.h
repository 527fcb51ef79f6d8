// Starts a hand-designed custom level: its piles are written straight into the saved-deal
// keys and it is recorded as the last level played, so the ordinary resume of a saved
// deal lays it out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/LevelSort.h"
#include "engine/singleton/Singleton.h"
#include "solitaire/cards/CardSlot.h"

namespace SolitaireMarlune {

class CustomLevelManager : public engine::Singleton<CustomLevelManager> {
public:
    std::vector<CardSlot::CardSlotData> cardSlotDataList;
    int curCustomLevelID = 0;  // 0: no custom level in play
    std::optional<CustomLevel> mCustomLevel;
    int anchorIndex = 0;

    // A level already held stays in use even for another id (the id is still recorded).
    void SetCustomLevel(int id);
    // One pile record per "|"-part (an empty text gives one empty pile), all cards face down.
    void ParseLevelInfo(const std::string& data);
    void SaveCustomCardData();
    static CardBase::CardData SetCardData(int suit, int rank, bool flip);
};

}  // namespace SolitaireMarlune

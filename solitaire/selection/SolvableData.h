// Chooses the player's next designed deal: the designed order first, then random deals
// of the deal table (never a deal of the order, a hard deal or one of the last 20 random
// draws while other deals remain), hard deals by the player's count of hard wins, and
// one daily deal per calendar day, kept in the saved calendar.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/LevelSort.h"
#include "data/codec/OrderedMap.h"
#include "data/tables/RoundData.h"
#include "engine/singleton/Singleton.h"
#include "solitaire/selection/CardSolvableRound.h"

namespace SolitaireMarlune {

class SolvableData : public engine::Singleton<SolvableData> {
public:
    using LevelSort = Assets::Scripts::Utilities::Data::LevelSort;

    static constexpr int kLastRoundCount = 20;
    // Ids above this are custom levels.
    static constexpr int kCustomLevelIdBase = 1000000;

    // Every designed deal by id, in file order; filled by the "Data/levels" loader.
    OrderedMap<int, RoundData> levelDict;
    std::vector<LevelSort> levelOrder;  // the designed normal order
    std::string levelOrderPath;
    std::string defaultLevelSortPath = "Data/levelsort";
    std::string defaultLevelFilePath = "Data/levels";
    std::vector<int> last20RoundId;                      // this run's random draws, oldest first
    std::optional<std::vector<int>> dailyChallengeList;  // ids already given to calendar days

    // Takes the current designed order from DataManager.
    void Init();

    // A table deal (id up to 1,000,000) or a custom level (above); none for an id the
    // deal table lacks.
    std::optional<CardSolvableRound> GetNormalRoundById(int roundId) const;
    // The player's next normal deal: the designed order, then random deals.
    std::optional<CardSolvableRound> GetNormalRoundByOrder();
    // A random deal of the table; none only when the table holds no deal at all.
    std::optional<CardSolvableRound> GetRanLevelID(bool canUseHardLevel);
    // The next hard deal; the next normal deal once every hard row has been played.
    std::optional<CardSolvableRound> GetHardLevelRound();
    // The selected calendar day's deal: the one kept for the day, else a fresh draw from
    // the daily pool (never its first entry), else the next normal deal.
    std::optional<CardSolvableRound> GetDailyChallengeRound();
    bool IsHardLevel(int roundId) const;

private:
    std::optional<int> DrawRandomId(bool canUseHardLevel) const;
};

}  // namespace SolitaireMarlune

/*
 * Chooses a deal id by one of several routes and turns it into a round through GetNormalRoundById.
 * The hard and daily routes fall back to the designed order, and the order falls back to a random
 * draw once the player is past its end. The routes share levelDict, which must be loaded first,
 * and levelOrder; last20RoundId and dailyChallengeList remember what was handed out so that later
 * draws can avoid it.
 */
#include "solitaire/selection/SolvableData.h"

#include <algorithm>
#include <unordered_set>

#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/LevelTables.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"

namespace SolitaireMarlune {

using LevelType = QuorlyGame::Define::LevelType;

namespace {
// The deal table loader fills this selection's table of designed deals.
const bool kDealTablePlugged = (
    LevelTables::dealTable = []() -> LevelTables::DealTable& { return SolvableData::Instance().levelDict; }, true);
}  // namespace

void SolvableData::Init() { levelOrder = DataManager::Instance().GetLevelSorts(); }

std::optional<CardSolvableRound> SolvableData::GetNormalRoundById(int roundId) const {
    // 1000000 itself is still looked up in the table; 1000001 is the first custom id.
    if (roundId > kCustomLevelIdBase) return CardSolvableRound(std::string_view{}, roundId, LevelType::CUSTOM);
    const RoundData* deal = levelDict.Find(roundId);
    if (!deal) return std::nullopt;
    return CardSolvableRound(deal->stacks, roundId, LevelType::NORMAL, deal->deck);
}

std::optional<CardSolvableRound> SolvableData::GetNormalRoundByOrder() {
    // Fetches the order on demand when Init has not run or found no rows.
    if (levelOrder.empty()) levelOrder = DataManager::Instance().GetLevelSorts();
    const auto& client = ClientManager::Instance();
    const int next = client.mUserData.levelID;  // 1-based
    // With 3 rows, levelID 3 still names the last row, while 4 leaves the order for a random draw
    // that avoids hard deals.
    if (next - 1 >= static_cast<int>(levelOrder.size())) return GetRanLevelID(false);
    std::size_t row = 0;
    // While completeDeals is 0 the row stays 0, so the first designed deal is given whichever row
    // levelID names.
    if (client.mGameEventData.completeDeals != 0) {
        if (next >= 1) row = static_cast<std::size_t>(next - 1);
        else  // a saved level below 1 cannot name a row; start the order again
            engine::Log::Warning("SolvableData: levelID ", next, " is below 1, dealing the first designed deal");
    }
    const int levelId = levelOrder[row].levelId;
    engine::Log::Info("roundId:", levelId);
    return GetNormalRoundById(levelId);
}

std::optional<int> SolvableData::DrawRandomId(bool canUseHardLevel) const {
    std::unordered_set<int> inOrder, recent(last20RoundId.begin(), last20RoundId.end());
    for (const auto& row : levelOrder) inOrder.insert(row.levelId);

    // Eligible ids, strictest rules first. When a small table leaves nothing, the rules
    // are relaxed one by one (recent draws, then the designed order, then hard deals)
    // so that a deal is always found while the table has one.
    struct Rules {
        // A set flag switches its filter on. The text names what the tier newly lets in, for the
        // log; it is null for the first tier, which drops no rule.
        bool recent, order, hard;
        const char* relaxed;
    };
    // When hard deals are allowed, the hard filter is off in each tier and the last two tiers are
    // the same.
    const Rules tiers[] = {{true, true, !canUseHardLevel, nullptr},
                           {false, true, !canUseHardLevel, "the last random deals"},
                           {false, false, !canUseHardLevel, "the designed order"},
                           {false, false, false, "the hard deals"}};
    std::vector<int> ids;
    for (const auto& rules : tiers) {
        ids.clear();
        for (const auto& [id, deal] : levelDict) {
            // This range holds in the loosest tier too, because GetNormalRoundById would read a
            // higher id as a custom level.
            if (id < 1 || id > kCustomLevelIdBase) continue;
            if (rules.recent && recent.count(id)) continue;
            if (rules.order && inOrder.count(id)) continue;
            if (rules.hard && deal.lv > 2) continue;
            ids.push_back(id);
        }
        if (!ids.empty()) {
            if (rules.relaxed) engine::Log::Warning("SolvableData: no random deal left, drawing among ", rules.relaxed);
            // Relies on Range leaving out its upper end: 5 ids need an index from 0 to 4.
            return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
        }
    }
    return std::nullopt;
}

std::optional<CardSolvableRound> SolvableData::GetRanLevelID(bool canUseHardLevel) {
    auto id = DrawRandomId(canUseHardLevel);
    if (!id) {
        engine::Log::Error("SolvableData: the deal table holds no deal to draw");
        return std::nullopt;
    }
    // The oldest draw goes before the new one is added, so the list stays at 20: the 21st draw
    // pushes out the first.
    if (static_cast<int>(last20RoundId.size()) >= kLastRoundCount) last20RoundId.erase(last20RoundId.begin());
    last20RoundId.push_back(*id);
    return GetNormalRoundById(*id);
}

std::optional<CardSolvableRound> SolvableData::GetHardLevelRound() {
    if (const auto* row = DataManager::Instance().GetReachLevelSortHardInfo()) return GetNormalRoundById(row->levelID);
    return GetNormalRoundByOrder();
}

std::optional<CardSolvableRound> SolvableData::GetDailyChallengeRound() {
    auto& client = ClientManager::Instance();
    auto& calendar = client.mDailyChallengeData;
    const ChallengeParam& day = client.GetChallengeParam();
    // A stored id of 0 means the day has no deal yet. Any other id is returned at once, so a day
    // keeps its deal and uses up nothing from the pool.
    if (int stored = calendar.GetDailyChallengeLevelId(day); stored != 0) return GetNormalRoundById(stored);

    // Collected from the saved calendar only once; later draws are appended below, so the list
    // keeps up without another read.
    if (!dailyChallengeList) {
        dailyChallengeList.emplace();
        for (const auto& [month, data] : calendar.dayData)
            for (const auto& d : data.dayStateList)
                if (d.levelID != 0) dailyChallengeList->push_back(d.levelID);
    }
    const auto& pool = DataManager::Instance().GetLevelSortDailyInfo();
    const std::unordered_set<int> used(dailyChallengeList->begin(), dailyChallengeList->end());
    // Every entry but the first may be drawn, each as often as it is listed.
    std::vector<int> candidates;
    for (std::size_t i = 1; i < pool.size(); ++i)
        if (!used.count(pool[i])) candidates.push_back(pool[i]);
    // The pool counts as used up when as many ids were given out as it has entries, or when no
    // candidate is left. An empty pool meets the first test at once, as 0 >= 0.
    if (dailyChallengeList->size() >= pool.size() || candidates.empty()) return GetNormalRoundByOrder();

    const int id = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // The list keeps the id out of later draws in this run, while the client call records it for
    // the calendar.
    dailyChallengeList->push_back(id);
    client.SetDailyChallengeLevelId(id);
    return GetNormalRoundById(id);
}

bool SolvableData::IsHardLevel(int roundId) const {
    const RoundData* deal = levelDict.Find(roundId);
    // Uses the same bound as the filter in DrawRandomId: lv 3 and above is hard. An id the table
    // lacks is not hard.
    return deal && deal->lv > 2;
}

}  // namespace SolitaireMarlune

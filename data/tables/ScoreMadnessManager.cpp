/*
 * Holds the weekly score event's stages and hands out their rewards. Reward texts are parsed when
 * a ScoreMadnessItem is built, and the items are stored under keys made by StageKey, so writers
 * and readers must both use that method. The getters go through Stage, which brings a level
 * outside the range to the nearest existing stage. CheckDataComplete tells whether a design is
 * present, CheckDataValid whether its values can be used.
 */
#include "data/tables/ScoreMadnessManager.h"

#include <algorithm>

#include "data/AnalyticsCalls.h"
#include "data/records/ClientManager.h"
#include "data/codec/JsonFieldReader.h"
#include "engine/platform/Log.h"
#include "framework/helpers/Helper.h"

// "hint,3" gives the name hint, the value 3 and the type hint. A second piece that is no integer
// gives 0, and a name not listed below gets the type coin.
ActivityRewardModel::ActivityRewardModel(const std::string& str) {
    const auto pieces = Helper::Cut(Helper::RemoveInvalidChar(str), ',');
    RewardName = pieces.empty() ? "" : pieces[0];
    if (pieces.size() > 1) RewardValue = Helper::ReadInt(pieces[1]).value_or(0);
    RewardDiscribe = "Collect more Score to unlock this stage!";
    if (RewardName == "hint") RewardType = ItemType::hint;
    else if (RewardName == "return") RewardType = ItemType::back;
    else if (RewardName == "doublescore") RewardType = ItemType::doublescore;
    else if (RewardName == "food") RewardType = ItemType::fishFood;
    else RewardType = ItemType::coin;
}

ScoreMadnessItem::ScoreMadnessItem(int score_, const std::vector<std::string>& rewardTexts,
                                   std::vector<std::string> sprites_)
    : score(score_), sprites(std::move(sprites_)) {
    for (const auto& t : rewardTexts) rewards.emplace_back(t);
}

// Stages count from 0 and are padded to two digits: 0 gives "Score_Madness_Reward_00" and 12 gives
// "Score_Madness_Reward_12".
std::string ScoreMadnessManager::StageKey(int level) {
    std::string n = std::to_string(level);
    if (level >= 0 && n.size() < 2) n = "0" + n;
    return "Score_Madness_Reward_" + n;
}

// Tests presence only; it does not look at the targets or at whether each stage up to LevelCount
// exists.
bool ScoreMadnessManager::CheckDataComplete() const {
    return !dataDic_.empty() && !ActivityName.empty() && !SpritePath.empty() && TimeLimit.has_value() && LevelCount > 0;
}

// Zero stages or an absent window pass here, since those are CheckDataComplete's concern. Each
// stage from 0 to LevelCount - 1 must exist with a target above 0, which also shows that the
// numbering has no gaps.
bool ScoreMadnessManager::CheckDataValid(std::string& error) const {
    if (LevelCount > kMaxStages) {
        error = std::to_string(LevelCount) + " stages, but the stage lists cover only " + std::to_string(kMaxStages);
        return false;
    }
    for (int k = 0; k < LevelCount; ++k) {
        const ScoreMadnessItem* item = dataDic_.Find(StageKey(k));
        if (!item) {
            error = "stage " + StageKey(k) + " is missing";
            return false;
        }
        if (item->score <= 0) {
            error = "stage " + StageKey(k) + " has the target " + std::to_string(item->score) + " (must be above 0)";
            return false;
        }
    }
    if (TimeLimit) {
        const auto& t = *TimeLimit;
        auto inWeek = [](int day, int clock) { return day >= 1 && day <= 7 && clock >= 0 && clock <= 24; };
        if (!inWeek(t.StartWeekDay, t.StartClock) || !inWeek(t.EndWeekDay, t.EndClock)) {
            error = "the weekly window needs weekdays 1 (Monday) to 7 (Sunday) and hours 0 to 24";
            return false;
        }
        // Compares both ends as hours: "1,0" is 24 and "5,12" is 132, so that window is accepted.
        // One running over the week's end, such as "6,0" (144) to "2,0" (48), is refused, and so
        // are equal ends like "1,24" and "2,0", both 48.
        if (t.StartWeekDay * 24 + t.StartClock >= t.EndWeekDay * 24 + t.EndClock) {
            error = "the weekly window " + std::to_string(t.StartWeekDay) + "," + std::to_string(t.StartClock) +
                    " to " + std::to_string(t.EndWeekDay) + "," + std::to_string(t.EndClock) +
                    " does not end after it starts within one week";
            return false;
        }
    }
    return true;
}

// With 5 stages, level 9 gives stage 4 and level -1 gives stage 0. The count is tested first
// because std::clamp needs an upper bound not below the lower one.
const ScoreMadnessItem* ScoreMadnessManager::Stage(int level) const {
    if (LevelCount <= 0) return nullptr;
    return dataDic_.Find(StageKey(std::clamp(level, 0, LevelCount - 1)));
}

int ScoreMadnessManager::GetScoreUpperByLevel(int level) const {
    const ScoreMadnessItem* item = Stage(level);
    return item ? item->score : 0;
}

// Returns a reference, so the case without a stage needs the static empty list. A reference to a
// stage's rewards must not be kept across Clear.
const std::vector<ActivityRewardModel>& ScoreMadnessManager::GetRewardsByLevel(int level) const {
    static const std::vector<ActivityRewardModel> none;
    const ScoreMadnessItem* item = Stage(level);
    return item ? item->rewards : none;
}

const std::vector<std::string>& ScoreMadnessManager::GetRewardSpritesByLevel(int level) const {
    static const std::vector<std::string> none;
    const ScoreMadnessItem* item = Stage(level);
    return item ? item->sprites : none;
}

// The event is sent before the stage lookup, so it goes out even when there is no stage, and with
// the level as given, not the clamped one. No claim is recorded here: a second call grants the
// rewards again, so callers must decide when a stage may be collected.
void ScoreMadnessManager::RecieveReward(int level) const {
    AnalyticsCalls::SendEvent("activity_get", {{"reward_level", level}, {"at_name", "score"}});
    const ScoreMadnessItem* item = Stage(level);
    if (!item) return;
    auto& client = ClientManager::Instance();
    for (const auto& r : item->rewards) {
        // Grants go by RewardName, not RewardType. Hints and undos send their own event here,
        // while coins and food pass "activity" to the client as an argument.
        if (r.RewardName == "hint") {
            AnalyticsCalls::SendEvent("hint_get", {{"change_num", r.RewardValue}, {"change_type", "activity"}});
            client.AddHintNum(r.RewardValue);
        } else if (r.RewardName == "coin") client.AddCoin(r.RewardValue, "activity");
        else if (r.RewardName == "return") {
            AnalyticsCalls::SendEvent("undo_get", {{"change_num", r.RewardValue}, {"change_type", "activity"}});
            client.AddUndoNum(r.RewardValue);
        } else if (r.RewardName == "food") client.AddFishFood(r.RewardValue, "activity");
        else if (r.RewardName == "doublescore") client.AddDoubleScoreNum(r.RewardValue);
    }
}

// Leaves the state that CheckDataComplete reports as incomplete, and drops the player's running
// score and double flag along with the design.
void ScoreMadnessManager::Clear() {
    TimeLimit.reset();
    SpritePath.clear();
    LevelCount = 0;
    ActivityName.clear();
    dataDic_.Clear();
    currentObtainedScore = 0;
    isCurrentSocreDouble = false;
}

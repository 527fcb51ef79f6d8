// The design of the weekly score event (its weekly window, stage table, picture folder
// and name) and the records of the activity framework that the saved state keeps.
// The design is read from "Json/Activity/ScoreCollection" on a first start and restored
// from the five saved source keys afterwards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/codec/EnumNames.h"
#include "data/ItemType.h"
#include "data/codec/OrderedMap.h"
#include "data/codec/RecordField.h"
#include "data/codec/SaveTime.h"
#include "engine/singleton/Singleton.h"

enum class ACTIVITY_ID { OceanRace = 0 };
enum class ACTIVITY_STATE { Start = 0, NORMAL = 1, END = 2 };

template <>
struct EnumNames<ACTIVITY_ID> {
    static constexpr bool known = true;
    static constexpr std::pair<ACTIVITY_ID, const char*> items[] = {{ACTIVITY_ID::OceanRace, "OceanRace"}};
};

// A working activity: its state and its window.
class OceanRaceData {
public:
    ACTIVITY_STATE State = ACTIVITY_STATE::Start;
    DateTime StartTime = SaveTime::Zero();
    DateTime EndTime = SaveTime::Zero();
    static constexpr auto Fields() {
        return std::tuple{MakeField("State", &OceanRaceData::State), MakeField("StartTime", &OceanRaceData::StartTime),
                          MakeField("EndTime", &OceanRaceData::EndTime)};
    }
    bool operator==(const OceanRaceData&) const = default;
};

// The activity table's row kind; nothing fills that table.
class Activity {
public:
    ACTIVITY_ID ID = ACTIVITY_ID::OceanRace;
    float TotalTime = 0;
    std::string StartWnd, NormalWnd, EndWnd;
    int StartInternal = 0;
    std::string icon;
};

// The weekly window: weekday (1 Monday .. 7 Sunday) and hour (whole hours after that
// day's midnight, 24 reaching the next one) of its start and end.
class ActivityDateLimit {
public:
    int StartWeekDay = 0;
    int StartClock = 0;
    int EndWeekDay = 0;
    int EndClock = 0;
    ActivityDateLimit() = default;
    ActivityDateLimit(int sw, int sc, int ew, int ec)
        : StartWeekDay(sw), StartClock(sc), EndWeekDay(ew), EndClock(ec) {}
    static constexpr auto Fields() {
        using A = ActivityDateLimit;
        return std::tuple{MakeField("StartWeekDay", &A::StartWeekDay), MakeField("StartClock", &A::StartClock),
                          MakeField("EndWeekDay", &A::EndWeekDay), MakeField("EndClock", &A::EndClock)};
    }
    bool operator==(const ActivityDateLimit&) const = default;
};

// One stage reward made from a text "name,amount".
class ActivityRewardModel {
public:
    std::string RewardName;
    int RewardValue = 0;
    std::string RewardDiscribe;
    ItemType RewardType = ItemType::coin;

    ActivityRewardModel() = default;
    // Blanks are removed; an amount that is not a number leaves 0 (the loader checks first).
    explicit ActivityRewardModel(const std::string& str);
    static constexpr auto Fields() {
        using R = ActivityRewardModel;
        return std::tuple{MakeField("RewardName", &R::RewardName), MakeField("RewardValue", &R::RewardValue),
                          MakeField("RewardDiscribe", &R::RewardDiscribe), MakeField("RewardType", &R::RewardType)};
    }
    bool operator==(const ActivityRewardModel&) const = default;
};

class ScoreMadnessItem {
public:
    int score = 0;  // the points that complete the stage
    std::vector<ActivityRewardModel> rewards;
    std::vector<std::string> sprites;

    ScoreMadnessItem() = default;
    ScoreMadnessItem(int score_, const std::vector<std::string>& rewardTexts, std::vector<std::string> sprites_);
    static constexpr auto Fields() {
        using S = ScoreMadnessItem;
        return std::tuple{MakeField("score", &S::score), MakeField("rewards", &S::rewards),
                          MakeField("sprites", &S::sprites)};
    }
    bool operator==(const ScoreMadnessItem&) const = default;
};

class ScoreMadnessManager : public engine::Singleton<ScoreMadnessManager> {
public:
    // Stage lists of the design file cover stages 1 to 25.
    static constexpr int kMaxStages = 25;

    std::optional<ActivityDateLimit> TimeLimit;
    std::string SpritePath;
    int LevelCount = 0;
    std::string ActivityName;
    OrderedMap<std::string, ScoreMadnessItem>& DataDic() { return dataDic_; }
    const OrderedMap<std::string, ScoreMadnessItem>& DataDic() const { return dataDic_; }

    // "Score_Madness_Reward_" and the stage in at least two digits.
    static std::string StageKey(int level);

    // A stage, a name, a picture folder, a window and a stage count above 0.
    bool CheckDataComplete() const;
    // A design the event can run: every stage target above 0, the stages within the
    // design file's lists, a window inside one week. False and the reason otherwise.
    bool CheckDataValid(std::string& error) const;
    // The target of the stage; stages past the last repeat the last one's (0 without stages).
    int GetScoreUpperByLevel(int level) const;
    // The rewards and picture names of the stage (stages past the last answer with the
    // last one's); empty without stages.
    const std::vector<ActivityRewardModel>& GetRewardsByLevel(int level) const;
    const std::vector<std::string>& GetRewardSpritesByLevel(int level) const;
    // Grants the rewards of the stage (hints, coins, undos, fish food, double-score minutes).
    void RecieveReward(int level) const;
    // Forgets the whole design.
    void Clear();

    // The points the last won deal added (after doubling, whole points) and whether they
    // were doubled; the won-points flight shows them.
    int currentObtainedScore = 0;
    bool isCurrentSocreDouble = false;

private:
    const ScoreMadnessItem* Stage(int level) const;
    OrderedMap<std::string, ScoreMadnessItem> dataDic_;
};

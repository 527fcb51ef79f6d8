// The general activity framework: timed activities with start, normal and end windows,
// kept as working entries in the saved state. Its one activity, the ocean race, is
// dormant: no activity design is loaded, nothing starts an activity and nothing opens the
// race's panel; the records and operations keep the shape later activities build on. The
// daily tasks' records live here too (their tables are loaded with the design tables;
// no task rule counts anything yet).
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/tables/ScoreMadnessManager.h"
#include "engine/singleton/Singleton.h"
#include "framework/helpers/HelperTime.h"
#include "framework/ui/UIPanelType.h"

namespace Assets::Scripts::Activity::Base {

struct ActivityFinishedData {
    int Count = 0;
    Helper::DateTime LatestFinishedTime{};
};

struct ActivityHomeData {
    int CurActivityIndex = -1;
    bool needStartNext = false;
};

// One activity of the framework; the base answers "no" to every check.
class ActivityBase {
public:
    ACTIVITY_ID ID = ACTIVITY_ID::OceanRace;
    float TotalTime = 0;  // hours
    UIPanelType StartWnd = UIPanelType::Empty, NormalWnd = UIPanelType::Empty, EndWnd = UIPanelType::Empty;
    float StartInternal = 0;
    virtual ~ActivityBase() = default;
    virtual void InitIcon() {}
    // Adds the working entry and queues the start window when there is one.
    virtual void Start();
    virtual void End() {}
    virtual bool CheckActivityStart() { return false; }
    virtual bool CheckStartNextActivity() { return false; }
    void FinishActivity();
};

// The framework's manager (ClientManager keeps the working entries and saves them).
class ActivityManager : public engine::Singleton<ActivityManager> {
public:
    // A new running state for the activity (the ocean race's), none for others.
    static std::optional<OceanRaceData> GetActivityData(ACTIVITY_ID id);
    bool AddWorkingActivity(ACTIVITY_ID id);
    void RemoveWorkingActivity(ACTIVITY_ID id);
    // False (and a log line) without working entries or without this activity's entry.
    bool AddFinishedActivity(ACTIVITY_ID id);
    const std::map<ACTIVITY_ID, ActivityFinishedData>& Finished() const { return finished_; }

private:
    std::map<ACTIVITY_ID, ActivityFinishedData> finished_;  // never saved
};

}  // namespace Assets::Scripts::Activity::Base

// The ocean race's records (dormant).
struct DeepseaRace {
    int level = 0;
    int needPuzzles = 0;
};
struct OpponentItemData {
    std::string name, headPortraitName;
    int progress = 0;
};
using Player = OpponentItemData;

// The daily tasks' records and task kinds (no rule counts them yet; "TaskData" is never saved).
namespace TaskTypeDefine {
inline constexpr const char* playCard = "1";
inline constexpr const char* playDailyCard = "2";
inline constexpr const char* playHardCard = "3";
inline constexpr const char* playContinuousCard = "4";
inline constexpr const char* feedToFish = "5";
}  // namespace TaskTypeDefine
struct TaskItem {
    int id = 0;
    int state = 0;
};
struct TaskData {
    int taskPrizeSchedule = 0;
    std::array<int, 3> getPrizeNum{};
    std::map<std::string, int> taskItemSchedules;
    std::map<std::string, TaskItem> taskItemDict;
    Helper::DateTime date{};
};

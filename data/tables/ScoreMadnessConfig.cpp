/*
 * Reads the weekly score event's design from JSON into ScoreMadnessManager. The time window, names
 * and stage targets are checked while the manager is still untouched; then it is cleared and
 * filled stage by stage, and finally judged by its own CheckDataValid. The game's loader skips all
 * this when the manager already holds a complete design, and treats a bad design as an event
 * switched off, not as a failed load.
 */
#include <cstdio>

#include "data/records/ClientManager.h"
#include "data/tables/GameTables.h"
#include "data/codec/JsonFieldReader.h"
#include "data/codec/RecordJson.h"
#include "engine/platform/Log.h"
#include "framework/helpers/Helper.h"

using TableRead::Fail;

namespace {

// "reward_001" .. "reward_025": the list of stage k + 1 (k from 0).
std::string ListName(int k) {
    std::string n = std::to_string(k + 1);
    while (n.size() < 3) n = "0" + n;
    return "reward_" + n;
}

// Appends stage k's list to out, with each entry turned into text. The message counts stages from
// 0 while the list names count from 1, so stage 0 is missing "reward_001".
bool TextList(const Json& model, const std::string& where, int k, std::vector<std::string>& out, std::string& error) {
    auto it = model.find(ListName(k));
    if (it == model.end() || !it->is_array())
        return Fail(error, where + ", column '" + ListName(k) + "': stage " + std::to_string(k) + " has no list");
    for (const auto& e : *it) out.push_back(Helper::JsonText(e));
    return true;
}

// Splits a text such as "1,10" into weekday 1 and hour 10. Both outputs are written only when both
// numbers are readable, and pieces after the second are ignored. Ranges are left to
// CheckDataValid.
bool WeekTime(const Json& times, const char* member, int& day, int& clock, std::string& error) {
    auto it = times.find(member);
    if (it == times.end() || !it->is_string())
        return Fail(error, std::string("activitytime, column '") + member + "': needs a text \"weekday,hour\"");
    const auto parts = Helper::Cut(Helper::RemoveInvalidChar(it->get<std::string>()), ',');
    std::optional<int> d = parts.size() > 1 ? Helper::ReadInt(parts[0]) : std::nullopt;
    std::optional<int> c = parts.size() > 1 ? Helper::ReadInt(parts[1]) : std::nullopt;
    if (!d || !c)
        return Fail(error, std::string("activitytime, column '") + member + "': \"" + it->get<std::string>() +
                               "\" is not two integers separated by a comma");
    day = *d;
    clock = *c;
    return true;
}

}  // namespace

// On a failure before the manager is cleared, its former content stays; on a later failure it ends
// up empty. It is never left half filled.
bool GameTables::ReadScoreMadnessDesign(std::string_view text, ScoreMadnessManager& manager, std::string& error) {
    auto json = RecordJson::Parse(text, error);
    if (!json) return false;
    if (!json->is_object()) return Fail(error, "expected one JSON object");
    // The references below index these members without another check, so all three must be known
    // to be objects first.
    for (const char* member : {"activitytime", "activity", "resource"})
        if (!json->contains(member) || !(*json)[member].is_object())
            return Fail(error, std::string("member '") + member + "': missing");
    const Json& times = (*json)["activitytime"];
    const Json& activity = (*json)["activity"];
    const Json& resource = (*json)["resource"];
    ActivityDateLimit limit;
    if (!WeekTime(times, "starttime", limit.StartWeekDay, limit.StartClock, error) ||
        !WeekTime(times, "endtime", limit.EndWeekDay, limit.EndClock, error))
        return false;
    if (!activity.contains("name") || !activity["name"].is_string())
        return Fail(error, "activity, column 'name': missing");
    if (!activity.contains("score") || !activity["score"].is_array())
        return Fail(error, "activity, column 'score': needs an array of stage targets");
    if (!resource.contains("path") || !resource["path"].is_string())
        return Fail(error, "resource, column 'path': missing");
    std::vector<int> scores;
    for (std::size_t k = 0; k < activity["score"].size(); ++k) {
        auto n = Helper::ReadInt(Helper::JsonText(activity["score"][k]));
        if (!n) return Fail(error, "activity, column 'score', entry " + std::to_string(k + 1) + ": not an integer");
        scores.push_back(*n);
    }
    const int count = static_cast<int>(scores.size());
    if (count > ScoreMadnessManager::kMaxStages)
        return Fail(error, "activity, column 'score': " + std::to_string(count) +
                               " stages, but the stage lists cover only " +
                               std::to_string(ScoreMadnessManager::kMaxStages));

    // A design restored incompletely is replaced as a whole, so no stage key repeats.
    manager.Clear();
    // From here on the manager is partly filled, so each failure path clears it before returning.
    manager.TimeLimit = limit;
    manager.SpritePath = resource["path"].get<std::string>();
    manager.LevelCount = count;
    manager.ActivityName = activity["name"].get<std::string>();
    for (int k = 0; k < count; ++k) {
        std::vector<std::string> rewards, sprites;
        if (!TextList(activity, "activity", k, rewards, error) || !TextList(resource, "resource", k, sprites, error)) {
            manager.Clear();
            return false;
        }
        for (const auto& r : rewards) {
            const auto parts = Helper::Cut(Helper::RemoveInvalidChar(r), ',');
            // The amount is checked here because ActivityRewardModel would quietly turn an
            // unreadable one into 0.
            if (parts.size() < 2 || !Helper::ReadInt(parts[1])) {
                manager.Clear();
                return Fail(error,
                            "activity, column '" + ListName(k) + "': reward \"" + r + "\" is not \"name,amount\"");
            }
        }
        // Target, lists and key are paired by k: for k = 0 these are scores[0], "reward_001" and
        // the key ending in "00".
        manager.DataDic().Add(ScoreMadnessManager::StageKey(k), ScoreMadnessItem(scores[k], rewards, sprites));
    }
    std::string why;
    // Catches what the steps above let through, such as a target of 0 or a window outside the
    // week.
    if (!manager.CheckDataValid(why)) {
        manager.Clear();
        return Fail(error, why);
    }
    return true;
}

// Returns true in every case, so this table can't fail the load. A manager that is already
// complete keeps its design and the text is not read.
bool GameTables::LoadScoreMadnessConfig(DataManager&, std::string_view text, std::string&) {
    auto& manager = ScoreMadnessManager::Instance();
    if (manager.CheckDataComplete()) return true;
    std::string why;
    if (!ReadScoreMadnessDesign(text, manager, why)) {
        // The game starts without the weekly event rather than not at all: the design
        // stays empty, which the event's checks read as switched off.
        engine::Log::Error("Json/Activity/ScoreCollection: ", why, "; the weekly score event is switched off");
        manager.Clear();
        return true;
    }
    // Reached only for a design newly read and accepted; one that was already complete is not
    // saved again.
    ClientManager::Instance().SaveScoreMadnessSource();
    return true;
}

// Null when the activity table has not been set, as well as when Find has no entry for the ID.
const Activity* DataManager::GetActivity(int ID) const {
    if (!_activityAllInfo) return nullptr;
    return _activityAllInfo->Find(static_cast<ACTIVITY_ID>(ID));
}

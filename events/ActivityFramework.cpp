/*
 * Starts and finishes timed activities and keeps the working ones in the client's record, which is
 * saved after each change to it. Starting an activity registers it with the manager and may queue
 * its opening window; finishing counts it first and then drops it from the working set.
 */
#include "events/ActivityFramework.h"

#include <chrono>

#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/HelperPopWnd.h"
#include "engine/platform/Log.h"
#include "framework/ui/UIManager.h"

namespace Assets::Scripts::Activity::Base {

void ActivityBase::Start() {
    ActivityManager::Instance().AddWorkingActivity(ID);
    if (StartWnd == UIPanelType::Empty) return;
    // The action may run long after this call, so it captures a copy of the panel type instead of
    // the activity itself.
    const UIPanelType wnd = StartWnd;
    Helper::AddPopWnd({wnd, [wnd] { UIManager::Instance().Show(wnd); }, 1});
    // The queue opens it when nothing else is on screen (a pop-up that is already open
    // opens the next one when it closes).
    if (Helper::PopWndList.size() == 1 && Helper::PopWndList.front().Action) Helper::PopWndList.front().Action();
}

void ActivityBase::FinishActivity() {
    ActivityManager& m = ActivityManager::Instance();
    // Has to come before the removal, since only an activity still in the working set is counted
    // as finished.
    m.AddFinishedActivity(ID);
    m.RemoveWorkingActivity(ID);
}

std::optional<OceanRaceData> ActivityManager::GetActivityData(ACTIVITY_ID id) {
    if (id == ACTIVITY_ID::OceanRace) return OceanRaceData{};
    return std::nullopt;
}

bool ActivityManager::AddWorkingActivity(ACTIVITY_ID id) {
    std::optional<OceanRaceData> data = GetActivityData(id);
    // An id without activity data is refused before the client's record is touched.
    if (!data) return false;
    ClientManager& client = ClientManager::Instance();
    if (!client._workingActivity) client._workingActivity.emplace();
    auto& working = *client._workingActivity;
    // Adding a running activity again discards its old entry, so its times start afresh.
    if (working.Contains(id)) {
        working.Remove(id);
        client.SaveWorkingActivity();
    }
    const Helper::DateTime now = Helper::Now();
    data->StartTime = now;
    const ::Activity* design = DataManager::Instance().GetActivity(static_cast<int>(id));
    // TotalTime is in hours: 1.5 becomes 5400 seconds after the start. Without a design row or a
    // positive time, EndTime keeps its initial value.
    if (design && design->TotalTime > 0)
        data->EndTime = now + std::chrono::duration_cast<Helper::DateTime::duration>(
                                  std::chrono::duration<double, std::ratio<3600>>(design->TotalTime));
    working.Set(id, *data);
    client.SaveWorkingActivity();
    return true;
}

void ActivityManager::RemoveWorkingActivity(ACTIVITY_ID id) {
    ClientManager& client = ClientManager::Instance();
    if (!client._workingActivity || !client._workingActivity->Contains(id)) return;
    client._workingActivity->Remove(id);
    client.SaveWorkingActivity();
}

bool ActivityManager::AddFinishedActivity(ACTIVITY_ID id) {
    ClientManager& client = ClientManager::Instance();
    if (!client._workingActivity || client._workingActivity->empty()) {
        engine::Log::Error("AddFinishedActivity: workingActivity is empty");
        return false;
    }
    if (!client._workingActivity->Contains(id)) {
        engine::Log::Error("AddFinishedActivity: activity ", static_cast<int>(id), " is not working");
        return false;
    }
    // The first finish of an id creates its entry here; later ones raise the count and overwrite
    // the time.
    ActivityFinishedData& f = finished_[id];
    ++f.Count;
    f.LatestFinishedTime = Helper::Now();
    client.SaveWorkingActivity();
    return true;
}

}  // namespace Assets::Scripts::Activity::Base

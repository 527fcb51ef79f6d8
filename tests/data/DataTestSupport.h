// Shared set-up of the game-data tests: an empty in-memory preferences store, a fixed
// calendar clock, the user configuration loaded, and a way to run a task to its end by
// stepping frames.
#pragma once

#include <chrono>

#include "data/tables/ConfigManager.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Scheduler.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"
#include "engine/time/CalendarClock.h"
#include "engine/time/Time.h"

namespace data_test {

// The instant of a local date and time in a zone `offsetSeconds` east of UTC.
inline engine::CalendarClock::TimePoint At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0,
                                           int offsetSeconds = 0) {
    using namespace std::chrono;
    sys_days days{year{y} / month{unsigned(mo)} / day{unsigned(d)}};
    return days + hours{h} + minutes{mi} + seconds{s} - seconds{offsetSeconds};
}

template <typename T>
T Run(engine::Task<T> task, int maxFrames = 100) {
    for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) {
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::Scheduler::ResumeUpdate();
    }
    if constexpr (!std::is_void_v<T>) return task.Result();
}

class DataFixture {
public:
    DataFixture() {
        engine::Log::SetStderr(false);
        engine::SingletonRegistry::ResetAll();
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        engine::Resources::ClearOverrides();
        engine::CalendarClock::SetFixed(At(2026, 12, 18, 10, 0, 0, 3600), 3600);
    }
    ~DataFixture() {
        engine::SingletonRegistry::ResetAll();
        engine::PlayerPrefs::DeleteAll();
        engine::Resources::ClearOverrides();
        engine::CalendarClock::UseSystem();
        engine::Log::SetStderr(true);
    }
    static bool LoadConfig() { return Run(ConfigManager::Instance().Init()); }
};

}  // namespace data_test

/*
 * Loads the play counters at construction, then updates and saves them when the start event
 * arrives or a caller reports a resumed, reset or rated state. The listener captures this object,
 * so it is registered after the record is loaded and removed in the destructor. Starting a deal
 * raises the play count, while the order position moves on a narrower condition.
 */
#include "data/records/DataStatistics.h"

#include <chrono>

#include "data/AnalyticsCalls.h"
#include "data/records/DataStorage.h"
#include "data/EventDefine.h"
#include "data/codec/RecordField.h"
#include "data/codec/SaveTime.h"
#include "engine/platform/Log.h"
#include "engine/time/CalendarClock.h"

namespace SolitaireMarlune {

namespace {

int UtcUnixNow() {
    using namespace std::chrono;
    return static_cast<int>(duration_cast<seconds>(engine::CalendarClock::Now().time_since_epoch()).count());
}

}  // namespace

DataStatistics::DataStatistics() {
    InitData();
    startGameListener_ = engine::Messenger::AddListener<int, LevelType>(
        QuorlyGame::EventDefine::START_GAME, [this](int rid, LevelType type) { StartGame(rid, type); }, this);
}

DataStatistics::~DataStatistics() { engine::Messenger::RemoveListener(startGameListener_); }

void DataStatistics::InitData() {
    // Text that is no record is logged (and kept aside by the store) and replaced by a new
    // record; a field that does not fit takes its default, the other counters load.
    const bool stored = !DataStorage::Instance().GetData(keyData).empty();
    std::optional<DataStatisticsSave> loaded = DataStorage::Instance().Load<DataStatisticsSave>(keyData);
    // Load gives nothing both for an absent key and for unreadable text; the raw text fetched
    // beforehand tells them apart, so a first run logs no error.
    if (!loaded && stored) engine::Log::Error("InitData exception = unreadable \"", keyData, "\"");
    if (loaded) {
        dataSave = *loaded;
        dataSave.version = VERSION;
    } else {
        dataSave = DataStatisticsSave{};
        // Set just for a new record, since GetPlayDay counts from it.
        dataSave.firstLoginTimestamp = UtcUnixNow();
    }
    Save();
    using namespace std::chrono;
    const DateTime localEpoch = SaveTime::Make(1970, 1, 1);
    todayTimestamp = static_cast<int>(duration_cast<seconds>(SaveTime::Today() - localEpoch).count());
    dataSave.lastLoginTimestamp = todayTimestamp;
}

void DataStatistics::StartGame(int rid, LevelType type) {
    // Must run before lastPlayLevelId is overwritten below. With last id 12 and order 5, starting
    // 12 again keeps 5, while a NORMAL deal 13 makes it 6.
    if (type == LevelType::NORMAL && rid != dataSave.lastPlayLevelId) {
        dataSave.roundOrder = SaturatingAdd(dataSave.roundOrder, 1);
        AnalyticsCalls::SendUserProps(QuorlyGame::TAEventType::SET, "game_progress", dataSave.roundOrder);
    }
    dataSave.lastPlayLevelType = type;
    dataSave.lastPlayLevelId = rid;
    dataSave.playtimes = SaturatingAdd(dataSave.playtimes, 1);
    Save();
}

void DataStatistics::SetLastPlayLevelID(int id) {
    dataSave.roundOrder = 1;
    dataSave.lastPlayLevelId = id;
    Save();
}

void DataStatistics::ResumeDeal(int id, LevelType type) {
    // Id and kind must both match to skip the write; the play count and order stay untouched
    // either way.
    if (dataSave.lastPlayLevelId == id && dataSave.lastPlayLevelType == type) return;
    engine::Log::Warning("Resumed deal ", id, " is not the last deal started (", dataSave.lastPlayLevelId,
                         "): it becomes the last deal started");
    dataSave.lastPlayLevelId = id;
    dataSave.lastPlayLevelType = type;
    Save();
}

void DataStatistics::TestToolSetOrder(int order) {
    dataSave.roundOrder = order;
    Save();
}

void DataStatistics::SetRated() {
    dataSave.isRated = true;
    Save();
}

// Counts full 24-hour spans, not calendar days: 86399 seconds after the first login gives 0, 86400
// gives 1.
int DataStatistics::GetPlayDay() const { return (UtcUnixNow() - dataSave.firstLoginTimestamp) / 86400; }

void DataStatistics::Save() { DataStorage::Instance().Save(keyData, dataSave); }

}  // namespace SolitaireMarlune

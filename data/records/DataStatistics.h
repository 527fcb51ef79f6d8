// The card game's play counters and the last deal started, saved under "DataStatistics":
// deals started, the player's position in the designed deal order, login time stamps.
// Listens to "start_game" (deal id, deal kind) for the whole run.
#pragma once

#include <climits>

#include "data/Define.h"
#include "data/codec/RecordField.h"
#include "engine/events/Messenger.h"
#include "engine/singleton/Singleton.h"

namespace SolitaireMarlune {

class DataStatistics : public engine::Singleton<DataStatistics> {
public:
    using LevelType = QuorlyGame::Define::LevelType;

    class DataStatisticsSave {
    public:
        bool isRated = false;
        int playtimes = 0;
        int firstLoginTimestamp = 0;  // UTC Unix seconds when the record was created
        int winTimes = 0;
        int lastLoginTimestamp = 0;  // seconds from 1970-01-01 to today's local midnight
        int lastPlayLevelId = -1;
        LevelType lastPlayLevelType = LevelType::NORMAL;
        int roundOrder = 0;  // position in the designed deal order
        int version = 0;

        static constexpr auto Fields() {
            using S = DataStatisticsSave;
            return std::tuple{MakeField("isRated", &S::isRated),
                              CountField("playtimes", &S::playtimes),
                              MakeField("firstLoginTimestamp", &S::firstLoginTimestamp, 0, INT_MAX),
                              CountField("winTimes", &S::winTimes),
                              MakeField("lastLoginTimestamp", &S::lastLoginTimestamp, 0, INT_MAX),
                              MakeField("lastPlayLevelId", &S::lastPlayLevelId, -1, kMaxCount),
                              MakeField("lastPlayLevelType", &S::lastPlayLevelType, -1, 3),
                              CountField("roundOrder", &S::roundOrder),
                              MakeField("version", &S::version)};
        }
        bool operator==(const DataStatisticsSave&) const = default;
    };

    static constexpr const char* keyData = "DataStatistics";
    static constexpr int VERSION = 0;

    DataStatistics();
    ~DataStatistics();
    DataStatistics(const DataStatistics&) = delete;
    DataStatistics& operator=(const DataStatistics&) = delete;

    void InitData();
    void StartGame(int rid, LevelType type);
    void SetLastPlayLevelID(int id);
    // A saved deal resumes: it becomes the last deal started (its id and kind), without
    // counting a new start; saved when that changes anything.
    void ResumeDeal(int id, LevelType type);
    // Sets the order and saves it (developer panel).
    void TestToolSetOrder(int order);
    bool IsFirstPlay() const { return dataSave.playtimes == 1; }
    void SetRated();
    int GetPlayDay() const;

    int playTimes() const { return dataSave.playtimes; }
    int roundOrder() const { return dataSave.roundOrder; }
    bool isRated() const { return dataSave.isRated; }
    int lastPlayLevelId() const { return dataSave.lastPlayLevelId; }
    LevelType lastPlayLevelType() const { return dataSave.lastPlayLevelType; }
    LevelType GetLastLevelType() const { return dataSave.lastPlayLevelType; }

    DataStatisticsSave dataSave;
    int todayTimestamp = 0;

private:
    void Save();
    engine::ListenerId startGameListener_ = 0;
};

}  // namespace SolitaireMarlune

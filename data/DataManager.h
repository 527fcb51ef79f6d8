// Holds the built-in design tables. Init starts every table loader in a fixed order,
// waits for all of them and processes each table's text in the order the loaders were
// started, so a loader that writes into another loader's table always runs after it.
// A table that fails (missing resource, unreadable text, a repeated key...) is logged
// naming the table and, for CSV tables, the row and column; Init then reports false.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelSort.h"
#include "data/OrderedMap.h"
#include "data/UserData.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class DataManager : public engine::Singleton<DataManager> {
public:
    // One table loader: its place in the start-up order, its name, its resource path and
    // the step that builds the table from the resource's text (false and an error
    // message when the table is broken). `sync` loaders read their resource at once.
    struct TableLoader {
        int order = 0;
        std::string name;
        std::string resource;
        bool (*process)(DataManager& manager, std::string_view text, std::string& error) = nullptr;
        bool sync = false;
    };

    // Loads every registered table; true when all are in place.
    engine::Task<bool> Init();
    // Runs the given loaders with Init's rules (start in order, process in order, wait
    // for all, false when any failed).
    engine::Task<bool> LoadTables(std::vector<TableLoader> loaders);

    // The loaders of the tables built so far, in start-up order.
    static const std::vector<TableLoader>& Loaders();

    // Reads a text file of the device's file system; empty text and a log line when it
    // cannot be opened.
    static std::string ReadFile(const std::string& path);

    const FaLevelVersion& FaGameVersion() const { return mFaGameVersion; }
    void SetFaGameVersion(const FaLevelVersion& v) { mFaGameVersion = v; }

    FaLevelVersion mFaGameVersion;
    int ADPopDealNum = 6;  // completed deals from which the rating prompt is due

    // Deal tables (LevelTables.cpp). The deals themselves are SolvableData::levelDict.
    using LevelSort = Assets::Scripts::Utilities::Data::LevelSort;
    // The alternative normal order; start-up never loads it.
    engine::Task<bool> LoadLevelSortAConfig();
    const std::vector<LevelSort>& GetLevelSorts() const { return mLevelSorts; }
    // Makes the alternative order the current one (kept as it is when that is not loaded).
    void SetRoundOrderA();
    const std::vector<int>& GetLevelSortDailyInfo() const { return mLevelSortDailyChallengeInfo; }
    const OrderedMap<int, ::LevelSortHardInfo>& LevelSortHardInfo() const { return mLevelSortHardInfo; }
    // The hard row of the player's next hard deal; null once every row has been played.
    const ::LevelSortHardInfo* GetReachLevelSortHardInfo() const;
    // The row of hard deal number `deals` (0-based); past the table, the last row with
    // each coin prize raised by a random 0, 5, .., 30.
    std::optional<::LevelSortHardInfo> GetLevelSortHardInfo(int deals) const;
    bool IsHardLevel() const;
    const CustomLevel* GetCustomLevelByID(int id) const;

    std::vector<LevelSort> mLevelSorts;
    std::optional<std::vector<LevelSort>> mLevelSortAs;
    OrderedMap<int, ::LevelSortHardInfo> mLevelSortHardInfo;
    std::vector<int> mLevelSortDailyChallengeInfo;
    CustomLevelInfo mCustomLevelInfo;
    bool mLevelDataLoaded = false;  // whether the deal table is in place to check ids against
};

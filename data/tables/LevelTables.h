// The loaders of the deal tables. Each builds its DataManager holder from the table's
// text and checks it: deal texts must be dealable, the hard table's ids must run 0, 1,
// 2, .. without gaps, and every deal id that an order table, the daily pool or the hard
// table names must be a deal of "Data/levels". Ids are checked by whichever of the two
// tables is built second, so the check holds in any loading order. Errors name the
// table, the row (JSON rows counted from 1 in file order or by member name, CSV rows
// by their line) and the column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/codec/OrderedMap.h"
#include "data/tables/DataManager.h"
#include "data/tables/RoundData.h"

class LevelTables {
public:
    using DealTable = OrderedMap<int, SolitaireMarlune::RoundData>;
    // The card game's table of designed deals that "Data/levels" fills
    // (SolvableData::levelDict): the card game plugs it in when its selection code is
    // linked. A plain pointer so that it is set before any dynamic initialisation;
    // until it is, the loaders use a table of their own.
    static inline DealTable& (*dealTable)() = nullptr;
    static DealTable& Deals();

    // "Data/levels": the deals, into SolvableData::levelDict.
    static bool LoadLevelData(DataManager& manager, std::string_view text, std::string& error);
    // "Data/levelsort": mLevelSorts.
    static bool LoadLevelSort(DataManager& manager, std::string_view text, std::string& error);
    // "csv/LevelSortA": mLevelSortAs.
    static bool LoadLevelSortA(DataManager& manager, std::string_view text, std::string& error);
    // "Data/dailylevelsort": mLevelSortDailyChallengeInfo.
    static bool LoadLevelSortDaily(DataManager& manager, std::string_view text, std::string& error);
    // "csv/LevelSortHard": mLevelSortHardInfo.
    static bool LoadLevelSortHard(DataManager& manager, std::string_view text, std::string& error);
    // "Data/CustomLevel": mCustomLevelInfo.
    static bool LoadCustomLevel(DataManager& manager, std::string_view text, std::string& error);

    // The loader of the alternative order, which start-up does not run.
    static DataManager::TableLoader LevelSortALoader();
};

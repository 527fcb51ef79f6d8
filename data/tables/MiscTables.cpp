/*
 * Turns the text of several small config tables into records held by DataManager. Most loaders
 * have Objects read the rows into a local vector, then move them into their member; filter words
 * are parsed directly as JSON. A loader returns false with a message in error when its text is
 * refused. Some clear their member before parsing and some only afterwards, so what survives a
 * failed load differs by table. The free coin and misc tables share mMiscInfo, which makes their
 * load order matter.
 */
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GameTables.h"
#include "data/codec/RecordJson.h"
#include "engine/resources/ResourcesAsync.h"
#include "engine/platform/Log.h"
#include "framework/helpers/Helper.h"

using TableRead::Fail;

namespace {

// Moves rows into the map in table order and stops at the first repeated id, leaving the rows
// before it in the map. The reported row is k + 2 because k counts from 0 and the header is row 1:
// the first data row is row 2.
template <typename T, typename K>
bool AddByKey(OrderedMap<K, T>& map, std::vector<T>& rows, std::string& error) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // The key is copied out first because the row, id included, is moved away in the same Add
        // call, and the error text still needs the id.
        auto key = rows[k].id;
        if (!map.Add(key, std::move(rows[k]))) {
            std::string text;
            if constexpr (std::is_same_v<K, std::string>) text = key;
            else text = std::to_string(key);
            return Fail(error, "row " + std::to_string(k + 2) + ", column 'id': repeated id " + text);
        }
    }
    return true;
}

}  // namespace

bool GameTables::LoadMiscConfig(DataManager& m, std::string_view text, std::string& error) {
    std::vector<MiscInfo> rows;
    if (!Objects(text, {"watchADInLobby", "winAddExp", "winAddCoin", "fishFoodPrice"}, "csv/MiscConfig", rows, error))
        return false;
    // Reset only after the text has parsed: unreadable text keeps the former record, while a table
    // without rows leaves the defaults.
    m.mMiscInfo = MiscInfo{};
    if (rows.empty()) return Fail(error, "row 2: the table needs a data row");
    m.mMiscInfo = rows.front();
    if (ClientManager::Instance().mUserData.isNewPlayer == 1 && DataManager::SetShownCoins)
        DataManager::SetShownCoins(ConfigManager::Instance().UserConfig().user.coin);
    return true;
}

// Must run after LoadMiscConfig, which replaces mMiscInfo as a whole and would overwrite the
// watchADInLobby amount set here for the current ad day.
bool GameTables::LoadFreeCoinConfig(DataManager& m, std::string_view text, std::string& error) {
    std::vector<FreeCoinInfo> rows;
    m.mFreeCoinAllInfo.clear();
    if (!Objects(text, {"day", "coinNum"}, "csv/FreeCoinConfig", rows, error)) return false;
    if (rows.empty()) return Fail(error, "row 2: the table needs a data row");
    m.mFreeCoinAllInfo = std::move(rows);
    m.mMiscInfo.watchADInLobby = m.GetFreeCoinNum(ClientManager::Instance().mAdsMethodsData.dayNum);
    return true;
}

bool GameTables::LoadResultAnimationConfig(DataManager& m, std::string_view text, std::string& error) {
    std::vector<ResultAnimationInfo> rows;
    m.mResultAnimationAllInfo.Clear();
    if (!Objects(text, {"id", "view"}, "csv/ResultAnimationConfig", rows, error)) return false;
    return AddByKey(m.mResultAnimationAllInfo, rows, error);
}

bool GameTables::LoadFishPropertyConfig(DataManager& m, std::string_view text, std::string& error) {
    std::vector<FishPropertyInfo> rows;
    if (!Objects(text, {}, "csv/FishPropertyConfig", rows, error)) return false;
    m.mFishPropertyInfo = FishPropertyInfo{};
    if (rows.empty()) return Fail(error, "row 2: the table needs a data row");
    m.mFishPropertyInfo = rows.front();
    return true;
}

bool GameTables::LoadRandomUserNameConfig(DataManager& m, std::string_view text, std::string& error) {
    std::vector<RandomUserNameInfo> rows;
    m.mRandomUserNameList.clear();
    if (!Objects(text, {"name"}, "csv/RandomUserNameConfig", rows, error)) return false;
    for (auto& r : rows) m.mRandomUserNameList.push_back(std::move(r.name));
    return true;
}

// The list is built aside and swapped in at the end, so a failure keeps the former words. Rows are
// counted from 1 here, as a JSON array has no header row. An object without "word" still adds an
// entry with the default word.
bool GameTables::LoadFilterWordsConfig(DataManager& m, std::string_view text, std::string& error) {
    auto json = RecordJson::Parse(text, error);
    if (!json) return false;
    if (!json->is_array()) return Fail(error, "expected a JSON array of {\"word\": ...}");
    std::vector<FilterWords> words;
    for (std::size_t k = 0; k < json->size(); ++k) {
        const auto& v = (*json)[k];
        if (!v.is_object()) return Fail(error, "row " + std::to_string(k + 1) + ": not an object");
        FilterWords w;
        if (auto it = v.find("word"); it != v.end()) w.word = *it;
        words.push_back(std::move(w));
    }
    m.mFilterWordsList = std::move(words);
    return true;
}

bool GameTables::LoadTaskContentConfig(DataManager& m, std::string_view text, std::string& error) {
    m.mTaskContentAllInfo.Clear();
    std::vector<TaskContentConfig> rows;
    if (!Objects(text, {"id", "type", "needNum", "reward"}, "csv/TaskContentConfig", rows, error)) return false;
    return AddByKey(m.mTaskContentAllInfo, rows, error);
}

bool GameTables::LoadTaskRewardConfig(DataManager& m, std::string_view text, std::string& error) {
    m.mTaskRewardAllInfo.Clear();
    std::vector<TaskRewardConfig> rows;
    if (!Objects(text, {"id", "needNum"}, "csv/TaskRewardConfig", rows, error)) return false;
    return AddByKey(m.mTaskRewardAllInfo, rows, error);
}

bool GameTables::LoadViewConfig(DataManager& m, std::string_view text, std::string& error) {
    std::vector<ViewInfo> rows;
    if (!Objects(text, {"id"}, "csv/ViewConfig", rows, error)) return false;
    // Created only once the rows have parsed, replacing any earlier map. A repeated id then fails
    // the load but leaves the map present, with the rows before the repeat.
    m.mViewAllInfo.emplace();
    return AddByKey(*m.mViewAllInfo, rows, error);
}

// Loads the view table on its own by handing LoadTables a list with this single loader.
engine::Task<bool> DataManager::LoadViewConfig() {
    TableLoader loader;
    loader.order = 1;
    loader.name = "LoadViewConfig";
    loader.resource = "csv/ViewConfig";
    loader.process = &GameTables::LoadViewConfig;
    return LoadTables(std::vector<TableLoader>{loader});
}

// The first row for the day wins, and a day without a row gets the last row's amount. With days 1
// to 3 paying 10, 20 and 30, day 2 gives 20 and day 5 gives 30. An empty table gives 0.
int DataManager::GetFreeCoinNum(int day) const {
    for (const auto& row : mFreeCoinAllInfo)
        if (row.day == day) return row.coinNum;
    return mFreeCoinAllInfo.empty() ? 0 : mFreeCoinAllInfo.back().coinNum;
}

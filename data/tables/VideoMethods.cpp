/*
 * Loads the tiers that pace the video offers and decides whether a video may be offered now. Both
 * decisions follow the same path: the offer's counter must reach a threshold, is set back to 0 if
 * the caller asks, and is saved through ClientManager before the daily limit is tested. A refusal
 * by the limit can therefore still use up the counter.
 */
#include <algorithm>
#include <cstdint>

#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GameTables.h"
#include "data/codec/RecordJson.h"
#include "framework/helpers/HelperAdRate.h"

using TableRead::Fail;

bool GameTables::LoadVideoMethodsConfig(DataManager& m, std::string_view text, std::string& error) {
    auto json = RecordJson::Parse(text, error);
    if (!json) return false;
    if (!json->is_object()) return Fail(error, "expected one JSON object of offer tiers");
    // Each tier is checked by hand before the mapping below, so that an error can name the list,
    // row and column.
    for (const char* member : {"FreeCoin", "StarBoxDouble", "LevelDouble", "FreeFishFood"}) {
        auto it = json->find(member);
        if (it == json->end() || !it->is_array())
            return Fail(error, std::string("member '") + member + "': needs an array of tiers");
        for (std::size_t k = 0; k < it->size(); ++k)
            for (const char* f : {"day", "frq", "limit"}) {
                // Rows count from 1 within their own list, as a JSON array has no header line.
                const std::string where =
                    std::string("member '") + member + "', row " + std::to_string(k + 1) + ", column '" + f + "': ";
                if (!(*it)[k].is_object() || !(*it)[k].contains(f) || !(*it)[k][f].is_number_integer())
                    return Fail(error, where + "needs an integer");
                const Json& v = (*it)[k][f];
                // The two integer forms are compared in their own types. Read as signed,
                // 18446744073709551615 would turn into -1, and a negative number read as unsigned
                // would become huge.
                const bool inRange = v.is_number_unsigned()
                                         ? v.get<std::uint64_t>() <= kMaxCount
                                         : v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() <= kMaxCount;
                if (!inRange) return Fail(error, where + v.dump() + " is outside " + CsvUtil::RangeText(0, kMaxCount));
            }
    }
    FaAdDataRoot root;
    if (!RecordJson::FromJson(*json, root, JsonForm::ObjectMapping, error)) return false;
    // A schedule from remote configuration that arrived first wins.
    if (!m.mFaAdDataRoot) m.mFaAdDataRoot = std::move(root);
    return true;
}

bool DataManager::GetTodayAdsMethods(const std::vector<FaAdData>& defaultList, AdsMethodData::FaAdData& faAdData,
                                     bool isUpdateFrq) {
    auto& client = ClientManager::Instance();
    const int dayNum = client.mAdsMethodsData.dayNum;
    // Goes from the last tier to the first, so with days in rising order the latest one reached is
    // tried first: for days 0, 3 and 7 on day 5, the tier of day 7 is skipped and that of day 3
    // tested.
    for (auto it = defaultList.rbegin(); it != defaultList.rend(); ++it) {
        if (dayNum < it->day) continue;
        if (faAdData.frq < it->frq) continue;
        if (isUpdateFrq) faAdData.frq = 0;
        client.SaveAdsMethodsData();
        // A tier whose limit is used up does not end the search. If the counter was just reset, an
        // earlier tier can then pass only with a frq of 0.
        if (faAdData.num < it->limit) return true;
    }
    return false;
}

bool DataManager::GetTodayDoubleCoinAdsMethods(AdsMethodData::FaAdData& faAdData, bool isUpdateFrq) {
    auto& client = ClientManager::Instance();
    const auto& lv = ConfigManager::Instance().UserConfig().levelVedio;
    if (faAdData.frq < lv.frq) return false;
    if (isUpdateFrq) faAdData.frq = 0;
    client.SaveAdsMethodsData();
    const int w = client.mGameEventData.dailyWatchADNum;
    // The empty test also protects the index below, where size() - 1 would wrap around to a huge
    // number.
    if (w >= lv.limit || lv.randomRate.empty()) return false;
    // The rate is handed over through this shared variable and changes only when the offer is
    // granted. With rates {100, 50, 20}, 1 video watched gives 50, and 5 watched gives the last
    // one, 20.
    Helper::dailyADRate = lv.randomRate[std::min<std::size_t>(lv.randomRate.size() - 1, static_cast<std::size_t>(w))];
    return true;
}

/*
 * Fills the aquarium tables of DataManager from CSV text and answers lookups on them. Each loader
 * clears its table, reads the rows into a local vector, checks or completes them, and hands them
 * to AddById, which moves them into the map. A failure returns false with a message in error, and
 * the table is then empty or only partly filled, so its contents should not be used. The setters
 * and lookups below work on the filled maps.
 */
#include <algorithm>

#include "data/tables/GameTables.h"
#include "framework/helpers/Helper.h"

using TableRead::Fail;

namespace {

// Records are named by their place among the data rows (line 2 is the first).
std::string RowOf(std::size_t k, int id) { return "row " + std::to_string(k + 2) + " (id " + std::to_string(id) + ")"; }

template <typename T>
bool AddById(OrderedMap<int, T>& map, std::vector<T>& rows, std::string& error) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // The id is copied first because the row is given away in the next line, while the message
        // still needs it.
        const int id = rows[k].id;
        if (!map.Add(id, std::move(rows[k]))) return Fail(error, RowOf(k, id) + ", column 'id': repeated id");
    }
    return true;
}

}  // namespace

bool GameTables::LoadFishConfig(DataManager& m, std::string_view text, std::string& error) {
    std::vector<FishInfo> rows;
    // Cleared before parsing, so a failed load leaves no rows of an earlier table behind. Pointers
    // into the old rows end here.
    m.mFishAllInfo.Clear();
    if (!Objects(text, {"id", "fishType", "addCoin"}, "csv/New_FishConfig", rows, error)) return false;
    // All rows are checked before the first is added, so a wrong type leaves the map empty.
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k].fishType != FishTypeConst::Normal && rows[k].fishType != FishTypeConst::Rare)
            return Fail(error, RowOf(k, rows[k].id) + ", column 'fishType': " + std::to_string(rows[k].fishType) +
                                   " is neither 0 (normal) nor 1 (rare)");
    return AddById(m.mFishAllInfo, rows, error);
}

bool GameTables::LoadArchitectureConfig(DataManager& m, std::string_view text, std::string& error) {
    std::vector<ArchitectureInfo> rows;
    m.mArchitectureAllInfo.Clear();
    if (!Objects(text, {"id", "initPos", "view", "uiView", "sceneID", "unlockLevel"}, "csv/New_ArchitectureConfig",
                 rows, error))
        return false;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        auto& r = rows[k];
        try {
            engine::Vector3 v;
            // There are two outcomes besides success: false means no position and gives the zero
            // vector, whatever the parser left in v, while a FormatError ends the load with a
            // message naming the row.
            if (!Helper::TryParseVector3(r.initPos, v, ',')) v = engine::Vector3{};
            r.targetPos = v;
        } catch (const Helper::FormatError&) {
            return Fail(error, RowOf(k, r.id) + ", column 'initPos': \"" + r.initPos + "\" is not three numbers");
        }
        r.targetInitPos = r.targetPos;
        r.uiViewPath = Helper::Cut(r.uiView, ',');
    }
    return AddById(m.mArchitectureAllInfo, rows, error);
}

bool GameTables::LoadBehaviorConfig(DataManager& m, std::string_view text, std::string& error) {
    std::vector<BehaviorInfo> rows;
    m.mBehaviorAllInfo.Clear();
    m.mBehaviorList.clear();
    // The lists by guide step are dropped along with the rows, so none from an earlier load
    // survives.
    m.mBehaviorAllInfoGuideStep.Clear();
    if (!Objects(text, {"id", "type", "priority", "fishCount"}, "csv/BehaviorConfig", rows, error)) return false;
    // This copy must come before AddById, which moves the rows away; in the other order the list
    // would hold moved-from strings and vectors. The list keeps table order.
    m.mBehaviorList = rows;
    return AddById(m.mBehaviorAllInfo, rows, error);
}

bool GameTables::LoadSceneConfig(DataManager& m, std::string_view text, std::string& error) {
    std::vector<SceneInfo> rows;
    m.mSceneAllInfo.Clear();
    if (!Objects(text, {"id", "name", "fishCount", "initResIDs", "unlockLevel", "effectPosY", "atlasPath", "imgName"},
                 "csv/SceneConfig", rows, error))
        return false;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        auto& r = rows[k];
        try {
            // The result may hold no list, which is why the member is optional. Text that is not a
            // list of integers throws and is reported with its row.
            r.initArchitectureIDs = Helper::SplitInt(r.initResIDs, '~', false);
        } catch (const Helper::FormatError&) {
            return Fail(error, RowOf(k, r.id) + ", column 'initResIDs': \"" + r.initResIDs +
                                   "\" is not integers separated by '~'");
        }
    }
    return AddById(m.mSceneAllInfo, rows, error);
}

bool GameTables::LoadFishTalkMessageConfig(DataManager& m, std::string_view text, std::string& error) {
    std::vector<FishTalkMessage> rows;
    m.mFishTalkMessageInfo.Clear();
    if (!Objects(text, {"id", "english", "scene", "mood", "state"}, "csv/TalkMessageConfig", rows, error)) return false;
    return AddById(m.mFishTalkMessageInfo, rows, error);
}

// ---- lookups ----

bool DataManager::SetArchitectureFeedNum(int id, int feedNum) {
    ArchitectureInfo* a = mArchitectureAllInfo.Find(id);
    if (!a) return false;
    a->feedNum = feedNum;
    return true;
}

bool DataManager::SetSceneInfo(int id, int feedNum) {
    SceneInfo* s = mSceneAllInfo.Find(id);
    if (!s) return false;
    s->feedTimes = feedNum;
    return true;
}

// Sorts the stored list itself on each call, which is why the method is not const. The stable sort
// keeps events that rank equally in their existing order. The result is null for a step without a
// list; otherwise it points into the map, so it must not be kept across a reload.
const std::vector<BehaviorInfo>* DataManager::GetBehviorInfoByGuideStep(int step) {
    std::vector<BehaviorInfo>* list = mBehaviorAllInfoGuideStep.Find(step);
    if (!list) return nullptr;
    std::stable_sort(list->begin(), list->end(), &DataManager::SortBehviorInfoList);
    return list;
}

// Returns copies in the map's order, so a caller may sort or change them without touching the
// table, but will not see later changes to it.
std::vector<SceneInfo> DataManager::GetSceneAllInfo() const {
    std::vector<SceneInfo> out;
    for (const auto& [id, s] : mSceneAllInfo) out.push_back(s);
    return out;
}

// Looks through the whole table on each call and returns copies; the result is empty when no line
// fits, so check that before picking one.
std::vector<FishTalkMessage> DataManager::GetTalkMessages(TalkScene scene) const {
    std::vector<FishTalkMessage> out;
    for (const auto& [id, t] : mFishTalkMessageInfo)
        if (t.scene == scene) out.push_back(t);
    return out;
}

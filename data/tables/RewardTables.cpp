/*
 * Reads the level ladder and the box tables from CSV into DataManager's maps, and answers searches
 * along the ladder. Each loader clears its maps before parsing and adds rows as they pass their
 * checks, so a failed load leaves the rows before the bad one. The ladder loader also fills two
 * indexes, by fish id and by tank id, beside the main map. The searches share Walk, which steps
 * from a starting level through GetLevelInfo until a test on the record succeeds or the ladder
 * ends.
 */
#include "data/tables/GameTables.h"
#include "data/codec/JsonFieldReader.h"

using TableRead::Fail;

namespace {

// Numbered columns run from 1 to this number, as in prizeType1 to prizeType9.
constexpr int kFamily = 9;

std::optional<CsvUtil::RowTable> Rows(std::string_view text, std::string& error) {
    return CsvUtil::SimpleParseCsv(text, error);
}

// Reads the prize columns into any box type that has the three prize lists. The && chain stops at
// the first family that fails, so error describes that one. With withIds false the prizeID columns
// are not looked at and box.prizeIDs stays empty.
template <typename Box>
bool ReadBoxFamilies(const CsvUtil::Row& row, const std::string& where, Box& box, bool withIds, std::string& error) {
    return TableRead::IntFamily(row, "prizeType", kFamily, where, box.prizeTypes, error, TableRead::kFirstItemType,
                                TableRead::kLastItemType) &&
           (!withIds || TableRead::IntFamily(row, "prizeID", kFamily, where, box.prizeIDs, error, 0, kMaxCount)) &&
           TableRead::DoubleFamily(row, "prizeNum", kFamily, where, box.prizeNums, error, 0, kMaxAmount);
}

// Common body of the four level box loaders, which differ only in the map they fill.
bool LoadBoxes(std::string_view text, OrderedMap<int, LevelBoxInfo>& map, std::string& error) {
    map.Clear();
    auto table = Rows(text, error);
    if (!table) return false;
    for (const auto& [key, row] : *table) {
        LevelBoxInfo box;
        box.id = key;
        if (!ReadBoxFamilies(row, TableRead::Where(key, *table), box, true, error)) return false;
        map.Add(key, std::move(box));
    }
    return true;
}

}  // namespace

bool GameTables::LoadLevelConfig(DataManager& m, std::string_view text, std::string& error) {
    // All three maps are cleared together because they describe the same rows; an index left over
    // from an earlier load would also make its fish and tank ids count as repeats.
    m.mLevelAllInfo.Clear();
    m.mLevelAllInfoWhenFishIDAsKey.Clear();
    m.mLevelAllInfoWhenSceneIDAsKey.Clear();
    auto table = Rows(text, error);
    if (!table) return false;
    for (const auto& [key, row] : *table) {
        const std::string where = TableRead::Where(key, *table);
        LevelInfo info;
        if (!TableRead::IntCell(row, "level", where, info.level, error, 0, kMaxCount)) return false;
        // needExp may be absent or empty and then stays 0. When present it must be a whole number,
        // although the field is a double.
        if (auto it = row.find("needExp"); it != row.end() && !it->second.empty()) {
            int exp = 0;
            if (!TableRead::IntCell(row, "needExp", where, exp, error, 0, kMaxCount)) return false;
            info.needExp = exp;
        }
        using TableRead::kFirstItemType, TableRead::kLastItemType;
        if (!TableRead::IntFamily(row, "prizeType", kFamily, where, info.prizeTypes, error, kFirstItemType,
                                  kLastItemType) ||
            !TableRead::IntFamily(row, "prizeID", kFamily, where, info.prizeIDs, error, 0, kMaxCount) ||
            !TableRead::DoubleFamily(row, "prizeNum", kFamily, where, info.prizeNums, error, 0, kMaxAmount) ||
            !TableRead::IntFamily(row, "unlockType", kFamily, where, info.unlockTypes, error, kFirstItemType,
                                  kLastItemType) ||
            !TableRead::IntFamily(row, "unlockID", kFamily, where, info.unlockIDs, error, 0, kMaxCount))
            return false;
        // Goes back to the raw cells because the compact lists have lost the column numbers. If
        // unlockID1 is empty and unlockID2 is 5, unlockIDs holds 5 at index 0, but its kind must
        // come from unlockType2.
        for (int n = 1; n <= kFamily; ++n) {
            auto it = row.find("unlockID" + std::to_string(n));
            if (it == row.end() || it->second.empty()) continue;
            int type = 0;
            if (!TableRead::IntCell(row, "unlockType" + std::to_string(n), where, type, error)) return false;
            // The dereference relies on the unlockID family above having accepted this cell as an
            // integer, so that read has to stay ahead of this loop.
            const int id = *Helper::ReadInt(it->second);
            // Type 3 goes to the fish index and type 9 to the tank index; other types are kept
            // only in the level's own lists. An id can have one entry per index, so a repeat fails
            // the whole load.
            if (type == 3 && !m.mLevelAllInfoWhenFishIDAsKey.Add(id, info))
                return Fail(error, where + ", column '" + it->first + "': fish " + std::to_string(id) +
                                       " is already unlocked by another level");
            if (type == 9 && !m.mLevelAllInfoWhenSceneIDAsKey.Add(id, info))
                return Fail(error, where + ", column '" + it->first + "': tank " + std::to_string(id) +
                                       " is already unlocked by another level");
        }
        // The record is moved away here, so this must come after the loop that still passes it to
        // the indexes. The map key is the row's key from the parser, not info.level.
        m.mLevelAllInfo.Add(key, std::move(info));
    }
    return true;
}

bool GameTables::LoadGiftBagConfig(DataManager& m, std::string_view text, std::string& error) {
    m.mGiftBagAllInfo.Clear();
    auto table = Rows(text, error);
    if (!table) return false;
    for (const auto& [key, row] : *table) {
        GiftBagInfo bag;
        bag.id = key;
        if (!ReadBoxFamilies(row, TableRead::Where(key, *table), bag, true, error)) return false;
        m.mGiftBagAllInfo.Add(key, std::move(bag));
    }
    return true;
}

bool GameTables::LoadLevelBoxConfig(DataManager& m, std::string_view text, std::string& error) {
    return LoadBoxes(text, m.mLevelBoxAllInfo, error);
}
bool GameTables::LoadLevelCoinBoxConfig(DataManager& m, std::string_view text, std::string& error) {
    return LoadBoxes(text, m.mLevelCoinBoxAllInfo, error);
}
bool GameTables::LoadLevelDiamondBoxConfig(DataManager& m, std::string_view text, std::string& error) {
    return LoadBoxes(text, m.mLevelDiamondBoxAllInfo, error);
}
bool GameTables::LoadLevelMoneyBoxConfig(DataManager& m, std::string_view text, std::string& error) {
    return LoadBoxes(text, m.mLevelMoneyBoxAllInfo, error);
}

bool GameTables::LoadStarBoxConfig(DataManager& m, std::string_view text, std::string& error) {
    m.mStarBoxAllInfo.Clear();
    auto table = Rows(text, error);
    if (!table) return false;
    for (const auto& [key, row] : *table) {
        const std::string where = TableRead::Where(key, *table);
        StarBoxInfo box;
        box.id = key;
        if (!TableRead::IntCell(row, "needStar", where, box.needStar, error, 0, kMaxCount)) return false;
        // Star boxes are read without the prizeID columns, hence the false.
        if (!ReadBoxFamilies(row, where, box, false, error)) return false;
        m.mStarBoxAllInfo.Add(key, std::move(box));
    }
    return true;
}

// ---- walks of the level ladder ----

namespace {

// Looks at the first unlock only: a level whose types are 9 then 3 does not match a search for 3.
// It also needs at least one unlock id.
bool FirstUnlockIs(const LevelInfo& l, std::initializer_list<int> types) {
    if (l.unlockIDs.empty() || l.unlockTypes.empty()) return false;
    for (int t : types)
        if (l.unlockTypes[0] == t) return true;
    return false;
}
bool FirstPrizeIs(const LevelInfo& l, std::initializer_list<int> types) {
    if (l.prizeTypes.empty()) return false;
    for (int t : types)
        if (l.prizeTypes[0] == t) return true;
    return false;
}

// Tests the starting level itself before stepping, and returns null at the first level number
// without a record, so a gap in the numbering ends the search too. From level 3 with step -1 it
// tries 3, 2, 1 and so on. The step must not be 0, or a level that does not match would be tested
// forever.
template <typename Match>
const LevelInfo* Walk(const DataManager& m, int level, int step, Match match) {
    for (int l = level;; l += step) {
        const LevelInfo* info = m.GetLevelInfo(l);
        if (!info) return nullptr;
        if (match(*info)) return info;
    }
}

}  // namespace

// Nearest level, from this one upwards, whose first unlock is a fish (3) or a tank (9).
const LevelInfo* DataManager::GetLevelInfoByReachLevel(int level) const {
    return Walk(*this, level, 1, [](const LevelInfo& l) { return FirstUnlockIs(l, {3, 9}); });
}
const LevelInfo* DataManager::GetNearFishLevel(int level) const {
    return Walk(*this, level, 1, [](const LevelInfo& l) { return FirstUnlockIs(l, {3}); });
}
// True for isForward searches towards lower levels, false towards higher ones. A level matches
// when its first prize is of type 13 or its first unlock type is 3; unlike FirstUnlockIs, this
// does not ask for an unlock id.
const LevelInfo* DataManager::GetNearFishOrMoneyBox(int level, bool isForward) const {
    return Walk(*this, level, isForward ? -1 : 1, [](const LevelInfo& l) {
        return FirstPrizeIs(l, {13}) || (!l.unlockTypes.empty() && l.unlockTypes[0] == 3);
    });
}
// Searches upwards for a level whose first prize is of type 7 or 0 and which has at least one
// prize id.
const LevelInfo* DataManager::GetLevelInfoByReachLevelToUnlock(int level) const {
    return Walk(*this, level, 1, [](const LevelInfo& l) { return !l.prizeIDs.empty() && FirstPrizeIs(l, {7, 0}); });
}
// Searches downwards for a level with any prize id or unlock id. The given level counts, so pass
// level - 1 to look strictly below it.
const LevelInfo* DataManager::GetLastReachUnlock(int level) const {
    return Walk(*this, level, -1, [](const LevelInfo& l) { return !l.prizeIDs.empty() || !l.unlockIDs.empty(); });
}
const LevelInfo* DataManager::GetNextReachUnlock(int level) const {
    return Walk(*this, level, 1, [](const LevelInfo& l) { return !l.prizeIDs.empty() || !l.unlockIDs.empty(); });
}

// True only when some scene's unlockLevel equals this level; scenes unlocked at lower levels do
// not count.
bool DataManager::CheckIsUnLockSceneByLevel(int level) const {
    for (const auto& [id, s] : mSceneAllInfo)
        if (s.unlockLevel == level) return true;
    return false;
}

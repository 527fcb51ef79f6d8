/*
 * Turns the text of the deal tables into DataManager's holders and looks rows up for the game.
 * LoadLevelData fills the shared table behind Deals(); the order, daily and hard loaders fill
 * lists of ids that point into it. The flag mLevelDataLoaded links the two sides: once it is set,
 * those loaders check their ids themselves, and LoadLevelData checks the lists that were there
 * before it. The DataManager methods at the end only read these holders, apart from the two that
 * load and switch to the alternative order.
 */
#include "data/tables/LevelTables.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/records/ClientManager.h"
#include "data/codec/CsvUtil.h"
#include "data/codec/JsonFieldReader.h"
#include "data/codec/RecordJson.h"
#include "data/tables/RoundData.h"
#include "data/tables/TableRead.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"

using Assets::Scripts::Utilities::Data::LevelSort;
using SolitaireMarlune::DealText;
using SolitaireMarlune::RoundData;

namespace {

constexpr const char* kLevels = "Data/levels";
constexpr const char* kLevelSort = "Data/levelsort";
constexpr const char* kLevelSortA = "csv/LevelSortA";
constexpr const char* kDaily = "Data/dailylevelsort";
constexpr const char* kHard = "csv/LevelSortHard";

using TableRead::Fail;
using TableRead::IntCell;

// Reads a JSON text whose top level should be an object into its members, in
// file order, each value built on its own. An ordered object looks every new key
// up among all the earlier ones, which for the thousand and more deals of
// "Data/levels" costs more than the rest of the load; nested values are built as
// the ordered parser builds them.
class TopMembers {
public:
    // Stays a plain vector with index_ beside it, so a top-level name is found by hash while the
    // file order is kept.
    std::vector<std::pair<std::string, Json>> members;
    bool topIsObject = false;

    // The parser calls these handlers in text order, and a false result would stop it. They return
    // true even while skipping, so broken JSON is still told apart from valid JSON whose top level
    // is no object.
    bool null() { return Value(nullptr); }
    bool boolean(bool v) { return Value(v); }
    bool number_integer(Json::number_integer_t v) { return Value(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value(v); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Value(v); }
    bool string(Json::string_t& v) { return Value(std::move(v)); }
    bool binary(Json::binary_t& v) { return Value(Json::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& k) {
        if (skip_) return true;
        if (depth_ > 1) {
            key_ = std::move(k);
            return true;
        }
        // A repeated name keeps its first place and takes the later value, as in an ordered object.
        auto [at, added] = index_.try_emplace(k, members.size());
        // index_ already holds its own copy of the name, so k can be moved away here. The empty
        // Json keeps the place until the value arrives.
        if (added) members.emplace_back(std::move(k), Json());
        member_ = at->second;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

private:
    // Puts a value where the parse is: a top-level member's value, an array's next
    // element or a nested object's member (a repeated key keeps the last value).
    Json* Place(Json v) {
        // Depth 1 means directly inside the top object. For {"7": {"deck": "x"}}, the inner object
        // goes into members[0] at depth 1; then "x" arrives at depth 2 and goes under key_ in the
        // object on top of open_.
        if (depth_ == 1) return &(members[member_].second = std::move(v));
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        return &(parent[key_] = std::move(v));
    }
    bool Value(Json v) {
        // Without the flag, a bare value at the top would reach Place with no open container to go
        // into.
        if (depth_ == 0) skip_ = true;  // a top level that is no object
        if (!skip_) Place(std::move(v));
        return true;
    }
    bool Open(Json v) {
        if (depth_ == 0 && v.is_object()) topIsObject = true;
        else if (depth_ == 0) skip_ = true;
        else if (!skip_) open_.push_back(Place(std::move(v)));
        // Raised only after Place has run, because Place must see the depth of the parent and not
        // that of the new container.
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        // After the decrement, depth 1 or more means a nested container was closed. Closing a deal
        // goes from 2 to 1 and pops it; closing the top object goes from 1 to 0 and pops nothing,
        // as Open never pushed it.
        if (!skip_ && depth_ >= 1) open_.pop_back();
        return true;
    }

    // The pointers stay valid because a container grows only while it is the innermost open one:
    // members gets a new entry only at depth 1, when this list is empty, and an array or object
    // gets its next element only after the previous child was closed.
    std::vector<Json*> open_;                             // the containers being built below the top level
    std::unordered_map<std::string, std::size_t> index_;  // of members by name
    // An index rather than a pointer, so it survives the growth of members.
    std::size_t member_ = 0;                              // whose value comes next
    std::string key_;
    int depth_ = 0;
    bool skip_ = false;
};

// Every id must name a deal of "Data/levels"; `where(k)` names row k of the table.
template <typename Where>
bool CheckIds(const char* table, const std::vector<int>& ids, const char* column, Where where, std::string& error) {
    // Stops at the first unknown id, and where(k) is called only then, so row names cost nothing
    // on a good table. An empty list passes, which lets tables that are not loaded yet through.
    const auto& deals = LevelTables::Deals();
    for (std::size_t k = 0; k < ids.size(); ++k)
        if (!deals.Contains(ids[k]))
            return Fail(error, std::string("\"") + table + "\" " + where(k) + ", column '" + column + "': deal " +
                                   std::to_string(ids[k]) + " is not in \"" + kLevels + "\"");
    return true;
}

std::string JsonRow(std::size_t k) { return "row " + std::to_string(k + 1); }

// The ids are copied in row order, so the k that CheckIds reports also indexes rows. A third JSON
// row {id 3, levelId 12} without a deal 12 gives: "Data/levelsort" row 3 (id 3), column 'levelId':
// deal 12 is not in "Data/levels".
bool CheckOrderIds(const char* table, const std::vector<LevelSort>& rows, bool csv, std::string& error) {
    std::vector<int> ids;
    for (const auto& r : rows) ids.push_back(r.levelId);
    return CheckIds(
        table, ids, "levelId",
        [&](std::size_t k) {
            const std::string id = std::to_string(rows[k].id);
            // CSV records skip empty lines, so they are named by id alone.
            return csv ? "row with id " + id : JsonRow(k) + " (id " + id + ")";
        },
        error);
}

bool CheckDailyIds(const DataManager& m, std::string& error) {
    return CheckIds(kDaily, m.mLevelSortDailyChallengeInfo, "levelId", JsonRow, error);
}

bool CheckHardIds(const DataManager& m, std::string& error) {
    std::vector<int> ids;
    for (const auto& [id, row] : m.mLevelSortHardInfo) ids.push_back(row.levelID);
    // Hard rows sit on consecutive lines after the header.
    return CheckIds(
        kHard, ids, "levelID", [](std::size_t k) { return "row " + std::to_string(k + 2); }, error);
}

// An array of {id, levelId} objects, in file order.
std::optional<std::vector<LevelSort>> ReadOrderArray(std::string_view text, std::string& error) {
    // An empty array is a valid, empty order. One bad element rejects the whole array, and the
    // caller gets no partial list.
    auto json = RecordJson::Parse(text, error);
    if (!json) return std::nullopt;
    if (!json->is_array()) {
        error = "expected a JSON array of {id, levelId}";
        return std::nullopt;
    }
    std::vector<LevelSort> rows;
    for (std::size_t k = 0; k < json->size(); ++k) {
        LevelSort row;
        std::string why;
        if (!RecordJson::FromJson((*json)[k], row, JsonForm::ObjectMapping, why)) {
            error = JsonRow(k) + ": " + why;
            return std::nullopt;
        }
        rows.push_back(row);
    }
    return rows;
}

// True for an empty cell too, since all_of holds on an empty range.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

LevelTables::DealTable& LevelTables::Deals() {
    // Asked on every call, so dealTable has to be set before the first load: deals already put
    // into the local table are not carried over.
    if (dealTable) return dealTable();
    static DealTable own;
    return own;
}

bool LevelTables::LoadLevelData(DataManager& manager, std::string_view text, std::string& error) {
    auto& deals = LevelTables::Deals();
    // The old deals go first and the flag drops with them. If a later step fails, the flag stays
    // false and the order loaders do not check their ids against a half-filled table.
    deals.Clear();
    manager.mLevelDataLoaded = false;
    TopMembers top;
    if (!Json::sax_parse(text.begin(), text.end(), &top)) return Fail(error, "not valid JSON");
    if (!top.topIsObject) return Fail(error, "expected one JSON object of deals by id");
    for (const auto& [name, value] : top.members) {
        const std::string where = "deal \"" + name + "\"";
        auto id = Helper::ReadInt(name);
        if (!id) return Fail(error, where + ": the name is not a deal id");
        if (!value.is_object() || !value.contains("stacks") || !value.contains("deck"))
            return Fail(error, where + ": needs the members 'stacks' and 'deck'");
        RoundData deal;
        std::string why;
        if (!RecordJson::FromJson(value, deal, JsonForm::TypedConverter, why)) return Fail(error, where + ", " + why);
        // The member name decides the id, whatever the deal's own value may have set.
        deal.id = *id;
        if (!DealText::CheckDeal(deal, why)) return Fail(error, where + ", " + why);
        deals.Set(*id, std::move(deal));  // a later member with the same id replaces the earlier
    }
    // Set once every deal has passed, before the cross-checks. If one of those fails, the result
    // is false but the deals stay in place.
    manager.mLevelDataLoaded = true;
    // The first failing table ends the chain, so error describes one problem. The alternative
    // order is optional and is skipped when it was never loaded.
    return CheckOrderIds(kLevelSort, manager.mLevelSorts, false, error) &&
           (!manager.mLevelSortAs || CheckOrderIds(kLevelSortA, *manager.mLevelSortAs, true, error)) &&
           CheckDailyIds(manager, error) && CheckHardIds(manager, error);
}

bool LevelTables::LoadLevelSort(DataManager& manager, std::string_view text, std::string& error) {
    // Cleared before parsing, so unreadable text leaves an empty order and not the previous one.
    manager.mLevelSorts.clear();
    auto rows = ReadOrderArray(text, error);
    if (!rows) return false;
    manager.mLevelSorts = std::move(*rows);
    return !manager.mLevelDataLoaded || CheckOrderIds(kLevelSort, manager.mLevelSorts, false, error);
}

bool LevelTables::LoadLevelSortA(DataManager& manager, std::string_view text, std::string& error) {
    // Parsed into a local first: text that cannot be read leaves the earlier alternative order as
    // it was.
    auto rows = CsvUtil::LoadObjects<LevelSort>(text, error, kLevelSortA);
    if (!rows) return false;
    manager.mLevelSortAs = std::move(*rows);
    return !manager.mLevelDataLoaded || CheckOrderIds(kLevelSortA, *manager.mLevelSortAs, true, error);
}

bool LevelTables::LoadLevelSortDaily(DataManager& manager, std::string_view text, std::string& error) {
    auto rows = ReadOrderArray(text, error);
    if (!rows) return false;
    std::vector<int> ids;
    for (const auto& r : *rows) ids.push_back(r.levelId);
    // Only the deal ids are kept; each row's own id is dropped. They are stored before the check
    // because CheckDailyIds reads them from the manager.
    manager.mLevelSortDailyChallengeInfo = std::move(ids);
    return !manager.mLevelDataLoaded || CheckDailyIds(manager, error);
}

bool LevelTables::LoadLevelSortHard(DataManager& manager, std::string_view text, std::string& error) {
    auto& table = manager.mLevelSortHardInfo;
    table.Clear();
    auto rows = CsvUtil::SimpleParseCsv(text, error);
    if (!rows) return false;
    std::size_t line = 1;
    for (const auto& [key, cells] : *rows) {
        const std::string where = "row " + std::to_string(++line);
        LevelSortHardInfo info;
        if (!IntCell(cells, "id", where, info.id, error) || !IntCell(cells, "sort", where, info.sort, error) ||
            !IntCell(cells, "levelID", where, info.levelID, error))
            return false;
        // A blank or absent type means the prize slot is unused, and its other two cells are not
        // read. Gaps close up: with only types 1 and 3 filled, the lists have two entries. All
        // three lists grow together, which keeps them parallel.
        for (int n = 1; n <= 4; ++n) {
            auto type = cells.find("prizeType" + std::to_string(n));
            if (type == cells.end() || IsBlank(type->second)) continue;
            int t = 0, id = 0, num = 0;
            if (!IntCell(cells, "prizeType" + std::to_string(n), where, t, error, TableRead::kFirstItemType,
                         TableRead::kLastItemType) ||
                !IntCell(cells, "prizeID" + std::to_string(n), where, id, error, -1, kMaxCount) ||
                !IntCell(cells, "prizeNum" + std::to_string(n), where, num, error, 0, kMaxCount))
                return false;
            info.prizeTypes.push_back(t);
            info.prizeIDs.push_back(id);
            info.prizeNums.push_back(num);
        }
        // Copied out before info is moved into the table, as the error message below still needs
        // it.
        const int id = info.id;
        if (!table.Add(id, std::move(info)))
            return Fail(error, where + ", column 'id': id " + std::to_string(id) + " is repeated");
    }
    // The rows are addressed by the player's count of hard wins, so their ids must be
    // exactly 0 .. count - 1.
    std::vector<std::pair<int, std::size_t>> ids;  // (id, line)
    std::size_t k = 0;
    for (const auto& [id, row] : table) ids.emplace_back(id, k++ + 2);
    // Repeated ids were refused above, so after sorting, id i at place i for each i proves a run
    // without gaps. Ids 0, 1, 3 fail at i = 2 with "id 3 leaves id 2 missing"; a negative id sorts
    // first and fails at i = 0. The paired line number still names the right row after the sort.
    std::sort(ids.begin(), ids.end());
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i].first != static_cast<int>(i))
            return Fail(error, "row " + std::to_string(ids[i].second) + ", column 'id': id " +
                                   std::to_string(ids[i].first) + " leaves id " + std::to_string(i) +
                                   " missing (ids must run 0, 1, 2, .. without gaps)");
    return !manager.mLevelDataLoaded || CheckHardIds(manager, error);
}

bool LevelTables::LoadCustomLevel(DataManager& manager, std::string_view text, std::string& error) {
    CustomLevelInfo info;
    if (!RecordJson::Read(text, info, JsonForm::ObjectMapping, error)) return false;
    for (std::size_t k = 0; k < info.CustomLevel.size(); ++k) {
        const auto& level = info.CustomLevel[k];
        // These four texts must parse as piles; guideStep is not checked here. The parsed piles
        // are thrown away, as the holder keeps the texts.
        const std::pair<const char*, const std::string*> piles[] = {
            {"site", &level.site}, {"draw", &level.draw}, {"deck", &level.deck}, {"anchor", &level.anchor}};
        for (const auto& [column, pile] : piles) {
            std::string why;
            if (!DealText::ParsePiles(*pile, why))
                return Fail(error, "CustomLevel " + JsonRow(k) + " (id " + std::to_string(level.id) + "), column '" +
                                       column + "': " + why);
        }
    }
    // Reached only when every level has passed, so a failed load keeps the earlier custom levels.
    manager.mCustomLevelInfo = std::move(info);
    return true;
}

DataManager::TableLoader LevelTables::LevelSortALoader() {
    return {0, "LoadLevelSortAConfig", kLevelSortA, &LevelTables::LoadLevelSortA};
}

// DataManager's deal-table operations.

engine::Task<bool> DataManager::LoadLevelSortAConfig() {
    // A list of one loader, run through the common LoadTables. It fills mLevelSortAs only; the
    // order in use changes when SetRoundOrderA is called afterwards.
    std::vector<TableLoader> loaders(1, LevelTables::LevelSortALoader());
    co_return co_await LoadTables(std::move(loaders));
}

void DataManager::SetRoundOrderA() {
    if (!mLevelSortAs) {
        engine::Log::Warning("DataManager: the alternative deal order is not loaded; the order stays");
        return;
    }
    // A copy, so the alternative order stays available. A later LoadLevelSort overwrites
    // mLevelSorts and so undoes the switch.
    mLevelSorts = *mLevelSortAs;
}

const LevelSortHardInfo* DataManager::GetReachLevelSortHardInfo() const {
    const int n = ClientManager::Instance().mUserData.completeHardDeals;
    // Null once the player has won as many hard deals as the table has rows. The size is cast to
    // int so that the comparison is signed.
    if (n >= static_cast<int>(mLevelSortHardInfo.size())) return nullptr;
    return mLevelSortHardInfo.Find(n);
}

std::optional<LevelSortHardInfo> DataManager::GetLevelSortHardInfo(int deals) const {
    const int count = static_cast<int>(mLevelSortHardInfo.size());
    if (deals < 0) return std::nullopt;
    if (deals < count) {
        const auto* row = mLevelSortHardInfo.Find(deals);
        return row ? std::optional(*row) : std::nullopt;
    }
    // Past the end, the last row stands in: with 30 rows, any count from 30 on gets row 29. In an
    // empty table this looks for id -1, which the loader never admits, and the result is empty.
    const auto* last = mLevelSortHardInfo.Find(count - 1);
    if (!last) return std::nullopt;
    ::LevelSortHardInfo copy = last->Copy();
    // Prizes of type 0 grow by a random multiple of 5: a count of 10 becomes 25 when Range gives
    // 3. Only the copy changes, and each call draws again, so a caller that shows and then grants
    // the prize must keep one result.
    for (std::size_t k = 0; k < copy.prizeTypes.size(); ++k)
        if (copy.prizeTypes[k] == 0) copy.prizeNums[k] += 5 * engine::Random::Range(0, 7);
    return copy;
}

bool DataManager::IsHardLevel() const {
    const auto& user = ClientManager::Instance().mUserData;
    const int n = user.completeHardDeals;
    const int count = static_cast<int>(mLevelSortHardInfo.size());
    // Beyond the table the count alone decides. With 30 rows, n = 50 is 20 past the end and
    // passes, while n = 40 is 10 past it and does not.
    if (n >= count) return n - count > 10 && (n - count) % 10 == 0;
    const auto* row = mLevelSortHardInfo.Find(n);
    // Within the table, the next hard row names in sort the number of completed deals at which it
    // is due; at any other number the deal is a normal one.
    return row && row->sort == user.completeDeals;
}

const CustomLevel* DataManager::GetCustomLevelByID(int id) const {
    // The loader does not refuse repeated ids, so the first match in file order wins. The pointer
    // leads into mCustomLevelInfo and must not be kept across a reload.
    for (const auto& level : mCustomLevelInfo.CustomLevel)
        if (level.id == id) return &level;
    return nullptr;
}

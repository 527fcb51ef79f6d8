/*
 * Turns the text of the shop tables into the product, coin pack and fish offer maps of
 * DataManager, and answers lookups over them. A GameTables loader returns false and puts the
 * reason in error, naming the product, row or column where one is at fault. Products pass through
 * a converter for their kind, which reads the contents, while the loader itself sets the members
 * common to all kinds. Fish offers need two steps in order: LoadFishShopConfig stores them, then
 * LoadFishShopPosConfig corrects their fishID from the position table.
 */
#include "data/tables/GameTables.h"
#include "data/codec/JsonFieldReader.h"
#include "data/codec/RecordJson.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "framework/helpers/Helper.h"

using namespace Assets::Scripts::Shop::Data;
using TableRead::Fail;

namespace {

// Reads one "kind,amount" text. "coin,100" gives ItemType::coin and 100, and the kind may also be
// a number, so "5,3" gives kind 5 and amount 3. Parts after the second are ignored.
bool Content(const std::string& text, ShopItemContent& out, std::string& error) {
    const auto parts = Helper::Cut(text, ',');
    if (parts.size() < 2)
        return Fail(error, "content \"" + text + "\" needs a kind and an amount separated by a comma");
    std::optional<ItemType> kind = EnumFromName<ItemType>(parts[0], false);
    // The number is tried only when the name is unknown. The range check comes before the cast,
    // because a cast alone would accept an integer that no ItemType has.
    if (!kind)
        if (auto n = Helper::ReadInt(parts[0]); n && *n >= TableRead::kFirstItemType && *n <= TableRead::kLastItemType)
            kind = static_cast<ItemType>(*n);
    // "none" is a valid enum name, so it can get through the name lookup and has to be refused
    // separately.
    if (!kind || *kind == ItemType::none)
        return Fail(error, "content \"" + text + "\": \"" + parts[0] + "\" is not an item kind");
    auto num = Helper::ReadInt(parts[1]);
    if (!num) return Fail(error, "content \"" + text + "\": \"" + parts[1] + "\" is not an integer");
    if (*num < 0 || *num > kMaxCount)
        return Fail(error, "content \"" + text + "\": " + parts[1] + " is outside " + CsvUtil::RangeText(0, kMaxCount));
    // Written only after both parts have passed, so a failed call leaves out as it was.
    out.itemType = *kind;
    out.num = *num;
    return true;
}

// Appends the contents in array order and stops at the first bad one. Entries read before it stay
// in out; the converters then drop the whole item, so no half-filled product is stored.
bool Contents(const Json& value, std::vector<ShopItemContent>& out, std::string& error) {
    if (!value.is_array()) return Fail(error, "column 'content': needs an array of content texts");
    for (const auto& e : value) {
        ShopItemContent c;
        if (!Content(Helper::JsonText(e), c, error)) return Fail(error, "column 'content': " + error);
        out.push_back(c);
    }
    return true;
}

// A price or a duration: a number from 0 up.
bool Number(const Json& value, const char* member, float& out, std::string& error) {
    constexpr double kMost = 1e6;
    auto f = Helper::ReadFloat(Helper::JsonText(value));
    if (!f)
        return Fail(error, std::string("column '") + member + "': \"" + Helper::JsonText(value) + "\" is not a number");
    // The negated form also refuses NaN, which fails both comparisons; testing for *f < 0 || *f >
    // kMost would let it through.
    if (!(*f >= 0 && *f <= kMost))
        return Fail(error, std::string("column '") + member + "': \"" + Helper::JsonText(value) + "\" is outside " +
                               CsvUtil::RangeText(0, kMost));
    out = *f;
    return true;
}

}  // namespace

// Needs detailImgName and content to be present, which LoadShopConfig checks first: value is
// const, so indexing cannot create a missing member.
std::shared_ptr<ShopItemBase> ToShopSingleItem(const Json& value, std::string& error) {
    auto item = std::make_shared<SingleItem>();
    item->detailImgName = Helper::JsonText(value["detailImgName"]);
    if (!Content(Helper::JsonText(value["content"]), item->shopItemContent, error)) {
        // Content knows only the text it was given, so the column name is added here. Contents
        // adds it by itself, which is why the other two converters pass its error on unchanged.
        error = "column 'content': " + error;
        return nullptr;
    }
    return item;
}

std::shared_ptr<ShopItemBase> ToShopMultiItem(const Json& value, std::string& error) {
    auto item = std::make_shared<MultipleItem>();
    item->detailImgName = Helper::JsonText(value["detailImgName"]);
    if (!Contents(value["content"], item->shopItemContents, error)) return nullptr;
    return item;
}

std::shared_ptr<ShopItemBase> ToShopLimitedTimeBag(const Json& value, std::string& error) {
    auto item = std::make_shared<LimitedTimeBag>();
    item->detailImgName = Helper::JsonText(value["detailImgName"]);
    if (!Contents(value["content"], item->shopItemContents, error)) return nullptr;
    // Only this kind has totalHours, so it is not in the loader's list of required members and
    // must be checked here before it is indexed.
    if (!value.contains("totalHours")) {
        error = "column 'totalHours': missing";
        return nullptr;
    }
    if (!Number(value["totalHours"], "totalHours", item->totalHours, error)) return nullptr;
    return item;
}

bool GameTables::LoadShopKeyConfig(DataManager& m, std::string_view text, std::string& error) {
    auto json = RecordJson::Parse(text, error);
    if (!json) return false;
    if (!json->is_array()) return Fail(error, "expected a JSON array of product ids");
    // Collected locally and moved in at the end, so a text that fails to parse or is not an array
    // leaves the previous ids in place.
    std::vector<std::string> ids;
    for (const auto& e : *json) ids.push_back(Helper::JsonText(e));
    m.shopKeyAllInfo = std::move(ids);
    return true;
}

bool GameTables::LoadShopConfig(DataManager& m, std::string_view text, std::string& error) {
    // Emptied before parsing, unlike the id list above. After a failure the map holds just the
    // products that came before the bad one, or nothing if the text did not parse.
    m.shopAllInfo.Clear();
    auto json = RecordJson::Parse(text, error);
    if (!json) return false;
    if (!json->is_object()) return Fail(error, "expected one JSON object of products by store id");
    for (const auto& [id, value] : json->items()) {
        const std::string where = "product \"" + id + "\"";
        if (!value.is_object()) return Fail(error, where + ": not an object");
        // This must run before the converters and the reads below, which index these members
        // without asking whether they exist.
        for (const char* member : {"type", "name", "desc", "price", "detailImgName", "content"})
            if (!value.contains(member)) return Fail(error, where + ", column '" + member + "': missing");
        const std::string typeText = Helper::JsonText(value["type"]);
        std::optional<ShopItemType> type = EnumFromName<ShopItemType>(typeText, false);
        // A kind given as a number is cast without a range check: "2" becomes limitedTime, while
        // "9" becomes a value with no enumerator and ends in the default case below.
        if (!type)
            if (auto n = Helper::ReadInt(typeText)) type = static_cast<ShopItemType>(*n);
        if (!type) return Fail(error, where + ", column 'type': \"" + typeText + "\" is not a product kind");
        std::shared_ptr<ShopItemBase> item;
        std::string why;
        switch (*type) {
            case ShopItemType::single: item = ToShopSingleItem(value, why); break;
            case ShopItemType::multi: item = ToShopMultiItem(value, why); break;
            case ShopItemType::limitedTime: item = ToShopLimitedTimeBag(value, why); break;
            // An unknown number is logged and its product skipped, and loading goes on. An unknown
            // name has already failed the whole table above.
            default: engine::Log::Error("ShopItem is null!"); continue;
        }
        if (!item) return Fail(error, where + ", " + why);
        // The common members are set through the base pointer before the item is moved into the
        // map, since item is empty after the move.
        item->type = *type;
        item->platformID = id;
        item->name = Helper::JsonText(value["name"]);
        item->desc = Helper::JsonText(value["desc"]);
        if (!Number(value["price"], "price", item->price, why)) return Fail(error, where + ", " + why);
        m.shopAllInfo.Add(id, std::move(item));
    }
    return true;
}

bool GameTables::LoadCoinShopConfig(DataManager& m, std::string_view text, std::string& error) {
    m.mCoinShopAllInfo.Clear();
    std::vector<CoinShopInfo> rows;
    if (!Objects(text, {"id", "coinNum", "tag", "tagValue", "iconName", "platformID"}, "csv/CoinShopConfig", rows,
                 error))
        return false;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        auto& r = rows[k];
        r.tagArr = Helper::Cut(r.tag, ',');
        r.tagValueArr = Helper::Cut(r.tagValue, ',');
        r.iconNameArr = Helper::Cut(r.iconName, ',');
        // Copied first because r is moved in the next statement, and the error message still needs
        // the id afterwards.
        const std::string id = r.platformID;
        if (!m.mCoinShopAllInfo.Add(id, std::move(r)))
            return Fail(error, "row " + std::to_string(k + 2) + ", column 'platformID': repeated product id " + id);
    }
    return true;
}

bool GameTables::LoadFishShopConfig(DataManager& m, std::string_view text, std::string& error) {
    m.mFishShopAllInfo.Clear();
    auto table = CsvUtil::SimpleParseCsv(text, error);
    if (!table) return false;
    for (const auto& [key, row] : *table) {
        const std::string where = TableRead::Where(key, *table);
        // The posID cell is read twice, as text and as an integer that serves as the first fishID.
        // A posID that is not an integer therefore fails the table.
        FishShopInfo info;
        if (!TableRead::IntCell(row, "id", where, info.id, error) ||
            !TableRead::TextCell(row, "posID", where, info.posID, error) ||
            !TableRead::IntCell(row, "posID", where, info.fishID, error) ||
            !TableRead::IntCell(row, "show", where, info.show, error, 0, 1) ||
            !TableRead::IntFamily(row, "coinPrice", 19, where, info.coinPrices, error, 0, kMaxCount))
            return false;
        // Hidden rows are dropped only after their cells were checked, so a bad cell in one still
        // fails the table. Their ids never reach the repeat check below.
        if (info.show != 1) continue;
        const int id = info.id;
        if (!m.mFishShopAllInfo.Add(id, std::move(info)))
            return Fail(error, where + ", column 'id': repeated shown offer " + std::to_string(id));
    }
    return true;
}

// Returns a pointer into the map's shared item, or null for an unknown id. The caller does not own
// it and must not keep it across a reload, which clears the map.
const ShopItemBase* DataManager::GetShopItemByPlatformID(const std::string& platformID) const {
    const auto* p = shopAllInfo.Find(platformID);
    return p ? p->get() : nullptr;
}

std::vector<CoinShopInfo> DataManager::GetCoinShopAllInfo() const {
    std::vector<CoinShopInfo> out;
    for (const auto& [id, c] : mCoinShopAllInfo) out.push_back(c);
    return out;
}

// Searches by fishID, not by the map's key, which is the offer id. The first match in map order
// wins, and the answer can change once LoadFishShopPosConfig has replaced the fishIDs.
const FishShopInfo* DataManager::GetFishShopInfo(int id) const {
    for (const auto& [k, f] : mFishShopAllInfo)
        if (f.fishID == id) return &f;
    return nullptr;
}

// Returns copies, so later changes to the stored offers, such as a replaced fishID, do not show in
// a list fetched earlier.
std::vector<FishShopInfo> DataManager::GetFishShopAllInfo() const {
    std::vector<FishShopInfo> out;
    for (const auto& [k, f] : mFishShopAllInfo) out.push_back(f);
    return out;
}

bool DataManager::LoadFishShopPosConfig() {
    // The filled optional marks the work as done. A failed attempt leaves it unset, so the next
    // call reads the table again. The offers must be loaded before the first successful call, as
    // later calls return here without touching them.
    if (mFishShopPosAllInfo) return true;
    const std::string path = std::string("csv/") + "New_FishShopPosConfig";
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("DataManager: LoadFishShopPosConfig failed: table \"", path, "\" is missing");
        return false;
    }
    std::string error;
    auto rows = CsvUtil::LoadObjects<FishShopPosInfo>(*text, error, path);
    if (!rows) {
        engine::Log::Error("DataManager: LoadFishShopPosConfig failed: table \"", path, "\": ", error);
        return false;
    }
    mFishShopPosAllInfo.emplace();
    for (auto& r : *rows) mFishShopPosAllInfo->Set(r.posID, r);
    // Joins the tables by offer id: offer 7 looks up "7", and if that position has fishID 12, the
    // offer's fishID becomes 12. Offers without a position keep the number from their own posID
    // cell.
    for (auto& [id, offer] : mFishShopAllInfo)
        if (const auto* pos = mFishShopPosAllInfo->Find(std::to_string(offer.id))) offer.fishID = pos->fishID;
    return true;
}

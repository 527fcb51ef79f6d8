/*
 * Turns the texts of the caged-fish and gift-box tables into rows held by the DataManager, and
 * answers lookups on them. Both loaders empty their map, parse one JSON object, then check and
 * store it row by row. The box loader hands its reward texts to GetRewardStr, which also writes
 * the box's feed count into the tank and decoration tables, so those must be filled earlier. The
 * lookups walk the boxes in the map's iteration order and return pointers into the map, or null.
 */
#include "data/tables/GameTables.h"
#include "data/codec/JsonFieldReader.h"
#include "data/codec/RecordJson.h"
#include "engine/platform/Log.h"
#include "framework/helpers/Helper.h"

using TableRead::Fail;

bool GameTables::LoadUnlockFishConfig(DataManager& m, std::string_view text, std::string& error) {
    m.unlockFishAllInfo.Clear();
    auto json = RecordJson::Parse(text, error);
    if (!json) return false;
    if (!json->is_object()) return Fail(error, "expected one JSON object of caged fish by \"Fish_NN\"");
    for (const auto& [key, value] : json->items()) {
        const std::string where = "row \"" + key + "\"";
        if (!value.is_object()) return Fail(error, where + ": not an object");
        UnlockFishInfo info;
        auto id = value.find("id");
        if (id == value.end() || !id->is_string())
            return Fail(error, where + ", column 'id': needs the fish id as a JSON text");
        info.id = id->get<std::string>();
        // The digit test comes first because it also refuses a sign or blanks, as in "-3"; ReadInt
        // then has to accept the digits as an int.
        if (info.id.empty() || info.id.find_first_not_of("0123456789") != std::string::npos ||
            !Helper::ReadInt(info.id)) {
            // One bad row leaves the others usable: it is left out, so the rescue ends
            // before it.
            engine::Log::Error("Data/UnlockFish, ", where, ", column 'id': \"", info.id,
                               "\" is not a decimal fish id; the row is skipped");
            continue;
        }
        auto keys = value.find("KeyNum");
        if (keys == value.end() || !keys->is_number_integer())
            return Fail(error, where + ", column 'KeyNum': needs a JSON integer");
        info.KeyNum = keys->get<int>();
        if (info.KeyNum < 0 || info.KeyNum > kMaxCount)
            return TableRead::OutOfRange(where, "KeyNum", keys->dump(), 0, kMaxCount, error);
        // Rows are stored under their JSON key, not the fish id, because GetUnlockFishInfo looks
        // them up by that key. A failure here or above leaves the rows already added in the map.
        if (!m.unlockFishAllInfo.Add(key, std::move(info))) return Fail(error, where + ": repeated key");
    }
    return true;
}

bool GameTables::LoadFishBoxConfig(DataManager& m, std::string_view text, std::string& error) {
    m.fishBoxAllInfo.Clear();
    auto json = RecordJson::Parse(text, error);
    if (!json) return false;
    if (!json->is_object()) return Fail(error, "expected one JSON object of gift boxes");
    for (const auto& [key, value] : json->items()) {
        const std::string where = "row \"" + key + "\"";
        if (!value.is_object()) return Fail(error, where + ": not an object");
        FishBoxData box;
        // Both columns are checked before either is read: operator[] on a const JSON object must
        // not be given a key that is absent.
        for (const char* field : {"id", "feed_num"}) {
            auto it = value.find(field);
            if (it == value.end() || !it->is_number_integer())
                return Fail(error, where + ", column '" + field + "': needs a JSON integer");
        }
        box.id = value["id"].get<int>();
        box.feed_num = value["feed_num"].get<int>();
        // The feed count that earns a box (for the default box, the feedings between two).
        if (box.feed_num < 1 || box.feed_num > kMaxCount)
            return TableRead::OutOfRange(where, "feed_num", value["feed_num"].dump(), 1, kMaxCount, error);
        // The image is optional: when it is absent or not a text, img stays empty and the row
        // still loads.
        if (auto img = value.find("img"); img != value.end() && img->is_string()) box.img = img->get<std::string>();
        auto reward = value.find("reward");
        if (reward == value.end() || !reward->is_array() || reward->size() < 3)
            return Fail(error, where + ", column 'reward': needs an array of at least three reward texts");
        std::vector<std::string> texts;
        // Exactly the first three rewards are taken; further entries in the array are ignored.
        for (std::size_t i = 0; i < 3; ++i) texts.push_back(Helper::JsonText((*reward)[i]));
        std::string why;
        // Runs before the box is stored, so feed counts already written to tanks and decorations
        // remain even if the box is then refused as a repeat.
        if (!m.GetRewardStr(texts, box.rewards, box.feed_num, why))
            return Fail(error, where + ", column 'reward': " + why);
        // Copied out first because the box is moved into the map, while the id is still needed as
        // the key and in the message.
        const int id = box.id;
        if (!m.fishBoxAllInfo.Add(id, std::move(box)))
            return Fail(error, where + ", column 'id': repeated box id " + std::to_string(id));
    }
    return true;
}

bool DataManager::GetRewardStr(const std::vector<std::string>& rewardStrArr, std::vector<BoxDetail>& reward,
                               int feedNum, std::string& error) {
    // Starts from an empty list; on failure it holds the rewards read before the broken text.
    reward.clear();
    for (const auto& text : rewardStrArr) {
        const auto parts = Helper::Cut(text, ',');
        if (parts.size() < 2) return Fail(error, "\"" + text + "\" needs a kind and a number separated by a comma");
        // The kind may be given by name or by number. The name is tried first, and a number counts
        // only inside the known range, so the cast can't produce a kind outside it.
        std::optional<ItemType> kind = EnumFromName<ItemType>(parts[0], false);
        if (!kind) {
            auto n = Helper::ReadInt(parts[0]);
            if (n && *n >= TableRead::kFirstItemType && *n <= TableRead::kLastItemType)
                kind = static_cast<ItemType>(*n);
        }
        if (!kind || *kind == ItemType::none)
            return Fail(error, "\"" + text + "\": \"" + parts[0] + "\" is not an item kind");
        auto number = Helper::ReadInt(parts[1]);
        if (!number) return Fail(error, "\"" + text + "\": \"" + parts[1] + "\" is not an integer");
        // The same range applies to amounts and to ids, since the kind is looked at only
        // afterwards.
        if (*number < 0 || *number > kMaxCount)
            return Fail(error, "\"" + text + "\": " + parts[1] + " is outside " + CsvUtil::RangeText(0, kMaxCount));
        BoxDetail d;
        d.itemType = *kind;
        // For a building or scene the number is an id, for other kinds an amount. A building text
        // with 12 in a box of feed count 30 gives id 12, num 1, and records 30 in decoration 12; a
        // kind counted by amount gives num 12 and leaves id at -1.
        if (*kind == ItemType::building || *kind == ItemType::scene) {
            d.id = *number;
            const bool ok =
                *kind == ItemType::scene ? SetSceneInfo(d.id, feedNum) : SetArchitectureFeedNum(d.id, feedNum);
            if (!ok)
                return Fail(error, "\"" + text + "\": " + (*kind == ItemType::scene ? "tank " : "decoration ") +
                                       std::to_string(d.id) + " is not in its table");
        } else {
            d.num = *number;
        }
        reward.push_back(d);
    }
    return true;
}

const UnlockFishInfo* DataManager::GetUnlockFishInfo(int index) const {
    std::string n = std::to_string(index);
    // Pads to two digits to match the row keys: 7 finds "Fish_07", 12 finds "Fish_12".
    if (n.size() < 2) n = "0" + n;
    return unlockFishAllInfo.Find("Fish_" + n);
}

const FishBoxData* DataManager::GetBoxReward(int feedNum) const {
    // Needs an exact match, so a feed count lying between two boxes gives null.
    for (const auto& [id, box] : fishBoxAllInfo)
        if (box.feed_num != -1 && box.feed_num == feedNum) return &box;
    return nullptr;
}

const FishBoxData* DataManager::GetDefaultBoxReward() const {
    for (const auto& [id, box] : fishBoxAllInfo)
        if (box.id == -1) return &box;
    return nullptr;
}

int DataManager::GetMaxFeedTimes() const {
    int max = 0;
    for (const auto& [id, box] : fishBoxAllInfo) {
        // Returns the feed count of the last box before the default one, without comparing values.
        // Counts 10, 30, 60 and then the default give 60, which is the maximum only while the rows
        // rise and the default box follows them. An empty table gives 0.
        if (box.id == -1) break;
        max = box.feed_num;
    }
    return max;
}

const FishBoxData* DataManager::GetNearBoxReward(int feedNum) const {
    // Takes the first larger count, not the smallest, so this too relies on rising rows. With 10,
    // 30, 60, a feed count of 30 gives the box at 60, and 60 gives null.
    for (const auto& [id, box] : fishBoxAllInfo)
        if (box.id != -1 && box.feed_num > feedNum) return &box;
    return nullptr;
}

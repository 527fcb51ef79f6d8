/*
 * Reads the user configuration text, checks it and fills the record the rest of the game reads.
 * LoadUserConfig fetches the text and passes it to Parse, which goes through the sections and uses
 * a SectionReader for the plain integer ones. After the sections, Parse checks that the required
 * ones were present and that certain lists are long enough. The first problem ends the parse with
 * a message, which LoadUserConfig logs, and the manager counts as loaded only after a full
 * success.
 */
#include "data/tables/ConfigManager.h"

#include <set>

#include "data/codec/CsvUtil.h"
#include "data/codec/JsonFieldReader.h"
#include "data/codec/RecordJson.h"
#include "engine/resources/ResourcesAsync.h"
#include "engine/platform/Log.h"

namespace Assets::Scripts::Config {

namespace {

// A value read as an integer: a JSON number without fraction, or a text of digits.
bool ReadInt(const Json& v, int& out) {
    // A JSON number is parsed from its printed text, so 5 and "5" go through the same parser and
    // the same limits. 5.0 is a floating-point value in JSON terms and is refused.
    std::optional<int> n;
    if (v.is_number_integer() || v.is_number_unsigned()) n = Helper::ReadInt(v.dump());
    else if (v.is_string()) n = Helper::ReadInt(v.get<std::string>());
    if (!n) return false;
    out = *n;
    return true;
}

// Reads the integer values of one section. It holds references to the section and to the caller's
// error text, so it must not outlive them. Each reader sets its output only after the whole value
// has passed; otherwise it returns false with the message set.
struct SectionReader {
    const Json& section;
    std::string name;
    std::string& error;

    // The pointer returned leads into the parsed document and is valid only as long as that lives.
    const Json* Key(const char* key) {
        auto it = section.find(key);
        if (it == section.end()) {
            error = "\"" + name + "\" has no \"" + key + "\"";
            return nullptr;
        }
        return &*it;
    }
    // The default range refuses negative values; a caller needing a stricter minimum passes lo.
    bool Int(const char* key, int& out, int lo = 0, int hi = kMaxCount) {
        const Json* v = Key(key);
        if (!v) return false;
        int n = 0;
        if (!ReadInt(*v, n)) return Bad(key);
        if (n < lo || n > hi) return OutOfRange(key, v->dump(), lo, hi);
        out = n;
        return true;
    }
    // A text of integers separated by commas ("120,3"), each in [lo, hi].
    bool IntText(const char* key, std::vector<int>& out, int lo = 0, int hi = kMaxCount) {
        const Json* v = Key(key);
        if (!v) return false;
        // A value that is not a text is printed first, so a bare 120 gives a list of one.
        std::string text = v->is_string() ? v->get<std::string>() : v->dump();
        std::vector<int> list;
        std::size_t start = 0;
        while (true) {
            auto comma = text.find(',', start);
            // For "120,3" the first comma is at 3, giving "120"; then start is 4 and no comma is
            // found. The length npos - 4 is far too large, and substr cuts it to the end of the
            // text, giving "3". start never passes the text's size, so substr can't throw.
            auto piece = Helper::ReadInt(std::string_view(text).substr(start, comma - start));
            if (!piece) return Bad(key);
            if (*piece < lo || *piece > hi) return OutOfRange(key, std::to_string(*piece), lo, hi);
            list.push_back(*piece);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        out = std::move(list);
        return true;
    }
    bool IntArray(const char* key, std::vector<int>& out, int lo = 0, int hi = kMaxCount) {
        const Json* v = Key(key);
        if (!v) return false;
        if (!v->is_array()) return Bad(key);
        std::vector<int> list;
        // An empty array passes with an empty list; Parse decides which lists need a value.
        for (const auto& e : *v) {
            int n = 0;
            if (!ReadInt(e, n)) return Bad(key);
            if (n < lo || n > hi) return OutOfRange(key, e.dump(), lo, hi);
            list.push_back(n);
        }
        out = std::move(list);
        return true;
    }
    // Returns false, as OutOfRange does, so that a reader can set the message and leave in one
    // statement.
    bool Bad(const char* key) {
        error = "\"" + name + "\".\"" + key + "\" is not an integer value";
        return false;
    }
    bool OutOfRange(const char* key, const std::string& value, int lo, int hi) {
        error = "\"" + name + "\".\"" + key + "\": " + value + " is outside " + CsvUtil::RangeText(lo, hi);
        return false;
    }
};

}  // namespace

bool ConfigManager::Parse(std::string_view text, Config::UserConfig& out, std::string& error) {
    auto root = RecordJson::Parse(text, error);
    if (!root) return false;
    if (!root->is_object()) {
        error = "the top level is not an object";
        return false;
    }
    // Values are gathered in a local record and moved to out at the very end, so a failed parse
    // leaves out as it was.
    Config::UserConfig config;
    std::set<std::string> seen;
    for (const auto& [key, section] : root->items()) {
        static const std::set<std::string> kSections{"user", "cost", "video", "fish", "level_video", "system"};
        // A section outside the set is skipped whatever its type, while a known one must be an
        // object.
        if (!kSections.count(key)) continue;
        if (!section.is_object()) {
            error = "section \"" + key + "\" is not an object";
            return false;
        }
        seen.insert(key);
        SectionReader r{section, key, error};
        if (key == "user") {
            User user;
            if (!RecordJson::FromJson(section, user, JsonForm::ObjectMapping, error)) {
                // Puts the section name in front, so the message points to its section as those of
                // SectionReader do.
                error = "\"user\"." + error;
                return false;
            }
            config.user = user;
        } else if (key == "cost") {
            Cost cost;
            // The chain stops at the first failed read, so the message belongs to that key.
            if (!r.IntText("hint", cost.hint) || !r.IntText("back", cost.back) || !r.IntText("food", cost.food) ||
                !r.IntArray("relife", cost.relife))
                return false;
            config.cost = cost;
        } else if (key == "fish") {
            Fish fish;
            // The hunger scale divides in the eating code: a fish is full at 1 at least.
            if (!r.IntArray("love", fish.love) || !r.Int("hungryFull", fish.hungryFull, 1) ||
                !r.Int("AddLove", fish.AddLove))
                return false;
            config.fish = fish;
        } else if (key == "level_video") {
            LevelVedio lv;
            if (!r.IntArray("randomRate", lv.randomRate) || !r.Int("frq", lv.frq) || !r.Int("limit", lv.limit))
                return false;
            config.levelVedio = lv;
        } else if (key == "system") {
            System sys;
            if (!r.Int("dailychallenge", sys.dailychallenge)) return false;
            config.system = sys;
        }
    }
    // The readers of these values index them without checks: a missing section or a short
    // list is a broken file, not something to discover later in play.
    for (const char* needed : {"user", "cost", "fish", "level_video", "system"})
        if (!seen.count(needed)) {
            error = std::string("section \"") + needed + "\" is missing";
            return false;
        }
    // Must come before the pack check below, which reads element 1. In each pack element 0 is the
    // price and element 1 the count.
    if (config.cost.hint.size() < 2 || config.cost.back.size() < 2 || config.cost.food.size() < 2) {
        error = "\"cost\": hint, back and food need a price and a count";
        return false;
    }
    // IntText lets 0 through for both numbers, so the count is checked here: "0,3" passes as a
    // free pack of three, "120,0" is refused.
    for (const auto& [key, pack] : {std::pair{"hint", &config.cost.hint}, std::pair{"back", &config.cost.back},
                                    std::pair{"food", &config.cost.food}})
        if ((*pack)[1] < 1) {
            error = std::string("\"cost\".\"") + key + "\": a pack holds 1 item at least, got " +
                    std::to_string((*pack)[1]);
            return false;
        }
    if (config.cost.relife.empty() || config.levelVedio.randomRate.empty()) {
        error = "\"cost\".\"relife\" and \"level_video\".\"randomRate\" need at least one value";
        return false;
    }
    out = std::move(config);
    return true;
}

engine::Task<bool> ConfigManager::LoadUserConfig() {
    auto text = co_await engine::LoadTextAsync(kResourcePath);
    // Parse doesn't touch the record when it fails, so this reset is what leaves default values
    // instead of those of an earlier load. It happens after the wait; until the text arrives,
    // readers still see the old record.
    userConfig = Config::UserConfig{};
    if (!text) {
        engine::Log::Error("ConfigManager: \"", kResourcePath, "\" is missing");
        co_return false;
    }
    std::string error;
    if (!Parse(*text, userConfig, error)) {
        engine::Log::Error("ConfigManager: \"", kResourcePath, "\" is broken: ", error);
        co_return false;
    }
    loaded_ = true;
    co_return true;
}

engine::Task<bool> ConfigManager::Init() { co_return co_await LoadUserConfig(); }

}  // namespace Assets::Scripts::Config

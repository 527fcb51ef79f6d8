/*
 * Turns a JSON rank list into sorted rows and works out where a player stands against them.
 * ReadRankJson passes the remote text and then, if need be, the built-in text through the same
 * ParseRankJson, so both are checked alike. The descending order that parsing leaves is what the
 * later lookups depend on: GetSelfIndex stops at the first match, and GetRank takes the last row
 * as the lowest. Nothing is kept between calls; the rows belong to the caller.
 */
#include "home/LeaderBoardRanks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace Assets::Scripts::LeaderBoard {
namespace {

constexpr const char* kOwner = "LeaderBoard";

// Text must be a decimal number from end to end: "12" gives 12, while "12a", " 12", "+12" and ""
// give nothing. A JSON 5.0 is refused too, since it is not stored as an integer.
std::optional<int> WholeNumber(const nlohmann::json& v) {
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return static_cast<int>(n);
    }
    if (!v.is_string()) return std::nullopt;
    const std::string& s = v.get_ref<const std::string&>();
    int n = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, n);
    if (ec != std::errc() || ptr != end || s.empty()) return std::nullopt;
    return n;
}

// A text field: a text as it stands, a number as its decimal text.
std::optional<std::string> TextOf(const nlohmann::json& v, bool nullIsEmpty) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return v.dump();
    if (nullIsEmpty && v.is_null()) return std::string();
    return std::nullopt;
}

// Commas go in from the right, so the positions still to come don't shift: 1234567 becomes
// "1234,567" at i = 4, then "1,234,567" at i = 1.
std::string Grouped(long long n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return n < 0 ? "-" + digits : digits;
}

}  // namespace

std::optional<std::vector<RankData>> LeaderBoardRanks::ParseRankJson(std::string_view text, const std::string& source) {
    // With exceptions off, malformed text yields a discarded value, which is not an array and so
    // takes the refusal below.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        engine::Log::Error(kOwner, ": the rank list ", source, " is not a JSON array");
        return std::nullopt;
    }
    std::vector<RankData> rows;
    rows.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& row = list[i];
        auto refuse = [&](const std::string& why) {
            engine::Log::Error(kOwner, ": the rank list ", source, ", row ", i, ": ", why);
            return std::nullopt;
        };
        if (!row.is_object()) return refuse("not an object");
        for (const char* key : {"user_level", "user_game_name", "user_game_picture", "#account_id"})
            if (!row.contains(key)) return refuse(std::string("no \"") + key + "\"");
        const auto level = WholeNumber(row["user_level"]);
        if (!level) return refuse("\"user_level\" is not a whole number");
        const auto name = TextOf(row["user_game_name"], false);
        const auto picture = TextOf(row["user_game_picture"], true);
        const auto id = TextOf(row["#account_id"], false);
        if (!name || !picture || !id) return refuse("a name, picture or id that is not a text");
        rows.push_back({*level, *name, *picture, *id});
    }
    // Rows of equal level keep the order they had in the list.
    std::stable_sort(rows.begin(), rows.end(), [](const RankData& a, const RankData& b) { return a.level > b.level; });
    return rows;
}

bool LeaderBoardRanks::ReadRankJson(const std::string& path, std::vector<RankData>& target, const std::string& remote) {
    target.clear();
    if (!remote.empty()) {
        if (auto rows = ParseRankJson(remote, "\"rank_json\"")) {
            target = std::move(*rows);
            return true;
        }
        engine::Log::Warning(kOwner, ": the remote rank list is refused; the built-in one is shown");
    }
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error(kOwner, ": the built-in rank list \"", path, "\" is missing");
        return false;
    }
    auto rows = ParseRankJson(*text, "\"" + path + "\"");
    if (!rows) return false;
    target = std::move(*rows);
    return true;
}

int LeaderBoardRanks::GetSelfIndex(const std::vector<RankData>& rows, int score) {
    // Equal levels count as reached, so the player goes ahead of them: score 50 against 80, 50, 50
    // gives index 1.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].level <= score) return static_cast<int>(i);
    return -1;
}

// The result is how many levels one place is worth; the closer the score is to the last row, the
// larger it is. With standard 100 and 500 players the unit is 0.2: score 95 gives 1000 * 0.2 =
// 200, score 40 gives 2 * 0.2 = 0.4. Gaps from 0.7 of the standard up, and negative ones, keep
// factor 1.
float LeaderBoardRanks::GetInterval(int standard, int curScore, int playersNum) {
    const double s = standard;
    const double diff = s - curScore;
    // A list without a player count counts as one player a step.
    const double unit = s / std::max(playersNum, 1);
    double factor = 1;
    if (diff >= 0 && diff < 0.1 * s) factor = 1000;
    else if (diff >= 0.1 * s && diff < 0.2 * s) factor = 250;
    else if (diff >= 0.2 * s && diff < 0.3 * s) factor = 50;
    else if (diff >= 0.3 * s && diff < 0.45 * s) factor = 10;
    else if (diff >= 0.45 * s && diff < 0.55 * s) factor = 4;
    else if (diff >= 0.55 * s && diff < 0.7 * s) factor = 2;
    return static_cast<float>(factor * unit);
}

int LeaderBoardRanks::GetRank(const std::vector<RankData>& rows, int score, int playersNum, int state) {
    if (state != 0) return 0;
    if (rows.empty()) return 1;
    const int standard = rows.back().level;
    const float interval = GetInterval(standard, score, playersNum);
    // A last row at level 0 or below gives no interval: one step behind the list.
    double a = 1;
    if (interval > 0 && std::isfinite(interval)) a = std::ceil(static_cast<double>(standard - score) / interval);
    // At least one step is added, so the rank falls behind the whole list. Standard 100, score 40
    // and interval 0.4 give 150 steps. Both caps keep the cast to int within range.
    const double steps = a > 1 ? std::min(a, 1e9) : 1;
    return static_cast<int>(std::min<double>(static_cast<double>(rows.size()) + steps, INT32_MAX));
}

// The digit count of the floored number picks the unit before any rounding, so 999999 has six
// digits and becomes "1,000 K", not "1 M".
std::string LeaderBoardRanks::NumberUnit(float num) {
    std::string s = std::to_string(static_cast<long long>(std::floor(num)));
    if (s.size() >= 7) return Grouped(std::llround(num / 1000000.0)) + " M";
    if (s.size() >= 4) return Grouped(std::llround(num / 1000.0)) + " K";
    return s;
}

}  // namespace Assets::Scripts::LeaderBoard

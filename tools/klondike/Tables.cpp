/*
 * Reads, writes and checks the content tables, which are kept as JSON and CSV files. Loading
 * passes each file's text to its reader, which fills rows or returns a text naming the first
 * error; saving builds every text first and then replaces the files one by one. Readers judge only
 * the form of a table, such as missing members or values that are not integers. Whether the tables
 * agree with each other is left to checkContent, which gathers all problems in a list instead of
 * stopping at the first.
 */
#include "tools/klondike/Tables.h"

#include "tools/klondike/Difficulty.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

namespace klondike {

using Json = nlohmann::ordered_json;

namespace {

// A decimal integer with optional sign and surrounding spaces.
bool parseInt(std::string_view s, int& value) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // from_chars accepts a minus sign but no plus sign, so the plus is dropped first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be a number, so "12x" is refused, as is a number too large for int.
    // value may have been written by then (12 for "12x"), so use it only when the result is true.
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

// A missing cell counts as a bad number, which lets callers treat both with one test.
bool parseCell(const std::string* cell, int& value) { return cell && parseInt(*cell, value); }

std::optional<Json> parseJson(std::string_view text) {
    // With exceptions off, a syntax error comes back as a discarded value, which becomes an empty
    // optional here.
    Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// Goes by the type the parser chose, so 3 passes while 3.0 is a float and does not.
bool isInt(const Json& j) { return j.is_number_integer() || j.is_number_unsigned(); }

std::string readFile(const std::filesystem::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    // Tells only whether the file could be opened. An empty file is ok here and gives an empty
    // text, which is left to the reader to judge.
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One cell text by column name, or nothing when the row lacks it.
struct CsvTable {
    // Column names with their spaces removed, in file order.
    std::vector<std::string> header;
    // A row may be shorter than the header but never longer; readCsvTable refuses the latter.
    std::vector<std::vector<std::string>> rows;

    // Gives a pointer into row, valid only as long as row is unchanged. Null means that the column
    // is not in the header or the row ends before it; a cell that is present but empty gives a
    // pointer to an empty string. If a name appears twice in the header, the first one counts.
    const std::string* cell(const std::vector<std::string>& row, std::string_view name) const {
        for (std::size_t i = 0; i < header.size() && i < row.size(); ++i)
            if (header[i] == name) return &row[i];
        return nullptr;
    }
};

std::optional<std::string> readCsvTable(std::string_view text, CsvTable& out) {
    auto lines = splitCsv(text);
    if (lines.empty()) return "no header line";
    out.header = std::move(lines.front());
    // Lets a header such as "id, levelId" match the plain names the readers ask for. Only spaces
    // go; upper and lower case still matter.
    for (auto& name : out.header) name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) return "line " + std::to_string(i + 1) + " is empty";
        if (lines[i].size() > out.header.size())
            return "line " + std::to_string(i + 1) + " has more cells than the header";
        out.rows.push_back(std::move(lines[i]));
    }
    return std::nullopt;
}

}  // namespace

// ---- writers --------------------------------------------------------------

std::string writeLevels(const std::vector<LevelRow>& rows) {
    // One deal per line keeps the file readable and its diffs small.
    std::string out = "{\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // ordered_json keeps the members in the order given here, so the same rows always give the
        // same text.
        Json value = {{"stacks", rows[i].stacks}, {"deck", rows[i].deck}, {"lv", rows[i].lv}};
        out += "  " + Json(std::to_string(rows[i].id)).dump() + ": " + value.dump();
        // The comma goes after every row but the last, as JSON allows no trailing comma. Without
        // rows the result is still a valid empty object.
        out += i + 1 < rows.size() ? ",\n" : "\n";
    }
    return out + "}\n";
}

std::string writeOrderJson(const std::vector<OrderRow>& rows) {
    std::string out = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A braced list of pairs that start with a text becomes a JSON object, not an array.
        out += "  " + Json{{"id", rows[i].id}, {"levelId", rows[i].levelId}}.dump();
        out += i + 1 < rows.size() ? ",\n" : "\n";
    }
    return out + "]\n";
}

std::string writeOrderCsv(const std::vector<OrderRow>& rows) {
    std::string out = "id,levelId\n";
    for (const auto& r : rows) out += std::to_string(r.id) + "," + std::to_string(r.levelId) + "\n";
    return out;
}

std::string writeHardCsv(const std::vector<HardRow>& rows) {
    std::size_t prizes = 0;
    // The header gets as many prize groups as the row with the most prizes needs. Rows with fewer
    // prizes simply end earlier, and readHardCsv takes the cells they lack as no prize.
    for (const auto& r : rows) prizes = std::max(prizes, r.prizeTypes.size());
    std::string out = "id,sort,levelID";
    for (std::size_t n = 1; n <= prizes; ++n) {
        const auto k = std::to_string(n);
        out += ",prizeType" + k + ",prizeID" + k + ",prizeNum" + k;
    }
    out += "\n";
    for (const auto& r : rows) {
        out += std::to_string(r.id) + "," + std::to_string(r.sort) + "," + std::to_string(r.levelID);
        // The length of prizeTypes rules the loop, so prizeIDs and prizeNums must be at least as
        // long.
        for (std::size_t k = 0; k < r.prizeTypes.size(); ++k)
            out += "," + std::to_string(r.prizeTypes[k]) + "," + std::to_string(r.prizeIDs[k]) + "," +
                   std::to_string(r.prizeNums[k]);
        out += "\n";
    }
    return out;
}

std::string writeCustomLevels(const std::vector<CustomLevelRow>& rows) {
    Json list = Json::array();
    for (const auto& r : rows)
        list.push_back({{"id", r.id},
                        {"site", r.site},
                        {"draw", r.draw},
                        {"deck", r.deck},
                        {"anchor", r.anchor},
                        {"guideStep", r.guideStep}});
    // Wraps the list in an object with one member, the form readCustomLevels expects, indented by
    // two spaces.
    return Json{{"CustomLevel", list}}.dump(2) + "\n";
}

// ---- readers --------------------------------------------------------------

std::vector<std::vector<std::string>> splitCsv(std::string_view text) {
    std::vector<std::vector<std::string>> lines;
    std::size_t pos = 0;
    // Ends as soon as the text is used up, so "a\n" gives one line and an empty text gives none.
    while (pos < text.size()) {
        // Lines are cut before quotes are looked at, so a quoted cell cannot hold a line break.
        // LF, CR and CR LF each end a line, the last pair counting as one break.
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        if (end == text.size()) pos = end;
        else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') pos = end + 2;
        else pos = end + 1;

        std::vector<std::string> cells;
        std::size_t i = 0;
        // Every pass starts at the beginning of a cell. "a,,b" gives three cells, but "a," gives
        // only one, because nothing follows the comma; cell() then returns null for the column
        // after it.
        while (i < line.size()) {
            if (line[i] == ',') {  // empty cell
                cells.emplace_back();
                ++i;
                continue;
            }
            if (line[i] == '"') {  // quoted cell, if it closes
                std::size_t j = i + 1;
                bool closed = false;
                while (j < line.size()) {
                    if (line[j] == '"') {
                        // A doubled quote belongs to the cell and does not close it, so both
                        // characters are stepped over.
                        if (j + 1 < line.size() && line[j + 1] == '"') {
                            j += 2;
                            continue;
                        }
                        closed = j > i + 1;
                        break;
                    }
                    ++j;
                }
                if (closed) {
                    cells.emplace_back(line.substr(i + 1, j - i - 1));
                    i = j + 1;
                    // Steps over the separator after the closing quote; otherwise the next pass
                    // would take it for an empty cell.
                    if (i < line.size() && line[i] == ',') ++i;
                    continue;
                }
            }
            // Also takes a cell whose opening quote never closes: "ab,c with a single leading
            // quote is split at the comma like any other text, with the quote kept.
            std::size_t j = line.find(',', i);  // plain cell
            if (j == std::string_view::npos) j = line.size();
            cells.emplace_back(line.substr(i, j - i));
            i = j < line.size() ? j + 1 : j;
        }
        // A blank line is kept as an empty list of cells, which is how readCsvTable notices it.
        lines.push_back(std::move(cells));
    }
    return lines;
}

std::optional<std::string> readLevels(std::string_view text, std::vector<LevelRow>& out) {
    auto json = parseJson(text);
    if (!json || !json->is_object()) return "not a JSON object";
    // Cleared only once the outer form is right, so a text that is no object leaves the old rows
    // in place. An error further down leaves out holding the rows read before it.
    out.clear();
    for (const auto& [name, value] : json->items()) {
        int id = 0;
        // The member name is the deal's id, written as a text because JSON names must be texts.
        if (!parseInt(name, id)) return "member name \"" + name + "\" is not an integer";
        if (!value.is_object() || !value.contains("stacks") || !value["stacks"].is_string() ||
            !value.contains("deck") || !value["deck"].is_string())
            return "deal " + name + " lacks the texts stacks and deck";
        LevelRow row{id, value["stacks"].get<std::string>(), value["deck"].get<std::string>(), 0};
        // lv is optional and stays 0 when absent, but a value of another type is an error and not
        // ignored.
        if (value.contains("lv")) {
            if (!isInt(value["lv"])) return "deal " + name + " has an lv that is not an integer";
            row.lv = value["lv"].get<int>();
        }
        out.push_back(std::move(row));
    }
    return std::nullopt;
}

std::optional<std::string> readOrderJson(std::string_view text, std::vector<OrderRow>& out) {
    auto json = parseJson(text);
    if (!json || !json->is_array()) return "not a JSON array";
    out.clear();
    for (const auto& e : *json) {
        // Each good element adds one row, so out.size() is the zero-based index of the element
        // being read.
        if (!e.is_object() || !e.contains("id") || !isInt(e["id"]) || !e.contains("levelId") || !isInt(e["levelId"]))
            return "element " + std::to_string(out.size()) + " lacks the integers id and levelId";
        out.push_back({e["id"].get<int>(), e["levelId"].get<int>()});
    }
    return std::nullopt;
}

std::optional<std::string> readOrderCsv(std::string_view text, std::vector<OrderRow>& out) {
    CsvTable table;
    // A broken header or line is found before out is touched, so the previous rows survive it.
    if (auto bad = readCsvTable(text, table)) return bad;
    out.clear();
    for (const auto& row : table.rows) {
        OrderRow r;
        // The columns are found by name, so their order in the file is free and extra columns are
        // ignored. Rows in messages count from 1 without the header.
        if (!parseCell(table.cell(row, "id"), r.id) || !parseCell(table.cell(row, "levelId"), r.levelId))
            return "row " + std::to_string(out.size() + 1) + " lacks the integers id and levelId";
        out.push_back(r);
    }
    return std::nullopt;
}

std::optional<std::string> readHardCsv(std::string_view text, std::vector<HardRow>& out) {
    CsvTable table;
    if (auto bad = readCsvTable(text, table)) return bad;
    out.clear();
    // The ids seen so far. A repeated id is refused here while reading, unlike in the order
    // tables, where checkContent compares each id with its position.
    std::set<int> keys;
    for (const auto& row : table.rows) {
        HardRow r;
        const std::string where = "row " + std::to_string(out.size() + 1);
        for (auto [name, field] : {std::pair{"id", &r.id}, {"sort", &r.sort}, {"levelID", &r.levelID}}) {
            if (!parseCell(table.cell(row, name), *field)) return where + ": " + name + " missing or not an integer";
        }
        if (!keys.insert(r.id).second) return where + ": id " + std::to_string(r.id) + " repeated";
        for (int n = 1; n <= 4; ++n) {
            const auto k = std::to_string(n);
            const auto* type = table.cell(row, "prizeType" + k);
            // A prize without a type is skipped and leaves no gap: if only prizeType2 is filled,
            // that prize is stored at index 0.
            if (!type || type->empty()) continue;
            int t = 0, i = 0, v = 0;
            if (!parseInt(*type, t) || !parseCell(table.cell(row, "prizeID" + k), i) ||
                !parseCell(table.cell(row, "prizeNum" + k), v))
                return where + ": prize " + k + " is not three integers";
            // The three lists grow together and only after all three numbers were read, so one
            // index always names the same prize in each.
            r.prizeTypes.push_back(t);
            r.prizeIDs.push_back(i);
            r.prizeNums.push_back(v);
        }
        out.push_back(std::move(r));
    }
    return std::nullopt;
}

std::optional<std::string> readCustomLevels(std::string_view text, std::vector<CustomLevelRow>& out) {
    auto json = parseJson(text);
    if (!json || !json->is_object() || !json->contains("CustomLevel") || !(*json)["CustomLevel"].is_array())
        return "not an object with the array CustomLevel";
    out.clear();
    for (const auto& e : (*json)["CustomLevel"]) {
        // Custom levels are named by position, counted from 1, because the id may be the very
        // thing that is missing.
        const std::string where = "custom level " + std::to_string(out.size() + 1);
        if (!e.is_object() || !e.contains("id") || !isInt(e["id"])) return where + " lacks the integer id";
        CustomLevelRow r;
        r.id = e["id"].get<int>();
        for (auto [name, field] : {std::pair{"site", &r.site},
                                   {"draw", &r.draw},
                                   {"deck", &r.deck},
                                   {"anchor", &r.anchor},
                                   {"guideStep", &r.guideStep}}) {
            // These texts are optional, and an absent one keeps the row's initial value. A present
            // one must be a string; a number or null is an error.
            if (!e.contains(name)) continue;
            if (!e[name].is_string()) return where + ": " + name + " is not a text";
            *field = e[name].get<std::string>();
        }
        out.push_back(std::move(r));
    }
    return std::nullopt;
}

// ---- files ----------------------------------------------------------------

std::optional<std::string> loadContent(const std::filesystem::path& assetDir, Content& out) {
    // Reads one file, hands its text to the reader and puts the file name before any message. Rows
    // go straight into target, so when a later table fails, out already holds the new rows of the
    // earlier ones.
    auto load = [&](const char* file, auto reader, auto& target) -> std::optional<std::string> {
        bool ok = false;
        const std::string text = readFile(assetDir / file, ok);
        if (!ok) return std::string(file) + ": cannot be read";
        if (auto bad = reader(text, target)) return std::string(file) + ": " + *bad;
        return std::nullopt;
    };
    // The first failure ends the loading, so the caller sees one message even if several files are
    // bad.
    if (auto e = load(files::kLevels, readLevels, out.levels)) return e;
    if (auto e = load(files::kLevelSort, readOrderJson, out.levelSort)) return e;
    if (auto e = load(files::kLevelSortA, readOrderCsv, out.levelSortA)) return e;
    if (auto e = load(files::kDaily, readOrderJson, out.daily)) return e;
    if (auto e = load(files::kHard, readHardCsv, out.hard)) return e;
    if (auto e = load(files::kCustom, readCustomLevels, out.custom)) return e;
    return std::nullopt;
}

std::optional<std::string> saveContent(const std::filesystem::path& assetDir, const Content& content) {
    // All texts are built before the first file is touched, so an exception in a writer leaves the
    // files on disk as they were.
    const std::pair<const char*, std::string> outputs[] = {
        {files::kLevels, writeLevels(content.levels)},
        {files::kLevelSort, writeOrderJson(content.levelSort)},
        {files::kLevelSortA, writeOrderCsv(content.levelSortA)},
        {files::kDaily, writeOrderJson(content.daily)},
        {files::kHard, writeHardCsv(content.hard)},
        {files::kCustom, writeCustomLevels(content.custom)},
    };
    for (const auto& [file, text] : outputs) {
        const auto path = assetDir / file;
        // The new text goes to a neighbour file and takes the real name only when complete. A
        // failed write therefore leaves the old file in place.
        const auto temp = std::filesystem::path(path.string() + ".tmp");
        std::error_code ec;
        // The error code is not looked at here: if the directory is still missing, opening the
        // file below fails and is reported there.
        std::filesystem::create_directories(path.parent_path(), ec);
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << text;
            // Closing flushes the last bytes, so the test that follows also sees errors such as a
            // full disk. The file must also be closed before it is renamed, which Windows
            // requires.
            out.close();
            if (!out) return std::string(file) + ": cannot be written";
        }
        std::filesystem::rename(temp, path, ec);
        // A failure stops the loop. Files earlier in the list have already been replaced by then,
        // while later ones keep their old content.
        if (ec) return std::string(file) + ": " + ec.message();
    }
    return std::nullopt;
}

// ---- invariants -----------------------------------------------------------

Expected<Deal> customLevelDeal(const CustomLevelRow& row, bool reversedStock) {
    auto deal = parseDeal(row.anchor, row.deck, Layout::Free);
    // Reversal changes only the order in which the stock is drawn; the columns stay as parsed. A
    // parse error is passed on whatever the flag says.
    if (deal && reversedStock) {
        Deal reversed = deal.value();
        std::reverse(reversed.stock.begin(), reversed.stock.end());
        return reversed;
    }
    return deal;
}

std::vector<std::string> checkContent(const Content& c) {
    std::vector<std::string> problems;
    auto report = [&](std::string line) { problems.push_back(std::move(line)); };

    // Filled while the deals are checked and then used by all checks below, so the deals must come
    // first.
    std::map<int, int> lvOf;  // deal id -> lv
    for (const auto& row : c.levels) {
        const std::string name = "deal " + std::to_string(row.id);
        if (row.id < 1 || row.id > kCustomIdBase) report(name + ": id outside 1.." + std::to_string(kCustomIdBase));
        // emplace keeps the first entry, so for a repeated id the later checks use the lv of its
        // first row.
        if (!lvOf.emplace(row.id, row.lv).second) report(name + ": id repeated");
        if (row.lv < 0 || row.lv > 5) report(name + ": lv " + std::to_string(row.lv) + " outside 0..5");
        auto deal = parseDeal(row.stacks, row.deck, Layout::Standard);
        if (!deal) report(name + ": " + deal.error().message);
    }
    // Reported on its own because the range test below skips an empty map. That test needs only
    // the two ends, as the keys are distinct and sorted: ids 1, 2, 4 are three keys with last key
    // 4, so a gap is found.
    if (c.levels.empty()) report("levels: no deals");
    // The random draw picks ids 1..N-1 and skips missing ones, so the ids run 1..N.
    if (!lvOf.empty() && (lvOf.begin()->first != 1 || lvOf.rbegin()->first != static_cast<int>(lvOf.size())))
        report("levels: ids do not run 1.." + std::to_string(lvOf.size()));

    // Checks one order table: ids must run 1, 2, 3 and so on in row order, and each row must name
    // a different existing deal. With normalOnly set, hard deals are refused as well.
    auto checkOrder = [&](const char* table, const std::vector<OrderRow>& rows, bool normalOnly) {
        std::set<int> used;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const auto& r = rows[k];
            // Rows are named from 0 while their ids start at 1, so "row 0" is the one that must
            // have id 1.
            const std::string name = std::string(table) + " row " + std::to_string(k);
            if (r.id != static_cast<int>(k) + 1)
                report(name + ": id " + std::to_string(r.id) + ", expected " + std::to_string(k + 1));
            const auto it = lvOf.find(r.levelId);
            if (it == lvOf.end()) {
                report(name + ": levelId " + std::to_string(r.levelId) + " names no deal");
                // An unknown deal has no lv to judge, and it is left out of the repeat check too.
                continue;
            }
            // With the limit at 2, a deal of lv 2 is still normal and one of lv 3 is hard.
            if (normalOnly && it->second > kHardLevelAbove)
                report(name + ": deal " + std::to_string(r.levelId) + " is a hard deal");
            if (!used.insert(r.levelId).second) report(name + ": deal " + std::to_string(r.levelId) + " repeated");
        }
        if (rows.empty()) report(std::string(table) + ": no rows");
    };
    checkOrder("levelsort", c.levelSort, true);
    checkOrder("LevelSortA", c.levelSortA, true);
    checkOrder("dailylevelsort", c.daily, true);
    // The daily draw never takes the first entry; a year needs 366 more.
    if (c.daily.size() < 367) report("dailylevelsort: fewer than 366 entries after the first");

    // Hard rows are looked up by the count of hard deals won: ids 0, 1, 2, ...
    for (std::size_t k = 0; k < c.hard.size(); ++k) {
        const auto& r = c.hard[k];
        const std::string name = "LevelSortHard row " + std::to_string(k);
        // Ids equal the row index here, so they start at 0 and not at 1 as in the order tables.
        if (r.id != static_cast<int>(k))
            report(name + ": id " + std::to_string(r.id) + ", expected " + std::to_string(k));
        const auto it = lvOf.find(r.levelID);
        if (it == lvOf.end()) report(name + ": levelID " + std::to_string(r.levelID) + " names no deal");
        else if (it->second <= kHardLevelAbove)
            report(name + ": deal " + std::to_string(r.levelID) + " is not a hard deal");
        if (r.prizeTypes.size() != r.prizeIDs.size() || r.prizeTypes.size() != r.prizeNums.size())
            report(name + ": prize lists differ in length");
        // Bounded by both lists that are read, so lists of unequal length, reported just above,
        // cannot lead past the end of one.
        for (std::size_t p = 0; p < r.prizeTypes.size() && p < r.prizeNums.size(); ++p) {
            if (r.prizeTypes[p] != kPrizeCoin && r.prizeTypes[p] != kPrizeFishFood)
                report(name + ": prize type " + std::to_string(r.prizeTypes[p]) + " is neither coins nor fish food");
            if (r.prizeNums[p] <= 0) report(name + ": prize amount not positive");
        }
    }
    if (c.hard.empty()) report("LevelSortHard: no rows");

    // The random normal draw must always find a deal outside the order table,
    // the hard deals and the last 20 draws, or it would never end.
    std::set<int> ordered;
    // Only levelSort counts as the order table here; deals used by LevelSortA or the daily table
    // stay drawable.
    for (const auto& r : c.levelSort) ordered.insert(r.levelId);
    int drawable = 0;
    for (const auto& [id, lv] : lvOf)
        if (id < static_cast<int>(lvOf.size()) && lv <= kHardLevelAbove && !ordered.count(id)) ++drawable;
    // A count equal to kRecentDraws is still too few, since the recent draws could then cover
    // every candidate.
    if (drawable <= kRecentDraws)
        report("levels: only " + std::to_string(drawable) + " deals for the random draw, more than 20 needed");

    std::set<int> customIds;
    for (const auto& r : c.custom) {
        const std::string name = "custom level " + std::to_string(r.id);
        // Deal ids may go up to kCustomIdBase and custom ids start above it, so one number cannot
        // name both kinds.
        if (r.id <= kCustomIdBase) report(name + ": id not above " + std::to_string(kCustomIdBase));
        if (!customIds.insert(r.id).second) report(name + ": id repeated");
        if (!r.site.empty()) report(name + ": site is not empty");
        if (!r.draw.empty()) report(name + ": draw is not empty");
        // The flag does not matter for this check, since only the parsing can fail and it comes
        // before any reversal.
        auto deal = customLevelDeal(r, false);
        if (!deal) report(name + ": " + deal.error().message);
    }
    if (c.custom.empty()) report("CustomLevel: no levels");
    // An empty list means that every check passed.
    return problems;
}

}  // namespace klondike

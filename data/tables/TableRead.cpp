/*
 * Checks CSV headers and turns the text cells of a parsed row into numbers or strings within given
 * limits. A caller builds the place text once per row with Where and hands it to each cell reader,
 * so the messages for a row begin alike. Each reader stops at its first bad cell and returns false
 * through Fail. The single-cell readers write their result only on success, while the family
 * readers append as they go and can leave earlier values behind.
 */
#include "data/tables/TableRead.h"

#include <cctype>
#include <set>

#include "data/codec/JsonFieldReader.h"

namespace TableRead {

namespace {
// Reduces a column name to its compared form: "Coin Num" and "coinnum" both give "coinnum". The
// casts to unsigned char are required, since isspace and tolower are undefined for negative char
// values, which non-ASCII bytes can produce.
std::string Key(std::string_view s) {
    std::string k;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c)))
            k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}
}  // namespace

bool RequireColumns(std::string_view text, std::initializer_list<const char*> columns, std::string& error) {
    auto lines = CsvUtil::SplitLines(text);
    std::set<std::string> names;
    // An empty text has no header line, so names stays empty and the first required column is
    // reported as missing.
    if (!lines.empty())
        for (const auto& cell : CsvUtil::SplitLine(lines[0])) names.insert(Key(cell));
    for (const char* c : columns)
        if (!names.count(Key(c))) return Fail(error, std::string("row 1 (header), column '") + c + "': missing");
    return true;
}

std::string Where(int rowKey, const CsvUtil::RowTable& table) {
    int line = 2;
    for (const auto& [key, row] : table) {
        if (key == rowKey) break;
        ++line;
    }
    return "row " + std::to_string(line) + " (id " + std::to_string(rowKey) + ")";
}

bool OutOfRange(const std::string& where, const std::string& column, const std::string& cell, double lo, double hi,
                std::string& error) {
    return Fail(error, where + ", column '" + column + "': \"" + cell + "\" is outside " + CsvUtil::RangeText(lo, hi));
}

bool IntCell(const CsvUtil::Row& row, const std::string& column, const std::string& where, int& out, std::string& error,
             int lo, int hi) {
    auto it = row.find(column);
    if (it == row.end()) return Fail(error, where + ", column '" + column + "': missing");
    auto n = Helper::ReadInt(it->second);
    if (!n) return Fail(error, where + ", column '" + column + "': \"" + it->second + "\" is not an integer");
    // With the default limits, INT_MIN and INT_MAX, this check lets every int through.
    if (*n < lo || *n > hi) return OutOfRange(where, column, it->second, lo, hi, error);
    out = *n;
    return true;
}

bool TextCell(const CsvUtil::Row& row, const std::string& column, const std::string& where, std::string& out,
              std::string& error) {
    auto it = row.find(column);
    // Only an absent column fails; an empty cell is accepted and gives an empty string.
    if (it == row.end()) return Fail(error, where + ", column '" + column + "': missing");
    out = it->second;
    return true;
}

bool IntFamily(const CsvUtil::Row& row, const std::string& name, int bound, const std::string& where,
               std::vector<int>& out, std::string& error, int lo, int hi) {
    for (int n = 1; n <= bound; ++n) {
        auto it = row.find(name + std::to_string(n));
        // Gaps are closed up rather than filled: 100, an empty cell and 300 give {100, 300}. An
        // absent column counts as empty, so a table may have fewer than bound columns.
        if (it == row.end() || it->second.empty()) continue;
        auto v = Helper::ReadInt(it->second);
        if (!v) return Fail(error, where + ", column '" + it->first + "': \"" + it->second + "\" is not an integer");
        if (*v < lo || *v > hi) return OutOfRange(where, it->first, it->second, lo, hi, error);
        // out is not cleared first, so the caller passes an empty vector unless it wants the
        // values added to its own.
        out.push_back(*v);
    }
    return true;
}

bool DoubleFamily(const CsvUtil::Row& row, const std::string& name, int bound, const std::string& where,
                  std::vector<double>& out, std::string& error, double lo, double hi) {
    for (int n = 1; n <= bound; ++n) {
        auto it = row.find(name + std::to_string(n));
        if (it == row.end() || it->second.empty()) continue;
        auto v = Helper::ReadDouble(it->second);
        if (!v) return Fail(error, where + ", column '" + it->first + "': \"" + it->second + "\" is not a number");
        // Written as a negated range test so that NaN, which fails both comparisons, is refused
        // too.
        if (!(*v >= lo && *v <= hi)) return OutOfRange(where, it->first, it->second, lo, hi, error);
        out.push_back(*v);
    }
    return true;
}

}  // namespace TableRead

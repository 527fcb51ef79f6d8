#include "data/codec/CsvUtil.h"

#include <charconv>

#include "engine/platform/Log.h"

std::vector<std::string_view> CsvUtil::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0, i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(text.substr(start, i - start));
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> CsvUtil::SplitLine(std::string_view line) {
    std::vector<std::string> cells;
    const std::size_t n = line.size();
    std::size_t pos = 0;
    while (pos < n) {
        if (line[pos] == ',') {  // empty cell
            cells.emplace_back();
            ++pos;
            continue;
        }
        if (line[pos] == '"') {
            // Quoted cell: one or more units (a non-quote character or a doubled quote)
            // and a closing quote. When the units run to the end of the line, the last
            // doubled quote may serve as the closing quote instead.
            std::size_t j = pos + 1;
            std::vector<std::size_t> pairStarts;
            int units = 0;
            while (j < n) {
                if (line[j] != '"') {
                    ++j;
                    ++units;
                } else if (j + 1 < n && line[j + 1] == '"') {
                    pairStarts.push_back(j);
                    j += 2;
                    ++units;
                } else {
                    break;
                }
            }
            std::size_t close = std::string_view::npos;
            if (j < n && units > 0) {
                close = j;
            } else {
                for (auto it = pairStarts.rbegin(); it != pairStarts.rend(); ++it)
                    if (*it > pos + 1) {  // at least one unit before the closing quote
                        close = *it;
                        break;
                    }
            }
            if (close != std::string_view::npos) {
                cells.emplace_back(line.substr(pos + 1, close - pos - 1));
                pos = close + 1;
                if (pos < n && line[pos] == ',') ++pos;
                continue;
            }
        }
        // Plain cell up to the next comma.
        std::size_t j = pos;
        while (j < n && line[j] != ',') ++j;
        cells.emplace_back(line.substr(pos, j - pos));
        pos = j;
        if (pos < n) ++pos;
    }
    return cells;
}

std::optional<CsvUtil::RowTable> CsvUtil::SimpleParseCsv(std::string_view text, std::string& error) {
    auto lines = SplitLines(text);
    if (lines.empty()) {
        error = "the table has no header line";
        return std::nullopt;
    }
    const auto names = SplitLine(lines[0]);
    RowTable table;
    for (std::size_t li = 1; li < lines.size(); ++li) {
        const std::string where = "row " + std::to_string(li + 1);
        auto cells = SplitLine(lines[li]);
        if (cells.empty()) {
            error = where + ": empty line";
            return std::nullopt;
        }
        auto key = Helper::ReadInt(cells[0]);
        if (!key) {
            error = where + ", column '" + (names.empty() ? std::string() : names[0]) + "': row key \"" + cells[0] +
                    "\" is not an integer";
            return std::nullopt;
        }
        if (cells.size() > names.size()) {
            error = where + ": " + std::to_string(cells.size()) + " cells but " + std::to_string(names.size()) +
                    " column names";
            return std::nullopt;
        }
        Row& row = table[*key];
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!row.emplace(names[i], cells[i]).second) {
                error = where + ", column '" + names[i] + "': " +
                        (i == 0 ? "row key " + std::to_string(*key) + " is repeated" : "column name is repeated");
                return std::nullopt;
            }
        }
    }
    return table;
}

std::string CsvUtil::Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

std::string CsvUtil::RangeText(double lo, double hi) {
    auto text = [](double v) {
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, res.ptr);
    };
    return "[" + text(lo) + ", " + text(hi) + "]";
}

std::string CsvUtil::Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void CsvUtil::WarnNotEnoughFields(std::string_view line, std::string_view table) {
    if (table.empty()) engine::Log::Warning("CsvUtil: error parsing line '", line, "': not enough fields");
    else engine::Log::Warning("CsvUtil: error parsing line '", line, "': not enough fields (", table, ")");
}

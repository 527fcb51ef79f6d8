// Readers of the built-in CSV tables.
//
// Both split a line into cells by one grammar: an empty cell before a comma; a quoted
// cell ("..." holding commas and doubled quotes, which stay doubled); or a plain run of
// characters up to the next comma. A comma ending the line adds no empty last cell.
// Lines end at LF, CR or CRLF; a break after the last line starts no new line.
//
// LoadObjects reads a table into records through their field list: the header names
// the fields (trimmed, white space removed, letter case ignored, "#" columns skipped,
// the later of two equal names wins); a line with too few cells keeps the missing fields
// at their defaults with a warning; a cell that cannot be converted fails the table.
//
// SimpleParseCsv reads a table into rows of named text cells keyed by the integer in
// the first column, in file order; every irregular line fails the table.
#pragma once

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/codec/EnumNames.h"
#include "data/codec/JsonFieldReader.h"
#include "data/codec/OrderedMap.h"
#include "data/codec/RecordField.h"

template <typename T>
concept CsvDescribedRecord = requires {
    T::CsvFields();
};

class CsvUtil {
public:
    using Row = std::map<std::string, std::string>;
    using RowTable = OrderedMap<int, Row>;

    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string> SplitLine(std::string_view line);

    // "[lo, hi]" with each bound as its shortest decimal (the range a cell must lie in).
    static std::string RangeText(double lo, double hi);

    // The row table of `text`; nothing and an error naming the line when it is irregular.
    static std::optional<RowTable> SimpleParseCsv(std::string_view text, std::string& error);

    // Converts one cell to a field's type; false when it cannot.
    template <typename V>
    static bool ConvertCell(const std::string& cell, V& out) {
        if constexpr (std::is_same_v<V, std::string>) {
            out = cell;
            return true;
        } else if constexpr (std::is_same_v<V, bool>) {
            auto b = Helper::ReadBool(cell);
            if (b) out = *b;
            return b.has_value();
        } else if constexpr (std::is_same_v<V, int>) {
            auto n = Helper::ReadInt(cell);
            if (n) out = *n;
            return n.has_value();
        } else if constexpr (std::is_floating_point_v<V>) {
            auto d = Helper::ReadDouble(cell);
            if (d) out = static_cast<V>(*d);
            return d.has_value();
        } else if constexpr (std::is_enum_v<V>) {
            std::string_view s = cell;
            while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
            while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
            if (auto e = EnumFromName<V>(s, true)) {
                out = *e;
                return true;
            }
            auto n = Helper::ReadInt(cell);
            if (n) out = static_cast<V>(*n);
            return n.has_value();
        } else {
            return false;  // lists, vectors and records have no conversion from text
        }
    }

    template <typename V>
    static constexpr bool HasCellConversion() {
        return std::is_same_v<V, std::string> || std::is_arithmetic_v<V> || std::is_enum_v<V>;
    }

    // Records of `text` in file order; nothing and an error naming the row and column when
    // a cell cannot be converted. `table` names the table in warnings.
    template <typename T>
    static std::optional<std::vector<T>> LoadObjects(std::string_view text, std::string& error,
                                                     std::string_view table = {}) {
        auto lines = SplitLines(text);
        std::vector<T> records;
        if (lines.empty()) return records;

        // Column index of each header name (lower case; the later column wins).
        std::map<std::string, std::size_t> columns;
        auto header = SplitLine(lines[0]);
        for (std::size_t i = 0; i < header.size(); ++i) {
            std::string name = Trim(header[i]);
            if (!name.empty() && name[0] == '#') continue;
            std::string key;
            for (char c : name)
                if (!std::isspace(static_cast<unsigned char>(c)))
                    key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (!key.empty()) columns[key] = i;
        }

        struct Binding {
            std::size_t column;
            const char* name;
            // Sets the field from its cell; false (and why) when the cell cannot be
            // converted or its number is outside the field's range.
            bool (*set)(T&, const std::string&, const void* field, std::string& why);
            const void* field;
        };
        std::vector<Binding> bindings;
        bool fieldsOk = true;
        auto bind = [&](const auto& field) {
            using M = std::remove_cvref_t<decltype(std::declval<T&>().*(field.member))>;
            auto it = columns.find(Lower(field.name));
            if (it == columns.end()) return;
            if constexpr (!HasCellConversion<M>()) {
                error = std::string("column '") + field.name + "' names a field that cannot be read from a cell";
                fieldsOk = false;
            } else {
                using F = std::remove_cvref_t<decltype(field)>;
                bindings.push_back({it->second, field.name,
                                    [](T& r, const std::string& cell, const void* f, std::string& why) {
                                        const F& desc = *static_cast<const F*>(f);
                                        M value = r.*(desc.member);
                                        if (!ConvertCell(cell, value)) {
                                            why = "cannot read \"" + cell + "\"";
                                            return false;
                                        }
                                        if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M>) {
                                            if (!desc.InRange(static_cast<double>(value))) {
                                                why =
                                                    "\"" + Trim(cell) + "\" is outside " + RangeText(desc.lo, desc.hi);
                                                return false;
                                            }
                                        }
                                        r.*(desc.member) = std::move(value);
                                        return true;
                                    },
                                    &field});
            }
        };
        std::apply([&](const auto&... f) { (bind(f), ...); }, FieldsOf<T>());
        if (!fieldsOk) return std::nullopt;

        for (std::size_t li = 1; li < lines.size(); ++li) {
            auto cells = SplitLine(lines[li]);
            if (cells.empty()) continue;
            T record{};
            bool any = false;
            for (const auto& b : bindings) {
                if (b.column >= cells.size()) {
                    WarnNotEnoughFields(lines[li], table);
                    continue;
                }
                std::string why;
                if (!b.set(record, cells[b.column], b.field, why)) {
                    error = "row " + std::to_string(li + 1) + ", column '" + b.name + "': " + why;
                    return std::nullopt;
                }
                any = true;
            }
            if (any) records.push_back(std::move(record));
        }
        return records;
    }

private:
    // The field list a table reads (CsvFields when a row type has one), kept for the run so
    // that the bindings can point into it.
    template <typename T>
    static const auto& FieldsOf() {
        if constexpr (CsvDescribedRecord<T>) {
            static const auto fields = T::CsvFields();
            return fields;
        } else {
            static const auto fields = T::Fields();
            return fields;
        }
    }
    static std::string Trim(std::string_view s);
    static std::string Lower(std::string_view s);
    static void WarnNotEnoughFields(std::string_view line, std::string_view table);
};

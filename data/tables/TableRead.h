// Shared steps of the table loaders: required header columns of CSV object tables and
// the typed cells of row tables, each failing with a message naming row and column.
#pragma once

#include <cfloat>
#include <climits>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/codec/CsvUtil.h"

namespace TableRead {

inline bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// Every column a CSV object table must name (letter case and blanks ignored, as the
// object reader compares them).
bool RequireColumns(std::string_view text, std::initializer_list<const char*> columns, std::string& error);

// Row tables: "row N" counts the lines from the header as line 1.
// A number the game computes with lies in [lo, hi]; one outside fails its cell.
std::string Where(int rowKey, const CsvUtil::RowTable& table);
bool IntCell(const CsvUtil::Row& row, const std::string& column, const std::string& where, int& out, std::string& error,
             int lo = INT_MIN, int hi = INT_MAX);
bool TextCell(const CsvUtil::Row& row, const std::string& column, const std::string& where, std::string& out,
              std::string& error);
// The numbered family "<name>1".."<name>bound": each present, non-empty cell appended.
bool IntFamily(const CsvUtil::Row& row, const std::string& name, int bound, const std::string& where,
               std::vector<int>& out, std::string& error, int lo = INT_MIN, int hi = INT_MAX);
bool DoubleFamily(const CsvUtil::Row& row, const std::string& name, int bound, const std::string& where,
                  std::vector<double>& out, std::string& error, double lo = -DBL_MAX, double hi = DBL_MAX);
// "<where>, column '<column>': "<cell>" is outside [lo, hi]" as the error; false.
bool OutOfRange(const std::string& where, const std::string& column, const std::string& cell, double lo, double hi,
                std::string& error);
// The kinds of prize and unlock a table may name (ItemType numbers, "none" excluded).
inline constexpr int kFirstItemType = 0;
inline constexpr int kLastItemType = 19;

}  // namespace TableRead

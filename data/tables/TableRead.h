// Shared steps of the table loaders: required header columns of CSV object tables and
// the typed cells of row tables, each failing with a message naming row and column.
#pragma once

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
std::string Where(int rowKey, const CsvUtil::RowTable& table);
bool IntCell(const CsvUtil::Row& row, const std::string& column, const std::string& where, int& out,
             std::string& error);
bool TextCell(const CsvUtil::Row& row, const std::string& column, const std::string& where, std::string& out,
              std::string& error);
// The numbered family "<name>1".."<name>bound": each present, non-empty cell appended.
bool IntFamily(const CsvUtil::Row& row, const std::string& name, int bound, const std::string& where,
               std::vector<int>& out, std::string& error);
bool DoubleFamily(const CsvUtil::Row& row, const std::string& name, int bound, const std::string& where,
                  std::vector<double>& out, std::string& error);

}  // namespace TableRead

// Rows of the deal-order tables: the designed normal order ("Data/levelsort",
// "csv/LevelSortA") and the daily pool name deals by id; the hard table adds each hard
// deal's prizes; custom levels fix every pile of a deal.
#pragma once

#include <string>
#include <vector>

#include "data/codec/RecordField.h"

namespace Assets::Scripts::Utilities::Data {

// One row of an order table: row k is the player's designed deal k + 1.
class LevelSort {
public:
    int id = 0;
    int levelId = 0;  // a deal id of "Data/levels"

    static constexpr auto Fields() {
        return std::tuple{MakeField("id", &LevelSort::id), MakeField("levelId", &LevelSort::levelId)};
    }
    bool operator==(const LevelSort&) const = default;
};

}  // namespace Assets::Scripts::Utilities::Data

// One row of the hard-deal table; row n is the player's hard deal n (0-based). The prize
// lists are parallel: entry k of each describes prize k (type is an ItemType number).
class LevelSortHardInfo {
public:
    int id = 0;
    int sort = 0;
    int levelID = 0;  // a deal id of "Data/levels"
    std::vector<int> prizeTypes;
    std::vector<int> prizeIDs;
    std::vector<int> prizeNums;

    LevelSortHardInfo Copy() const { return *this; }
    bool operator==(const LevelSortHardInfo&) const = default;
};

// A custom level: the foundations, waste, stock and columns as pile texts.
class CustomLevel {
public:
    int id = 0;
    std::string site;    // the foundation piles
    std::string draw;    // the waste
    std::string deck;    // the stock
    std::string anchor;  // the tableau columns
    std::string guideStep;

    static constexpr auto Fields() {
        return std::tuple{MakeField("id", &CustomLevel::id),         MakeField("site", &CustomLevel::site),
                          MakeField("draw", &CustomLevel::draw),     MakeField("deck", &CustomLevel::deck),
                          MakeField("anchor", &CustomLevel::anchor), MakeField("guideStep", &CustomLevel::guideStep)};
    }
    bool operator==(const CustomLevel&) const = default;
};

class CustomLevelInfo {
public:
    std::vector<::CustomLevel> CustomLevel;

    static constexpr auto Fields() { return std::tuple{MakeField("CustomLevel", &CustomLevelInfo::CustomLevel)}; }
    bool operator==(const CustomLevelInfo&) const = default;
};

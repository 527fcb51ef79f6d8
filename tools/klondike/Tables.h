#pragma once

#include "klondike/Deal.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klondike {

// One designed deal of "Data/levels".
struct LevelRow {
    int id = 0;
    std::string stacks;  // seven column texts joined by "|", each bottom card first
    std::string deck;    // the stock, first-drawn card first
    int lv = 0;          // difficulty; above 2 is a hard deal
};

// One row of an order table ("Data/levelsort", "csv/LevelSortA", "Data/dailylevelsort").
struct OrderRow {
    int id = 0;
    int levelId = 0;
};

// One row of "csv/LevelSortHard"; the prize lists run in parallel.
struct HardRow {
    int id = 0;
    int sort = 0;
    int levelID = 0;
    std::vector<int> prizeTypes, prizeIDs, prizeNums;
};

// One custom level of "Data/CustomLevel".
struct CustomLevelRow {
    int id = 0;
    std::string site, draw, deck, anchor, guideStep;
};

// Prize types the hard-deal prizes use.
inline constexpr int kPrizeCoin = 0;
inline constexpr int kPrizeFishFood = 4;
// Deal ids above this are custom levels.
inline constexpr int kCustomIdBase = 1'000'000;
// Random normal deals skip the last this many draws.
inline constexpr int kRecentDraws = 20;

struct Content {
    std::vector<LevelRow> levels;
    std::vector<OrderRow> levelSort;
    std::vector<OrderRow> levelSortA;
    std::vector<OrderRow> daily;
    std::vector<HardRow> hard;
    std::vector<CustomLevelRow> custom;
};

// Files below the asset root, by the resource path the game loads.
namespace files {
inline constexpr const char* kLevels = "Data/levels.json";
inline constexpr const char* kLevelSort = "Data/levelsort.json";
inline constexpr const char* kLevelSortA = "csv/LevelSortA.csv";
inline constexpr const char* kDaily = "Data/dailylevelsort.json";
inline constexpr const char* kHard = "csv/LevelSortHard.csv";
inline constexpr const char* kCustom = "Data/CustomLevel.json";
}  // namespace files

std::string writeLevels(const std::vector<LevelRow>& rows);
std::string writeOrderJson(const std::vector<OrderRow>& rows);
std::string writeOrderCsv(const std::vector<OrderRow>& rows);
std::string writeHardCsv(const std::vector<HardRow>& rows);
std::string writeCustomLevels(const std::vector<CustomLevelRow>& rows);

// Readers: nothing on success, otherwise what is wrong with the text.
std::optional<std::string> readLevels(std::string_view text, std::vector<LevelRow>& out);
std::optional<std::string> readOrderJson(std::string_view text, std::vector<OrderRow>& out);
std::optional<std::string> readOrderCsv(std::string_view text, std::vector<OrderRow>& out);
std::optional<std::string> readHardCsv(std::string_view text, std::vector<HardRow>& out);
std::optional<std::string> readCustomLevels(std::string_view text, std::vector<CustomLevelRow>& out);

// CSV rows as cells: lines end at LF, CR or CR LF; a quoted cell may hold
// commas; a comma ending a line adds no empty cell.
std::vector<std::vector<std::string>> splitCsv(std::string_view text);

// Reads all six tables from the asset root; the error names the file.
std::optional<std::string> loadContent(const std::filesystem::path& assetDir, Content& out);

// Writes all six tables; each file goes to a temporary name first and is then
// renamed over the old one, so a failed run never leaves a half-written table.
std::optional<std::string> saveContent(const std::filesystem::path& assetDir, const Content& content);

// Everything in the tables that breaks what the game relies on, one line each.
std::vector<std::string> checkContent(const Content& content);

// The deal of a custom level as the game lays it out: columns from `anchor`,
// the stock from `deck` (first-drawn first, or reversed).
Expected<Deal> customLevelDeal(const CustomLevelRow& row, bool reversedStock);

}  // namespace klondike

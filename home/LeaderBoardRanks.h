// The leaderboard's arithmetic, apart from its panel: reading the rank list (the
// remote list when it is given and sound, else the built-in one), the player's place
// in it, the estimated rank of a player below the whole list and its K/M shortening.
//
// A rank list is a JSON array of objects with "user_level" (a whole number, or its
// decimal text), "user_game_name", "user_game_picture" and "#account_id" (texts, the
// id also a number). A list with a row that lacks a key or has a level that is not a
// whole number is refused as a whole (logged); a refused remote list falls back to
// the built-in one. Rows are kept in descending level order (a stable sort puts an
// unsorted list in order).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "home/RankData.h"

namespace Assets::Scripts::LeaderBoard {

class LeaderBoardRanks {
public:
    static constexpr const char* kBuiltInPath = "Json/rankNew";

    // The rows of a list text; none (and a log line naming `source`) when it is refused.
    static std::optional<std::vector<RankData>> ParseRankJson(std::string_view text, const std::string& source);
    // Clears target, then fills it from `remote` when that is not empty and sound, else
    // from the built-in resource at `path`. False when neither gave a list (target empty).
    static bool ReadRankJson(const std::string& path, std::vector<RankData>& target, const std::string& remote);

    // The first row whose level is at or below `score`; -1 when every row is higher.
    static int GetSelfIndex(const std::vector<RankData>& rows, int score);
    // The interval rule for a player `curScore` levels against the last row's `standard`.
    static float GetInterval(int standard, int curScore, int playersNum);
    // The estimated rank of a player below the whole list (state 0); 0 for other states.
    // An empty list ranks the player first.
    static int GetRank(const std::vector<RankData>& rows, int score, int playersNum, int state);
    // "999", "2 K", "1,000 K", "1 M": a rank shortened by thousands or millions.
    static std::string NumberUnit(float num);
};

}  // namespace Assets::Scripts::LeaderBoard

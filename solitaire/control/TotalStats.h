// The player's lifetime card-game statistics, one record per draw mode, saved
// under "draw1ModelStats" and "draw3ModelStats". Every finished deal is booked
// into the record of the draw mode it was played in; the settings page shows
// either record or their merge.
#pragma once

#include <string>

#include "data/codec/RecordField.h"
#include "engine/singleton/Singleton.h"

namespace SolitaireMarlune {

class TotalStats : public engine::Singleton<TotalStats> {
public:
    static constexpr const char* kDraw1Key = "draw1ModelStats";
    static constexpr const char* kDraw3Key = "draw3ModelStats";

    class Stats {
    public:
        int gamePlayed = 0;
        int gameWon = 0;
        int winningStreak = 0;
        bool lastGameResult = true;
        int bestMoves = 0;  // 0: none yet
        int bestScore = 0;
        int bestTime = 0;  // seconds; 0: none yet
        int cumulativeScore = 0;

        // "33.33%" for 1 of 3; "0%" before any game or win.
        std::string WinPercentage() const;
        // "mm:ss" of the best time, "--:--" when there is none.
        std::string BestTime() const;
        std::string ToString() const;

        static constexpr auto Fields() {
            using S = Stats;
            return std::tuple{
                CountField("gamePlayed", &S::gamePlayed),       CountField("gameWon", &S::gameWon),
                CountField("winningStreak", &S::winningStreak), MakeField("lastGameResult", &S::lastGameResult),
                CountField("bestMoves", &S::bestMoves),         CountField("bestScore", &S::bestScore),
                CountField("bestTime", &S::bestTime),           CountField("cumulativeScore", &S::cumulativeScore)};
        }
        bool operator==(const Stats&) const = default;
    };

    Stats draw1ModelStats;
    Stats draw3ModelStats;

    // Loads both records (a missing, empty or unreadable one starts anew and is saved).
    TotalStats();

    void ResetDraw1Data();
    void ResetDraw3Data();
    void ResetData();
    // Books one finished deal into the draw-3 record when mode is non-zero, else draw-1.
    void SetGameStats(int mode, bool result, int score, int moves, int time);
    Stats& GetDraw1Stats() { return draw1ModelStats; }
    Stats& GetDraw3Stats() { return draw3ModelStats; }
    // Both records merged (not saved).
    Stats GetTotalStats() const;
    bool IsNewBestMoves(int mode, int moves) const;
    bool IsNewBestScore(int mode, int score) const;
    bool IsNewBestTime(int mode, int time) const;

private:
    static Stats LoadStats(const char* key);
    static void SaveStats(const char* key, const Stats& stats);
    const Stats& Of(int mode) const { return mode != 0 ? draw3ModelStats : draw1ModelStats; }
};

}  // namespace SolitaireMarlune

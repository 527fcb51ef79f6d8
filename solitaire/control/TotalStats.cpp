/*
 * Keeps one statistics record for each draw mode in memory and in the data storage under that
 * mode's key. The constructor loads both records, a finished deal changes one of them in place,
 * and each change is written back at once, so memory and storage stay in step. Loading mends as it
 * goes: unless the stored text reads without a problem, the record is saved again in its repaired
 * or default form. Zero in a best value for moves or time means "none yet", and the comparisons
 * here have to respect that.
 */
#include "solitaire/control/TotalStats.h"

#include <cmath>
#include <cstdio>

#include "data/codec/CorruptRecord.h"
#include "data/records/DataStorage.h"
#include "data/codec/RecordJson.h"
#include "engine/platform/Log.h"
#include "framework/helpers/Utils.h"

namespace SolitaireMarlune {

namespace {
// A plain minimum would let a mode without a result win: for 0 and 120 it gives 0, this gives 120.
// Two zeros stay 0, still "none yet".
int SmallerNonZero(int a, int b) {
    if (a == 0) return b;
    if (b == 0) return a;
    return std::min(a, b);
}
}  // namespace

std::string TotalStats::Stats::WinPercentage() const {
    if (gamePlayed == 0 || gameWon == 0) return "0%";
    // For 2 of 3 the ratio 0.66667 becomes 6667 / 10000 and is shown as "66.67%". A tiny rate such
    // as 1 of 30000 rounds down to "0%".
    const float ratio = static_cast<float>(gameWon) / static_cast<float>(gamePlayed);
    // Four decimal places, halves to even, then shown as a percentage without trailing zeros.
    const double rounded = std::nearbyint(static_cast<double>(ratio) * 10000.0) / 10000.0;
    char buf[32];
    // Fifteen significant digits hide the binary noise that the multiplication by 100 can add.
    std::snprintf(buf, sizeof buf, "%.15g", rounded * 100.0);
    return std::string(buf) + "%";
}

std::string TotalStats::Stats::BestTime() const {
    if (bestTime == 0) return "--:--";
    return QuorlyGame::Utils::FormatTime(bestTime);
}

std::string TotalStats::Stats::ToString() const {
    return "Stats gamePlayed = " + std::to_string(gamePlayed) + ",gameWon = " + std::to_string(gameWon) +
           ",winningStreak = " + std::to_string(winningStreak) +
           ",lastGameResult = " + (lastGameResult ? "True" : "False") + ",bestMoves = " + std::to_string(bestMoves) +
           ",bestScore = " + std::to_string(bestScore) + ",bestTime = " + std::to_string(bestTime) +
           ",cumulativeScore = " + std::to_string(cumulativeScore);
}

TotalStats::TotalStats() {
    draw1ModelStats = LoadStats(kDraw1Key);
    draw3ModelStats = LoadStats(kDraw3Key);
}

TotalStats::Stats TotalStats::LoadStats(const char* key) {
    // The value is a JSON string whose content is the record's JSON object. Damaged text
    // is kept aside; a field that does not fit takes its default, the others load.
    const std::string stored = DataStorage::Instance().GetData(key);
    Stats stats;
    // Only a key that exists with empty text counts as damaged; a missing key goes straight to
    // saving the defaults.
    if (stored.empty() && DataStorage::Instance().Exist(key)) {
        CorruptRecord::Keep(key, stored, "empty text");
    } else if (!stored.empty()) {
        std::string text, error;
        if (!RecordJson::Read(stored, text, JsonForm::TypedConverter, error)) {
            CorruptRecord::Keep(key, stored, error);
        } else if (!text.empty()) {
            std::vector<std::string> problems;
            auto j = RecordJson::Parse(text, error);
            if (!j || !RecordJson::ReadFields(*j, stats, JsonForm::TypedConverter, problems)) {
                // Without a parsed value the parser's own error is the reason kept; otherwise the
                // text was JSON but no object.
                CorruptRecord::Keep(key, stored, j ? "not a JSON object" : error);
            } else if (!CorruptRecord::KeepFields(key, stored, problems)) {
                return stats;
            }
        }
    }
    // Every path but the clean read ends here, so the next start finds a readable record.
    SaveStats(key, stats);
    return stats;
}

void TotalStats::SaveStats(const char* key, const Stats& stats) {
    DataStorage::Instance().Save(key, RecordJson::Write(stats, JsonForm::TypedConverter));
}

void TotalStats::ResetDraw1Data() {
    // The defaults set lastGameResult to true, not false.
    draw1ModelStats = {};
    SaveStats(kDraw1Key, draw1ModelStats);
}

void TotalStats::ResetDraw3Data() {
    draw3ModelStats = {};
    SaveStats(kDraw3Key, draw3ModelStats);
}

void TotalStats::ResetData() {
    ResetDraw1Data();
    ResetDraw3Data();
}

void TotalStats::SetGameStats(int mode, bool result, int score, int moves, int time) {
    // A reference, so the changes below reach the member itself and the save at the end writes the
    // same record.
    Stats& r = mode != 0 ? draw3ModelStats : draw1ModelStats;
    r.gamePlayed = SaturatingAdd(r.gamePlayed, 1);
    if (result) {
        r.gameWon = SaturatingAdd(r.gameWon, 1);
        // Grows only when the deal before was won too. A new record starts with lastGameResult
        // true, so its first win already counts: two wins give 2. This must run before
        // lastGameResult is overwritten.
        if (r.lastGameResult) r.winningStreak = SaturatingAdd(r.winningStreak, 1);
    }
    r.lastGameResult = result;
    // A count of 0 never replaces a real best: with 90 stored, 0 leaves 90 and 85 becomes the new
    // best. The time follows the same rule.
    if (r.bestMoves == 0 || (moves != 0 && moves < r.bestMoves)) r.bestMoves = moves;
    if (r.bestTime == 0 || (time != 0 && time < r.bestTime)) r.bestTime = time;
    if (r.bestScore == 0 || r.bestScore < score) r.bestScore = score;
    r.cumulativeScore = SaturatingAdd(r.cumulativeScore, score);
    SaveStats(mode != 0 ? kDraw3Key : kDraw1Key, r);
}

TotalStats::Stats TotalStats::GetTotalStats() const {
    const Stats& a = draw1ModelStats;
    const Stats& b = draw3ModelStats;
    Stats m;
    m.gamePlayed = a.gamePlayed + b.gamePlayed;
    m.gameWon = a.gameWon + b.gameWon;
    m.cumulativeScore = a.cumulativeScore + b.cumulativeScore;
    // Streaks of the two modes are separate runs, so the longer one is taken instead of their sum.
    m.winningStreak = std::max(a.winningStreak, b.winningStreak);
    m.bestScore = std::max(a.bestScore, b.bestScore);
    m.bestMoves = SmallerNonZero(a.bestMoves, b.bestMoves);
    m.bestTime = SmallerNonZero(a.bestTime, b.bestTime);
    m.lastGameResult = true;
    return m;
}

// Ask before SetGameStats books the deal: afterwards the record already holds the value and the
// strict comparison fails. Equalling the best is not a new best.
bool TotalStats::IsNewBestMoves(int mode, int moves) const {
    const Stats& s = Of(mode);
    return s.bestMoves == 0 || moves < s.bestMoves;
}

bool TotalStats::IsNewBestScore(int mode, int score) const { return Of(mode).bestScore < score; }

bool TotalStats::IsNewBestTime(int mode, int time) const {
    const Stats& s = Of(mode);
    return s.bestTime == 0 || time < s.bestTime;
}

}  // namespace SolitaireMarlune

// Statistics per draw mode: booking wins and losses, the merge, the texts shown,
// and the stored form with its fallback for unreadable records.
#include <gtest/gtest.h>

#include "data/records/DataStorage.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/singleton/Singleton.h"
#include "solitaire/control/TotalStats.h"

namespace {

using SolitaireMarlune::DataStorage;
using SolitaireMarlune::TotalStats;

// Preferences and singletons outlive a test, so both are cleared before and after each one.
class TotalStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        engine::PlayerPrefs::DeleteAll();
        engine::SingletonRegistry::ResetAll();
    }
    void TearDown() override {
        engine::SingletonRegistry::ResetAll();
        engine::PlayerPrefs::DeleteAll();
        engine::Log::SetStderr(true);
    }
};

TEST_F(TotalStatsTest, BooksIntoTheRecordOfTheDrawModeAndSavesIt) {
    auto& stats = TotalStats::Instance();
    // After the win flag come score, moves and time. The scores add up to 300 + 0 + 250 + 100 =
    // 650. A zero in moves or time counts as not recorded, so it must not become the best.
    stats.SetGameStats(1, true, 300, 120, 200);  // win
    stats.SetGameStats(1, false, 0, 0, 0);       // loss
    stats.SetGameStats(1, true, 250, 90, 0);     // win without a time
    stats.SetGameStats(1, true, 100, 0, 150);    // win without moves
    const auto& r = stats.GetDraw3Stats();
    EXPECT_EQ(r.gamePlayed, 4);
    EXPECT_EQ(r.gameWon, 3);
    EXPECT_EQ(r.winningStreak,
              2);  // the first win counts (a new record starts as won); the one after the loss does not
    EXPECT_EQ(r.bestMoves, 90);
    EXPECT_EQ(r.bestTime, 150);
    EXPECT_EQ(r.bestScore, 300);
    EXPECT_EQ(r.cumulativeScore, 650);
    // Mode 1 books into the draw-three record and must leave the other one at its defaults.
    EXPECT_EQ(stats.GetDraw1Stats(), TotalStats::Stats{});

    // Stored as a JSON string holding the record; a fresh start reads it back.
    const std::string stored = DataStorage::Instance().GetData(TotalStats::kDraw3Key);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.front(), '"');
    // r refers into the singleton, so its values are copied before the reset; r must not be read
    // after it.
    const TotalStats::Stats saved = r;
    engine::SingletonRegistry::ResetAll();
    EXPECT_EQ(TotalStats::Instance().GetDraw3Stats(), saved);
}

TEST_F(TotalStatsTest, MergeAndTexts) {
    auto& stats = TotalStats::Instance();
    // Zero means no time yet: a plain minimum of 0 and 95 would give 0, but the merge must give
    // 95.
    stats.draw1ModelStats.bestTime = 0;
    stats.draw3ModelStats.bestTime = 95;
    stats.draw1ModelStats.bestMoves = 80;
    stats.draw3ModelStats.bestMoves = 70;
    stats.draw1ModelStats.winningStreak = 4;
    stats.draw1ModelStats.gamePlayed = 2;
    stats.draw3ModelStats.gamePlayed = 1;
    stats.draw1ModelStats.gameWon = 1;
    const auto merged = stats.GetTotalStats();
    EXPECT_EQ(merged.bestTime, 95);
    EXPECT_EQ(merged.BestTime(), "01:35");
    EXPECT_EQ(merged.bestMoves, 70);
    EXPECT_EQ(merged.winningStreak, 4);
    EXPECT_EQ(merged.WinPercentage(), "33.33%");

    struct Case {
        int played, won;
        const char* text;
    };
    // No games played gives 0% rather than a division by zero. Other shares keep up to two
    // decimals and drop trailing zeros: 2/3 gives 66.67%, 1/8 gives 12.5%.
    for (const Case& c :
         {Case{0, 0, "0%"}, Case{5, 0, "0%"}, Case{3, 2, "66.67%"}, Case{1, 1, "100%"}, Case{8, 1, "12.5%"}}) {
        TotalStats::Stats s;
        s.gamePlayed = c.played;
        s.gameWon = c.won;
        EXPECT_EQ(s.WinPercentage(), c.text) << c.played << "/" << c.won;
    }
    EXPECT_EQ(TotalStats::Stats{}.BestTime(), "--:--");
}

TEST_F(TotalStatsTest, UnreadableRecordStartsAnewAndIsSaved) {
    // Two kinds of damage: a valid JSON string whose content is not JSON, and a bare number where
    // a string belongs.
    engine::PlayerPrefs::SetString(TotalStats::kDraw1Key, "\"{not json\"");
    engine::PlayerPrefs::SetString(TotalStats::kDraw3Key, "12");
    auto& stats = TotalStats::Instance();
    EXPECT_EQ(stats.GetDraw1Stats(), TotalStats::Stats{});
    EXPECT_EQ(stats.GetDraw3Stats(), TotalStats::Stats{});
    std::string text, error;
    ASSERT_TRUE(RecordJson::Read(DataStorage::Instance().GetData(TotalStats::kDraw1Key), text, JsonForm::TypedConverter,
                                 error));
    TotalStats::Stats back;
    // The first read takes off the string layer, this one parses the record inside. Had the
    // damaged text stayed in the store, the first would still pass and this one would fail.
    EXPECT_TRUE(RecordJson::Read(text, back, JsonForm::TypedConverter, error)) << error;
}

}  // namespace

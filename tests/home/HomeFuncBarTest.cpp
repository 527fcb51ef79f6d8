// The home bars' rules that need no screen: the start button's difficulty by deal
// number, the double-score booster's time text and the tank bubble's picture name.
#include <gtest/gtest.h>

#include "home/HomeFuncBarUI.h"

namespace {

TEST(HomeFuncBar, DifficultyFollowsTheDealNumbersLastDigitFromTheTenthDealOn) {
    // Deals 5 and 9 are paired with 15 and 19: the same last digit gives a harder game only from
    // deal 10 on. 105 and 109 show that the digits in front do not matter.
    const std::pair<int, GameDifficulty> cases[] = {
        {1, GameDifficulty::NORMAL},      {5, GameDifficulty::NORMAL},       {9, GameDifficulty::NORMAL},
        {10, GameDifficulty::NORMAL},     {14, GameDifficulty::NORMAL},      {15, GameDifficulty::HARD},
        {19, GameDifficulty::SUPER_HARD}, {20, GameDifficulty::NORMAL},      {25, GameDifficulty::HARD},
        {105, GameDifficulty::HARD},      {109, GameDifficulty::SUPER_HARD}, {0, GameDifficulty::NORMAL},
    };
    for (const auto& [level, difficulty] : cases)
        EXPECT_EQ(HomeFuncBarUI::DifficultyOf(level), difficulty) << "deal " << level;
}

TEST(HomeFuncBar, DoubleScoreTimeShowsHoursFromAnHourOnAndAClockBelow) {
    // Minutes are the total and not the part within an hour, so 75 becomes 1 h 15 and 600 becomes
    // 10 h. From 60 minutes on the seconds are dropped; at 59 the clock form still carries its
    // hours as 00.
    const struct {
        int minutes, seconds;
        const char* text;
    } cases[] = {
        {75, 12, "01h 15m"}, {60, 0, "01h 00m"}, {59, 5, "00:59:05"}, {0, 0, "00:00:00"}, {600, 30, "10h 00m"}};
    for (const auto& c : cases)
        EXPECT_EQ(HomeFuncBarUI::DoubleScoreTimeText(c.minutes, c.seconds), c.text) << c.minutes << ":" << c.seconds;
}

TEST(HomeFuncBar, TankBubblePictureNamesTheTankWithTwoDigits) {
    // A one-digit number is padded with a zero, while 12 already fills both places.
    EXPECT_EQ(HomeFuncBarUI::SceneBubbleSprite(3), "s03_fishtank");
    EXPECT_EQ(HomeFuncBarUI::SceneBubbleSprite(12), "s12_fishtank");
}

}  // namespace

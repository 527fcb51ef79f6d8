/*
 * Checks two saved records by calling them directly: the daily-challenge calendar and the score
 * event. Calendar cases fill months with AddDayData, point at a day through a ChallengeParam, and
 * read back the states, the sums and the deal chosen for that day. Score cases hand
 * AddScoreMadnessScore a pair of callbacks from StagesOf, one answering with a stage's target and
 * one told of each stage passed. Points count only after StartScoreMadness. Both fixtures share
 * DealFixture, and the calendar cases depend on its fixed clock.
 */
#include <gtest/gtest.h>

#include "data/records/DailyChallengeData.h"
#include "data/records/SaveDataDefine.h"
#include "data/records/ScoreMadnessData.h"
#include "tests/data/deals/DealTestSupport.h"

namespace {

using D = DailyChallengeData;

class CalendarTest : public ::testing::Test, public deals_test::DealFixture {};

TEST_F(CalendarTest, MonthIdsAndDates) {
    struct Case {
        // A day of -1 asks for the month id alone, which ends in a dash. Month 0 is December of
        // the year before, so 2026 with month 0 gives "2025-12-". A year of 0 or less gives an
        // empty text.
        int y, m, d;
        const char* text;
    } cases[] = {{2026, 3, 7, "2026-03-07"},
                 {2026, 12, -1, "2026-12-"},
                 {2026, 0, -1, "2025-12-"},
                 {2027, 0, 15, "2026-12-15"},
                 {2026, 5, 5, "2026-05-05"},
                 {2026, 10, 31, "2026-10-31"},
                 {0, 5, 1, ""},
                 {-3, 5, 1, ""}};
    for (const auto& c : cases) EXPECT_EQ(D::TimeToStr(c.y, c.m, c.d), c.text) << c.y << "/" << c.m << "/" << c.d;

    // The day is counted from 1 here, unlike the day index of a ChallengeParam, which starts at 0.
    EXPECT_EQ(D::StrToTime("2026-03-", 31), SaveTime::Make(2026, 3, 31));
    EXPECT_EQ(D::StrToTime("2026-12-", 1), SaveTime::Make(2026, 12, 1));
    // Each pair misses by one thing: a day past the month's end (2026 is no leap year, so February
    // stops at 28), day 0, month 13, or an id that is no month at all.
    for (auto [id, day] : {std::pair{"2026-03-", 32}, {"2026-02-", 29}, {"2026-03-", 0}, {"2026-13-", 1}, {"march", 1}})
        EXPECT_FALSE(D::StrToTime(id, day)) << id << " " << day;

    ChallengeParam param;
    D::SetDailyChallengeParam(param, "2026-12-", 4, 1);
    // Index 4 is the fifth day, and this form does not pad it: "2026-12-5", where TimeToStr would
    // write "2026-12-05".
    EXPECT_EQ(D::GetChallengeDate(param), "2026-12-5");
    EXPECT_FALSE(param.isToday);
    D::SetDailyChallengeParam(param, "2026-12-", 17, 1);  // the clock stands on 18 December 2026
    EXPECT_TRUE(param.isToday);
}

TEST_F(CalendarTest, DayStatesSumsAndTheDaysDeal) {
    D calendar;
    calendar.AddDayData("2026-12-", std::vector<DayStateEnum>(31, DayStateEnum::Normal));
    calendar.AddDayData("2026-11-", std::vector<DayStateEnum>(30, DayStateEnum::OutOfDate));
    // A mark for the replacement check: if the second AddDayData merged into the month instead of
    // replacing it, the 9 would still be there.
    calendar.dayData["2026-12-"].dayStateList[3].levelID = 9;
    // Adding a month again replaces it.
    calendar.AddDayData("2026-12-", std::vector<DayStateEnum>(31, DayStateEnum::UnFinish));
    ASSERT_TRUE(calendar.HaveDayDataKey("2026-12-"));
    EXPECT_EQ(calendar.GetMonthData("2026-12-")->dayStateList[3], (D::MonthData::DayData{DayStateEnum::UnFinish, 0}));

    ChallengeParam today;
    D::SetDailyChallengeParam(today, "2026-12-", 17, 2);
    EXPECT_FALSE(calendar.IsCompleteChallenge());
    // One success raises the month's sum and the calendar's overall sum together, and marks the
    // current day as complete.
    EXPECT_TRUE(calendar.ChallengeSuceess(today));
    EXPECT_TRUE(calendar.IsCompleteChallenge());
    EXPECT_EQ(calendar.GetMonthData("2026-12-")->sum, 1);
    EXPECT_EQ(calendar.sum, 1);

    // 0 stands for a day that has no deal chosen yet, and the setter works only while that holds.
    EXPECT_EQ(calendar.GetDailyChallengeLevelId(today), 0);
    EXPECT_TRUE(calendar.SetDailyChallengeLevelId(today, 42));
    EXPECT_FALSE(calendar.SetDailyChallengeLevelId(today, 43));  // a chosen deal stays
    EXPECT_EQ(calendar.GetDailyChallengeLevelId(today), 42);

    // A missing month or day is logged and changes nothing.
    const D before = calendar;
    engine::LogCapture log;
    EXPECT_FALSE(calendar.ChangeDayState("2027-01-", 3, 0));
    EXPECT_FALSE(calendar.AddSum("2027-01-"));
    EXPECT_TRUE(log.Contains("对象未找到！")) << log.Text();
    // December has 31 entries with indexes 0 to 30, so -1 and 31 are the nearest values outside on
    // either side.
    for (int day : {-1, 31}) {
        ChallengeParam bad{"2026-12-", day, 1, false};
        EXPECT_FALSE(calendar.ChangeDayState(bad.id, 3, day));
        EXPECT_FALSE(calendar.SetDailyChallengeLevelId(bad, 5));
        EXPECT_EQ(calendar.GetDailyChallengeLevelId(bad), 0);
    }
    EXPECT_TRUE(log.Contains("has no day index 31")) << log.Text();
    EXPECT_EQ(calendar, before);

    calendar.RemoveMonthData("2026-12-");
    EXPECT_FALSE(calendar.HaveDayDataKey("2026-12-"));
    EXPECT_FALSE(calendar.IsCompleteChallenge());
}

TEST_F(CalendarTest, DayCupsOfAnotherMonthReplaceTheTable) {
    OrderedMap<int, OrderedMap<int, int>> cups;
    // The outer key is the month and the inner one the day. Only one month is kept: setting day 3
    // of month 1 drops days 5 and 6 of month 12.
    cups[12].Set(5, 1);
    D::SetDayChallengeSuc(cups, 12, 6);
    EXPECT_TRUE(D::CheckDailyChallenge(cups, 12, 5));
    EXPECT_TRUE(D::CheckDailyChallenge(cups, 12, 6));
    D::SetDayChallengeSuc(cups, 1, 3);
    EXPECT_EQ(cups.size(), 1u);
    EXPECT_TRUE(D::CheckDailyChallenge(cups, 1, 3));
    EXPECT_FALSE(D::CheckDailyChallenge(cups, 12, 5));
    EXPECT_FALSE(D::CheckDailyChallenge(cups, 1, 4));
}

class ScoreEventTest : public ::testing::Test, public deals_test::DealFixture {};

// Stage targets by stage; stages past the list answer with the last one's target.
ScoreMadnessData::Stages StagesOf(std::vector<double> targets, std::vector<int>& granted) {
    // The first callback owns its targets, but the second keeps a reference to the caller's
    // vector, which must outlive the result. The list must not be empty, since size() - 1 would
    // wrap around. With targets 50, 100 and 200, stage 5 is held at index 2 and answers 200.
    return {
        [targets = std::move(targets)](int level) { return targets[std::min<std::size_t>(level, targets.size() - 1)]; },
        [&granted](int level) { granted.push_back(level); }};
}

// A stage is passed while the points without their fraction are greater than its target, and the
// target is then taken off. 350 against 100 goes to 250, 150 and 50, which is three stages with 50
// left. 100.5 counts as 100 and passes nothing, but keeps its half point.
TEST_F(ScoreEventTest, PointsPassStagesWhenTheWholePointsExceedTheTarget) {
    struct Case {
        std::vector<double> targets;
        std::vector<double> adds;
        int level;
        double left;
        std::vector<int> granted;
    } cases[] = {
        {{100}, {350}, 3, 50, {0, 1, 2}},
        {{100}, {100.5}, 0, 100.5, {}},
        {{100}, {101}, 1, 1, {0}},
        {{100}, {60, 60}, 1, 20, {0}},
        {{50, 100, 200}, {1000}, 6, 50, {0, 1, 2, 3, 4, 5}},  // the last stage repeats
        {{0}, {10}, 0, 10, {}},                               // a target of 0 can never be passed
        {{100, -5}, {250}, 1, 150, {0}},                      // nor one below 0
    };
    for (const auto& c : cases) {
        std::vector<int> granted;
        auto stages = StagesOf(c.targets, granted);
        ScoreMadnessData s;
        s.StartScoreMadness("2026-12-24", stages.GetScoreUpperByLevel(0));
        engine::LogCapture log;
        // The result says that the event is running, not that a stage was passed: it is true for
        // 100.5 as well.
        for (double add : c.adds) EXPECT_TRUE(s.AddScoreMadnessScore(add, stages));
        EXPECT_EQ(s.curScoreMadnessLevel, c.level);
        EXPECT_DOUBLE_EQ(s.curScoreMadnessLevelScore, c.left);
        EXPECT_EQ(granted, c.granted);
        EXPECT_EQ(s.waitRecieveLevels, c.granted);
        // In these cases a last target of 0 or less is also the stage where the points stop, and
        // only then is a log line expected.
        EXPECT_EQ(log.Contains("ScoreMadness: stage"), c.targets.back() <= 0) << log.Text();
    }
}

TEST_F(ScoreEventTest, StartEndAndTheEventNotRunning) {
    std::vector<int> granted;
    auto stages = StagesOf({100}, granted);
    ScoreMadnessData s;
    s.waitRecieveLevels = {0};
    // Before the start the points are refused and the record stays as it was, including the stage
    // already waiting for its reward.
    EXPECT_FALSE(s.AddScoreMadnessScore(500, stages));
    ScoreMadnessData unchanged;
    unchanged.waitRecieveLevels = {0};
    EXPECT_EQ(s, unchanged);

    s.StartScoreMadness("2026-12-24", 100);
    EXPECT_TRUE(s.isInScoreMadness);
    EXPECT_EQ(s.curScoreMadnessDate, "2026-12-24");
    // 150 passes stage 0, which is already in the waiting list set above.
    s.AddScoreMadnessScore(150, stages);
    EXPECT_EQ(s.waitRecieveLevels, std::vector<int>{0});  // not listed twice

    // The values do not matter; the keys only have to exist so that their removal can be seen.
    for (const char* key : {SaveDataDefine::ScoreMadnessSources, SaveDataDefine::ScoreMadnessLevelCount})
        engine::PlayerPrefs::SetString(key, "x");
    s.EndScoreMadness();
    ScoreMadnessData::DeleteScoreMadnessSource();
    EXPECT_FALSE(s.isInScoreMadness);
    EXPECT_EQ(s.curScoreMadnessLevel, 0);
    EXPECT_EQ(s.curScoreMadnessLevelScore, 0);
    EXPECT_EQ(s.curScoreMadnessDate, "");
    EXPECT_EQ(s.curScoreMadnessLevelScoreUpper, 100);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SaveDataDefine::ScoreMadnessSources));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SaveDataDefine::ScoreMadnessLevelCount));
}

}  // namespace

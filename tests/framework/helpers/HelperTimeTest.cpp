/*
 * Checks date parsing and formatting, time stamps, gaps between dates and weekly time windows
 * against a calendar clock held at a chosen moment. The clock stores a UTC instant plus a zone
 * offset, and the fixture converts a local date-time into that pair. Helpers that depend on the
 * present read the fixed clock, so results do not vary with the day or zone of the machine. The
 * clock is global, which is why each test hands it back to the system on teardown.
 */
#include "framework/helpers/HelperTime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace std::chrono;
using engine::CalendarClock;
using Helper::DateTime;
using Helper::MakeDateTime;

namespace {

// Fixes the calendar clock at a local date-time in a zone; restores the system clock.
class LocalClock : public ::testing::Test {
protected:
    void TearDown() override { CalendarClock::UseSystem(); }
    // The offset is subtracted to get UTC: local 12:00 with an offset of 28800 s is stored as
    // 04:00 UTC, and adding the offset again gives 12:00.
    static void SetLocalNow(DateTime local, int offsetSeconds = 0) {
        CalendarClock::SetFixed(CalendarClock::TimePoint(duration_cast<system_clock::duration>(
                                    local.time_since_epoch() - seconds(offsetSeconds))),
                                offsetSeconds);
    }
};

TEST_F(LocalClock, DateTimeTextsRoundTripAndBadTextsAreRefused) {
    const DateTime t = MakeDateTime(2026, 12, 18, 7, 5, 9);
    EXPECT_EQ(Helper::DateTimeToString(t), "12/18/2026 07:05:09");
    EXPECT_EQ(Helper::ParseDateTime("12/18/2026 07:05:09"), t);
    // A one-digit hour is accepted on reading, although writing pads it to two digits.
    EXPECT_EQ(Helper::ParseDateTime("12/18/2026 7:05:09"), t);
    EXPECT_EQ(Helper::ParseDateTime("2026-12-18T07:05:09"), t);
    // A date without a time means midnight.
    EXPECT_EQ(Helper::ParseDateTime("12/18/2026"), MakeDateTime(2026, 12, 18));
    EXPECT_EQ(Helper::ParseDateTime("01/01/0001 00:00:00"), MakeDateTime(1, 1, 1));
    EXPECT_EQ(Helper::FormatDateTime(t, "F"), "Friday, 18 December 2026 07:05:09");
    EXPECT_EQ(Helper::ParseDateTime("Friday, 18 December 2026 07:05:09"), t);
    EXPECT_EQ(Helper::FormatDateTime(t, "yyyy-MM-dd HH:mm:ss"), "2026-12-18 07:05:09");
    EXPECT_EQ(Helper::FormatDateTime(t, "MM/dd/yyyy"), "12/18/2026");
    // Text in single quotes is copied as it stands and not read as format letters.
    EXPECT_EQ(Helper::FormatDateTime(t, "h:mm tt 'at' ddd"), "7:05 AM at Fri");
    // Refused inputs include a day or month that does not exist, hour 24, a weekday that
    // contradicts the date, and trailing text after a valid date.
    for (const char* bad : {"", "02/30/2024", "13/01/2024", "12/18/2026 24:00:00", "Monday, 18 December 2026",
                            "12/18/2026 07:05:09 junk", "tomorrow"}) {
        EXPECT_EQ(Helper::ParseDateTime(bad), std::nullopt) << bad;
    }

    // Fix the clock first, because a failed read writes the current local time and the test must
    // know what that is.
    SetLocalNow(MakeDateTime(2024, 5, 6, 12));
    const nlohmann::json record = {{"date", "03/01/2024 23:00:00"}, {"bad", "soon"}};
    DateTime value;
    EXPECT_TRUE(Helper::TryParseDateTime(record, "date", value));
    EXPECT_EQ(value, MakeDateTime(2024, 3, 1, 23));
    EXPECT_FALSE(Helper::TryParseDateTime(record, "bad", value));
    EXPECT_EQ(value, MakeDateTime(2024, 5, 6, 12));  // unreadable gives now
}

TEST_F(LocalClock, TimeStampsCountFromTheLocalEpoch) {
    // UTC+2 now, and also on 1970-01-01: the stamp equals Unix time.
    CalendarClock::SetFixed(CalendarClock::TimePoint(seconds(1'700'000'000)), 2 * 3600);
    EXPECT_EQ(Helper::GetTimeStamp(), 1'700'000'000);
    EXPECT_EQ(Helper::GetTimeStampMilli(), 1'700'000'000'000LL);
    // -1500 ms is -1.5 s, which becomes -1; rounding down would give -2.
    EXPECT_EQ(Helper::ConvertDataTimeToLong(Helper::LocalEpoch() + milliseconds(-1500)), -1);  // toward zero
    EXPECT_EQ(Helper::ConvertDataTimeToLong(Helper::LocalEpoch() + seconds(90)), 90);
}

TEST_F(LocalClock, CalendarDayGaps) {
    // gapDay counts full 24-hour spans, gapHour is the remainder and allHour the whole span in
    // hours: 47 hours give 1, 23 and 47. oneDay compares calendar dates, so two hours across
    // midnight are not one day. Swapping the dates does not change the gaps, as the second case
    // shows.
    struct Case {
        DateTime a, b;
        bool oneDay;
        int gapDay, gapHour, allHour;
    };
    const Case cases[] = {
        {MakeDateTime(2024, 3, 1, 23), MakeDateTime(2024, 3, 2, 1), false, 0, 2, 2},
        {MakeDateTime(2024, 3, 2, 8), MakeDateTime(2024, 3, 1, 23), false, 0, 9, 9},
        {MakeDateTime(2024, 3, 1, 0), MakeDateTime(2024, 3, 2, 23), false, 1, 23, 47},
        {MakeDateTime(2024, 2, 28, 1), MakeDateTime(2024, 2, 28, 23, 59, 59), true, 0, 22, 22},
        {MakeDateTime(2023, 2, 28), MakeDateTime(2024, 2, 29), false, 366, 0, 8784},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::IsOneDay(c.a, c.b), c.oneDay);
        EXPECT_EQ(Helper::GapDay(c.a, c.b), c.gapDay);
        EXPECT_EQ(Helper::GapHour(c.a, c.b), c.gapHour);
        EXPECT_EQ(Helper::GapAllHour(c.a, c.b), c.allHour);
    }
}

TEST_F(LocalClock, TimeTexts) {
    const DateTime now = MakeDateTime(2024, 3, 1, 12);
    // A target already in the past gives zero rather than a negative time.
    EXPECT_EQ(Helper::GapTime(now, now - seconds(1)), "00:00:00");
    // GapTime leaves out whole days: 26 hours show as 02:00:00.
    EXPECT_EQ(Helper::GapTime(now, now + hours(26)), "02:00:00");
    EXPECT_EQ(Helper::GapTime(now, now + days(1) + hours(2) + minutes(3) + seconds(4)), "02:03:04");
    // From one day on, the text has days and hours and drops the minutes; below a day it falls
    // back to hours, minutes and seconds.
    EXPECT_EQ(Helper::GapTimeWithDay(now, now + hours(26)), "1d 2h");
    EXPECT_EQ(Helper::GapTimeWithDay(now, now + days(2) + hours(5) + minutes(59)), "2d 5h");
    EXPECT_EQ(Helper::GapTimeWithDay(now, now + minutes(90)), "01:30:00");
    EXPECT_EQ(Helper::GapTimeWithDay(now, now - hours(30)), "00:00:00");

    struct Case {
        int seconds;
        const char* text;
    };
    // Hours appear only when they are not zero, and they may grow past two digits: 360000 s is 100
    // hours.
    for (const Case& c : std::initializer_list<Case>{{59, "00:59"},
                                                     {3600, "01:00:00"},
                                                     {-3600, "-01:00:00"},
                                                     {-65, "-01:-05"},
                                                     {0, "00:00"},
                                                     {360000, "100:00:00"}}) {
        EXPECT_EQ(Helper::FormatTime(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(LocalClock, WeeklyWindows) {
    // Days run from Monday as 1. The start is taken in the week that contains now, and an end that
    // is not after it moves to the following week. On Monday 11 March at 05:00 the start is
    // therefore Friday 15 March, and the window is still closed.
    struct Case {
        int startDay, startHour, endDay, endHour;
        DateTime now;
        bool open;
    };
    // 2024-03-04 is a Monday.
    const Case cases[] = {
        {5, 10, 1, 10, MakeDateTime(2024, 3, 10, 23), true},  // Friday 10 to Monday 10, on Sunday 23:00
        {5, 10, 1, 10, MakeDateTime(2024, 3, 11, 5), false},  // ... Monday 05:00 belongs to the new week
        {5, 10, 5, 10, MakeDateTime(2024, 3, 8, 10), false},  // empty window
        {5, 10, 5, 12, MakeDateTime(2024, 3, 9, 12), true},   // Friday 10 to Friday 12 of next week
        {1, 0, 3, 12, MakeDateTime(2024, 3, 4, 0), true},     // opening instant is inside
        {1, 0, 3, 12, MakeDateTime(2024, 3, 6, 12), false},   // closing instant is outside
        {2, 9, 4, 18, MakeDateTime(2024, 3, 4, 23), false},   // before opening
    };
    for (const Case& c : cases) {
        // now is a local reading, so the day and hour must be judged after the offset of 8 hours
        // is applied.
        SetLocalNow(c.now, 8 * 3600);
        EXPECT_EQ(Helper::JudgeNowWithinRangeByDayOfWeek(c.startDay, c.startHour, c.endDay, c.endHour), c.open)
            << Helper::DateTimeToString(c.now);
    }
}

TEST_F(LocalClock, WeekDayTextsOfThisAndNearbyWeeks) {
    // In UTC this moment is already Monday 11 March 04:30. Expecting the week of 4 March proves
    // that the week is chosen from local time, with Sunday as its last day.
    SetLocalNow(MakeDateTime(2024, 3, 10, 23, 30), -5 * 3600);  // a Sunday
    // The third argument selects the week: 1 is the next and -1 the previous one, while 5 gives
    // the same text as 0.
    EXPECT_EQ(Helper::GetTimeStrByDayOfWeek(1, 0, 0), "Monday, 04 March 2024 00:00:00");
    EXPECT_EQ(Helper::GetTimeStrByDayOfWeek(1, 0, 5), "Monday, 04 March 2024 00:00:00");
    EXPECT_EQ(Helper::GetTimeStrByDayOfWeek(7, 22, 1), "Sunday, 17 March 2024 22:00:00");
    EXPECT_EQ(Helper::GetTimeStrByDayOfWeek(5, 10, -1), "Friday, 01 March 2024 10:00:00");
}

}  // namespace

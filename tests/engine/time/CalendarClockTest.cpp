/*
 * Pins a shared clock to chosen instants and checks the local calendar fields it yields. The first
 * two tests set that clock and restore it through ClockGuard; the last passes times straight to
 * Fields and leaves the clock alone.
 */
#include "engine/time/CalendarClock.h"

#include <gtest/gtest.h>

using namespace std::chrono;
using engine::CalendarClock;
using engine::LocalDateTime;

namespace {

CalendarClock::TimePoint Utc(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    return sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min) + seconds(s);
}

// Restores the system clock in its destructor, so a test that leaves early doesn't hand a fixed
// time to the next one.
struct ClockGuard {
    ~ClockGuard() { CalendarClock::UseSystem(); }
};

TEST(CalendarClock, FixedClockGivesLocalFieldsForTheOffset) {
    ClockGuard guard;
    struct Case {
        CalendarClock::TimePoint utc;
        int offset;
        LocalDateTime local;
    };
    // Offsets are seconds east of UTC. The last two fields are the weekday and the day of the year
    // counted from 1: 2 March 2024 is a Saturday, 6, and day 31 + 29 + 2 = 62. The 2038 instant is
    // 2^31 seconds after the epoch, one more than a signed 32-bit count holds.
    const Case cases[] = {
        // 2024-03-01 23:30 UTC is already Saturday 2 March in UTC+8.
        {Utc(2024, 3, 1, 23, 30), 8 * 3600, {2024, 3, 2, 7, 30, 0, 6, 62}},
        // ... and still Friday in UTC-5.
        {Utc(2024, 3, 1, 23, 30), -5 * 3600, {2024, 3, 1, 18, 30, 0, 5, 61}},
        {Utc(2024, 12, 31, 12, 0, 59), 0, {2024, 12, 31, 12, 0, 59, 2, 366}},
        {Utc(1970, 1, 1), -3600, {1969, 12, 31, 23, 0, 0, 3, 365}},
        {Utc(2038, 1, 19, 3, 14, 8), 0, {2038, 1, 19, 3, 14, 8, 2, 19}},
    };
    for (const Case& c : cases) {
        CalendarClock::SetFixed(c.utc, c.offset);
        EXPECT_EQ(CalendarClock::Now(), c.utc);
        EXPECT_EQ(CalendarClock::UtcOffsetSeconds(), c.offset);
        EXPECT_EQ(CalendarClock::LocalNow(), c.local) << c.local.year << "-" << c.local.month << "-" << c.local.day;
    }
}

TEST(CalendarClock, AdvanceAndOffsetChangesMoveTheLocalDate) {
    ClockGuard guard;
    CalendarClock::SetFixed(Utc(2024, 2, 28, 22), 3600);
    CalendarClock::Advance(hours(2));
    EXPECT_EQ(CalendarClock::LocalNow().day, 29);  // leap day, 01:00 local
    // Local time goes on to 1 March 01:00; moving the offset from +1 to -2 hours then takes it
    // back three hours, to 29 February 22:00.
    CalendarClock::Advance(hours(24));
    EXPECT_EQ(CalendarClock::LocalNow().month, 3);
    CalendarClock::SetUtcOffset(-2 * 3600);
    EXPECT_EQ(CalendarClock::LocalNow().day, 29);
    EXPECT_EQ(CalendarClock::LocalNow().hour, 22);

    CalendarClock::UseSystem();
    EXPECT_FALSE(CalendarClock::IsFixed());
    auto before = system_clock::now();
    auto now = CalendarClock::Now();
    EXPECT_GE(now, before);
}

TEST(CalendarClock, FieldsHandleYearOneAndTimesBeforeTheEpoch) {
    CalendarClock::LocalTime zero{};  // 1970-01-01 00:00
    EXPECT_EQ(CalendarClock::Fields(zero), (LocalDateTime{1970, 1, 1, 0, 0, 0, 4, 1}));
    auto yearOne = CalendarClock::LocalTime(local_days(year(1) / January / 1).time_since_epoch());
    EXPECT_EQ(CalendarClock::Fields(yearOne), (LocalDateTime{1, 1, 1, 0, 0, 0, 1, 1}));
    // Half a second before midnight still belongs to the previous day.
    EXPECT_EQ(CalendarClock::Fields(zero - milliseconds(500)), (LocalDateTime{1969, 12, 31, 23, 59, 59, 3, 365}));
}

}  // namespace

// The rules that age the daily-challenge calendar from one visit to the next: the
// recent months it always holds, a new day, a new month, a clock moved back; the
// shape of a month for the grid; the default day; the grade badge and the medal a
// win earns. Dates are compared as local calendar dates (year, month, day), never
// as spans of hours, so month ends, year ends, leap days and a zone change that
// moves the local date all age the calendar by whole days.
#pragma once

#include <optional>
#include <string>

#include "data/records/DailyChallengeData.h"

class DailyChallengeCalendar {
public:
    // The shape of one month: weekday of the 1st (0 = Sunday .. 6 = Saturday) and its days.
    struct MonthItem {
        int dayOfWeek = 0;
        int haveDays = 0;
        int DayOfWeek() const { return dayOfWeek; }
        int HaveDays() const { return haveDays; }
        bool operator==(const MonthItem&) const = default;
    };
    enum class Grade { Normal = 0, Silver = 1, Gold = 2, Diamond = 3 };

    // The month's shape; a month of 0 or less is that month + 12 of the year before; none
    // (logged) for a year of 0 or less or a month past 12.
    static std::optional<MonthItem> GetMonthMsg(int year, int month);
    // The month key of the month `offset` months away from (year, month).
    static std::string MonthKey(int year, int month, int offset = 0);

    // The calendar refresh at `now` (a local date-time). True when it changed the record
    // beyond adding missing recent months; the record is to be saved either way.
    static bool InitRecentMonth(DailyChallengeData& data, DateTime now);
    // Adds the month of `now` and the two before it when the record lacks them.
    static void CheckLastMonth(DailyChallengeData& data, DateTime now);
    // Days unlocked by video that were not solved go back to OutOfDate.
    static void LockOutOfDate(DailyChallengeData& data);

    // The default day of a month: scanning back from `lastCandidate` (a day index), the
    // first OutOfDate or Normal day; `allFinished` tells when there was none (then the
    // last candidate is chosen).
    static int FindFirstUnFinish(const DailyChallengeData::MonthData& month, int lastCandidate, bool& allFinished);

    // The badge of a month with `solved` of `days` days solved.
    static Grade GradeFor(int solved, int days);
    // The medal a win earns when the month's solved days have just become `solved`:
    // silver at exactly 10, gold at exactly 20, diamond at exactly all days; none (-1) else.
    static int MedalFor(int solved, int days);
};

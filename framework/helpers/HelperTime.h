// General operations of the game, part two: date-times of saved records, time stamps,
// calendar-day arithmetic, time texts and weekly windows. "Now" is always the engine's
// calendar clock in local time, so tests can set the date. Dates are written and read
// with the invariant culture's patterns.
#pragma once

#include "engine/time/CalendarClock.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Helper {

// A calendar date and time of day in 100-nanosecond units with no zone attached; the
// zero value of saved records is midnight of 1 January of year 1.
using DateTime = engine::CalendarClock::LocalTime;

DateTime Now();
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// Midnight of the day.
DateTime DateOf(DateTime t);
// 1970-01-01 00:00 UTC as local time, with the zone offset on that date.
DateTime LocalEpoch();

// Invariant general pattern of saved records: "MM/dd/yyyy HH:mm:ss".
std::string DateTimeToString(DateTime t);
// Reads "M/d/yyyy[ H:mm[:ss]]", "yyyy-MM-dd[( |T)HH:mm[:ss[.fffffff]]]" and the full
// pattern "dddd, dd MMMM yyyy[ HH:mm:ss]"; nothing for any other text or an invalid date.
std::optional<DateTime> ParseDateTime(std::string_view text);
// Formats with a .NET-style pattern: a standard one-letter pattern ("d", "F", "G", ...)
// or a custom pattern ("MM/dd/yyyy", "yyyy-MM-dd HH:mm:ss"), invariant culture.
std::string FormatDateTime(DateTime t, std::string_view pattern);

// The date-time field when present and readable, else now.
bool TryParseDateTime(const nlohmann::json& json, const std::string& key, DateTime& value);

// Whole seconds (milliseconds) from the local epoch to now. Equal to Unix time while the
// zone's offset is the one it had on 1970-01-01.
std::int64_t GetTimeStamp();
std::int64_t GetTimeStampMilli();
// Whole seconds from the local epoch to `dt`, truncated toward zero.
std::int64_t ConvertDataTimeToLong(DateTime dt);

// Calendar days; both values are used as they are (no zone conversion).
bool IsOneDay(DateTime t1, DateTime t2);
int GapDay(DateTime t1, DateTime t2);      // whole days of |t1 - t2|
int GapHour(DateTime t1, DateTime t2);     // the hours part (0..23) of |t1 - t2|
int GapAllHour(DateTime t1, DateTime t2);  // whole hours of |t1 - t2|

// Time left from t1 to t2 as "HH:mm:ss" of the hours part (days dropped); "00:00:00"
// when t2 lies before t1.
std::string GapTime(DateTime t1, DateTime t2);
// As GapTime, but "<days>d <hours>h" once the span holds a whole day.
std::string GapTimeWithDay(DateTime t1, DateTime t2);
// Seconds as "mm:ss", or "HH:mm:ss" from an hour on; negative parts keep their sign.
std::string FormatTime(int time);

// Week days 1 = Monday .. 7 = Sunday, hours 0..23. Whether now lies in the window from
// `startWeekDay` at `startTimeDot` to `endWeekDay` at `endTimeDot` of this week (a window
// ending on an earlier or the same day ends in the next week).
bool JudgeNowWithinRangeByDayOfWeek(int startWeekDay, int startTimeDot, int endWeekDay, int endTimeDot);
// Week day `weekDay` at hour `clock` of this week moved by `thisWeek` weeks (-1..1; any
// other shift counts as 0), in the full date and time pattern "F".
std::string GetTimeStrByDayOfWeek(int weekDay, int clock, int thisWeek);
// Monday 00:00 of the week that holds `t`.
DateTime MondayOf(DateTime t);

}  // namespace Helper

/*
 * Makes and splits the date-times of the saved records from plain calendar fields and the engine's
 * clock, and leaves the text patterns and calendar-day tests to Helper.
 */
#include "data/codec/SaveTime.h"

#include "engine/time/CalendarClock.h"

namespace {
using namespace std::chrono;
}  // namespace

DateTime SaveTime::Zero() { return Make(1, 1, 1); }

DateTime SaveTime::Make(int y, int mo, int d, int h, int mi, int s) {
    local_days days{year_month_day{year{y}, month{unsigned(mo)}, day{unsigned(d)}}};
    // The time is added as durations, so an hour of 25 runs on to 01:00 of the next day.
    return DateTime{days} + hours{h} + minutes{mi} + seconds{s};
}

DateTime SaveTime::Now() { return floor<seconds>(Helper::Now()); }

DateTime SaveTime::Today() { return DateOf(Now()); }

DateTime SaveTime::DateOf(DateTime t) { return Helper::DateOf(t); }

// The patterns drop fractions of a second, as the stored records always have.
std::string SaveTime::Text(DateTime t) { return Helper::DateTimeToString(t); }

std::string SaveTime::IsoText(DateTime t) { return Helper::FormatDateTime(t, "s"); }

std::string SaveTime::FullText(DateTime t) { return Helper::FormatDateTime(t, "F"); }

bool SaveTime::IsOneDay(DateTime a, DateTime b) { return Helper::IsOneDay(a, b); }

int SaveTime::GapDay(DateTime a, DateTime b) { return Helper::GapDay(a, b); }

/*
 * Answers time queries from one process-wide state that holds two independent overrides, an
 * instant and a UTC offset; whichever is empty falls back to the system. An instant becomes a
 * wall-clock reading by adding the offset in force at it, and Fields then splits that reading with
 * the chrono calendar types. The state is unsynchronised, so it must not be changed while another
 * thread reads it.
 */
#include "engine/time/CalendarClock.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {

using namespace std::chrono;

struct ClockState {
    std::optional<CalendarClock::TimePoint> fixed;
    std::optional<int> utcOffset;
};

ClockState& S() {
    static ClockState state;
    return state;
}

// Asks for the offset at `t` itself, so daylight saving follows that date and not today's. A
// failed conversion counts as UTC.
int SystemOffsetAt(CalendarClock::TimePoint t) {
    std::time_t seconds = system_clock::to_time_t(t);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

CalendarClock::TimePoint CalendarClock::Now() { return S().fixed ? *S().fixed : system_clock::now(); }

int CalendarClock::UtcOffsetSeconds() { return UtcOffsetSecondsAt(Now()); }

int CalendarClock::UtcOffsetSecondsAt(TimePoint t) { return S().utcOffset ? *S().utcOffset : SystemOffsetAt(t); }

void CalendarClock::SetFixed(TimePoint t, int utcOffsetSeconds) {
    S().fixed = t;
    S().utcOffset = utcOffsetSeconds;
}

// Leaves the offset override alone: without one, the clock now fixed still follows the system
// zone.
void CalendarClock::Advance(std::chrono::seconds delta) { S().fixed = Now() + delta; }

void CalendarClock::SetUtcOffset(int utcOffsetSeconds) { S().utcOffset = utcOffsetSeconds; }

void CalendarClock::UseSystem() { S() = ClockState{}; }

bool CalendarClock::IsFixed() { return S().fixed.has_value(); }

CalendarClock::LocalTime CalendarClock::ToLocalTime(TimePoint t) {
    auto utc = floor<Ticks>(t.time_since_epoch());
    return LocalTime(utc + seconds(UtcOffsetSecondsAt(t)));
}

CalendarClock::LocalTime CalendarClock::LocalNowTime() { return ToLocalTime(Now()); }

LocalDateTime CalendarClock::Fields(LocalTime t) {
    const local_days day = floor<days>(t);
    const year_month_day ymd(day);
    // `day` is floored, so the remainder is never negative, even before 1970: one tick before the
    // epoch reads 23:59:59 on 31 December 1969.
    const hh_mm_ss<seconds> time(floor<seconds>(t - day));
    LocalDateTime out;
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    out.hour = static_cast<int>(time.hours().count());
    out.minute = static_cast<int>(time.minutes().count());
    out.second = static_cast<int>(time.seconds().count());
    out.dayOfWeek = static_cast<int>(weekday(day).c_encoding());
    // The difference is 0 on 1 January, hence the + 1; 1 March of a leap year gives 60 + 1 = 61.
    out.dayOfYear = static_cast<int>((day - local_days(ymd.year() / January / 1)).count()) + 1;
    return out;
}

LocalDateTime CalendarClock::ToLocal(TimePoint t) { return Fields(ToLocalTime(t)); }

LocalDateTime CalendarClock::LocalNow() { return ToLocal(Now()); }

}  // namespace engine

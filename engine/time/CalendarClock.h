// The injectable calendar clock: what time it is ("now", the local date, the time zone's
// UTC offset). Real by default; tests fix it to a date, move it and set the zone offset.
// Local dates are computed with the <chrono> civil calendar from the offset, never
// through the C library's global time zone state.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// A calendar date and time of day read from a clock.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 4;  // 0 = Sunday .. 6 = Saturday
    int dayOfYear = 1;  // 1..366
    bool operator==(const LocalDateTime&) const = default;
};

class CalendarClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    // 100-nanosecond units: wide enough for every date from year 1 to 9999.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // A wall-clock reading with no zone attached.
    using LocalTime = std::chrono::local_time<Ticks>;

    static TimePoint Now();
    // The local zone's UTC offset at Now / at the given instant.
    static int UtcOffsetSeconds();
    static int UtcOffsetSecondsAt(TimePoint t);

    // Stops the clock at `t` with a fixed zone offset.
    static void SetFixed(TimePoint t, int utcOffsetSeconds);
    // Moves a fixed clock; a running system clock is first fixed at its current time.
    static void Advance(std::chrono::seconds delta);
    // Replaces the zone offset (the time keeps running if it was).
    static void SetUtcOffset(int utcOffsetSeconds);
    // Back to the real clock and the system's time zone.
    static void UseSystem();
    static bool IsFixed();

    static LocalDateTime LocalNow();
    static LocalDateTime ToLocal(TimePoint t);
    static LocalTime LocalNowTime();
    static LocalTime ToLocalTime(TimePoint t);
    // The calendar fields of a wall-clock reading (seconds truncated toward the past).
    static LocalDateTime Fields(LocalTime t);
};

}  // namespace engine

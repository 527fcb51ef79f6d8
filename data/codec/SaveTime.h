// Date-times of the saved records: a local wall-clock reading with no zone, in
// 100-nanosecond ticks (year 1 to 9999), its text forms, "now" and "today" from the
// engine's calendar clock, and the calendar-day tests of the new-day rules.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using DateTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::local_time<DateTimeTicks>;

class SaveTime {
public:
    // Midnight of 1 January of year 1: the value of a date-time nobody has set.
    static DateTime Zero();
    static DateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // The local time now (whole seconds) and today's local midnight.
    static DateTime Now();
    static DateTime Today();
    static DateTime DateOf(DateTime t);

    // "MM/dd/yyyy HH:mm:ss" (fractions of a second dropped), the object-mapping form.
    static std::string Text(DateTime t);
    static std::optional<DateTime> Parse(std::string_view text);
    // "yyyy-MM-ddTHH:mm:ss", the typed-converter form.
    static std::string IsoText(DateTime t);
    static std::optional<DateTime> ParseIso(std::string_view text);
    // The full date and long time pattern: "Friday, 18 December 2026 10:30:00".
    static std::string FullText(DateTime t);
    static std::optional<DateTime> ParseFull(std::string_view text);

    // Same year, month and day.
    static bool IsOneDay(DateTime a, DateTime b);
    // Whole days in |a - b|, fractions dropped.
    static int GapDay(DateTime a, DateTime b);
};

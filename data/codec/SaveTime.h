// Date-times of the saved records: a local wall-clock reading with no zone, in
// 100-nanosecond ticks (year 1 to 9999), its written text forms, "now" and "today" from
// the engine's calendar clock, and the calendar-day tests of the new-day rules. Texts are
// read back by the game's one date-time reader, Helper::ParseDateTime, which takes every
// form a stored record holds.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/helpers/HelperTime.h"

using DateTime = Helper::DateTime;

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
    // "yyyy-MM-ddTHH:mm:ss", the typed-converter form.
    static std::string IsoText(DateTime t);
    // The full date and long time pattern: "Friday, 18 December 2026 10:30:00".
    static std::string FullText(DateTime t);

    // Same year, month and day.
    static bool IsOneDay(DateTime a, DateTime b);
    // Whole days in |a - b|, fractions dropped.
    static int GapDay(DateTime a, DateTime b);
};

/*
 * Turns date-times into text and back, and does the day, hour and week arithmetic around them, on
 * local date-times without a zone. Reading goes through a Scanner that walks the text and through
 * Make, which refuses impossible dates, so ParseDateTime hands out nothing rather than a corrected
 * date. Writing goes through FormatDateTime, which first expands a one-letter pattern and then
 * walks the pattern run by run. Time stamps are distances from LocalEpoch, and the week functions
 * count from MondayOf. No state is kept here: functions that depend on the present read it from
 * Now at each call.
 */
#include "framework/helpers/HelperTime.h"

#include <nlohmann/json.hpp>

#include "framework/helpers/Helper.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace Helper {
namespace {

using namespace std::chrono;
using Ticks = engine::CalendarClock::Ticks;

// Starts at Sunday because the index is compared with weekday::c_encoding(), where Sunday is 0;
// another order would break the week-day check in ParseDateTime.
constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};

// Width counts digits without the sign, so Pad(-5, 2) gives "-05". Longer values are not cut.
std::string Pad(long long value, int width) {
    char text[32];
    if (value < 0) {
        std::snprintf(text, sizeof text, "-%0*lld", width, -value);
    } else {
        std::snprintf(text, sizeof text, "%0*lld", width, value);
    }
    return text;
}

// Distance without direction; callers that care which value is later must compare them first, as
// GapTime does.
Ticks Span(DateTime t1, DateTime t2) {
    Ticks d = t1 - t2;
    return d < Ticks::zero() ? -d : d;
}

// The pieces of a standard pattern in the invariant culture.
std::string_view StandardPattern(char letter) {
    // An unknown letter gives an empty view, which FormatDateTime takes as a sign to read the text
    // as a custom pattern.
    switch (letter) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M': return "MMMM dd";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y': return "yyyy MMMM";
        default: return {};
    }
}

// A cursor over a date text for ParseDateTime.
struct Scanner {
    std::string_view text;
    size_t at = 0;

    bool Done() const { return at == text.size(); }
    bool Eat(char c) {
        // The cursor moves only on a match, so a failed Eat can be followed by a try for another
        // character at the same place.
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    // 1..maxDigits digits (exactly `minDigits` or more).
    std::optional<int> Number(int minDigits, int maxDigits) {
        int value = 0, count = 0;
        // Stops after maxDigits even if more digits follow; the surplus then makes the caller's
        // next Eat or Done fail. The callers' limit of four digits also keeps the value far inside
        // int.
        while (at < text.size() && count < maxDigits && std::isdigit(static_cast<unsigned char>(text[at]))) {
            value = value * 10 + (text[at++] - '0');
            ++count;
        }
        if (count < minDigits) return std::nullopt;
        return value;
    }
    std::optional<int> Name(const auto& names) {
        for (size_t i = 0; i < names.size(); ++i) {
            // Compares with exact case. The cursor stays put when no name fits, which lets
            // ParseDateTime go on to the numeric forms from the start of the text.
            if (text.substr(at, names[i].size()) == names[i]) {
                at += names[i].size();
                return static_cast<int>(i);
            }
        }
        return std::nullopt;
    }
};

std::optional<DateTime> Make(int y, int mo, int d, int h, int mi, int s, Ticks fraction) {
    year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // ok() knows month lengths and leap years: 29 February passes for 2024 and fails for 2023.
    // Hour 24 and second 60 are refused, not carried over.
    if (y < 1 || y > 9999 || !ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return DateTime(local_days(ymd).time_since_epoch()) + hours(h) + minutes(mi) + seconds(s) + fraction;
}

// "[ |T]H:mm[:ss[.fffffff]]" after a date; all zero when the text ends.
bool ReadTime(Scanner& in, bool allowT, int& h, int& mi, int& s, Ticks& fraction) {
    // Zeroed before the first return, so a date without a time means midnight. After a false
    // return the outputs may be half filled and must not be used.
    h = mi = s = 0;
    fraction = Ticks::zero();
    if (in.Done()) return true;
    if (!in.Eat(' ') && !(allowT && in.Eat('T'))) return false;
    auto hh = in.Number(1, 2);
    if (!hh || !in.Eat(':')) return false;
    // Minutes and seconds need two digits while the hour may have one: "9:05" is read, "9:5" is
    // not.
    auto mm = in.Number(2, 2);
    if (!mm) return false;
    h = *hh;
    mi = *mm;
    if (in.Eat(':')) {
        auto ss = in.Number(2, 2);
        if (!ss) return false;
        s = *ss;
        if (in.Eat('.')) {
            long long units = 0;
            int digits = 0;
            while (!in.Done() && std::isdigit(static_cast<unsigned char>(in.text[in.at])) && digits < 7) {
                units = units * 10 + (in.text[in.at++] - '0');
                ++digits;
            }
            if (digits == 0) return false;
            // Scales the digits read to 100-nanosecond units: ".5" gives units 5 with one digit,
            // and six multiplications make 5,000,000, half a second. An eighth digit stays unread
            // and fails the Done check below.
            for (int i = digits; i < 7; ++i) units *= 10;
            fraction = Ticks(units);
        }
    }
    return in.Done();
}

}  // namespace

DateTime Now() { return engine::CalendarClock::LocalNowTime(); }

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
    auto t = Make(year, month, day, hour, minute, second, Ticks::zero());
    // Invalid parts give a default DateTime, which counts zero from 1970-01-01 00:00 and is not
    // the year 1 value of saved records.
    return t ? *t : DateTime{};
}

DateTime DateOf(DateTime t) { return DateTime(floor<days>(t)); }

DateTime LocalEpoch() {
    // Takes the offset in force in 1970, not today's. With an offset of +3600 the result is
    // 1970-01-01 01:00.
    return DateTime(seconds(engine::CalendarClock::UtcOffsetSecondsAt(engine::CalendarClock::TimePoint{})));
}

std::string DateTimeToString(DateTime t) { return FormatDateTime(t, "MM/dd/yyyy HH:mm:ss"); }

std::optional<DateTime> ParseDateTime(std::string_view text) {
    Scanner in{text};
    int h, mi, s;
    Ticks fraction;
    // Full pattern: "Friday, 18 December 2026 00:00:00".
    if (auto weekDay = in.Name(kDayNames)) {
        if (!in.Eat(',') || !in.Eat(' ')) return std::nullopt;
        auto d = in.Number(1, 2);
        if (!d || !in.Eat(' ')) return std::nullopt;
        auto mo = in.Name(kMonthNames);
        if (!mo || !in.Eat(' ')) return std::nullopt;
        auto y = in.Number(4, 4);
        if (!y || !ReadTime(in, false, h, mi, s, fraction)) return std::nullopt;
        auto t = Make(*y, *mo + 1, *d, h, mi, s, fraction);
        // The named day has to agree with the date: 18 December 2026 is a Friday, so the same date
        // with "Monday" in front is refused.
        if (!t || static_cast<int>(weekday(floor<days>(*t)).c_encoding()) != *weekDay) return std::nullopt;
        return t;
    }
    // May be a month or a year; the separator that follows decides.
    auto first = in.Number(1, 4);
    if (!first) return std::nullopt;
    if (in.Eat('/')) {  // M/d/yyyy
        auto d = in.Number(1, 2);
        if (!d || !in.Eat('/')) return std::nullopt;
        auto y = in.Number(4, 4);
        if (!y || !ReadTime(in, false, h, mi, s, fraction)) return std::nullopt;
        return Make(*y, *first, *d, h, mi, s, fraction);
    }
    // The cursor test demands a four-digit year, so "24-01-02" does not pass as year 24.
    if (in.at == 4 && in.Eat('-')) {  // yyyy-MM-dd
        auto mo = in.Number(2, 2);
        if (!mo || !in.Eat('-')) return std::nullopt;
        auto d = in.Number(2, 2);
        if (!d || !ReadTime(in, true, h, mi, s, fraction)) return std::nullopt;
        return Make(*first, *mo, *d, h, mi, s, fraction);
    }
    return std::nullopt;
}

std::string FormatDateTime(DateTime t, std::string_view pattern) {
    // A lone letter with a standard meaning is expanded here. To get it as a custom specifier, put
    // '%' in front: "%d" has two characters, skips this step and prints the day without padding.
    if (pattern.size() == 1 && !StandardPattern(pattern[0]).empty()) pattern = StandardPattern(pattern[0]);
    const engine::LocalDateTime f = engine::CalendarClock::Fields(t);
    // floor rounds toward the past, so the fraction is not negative even for dates before 1970.
    const long long fraction = (t - floor<seconds>(t)).count();  // 0 .. 9'999'999
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const int n = static_cast<int>(run);
        switch (c) {
            case 'y': out += n == 1 ? std::to_string(f.year % 100) : Pad(n == 2 ? f.year % 100 : f.year, n); break;
            case 'M':
                out += n >= 4   ? std::string(kMonthNames[f.month - 1])
                       : n == 3 ? std::string(kMonthNames[f.month - 1].substr(0, 3))
                                : Pad(f.month, n);
                break;
            case 'd':
                out += n >= 4   ? std::string(kDayNames[f.dayOfWeek])
                       : n == 3 ? std::string(kDayNames[f.dayOfWeek].substr(0, 3))
                                : Pad(f.day, n);
                break;
            case 'H': out += Pad(f.hour, std::min(n, 2)); break;
            // Twelve-hour clock: hours 0 and 12 both print 12, and 13 prints 1.
            case 'h': out += Pad(f.hour % 12 == 0 ? 12 : f.hour % 12, std::min(n, 2)); break;
            case 'm': out += Pad(f.minute, std::min(n, 2)); break;
            case 's': out += Pad(f.second, std::min(n, 2)); break;
            case 't': out += n == 1 ? (f.hour < 12 ? "A" : "P") : (f.hour < 12 ? "AM" : "PM"); break;
            case 'f':
            case 'F': {
                // Padding to seven digits before the cut keeps leading zeros, and the cut
                // truncates without rounding: 567,000 units become "0567000", so "fff" prints 056.
                // 'F' also drops trailing zeros, so "FFFFF" prints 0567.
                std::string digits = Pad(fraction, 7).substr(0, std::min<size_t>(run, 7));
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                }
                out += digits;
                break;
            }
            case '\'':
            case '"': {
                size_t end = pattern.find(c, i + 1);
                // A quote that is not closed takes the rest of the pattern as literal text.
                if (end == std::string_view::npos) end = pattern.size();
                out += pattern.substr(i + 1, end - i - 1);
                // Replaces the run counted above, so the loop resumes after the closing quote.
                run = std::min(end + 1, pattern.size()) - i;
                break;
            }
            case '\\':
                if (i + 1 < pattern.size()) out += pattern[i + 1];
                run = std::min<size_t>(2, pattern.size() - i);
                break;
            case '%': run = 1; break;
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

bool TryParseDateTime(const nlohmann::json& json, const std::string& key, DateTime& value) {
    std::string text;
    if (TryParseToString(json, key, text, "")) {
        if (auto parsed = ParseDateTime(text)) {
            value = *parsed;
            return true;
        }
    }
    // On failure the caller's old value is overwritten too; a default set beforehand does not
    // survive.
    value = Now();
    return false;
}

std::int64_t ConvertDataTimeToLong(DateTime dt) { return duration_cast<seconds>(dt - LocalEpoch()).count(); }

std::int64_t GetTimeStamp() { return ConvertDataTimeToLong(Now()); }

std::int64_t GetTimeStampMilli() { return duration_cast<milliseconds>(Now() - LocalEpoch()).count(); }

// Compares dates, not distance: 23:59 and 00:01 of the next day are different days here, while
// GapDay gives 0 for them.
bool IsOneDay(DateTime t1, DateTime t2) { return floor<days>(t1) == floor<days>(t2); }

int GapDay(DateTime t1, DateTime t2) { return static_cast<int>(duration_cast<days>(Span(t1, t2)).count()); }

int GapHour(DateTime t1, DateTime t2) { return static_cast<int>(duration_cast<hours>(Span(t1, t2)).count() % 24); }

// For 49 hours GapHour gives 1 and GapDay gives 2, so the sum is 1 + 48.
int GapAllHour(DateTime t1, DateTime t2) { return GapHour(t1, t2) + 24 * GapDay(t1, t2); }

std::string GapTime(DateTime t1, DateTime t2) {
    // Compares whole seconds, so a t2 earlier by a fraction within the same second still goes on
    // to the calculation.
    if (ConvertDataTimeToLong(t2) < ConvertDataTimeToLong(t1)) return "00:00:00";
    const long long total = duration_cast<seconds>(Span(t1, t2)).count();
    // For 90,061 seconds (1 day, 1 hour, 1 minute, 1 second) this gives "01:01:01", while
    // GapTimeWithDay gives "1d 1h".
    return Pad(total / 3600 % 24, 2) + ":" + Pad(total / 60 % 60, 2) + ":" + Pad(total % 60, 2);
}

std::string GapTimeWithDay(DateTime t1, DateTime t2) {
    if (ConvertDataTimeToLong(t2) < ConvertDataTimeToLong(t1)) return "00:00:00";
    const long long total = duration_cast<seconds>(Span(t1, t2)).count();
    if (total >= 86400) return std::to_string(total / 86400) + "d " + std::to_string(total / 3600 % 24) + "h";
    return GapTime(t1, t2);
}

std::string FormatTime(int time) {
    const long long t = time;
    // 3725 gives "01:02:05" and 125 gives "02:05". Hours are not wrapped at a day, and -65 gives
    // "-01:-05".
    if (t / 3600 != 0) return Pad(t / 3600, 2) + ":" + Pad(t % 3600 / 60, 2) + ":" + Pad(t % 60, 2);
    return Pad(t % 3600 / 60, 2) + ":" + Pad(t % 60, 2);
}

DateTime MondayOf(DateTime t) {
    const local_days day = floor<days>(t);
    const unsigned isoDay = weekday(day).iso_encoding();  // Monday 1 .. Sunday 7
    // Wednesday (3) goes back two days and Sunday (7) six, so Sunday closes the week.
    return DateTime(day - days(isoDay - 1));
}

bool JudgeNowWithinRangeByDayOfWeek(int startWeekDay, int startTimeDot, int endWeekDay, int endTimeDot) {
    const DateTime now = Now();
    const DateTime monday = MondayOf(now);
    const DateTime sunday = monday + days(6);
    // Equal ends mean an empty window, not a whole week.
    if (startWeekDay == endWeekDay && startTimeDot == endTimeDot) return false;
    const DateTime open = monday + days(startWeekDay - 1) + hours(startTimeDot);
    // Friday 18 to Monday 6 is passed as 5, 18, 1, 6: the start day is not below the end day, so
    // the close is Sunday plus one day at 06:00, the following Monday.
    const DateTime close = startWeekDay < endWeekDay ? monday + days(endWeekDay - 1) + hours(endTimeDot)
                                                     : sunday + days(endWeekDay) + hours(endTimeDot);
    // The opening moment belongs to the window, the closing one does not.
    return open <= now && now < close;
}

std::string GetTimeStrByDayOfWeek(int weekDay, int clock, int thisWeek) {
    if (thisWeek < -1 || thisWeek > 1) thisWeek = 0;
    // For week day 3 and shift -1 the offset is 3 - 1 - 7 = -5 days from this Monday, the
    // Wednesday of last week.
    const DateTime t = MondayOf(Now()) + days(weekDay - 1 + 7 * thisWeek) + hours(clock);
    return FormatDateTime(t, "F");
}

}  // namespace Helper

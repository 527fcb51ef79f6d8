#include "data/codec/SaveTime.h"

#include <array>
#include <cstdio>

#include "engine/time/CalendarClock.h"

namespace {

using namespace std::chrono;

constexpr std::array<const char*, 7> kDayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames{"January", "February", "March",     "April",   "May",      "June",
                                                  "July",    "August",   "September", "October", "November", "December"};

struct Parts {
    int year, month, day, hour, minute, second;
};

Parts Split(DateTime t) {
    auto days = floor<std::chrono::days>(t);
    year_month_day ymd{days};
    hh_mm_ss<seconds> hms{floor<seconds>(t - days)};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), int(hms.hours().count()),
            int(hms.minutes().count()), int(hms.seconds().count())};
}

std::optional<DateTime> Build(int y, int mo, int d, int h, int mi, int s) {
    if (y < 1 || y > 9999 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    year_month_day ymd{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    if (!ymd.ok()) return std::nullopt;
    return SaveTime::Make(y, mo, d, h, mi, s);
}

// Reads 1..maxDigits decimal digits at `pos` (exactly maxDigits when `exact`).
bool Digits(std::string_view s, std::size_t& pos, int maxDigits, bool exact, int& out) {
    int n = 0, v = 0;
    while (pos < s.size() && n < maxDigits && s[pos] >= '0' && s[pos] <= '9') {
        v = v * 10 + (s[pos] - '0');
        ++pos;
        ++n;
    }
    if (n == 0 || (exact && n != maxDigits)) return false;
    out = v;
    return true;
}

bool Literal(std::string_view s, std::size_t& pos, std::string_view lit) {
    if (s.substr(pos, lit.size()) != lit) return false;
    pos += lit.size();
    return true;
}

// "HH:mm:ss" from `pos` to the end of the text.
bool ClockPart(std::string_view s, std::size_t pos, int& h, int& mi, int& sec) {
    return Digits(s, pos, 2, false, h) && Literal(s, pos, ":") && Digits(s, pos, 2, true, mi) && Literal(s, pos, ":") &&
           Digits(s, pos, 2, true, sec) && pos == s.size();
}

}  // namespace

DateTime SaveTime::Zero() { return Make(1, 1, 1); }

DateTime SaveTime::Make(int y, int mo, int d, int h, int mi, int s) {
    local_days days{year_month_day{year{y}, month{unsigned(mo)}, day{unsigned(d)}}};
    return DateTime{days} + hours{h} + minutes{mi} + seconds{s};
}

DateTime SaveTime::Now() { return floor<seconds>(engine::CalendarClock::LocalNowTime()); }

DateTime SaveTime::Today() { return DateOf(Now()); }

DateTime SaveTime::DateOf(DateTime t) { return DateTime{floor<days>(t)}; }

std::string SaveTime::Text(DateTime t) {
    auto p = Split(t);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", p.month, p.day, p.year, p.hour, p.minute, p.second);
    return buf;
}

std::optional<DateTime> SaveTime::Parse(std::string_view s) {
    std::size_t pos = 0;
    int mo, d, y, h, mi, sec;
    if (!Digits(s, pos, 2, false, mo) || !Literal(s, pos, "/") || !Digits(s, pos, 2, false, d) || !Literal(s, pos, "/") ||
        !Digits(s, pos, 4, true, y) || !Literal(s, pos, " ") || !ClockPart(s, pos, h, mi, sec))
        return std::nullopt;
    return Build(y, mo, d, h, mi, sec);
}

std::string SaveTime::IsoText(DateTime t) {
    auto p = Split(t);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute, p.second);
    return buf;
}

std::optional<DateTime> SaveTime::ParseIso(std::string_view s) {
    std::size_t pos = 0;
    int y, mo, d, h, mi, sec;
    if (!Digits(s, pos, 4, true, y) || !Literal(s, pos, "-") || !Digits(s, pos, 2, true, mo) || !Literal(s, pos, "-") ||
        !Digits(s, pos, 2, true, d) || !Literal(s, pos, "T") || !ClockPart(s, pos, h, mi, sec))
        return std::nullopt;
    return Build(y, mo, d, h, mi, sec);
}

std::string SaveTime::FullText(DateTime t) {
    auto p = Split(t);
    weekday wd{floor<days>(t)};
    char buf[80];
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d", kDayNames[wd.c_encoding()], p.day,
                  kMonthNames[p.month - 1], p.year, p.hour, p.minute, p.second);
    return buf;
}

std::optional<DateTime> SaveTime::ParseFull(std::string_view s) {
    auto comma = s.find(", ");
    if (comma == std::string_view::npos) return std::nullopt;
    bool knownDay = false;
    for (auto name : kDayNames) knownDay = knownDay || s.substr(0, comma) == name;
    if (!knownDay) return std::nullopt;
    std::size_t pos = comma + 2;
    int d, y, h, mi, sec, mo = 0;
    if (!Digits(s, pos, 2, false, d) || !Literal(s, pos, " ")) return std::nullopt;
    for (int i = 0; i < 12 && mo == 0; ++i)
        if (Literal(s, pos, kMonthNames[i])) mo = i + 1;
    if (mo == 0 || !Literal(s, pos, " ") || !Digits(s, pos, 4, true, y) || !Literal(s, pos, " ") ||
        !ClockPart(s, pos, h, mi, sec))
        return std::nullopt;
    return Build(y, mo, d, h, mi, sec);
}

bool SaveTime::IsOneDay(DateTime a, DateTime b) { return floor<days>(a) == floor<days>(b); }

int SaveTime::GapDay(DateTime a, DateTime b) {
    auto diff = a > b ? a - b : b - a;
    return static_cast<int>(duration_cast<days>(diff).count());
}

/*
 * Turns event dates into text and back, with reading more lenient than writing. Read asks the
 * framework's parser first, so ReadMonthFirst sees just the texts that parser refused. A text
 * neither can read comes back as nullopt, not as a substitute date.
 */
#include "events/ScoreEventDate.h"

#include <array>
#include <cctype>
#include <sstream>
#include <vector>

namespace ScoreEventDate {

namespace {

constexpr std::array<const char*, 12> kMonths{"january", "february", "march",     "april",   "may",      "june",
                                              "july",    "august",   "september", "october", "november", "december"};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast through unsigned char matters because std::tolower is undefined for negative char
    // values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "dddd, MMMM d, yyyy h:mm:ss tt" (the long form of an English device culture).
std::optional<Helper::DateTime> ReadMonthFirst(std::string_view text) {
    // With case and commas gone, "Friday, December 18, 2026 10:30:00 PM" splits into six words.
    // The weekday counts as one of them but is not compared with the date.
    std::string s = Lower(text);
    for (char& c : s)
        if (c == ',') c = ' ';
    std::istringstream in(s);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    // weekday, month, day, year, time, am/pm
    if (words.size() != 6) return std::nullopt;
    int month = 0;
    for (int m = 0; m < 12; ++m)
        if (words[1] == kMonths[m]) month = m + 1;
    if (month == 0) return std::nullopt;
    int day = 0, year = 0, h = 0, mi = 0, sec = 0;
    char c1 = 0, c2 = 0;
    std::istringstream d(words[2]), y(words[3]), t(words[4]);
    if (!(d >> day) || !(y >> year) || !(t >> h >> c1 >> mi >> c2 >> sec) || c1 != ':' || c2 != ':')
        return std::nullopt;
    if (h < 1 || h > 12 || mi < 0 || mi > 59 || sec < 0 || sec > 59) return std::nullopt;
    if (words[5] != "am" && words[5] != "pm") return std::nullopt;
    // 12 am becomes 0, 12 pm stays 12 and 10 pm becomes 22.
    h = h % 12 + (words[5] == "pm" ? 12 : 0);
    // February is listed with 29 days; the leap test below then refuses 29 February 2026 but
    // accepts it in 2028.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (year < 1 || year > 9999 || day < 1 || day > kDays[month - 1] || (month == 2 && day == 29 && !leap))
        return std::nullopt;
    const Helper::DateTime made = Helper::MakeDateTime(year, month, day, h, mi, sec);
    return made;
}

}  // namespace

std::string Write(Helper::DateTime t) { return Helper::FormatDateTime(t, "F"); }

std::optional<Helper::DateTime> Read(std::string_view text) {
    if (auto t = Helper::ParseDateTime(text)) return t;
    return ReadMonthFirst(text);
}

}  // namespace ScoreEventDate

/*
 * Edits and queries the saved calendar in memory, addressing a day by month id and zero-based
 * index. Changes to a day go through one bounds-checked lookup and report by their return value
 * whether anything was stored. Month ids are built by one formatter and taken apart by one parser,
 * so the year, dash, padded month, dash shape has to stay the same in both. The last two functions
 * work on a separate cup table that the caller passes in.
 */
#include "data/records/DailyChallengeData.h"

#include "engine/platform/Log.h"
#include "engine/time/CalendarClock.h"
#include "framework/helpers/Helper.h"

namespace {

constexpr const char* kMonthMissing = "对象未找到！";

std::string TwoDigits(int n) {
    std::string text = std::to_string(n);
    if (n <= 9) text.insert(text.begin(), '0');
    return text;
}

}  // namespace

void DailyChallengeData::AddDayData(const std::string& id, const std::vector<DayStateEnum>& dayStateEnumsList) {
    // The old month goes together with its chosen deals and its own sum; the record's total sum
    // stays as it was.
    dayData.Remove(id);
    MonthData month;
    for (auto state : dayStateEnumsList) month.dayStateList.push_back({state, 0});
    dayData.Add(id, std::move(month));
}

// The result points into the month's vector, so it must not be kept across a call that replaces or
// removes that month.
DailyChallengeData::MonthData::DayData* DailyChallengeData::FindDay(const std::string& id, int day,
                                                                    const char* operation) {
    MonthData* month = dayData.Find(id);
    if (!month) {
        engine::Log::Warning(kMonthMissing, " (", operation, " ", id, ")");
        return nullptr;
    }
    if (day < 0 || day >= static_cast<int>(month->dayStateList.size())) {
        engine::Log::Warning("DailyChallengeData: ", operation, " ", id, " has no day index ", day);
        return nullptr;
    }
    return &month->dayStateList[static_cast<std::size_t>(day)];
}

bool DailyChallengeData::ChangeDayState(const std::string& id, int dayState, int day) {
    auto* d = FindDay(id, day, "ChangeDayState");
    if (!d) return false;
    // The number is cast without a range check, so callers must pass a value of DayStateEnum.
    d->stateEnum = static_cast<DayStateEnum>(dayState);
    return true;
}

bool DailyChallengeData::AddSum(const std::string& id) {
    MonthData* month = dayData.Find(id);
    if (!month) {
        engine::Log::Warning(kMonthMissing, " (AddSum ", id, ")");
        return false;
    }
    // The month's sum and the record's total rise together. Nothing here looks at the day's state,
    // so one win must mean one call.
    ++month->sum;
    ++sum;
    return true;
}

bool DailyChallengeData::ChallengeSuceess(const ChallengeParam& param) {
    // Both calls finish before their results are joined; written directly around the ||, a raised
    // sum would skip marking the day.
    bool added = AddSum(param.id);
    bool changed = ChangeDayState(param.id, static_cast<int>(DayStateEnum::Finish), param.day);
    return added || changed;
}

bool DailyChallengeData::SetDailyChallengeLevelId(const ChallengeParam& param, int levelID) {
    auto* d = FindDay(param.id, param.day, "SetDailyChallengeLevelId");
    // The first deal sticks: once 512 is stored, a later call with 77 returns false and the day
    // keeps 512.
    if (!d || d->levelID != 0) return false;
    d->levelID = levelID;
    return true;
}

int DailyChallengeData::GetDailyChallengeLevelId(const ChallengeParam& param) const {
    const MonthData* month = dayData.Find(param.id);
    // A missing month or index also reads as 0, without the warning that FindDay logs.
    if (!month || param.day < 0 || param.day >= static_cast<int>(month->dayStateList.size())) return 0;
    return month->dayStateList[static_cast<std::size_t>(param.day)].levelID;
}

bool DailyChallengeData::IsCompleteChallenge() const {
    const auto today = engine::CalendarClock::LocalNow();
    const MonthData* month = dayData.Find(TimeToStr(today.year, today.month, -1));
    if (!month) return false;
    const auto index = static_cast<std::size_t>(today.day - 1);
    return index < month->dayStateList.size() && month->dayStateList[index].stateEnum == DayStateEnum::Finish;
}

void DailyChallengeData::SetDailyChallengeParam(ChallengeParam& param, const std::string& id, int day, int state) {
    param.id = id;
    param.day = day;
    param.state = state;
    const auto today = engine::CalendarClock::LocalNow();
    // Both sides leave the day unpadded: index 4 of "2026-12-" gives "2026-12-5", and so does the
    // 5th of December from the clock. A full TimeToStr date would give "2026-12-05" and not match.
    param.isToday = GetChallengeDate(param) == TimeToStr(today.year, today.month, -1) + std::to_string(today.day);
}

std::string DailyChallengeData::GetChallengeDate(const ChallengeParam& param) {
    return param.id + std::to_string(param.day + 1);
}

std::string DailyChallengeData::TimeToStr(int year, int month, int day) {
    if (year <= 0) return "";
    // Month 0 of 2026 becomes December 2025, and month -1 November 2025. Twelve is added once, so
    // -11 is the lowest month that lands on a real one.
    if (month <= 0) {
        month += 12;
        year -= 1;
    }
    return std::to_string(year) + "-" + TwoDigits(month) + "-" + (day == -1 ? std::string() : TwoDigits(day));
}

std::optional<DateTime> DailyChallengeData::StrToTime(const std::string& id, int day) {
    std::string_view text = id;
    auto dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    auto rest = text.substr(dash + 1);
    auto year = Helper::Decimal(text.substr(0, dash));
    // For "2026-12-" the rest after the first dash is "12-", cut at its own dash; without a second
    // dash the whole rest is read as the month.
    auto month = Helper::Decimal(rest.substr(0, rest.find('-')));
    if (!year || !month || day < 1 || day > 31) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // Catches what the 1 to 31 check lets through, such as 30 February or month 13.
    if (!date.ok()) return std::nullopt;
    return DateTime{local_days{date}.time_since_epoch()};
}

void DailyChallengeData::SetDayChallengeSuc(OrderedMap<int, OrderedMap<int, int>>& cups, int month, int day) {
    if (auto* days = cups.Find(month)) {
        days->Set(day, 1);
        return;
    }
    // With a cup on 12/5 in the table, a cup for 1/2 leaves just month 1 with day 2.
    cups.Clear();
    cups[month].Set(day, 1);
}

bool DailyChallengeData::CheckDailyChallenge(const OrderedMap<int, OrderedMap<int, int>>& cups, int month, int day) {
    const auto* days = cups.Find(month);
    return days && days->Contains(day);
}

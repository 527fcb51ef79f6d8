/*
 * Keeps the daily-challenge calendar in step with the date and answers questions about its months.
 * InitRecentMonth is the entry point: it first has CheckLastMonth add whichever of the last three
 * months are missing, then compares today with the last visit in signData and ages the days for a
 * new day or takes them back when the clock was moved back. Days move between Lock, Normal,
 * OutOfDate and Finish, and ageing never undoes a Finish. The month sums and the overall sum must
 * change together whenever solves are dropped. The other operations only compute month layout,
 * keys, the next open day and grades, without changing the record.
 */
#include "data/records/DailyChallengeCalendar.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/platform/Log.h"

namespace {

using namespace std::chrono;
using Day = DailyChallengeData::MonthData::DayData;

// Drops the time of day, so visits are compared by calendar day: 23:50 and 00:10 the next morning
// are two days.
year_month_day DateParts(DateTime t) { return year_month_day{floor<days>(t)}; }

int Year(const year_month& ym) { return static_cast<int>(ym.year()); }
int Month(const year_month& ym) { return static_cast<int>(static_cast<unsigned>(ym.month())); }

// The calendar library finds the last day, leap years included: 29 for February 2024, 28 for
// February 2023.
int DaysIn(const year_month& ym) { return static_cast<int>(static_cast<unsigned>((ym / last).day())); }

// Month keys are compared as text further down, so their format must sort in date order.
std::string KeyOf(const year_month& ym) { return DailyChallengeData::TimeToStr(Year(ym), Month(ym), -1); }

// A month's days: OutOfDate before `today` (a 1-based day), Normal on it, Lock after.
// A `today` past the month's end makes every day OutOfDate.
std::vector<DayStateEnum> FreshMonth(const year_month& ym, int today) {
    // With today 10 in a month of 30 days, days 1 to 9 are OutOfDate, day 10 is Normal and days 11
    // to 30 are Lock. Callers pass 32 for a past month, which is beyond any month's end.
    std::vector<DayStateEnum> states;
    const int n = DaysIn(ym);
    states.reserve(static_cast<std::size_t>(n));
    for (int d = 1; d <= n; ++d)
        states.push_back(d < today ? DayStateEnum::OutOfDate : d == today ? DayStateEnum::Normal : DayStateEnum::Lock);
    return states;
}

// Neither a negative count nor one larger than the total can do harm: from a sum of 5, taking off
// 8 gives 0 and taking off -2 leaves 5.
void TakeOffSum(DailyChallengeData& data, int solved) { data.sum = std::max(0, data.sum - std::max(0, solved)); }

// The month aged to `today` (a 1-based day; past the month's end for a past month): a
// month not held yet is added fresh; one already held keeps its solved days.
void AgeMonth(DailyChallengeData& data, const year_month& ym, int today) {
    const std::string key = KeyOf(ym);
    const std::vector<DayStateEnum> fresh = FreshMonth(ym, today);
    auto* held = data.GetMonthData(key);
    // A held month whose day list does not have the month's real length is treated like a missing
    // one, since its days cannot be matched by index. Its solves leave the overall sum first,
    // while the held month can still be read.
    if (!held || held->dayStateList.size() != fresh.size()) {
        if (held) TakeOffSum(data, held->sum);
        data.AddDayData(key, fresh);
        return;
    }
    for (std::size_t i = 0; i < fresh.size(); ++i)
        if (held->dayStateList[i].stateEnum != DayStateEnum::Finish) held->dayStateList[i].stateEnum = fresh[i];
}

}  // namespace

std::optional<DailyChallengeCalendar::MonthItem> DailyChallengeCalendar::GetMonthMsg(int year, int month) {
    // Callers may step back from January: year 2024 with month 0 becomes December 2023, and -1
    // becomes November. Only one year is borrowed, so month -12 is still rejected, as is month 13.
    if (month <= 0) {
        month += 12;
        year -= 1;
    }
    if (year <= 0 || month > 12 || month < 1) {
        engine::Log::Warning("非法的年份！ (", year, "-", month, ")");
        return std::nullopt;
    }
    const year_month ym{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)}};
    const weekday first{sys_days{ym / 1}};
    // The weekday counts from Sunday as 0. March 2024 begins on a Friday and gives 5 and 31 days.
    return MonthItem{static_cast<int>(first.c_encoding()), DaysIn(ym)};
}

std::string DailyChallengeCalendar::MonthKey(int year, int month, int offset) {
    // The offset carries across years: January 2024 with offset -1 gives the key of December 2023.
    // The month itself must be 1 to 12, as it is not adjusted here.
    const year_month ym =
        year_month{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)}} + months{offset};
    return KeyOf(ym);
}

void DailyChallengeCalendar::CheckLastMonth(DailyChallengeData& data, DateTime now) {
    const auto today = DateParts(now);
    const year_month current = today.year() / today.month();
    // Runs from the oldest month to the current one; in March that is January, February, March. A
    // month already held is left untouched, so its solves survive.
    for (int back = 2; back >= 0; --back) {
        const year_month ym = current - months{back};
        const std::string key = KeyOf(ym);
        if (data.HaveDayDataKey(key)) continue;
        // Earlier months are wholly past; the current one is aged to today.
        data.AddDayData(key, FreshMonth(ym, back == 0 ? static_cast<int>(static_cast<unsigned>(today.day())) : 32));
    }
}

void DailyChallengeCalendar::LockOutOfDate(DailyChallengeData& data) {
    // Only Normal days are closed here; Lock days are left to the caller. It must run before today
    // is opened, or today's Normal would be closed as well.
    for (auto& [key, month] : data.dayData) {
        if (!month.needUpdate) continue;
        for (Day& d : month.dayStateList)
            if (d.stateEnum == DayStateEnum::Normal) d.stateEnum = DayStateEnum::OutOfDate;
    }
}

bool DailyChallengeCalendar::InitRecentMonth(DailyChallengeData& data, DateTime now) {
    // Has to be read before CheckLastMonth, which adds months and would make every record look
    // used. On a first run the fresh months are already right for today, so only the visit date is
    // set.
    const bool hadMonths = !data.dayData.empty();
    CheckLastMonth(data, now);
    if (!hadMonths) {
        data.signData = now;
        return true;
    }
    const auto today = DateParts(now);
    const auto lastVisit = DateParts(data.signData);
    if (lastVisit == today) return false;

    const year_month current = today.year() / today.month();
    const year_month lastVisitMonth = lastVisit.year() / lastVisit.month();
    const std::string currentKey = KeyOf(current);
    // Day lists count from 0, so the 15th has index 14.
    const int todayIndex = static_cast<int>(static_cast<unsigned>(today.day())) - 1;
    DailyChallengeData::MonthData* month = data.GetMonthData(currentKey);

    if (lastVisit > today) {
        // The clock was moved back: the days after the new today are future days again,
        // their drawn deals forgotten and their solves taken off.
        if (month) {
            // With the last visit on the 20th and the clock now at the 15th, index 14 becomes
            // Normal unless solved, and index 15 onwards is locked. Earlier days stay as they are.
            for (int i = 0; i < static_cast<int>(month->dayStateList.size()); ++i) {
                Day& d = month->dayStateList[static_cast<std::size_t>(i)];
                if (i == todayIndex && d.stateEnum != DayStateEnum::Finish) d.stateEnum = DayStateEnum::Normal;
                if (i <= todayIndex) continue;
                if (d.stateEnum == DayStateEnum::Finish) {
                    // A solve taken back counts in the month's sum and in the overall one, so both
                    // go down by one.
                    month->sum = std::max(0, month->sum - 1);
                    TakeOffSum(data, 1);
                }
                d.stateEnum = DayStateEnum::Lock;
                d.levelID = 0;
            }
        }
        // Every later month leaves the record with its solves.
        std::vector<std::string> later;
        for (const auto& [key, m] : data.dayData)
            if (key > currentKey) later.push_back(key);
        // The keys were gathered first because RemoveMonthData changes the dictionary walked
        // above. Each sum is read before its month goes.
        for (const std::string& key : later) {
            TakeOffSum(data, data.GetMonthData(key)->sum);
            data.RemoveMonthData(key);
        }
        data.signData = now;
        return true;
    }

    // A new day.
    LockOutOfDate(data);
    year_month lastMonth = lastVisitMonth;
    if (!data.HaveDayDataKey(KeyOf(lastMonth))) {
        // The date of the last visit is lost (a record always holds that month): the past
        // months are aged as a whole and the current one from its own days, keeping
        // every solve.
        engine::Log::Warning("DailyChallengeData: the last visit (", KeyOf(lastMonth),
                             ") is not a month of the calendar; ageing from today");
        for (auto& [key, m] : data.dayData) {
            if (key >= currentKey) continue;
            for (Day& d : m.dayStateList)
                if (d.stateEnum == DayStateEnum::Normal || d.stateEnum == DayStateEnum::Lock)
                    d.stateEnum = DayStateEnum::OutOfDate;
        }
        // Sends the flow into the same-month branch below, which ages the current month by its own
        // days.
        lastMonth = current;
    }
    if (lastMonth == current) {
        if (month) {
            // From the 10th to the 13th, days 11 and 12 are still Lock although they were missed,
            // so they become OutOfDate along with any Normal day. The 13th opens unless solved,
            // and later days stay locked.
            for (int i = 0; i < static_cast<int>(month->dayStateList.size()); ++i) {
                Day& d = month->dayStateList[static_cast<std::size_t>(i)];
                if (i < todayIndex && (d.stateEnum == DayStateEnum::Normal || d.stateEnum == DayStateEnum::Lock))
                    d.stateEnum = DayStateEnum::OutOfDate;
                if (i == todayIndex && d.stateEnum != DayStateEnum::Finish) d.stateEnum = DayStateEnum::Normal;
            }
        }
    } else {
        // The month of the last visit is over, so each day in it that is not solved is closed.
        if (auto* old = data.GetMonthData(KeyOf(lastMonth)))
            for (Day& d : old->dayStateList)
                if (d.stateEnum == DayStateEnum::Normal || d.stateEnum == DayStateEnum::Lock)
                    d.stateEnum = DayStateEnum::OutOfDate;
        year_month from = lastMonth + months{1};
        // With the last visit in January and today 3 March, February is aged with 32 and March
        // with 3. After a longer absence this also fills months older than the three
        // CheckLastMonth looks at.
        for (year_month ym = from; ym <= current; ym += months{1})
            AgeMonth(data, ym, ym == current ? todayIndex + 1 : 32);
    }
    data.signData = now;
    return true;
}

int DailyChallengeCalendar::FindFirstUnFinish(const DailyChallengeData::MonthData& month, int lastCandidate,
                                              bool& allFinished) {
    const int n = static_cast<int>(month.dayStateList.size());
    // An empty month gives candidate 0, the loop starts at -1 and does not run, and the result is
    // 0 with allFinished true.
    lastCandidate = std::clamp(lastCandidate, 0, std::max(0, n - 1));
    // Searches backwards, so the latest open day up to the candidate wins. For Finish, OutOfDate,
    // Finish, Lock and candidate 3 the answer is index 1. Locked days are skipped like solved
    // ones, so allFinished means that nothing up to the candidate can be played.
    for (int i = std::min(lastCandidate, n - 1); i >= 0; --i) {
        const DayStateEnum s = month.dayStateList[static_cast<std::size_t>(i)].stateEnum;
        if (s == DayStateEnum::OutOfDate || s == DayStateEnum::Normal) {
            allFinished = false;
            return i;
        }
    }
    allFinished = true;
    return lastCandidate;
}

DailyChallengeCalendar::Grade DailyChallengeCalendar::GradeFor(int solved, int days) {
    // The full month is tested first, since it also passes the test for 20: 28 of 28 is Diamond,
    // 27 of 28 is Gold.
    if (solved >= days) return Grade::Diamond;
    if (solved >= 20) return Grade::Gold;
    if (solved >= 10) return Grade::Silver;
    return Grade::Normal;
}

int DailyChallengeCalendar::MedalFor(int solved, int days) {
    // Exact matches, unlike the thresholds in GradeFor: a medal is reported only at the count that
    // reaches it. In a 30-day month 10 gives Silver, 11 gives -1 and 30 gives Diamond.
    if (solved == 10) return static_cast<int>(Grade::Silver);
    if (solved == 20) return static_cast<int>(Grade::Gold);
    if (solved == days) return static_cast<int>(Grade::Diamond);
    return -1;
}

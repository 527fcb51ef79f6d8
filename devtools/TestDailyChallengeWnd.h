// A developer window of the daily-challenge wins: a month calendar (earlier and later
// months by its arrows) whose won days stand out, and below it the month's wins over
// its days as a count and a bar. Built around a window made from the template
// "UIPrefab/GMTool/TestDailyChallengeWnd"; nothing of the game's own flow opens it.
// Developer builds only.
#pragma once

#ifdef MARLUNE_DEVTOOLS

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

class TestDailyChallengeWnd {
public:
    static constexpr const char* kTemplate = "UIPrefab/GMTool/TestDailyChallengeWnd";
    using Date = std::chrono::year_month_day;

    // Keeps the window and prepares it (hidden until Show).
    explicit TestDailyChallengeWnd(engine::Transform* window);
    // Makes the window from its template under `parent`; null (logged) when it cannot.
    static engine::Transform* Create(engine::Transform* parent);

    void Init();
    void InitPanel();
    // Window on at today's date.
    void Show();
    void Hide();
    bool IsOpen() const;

    // The wins of the date's month: their count and their share of the month's days.
    void refreshPanel(Date date);
    // The day picked on the calendar.
    void refreshDay(Date date);
    // Another month on the calendar.
    void refreshMonth(Date date);
    void OnBtnChallenge();

    Date Current() const { return current_; }
    // The month's wins as saved (the days of that month marked won).
    static int WonDays(unsigned month);
    static int DaysOf(Date date);
    static std::string MonthTitle(Date date);

private:
    void DrawCalendar();
    void StepMonth(int months);

    engine::WeakRef<engine::Transform> mTrans, days_;
    engine::WeakRef<engine::Image> progressValue;
    engine::WeakRef<engine::Text> txtMaxDay, txtAmount, txtMonth;
    Date current_{};
};

#endif

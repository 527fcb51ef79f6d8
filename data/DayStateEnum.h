// The state of one day of the daily-challenge calendar.
#pragma once

enum class DayStateEnum { OutOfDate = 0, Normal = 1, UnFinish = 2, Finish = 3, Lock = 4 };

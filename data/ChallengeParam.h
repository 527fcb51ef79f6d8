// The daily-challenge day chosen for the deal in play (held in memory, never saved).
#pragma once

#include <string>

class ChallengeParam {
public:
    std::string id;  // month id
    int day = 0;     // day index from 0
    int state = 0;   // the day's state when it was chosen
    bool isToday = false;
};

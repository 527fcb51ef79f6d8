// The saved state of the weekly score event (key "ScoreMadness", typed-converter form):
// whether it runs, the stage played for, its points and target, and stages whose reward
// waits to be shown.
#pragma once

#include <string>
#include <vector>

#include "data/RecordField.h"

class ScoreMadnessData {
public:
    bool isInScoreMadness = false;
    int curScoreMadnessLevel = 0;
    std::string curScoreMadnessDate;
    double curScoreMadnessLevelScore = 0;
    double curScoreMadnessLevelScoreUpper = 0;
    std::vector<int> waitRecieveLevels;

    static constexpr auto Fields() {
        using S = ScoreMadnessData;
        return std::tuple{MakeField("isInScoreMadness", &S::isInScoreMadness),
                          MakeField("curScoreMadnessLevel", &S::curScoreMadnessLevel),
                          MakeField("curScoreMadnessDate", &S::curScoreMadnessDate),
                          MakeField("curScoreMadnessLevelScore", &S::curScoreMadnessLevelScore),
                          MakeField("curScoreMadnessLevelScoreUpper", &S::curScoreMadnessLevelScoreUpper),
                          MakeField("waitRecieveLevels", &S::waitRecieveLevels)};
    }
    bool operator==(const ScoreMadnessData&) const = default;
};

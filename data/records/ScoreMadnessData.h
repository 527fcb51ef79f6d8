// The saved state of the weekly score event (key "ScoreMadness", typed-converter form):
// whether it runs, the stage played for, its points and target, and stages whose reward
// waits to be shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/codec/RecordField.h"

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
        return std::tuple{
            MakeField("isInScoreMadness", &S::isInScoreMadness),
            CountField("curScoreMadnessLevel", &S::curScoreMadnessLevel),
            MakeField("curScoreMadnessDate", &S::curScoreMadnessDate),
            MakeField("curScoreMadnessLevelScore", &S::curScoreMadnessLevelScore, 0, kMaxAmount),
            MakeField("curScoreMadnessLevelScoreUpper", &S::curScoreMadnessLevelScoreUpper, 0, kMaxAmount),
            MakeField("waitRecieveLevels", &S::waitRecieveLevels)};
    }
    bool operator==(const ScoreMadnessData&) const = default;

    // What the score event's stage table answers: a stage's target (stages past the last
    // answer with the last one's) and the grant of a stage's rewards.
    struct Stages {
        std::function<double(int level)> GetScoreUpperByLevel;
        std::function<void(int level)> RecieveReward;
    };

    // The operations change the record only; the caller writes it (those returning bool
    // changed it when true).
    // Starts the event at stage 0 with its target, ending at `endDate`.
    void StartScoreMadness(const std::string& endDate, double firstStageTarget);
    // Ends the event: stage 0, no points, no date (the target and unshown stages stay).
    void EndScoreMadness();
    // Adds points while the event runs; every stage whose target the whole points exceed
    // is granted in turn and its target taken off. A stage whose target is 0 or less can
    // never be passed: it is logged and the points wait at that stage.
    bool AddScoreMadnessScore(double score, const Stages& stages);

    // Deletes the five saved keys of the event's stage table.
    static void DeleteScoreMadnessSource();
};

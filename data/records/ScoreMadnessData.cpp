/*
 * Moves the score event's record through a run and removes the saved keys of its stage table.
 * Starting a run sets the first target, adding points then carries them from stage to stage, and
 * ending it clears the progress. The record holds only the current target, so the next one is
 * asked for through the Stages callbacks whenever a stage is passed.
 */
#include "data/records/ScoreMadnessData.h"

#include <algorithm>
#include <cmath>

#include "data/records/SaveDataDefine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

void ScoreMadnessData::StartScoreMadness(const std::string& endDate, double firstStageTarget) {
    isInScoreMadness = true;
    curScoreMadnessLevel = 0;
    curScoreMadnessLevelScore = 0;
    curScoreMadnessLevelScoreUpper = firstStageTarget;
    curScoreMadnessDate = endDate;
}

void ScoreMadnessData::EndScoreMadness() {
    isInScoreMadness = false;
    curScoreMadnessLevel = 0;
    curScoreMadnessLevelScore = 0;
    curScoreMadnessDate.clear();
}

bool ScoreMadnessData::AddScoreMadnessScore(double score, const Stages& stages) {
    if (!isInScoreMadness) return false;
    curScoreMadnessLevelScore += score;
    // With targets 100 and 120, 250 points pass stage 0 (150 left) and stage 1 (30 left).
    // Fractions do not count: 100.9 is cut to 100 and stays at a target of 100.
    while (curScoreMadnessLevelScoreUpper < std::trunc(curScoreMadnessLevelScore)) {
        if (!(curScoreMadnessLevelScoreUpper > 0)) {
            // Taking off a target of 0 or less never brings the points below it.
            engine::Log::Error("ScoreMadness: stage ", curScoreMadnessLevel, " has the target ",
                               curScoreMadnessLevelScoreUpper, "; its points wait until the stage table is fixed");
            break;
        }
        // The search only keeps the waiting list free of repeats; the reward callback below runs
        // either way, while the record still shows the stage just passed.
        if (std::find(waitRecieveLevels.begin(), waitRecieveLevels.end(), curScoreMadnessLevel) ==
            waitRecieveLevels.end())
            waitRecieveLevels.push_back(curScoreMadnessLevel);
        if (stages.RecieveReward) stages.RecieveReward(curScoreMadnessLevel);
        curScoreMadnessLevelScore -= curScoreMadnessLevelScoreUpper;
        ++curScoreMadnessLevel;
        // Without a callback the target becomes 0, and the check above ends the loop if a whole
        // point is left.
        curScoreMadnessLevelScoreUpper =
            stages.GetScoreUpperByLevel ? stages.GetScoreUpperByLevel(curScoreMadnessLevel) : 0;
    }
    return true;
}

void ScoreMadnessData::DeleteScoreMadnessSource() {
    for (const char* key : {SaveDataDefine::ScoreMadnessSources, SaveDataDefine::ScoreMadnessTimeLimit,
                            SaveDataDefine::ScoreMadnessActivityName, SaveDataDefine::ScoreMadnessSpritePath,
                            SaveDataDefine::ScoreMadnessLevelCount})
        engine::PlayerPrefs::DeleteKey(key);
}

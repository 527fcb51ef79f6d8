// The preferences keys of the player's saved records, each equal to its name.
#pragma once

// Names the saved entries with compile-time strings, so that code reading a record and code
// writing it use the same key. The text of a key is what existing saves are stored under; changing
// it leaves the old value behind under the old key.
class SaveDataDefine {
public:
    // Inside this class the name FishData means this string and hides the record class of the same
    // name; the same holds for the other keys that share a class name.
    static constexpr const char* FishData = "FishData";
    static constexpr const char* ArchitectureData = "ArchitectureData";
    static constexpr const char* UserData = "UserData";
    static constexpr const char* SettingData = "SettingData";
    static constexpr const char* AdsMethodsData = "AdsMethodsData";
    static constexpr const char* StarBoxLimitData = "StarBoxLimitData";
    static constexpr const char* TaskData = "TaskData";
    static constexpr const char* FirebaseData = "FirebaseData";
    static constexpr const char* GameEventData = "GameEventData";
    static constexpr const char* CommonData = "CommonData";
    static constexpr const char* DailyChallengeData = "DailyChallengeData";
    static constexpr const char* RareFishData = "RareFishData";
    static constexpr const char* FishTankData = "FishTankData";
    static constexpr const char* WorkingActivity = "WorkingActivity";
    static constexpr const char* FinishedActivity = "FinishedActivity";
    static constexpr const char* ActivityHome = "ActivityHome";
    static constexpr const char* RemainData = "RemainData";
    static constexpr const char* LevelVersion = "LevelVersion";
    static constexpr const char* CardStyleData = "CardStyleData";
    static constexpr const char* UnlockFishData = "UnlockFishData";
    // The record class for this key is called GameProp, so key and class name differ here.
    static constexpr const char* GamePropData = "GamePropData";
    static constexpr const char* GuideData = "GuideData";
    static constexpr const char* GameWinData = "GameWinData";
    // This key holds the event's progress. The five after it belong to its stage table, and
    // ScoreMadnessData::DeleteScoreMadnessSource deletes just those five, leaving the progress in
    // place.
    static constexpr const char* ScoreMadness = "ScoreMadness";
    static constexpr const char* ScoreMadnessSources = "ScoreMadnessSources";
    static constexpr const char* ScoreMadnessTimeLimit = "ScoreMadnessTimeLimit";
    static constexpr const char* ScoreMadnessSpritePath = "ScoreMadnessSpritePath";
    static constexpr const char* ScoreMadnessLevelCount = "ScoreMadnessLevelCount";
    static constexpr const char* ScoreMadnessActivityName = "ScoreMadnessActivityName";
};

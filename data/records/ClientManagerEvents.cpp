// ClientManager's operations on the daily-challenge calendar, the weekly score event and
// the working activities. Every operation that changes a record writes it, so no caller
// has to remember to.
#include "data/records/ClientManager.h"
#include "data/codec/RecordJson.h"
#include "data/records/SaveDataDefine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

void ClientManager::AddDayData(const std::string& id, const std::vector<DayStateEnum>& dayStateEnumsList) {
    // This and RemoveMonthData write every time; the operations below that get a bool back from
    // the record write only when it is true.
    mDailyChallengeData.AddDayData(id, dayStateEnumsList);
    SaveDailyChallengeData();
}

void ClientManager::RemoveMonthData(const std::string& id) {
    mDailyChallengeData.RemoveMonthData(id);
    SaveDailyChallengeData();
}

void ClientManager::ChangeDayState(const std::string& id, int dayState, int day) {
    if (mDailyChallengeData.ChangeDayState(id, dayState, day)) SaveDailyChallengeData();
}

void ClientManager::AddSum(const std::string& id) {
    if (mDailyChallengeData.AddSum(id)) SaveDailyChallengeData();
}

void ClientManager::ChallengeSuceess() {
    // Works on the day held in mChallengeParam, so SetDailyChallengeParam must have chosen that
    // day before. The same goes for SetDailyChallengeLevelId.
    if (mDailyChallengeData.ChallengeSuceess(mChallengeParam)) SaveDailyChallengeData();
}

void ClientManager::SetDailyChallengeLevelId(int levelID) {
    if (mDailyChallengeData.SetDailyChallengeLevelId(mChallengeParam, levelID)) SaveDailyChallengeData();
}

void ClientManager::SetDailyChallengeParam(const std::string& id, int day, int state) {
    // Nothing is written: only mChallengeParam changes, the choice of the current challenge, which
    // is not part of the saved calendar.
    DailyChallengeData::SetDailyChallengeParam(mChallengeParam, id, day, state);
}

void ClientManager::SetDayChallengeSuc(int month, int day) {
    // The cups are kept in the user record and not in the calendar, hence the different save.
    // CheckDailyChallenge reads the same field.
    DailyChallengeData::SetDayChallengeSuc(mUserData.CurMonthCups, month, day);
    SaveUserData();
}

// ---- score event ----

void ClientManager::StartScoreMadness(const std::string& endDate) {
    // The upper score of level 0 comes from the design, so the design must be loaded before the
    // event is started.
    mScoreMadnessData.StartScoreMadness(endDate, ScoreMadnessManager::Instance().GetScoreUpperByLevel(0));
    SaveScoreMadnessData();
}

void ClientManager::EndScoreMadness() {
    // Held to the end of the function, so the ended record and the deletion of the design keys are
    // one commit. Otherwise a kill between them could leave a finished event with its design still
    // saved.
    PlayerPrefs::Transaction end;
    mScoreMadnessData.EndScoreMadness();
    SaveScoreMadnessData();
    DeleteScoreMadnessSource();
}

void ClientManager::AddScoreMadnessScore(double score) {
    const ScoreMadnessManager& design = ScoreMadnessManager::Instance();
    // The record does not know the design; it gets it through these two callbacks, one giving a
    // level's upper score and one granting its reward. Both capture by reference and must not
    // outlive this call.
    ScoreMadnessData::Stages stages{[&](int level) { return double(design.GetScoreUpperByLevel(level)); },
                                    [&](int level) { design.RecieveReward(level); }};
    // The rewards of the passed stages and the record that marks them passed are one
    // commit: a kill in between neither loses a stage nor grants it twice.
    PlayerPrefs::Transaction grant;
    if (mScoreMadnessData.AddScoreMadnessScore(score, stages)) SaveScoreMadnessData();
}

void ClientManager::SetScoreMadnessLevel(int level) {
    // Sets the level directly. Unlike AddScoreMadnessScore, this grants no reward for levels
    // passed over.
    mScoreMadnessData.curScoreMadnessLevel = level;
    SaveScoreMadnessData();
}

void ClientManager::SetScoreMadnessState(int score) {
    // The value replaces the score within the current level; it is not added to it and is not
    // compared with the level's upper score.
    mScoreMadnessData.curScoreMadnessLevelScore = score;
    SaveScoreMadnessData();
}

void ClientManager::SetScoreMadnessDate(const std::string& str) {
    mScoreMadnessData.curScoreMadnessDate = str;
    SaveScoreMadnessData();
}

void ClientManager::SaveScoreMadnessSource() {
    const ScoreMadnessManager& m = ScoreMadnessManager::Instance();
    // LoadScoreMadnessSources reads with the same form; the two must be changed together or a
    // saved design can no longer be read.
    const JsonForm typed = JsonForm::TypedConverter;
    PlayerPrefs::SetString(SaveDataDefine::ScoreMadnessSources, RecordJson::Write(m.DataDic(), typed));
    // The time limit is optional. Without one its key is not written, and the load leaves
    // TimeLimit unset when the key is absent or empty.
    if (m.TimeLimit)
        PlayerPrefs::SetString(SaveDataDefine::ScoreMadnessTimeLimit, RecordJson::Write(*m.TimeLimit, typed));
    PlayerPrefs::SetString(SaveDataDefine::ScoreMadnessSpritePath, RecordJson::Write(m.SpritePath, typed));
    PlayerPrefs::SetString(SaveDataDefine::ScoreMadnessActivityName, RecordJson::Write(m.ActivityName, typed));
    PlayerPrefs::SetString(SaveDataDefine::ScoreMadnessLevelCount, RecordJson::Write(m.LevelCount, typed));
}

void ClientManager::DeleteScoreMadnessSource() { ScoreMadnessData::DeleteScoreMadnessSource(); }

// Step 17 of the start-up load, before the score event's own record: the saved design.
// A design that cannot be read, or one the event cannot run, is dropped (logged), so the
// design table is read again.
void ClientManager::LoadScoreMadnessSources() {
    ScoreMadnessManager& m = ScoreMadnessManager::Instance();
    // Starts from an empty design, so stages from an earlier load cannot mix with the saved ones.
    m.Clear();
    // An absent or empty key counts as success and leaves the output as it was, so a player
    // without a saved design gets no warning. Only text that is there but cannot be read gives
    // false.
    auto read = [](const char* key, auto& out) {
        if (!PlayerPrefs::HasKey(key)) return true;
        const std::string text = PlayerPrefs::GetString(key, "");
        if (text.empty()) return true;
        std::string error;
        if (RecordJson::Read(text, out, JsonForm::TypedConverter, error)) return true;
        engine::Log::Warning("ClientManager: saved score-event design \"", key, "\" cannot be read (", error,
                             "); the design table is read again");
        return false;
    };
    // Stages and time limit are read into locals and handed over only when every key was readable.
    // The other three go straight into the manager, and the Clear at the end takes them back on
    // failure.
    OrderedMap<std::string, ScoreMadnessItem> stages;
    ActivityDateLimit limit;
    // The chain stops at the first unreadable key, so one bad design logs one warning.
    bool ok = read(SaveDataDefine::ScoreMadnessSources, stages) && read(SaveDataDefine::ScoreMadnessTimeLimit, limit) &&
              read(SaveDataDefine::ScoreMadnessLevelCount, m.LevelCount) &&
              read(SaveDataDefine::ScoreMadnessSpritePath, m.SpritePath) &&
              read(SaveDataDefine::ScoreMadnessActivityName, m.ActivityName);
    if (ok) {
        for (auto& [key, item] : stages) m.DataDic().Set(key, std::move(item));
        // A limit that was never read looks like any default one, so the key is asked again:
        // TimeLimit is set only when text was really stored.
        if (PlayerPrefs::HasKey(SaveDataDefine::ScoreMadnessTimeLimit) &&
            !PlayerPrefs::GetString(SaveDataDefine::ScoreMadnessTimeLimit, "").empty())
            m.TimeLimit = limit;
        std::string why;
        // Validity is judged only for a complete design. An incomplete one is not an error here
        // and stays in the manager as loaded.
        if (m.CheckDataComplete() && !m.CheckDataValid(why)) {
            engine::Log::Warning("ClientManager: saved score-event design is not usable (", why,
                                 "); the design table is read again");
            ok = false;
        }
    }
    if (!ok) m.Clear();
}

// ---- working activities ----

void ClientManager::SaveWorkingActivity() {
    // Saving before anything was loaded writes an empty dictionary.
    if (!_workingActivity) _workingActivity.emplace();
    PlayerPrefs::SetString(SaveDataDefine::WorkingActivity,
                           RecordJson::Write(*_workingActivity, JsonForm::ObjectMapping));
}

void ClientManager::InitWorkingActivity() {
    // Every early return below leaves an empty dictionary rather than none, so callers can use it
    // after this call whatever was stored.
    _workingActivity.emplace();
    const std::string text = PlayerPrefs::GetString(SaveDataDefine::WorkingActivity, "");
    if (text.empty()) return;
    std::string error;
    auto json = RecordJson::Parse(text, error);
    // Text that does not parse, or parses to something else such as an array, is treated like no
    // saved activities.
    if (!json || !json->is_object()) return;
    for (const auto& [name, value] : json->items()) {
        auto id = EnumFromName<ACTIVITY_ID>(name, false);
        // Entries with an unknown name or of another activity are passed over, so they do not stop
        // the rest from loading.
        if (!id || *id != ACTIVITY_ID::OceanRace) continue;
        OceanRaceData record;
        if (RecordJson::FromJson(value, record, JsonForm::ObjectMapping, error)) _workingActivity->Set(*id, record);
    }
}

// Kept out of the header's DictionarySortAsKey template, so that the header needs no logging
// include.
void ClientManager::LogDictionaryEntry(const std::string& key) { engine::Log::Debug("ClientManager: entry ", key); }

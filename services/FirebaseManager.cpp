#include "services/FirebaseManager.h"

#include <ctime>

#include "data/codec/RecordJson.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/FaAdData.h"
#include "engine/audio/AudioManager.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/routine/Scheduler.h"
#include "engine/time/Time.h"
#include "framework/GameController.h"
#include "services/AdInit.h"
#include "services/AnalyticsService.h"
#include "services/FireBaseDefine.h"
#include "services/RemoteConfigService.h"
#include "services/TAEvent.h"

using QuorlyGame::TAEvent;
using QuorlyGame::TAEventType;

namespace {

std::string Format(const std::string& templ, const char* arg) {
    std::string out = templ;
    for (std::size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + 1))
        out.replace(at, 3, arg);
    return out;
}

std::string UtcText(std::int64_t millis) {
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

constexpr float kDailyMilestoneSeconds = 3600;

}  // namespace

std::vector<std::pair<std::string, std::string>> FirebaseManager::RemoteDefaults() {
    return {{FireBaseDefine::ABTestMusicSwitch, "0"},
            {FireBaseDefine::RemoteConfigCoinShopHot, "1"},
            {FireBaseDefine::ABTestCardFollowSwitch, "1"},
            {FireBaseDefine::RemoteConfigPopCommentPuzzle, "10"},
            {FireBaseDefine::RemoteConfigTestLevelVersion, "1"},
            {FireBaseDefine::RankJsonStr, ""},
            {FireBaseDefine::ScoreMadnessOn, "false"}};
}

void FirebaseManager::Init() {
    // The dependency check answers later, on the main thread.
    const std::string status = dependencyStatus;
    engine::Scheduler::Post([status] {
        FirebaseManager& self = Instance();
        if (status != "Available") {
            engine::Log::Error("Could not resolve all remote service dependencies: ", status);
            TAEvent::SendEvent("firebase_fail", {{"firebase_fail", status}});
            return;
        }
        AdInit::firebaseIsReady = true;
        self.InitializeRemoteConfig();
    });
}

void FirebaseManager::InitializeRemoteConfig() {
    RemoteConfigService& config = GameRemoteConfig::Instance();
    std::map<std::string, std::string> defaults;
    for (auto& [key, value] : RemoteDefaults()) defaults[key] = value;
    config.SetDefaults(std::move(defaults));
    // The service delivers its completion on the main thread, so the flag below is only
    // ever touched there.
    config.FetchAndActivateAsync([](bool) {
        FirebaseManager& self = Instance();
        self.firebaseInitialized = true;
        self.FetchDataAsync();
        engine::Log::Info("RemoteConfig initialized");
    });
}

void FirebaseManager::FetchDataAsync() {
    engine::Log::Info("Fetching data...");
    GameRemoteConfig::Instance().FetchAsync(0, [](const FetchResult& result) { Instance().FetchComplete(result); });
}

void FirebaseManager::FetchComplete(const FetchResult& result) {
    engine::Log::Info(result.completed ? "Fetch completed successfully!" : "Fetch encountered an error.");
    RemoteConfigService& config = GameRemoteConfig::Instance();
    switch (config.lastFetchStatus()) {
        case LastFetchStatus::Pending: engine::Log::Info("Latest Fetch call still pending."); break;
        case LastFetchStatus::Failure:
            if (config.lastFetchFailureReason() == FetchFailureReason::Throttled)
                engine::Log::Info("Fetch throttled until ", UtcText(config.throttledEndTime()));
            else engine::Log::Info("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::Success:
            config.ActivateAsync([](bool) {
                engine::Log::Info("Remote data loaded and ready (last fetch time ",
                                  UtcText(GameRemoteConfig::Instance().fetchTime()), ").");
            });
            break;
    }
    RemoteConfigABTest(result.completed && config.lastFetchStatus() == LastFetchStatus::Success);
}

void FirebaseManager::RemoteConfigABTest(bool isSuc) {
    RemoteConfigService& config = GameRemoteConfig::Instance();
    ClientManager& client = ClientManager::Instance();
    if (client.mUserData.isNewPlayer == 1) {
        const double v = isSuc ? config.GetValue(FireBaseDefine::ABTestMusicSwitch).DoubleValue()
                               : static_cast<double>(engine::Random::Range(0, 2));
        // New players start with music off whatever the test group.
        client.mSettingData.music = 0;
        client.SaveSettingData();
        engine::AudioManager::Get().SetMusicEnabled(false);
        GameController& game = GameController::Instance();
        if (game.sceneState() == eSceneState::game) game.PlayGameBgm(0);
        else game.PlayHomeBgm(0);
        TAEvent::SendUserProps(TAEventType::ONCE, "remoteConfig_music", v);
        TAEvent::SendUserProps(TAEventType::ONCE, "user_level_group", 0.0);
    }
    if (isSuc) {
        HaveGetData = 0;
        DataManager& data = DataManager::Instance();
        // Each value is read on its own: one that cannot be read keeps the game's
        // current value and the others still apply.
        const std::string methods = config.GetValue(FireBaseDefine::RemoteConfigAdMethods).StringValue();
        if (!methods.empty()) {
            std::string error;
            FaAdDataRoot root;
            auto json = RecordJson::Parse(methods, error);
            if (json && json->is_object() && RecordJson::FromJson(*json, root, JsonForm::ObjectMapping, error))
                data.SetAdsMethodsData(root);
            else engine::Log::Warning("Remote value \"fa_video_method\" unreadable, the offer rules stay: ", error);
        }
        const std::string version = config.GetValue(FireBaseDefine::RemoteConfigTestLevelVersion).StringValue();
        {
            std::string error;
            FaLevelVersion level;
            auto json = RecordJson::Parse(version, error);
            if (json && json->is_object() && RecordJson::FromJson(*json, level, JsonForm::TypedConverter, error))
                data.SetFaGameVersion(level);
            else
                engine::Log::Warning(
                    "Remote value \"TestLevel_Version\" is no version record, the deal-table "
                    "version stays: ",
                    version);
        }
        TAEvent::SendUserProps(TAEventType::ONCE, "task_user", remoteConfigTaskWndSwitch);
        const ConfigValue puzzle = config.GetValue(FireBaseDefine::RemoteConfigPopCommentPuzzle);
        if (puzzle.NumberValue()) PopCommentPuzzle = puzzle.IntValue();
        else
            engine::Log::Warning("Remote value \"fa_popCommentPuzzle\" is no number, the rating threshold stays ",
                                 PopCommentPuzzle);
    }
    engine::Log::Info("RemoteConfigABTest isSuc: ", isSuc ? "True" : "False");
}

int FirebaseManager::RemoteConfigCoinShopHot() const {
    if (!firebaseInitialized) return 2;
    return GameRemoteConfig::Instance().GetValue(FireBaseDefine::RemoteConfigCoinShopHot).IntValue();
}

std::string FirebaseManager::RankJson() const {
    if (!firebaseInitialized) return {};
    std::string text = GameRemoteConfig::Instance().GetValue(FireBaseDefine::RankJsonStr).StringValue();
    engine::Log::Info("[rank] rank_json: ", text);
    return text;
}

bool FirebaseManager::ScoreMadnessOn() const {
    if (!firebaseInitialized) return false;
    return GameRemoteConfig::Instance().GetValue(FireBaseDefine::ScoreMadnessOn).BooleanValue();
}

void FirebaseManager::SendEvent(const std::string& eventName, const Values& ev) {
    const std::string af = Format(eventName, "af");
    const std::string fb = Format(eventName, "fb");
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [name, value] : ev) params[name] = value;
    AnalyticsService& service = AnalyticsService::Instance();
    service.Write({AnalyticsChannel::Attribution, "event", af, params});
    service.Write({AnalyticsChannel::Second, "event", fb});
    engine::Log::Info("SendEvent ", af, " ", fb);
}

void FirebaseManager::SendLvEvent(const std::string& eventName, int lv) {
    SendEvent(eventName, {{"af_lv", std::to_string(lv)}});
}
void FirebaseManager::SendRemainEvent(const std::string& eventName, int day) {
    SendEvent(eventName, {{"af_rr", std::to_string(day)}});
}
void FirebaseManager::SendDurationEvent(const std::string& eventName, int min) {
    SendEvent(eventName, {{"af_duration", std::to_string(min)}});
}

void FirebaseManager::SendBuyFishfoodEvent() {
    const int n = ClientManager::Instance().mUserData.BuyFishFoodTimes;
    Values values;
    if (n == 1) {
        values.emplace_back("af_first_feed_food", std::to_string(n));
        SendEvent(FirebaseSendEvent::FIRST_FEED_FOOD, values);
    }
    values.emplace_back("af_feed_food", std::to_string(n));
    SendEvent(FirebaseSendEvent::FEED_FOOD, values);
}

namespace {
void SendPropUse(int n, const char* every3, const char* every10, const char* param) {
    if (n <= 0) return;
    if (n % 3 == 0) FirebaseManager::SendEvent(every3, {{param, std::to_string(n)}});
    if (n % 10 == 0) FirebaseManager::SendEvent(every10, {{param, std::to_string(n)}});
}
}  // namespace

void FirebaseManager::SendHintPropUseEvent() {
    SendPropUse(ClientManager::Instance().gameProp.hintUseTimes, FirebaseSendEvent::HINT_3T,
                FirebaseSendEvent::HINT_10T, "af_hint");
}

void FirebaseManager::SendUndoPropUseEvent() {
    SendPropUse(ClientManager::Instance().gameProp.undoUseTimes, FirebaseSendEvent::BACK_3T,
                FirebaseSendEvent::BACK_10T, "af_back");
}

void FirebaseManager::CheckGameTime() {
    const float total = ClientManager::Instance().mGameEventData.gameTime;
    engine::Log::Debug("gameTime: ", total);
    // The total grows in whole steps of 20 s, so it meets 3000 exactly once.
    if (total == 3000) SendDurationEvent(FirebaseSendEvent::DURATION_50M, 50);
}

void FirebaseManager::CheckDailyGameTime() {
    FirebaseManager& self = Instance();
    const float daily = ClientManager::Instance().mGameEventData.dailyGameTime;
    // The daily time grows by each frame's time, so it is the crossing of 3600 s that
    // counts, not equality. Before the first check the last frame's growth stands in.
    const float before = self.lastDailyGameTime_.value_or(daily - engine::Time::deltaTime());
    self.lastDailyGameTime_ = daily;
    if (before < kDailyMilestoneSeconds && daily >= kDailyMilestoneSeconds)
        SendDurationEvent(FirebaseSendEvent::DURATION_60M_DAILY, 60);
}

/*
 * Builds the game's analytics records and hands them to AnalyticsService. The event methods
 * collect values from the player records, the tables and the optional hooks, then pass through
 * SendEvent, SendGlobalEvent or SendUserProps, which ask IsEventEnabled first. That whitelist is
 * static state, filled from storage and confirmed by a download callback; until then every key
 * passes. Track merges in the dynamic super properties for events, whereas global events go to the
 * service directly. Init has to run for the login and the whitelist to take effect.
 */
#include "services/TAEvent.h"

#include <algorithm>
#include <cstdio>

#include "data/codec/EnumNames.h"
#include "data/records/ClientManager.h"
#include "data/records/DataStatistics.h"
#include "data/records/DataStorage.h"
#include "data/tables/DataManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameController.h"
#include "framework/helpers/Utils.h"
#include "services/AnalyticsService.h"
#include "services/AssetDownloader.h"
#include "services/DynamicProp.h"
#include "services/SdkSettings.h"

namespace QuorlyGame {

namespace {

using Props = TAEvent::Props;

constexpr const char* kConfigSaveKey = "thinking_data_save";
constexpr const char* kDomainSaveKey = "thinking_domain_save";
// Each name needs an entry in `common` inside SendEvent, which is a const JSON object: indexing
// that with a missing key is undefined.
constexpr const char* kCommonKeys[] = {"game_progress", "fishfood_progress", "cur_coin", "cur_fish", "cur_key"};

// Gives the operation text that SendUserProps passes to Track. A value outside the enum falls
// through to SET.
const char* OpName(TAEventType type) {
    switch (type) {
        case TAEventType::ONCE: return "ONCE";
        case TAEventType::ADD: return "ADD";
        case TAEventType::SET: return "SET";
    }
    return "SET";
}

void Stat(const std::string& text) { Utils::DebugLog(DebugType::STAT_INFO, text); }

// Whether the lines of Stat are kept at all: after start-up the log takes errors only,
// and the per-property lines are then not even put together.
bool Logging() { return engine::Log::Filter() <= engine::LogLevel::Info; }

// The device id as the engine log shows it: whole in a developer build, otherwise only
// its first four characters, since it identifies the install for good.
std::string LoggedId(const std::string& id) {
#ifdef MARLUNE_DEVTOOLS
    return id;
#else
    // An id this short would be shown whole by the rule below, so all of it is masked. A
    // ten-character id keeps four characters and gets six asterisks, so the length stays visible.
    if (id.size() <= 4) return std::string(id.size(), '*');
    return id.substr(0, 4) + std::string(id.size() - 4, '*');
#endif
}

// A property's value for the log; the device id, wherever it is a value, masked.
std::string ValueText(const Props& v) {
    // Numbers, booleans, objects and arrays are logged as JSON text; a plain string is logged
    // without quotes.
    if (!v.is_string()) return v.dump();
    const std::string& text = v.get_ref<const std::string&>();
    return text == engine::Device::deviceUniqueIdentifier() ? LoggedId(text) : text;
}

// The round number of the statistics. It serves as game_progress, as the normal level id and as
// the limit of the new-player funnels.
int RoundOrder() { return SolitaireMarlune::DataStatistics::Instance().roundOrder(); }

bool IsHard() { return GameController::Instance().mLevelType == Define::LevelType::HARD; }

std::string LevelTypeText() { return EnumName(GameController::Instance().mLevelType); }

// The setting is compared with 1, so any other stored value reads as false.
bool Draw3() { return ClientManager::Instance().mSettingData.draw3 == 1; }

// Replaces the first "{0}" only: "level1_cardflip_{0}" with 5 gives "level1_cardflip_5". A
// template without the mark comes back unchanged.
std::string Formatted(const std::string& templ, int value) {
    std::string out = templ;
    const auto at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, std::to_string(value));
    return out;
}

}  // namespace

// Drops the whitelist in memory only; the stored one stays for the next LoadEventConfig. With
// isReady false, every key passes again.
void TAEvent::Reset() {
    eventConfig.reset();
    isReady = false;
}

// The user id goes first, so the login record is written ahead of the others. After a Reset,
// new_device is also sent while the whitelist is still open, so it passes whatever the list holds.
void TAEvent::Init() {
    SetUserId();
    LoadEventConfig(false);
    // The service's own app events: start, end, crash and install.
    AnalyticsService::Instance().Write({AnalyticsChannel::Main,
                                        "auto_track",
                                        "app_events",
                                        {{"events", {"app_start", "app_end", "crash", "install"}}}});
}

// The device id serves as account id, as distinct id and as the property of new_device. The two
// direct writes do not ask the whitelist; new_device does, since it goes through SendGlobalEvent.
void TAEvent::SetUserId() {
    const std::string id = engine::Device::deviceUniqueIdentifier();
    Stat("id~~~~~~~~~~~~" + LoggedId(id));
    AnalyticsService& service = AnalyticsService::Instance();
    service.Write({AnalyticsChannel::Main, "login", "account_id", {{"account_id", id}}});
    // Here the distinct id of the service is the device id too.
    service.Write(
        {AnalyticsChannel::Attribution, "additional_data", "ta_ids", {{"ta_distinct_id", id}, {"ta_account_id", id}}});
    SendDevdiceOnceEvent("new_device", {{"device_id", id}});
    Stat("TAEvent uuid = " + LoggedId(id));
}

// A host stored in the preferences wins over the one from the settings. Trailing slashes are cut
// because WhitelistUrl puts its own slash after the host; if both sources are empty, so is the
// result.
std::string TAEvent::defaultDomain() {
    std::string host = engine::PlayerPrefs::GetString(kDomainSaveKey, "");
    if (host.empty()) host = QuorlySDK::SdkSettings::Instance().AssetHost();
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

// Brings the folder to the form "/a/b" whatever slashes the setting has: "a/b/" gives host +
// "/a/b/" + file. An empty folder or a lone "/" gives host + "/" + file, without a double slash.
std::string TAEvent::WhitelistUrl(const char* file) {
    std::string folder = QuorlySDK::SdkSettings::Instance().Text("analytics/whitelistFolder");
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    if (!folder.empty() && folder.front() != '/') folder.insert(0, "/");
    return defaultDomain() + folder + "/" + file;
}

// Works in two stages. With a stored whitelist only the small version text is fetched, and a match
// confirms the stored list. Without one, or when the version differs (isUpdate), the whole list is
// fetched. Only these callbacks set isReady, so until one succeeds after a Reset the whitelist
// filters nothing.
void TAEvent::LoadEventConfig(bool isUpdate) {
    // An unreadable stored whitelist is logged and kept aside by the store: it reads as none.
    eventConfig = SolitaireMarlune::DataStorage::Instance().Load<TAEventConfig>(kConfigSaveKey);
    auto& downloader = QuorlySDK::AssetDownloader::Instance();
    if (!eventConfig || isUpdate) {
        // The callback captures nothing and works on static members, so it does not depend on the
        // lifetime of any object.
        downloader.DownloadContent(WhitelistUrl("ta_keys.json"), 0, 3, [](const std::string& text) {
            Stat("TAEvent CDN config = " + text);
            TAEventConfig config;
            std::string error;
            // Reads into a local record, so a download that fails halfway leaves eventConfig as it
            // was.
            if (!RecordJson::Read(text, config, JsonForm::TypedConverter, error)) {
                // A broken download confirms nothing: everything still passes, and the
                // stored whitelist stays for the next run.
                Stat("TAEvent CDN config unreadable, the whitelist stays open: " + error);
                return;
            }
            // The list is in place before isReady is set: IsEventEnabled refuses every key when it
            // is ready but has no list.
            eventConfig = config;
            SolitaireMarlune::DataStorage::Instance().Save(kConfigSaveKey, config);
            isReady = true;
        });
        return;
    }
    downloader.DownloadContent(WhitelistUrl("ta_version.txt"), 0, 3, [](const std::string& text) {
        Stat("TAEvent CDN version = " + text);
        // The list is tested again because a Reset may have cleared it since the request. The
        // versions are compared as exact text. The reload takes the list branch, which compares no
        // versions, so two files that disagree cannot start a loop.
        if (!eventConfig || text != eventConfig->version) LoadEventConfig(true);
        else isReady = true;
    });
}

// Before confirmation everything passes; afterwards only keys that match an entry exactly, case
// included. Events and user properties share this one list.
bool TAEvent::IsEventEnabled(const std::string& key) {
    if (!isReady) return true;
    if (!eventConfig) return false;
    return std::find(eventConfig->keys.begin(), eventConfig->keys.end(), key) != eventConfig->keys.end();
}

// Common exit of events and user properties. An empty `op` marks an event; a user property carries
// ADD, SET or ONCE there and therefore gets no super properties.
void TAEvent::Track(const char* kind, const std::string& key, const Props& prop, const std::string& op) {
    AnalyticsRecord record{AnalyticsChannel::Main, kind, key, prop, op};
    AnalyticsService& service = AnalyticsService::Instance();
    // The service evaluates the dynamic super properties for every event it tracks.
    if (op.empty() && service.dynamicSuperPropertiesProvider()) {
        // A super property only fills a gap: the value already in the record wins. This is the
        // reverse of the common properties in SendEvent, which replace the caller's value.
        const nlohmann::json super = service.dynamicSuperPropertiesProvider()->GetDynamicSuperProperties();
        for (auto it = super.begin(); it != super.end(); ++it)
            if (!record.properties.contains(it.key())) record.properties[it.key()] = it.value();
    }
    service.Write(record);
}

// The main path for events: whitelist, common properties, log, Track. A `prop` that is not an
// object is replaced by an empty one, so a bare value passed here is lost.
void TAEvent::SendEvent(const std::string& key, Props prop, const std::string& /*appId*/) {
    if (!IsEventEnabled(key)) return;
    if (!prop.is_object()) prop = Props::object();
    Stat("TAEvent SendEvent eventName = " + key + ";");
    ClientManager& client = ClientManager::Instance();
    // The common values come from the player records, so before those are loaded none is added,
    // and a caller's value under such a name is then sent as it is.
    if (client.PlayerRecordsLoaded()) {
        // cur_fish counts the fish of all tanks together, unlike the counts in
        // SendTankFishNumChangeEvent.
        const Props common = {{"game_progress", RoundOrder()},
                              {"fishfood_progress", client.mUserData.feedTimes},
                              {"cur_coin", client.mUserData.Coin},
                              {"cur_fish", static_cast<int>(client.mFishDataDict.size())},
                              {"cur_key", client.unlockFishData.keyNum}};
        for (const char* name : kCommonKeys) {
            // A caller's value under a common key gives way to the common one.
            if (prop.contains(name))
                Stat("TAEvent SendEvent eventName = " + key + "; the common property " + name +
                     " replaces the caller's value " + ValueText(prop[name]));
            prop[name] = common[name];
        }
    }
    // Runs after the merge, so the log shows the common properties as sent. The super properties
    // are missing from it, as Track adds them later.
    if (Logging())
        for (auto it = prop.begin(); it != prop.end(); ++it)
            Stat("TAEvent SendEvent eventName = " + key + "; key = " + it.key() + "; value = " + ValueText(it.value()));
    Track("event", key, prop);
}

// Writes straight to the service, so these records carry neither the common nor the dynamic super
// properties, only what the caller passed and the event id set below.
void TAEvent::SendGlobalEvent(TAEventType type, const std::string& key, Props prop, const std::string& /*appId*/) {
    if (!IsEventEnabled(key)) return;
    if (!prop.is_object()) prop = Props::object();
    Stat("TAEvent SendGlobalEvent eventName = " + key + "; type = " + OpName(type));
    if (Logging())
        for (auto it = prop.begin(); it != prop.end(); ++it)
            Stat("TAEvent SendGlobalEvent eventName = " + key + "; key = " + it.key() +
                 "; value = " + ValueText(it.value()));
    // ONCE becomes "first", ADD "updatable" and SET "overwritable".
    const char* kind = type == TAEventType::ONCE ? "first" : type == TAEventType::ADD ? "updatable" : "overwritable";
    // The event's key doubles as its id, so all updates under one key carry the same id. An id the
    // caller put there is replaced.
    if (type != TAEventType::ONCE) prop["#event_id"] = key;
    AnalyticsService::Instance().Write({AnalyticsChannel::Main, kind, key, prop});
}

// Fixes the type to ONCE, so the record goes out as "first" and gets no "#event_id".
void TAEvent::SendDevdiceOnceEvent(const std::string& key, Props prop, const std::string& appId) {
    SendGlobalEvent(TAEventType::ONCE, key, std::move(prop), appId);
}

// `key` is both the name checked in the whitelist and the name of the property: "user_star" with 3
// is sent as {"user_star": 3}. A user property therefore needs its own whitelist entry beside that
// of the event it accompanies.
void TAEvent::SendUserProps(TAEventType type, const std::string& key, Props val, const std::string& /*appId*/) {
    if (!IsEventEnabled(key)) return;
    Stat(std::string("TAEvent SendUserProps type = ") + OpName(type) + "; key = " + key +
         "; value = " + ValueText(val));
    Track("user", key, Props{{key, val}}, OpName(type));
}

// Sends the key without common properties and without the per-property log. Track still adds the
// dynamic super properties, since no operation is given.
void TAEvent::SendSimpleEvent(const std::string& key, const std::string& /*appId*/) {
    if (!IsEventEnabled(key)) return;
    Stat("TAEvent SendSimpleEvent eventName = " + key + ";");
    Track("event", key, Props::object());
}

void TAEvent::SendNewPlayerFunnelEvent(TAEventType, const std::string& key, const Props&) { IsEventEnabled(key); }

// Pads to six digits: 42 gives "000042". A longer number is not cut: 1234567 keeps its seven
// digits. The buffer has room for any int with its sign.
std::string TAEvent::FormatLevelId(int levelId) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%06d", levelId);
    return buf;
}

// Uses the round number even during a hard deal; the game events use GameLevelId, which switches
// to the hard deals completed.
std::string TAEvent::LevelId() { return FormatLevelId(RoundOrder()); }

// Without the hook the count is 0, which reads the same as a deal with no such cards left.
int TAEvent::GetUnsolveCards() { return hooks.unsolveCards ? hooks.unsolveCards() : 0; }

namespace {

// The level id of the game events: a hard deal counts by the hard deals completed.
std::string GameLevelId() {
    // With 12 hard deals completed, a hard deal reports "000012", whatever the round number is.
    return TAEvent::FormatLevelId(IsHard() ? ClientManager::Instance().mUserData.completeHardDeals : RoundOrder());
}

// Without the hook, or when it has no deal to give, the result is a default DealInfo. Events built
// on it are still sent, with those default values.
TAEvent::DealInfo Deal() {
    if (TAEvent::hooks.deal)
        if (auto d = TAEvent::hooks.deal()) return *d;
    return {};
}

}  // namespace

// A replay raises both counters, so game_start_times includes the replays. Event and counters are
// checked against the whitelist one by one, so one may be sent while another is held back.
void TAEvent::SendGameStartEvent(const std::string& rid, bool replay) {
    const DealInfo d = Deal();
    SendEvent("game_start", {{"game_id", rid},
                             {"start_type", d.startType},
                             {"level_id", GameLevelId()},
                             {"is_game_replay", replay},
                             {"draw_3", Draw3()},
                             {"level_type", LevelTypeText()}});
    SendUserProps(TAEventType::ADD, "game_start_times", 1);
    if (replay) SendUserProps(TAEventType::ADD, "game_replay_times", 1);
}

// The deal is read once, so all its figures come from the same snapshot.
void TAEvent::SendGameWinEvent(const std::string& rid) {
    const DealInfo d = Deal();
    SendEvent("game_win", {{"start_type", d.startType},
                           {"game_id", rid},
                           {"draw_3", Draw3()},
                           {"undo_used", d.undoUsed},
                           {"hints_used", d.hintsUsed},
                           {"move", d.moves},
                           {"duration", d.duration},
                           {"level_id", GameLevelId()},
                           {"dead_times", d.deadTimes},
                           {"magic_wand", d.wands},
                           {"level_type", LevelTypeText()}});
    SendUserProps(TAEventType::ADD, "game_win_times", 1);
}

void TAEvent::SendGameFinishEvent(const std::string& rid, const std::string& reason) {
    // The value sent is one above the hook's count: 4 gives 5, and a missing hook gives 1. The
    // task events send the count unchanged.
    const int won = hooks.gamesWon ? hooks.gamesWon() : 0;
    SendEvent("game_finish", {{"start_type", reason},
                              {"game_id", rid},
                              {"level_id", GameLevelId()},
                              {"game_win_times", won + 1},
                              {"level_type", LevelTypeText()}});
}

// Largely the figures of game_win, plus the cards left and is_dead. The same d.wands is called
// wand_used here and magic_wand there, so a query over both events needs both names.
void TAEvent::SendFailEvent(const std::string& rid) {
    const DealInfo d = Deal();
    Props p = {{"start_type", d.startType},
               {"game_id", rid},
               {"draw_3", Draw3()},
               {"wand_used", d.wands},
               {"undo_used", d.undoUsed},
               {"hints_used", d.hintsUsed},
               {"move", d.moves},
               {"duration", d.duration},
               {"unsolve_cards", GetUnsolveCards()},
               {"level_id", GameLevelId()},
               {"dead_times", d.deadTimes},
               {"level_type", LevelTypeText()}};
    // Without the hook the game is reported as not dead.
    p["is_dead"] = hooks.noMoveLeft ? hooks.noMoveLeft() : false;
    SendEvent("game_fail", std::move(p));
}

// The layout comes from its hook as one string; without the hook, the event is sent with an empty
// string.
void TAEvent::SendDeadGameEvent() {
    SendEvent("game_dead",
              {{"game_id", Deal().gameId}, {"unsolve_data", hooks.layoutData ? hooks.layoutData() : std::string()}});
}

// Sent only while the round number is 1 or lower. Just the one exact template gets a number, 21
// minus the unsolved cards: 18 left gives "level1_cardflip_3". Any other flow is sent as it is,
// even with "{0}" in it.
void TAEvent::SendFunnelNewPlayerEvent(const std::string& flow) {
    if (RoundOrder() > 1) return;
    const std::string key = flow == "level1_cardflip_{0}" ? Formatted(flow, 21 - GetUnsolveCards()) : flow;
    SendEvent("funnel_new_player", {{"funnel_key", key}});
}

// Has the same round limit as the first funnel but fills in no template.
void TAEvent::SendFunnelNew2PlayerEvent(const std::string& flow) {
    if (RoundOrder() > 1) return;
    SendEvent("funnel_new2_player", {{"funnel_key", flow}});
}

void TAEvent::SendFishTapEvent(const std::string& id, const std::string& actionIndex) {
    SendEvent("fish_tap", {{"fish_id", id}, {"fish_action", actionIndex}});
}

void TAEvent::SendAutoCompleteEvent(const std::string& key, const std::string& level) {
    SendEvent("auto_complete", {{"auto_Complete_key", key}, {"level", level}});
}

// Asks the hook directly instead of through Deal(), whose default would hide that there is no
// deal. Without a deal, no event is sent.
void TAEvent::SendHintEvent() {
    if (!hooks.deal) return;
    const auto d = hooks.deal();
    if (!d) return;
    SendEvent("item_hint_used", {{"game_id", d->gameId}});
}

// Popups and button clicks share the event "funnel_window" and differ in window_action, so a
// single whitelist entry switches both.
void TAEvent::SendWindowPopupEvent(const std::string& windowName) {
    SendEvent("funnel_window", {{"window_action", "popup"}, {"window_name", windowName}, {"level_id", LevelId()}});
}

void TAEvent::SendButtonClickEvent(const std::string& windowName, const std::string& buttonName) {
    SendEvent("funnel_window", {{"window_action", "click"},
                                {"window_name", windowName},
                                {"window_button_click", buttonName},
                                {"level_id", LevelId()}});
}

// `num` is added to user_fish as given, so a loss has to be passed as a negative number.
void TAEvent::SendFishUpdateEvent(const std::string& reason, int num, int fishId) {
    SendEvent("resource_fish",
              {{"change_type", reason}, {"fish_id", fishId}, {"level_id", LevelId()}, {"change_num", num}});
    SendUserProps(TAEventType::ADD, "user_fish", num);
}

void TAEvent::SendFishfoodGetEvent(const std::string& reason, int num) {
    SendEvent("resource_fishfood_get", {{"change_type", reason}, {"level_id", LevelId()}, {"change_num", num}});
    SendUserProps(TAEventType::ADD, "user_fishfood", num);
}

void TAEvent::SendStarGetEvent(const std::string& reason, int num) {
    SendEvent("resource_star_get", {{"change_type", reason}, {"level_id", LevelId()}, {"change_num", num}});
    SendUserProps(TAEventType::ADD, "user_star", num);
}

// Takes the amount as a positive number: 5 is reported as change_num 5 and added to user_fishfood
// as -5.
void TAEvent::SendFishfoodSinkEvent(int fish, int num) {
    SendEvent("resource_fishfood_sink", {{"level_id", LevelId()}, {"hungry_fish_num", fish}, {"change_num", num}});
    SendUserProps(TAEventType::ADD, "user_fishfood", -num);
}

// The user property is set to the balance in the player records instead of being summed up. The
// coins must therefore already be booked when this is called, or the old balance is sent; `num`
// only reaches the event.
void TAEvent::SendCoinsUpdateEvent(const std::string& reason, int num) {
    SendEvent("resource_coin", {{"change_type", reason}, {"level_id", LevelId()}, {"change_num", num}});
    SendUserProps(TAEventType::SET, "user_coin", ClientManager::Instance().mUserData.Coin);
}

void TAEvent::SendRateEvent(int star) { SendEvent("game_rate", {{"rate_stars", star}}); }

// Raises a user counter only; no event goes with it.
void TAEvent::SendDoubleCoinSucTimesEvent() { SendUserProps(TAEventType::ADD, "dcoins_success_times", 1); }

void TAEvent::SendDailyChallengStartDealEvent(bool isToday, const std::string& date) {
    SendEvent("daily_challenge_start_deal", {{"is_today", isToday}, {"date", date}});
}

void TAEvent::SendDailyChallengeEndDealEvent(bool isToday, const std::string& date) {
    SendEvent("daily_challenge_end_deal", {{"is_today", isToday}, {"date", date}});
}

void TAEvent::SendDailyChallengeCloseEvent(const std::string& reason) {
    SendEvent("daily_challenge_close", {{"reason", reason}});
}

// Has no properties of its own, but SendEvent still adds the common ones once the player records
// are loaded.
void TAEvent::SendDailyChallengeDayFirstEvent() { SendEvent("daily_challenge_day_first"); }

void TAEvent::SendFastAutoFoundationEvent(const std::string& changeType) {
    SendEvent("fast_auto_foundation", {{"change_type", changeType}});
}

void TAEvent::SendBannerRequestEvent(const std::string& banner_request_source) {
    SendEvent("banner_request", {{"banner_request_source", banner_request_source}});
}

void TAEvent::SendCommentWndOpenEvent(int finished_puzzles_num) {
    SendEvent("comment_wnd_open", {{"finished_puzzles_num", finished_puzzles_num}});
}

void TAEvent::SendCommentWndCloseEvent(const std::string& close_reason) {
    SendEvent("comment_wnd_close", {{"close_reason", close_reason}});
}

void TAEvent::SendShowSelfADEvent(const std::string& isShow) {
    SendEvent("adsdk_show_selfAD", {{"show_self_ad", isShow}});
}

// The count is called completed_puzzle_num here, while comment_wnd_open sends its own as
// finished_puzzles_num.
void TAEvent::SendCommentWndForceEvent(int finished_puzzles_num) {
    SendEvent("comment_wnd_force", {{"completed_puzzle_num", finished_puzzles_num}});
}

void TAEvent::SendLevelVersionUseEvent(const std::string& levelVersion) {
    SendEvent("levelVersion_use", {{"user_level", levelVersion}});
}

// The caller chooses the event name, so each ad event needs its own whitelist entry. An empty
// situation leaves the property out instead of sending an empty text.
void TAEvent::SendAdEvent(const std::string& key, const std::string& adType, const std::string& adName,
                          const std::string& situation) {
    Props p = {{"ad_type", adType}, {"ad_source", adName}};
    if (!situation.empty()) p["ad_situation"] = situation;
    SendEvent(key, std::move(p));
}

namespace {

int FishOwned() { return static_cast<int>(ClientManager::Instance().mFishDataDict.size()); }

double UserCoins() { return ClientManager::Instance().mUserData.Coin; }

int GamesWon() { return TAEvent::hooks.gamesWon ? TAEvent::hooks.gamesWon() : 0; }

// Null for a task the table does not have; both callers test for that and fall back to a default.
const TaskContentConfig* TaskRow(const std::string& taskID) {
    return DataManager::Instance().TaskContentAllInfo().Find(taskID);
}

}  // namespace

void TAEvent::SendPurchaseEvent(const std::string& platformID, const std::string& state) {
    // A product missing from the shop table does not stop the event; it is sent with price 0.
    const auto* item = DataManager::Instance().GetShopItemByPlatformID(platformID);
    SendEvent("purchase", {{"name", platformID},
                           {"price", item ? item->price : 0.0f},
                           {"state", state},
                           {"level_id", LevelId()},
                           {"fish_num", FishOwned()},
                           {"user_coins", UserCoins()},
                           // The home overlay offers no typed purchases: every one is a normal one.
                           {"type", "normal"}});
}

void TAEvent::SendPurchaseShopEvent(const std::string& enter_reason, const std::string& item_click) {
    SendEvent("shop", {{"enter_reason", enter_reason},
                       {"item_click", item_click},
                       {"level_id", LevelId()},
                       {"fish_num", FishOwned()},
                       {"user_coins", UserCoins()}});
}

void TAEvent::SendTaskCompleteEvent(const std::string& taskID) {
    const TaskContentConfig* row = TaskRow(taskID);
    // Only type "2" counts as a daily task. Any other type, and a task without a row, is reported
    // as normal_win.
    SendEvent("task_complete", {{"task_type", row && row->type == "2" ? "daily_win" : "normal_win"},
                                {"task_id", taskID},
                                {"level_id", LevelId()},
                                {"game_win_times", GamesWon()}});
}

void TAEvent::SendTaskRewardEvent(const std::string& taskPrizeBoxID) {
    SendEvent("task_reward",
              {{"task_reward_id", taskPrizeBoxID}, {"level_id", LevelId()}, {"game_win_times", GamesWon()}});
}

void TAEvent::SendTaskGoEvent(const std::string& taskID) { SendEvent("task_go", {{"task_id", taskID}}); }

void TAEvent::SendTaskPointEvent(const std::string& taskID) {
    const TaskContentConfig* row = TaskRow(taskID);
    // The points come from the task's row; an unknown task reports 0.
    SendEvent("task_point", {{"task_id", taskID}, {"change_num", row ? row->reward : 0}});
}

void TAEvent::SendSaleWndEvent(const std::string& from, const std::string& productID) {
    SendEvent("on_sale_event", {{"onsale_from_where", from}, {"productID", productID}});
}

void TAEvent::SendSaleWndCloseEvent(const std::string& reason, const std::string& type) {
    SendEvent("on_salewnd_close", {{"reason", reason}, {"type", type}});
}

void TAEvent::SendSaveFishWinIntroduceCloseEvent(const std::string& reason) {
    SendEvent("save_fish_win_introduce_close", {{"reason", reason}});
}

// Counts the fish of the tank now selected, from the records as they stand at the call.
// `changeNum` is passed on and not worked into the counts, so the moment of the call decides
// whether they include the change.
void TAEvent::SendTankFishNumChangeEvent(const std::string& changeType, int changeNum) {
    int total = 0, common = 0, rare = 0;
    {
        const ClientManager& client = ClientManager::Instance();
        const int tank = client.mUserData.CurSceneID;
        for (const auto& [uid, fish] : client.mFishDataDict) {
            if (fish.sceneID != tank) continue;
            ++total;
            const FishInfo* info = DataManager::Instance().GetFishInfo(fish.id);
            // A fish without a table entry counts as normal. Types other than normal and rare go
            // into the total alone: three normal, one rare and one other give 5, 3 and 1.
            const int type = info ? info->fishType : FishTypeConst::Normal;
            if (type == FishTypeConst::Normal) ++common;
            else if (type == FishTypeConst::Rare) ++rare;
        }
    }
    SendEvent("tank_fish_num_change", {{"change_type", changeType},
                                       {"change_num", changeNum},
                                       {"tank_remain_total_num", total},
                                       {"tank_remain_common_num", common},
                                       {"tank_remain_rare_num", rare}});
}

// The event's properties depend on the player's tanks, one for each: tank "3" with four fish adds
// tank_3_fish_num = 4, and an empty tank adds 0.
void TAEvent::SendNewTankUnlockEvent(int id) {
    Props p = {{"unlock_tank_id", id}};
    const ClientManager& client = ClientManager::Instance();
    for (const auto& [tankId, tank] : client.mFishTankDataDict) {
        int count = 0;
        // Tanks are keyed by text and fish hold a number, so the number is turned into text to
        // compare. The fish are walked once per tank.
        for (const auto& [uid, fish] : client.mFishDataDict)
            if (std::to_string(fish.sceneID) == tankId) ++count;
        p["tank_" + tankId + "_fish_num"] = count;
    }
    SendEvent("new_tank_unlock", std::move(p));
}

void TAEvent::SendLevelWinPopupEvent(const std::string& popupType) {
    SendEvent("level_win_pop_up", {{"pop_up_type", popupType}});
}

void TAEvent::SendClickLevelWinTargetEvent(const std::string& targetType) {
    SendEvent("click_level_win_target", {{"target_type", targetType}});
}

void TAEvent::SendLevelWinCloseEvent(const std::string& closeType) {
    SendEvent("level_win_close", {{"close_type", closeType}});
}

void TAEvent::SendPuzzleIntroduceCloseEvent(const std::string& closeType, int count, int id) {
    SendEvent("jigsaw_puzzle_win_introduce_close",
              {{"reason", closeType}, {"popup_count", count}, {"sequence_id", id}});
}

// The number of pieces goes along only with the reason "unfinished"; for any other reason `num` is
// ignored.
void TAEvent::SendPuzzleWinEndClose(const std::string& reason, int num) {
    Props p = {{"reason", reason}};
    if (reason == "unfinished") p["pieces_num"] = num;
    SendEvent("jigsaw_puzzle_win_ended_close", std::move(p));
}

void TAEvent::SendPuzzleWinIngClose(const std::string& reason) {
    SendEvent("jigsaw_win_ing_close", {{"reason", reason}});
}

void TAEvent::SendPuzzleEvent(int popup_count, int sequence_id, int rare_fish_id, float event_remain_time,
                              int current_tank_id, const std::string& rare_fish_store) {
    SendEvent("jigsaw_puzzle_event", {{"popup_count", popup_count},
                                      {"sequence_id", sequence_id},
                                      {"rare_fish_id", rare_fish_id},
                                      {"event_remain_time", event_remain_time},
                                      {"current_tank_id", current_tank_id},
                                      {"rare_fish_store", rare_fish_store}});
}

// Nothing is added up here: the caller supplies both the gain of this spin and the day's totals,
// and has to keep them consistent.
void TAEvent::SendLuckySpinRewardEvent(int today_index, int today_total, int this_get_coin_num,
                                       int this_get_diamond_num, int today_get_coin_total,
                                       int today_get_diamond_total) {
    SendEvent("get_lucky_spin_reward", {{"today_index", today_index},
                                        {"today_total", today_total},
                                        {"this_get_coin_num", this_get_coin_num},
                                        {"this_get_diamond_num", this_get_diamond_num},
                                        {"today_get_coin_total", today_get_coin_total},
                                        {"today_get_diamond_total", today_get_diamond_total}});
}

void TAEvent::SendLuckySpinIconEvent(int this_red_dot_num, int today_red_dot_max) {
    SendEvent("tap_lucky_spin_icon",
              {{"this_red_dot_num", this_red_dot_num}, {"today_red_dot_max", today_red_dot_max}});
}

}  // namespace QuorlyGame

// The game's sender of events and user properties to the main analytics service. Every
// operation is static. Each event carries five common properties of the player's state,
// and event names and user-property keys pass a whitelist that the asset host publishes:
// until the whitelist is confirmed for this run (its version text checked against the
// host's, or a new one downloaded), everything passes. What is sent goes to the
// analytics sink; the engine log gets one line per event and property.
#pragma once

#include "engine/core/Seam.h"
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/AnalyticsCalls.h"
#include "data/codec/RecordField.h"

namespace QuorlyGame {

// The whitelist: its version and the event names and user-property keys that may be sent.
struct TAEventConfig {
    std::string version;
    std::vector<std::string> keys;
    static constexpr auto Fields() {
        return std::tuple{MakeField("version", &TAEventConfig::version), MakeField("keys", &TAEventConfig::keys)};
    }
};

// The reasons ("change_type") callers give with resource events.
struct TEAEventType {
    static constexpr const char* Level = "Level";
    static constexpr const char* Fish = "Fish";
    static constexpr const char* FishFood = "FishFood";
    static constexpr const char* Original = "Original";
    static constexpr const char* StarBox = "StarBox";
    static constexpr const char* LevelDouble = "LevelDouble";
    static constexpr const char* StarBoxDouble = "StarBoxDouble";
    static constexpr const char* Pause = "Pause";
    static constexpr const char* CoinShopItem = "CoinShop";
    static constexpr const char* CoinOldPlayerGiveback = "OldPlayerGiveback";
    static constexpr const char* LevelBox = "LevelBox";
    static constexpr const char* TaskBox = "TaskBox";
    static constexpr const char* FreeCoins = "FreeCoins";
    static constexpr const char* FreeCoinsAD = "FreeCoinsAD";
    static constexpr const char* HardLevelBox = "HardLevelBox";
    static constexpr const char* DoubleCoinsActivity = "DoubleCoinsActivity";
    static constexpr const char* Relive = "Relive";
    static constexpr const char* FishChangeBuy = "Buy";
    static constexpr const char* FishChangeSell = "Sell";
    static constexpr const char* FishChangeStarBox = "StarBox";
    static constexpr const char* FishOldPlayerGiveback = "OldPlayerGiveback";
    static constexpr const char* FishFoodChangeBuy = "Buy";
    static constexpr const char* FishFoodChangeStarBox = "StarBox";
    static constexpr const char* FishFoodAD = "AD";
};

class TAEvent {
public:
    using Props = nlohmann::ordered_json;

    // Shop entry reasons ("enter_reason") and ad types ("ad_type").
    static constexpr const char* SHOP_BTN = "shop_btn";
    static constexpr const char* COIN_BTN = "coin_btn";
    static constexpr const char* DEATH_COIN_BTN = "death_coin_btn";
    static constexpr const char* BUY_PROP_COIN_BTN = "buy_prop_coin_btn";
    static constexpr const char* FISH_FOOD_JUMP = "fish_food_jump";
    static constexpr const char* AD_TYPE_BANNER = "banner";
    static constexpr const char* AD_TYPE_INTERSTITIAL = "interstitial";
    static constexpr const char* AD_TYPE_REWARDED_VIDEO = "rewardedVideo";

    // The running deal as the deal events report it.
    struct DealInfo {
        std::string gameId;     // the current deal's id
        std::string startType;  // why it started (the deal record's reason)
        int undoUsed = 0;
        int hintsUsed = 0;
        int moves = 0;
        int duration = 0;  // seconds of play
        int deadTimes = 0;
        int wands = 0;
    };
    // What the sender reads from the card game and the home screen (floors above it),
    // plugged in by the composition root. An empty hook reads as "nothing there".
    struct Hooks {
        // The running deal; nothing when no deal is current.
        engine::Seam<std::optional<DealInfo>()> deal{"TAEvent.hooks.deal"};
        // Face-down cards over the piles of the current deal.
        engine::Seam<int()> unsolveCards{"TAEvent.hooks.unsolveCards"};
        // The deal's layout as text.
        engine::Seam<std::string()> layoutData{"TAEvent.hooks.layoutData"};
        // Whether the hint search, run as a test that shows nothing, finds no move.
        engine::Seam<bool()> noMoveLeft{"TAEvent.hooks.noMoveLeft"};
        // Deals won so far (both draw modes).
        engine::Seam<int()> gamesWon{"TAEvent.hooks.gamesWon"};
    };
    static Hooks hooks;

    // The whitelist in use, whether it is confirmed for this run.
    static inline std::optional<TAEventConfig> eventConfig;
    static inline bool isReady = false;

    static void Init();
    static void SetUserId();
    static void LoadEventConfig(bool isUpdate);
    // The whitelist's host: the preferences text "thinking_domain_save" when not empty,
    // else the asset host of the settings.
    static std::string defaultDomain();
    static bool IsEventEnabled(const std::string& key);

    static void SendEvent(const std::string& key, Props prop = Props::object(), const std::string& appId = "");
    static void SendGlobalEvent(TAEventType type, const std::string& key, Props prop, const std::string& appId = "");
    static void SendDevdiceOnceEvent(const std::string& key, Props prop, const std::string& appId = "");
    static void SendUserProps(TAEventType type, const std::string& key, Props val, const std::string& appId = "");
    static void SendSimpleEvent(const std::string& key, const std::string& appId = "");
    static void SendNewPlayerFunnelEvent(TAEventType type, const std::string& key, const Props& val);

    // The number with at least six digits, zeros on the left.
    static std::string FormatLevelId(int levelId);
    static int GetUnsolveCards();
    static void SendUserLevelEvent() {}
    static void SendUserCoinsEvent(int) {}
    static void SendFishCountEvent(int) {}

    // The event catalogue.
    static void SendGameStartEvent(const std::string& rid, bool replay);
    static void SendGameWinEvent(const std::string& rid);
    static void SendGameFinishEvent(const std::string& rid, const std::string& reason);
    static void SendFailEvent(const std::string& rid);
    static void SendDeadGameEvent();
    static void SendFunnelNewPlayerEvent(const std::string& flow);
    static void SendFunnelNew2PlayerEvent(const std::string& flow);
    static void SendFishTapEvent(const std::string& id, const std::string& actionIndex);
    static void SendAutoCompleteEvent(const std::string& key, const std::string& level);
    static void SendHintEvent();
    static void SendWindowPopupEvent(const std::string& windowName);
    static void SendButtonClickEvent(const std::string& windowName, const std::string& buttonName);
    static void SendFishUpdateEvent(const std::string& reason, int num, int fishId);
    static void SendFishfoodGetEvent(const std::string& reason, int num);
    static void SendStarGetEvent(const std::string& reason, int num);
    static void SendFishfoodSinkEvent(int fish, int num);
    static void SendCoinsUpdateEvent(const std::string& reason, int num);
    static void SendRateEvent(int star);
    static void SendDoubleCoinSucTimesEvent();
    static void SendDailyChallengStartDealEvent(bool isToday, const std::string& date);
    static void SendDailyChallengeEndDealEvent(bool isToday, const std::string& date);
    static void SendDailyChallengeCloseEvent(const std::string& reason);
    static void SendDailyChallengeDayFirstEvent();
    static void SendFastAutoFoundationEvent(const std::string& changeType);
    static void SendBannerRequestEvent(const std::string& banner_request_source);
    // Builds nothing that is sent.
    static void SendBannerHideEvent(const std::string&) {}
    static void SendCommentWndOpenEvent(int finished_puzzles_num);
    static void SendCommentWndCloseEvent(const std::string& close_reason);
    static void SendShowSelfADEvent(const std::string& isShow);
    static void SendCommentWndForceEvent(int finished_puzzles_num);
    static void SendLevelVersionUseEvent(const std::string& levelVersion);
    static void SendAdEvent(const std::string& key, const std::string& adType, const std::string& adName,
                            const std::string& situation);
    static void SendPurchaseEvent(const std::string& platformID, const std::string& state);
    static void SendPurchaseShopEvent(const std::string& enter_reason, const std::string& item_click);
    static void SendTaskCompleteEvent(const std::string& taskID);
    static void SendTaskRewardEvent(const std::string& taskPrizeBoxID);
    static void SendTaskGoEvent(const std::string& taskID);
    static void SendTaskPointEvent(const std::string& taskID);
    static void SendSaleWndEvent(const std::string& from, const std::string& productID);
    static void SendSaleWndCloseEvent(const std::string& reason, const std::string& type);
    static void SendSaveFishWinIntroduceCloseEvent(const std::string& reason);
    static void SendTankFishNumChangeEvent(const std::string& changeType, int changeNum);
    static void SendNewTankUnlockEvent(int id);
    static void SendLevelWinPopupEvent(const std::string& popupType);
    static void SendClickLevelWinTargetEvent(const std::string& targetType);
    static void SendLevelWinCloseEvent(const std::string& closeType);
    static void SendPuzzleIntroduceCloseEvent(const std::string& closeType, int count, int id);
    static void SendPuzzleWinEndClose(const std::string& reason, int num);
    static void SendPuzzleWinIngClose(const std::string& reason);
    static void SendPuzzleEvent(int popup_count, int sequence_id, int rare_fish_id, float event_remain_time,
                                int current_tank_id, const std::string& rare_fish_store);
    static void SendLuckySpinRewardEvent(int today_index, int today_total, int this_get_coin_num,
                                         int this_get_diamond_num, int today_get_coin_total,
                                         int today_get_diamond_total);
    static void SendLuckySpinIconEvent(int this_red_dot_num, int today_red_dot_max);

    // Forgets the whitelist state of this run (a new run in tests).
    static void Reset();

private:
    static std::string LevelId();
    static std::string WhitelistUrl(const char* file);
    static void Track(const char* kind, const std::string& key, const Props& prop, const std::string& op = "");
};
// Defined after the class: the seams' names are set by member initialisers of Hooks.
inline TAEvent::Hooks TAEvent::hooks;

}  // namespace QuorlyGame

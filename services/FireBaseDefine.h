// The keys of the game's remote values and the names of the attribution milestones
// ("{0}" becomes "af" for the attribution service and "fb" for the second analytics service).
#pragma once

class FireBaseDefine {
public:
    static constexpr const char* ABTestMusicSwitch = "fa_music";
    static constexpr const char* RemoteConfigCoinShopHot = "fa_coinshop_hot";
    static constexpr const char* ABTestCardFollowSwitch = "fa_cardfollow_switch";
    static constexpr const char* RemoteConfigPopCommentPuzzle = "fa_popCommentPuzzle";
    static constexpr const char* RemoteConfigTestLevelVersion = "TestLevel_Version";
    static constexpr const char* RankJsonStr = "rank_json";
    static constexpr const char* ScoreMadnessOn = "score_madness_on";
    static constexpr const char* RemoteConfigAdMethods = "fa_video_method";
    static constexpr const char* RemoteConfigTestType = "TestType";
};

class FirebaseSendEvent {
public:
    static constexpr const char* platform = "android";
    static constexpr const char* LV3 = "{0}_lv3";
    static constexpr const char* LV20 = "{0}_lv20";
    static constexpr const char* DURATION_50M = "{0}_duration_50m";
    static constexpr const char* DURATION_60M_DAILY = "{0}_duration_60m_daily";
    static constexpr const char* FIRST_FEED_FOOD = "{0}_first_feed_food";
    static constexpr const char* FEED_FOOD = "{0}_feed_food";
    static constexpr const char* HINT_3T = "{0}_hint_3t";
    static constexpr const char* HINT_10T = "{0}_hint_10t";
    static constexpr const char* BACK_3T = "{0}_back_3t";
    static constexpr const char* BACK_10T = "{0}_back_10t";
    static constexpr const char* AD_REWARD = "{0}_ad_reward";
};

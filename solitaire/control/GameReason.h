// Why a deal was started: the texts stored in the deal record's reason.
#pragma once

namespace Assets::Scripts::Game::Data {

class GameReason {
public:
    static constexpr const char* REASON_HOME = "home";
    static constexpr const char* REASON_DEAD_GAME = "dead";
    static constexpr const char* REASON_REPEAT = "repeat";
    static constexpr const char* REASON_MENU = "menu";
    static constexpr const char* REASON_BOX_STAR = "starbox";
    static constexpr const char* REASON_BOX_LEVEL = "levelbox";
    static constexpr const char* REASON_TIPS_FISH = "fishtips";
    static constexpr const char* REASON_TASK = "task";
    static constexpr const char* REASON_DOUBLE_COINS = "double_coins";
    static constexpr const char* REASON_DAILY_CHALLENGE = "daily_challenge";
};

}  // namespace Assets::Scripts::Game::Data

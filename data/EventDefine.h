// Names of the game messages of the maker's card-game layer, and the categories of its
// log lines.
#pragma once

namespace QuorlyGame {

// Pairs upper-case constants with lower-case, underscored message texts, and adds an enum that
// sorts log lines. The constants are plain compile-time strings with no state behind them, so the
// class never needs an instance. The lower-case style also keeps these texts distinct from the
// mixed-case names in the other event classes, such as "GameStart" against "start_game".
class EventDefine {
public:
    // A scoped enum does not convert to a number by itself: STAT_INFO gives 4 only through a cast.
    // Renumbering would change the result of such casts.
    enum class DebugType { DATA_ACCESS = 0, DATA_INFO = 1, DATA_ERROR = 2, GAMEPLAY_INFO = 3, STAT_INFO = 4 };

    static constexpr const char* CARD_FRONT_CHANGED = "card_front_changed";
    static constexpr const char* CARD_BACK_CHANGED = "card_back_changed";
    static constexpr const char* LANGUAGE_CHANGED = "language_changed";
    static constexpr const char* ON_DAILY_ITEM_CLICK = "on_daily_item_click";
    static constexpr const char* FLOAT_DIALOG_SHOW = "float_dialog_show";
    static constexpr const char* FLOAT_DIALOG_HIDE = "float_dialog_hide";
    static constexpr const char* QUIT_GAME = "quit_game";
    static constexpr const char* LAYOUT_READY = "layout_ready";
    static constexpr const char* START_GAME = "start_game";
    static constexpr const char* FINISH_GAME = "finish_game";
    static constexpr const char* CONTINUE_GAME = "continue_game";
    static constexpr const char* PAUSE_GAME = "pause_game";
    static constexpr const char* START_GAME_ANIM_FINISHED = "start_game_anim_finished";
    static constexpr const char* PURCHASE_SUCCESS = "purchase_success";
    static constexpr const char* PURCHASE_REQUEST = "purchase_request";
    static constexpr const char* PURCHASE_FAIL = "purchase_fail";
    // The spelling is part of the message's identity; a sender or listener that writes
    // "card_drawn" by hand would not match it.
    static constexpr const char* CARD_DRAWED = "card_drawed";
    static constexpr const char* CARD_MOVE_FROM_SITE = "card_move_from_site";
    static constexpr const char* CARD_MOVE_TO_SITE = "card_move_to_site";
    static constexpr const char* GAME_WINDOW_SHOWED = "game_window_showed";
    static constexpr const char* CARD_REVERSED = "card_reversed";
    static constexpr const char* GA_READY = "ga_ready";
};

}  // namespace QuorlyGame

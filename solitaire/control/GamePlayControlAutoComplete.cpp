#include "solitaire/control/GamePlayControl.h"

#include <algorithm>
#include <cstdio>

#include "data/records/ClientManager.h"
#include "data/CommonEvent.h"
#include "data/GameEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "framework/ScheduleManager.h"
#include "framework/helpers/Utils.h"
#include "data/records/DataStatistics.h"
#include "data/codec/CorruptRecord.h"
#include "data/records/DataStorage.h"
#include "data/EventDefine.h"
#include "data/codec/RecordJson.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "solitaire/cards/DealCardsAni.h"
#include "solitaire/control/GameReason.h"
#include "solitaire/moves/SmartMoveSearch.h"
#include "engine/tween/Tween.h"
#include "solitaire/cards/CardAnchor.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardDraw.h"
#include "solitaire/cards/CardSite.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/moves/MoveHistory.h"
#include "solitaire/moves/MoveRule.h"

namespace SolitaireMarlune {

using Assets::Scripts::Game::Logic::GameManager;
using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::GameEvent;

// ---------------------------------------------------------------------------
// Auto-complete

bool GamePlayControl::CheckGamePoint() {
    // Nothing is offered before a deal is on the table.
    if (isWin || autoPlaying || gameInit) return false;
    for (CardAnchor* column : cardAnchorList)
        if (column->HaveUnflipCard()) return false;
    if (!AutoCompletePlayable()) return false;
    if (ClientManager::Instance().mSettingData.autoFollow == 1) {
        ToAutoPlay();
    } else if (uiAutoComplete) {
        uiAutoComplete->Show(true, [this](bool ok) {
            if (ok) ToAutoPlay();
        });
    }
    GameScreenHooks::Get().showMenuPart(false, false);
    StopHintTimer();
    ResetAutoHintCardTimer();
    return true;
}

void GamePlayControl::ShowAutoComplete() {
    if (!uiAutoComplete) return;
    uiAutoComplete->Show(true, [this](bool ok) {
        if (!ok) return;
        autoPlayOrder_.clear();  // the developer's shortcut takes the cards as they come
        if (!autoPlaying) cardCombo = 0;
        autoPlaying = true;
        engine::Routines::Start(this, DoAutoPlaying());
    });
    GameScreenHooks::Get().showMenuPart(false, false);
    StopHintTimer();
    ResetAutoHintCardTimer();
}

bool GamePlayControl::AutoCompletePlayable() const {
    // Auto-complete takes each card straight from where it lies; it may do so only
    // for cards that legal play could take in the same order (in draw 3 a stock or
    // waste card must be one the draw cycle brings to the waste's top). Otherwise
    // the table is left to the player.
    const bool draw3 = dealDraw3_;
    return TableSolver::AutoCompletePlayable(SmartMoveSearch::Capture(draw3));
}

void GamePlayControl::ToAutoPlay() {
    if (autoPlaying || isWin) return;
    // Planned on the table as it is now: it may have changed while the prompt was up.
    const bool draw3 = dealDraw3_;
    auto order = TableSolver::AutoCompleteOrder(SmartMoveSearch::Capture(draw3));
    if (!order) {
        engine::Log::Info("Auto-complete cannot finish this table by legal moves; it is left to the player");
        return;
    }
    autoPlayOrder_ = std::move(*order);
    SaveHistory();
    GameScreenHooks::Get().autoPlay();
    if (!autoPlaying) cardCombo = 0;
    autoPlaying = true;
    engine::Routines::Start(this, DoAutoPlaying());
}

engine::Routine GamePlayControl::DoAutoPlaying() {
    GameManager::Instance().SaveLastMoveGameData();
    engine::Messenger::Broadcast(GameEvent::GameWinAutoCard);
    cardCombo = 0;
    co_await engine::Wait::Seconds(0.24);
    int soundIndex = 0;
    std::size_t planned = 0;
    int refused = 0;  // tries in a row at which no foundation took the card
    auto& rule = MoveRule::Instance();
    while (!isWin) {
        CardBase* card = nullptr;
        if (autoPlayOrder_.empty()) {
            card = rule.FindNextFinishCard();
        } else if (planned < autoPlayOrder_.size()) {
            const int code = autoPlayOrder_[planned];
            card = rule.FindCard(code % 13 + 1, static_cast<CardSuit>(code / 13));
            // A planned card that is already on a foundation (it flew there on its own
            // just before auto-complete began) is done.
            if (card && card->slot && PileIndex::IsSite(card->slot->anchorIndex())) {
                ++planned;
                continue;
            }
        }
        CardSlot* source = card ? card->slot : nullptr;
        CardSlot* site = nullptr;
        if (!card) {
            // Nothing left to take: the win, once the last cards have landed.
            CheckGameWin();
            if (isWin) break;
            if (cardIsMovingCount == 0 && ++refused >= 3) {
                engine::Log::Warning("Auto-complete stopped: no card is left to take and the deal is not won");
                StopAutoPlaying();
                co_return;
            }
        } else if (source && rule.TestSmartMoveSite(card, source, site)) {
            refused = 0;
            auto& stack = source->cardStack;
            const int index = static_cast<int>(std::find(stack.begin(), stack.end(), card) - stack.begin());
            card->Flip(true, 0);
            ++autoPlayEffectIndex;
            CardSlot::MoveWay way;
            way.take = CardSlot::MoveWay::Take::oneCard;
            way.stackIndex = index;
            way.cardFlip = true;
            way.ease = engine::Ease::OutQuad;
            way.speed = 0.98f;
            way.refreshSource = true;
            source->CarryOut({card}, site, way);
            site->SetCardMoveAddSpeed(std::min(site->cardMoveAddSpeed() + 0.1f, 0.5f));
            if (soundIndex % 3 == 0) PlayComboSound(site, card);
            ++soundIndex;
            ++planned;
        } else if (cardIsMovingCount == 0 && ++refused >= 3) {
            // No foundation takes the card with nothing in flight: the plan no longer fits
            // the table. The table goes back to the player instead of waiting for ever.
            engine::Log::Warning("Auto-complete stopped: no foundation takes " + GetCardString(card) +
                                 "; the table is left to the player");
            StopAutoPlaying();
            co_return;
        }
        co_await engine::Wait::Seconds(0.1);
    }
}

void GamePlayControl::StopAutoPlaying() {
    autoPlaying = false;
    autoPlayOrder_.clear();
    GameScreenHooks::Get().autoPlayStopped();
    RestartHintTimer();
    ResetAutoHintCardTimer();
}

void GamePlayControl::SetCardFollow() { cardFollow.CardFollowStack(cardSiteList, cardAnchorList, cardDraw); }

}  // namespace SolitaireMarlune

/*
 * Detects a finished deal and runs the combo that builds up as cards are placed. A win is booked
 * at once for a custom level and left to the result screen for a designed one; either way it is
 * reported and the hint timer stopped. Each combo sound restarts a timer that sets the count back
 * to zero when it runs out.
 */
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/control/GamePlayControlTimers.h"

#include <algorithm>
#include <cstdio>

#include "data/CommonEvent.h"
#include "data/GameEvent.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "framework/ScheduleManager.h"
#include "data/records/DataStatistics.h"
#include "framework/ui/UIManager.h"
#include "services/TAEvent.h"
#include "data/records/ClientManager.h"
#include "solitaire/cards/DealCardsAni.h"
#include "solitaire/control/GameReason.h"
#include "solitaire/moves/SmartMoveSearch.h"
#include "solitaire/selection/CustomLevelManager.h"
#include "solitaire/selection/SolvableData.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardSite.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/moves/MoveHistory.h"
#include "solitaire/cards/PileIndex.h"

namespace SolitaireMarlune {

using Assets::Scripts::Game::Logic::GameManager;
using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::GameEvent;

// ---------------------------------------------------------------------------
// The win and the combo

bool GamePlayControl::CheckGameWin() {
    prepareSetWin = false;
    // Later calls still answer true but do not book or report the win again.
    if (isWin) return true;
    if (cardSiteList.size() != PileIndex::siteCount) return false;
    for (CardSite* s : cardSiteList) {
        CardBase* top = s->GetTopCard();
        // Only the top card is tested: a rank of 13 on every site pile counts as complete, and one
        // empty pile is enough to say no.
        if (!top || top->rank != 13) return false;
    }
    isWin = true;
    if (uiAutoComplete && uiAutoComplete->IsShow()) uiAutoComplete->Show(false, nullptr);
    // The deal is named before a custom level's id is cleared below.
    const auto round = GetCurrentRound();
    const auto designed = SolvableData::Instance().GetNormalRoundById(DataStatistics::Instance().lastPlayLevelId());
    if (designed && designed->levelType != QuorlyGame::Define::LevelType::CUSTOM) {
        // A designed deal: the result screen books the win.
        prepareSetWin = true;
        GameManager::Instance().SaveWinTime();
    } else {
        // A custom level is booked at once, and is no longer in play.
        CustomLevelManager::Instance().curCustomLevelID = 0;
        SetWinData(false);
    }
    {
        const std::string rid = round ? round->roundId : std::string();
        QuorlyGame::TAEvent::SendGameWinEvent(rid);
        QuorlyGame::TAEvent::SendGameFinishEvent(rid, "win");
        if (ClientManager::Instance().mCommonData.isStartDoubleCoins == 1)
            QuorlyGame::TAEvent::SendDoubleCoinSucTimesEvent();
    }
    if (const auto& play = GameScreenHooks::Get().playResultAnim) play();
    StopHintTimer();
    ResetAutoHintCardTimer();
    return true;
}

void GamePlayControl::PlayComboSound(CardSlot* cardSlot, CardBase* /*card*/) {
    engine::Routines::Start(this, DoPlayComboSound(engine::WeakRef<CardSlot>(cardSlot)));
}

engine::Routine GamePlayControl::DoPlayComboSound(engine::WeakRef<CardSlot> slot) {
    // Raised before the wait, so a card landing during it gets the next step.
    cardCombo += 1;
    int step = cardCombo % 6;
    // Steps run from 1 to 6 and repeat: a combo of 7 gives 1, while 12 gives 0 and becomes 6.
    if (step == 0) step = 6;
    char name[24];
    std::snprintf(name, sizeof name, "CardSiteIn%02d", step);
    const std::string sound = name;
    const float s = slot ? slot->cardMoveAddSpeed() : 0.0f;
    const float length = engine::AudioManager::Get().GetClipLength(sound);
    // A faster card shortens the wait, and half the clip's length is taken off. With s at 0 and a
    // 0.2 second clip, about 0.38 less 0.1 leaves 0.28 seconds; the result never drops below 0.1.
    const float wait = std::max(0.1f, 0.2f / (0.55f / (1.05f - s)) - 0.5f * length);
    co_await engine::Wait::Seconds(wait);
    CheckPlayComboEvent(step);
    engine::AudioManager::Get().PlaySound(sound);
    if (auto* sm = ScheduleManager::Instance()) {
        auto handler = ScheduleUpdateHandler::Keyed(this, kComboTimerId, [this](float secs) { ResetCombo(secs); });
        // Removing the pending timer first makes the combo window start again with each sound.
        sm->Off(handler);
        sm->Once(timer, handler);
    }
}

void GamePlayControl::CheckPlayComboEvent(int combo) {
    // Wrong taps lower the step needed, by their count modulo 3. At comboIndex 5, four of them ask
    // for step 4, while three leave it at 5.
    if (!autoPlaying && comboIndex <= 5 && combo >= std::max(1, comboIndex - errorTapTimes % 3))
        engine::Messenger::Broadcast(GameEvent::PlayCombo);
    errorTapTimes = 0;
}

void GamePlayControl::AddComboEventTimes() {
    // Moves one stage per call, 1 to 3 to 5 to 6; at 6 the check above no longer broadcasts.
    if (comboIndex == 1) comboIndex = 3;
    else if (comboIndex == 3) comboIndex = 5;
    else if (comboIndex == 5) comboIndex = 6;
}

void GamePlayControl::ResetCombo() {
    // During auto-play the count survives the timer, so the sounds keep climbing through their
    // steps.
    if (!autoPlaying) cardCombo = 0;
}

void GamePlayControl::ResetCombo(float /*seconds*/) {
    engine::Log::Debug("combo window over");
    ResetCombo();
}

}  // namespace SolitaireMarlune

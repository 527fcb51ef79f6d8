/*
 * Starts, resumes, replays and ends a deal. A new deal and a replay differ in how they choose the
 * round, but both end in DoStartNewGame, which empties the table, orders the cards, waits for the
 * dealing animation and saves the result. The autoPlaying flag doubles as the lock on the table:
 * ResetTable sets it and the dealing routine clears it once the cards lie in place. The draw mode
 * is fixed at the start of the deal and later decides under which mode a win or a loss is booked.
 */
#include "solitaire/control/GamePlayControl.h"

#include <algorithm>
#include <cstdio>

#include "data/records/ClientManager.h"
#include "data/CommonEvent.h"
#include "data/GameEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "framework/helpers/Utils.h"
#include "services/InterstitalController.h"
#include "data/records/DataStatistics.h"
#include "data/EventDefine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "services/TAEvent.h"
#include "solitaire/cards/DealCardsAni.h"
#include "solitaire/control/GameReason.h"
#include "solitaire/selection/CustomLevelManager.h"
#include "solitaire/selection/SolvableData.h"
#include "solitaire/control/TotalStats.h"
#include "solitaire/cards/CardAnchor.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardDeck.h"
#include "solitaire/cards/CardDraw.h"
#include "solitaire/cards/CardSite.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/moves/MoveHistory.h"

namespace SolitaireMarlune {

using Assets::Scripts::Game::Logic::GameManager;
using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::GameEvent;

// ---------------------------------------------------------------------------
// The deal

void GamePlayControl::ShowCards() {
    if (uiCardsContainerGo) uiCardsContainerGo->SetActive(true);
    for (CardBase* c : deck) c->Show(true);
}

// Expects the piles to be emptied separately: it cuts each card's link to its pile but does not
// take the card out of the pile's own stack.
void GamePlayControl::ResetCardsState() {
    comboIndex = 1;
    for (CardBase* c : deck) {
        c->transform()->SetPosition({});
        c->Flip(false, 0);
        c->SetSlot(nullptr);
        c->SetIdle();
    }
}

void GamePlayControl::TakeDrawMode() { dealDraw3_ = ClientManager::Instance().mSettingData.draw3 == 1; }

// Returns true when no saved deal could be loaded and a new one was started, false when the saved
// deal is used. Only the loading branch calls ResetConfig here, because StartNewGame does so
// itself.
bool GamePlayControl::ResumeGame() {
    isGiveUp = false;
    // The old idle routine stops before the load or the deal starts the new one
    // (the dealing routine starts it at once; stopping it afterwards would leave
    // the deal without idle hints).
    StopHintTimer();
    ResetAutoHintCardTimer();
    bool dealt = false;
    if (LoadGame()) {
        ResetConfig();
    } else {
        AutoStartGame();
        dealt = true;
    }
    return dealt;
}

void GamePlayControl::AutoStartGame() {
    GameManager::Instance().SetGameStartReason(Assets::Scripts::Game::Data::GameReason::REASON_HOME);
    StartNewGame();
}

void GamePlayControl::StartNewGame() {
    ResetConfig();
    const auto now = engine::CalendarClock::LocalNow();
    gameDateTime = {now.year, now.month, now.day};
    auto& data = SolvableData::Instance();
    const auto type = GameController::Instance().mLevelType;
    std::optional<CardSolvableRound> round;
    if (type == QuorlyGame::Define::LevelType::HARD) round = data.GetHardLevelRound();
    else if (type == QuorlyGame::Define::LevelType::DAILY) round = data.GetDailyChallengeRound();
    else round = data.GetNormalRoundByOrder();
    // Without a round the table, the clock and the cards stay as they were, since the resetting
    // happens only in the dealing routine.
    if (!round) {
        engine::Log::Error("GamePlayControl: no deal to start for level type ", EnumName(type));
        return;
    }
    engine::Messenger::Broadcast<int, QuorlyGame::Define::LevelType>(QuorlyGame::EventDefine::START_GAME,
                                                                     round->levelId, type);
    QuorlyGame::TAEvent::SendGameStartEvent(round->roundId, false);
    engine::Routines::Start(this, DoStartNewGame(round, 0));
    auto& client = ClientManager::Instance();
    client.mGameEventData.deadTimes = 0;
    client.SaveGameEventData();
}

// The start type is 0 for a new deal and 1 for a replay, and is handed on to the dealing
// animation. Taps stay blocked from ResetTable until autoPlaying is cleared near the end.
engine::Routine GamePlayControl::DoStartNewGame(std::optional<CardSolvableRound> round, int startType) {
    TakeDrawMode();
    ResetAutoHintCardTimer();
    // InPlay is false while this flag is set, so a restore cut short by a new deal must not leave
    // it on.
    loading_ = false;
    ResetTable();
    // Started on the reset table (dealing, clock stopped), so that its first look
    // does not take the last deal's running clock for play in this one.
    RestartHintTimer();
    CreateCards();
    // Cards still in flight were destroyed with the old table without finishing
    // their moves: nothing is moving on the new one.
    cardIsMovingCount = 0;
    std::vector<CardBase*> cards;
    // A custom round lists its cards in dealing order. Each entry takes the first matching card
    // not yet taken, so an entry repeated in the list adds no card twice, and a card the list
    // leaves out is not dealt.
    if (round && round->levelType == QuorlyGame::Define::LevelType::CUSTOM) {
        for (const CardSolvableItem& item : round->cardBaseList) {
            for (CardBase* c : deck)
                if (c->suit == item.suit && c->rank == item.rank &&
                    std::find(cards.begin(), cards.end(), c) == cards.end()) {
                    cards.push_back(c);
                    break;
                }
        }
    } else {
        // The shuffle works on a copy, so deck keeps its own order. The seed is the level id,
        // which a replay of the same round passes again; without a round the seed is 0.
        cards = deck;
        QuorlyGame::Utils::ShuffleBySeed(round ? round->levelId : 0, cards);
    }
    for (CardSite* s : cardSiteList) s->Clear();
    for (CardAnchor* a : cardAnchorList) a->Clear();
    GameManager::Instance().Save(std::string());
    ClientManager::Instance().SetCurLevelState(-1);
    // No real move count equals -1, so the count saved for the previous deal cannot be mistaken
    // for one of this deal.
    savedMoveNum_ = -1;
    savedHistoryJson_.clear();
    dealCardAni->StartDeal(cards, cardDeck, cardAnchorList, round, startType);
    while (!dealCardAni->finish()) co_await engine::Wait::NextFrame();
    for (CardAnchor* a : cardAnchorList) a->SetRefresh();
    cardDeck->SetRefresh();
    // Cleared before the first save, so that undo cannot step back into the previous deal.
    MoveHistory::Instance().Clear();
    engine::Messenger::Broadcast(QuorlyGame::EventDefine::START_GAME_ANIM_FINISHED);
    // From here Clickable and InPlay can be true again.
    autoPlaying = false;
    SaveHistory();
}

void GamePlayControl::RestartGame() {
    ResetConfig();
    if (uiAutoComplete && uiAutoComplete->IsShow()) uiAutoComplete->Show(false, nullptr);
    const auto& stats = DataStatistics::Instance();
    // Taken before the wait below and captured by value, so the replay deals this round even if
    // the statistics change meanwhile.
    const std::optional<CardSolvableRound> round = GetCurrentRound();
    if (!round) return;
    GameManager::Instance().SetGameStartReason(Assets::Scripts::Game::Data::GameReason::REASON_REPEAT);
    engine::Messenger::Broadcast<int, QuorlyGame::Define::LevelType>(
        QuorlyGame::EventDefine::START_GAME, stats.lastPlayLevelId(), stats.lastPlayLevelType());
    QuorlyGame::TAEvent::SendGameStartEvent(round->roundId, false);
    GameController::Instance().IsInterstitial = true;
    StopHintTimer();
    ResetAutoHintCardTimer();
    // A replay is an interstitial occasion; the deal follows it (and starts its idle routine).
    engine::WeakRef<GamePlayControl> self(this);
    // The callback may run after this component is gone, hence the weak reference; in that case
    // nothing is dealt.
    InterstitalController::Instance().Wait([self, round] {
        if (GamePlayControl* ctrl = self.Get()) engine::Routines::Start(ctrl, ctrl->DoStartNewGame(round, 1));
    });
}

// The last played level comes first, unless it was a custom one. A custom level, or an id that
// finds no round, falls through to the current custom level, where an id of 0 or less means there
// is none.
std::optional<CardSolvableRound> GamePlayControl::GetCurrentRound() const {
    const auto& stats = DataStatistics::Instance();
    if (stats.lastPlayLevelType() != QuorlyGame::Define::LevelType::CUSTOM)
        if (auto round = SolvableData::Instance().GetNormalRoundById(stats.lastPlayLevelId())) return round;
    if (const int custom = CustomLevelManager::Instance().curCustomLevelID; custom > 0)
        return CardSolvableRound(std::string_view{}, custom, QuorlyGame::Define::LevelType::CUSTOM);
    return std::nullopt;
}

// Books a loss with zero score, moves and time. The mode is 1 for draw three and 0 otherwise,
// taken from the deal and not from the settings, which may have changed during play.
void GamePlayControl::SetGameFail() { TotalStats::Instance().SetGameStats(dealDraw3_ ? 1 : 0, false, 0, 0, 0); }

// Leaves autoPlaying set, so the table takes no taps until a later step clears it. The piles are
// emptied before the cards lose their links to them.
void GamePlayControl::ResetTable() {
    isWin = false;
    autoPlaying = true;
    gameInit = false;
    auto& gm = GameManager::Instance();
    gm.Pause();
    gm.Reset();
    cardDraw->Clear();
    cardDeck->Clear();
    ResetCardsState();
}

void GamePlayControl::ClearPuzzle() {
    ResetTable();
    SetEmptyHistory();
}

// With isSave false the win still counts, but with zero score, moves and time.
void GamePlayControl::SetWinData(bool isSave) {
    // One commit of the store: the cleared deal, the statistics and the level, or none of
    // them (a caller that books more of the win holds its own transaction around this).
    engine::PlayerPrefs::Transaction booking;
    SetEmptyHistory();
    auto& gm = GameManager::Instance();
    gm.Pause();
    gm.SetWin();
    const auto& record = gm.GameData();
    const int score = isSave ? record.score : 0;
    if (const auto& addScore = GameScreenHooks::Get().addActivityScore) addScore(score);
    TotalStats::Instance().SetGameStats(dealDraw3_ ? 1 : 0, true, score, isSave ? record.moveNum : 0,
                                        isSave ? record.timeElapse : 0);
    // A daily win is booked in the statistics without moving the player's level on.
    if (DataStatistics::Instance().lastPlayLevelType() != QuorlyGame::Define::LevelType::DAILY) {
        auto task = ClientManager::Instance().AddLevelID(1);
        (void)task;
    }
}

}  // namespace SolitaireMarlune

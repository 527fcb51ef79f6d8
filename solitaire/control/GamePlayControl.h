// The controller of the card table: it creates the 14 piles and the 52 cards,
// places the piles for a right- or left-handed layout, takes every move back on
// undo, and is what the cards and piles call after each tap, drop and landing.
// It also runs the deal itself: dealing a new deal or a replay, resuming the
// saved deal, the give-up, the win and its booking, the combo sound, hints and
// the idle timer, the dead-game test with the magic wand, auto-complete, the
// automatic follow-up moves and the saved deal (rewritten after every move).
// A component reached through Instance() (the one on the game panel's
// "GamePlayControl" object, or a new object of that name).
// Its code is spread by concern: GamePlayControl.cpp (set-up, layout, frame hooks),
// ...Deal.cpp, ...Moves.cpp (undo), ...Hints.cpp, ...Win.cpp (the win and the combo),
// ...DeadGame.cpp (the dead-game test and the magic wand), ...AutoComplete.cpp and
// ...SavedDeal.cpp. A move of cards itself is carried out by CardSlot::CarryOut.
#pragma once

#include "solitaire/control/GameData.h"
#include "solitaire/control/GameScreenParts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "engine/time/CalendarClock.h"
#include "solitaire/cards/CardFollow.h"
#include "solitaire/selection/CardSolvableRound.h"
#include "solitaire/moves/HintMoveCtrl.h"
#include "solitaire/moves/TableSolver.h"

namespace engine {
class Camera;
}

namespace SolitaireMarlune {

class CardBase;
class CardSlot;
class CardDraw;
class CardDeck;
class CardSite;
class CardAnchor;
class DealCardsAni;

class GamePlayControl : public engine::Component {
public:
    static GamePlayControl& Instance();
    static bool HasInstance();

    CardDraw* cardDraw = nullptr;
    CardDeck* cardDeck = nullptr;
    std::vector<CardSite*> cardSiteList;
    std::vector<CardAnchor*> cardAnchorList;
    // Layout anchors: 0-6 the top row, 7-13 the columns (made by Init when the scene sets none).
    std::vector<engine::Transform*> allCardSlot;
    HintFrame* uiHint = nullptr;
    engine::Camera* gameCamera = nullptr;
    engine::GameObject* uiCardsContainerGo = nullptr;
    int cardCombo = 0;
    int autoPlayEffectIndex = 0;
    bool isWin = false;
    bool isGiveUp = false;
    bool dealDraw3_ = false;
    bool autoPlaying = false;
    bool gameInit = false;
    float timer = 4;
    int errorTapTimes = 0;
    std::int64_t lastInputTimeStamp = 0;
    std::vector<CardBase*> deck;
    int cardIsMovingCount = 0;
    float cardFlySpeedValue = 1.5f;
    bool longTimeNoOperateFlag = false;
    bool prepareSetWin = false;
    CardBase* hintFrom = nullptr;
    CardBase* hintTo = nullptr;
    int comboIndex = 1;

    void Init();
    bool Clickable() const { return !isWin && !autoPlaying; }
    int GetDeckCount() const { return static_cast<int>(deck.size()); }
    bool CheckGameWin();
    bool CheckGamePoint();
    bool CheckHaveNextMove();
    void NoMoreMove(bool isAuto);
    // Positions the solver may enter before it gives up on proving a table dead
    // (a fraction of a second on the worker).
    static constexpr std::uint64_t kDeadTableNodeBudget = 150'000;
    std::uint64_t deadTableNodeBudget = kDeadTableNodeBudget;
    // The solver's last answer for the table on which NoMoreMove was last asked
    // (Unknown while it is still working, or before any question).
    TableSolver::Verdict LastDeadVerdict() const { return deadPending_ ? TableSolver::Verdict::Unknown : deadVerdict_; }
    bool DeadCheckPending() const { return deadPending_; }
    void PlayComboSound(CardSlot* cardSlot, CardBase* card);
    void CheckPlayComboEvent(int combo);
    void AddComboEventTimes();
    void ResetCombo();
    void ResetCombo(float seconds);
    void SetCardFollow();
    void CardPutInSite(CardBase* /*card*/) {}
    void UndoMove();
    void PlayShowHintAni(const std::vector<CardBase*>& cards, CardSlot* target, bool isAuto);
    void ResetHintCards();
    void ResetAutoHintCardTimer();
    void ChangePortraitLayout();
    void RefreshCards();
    void CreateCards();
    void ResetConfig();

    // --- the deal: dealing, replay, resume, give-up and the booked win ---
    AutoCompletePrompt* uiAutoComplete = nullptr;
    DealCardsAni* dealCardAni = nullptr;
    CardFollow cardFollow;
    HintMoveCtrl hintCtrl;
    engine::LocalDateTime gameDateTime;  // the day the deal in play was dealt (date fields only)
    std::vector<CardBase*> hintCards;
    bool hintAnimLoop = false;
    bool newHint = false;
    float hintAnimationInternal = 1.5f;
    int maxHintAnimationLoopTimes = 3;
    int curHintAnimationLoopTimes = 0;
    int defaultMaxHintTimes = 3;

    bool ResumeGame();
    void StartNewGame();
    void AutoStartGame();
    void RestartGame();
    std::optional<CardSolvableRound> GetCurrentRound() const;
    void SetGameFail();
    void ClearPuzzle();
    // Back to an empty, paused table (the start of a new deal and of ClearPuzzle).
    void ResetTable();
    void SetWinData(bool isSave);
    void ShowCards();
    void ResetCardsState();
    CardFollow& GetCardFollow() { return cardFollow; }
    // A deal is on the table and being played (none of gameInit, isWin, isGiveUp,
    // autoPlaying, and no saved deal still being restored).
    // The draw mode of the deal on the table (draw three when true): taken from the
    // settings when the deal is dealt or resumed, so a change in the settings applies
    // from the next deal.
    bool DealDraw3() const { return dealDraw3_; }
    void TakeDrawMode();
    bool InPlay() const { return !gameInit && !isWin && !isGiveUp && !autoPlaying && !loading_; }

    // --- hints and the idle timer ---
    void ShowHint();
    void StartHintAnimation();
    void StopHintAnimation();
    void LoopHintAnimation(float seconds);
    void DoShowHint(bool isAuto);
    bool ShowSmartMoveHint(bool isAuto, bool onlyForTest);
    void PlayShiningHintAni(float width, float height, float x, float y, float z, bool isAuto);
    void SetAutoHintSwitch(bool isOn);
    // The settings panel's switch: as SetAutoHintSwitch, and the analytics user property.
    void SettingAutoHintSwitch(bool isOn);
    // Ends the prop guide's endless hint at the player's next card tap.
    engine::Task<void> FinishHintGuide();
    // Card looks: a new card style for every card (fronts and backs), a new back.
    void ChangeStyle(int index);
    void ChangeCardBackAsDifferentType();
    void OnContinueGame();
    // Stops the idle routine and starts it again under its tag.
    void RestartHintTimer();
    void StopHintTimer();

    // --- dead game, magic wand and auto-complete ---
    std::string GetGameLayoutData() const;
    static std::string GetCardString(const CardBase* card);
    void ShowMagicWandEffect();
    CardBase* GetMagicCard() const;
    static std::vector<CardBase*> GetStreakCard(const CardBase* card, const std::vector<CardBase*>& cards, bool isUp,
                                                bool sameSuit);
    void ShowAutoComplete();
    void ToAutoPlay();
    // Whether auto-complete would play every remaining card by a legal move.
    bool AutoCompletePlayable() const;

    // --- the saved deal ---
    void SaveHistory();
    void SaveGameState();
    void SetEmptyHistory();
    bool GetIsLoadSameLevel() const;
    // Whether a saved deal record belongs to the kind of deal now being started.
    bool IsSameLevel(const Assets::Scripts::Game::Data::GameData& record) const;
    bool GetGameIsOld();
    bool LoadGame();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine DoPlayComboSound(engine::WeakRef<CardSlot> slot);
    engine::Routine DoStartNewGame(std::optional<CardSolvableRound> round, int startType);
    engine::Routine CheckHintTimer();
    engine::Routine PlayMagicCardMove(engine::WeakRef<CardBase> card, float delay);
    // Ends auto-complete before the win and gives the table back to the player.
    void StopAutoPlaying();
    engine::Routine DoAutoPlaying();
    struct SavedTable;
    engine::Routine DoLoadGame(std::shared_ptr<SavedTable> saved);
    std::shared_ptr<SavedTable> ReadSavedTable(bool markInitialized);
    void EnsureHelpers();
    bool loading_ = false;
    int savedMoveNum_ = -1;         // the move count of the last save of this deal
    std::string savedHistoryJson_;  // the undo history that led to the saved table (this run only)
    void MakeDefaultLayout();
    std::uint64_t leftHandListener_ = 0;
    // The dead-table question: the table it was asked on, whether the solver is still
    // working on it, whether only automatic requests asked, and its answer.
    void OnDeadVerdict(const std::string& key, TableSolver::Result result);
    void OnTableDead(bool isAuto);
    // Canvases the prop guide put on the frame and the hinted cards, removed by FinishHintGuide.
    std::vector<engine::WeakRef<engine::Component>> liftedCanvases_;
    std::vector<int> autoPlayOrder_;  // the cards auto-complete plays, in order (suit * 13 + rank - 1)
    std::string deadKey_;
    bool deadPending_ = false;
    bool deadAuto_ = true;
    TableSolver::Verdict deadVerdict_ = TableSolver::Verdict::Unknown;
};

}  // namespace SolitaireMarlune

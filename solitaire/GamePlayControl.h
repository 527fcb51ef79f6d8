// The controller of the card table: it creates the 14 piles and the 52 cards,
// places the piles for a right- or left-handed layout, takes every move back on
// undo, and is what the cards and piles call after each tap, drop and landing.
// So far: table set-up and layout, the input gate (Clickable), the win test,
// the combo sound, undo, and empty hooks for the aftermath checks (auto-complete
// offer, dead-game test, follow-up moves, hint display) that later work fills in.
// A component reached through Instance() (the one on the game panel's
// "GamePlayControl" object, or a new object of that name).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

class UIHint;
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
    UIHint* uiHint = nullptr;
    engine::Camera* gameCamera = nullptr;
    engine::GameObject* uiCardsContainerGo = nullptr;
    int cardCombo = 0;
    int autoPlayEffectIndex = 0;
    bool isWin = false;
    bool isGiveUp = false;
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
    void CheckGamePoint();
    bool CheckHaveNextMove();
    void NoMoreMove(bool /*isAuto*/) {}
    void PlayComboSound(CardSlot* cardSlot, CardBase* card);
    void CheckPlayComboEvent(int combo);
    void AddComboEventTimes();
    void ResetCombo();
    void ResetCombo(float seconds);
    void SetCardFollow() {}
    void CardPutInSite(CardBase* /*card*/) {}
    void UndoMove();
    void PlayShowHintAni(const std::vector<CardBase*>& cards, CardSlot* target, bool isAuto);
    void ResetHintCards();
    void ResetAutoHintCardTimer();
    void ChangePortraitLayout();
    void RefreshCards();
    void CreateCards();
    void ResetConfig();

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine DoPlayComboSound(engine::WeakRef<CardSlot> slot);
    void MakeDefaultLayout();
    std::uint64_t leftHandListener_ = 0;
};

}  // namespace SolitaireMarlune

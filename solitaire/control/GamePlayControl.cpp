/*
 * Builds the card table and keeps it in step with settings and moves. Init finds or makes the 14
 * slots, takes the piles from MoveRule, creates the 52 cards, hangs the piles on the slots and
 * then subscribes to the game's messages. From there on the controller mostly reacts: messages
 * reset the combo, save the deal or change the card faces, and a change of hand lays the piles out
 * again. LateUpdate compares the move count with the last saved one and stores the deal when they
 * differ.
 */
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/control/GamePlayControlTimers.h"

#include <algorithm>
#include <cstdio>

#include "data/records/ClientManager.h"
#include "data/CommonEvent.h"
#include "data/GameEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "framework/ScheduleManager.h"
#include "data/EventDefine.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "solitaire/cards/DealCardsAni.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "solitaire/cards/CardComponents.h"
#include "solitaire/cards/CardAnchor.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardDeck.h"
#include "solitaire/cards/CardDraw.h"
#include "solitaire/cards/CardSite.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/moves/MoveHistory.h"
#include "solitaire/moves/MoveRule.h"
#include "solitaire/cards/PileIndex.h"

namespace SolitaireMarlune {

using Assets::Scripts::Game::Logic::GameManager;
using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::GameEvent;

namespace {
engine::WeakRef<GamePlayControl> gControl;
}  // namespace

GamePlayControl& GamePlayControl::Instance() {
    if (!gControl) {
        auto* go = engine::GameObject::Create("GamePlayControl");
        gControl = go->AddComponent<GamePlayControl>();
    }
    return *gControl.Get();
}

// Lets callers ask for the controller without creating it, which Instance() would do.
bool GamePlayControl::HasInstance() { return static_cast<bool>(gControl); }

void GamePlayControl::Awake() {
    // A controller already placed in the scene registers itself here, so Instance() does not make
    // a second one; the first to register stays.
    if (!gControl) gControl = this;
}

void GamePlayControl::OnDestroy() {
    engine::Routines::StopOwner(this);
    // The timer is identified by owner and id, so no callback is passed. The manager may already
    // be gone at shutdown, hence the null check.
    if (auto* sm = ScheduleManager::Instance()) sm->Off(ScheduleUpdateHandler::Keyed(this, kHintLoopTimerId, nullptr));
    // This subscription sits in ClientManager's own event, so the Messenger calls below do not
    // cover it.
    if (leftHandListener_) ClientManager::Instance().leftHandChangeEvent.Remove(leftHandListener_);
    engine::Messenger::RemoveOwner(this);
    // A member's address serves as a separate owner key, so its listeners need their own removal.
    engine::Messenger::RemoveOwner(&defaultMaxHintTimes);
    if (auto* sm = ScheduleManager::Instance()) sm->Off(ScheduleUpdateHandler::Keyed(this, kComboTimerId, nullptr));
}

void GamePlayControl::Init() {
    if (auto* parent = transform()->parent()) {
        if (auto* t = parent->Find("Content/Center/UIHint")) uiHint = t->gameObject()->GetComponent<HintFrame>();
    }
    if (auto* cam = engine::GameObject::Find("UICamera")) gameCamera = cam->GetComponent<engine::Camera>();
    CardComponents::Register();
    isGiveUp = false;
    gameInit = true;
    // The layout code indexes slots 0 to 13 directly, so any other number of slots is replaced by
    // the default set.
    if (allCardSlot.size() != PileIndex::count) MakeDefaultLayout();
    if (!uiCardsContainerGo) uiCardsContainerGo = engine::GameObject::Create("Cards", transform());

    auto& rule = MoveRule::Instance();
    // The piles must be fetched before ChangePortraitLayout and RefreshCards, which work on these
    // pointers and lists.
    rule.Init();
    cardDraw = rule.GetCardDraw();
    cardDeck = rule.GetCardDeck();
    cardSiteList = rule.GetCardSites();
    cardAnchorList = rule.GetCardAnchor();
    CreateCards();
    ChangePortraitLayout();
    RefreshCards();

    // Makes a repeated Init harmless to the subscriptions: without it each listener would be added
    // twice. Those keyed to &hintCards have another owner and stay.
    engine::Messenger::RemoveOwner(this);
    engine::Messenger::AddListener<>(
        QuorlyGame::EventDefine::CARD_DRAWED, [this] { ResetCombo(); }, this);
    engine::Messenger::AddListener<>(
        QuorlyGame::EventDefine::CARD_MOVE_FROM_SITE, [this] { ResetCombo(); }, this);
    engine::Messenger::AddListener<>(
        QuorlyGame::EventDefine::CARD_REVERSED, [this] { ResetCombo(); }, this);
    engine::Messenger::AddListener<>(
        CommonEvent::FishPlayComboAnim, [this] { AddComboEventTimes(); }, this);
    EnsureHelpers();
    engine::Messenger::AddListener<>(
        QuorlyGame::EventDefine::PAUSE_GAME, [this] { SaveGameState(); }, this);
    engine::Messenger::AddListener<>(
        QuorlyGame::EventDefine::CARD_MOVE_TO_SITE, [] {}, this);
    engine::Messenger::AddListener<>(
        QuorlyGame::EventDefine::CONTINUE_GAME, [this] { OnContinueGame(); }, this);
    engine::Messenger::AddListener<int>(
        CommonEvent::CardStyleChange, [this](int index) { ChangeStyle(index); }, this);
    engine::Messenger::AddListener<>(
        CommonEvent::CardTypeChange, [this] { ChangeCardBackAsDifferentType(); }, this);
    // Added once, however often Init runs, since RemoveOwner does not touch this event. The weak
    // reference turns a call after the controller's end into a no-op.
    if (!leftHandListener_) {
        engine::WeakRef<GamePlayControl> self(this);
        leftHandListener_ = ClientManager::Instance().leftHandChangeEvent.Add([self] {
            if (auto* c = self.Get()) c->ChangePortraitLayout();
        });
    }
}

void GamePlayControl::MakeDefaultLayout() {
    // Board units: columns 200 apart centred on the controller, the top row above them.
    allCardSlot.clear();
    for (int i = 0; i < PileIndex::count; ++i) {
        auto* go = engine::GameObject::Create("CardSlot_" + std::to_string(i), transform());
        const int col = i % 7;
        // Slot 6 lies at x 600, y 700, the right end of the top row; slot 9 has col 2 and lies at
        // x -200, y 380.
        go->transform()->SetLocalPosition({-600.0f + 200.0f * col, i < 7 ? 700.0f : 380.0f, 0});
        allCardSlot.push_back(go->transform());
    }
}

void GamePlayControl::CreateCards() {
    // Cards from an earlier Init are destroyed first; the weak reference skips those that no
    // longer exist.
    for (CardBase* c : deck)
        if (engine::WeakRef<CardBase>(c).Get()) engine::GameObject::Destroy(c->gameObject());
    deck.clear();
    // The deck is filled suit by suit, ranks 1 to 13, so a card starts at index suit * 13 + rank -
    // 1: suit 2, rank 5 is at 30.
    for (int s = 0; s < 4; ++s) {
        for (int r = 1; r <= 13; ++r) {
            CardBase* card = CardBase::Create(uiCardsContainerGo->transform(), false);
            if (!card) return;  // the card template is broken (logged); start-up refuses such a build
            card->Init();
            card->SetCard(static_cast<CardSuit>(s), r, false);
            card->LoadCardBack();
            deck.push_back(card);
        }
    }
}

void GamePlayControl::ChangePortraitLayout() {
    if (allCardSlot.size() != PileIndex::count) return;
    // Right-handed, the foundations take slots 0-3, the waste 5 and the stock 6. Left-handed, the
    // stock takes 0, the waste 2 and the foundations 3-6. The columns use 7-13 either way. These
    // are slot numbers, and left-handed they differ from the PileIndex values.
    const bool left = ClientManager::Instance().mSettingData.leftHand == 1;
    if (cardDeck) cardDeck->SetParent(allCardSlot[left ? 0 : 6]);
    if (cardDraw) cardDraw->SetParent(allCardSlot[left ? 2 : 5]);
    for (std::size_t i = 0; i < cardSiteList.size(); ++i) cardSiteList[i]->SetParent(allCardSlot[i + (left ? 3 : 0)]);
    for (std::size_t i = 0; i < cardAnchorList.size(); ++i) cardAnchorList[i]->SetParent(allCardSlot[i + 7]);
    // The piles may have changed places, so hints set for the old layout are reset.
    ResetHintCards();
}

void GamePlayControl::RefreshCards() {
    if (cardDeck) cardDeck->Refresh();
    if (cardDraw) cardDraw->Refresh();
    for (CardSite* s : cardSiteList) s->Refresh();
    for (CardAnchor* a : cardAnchorList) a->Refresh();
}

void GamePlayControl::ResetConfig() {
    // The combo index starts at 1, unlike the counters below, which start at 0.
    comboIndex = 1;
    errorTapTimes = 0;
    cardCombo = 0;
    autoPlayEffectIndex = 0;
    cardFollow.Init();
}

void GamePlayControl::ChangeStyle(int index) {
    for (CardBase* c : deck) {
        // The style is set before the two loads so that both images are loaded under the new one.
        c->SetStyle(index);
        c->LoadCardFront();
        c->LoadCardBack();
    }
}

void GamePlayControl::ChangeCardBackAsDifferentType() {
    for (CardBase* c : deck) c->LoadCardBack();
}

// ---------------------------------------------------------------------------
// Helpers, frame hooks

void GamePlayControl::EnsureHelpers() {
    // Each helper is made only when absent, so repeated calls add nothing.
    if (!dealCardAni) dealCardAni = gameObject()->AddComponent<DealCardsAni>();
    const auto& makeAutoComplete = GameScreenHooks::Get().makeAutoComplete;
    // The prompt comes from a hook of the game screen; with no hook set, uiAutoComplete stays
    // null. Its object starts inactive.
    if (!uiAutoComplete && makeAutoComplete) {
        engine::Transform* host = transform()->parent() ? transform()->parent() : transform();
        auto rect = std::make_unique<engine::RectTransform>();
        auto* go = engine::GameObject::Create("UIAutoComplete", host, std::move(rect));
        uiAutoComplete = makeAutoComplete(go);
        go->SetActive(false);
    }
}

void GamePlayControl::Start() {
    // The hook is optional; an empty one is skipped.
    if (const auto& init = GameScreenHooks::Get().initResultAnim) init();
}

void GamePlayControl::Update() {
    hintCtrl.OnUpdate();
#ifdef MARLUNE_DEVTOOLS
    // Developer shortcut: the auto-complete prompt, even with face-down cards left.
    if (engine::Input::keyDownThisFrame('G')) ShowAutoComplete();
#endif
}

void GamePlayControl::LateUpdate() {
    // The saved deal follows the table after every move, so that whatever frame the
    // app is killed in, the deal resumes as it was after the last completed move.
    if (!InPlay() || !GameManager::Instance().Initialized()) return;
    // Tests for any difference, not just a higher count, so a count that went down is saved as
    // well.
    if (GameManager::Instance().GameData().moveNum != savedMoveNum_) SaveHistory();
}

void GamePlayControl::OnEnable() {
    // Owned by &hintCards instead of `this`, so that Init's RemoveOwner(this) leaves these two in
    // place.
    engine::Messenger::AddListener<>(
        GameEvent::OperateInGame, [this] { StopHintAnimation(); }, &hintCards);
    engine::Messenger::AddListener<>(
        GameEvent::GameUIHide, [this] { StopHintAnimation(); }, &hintCards);
}

// Drops only the two hint listeners; those added by Init stay active while the component is
// disabled, until OnDestroy.
void GamePlayControl::OnDisable() { engine::Messenger::RemoveOwner(&hintCards); }

}  // namespace SolitaireMarlune

/*
 * Sets up the card table and keeps the state that cards and piles share while a deal is played.
 * Init takes the piles from MoveRule, creates the cards, hangs the piles on the layout transforms
 * and lays the cards out, in that order. PlayComboSound counts up a combo, plays a rising sound
 * and restarts a timer that ends the combo; several messages end it sooner. UndoMove pops the last
 * move and hands it to the pile that received it. The flags isWin and autoPlaying gate input and
 * undo.
 */
#include "solitaire/GamePlayControl.h"

#include <algorithm>
#include <cstdio>

#include "data/ClientManager.h"
#include "data/GameEvent.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "framework/ScheduleManager.h"
#include "framework/Utils.h"
#include "engine/render/Camera.h"
#include "screens/UIHint.h"
#include "solitaire/CardComponents.h"
#include "solitaire/CardAnchor.h"
#include "solitaire/CardBase.h"
#include "solitaire/CardDeck.h"
#include "solitaire/CardDraw.h"
#include "solitaire/CardSite.h"
#include "solitaire/GameManager.h"
#include "solitaire/MoveHistory.h"
#include "solitaire/MoveRule.h"

namespace SolitaireMarlune {

using Assets::Scripts::Game::Logic::GameManager;
using Assets::Scripts::Utilities::Event::GameEvent;

namespace {
engine::WeakRef<GamePlayControl> gControl;
constexpr int kComboTimerId = 1;
}  // namespace

GamePlayControl& GamePlayControl::Instance() {
    // The weak reference reads as empty once the controller is destroyed, so the next call builds
    // a new one; HasInstance lets a caller test without creating anything.
    if (!gControl) {
        auto* go = engine::GameObject::Create("GamePlayControl");
        gControl = go->AddComponent<GamePlayControl>();
    }
    return *gControl.Get();
}

bool GamePlayControl::HasInstance() { return static_cast<bool>(gControl); }

void GamePlayControl::Awake() {
    // The first controller to wake is kept; a later one does not replace it.
    if (!gControl) gControl = this;
}

void GamePlayControl::OnDestroy() {
    if (leftHandListener_) ClientManager::Instance().leftHandChangeEvent.Remove(leftHandListener_);
    // The Messenger listeners capture a plain this pointer, so they must be gone before the object
    // is.
    engine::Messenger::RemoveOwner(this);
    if (auto* sm = ScheduleManager::Instance()) sm->Off(ScheduleUpdateHandler::Keyed(this, kComboTimerId, nullptr));
}

void GamePlayControl::Init() {
    if (auto* parent = transform()->parent()) {
        if (auto* t = parent->Find("Content/Center/UIHint")) uiHint = t->gameObject()->GetComponent<UIHint>();
    }
    if (auto* cam = engine::GameObject::Find("UICamera")) gameCamera = cam->GetComponent<engine::Camera>();
    // Must come before CreateCards, which instantiates cards from a template.
    CardComponents::Register();
    isGiveUp = false;
    gameInit = true;
    if (allCardSlot.size() != 14) MakeDefaultLayout();
    if (!uiCardsContainerGo) uiCardsContainerGo = engine::GameObject::Create("Cards", transform());

    auto& rule = MoveRule::Instance();
    rule.Init();
    cardDraw = rule.GetCardDraw();
    cardDeck = rule.GetCardDeck();
    cardSiteList = rule.GetCardSites();
    cardAnchorList = rule.GetCardAnchor();
    CreateCards();
    ChangePortraitLayout();
    RefreshCards();

    // Dropping this object's listeners first keeps a second Init from doubling them; the left-hand
    // listener is guarded by its stored id instead.
    engine::Messenger::RemoveOwner(this);
    engine::Messenger::AddListener<>("card_drawed", [this] { ResetCombo(); }, this);
    engine::Messenger::AddListener<>("card_move_from_site", [this] { ResetCombo(); }, this);
    engine::Messenger::AddListener<>("card_reversed", [this] { ResetCombo(); }, this);
    engine::Messenger::AddListener<>("FishPlayComboAnim", [this] { AddComboEventTimes(); }, this);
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
    for (int i = 0; i < 14; ++i) {
        auto* go = engine::GameObject::Create("CardSlot_" + std::to_string(i), transform());
        const int col = i % 7;
        // Slot 9, for example, is column 2 of the lower row: x = -600 + 400 = -200, y = 380.
        go->transform()->SetLocalPosition({-600.0f + 200.0f * col, i < 7 ? 700.0f : 380.0f, 0});
        allCardSlot.push_back(go->transform());
    }
}

void GamePlayControl::CreateCards() {
    for (CardBase* c : deck)
        if (engine::WeakRef<CardBase>(c).Get()) engine::GameObject::Destroy(c->gameObject());
    deck.clear();
    // Cards are stored suit by suit, so rank 2 of suit 1 sits at index 13 + 1 = 14. All start face
    // down.
    for (int s = 0; s < 4; ++s) {
        for (int r = 1; r <= 13; ++r) {
            CardBase* card = CardBase::Create(uiCardsContainerGo->transform(), false);
            card->Init();
            card->SetCard(static_cast<CardSuit>(s), r, false);
            card->LoadCardBack();
            deck.push_back(card);
        }
    }
}

void GamePlayControl::ChangePortraitLayout() {
    if (allCardSlot.size() != 14) return;
    const bool left = ClientManager::Instance().mSettingData.leftHand == 1;
    if (cardDeck) cardDeck->SetParent(allCardSlot[left ? 0 : 6]);
    if (cardDraw) cardDraw->SetParent(allCardSlot[left ? 2 : 5]);
    // Right-handed, the sites take slots 0-3, the draw pile 5 and the deck 6; left-handed, the
    // deck takes 0, the draw pile 2 and the sites 3-6. The index stays inside the top row for up
    // to four sites.
    for (std::size_t i = 0; i < cardSiteList.size(); ++i) cardSiteList[i]->SetParent(allCardSlot[i + (left ? 3 : 0)]);
    for (std::size_t i = 0; i < cardAnchorList.size(); ++i) cardAnchorList[i]->SetParent(allCardSlot[i + 7]);
    ResetHintCards();
}

void GamePlayControl::RefreshCards() {
    if (cardDeck) cardDeck->Refresh();
    if (cardDraw) cardDraw->Refresh();
    for (CardSite* s : cardSiteList) s->Refresh();
    for (CardAnchor* a : cardAnchorList) a->Refresh();
}

// Clears the combo and tap counters only; isWin, the deck and the piles keep their state.
void GamePlayControl::ResetConfig() {
    comboIndex = 1;
    errorTapTimes = 0;
    cardCombo = 0;
    autoPlayEffectIndex = 0;
}

bool GamePlayControl::CheckGameWin() {
    prepareSetWin = false;
    // Once set, isWin short-circuits later calls. Otherwise the four sites must each show a rank
    // 13 on top; the cards beneath are not looked at.
    if (isWin) return true;
    if (cardSiteList.size() != 4) return false;
    for (CardSite* s : cardSiteList) {
        CardBase* top = s->GetTopCard();
        if (!top || top->rank != 13) return false;
    }
    isWin = true;
    return true;
}

void GamePlayControl::CheckGamePoint() {}

bool GamePlayControl::CheckHaveNextMove() { return true; }

void GamePlayControl::PlayComboSound(CardSlot* cardSlot, CardBase* /*card*/) {
    engine::Routines::Start(this, DoPlayComboSound(engine::WeakRef<CardSlot>(cardSlot)));
}

engine::Routine GamePlayControl::DoPlayComboSound(engine::WeakRef<CardSlot> slot) {
    cardCombo += 1;
    int step = cardCombo % 6;
    // Steps cycle from 1 to 6: the sixth card gives 0 and is lifted to 6, the seventh gives 1 and
    // plays "CardSiteIn01".
    if (step == 0) step = 6;
    char name[24];
    std::snprintf(name, sizeof name, "CardSiteIn%02d", step);
    const std::string sound = name;
    const float s = slot ? slot->cardMoveAddSpeed() : 0.0f;
    const float length = engine::AudioManager::Get().GetClipLength(sound);
    // With s = 0 the first term is 0.2 * 1.05 / 0.55, about 0.38; a 0.4 second clip takes off 0.2,
    // leaving about 0.18 seconds. A higher s shortens the wait, down to the 0.1 floor. The slot is
    // read before the suspension, so it may vanish during the wait.
    const float wait = std::max(0.1f, 0.2f / (0.55f / (1.05f - s)) - 0.5f * length);
    co_await engine::Wait::Seconds(wait);
    CheckPlayComboEvent(step);
    engine::AudioManager::Get().PlaySound(sound);
    if (auto* sm = ScheduleManager::Instance()) {
        auto handler = ScheduleUpdateHandler::Keyed(this, kComboTimerId, [this](float secs) { ResetCombo(secs); });
        // Cancelling the pending call under the same key leaves one combo window running, counted
        // from the latest sound.
        sm->Off(handler);
        sm->Once(timer, handler);
    }
}

void GamePlayControl::CheckPlayComboEvent(int combo) {
    // Mistaken taps lower the threshold by their count modulo 3: comboIndex 5 with 4 error taps
    // gives 5 - 1 = 4, so step 4 is enough. The count is cleared on each call, whether or not the
    // event went out.
    if (!autoPlaying && comboIndex <= 5 && combo >= std::max(1, comboIndex - errorTapTimes % 3))
        engine::Messenger::Broadcast(GameEvent::PlayCombo);
    errorTapTimes = 0;
}

void GamePlayControl::AddComboEventTimes() {
    // The threshold climbs 1, 3, 5, 6, and at 6 CheckPlayComboEvent stops broadcasting.
    if (comboIndex == 1) comboIndex = 3;
    else if (comboIndex == 3) comboIndex = 5;
    else if (comboIndex == 5) comboIndex = 6;
}

void GamePlayControl::ResetCombo() {
    // During auto play the combo survives both the messages and the timer.
    if (!autoPlaying) cardCombo = 0;
}

void GamePlayControl::ResetCombo(float /*seconds*/) {
    engine::Log::Debug("combo window over");
    ResetCombo();
}

void GamePlayControl::UndoMove() {
    if (autoPlaying || isWin) return;
    auto move = MoveHistory::Instance().Pop();
    auto& gm = GameManager::Instance();
    if (!move) {
        // With no move left, one undo prop is added and the prop display told to update, unless
        // props are unlimited.
        if (!gm.InfiniteProps()) {
            gm.AddUndoProp(1, "coin");
            engine::Messenger::Broadcast(GameEvent::UpdatePropUI);
        }
        engine::Log::Info("No moves to undo");
        return;
    }
    hintFrom = nullptr;
    hintTo = nullptr;
    engine::Messenger::Broadcast(GameEvent::DoUndoMove);
    engine::AudioManager::Get().PlaySound("RecallCard");
    CardSlot* target = MoveRule::Instance().Slot(move->to);
    if (!target) return;
    // Runs before ReverseMove, while the receiving pile still stands as the move left it. A move
    // worth 10 is taken off the score and pops up as -10.
    if (move->score != 0) {
        gm.MinusScore(move->score);
        if (CardBase* top = target->GetTopCard()) top->ShowScore(-move->score);
    }
    target->ReverseMove(*move);
}

void GamePlayControl::PlayShowHintAni(const std::vector<CardBase*>& cards, CardSlot* /*target*/, bool /*isAuto*/) {
    if (!uiHint || cards.empty()) return;
    // The hint is placed on the first card of the run; target and isAuto have no effect.
    uiHint->SetPosition(cards.front()->GetPosition());
    uiHint->Show(true, true);
}

void GamePlayControl::ResetHintCards() {
    if (uiHint) uiHint->Show(false, true);
}

void GamePlayControl::ResetAutoHintCardTimer() { lastInputTimeStamp = QuorlyGame::Utils::GetUnixTime(); }

}  // namespace SolitaireMarlune

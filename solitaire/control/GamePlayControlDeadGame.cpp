#include "solitaire/control/GamePlayControl.h"

#include <algorithm>
#include <cstdio>

#include "data/records/ClientManager.h"
#include "data/CommonEvent.h"
#include "data/GameEvent.h"
#include "engine/platform/Log.h"
#include "framework/ui/UIManager.h"
#include "services/TAEvent.h"
#include "solitaire/cards/DealCardsAni.h"
#include "solitaire/control/GameReason.h"
#include "solitaire/moves/SmartMoveSearch.h"
#include "engine/tween/Tween.h"
#include "engine/routine/Background.h"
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
// Dead game and magic wand

bool GamePlayControl::CheckHaveNextMove() { return SmartMoveSearch::HaveNextMove(dealDraw3_); }

void GamePlayControl::NoMoreMove(bool isAuto) {
    if ((uiAutoComplete && uiAutoComplete->IsShow()) || isWin) return;
    // The quick search above knows only some kinds of move (not a foundation card
    // brought back down for a waste card, nor part of a run): the table counts as
    // dead only once the solver has proved that no sequence of legal moves wins it.
    // It works on a copy of the table on the engine's worker, so the frame never
    // waits; its answer comes back on the main thread.
    const bool draw3 = dealDraw3_;
    TableSolver::Table table = SmartMoveSearch::Capture(draw3);
    std::string key = table.Key();
    if (key == deadKey_) {
        if (deadPending_) {
            deadAuto_ = deadAuto_ && isAuto;
        } else if (deadVerdict_ == TableSolver::Verdict::NotWinnable) {
            OnTableDead(isAuto);
        }
        return;
    }
    deadKey_ = key;
    deadPending_ = true;
    deadAuto_ = isAuto;
    deadVerdict_ = TableSolver::Verdict::Unknown;
    engine::WeakRef<GamePlayControl> self(this);
    engine::Background::Run<TableSolver::Result>(
        [table = std::move(table), budget = deadTableNodeBudget] { return TableSolver::Solve(table, budget); },
        [self, key = std::move(key)](TableSolver::Result result) {
            if (auto* c = self.Get()) c->OnDeadVerdict(key, result);
        });
}

void GamePlayControl::OnDeadVerdict(const std::string& key, TableSolver::Result result) {
    if (key != deadKey_) return;  // asked again about another table meanwhile
    deadPending_ = false;
    deadVerdict_ = result.verdict;
    engine::Log::Info("No quick move left; the solver finds the table ", TableSolver::VerdictName(result.verdict), " (",
                      result.nodes, " positions)");
    if (result.verdict != TableSolver::Verdict::NotWinnable) return;
    // Only the table that was proved dead, and only while nothing has changed it.
    const bool draw3 = dealDraw3_;
    if (SmartMoveSearch::Capture(draw3).Key() != key) return;
    if ((uiAutoComplete && uiAutoComplete->IsShow()) || isWin) return;
    OnTableDead(deadAuto_);
}

void GamePlayControl::OnTableDead(bool isAuto) {
    auto& gm = GameManager::Instance();
    gm.GameData().deadTimes += 1;
    QuorlyGame::TAEvent::SendDeadGameEvent();
    if (isAuto || autoPlaying || GameScreenHooks::Get().ResultAnimPlaying()) return;
    UIManager::Instance().Show(UIPanelType::NoMoreMove);
}

std::string GamePlayControl::GetCardString(const CardBase* card) {
    return std::to_string(static_cast<int>(card->suit)) + (card->flip ? "-" : "_") + std::to_string(card->rank);
}

std::string GamePlayControl::GetGameLayoutData() const {
    std::string out;
    for (std::size_t i = 0; i < cardSiteList.size(); ++i) {
        if (i) out += ",";
        CardBase* top = cardSiteList[i]->GetTopCard();
        out += top ? GetCardString(top) : " ";
    }
    for (CardAnchor* column : cardAnchorList) {
        out += "|";
        if (column->cardStack.empty()) out += " ";
        for (std::size_t i = 0; i < column->cardStack.size(); ++i) {
            if (i) out += ",";
            out += GetCardString(column->cardStack[i]);
        }
    }
    return out;
}

std::vector<CardBase*> GamePlayControl::GetStreakCard(const CardBase* card, const std::vector<CardBase*>& cards,
                                                      bool isUp, bool sameSuit) {
    std::vector<CardBase*> out;
    const int want = card->rank + (isUp ? 1 : -1);
    for (CardBase* c : cards) {
        const bool suitOk = sameSuit ? c->suit == card->suit : !c->IsSameColor(*card);
        if (suitOk && c->rank == want) out.push_back(c);
    }
    return out;
}

CardBase* GamePlayControl::GetMagicCard() const {
    std::vector<CardBase*> hidden, reserve;
    for (CardAnchor* column : cardAnchorList)
        for (CardBase* c : column->cardStack)
            if (!c->flip) hidden.push_back(c);
    if (hidden.empty()) return nullptr;
    reserve = cardDeck->cardStack;
    reserve.insert(reserve.end(), cardDraw->cardStack.begin(), cardDraw->cardStack.end());
    // 1. How far each column's face-up run could grow from the stock and waste.
    std::vector<CardBase*> reach;
    for (CardAnchor* column : cardAnchorList) {
        CardList run = column->GetFlippedCards();
        if (run.empty()) continue;
        CardBase* v = run.front();
        for (int guard = 0; guard < 13; ++guard) {
            auto next = GetStreakCard(v, reserve, true, false);
            if (next.empty()) break;
            v = next.front();
        }
        reach.push_back(v);
    }
    // 2. A hidden card that fits a column top and is itself reachable.
    CardBase* fallback = nullptr;
    for (CardAnchor* column : cardAnchorList) {
        CardBase* top = column->GetTopCard();
        if (!top) continue;
        auto fits = GetStreakCard(top, hidden, false, false);
        if (fits.empty()) continue;
        CardBase* x = fits.front();
        if (!GetStreakCard(x, reach, false, false).empty()) return x;
        if (GetStreakCard(x, hidden, false, false).size() <= 1) fallback = x;
    }
    // 3. A hidden card that is the next of a foundation and frees a column top.
    for (CardSite* site : cardSiteList) {
        CardBase* f = site->GetTopCard();
        if (!f) continue;
        auto next = GetStreakCard(f, hidden, true, true);
        if (next.empty()) continue;
        CardBase* y = next.front();
        for (CardAnchor* column : cardAnchorList) {
            CardBase* top = column->GetTopCard();
            if (top && top->suit == y->suit && top->rank == y->rank + 1) return y;
        }
    }
    return fallback ? fallback : hidden.front();
}

void GamePlayControl::ShowMagicWandEffect() {
    CardBase* card = GetMagicCard();
    if (!card) return;
    engine::WeakRef<CardBase> ref(card);
    const auto& play = GameScreenHooks::Get().playHelpMagic;
    if (!play || !card->slot) {
        engine::Routines::Start(this, PlayMagicCardMove(ref, 1));
        return;
    }
    // The wand appears 60 units above the card (in its pile's space) and the card moves
    // once it has aimed.
    engine::Transform* pile = card->slot->transform();
    const engine::Vector3 local = pile->InverseTransformPoint(card->transform()->position());
    const engine::Vector3 at = pile->TransformPoint({local.x, local.y + 60, local.z});
    engine::WeakRef<GamePlayControl> self(this);
    play(at, [self, ref] {
        if (auto* c = self.Get()) engine::Routines::Start(c, c->PlayMagicCardMove(ref, 0));
    });
}

engine::Routine GamePlayControl::PlayMagicCardMove(engine::WeakRef<CardBase> ref, float delay) {
    if (delay > 0) co_await engine::Wait::Seconds(delay);
    CardBase* card = ref.Get();
    if (!card || !card->slot) co_return;
    CardSlot* source = card->slot;
    auto& stack = source->cardStack;
    auto it = std::find(stack.begin(), stack.end(), card);
    if (it == stack.end()) co_return;
    engine::WeakRef<CardDraw> waste(cardDraw);
    CardSlot::MoveWay way;
    way.take = CardSlot::MoveWay::Take::oneCard;
    way.stackIndex = static_cast<int>(it - stack.begin());
    way.cardFlip = card->flip;
    way.big = false;
    way.ease = engine::Ease::OutQuad;
    way.speed = 1.0f;
    way.onLanded = [this, waste] {
        ResetHintCards();
        if (CardDraw* w = waste.Get()) w->SetRefresh();
    };
    source->CarryOut({card}, cardDraw, way);
    engine::WeakRef<CardSlot> src(source);
    co_await engine::Wait::Seconds(0.4);
    if (CardSlot* s = src.Get()) s->SetRefresh();
    co_await engine::Wait::Seconds(0.6);
    CheckGamePoint();
}

}  // namespace SolitaireMarlune

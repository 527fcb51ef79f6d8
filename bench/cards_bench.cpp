// Card-table costs: finding every legal tap move on a mid-game table, and one
// frame of the table with all 52 cards while a run is being dragged.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "data/records/ClientManager.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "solitaire/cards/CardAnchor.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardDeck.h"
#include "solitaire/cards/CardDraw.h"
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/moves/MoveRule.h"

using namespace SolitaireMarlune;

namespace {

// A table part-way through a deal: four foundations started, seven columns with
// face-down cards under face-up runs, a fanned waste and a stock.
const std::pair<int, const char*> kMidGame[] = {
    {0, "+S1 +S2"},
    {1, "+H1"},
    {2, "+C1 +C2 +C3"},
    {3, "+D1"},
    {5, "+D5 +S9 +H12"},
    {6, "-C9 -D9 -H8 -S6 -C13 -D13 -H2 -S3"},
    {7, "+C7"},
    {8, "-D2 +S13 +H12 +C11 +H10"},
    {9, "-H3 -D3 +C10 +H9 +S8"},
    {10, "-S4 -H4 -C4 +D12"},
    {11, "-S5 -H5 -C5 -D4 +S11 +D10 +C9 +H8"},
    {12, "-D6 -H6 -C6 -S7 -H7 +C8 +D7 +S6 +H5"},
    {13, "-D8 -C12 -S10 -H11 -D11 -S12 +H13 +S12 +D11 +C10 +H9"},
};

struct Table {
    std::unique_ptr<engine::Application> app;
    GamePlayControl* ctrl = nullptr;

    Table() {
        engine::Log::SetStderr(false);
        app = std::make_unique<engine::Application>(std::make_unique<engine::HeadlessBackend>());
        app->Init(engine::AppConfig{});
        ctrl = &GamePlayControl::Instance();
        ctrl->Init();
        const std::string suits = "SHCD";
        for (auto& [pile, text] : kMidGame) {
            std::istringstream in(text);
            std::string tok;
            CardList cards;
            while (in >> tok) {
                CardBase* c = ctrl->deck[suits.find(tok[1]) * 13 + std::stoi(tok.substr(2)) - 1];
                c->Flip(tok[0] == '+', 0);
                c->Show(true);
                cards.push_back(c);
            }
            MoveRule::Instance().Slot(pile)->AddCards(cards, -1);
        }
        ctrl->RefreshCards();
        for (int i = 0; i < 10; ++i) app->Frame();
    }
    ~Table() {
        engine::World::Get().Clear();
        engine::Log::SetStderr(true);
    }
};

// Every run a tap could move, with its target.
int CountLegalMoves() {
    auto& rule = MoveRule::Instance();
    int moves = 0;
    for (int i = 0; i <= 13; ++i) {
        CardSlot* pile = rule.Slot(i);
        if (!pile || i == 6) continue;
        for (CardBase* card : pile->cardStack) {
            if (!card->flip || (i == 5 && card != pile->GetTopCard())) continue;
            CardSlot* target = nullptr;
            if (rule.TestSmartMove(pile->PopTapCards(card, false), pile, target)) ++moves;
        }
    }
    return moves + (rule.GetCardDeck()->Count() > 0 ? 1 : 0);
}

void BM_LegalMovesMidGame(benchmark::State& state) {
    Table table;
    for (auto _ : state) benchmark::DoNotOptimize(CountLegalMoves());
}
BENCHMARK(BM_LegalMovesMidGame);

void BM_FrameWhileDraggingRun(benchmark::State& state) {
    Table table;
    CardBase* first = table.ctrl->deck[2 * 13 + 10 - 1];  // the clubs ten heading a run of three
    CardSlot* pile = first->slot;
    pile->OnDragCard(first);
    float dir = 1;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 60 == 0) dir = -dir;
        pile->OnDraging(first, {3 * dir, -2 * dir});
        table.app->Frame();
    }
}
BENCHMARK(BM_FrameWhileDraggingRun);

}  // namespace

// The win celebration's cost per frame: all 52 cards of a won table stepping along a
// designed path (the shipped heart), moved by the celebration manager each frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/template/Template.h"
#include "screens/Card.h"
#include "screens/ResultAnimManager.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardSlot.h"
#include "solitaire/cards/PileIndex.h"
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/moves/MoveRule.h"

using namespace SolitaireMarlune;

namespace {

// Sets up a won table, gives every card a motion along one shared list of points, and lets the
// celebration run before timing starts. One timed iteration is one whole application frame.
void BM_CelebrationFrame52Cards(benchmark::State& state) {
    engine::Log::SetStderr(false);
    auto app = std::make_unique<engine::Application>(std::make_unique<engine::HeadlessBackend>());
    app->Init(engine::AppConfig{});
    GamePlayControl& ctrl = GamePlayControl::Instance();
    ctrl.Init();
    // A won table: every suit on its foundation, ace to king.
    for (int suit = 0; suit < 4; ++suit) {
        CardList cards;
        for (int rank = 1; rank <= 13; ++rank) {
            // The deck is indexed by suit times 13 plus rank minus 1, so the five of suit 2 is
            // card 30.
            CardBase* c = ctrl.deck[static_cast<std::size_t>(suit * 13 + rank - 1)];
            c->Flip(true, 0);
            c->Show(true);
            cards.push_back(c);
        }
        MoveRule::Instance().Slot(PileIndex::firstSite + suit)->AddCards(cards, -1);
    }
    ctrl.RefreshCards();
    for (int i = 0; i < 10; ++i) app->Frame();

    engine::GameObject* path =
        engine::Template::Instantiate("Solitaire/PathEditorData/PathPrefabs/ResultPath/Path_Heart", ctrl.transform());
    // The points are copied once into a shared list that all 52 motions receive. A missing
    // template or a missing PathPoints child leaves the list empty instead of failing here.
    auto points = std::make_shared<std::vector<engine::Vector3>>();
    if (engine::Transform* list = path ? path->transform()->Find("PathPoints") : nullptr)
        for (int i = 0; i < list->childCount(); ++i) points->push_back(list->GetChild(i)->position());
    // This must come before the motions are set up: StartIndex below is taken modulo the number of
    // points, which would divide by zero on an empty list.
    if (points->empty()) {
        state.SkipWithError("the path template has no points");
        return;
    }
    // Sorting works on a copy, so ctrl.deck keeps the suit and rank order that the index formula
    // above relies on.
    std::vector<CardBase*> deck = ctrl.deck;
    ResultAnimManager::SortList(deck);
    ResultAnimManager& manager = ResultAnimManager::Instance();
    SolitaireResultAnimBase::CardList motions;
    const int n = static_cast<int>(points->size());
    for (std::size_t i = 0; i < deck.size(); ++i) {
        Card* motion = deck[i]->gameObject()->AddComponent<Card>();
        // The card's place in the sorted deck sets both its starting point and its place in the
        // take-off sequence. The modulo wraps a start index past the last point: with 40 points,
        // 43 becomes 3.
        motion->FlyToPos(ResultAnimHeart::StartIndex(static_cast<int>(i), n, 2) % n, 2, manager.flyToPosTimer, points,
                         0.016f, static_cast<int>(i), manager.flyToPosGapTimer);
        motions.emplace_back(motion);
    }
    manager.SetCardAnimStart(true, &motions);
    // Every card has taken off and runs along the path.
    for (int i = 0; i < 300; ++i) app->Frame();
    for (auto _ : state) app->Frame();
    state.counters["cards"] = static_cast<double>(motions.size());
    // The manager is switched off while the cards and the local motions list still exist; the
    // world is cleared only afterwards.
    manager.SetCardAnimStart(false, nullptr);
    engine::World::Get().Clear();
    engine::Log::SetStderr(true);
}
BENCHMARK(BM_CelebrationFrame52Cards);

}  // namespace

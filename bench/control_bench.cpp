// Deal-controller costs: the move search behind the hint and the dead-game test
// on 1,000 mid-game tables recorded from solved deals (time per call), and a
// deal auto-played from its last hidden card to the win, headless (frames of
// simulation per second).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "data/records/ClientManager.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenManager.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardSlot.h"
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/moves/MoveRule.h"
#include "solitaire/moves/SmartMoveSearch.h"
#include "tools/klondike/Shuffle.h"
#include "klondike/Solver.h"

using namespace SolitaireMarlune;

namespace {

// A table as the piles hold it: (card code, face up) per pile index 0-13.
using Recorded = std::array<std::vector<std::pair<int, bool>>, 14>;

// Plays solver moves on a plain model of the table to record positions part-way through.
struct Model {
    // Column cards carry a face-up flag because hidden cards lie under open ones; the other piles
    // need only the card code, since Record gives each of them one fixed facing. The back of a
    // column, a foundation or the waste is its playable card, while the stock is drawn from the
    // front.
    std::array<std::vector<std::pair<int, bool>>, 7> columns;
    std::array<std::vector<int>, 4> foundations;
    std::vector<int> stock, waste;

    // Only the last card of each column starts face up: in a column of four, i + 1 equals the size
    // only at i = 3.
    explicit Model(const klondike::Deal& deal) {
        for (int k = 0; k < 7; ++k)
            for (std::size_t i = 0; i < deal.columns[k].size(); ++i)
                columns[k].push_back({deal.columns[k][i].code(), i + 1 == deal.columns[k].size()});
        for (auto c : deal.stock) stock.push_back(c.code());
    }
    // Called after cards leave a column, to open the card this uncovers. It changes nothing if
    // that card is already open or the column is now empty.
    void TurnTop(int k) {
        if (!columns[k].empty()) columns[k].back().second = true;
    }
    // Moves are applied without any legality check, so they must come from a solution of this same
    // deal and be played in order. A move from an empty pile would read back() of an empty vector.
    void Apply(const klondike::Move& m) {
        using K = klondike::MoveKind;
        switch (m.kind) {
            case K::Draw:
                // The draw stops early when the stock runs out: a count of 3 with two cards left
                // moves two.
                for (int i = 0; i < m.count && !stock.empty(); ++i) {
                    waste.push_back(stock.front());
                    stock.erase(stock.begin());
                }
                break;
            case K::Recycle:
                // The waste is copied without reversing it. Draws take the front of the stock and
                // add to the back of the waste, so the first card drawn before is again the first
                // one drawn.
                stock = waste;
                waste.clear();
                break;
            case K::WasteToFoundation:
                foundations[m.to].push_back(waste.back());
                waste.pop_back();
                break;
            case K::WasteToColumn:
                columns[m.to].push_back({waste.back(), true});
                waste.pop_back();
                break;
            case K::ColumnToFoundation:
                foundations[m.to].push_back(columns[m.from].back().first);
                columns[m.from].pop_back();
                TurnTop(m.from);
                break;
            case K::ColumnToColumn: {
                auto& from = columns[m.from];
                // The run is copied before it is erased, which keeps its order. The two columns
                // must differ, because inserting a vector's own range into itself is not allowed.
                columns[m.to].insert(columns[m.to].end(), from.end() - m.count, from.end());
                from.erase(from.end() - m.count, from.end());
                TurnTop(m.from);
                break;
            }
            case K::FoundationToColumn:
                columns[m.to].push_back({foundations[m.from].back(), true});
                foundations[m.from].pop_back();
                break;
        }
    }
    // Lays the model out by pile index: foundations at 0 to 3, waste at 5, stock at 6 and columns
    // at 7 to 13. Index 4 stays empty.
    Recorded Record() const {
        Recorded r;
        for (int i = 0; i < 4; ++i)
            for (int c : foundations[i]) r[i].push_back({c, true});
        for (int c : waste) r[5].push_back({c, true});
        for (int c : stock) r[6].push_back({c, false});
        for (int k = 0; k < 7; ++k) r[7 + k] = columns[k];
        return r;
    }
};

// Solves the deals on the first call only and returns the same tables afterwards, so both search
// benchmarks and both of their arguments measure identical positions.
const std::vector<Recorded>& RecordedTables() {
    static const std::vector<Recorded> tables = [] {
        std::vector<Recorded> out;
        klondike::SolverOptions options;
        options.nodeBudget = 50'000;
        klondike::Solver solver(options);
        // The seeds run in a fixed order, which makes the set repeatable. The seed bound can end
        // the search before 1,000 tables are found, so callers use the actual size of the list.
        for (std::uint64_t seed = 1; out.size() < 1000 && seed < 5000; ++seed) {
            const klondike::Deal deal = klondike::dealFromSeed(seed);
            const auto solution = solver.solve(deal);
            // The minimum of 20 moves also keeps n / 11 at 1 or more, so the recording point below
            // always advances.
            if (solution.verdict != klondike::Verdict::Winnable || solution.moves.size() < 20) continue;
            Model model(deal);
            const std::size_t n = solution.moves.size();
            // For a solution of 110 moves the step is 10, and tables are recorded at i = 10, 20
            // and so on up to 100, each one after the move at that index has been applied.
            std::size_t next = n / 11;
            for (std::size_t i = 0; i < n && out.size() < 1000; ++i) {
                model.Apply(solution.moves[i]);
                if (i == next) {  // ten positions spread over the first nine tenths of the game
                    out.push_back(model.Record());
                    next += n / 11;
                }
            }
        }
        return out;
    }();
    return tables;
}

// A headless game whose piles can be refilled again and again. The application is a member, so it
// is destroyed only after the destructor's body has stopped the routines and tweens and cleared
// the world.
struct Table {
    std::unique_ptr<engine::Application> app;
    GamePlayControl* ctrl = nullptr;

    Table() {
        engine::Log::SetStderr(false);
        app = std::make_unique<engine::Application>(std::make_unique<engine::HeadlessBackend>());
        app->Init(engine::AppConfig{});
        ctrl = &GamePlayControl::Instance();
        ctrl->Init();
        ctrl->gameInit = false;
        for (CardBase* c : ctrl->deck) c->Show(true);
    }
    ~Table() {
        engine::Routines::StopAll();
        engine::TweenManager::KillAll();
        engine::World::Get().Clear();
        engine::Log::SetStderr(true);
    }
    // Replaces the contents of all 14 piles with a recorded position. Card codes serve as indices
    // into ctrl->deck, so both must number the cards the same way, and the face-up flag is set
    // directly instead of through Flip.
    void Load(const Recorded& r) {
        ctrl->TakeDrawMode();
        for (int i = 0; i < 14; ++i) {
            CardSlot* pile = MoveRule::Instance().Slot(i);
            pile->Clear();
            CardList cards;
            for (auto [code, up] : r[static_cast<std::size_t>(i)]) {
                CardBase* c = ctrl->deck[static_cast<std::size_t>(code)];
                c->flip = up;
                cards.push_back(c);
            }
            pile->AddCards(cards, -1);
        }
    }
};

// Times one call per recorded table with a manual clock, since each table has to be loaded between
// calls and loading must stay out of the result. Benchmarks using it must therefore be registered
// with UseManualTime.
template <typename F>
void OverRecordedTables(benchmark::State& state, F&& call) {
    // Fetched before the loop, so solving the deals on first use is never part of a measurement.
    const auto& tables = RecordedTables();
    Table table;
    const bool draw3 = state.range(0) == 3;
    double total = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        double seconds = 0;
        for (const Recorded& r : tables) {
            table.Load(r);  // not timed
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(call(draw3));
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
        state.SetIterationTime(seconds);  // one iteration: one call on each recorded table
        total += seconds;
        calls += static_cast<std::int64_t>(tables.size());
    }
    state.counters["tables"] = static_cast<double>(tables.size());
    // The reported iteration time covers the whole set of tables, while this counter is for a
    // single call: 0.02 s over 1,000 calls gives 20. With no calls made it reports 0 instead of
    // dividing by zero.
    state.counters["us_per_call"] = calls ? total / static_cast<double>(calls) * 1e6 : 0;
}

void BM_HintSearch(benchmark::State& state) {
    OverRecordedTables(state, [](bool draw3) { return SmartMoveSearch::Find(draw3).has_value(); });
}
BENCHMARK(BM_HintSearch)->Arg(1)->Arg(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DeadGameTest(benchmark::State& state) {
    OverRecordedTables(state, [](bool draw3) { return SmartMoveSearch::HaveNextMove(draw3); });
}
BENCHMARK(BM_DeadGameTest)->Arg(1)->Arg(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every column card face up, with cards left in the stock: auto-complete takes them all
// home. Four columns hold a suit each from king down to four; the aces, twos and threes
// wait in the stock.
void BM_AutoPlayedDealFrames(benchmark::State& state) {
    std::int64_t frames = 0;
    constexpr std::int64_t kFrameBound = 60 * 120;  // two minutes of play: a stall, not a finish
    for (auto _ : state) {
        // A new table for each iteration, because the previous one has been played to its end. The
        // clock is not paused, so building and loading the table count towards the time and the
        // frame rate.
        Table table;
        ClientManager::Instance().mSettingData.autoFollow = 1;
        Recorded r;
        for (int suit = 0; suit < 4; ++suit) {
            // Suit 0 puts codes 12 down to 3 in its column, leaving the four on top, and codes 0
            // to 2 in the stock. Four suits of ten and three cards make up the full 52.
            for (int rank = 13; rank >= 4; --rank)
                r[7 + static_cast<std::size_t>(suit)].push_back({suit * 13 + rank - 1, true});
            for (int rank = 1; rank <= 3; ++rank) r[6].push_back({suit * 13 + rank - 1, false});
        }
        table.Load(r);
        table.ctrl->RefreshCards();
        table.ctrl->CheckGamePoint();
        std::int64_t dealFrames = 0;
        // The bound applies to each deal separately, so a table that never reaches the win ends
        // after 7,200 frames instead of hanging the benchmark.
        while (!table.ctrl->isWin && dealFrames < kFrameBound) {
            table.app->Frame();
            ++dealFrames;
        }
        frames += dealFrames;
        if (!table.ctrl->isWin) {
            state.SkipWithError("auto-complete did not finish the table");
            // SkipWithError does not leave a range-based loop by itself, so the loop is ended
            // here.
            break;
        }
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    // Each iteration plays one deal, so averaging over the iterations gives the frames per deal.
    state.counters["frames/deal"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoPlayedDealFrames)->Unit(benchmark::kMillisecond);

}  // namespace

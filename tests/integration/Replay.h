// Playing designed deals through the whole game as a player would, with taps and
// drags at the screen points the state snapshot reports: either the solver's move
// list for the deal is replayed exactly (Replayer: only with the settings' automatic
// collecting off, which would move cards on its own), or the table is played as it
// lies, each move the first of a winning line found for the table of the moment
// (TablePlayer: with a new player's settings, cards the game collects by itself
// are simply no longer on the table). The panels around the deal (result screen,
// home bar) are left through their buttons.
#pragma once

#include <map>
#include <vector>

#include "GameHarness.h"
#include "data/records/ClientManager.h"
#include "data/records/DataStatistics.h"
#include "screens/GuideManager.h"
#include "screens/UIAutoComplete.h"
#include "solitaire/cards/PileIndex.h"
#include "solitaire/moves/SmartMoveSearch.h"
#include "solitaire/moves/TableSolver.h"
#include "solitaire/selection/SolvableData.h"
#include "klondike/Solver.h"

namespace gametest {

using SolitaireMarlune::DataStatistics;
using SolitaireMarlune::SolvableData;
namespace PileIndex = SolitaireMarlune::PileIndex;

inline engine::Vector2 Centre(const nlohmann::json& rect) { return GameHarness::Centre(rect); }
// A point on the visible top strip of a card lying under others in a column.
inline engine::Vector2 TopStrip(const nlohmann::json& rect) {
    return {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() - 30};
}

// A pile of the snapshot's table.
inline nlohmann::json PileOf(const nlohmann::json& state, int index) {
    for (const auto& p : state["table"])
        if (p["index"] == index) return p;
    ADD_FAILURE() << "no pile " << index;
    return {};
}
// Where a card dropped on the pile lands: on its top card, or on the empty pile.
inline engine::Vector2 DropPoint(const nlohmann::json& state, int pile) {
    const auto p = PileOf(state, pile);
    return Centre(p["cards"].empty() ? p["rect"] : p["cards"].back()["rect"]);
}
// Drags the card by a point it shows so that its centre lands on `target`.
inline void DragCardTo(GameHarness& g, const nlohmann::json& rect, engine::Vector2 target, bool covered) {
    const engine::Vector2 grip = covered ? TopStrip(rect) : Centre(rect);
    const engine::Vector2 centre = Centre(rect);
    g.Drag(grip, {grip.x + target.x - centre.x, grip.y + target.y - centre.y});
}

class Replayer {
    static nlohmann::json Pile(const nlohmann::json& state, int index) { return PileOf(state, index); }

public:
    Replayer(GameHarness& game, std::vector<klondike::Move> moves) : g_(game), moves_(std::move(moves)) {}

    // Plays moves until `stopAfter` of them are done, auto-complete is offered or under way,
    // or the list ends.
    void Play(std::size_t stopAfter) {
        while (next_ < moves_.size() && next_ < stopAfter && !Prompt() && !g_.Ctrl().autoPlaying && !g_.Ctrl().isWin) {
            const klondike::Move m = moves_[next_];
            const int before = g_.State()["deal"]["moves"];
            Do(m);
            ASSERT_TRUE(g_.Until([&] { return g_.Ctrl().cardIsMovingCount == 0; }, 600));
            g_.Frames(3);
            ASSERT_EQ(g_.State()["deal"]["moves"].get<int>(), before + 1) << "move " << next_ << ": " << m.text();
            ++next_;
        }
    }
    bool Prompt() const { return g_.Ctrl().uiAutoComplete && g_.Ctrl().uiAutoComplete->IsShow(); }
    std::size_t done() const { return next_; }

private:
    void Do(const klondike::Move& m) {
        using K = klondike::MoveKind;
        const nlohmann::json state = g_.State();
        auto top = [&](int pile) { return Pile(state, pile)["cards"].back(); };
        auto dropAt = [&](int pile) { return DropPoint(state, pile); };
        switch (m.kind) {
            case K::Draw: g_.Tap(Centre(top(PileIndex::deck)["rect"])); break;
            case K::Recycle: g_.Tap(Centre(Pile(state, PileIndex::deck)["rect"])); break;
            case K::WasteToFoundation:
                suitOf_[m.to] = top(PileIndex::draw)["suit"];
                g_.Tap(Centre(top(PileIndex::draw)["rect"]));
                break;
            case K::ColumnToFoundation:
                suitOf_[m.to] = top(PileIndex::Anchor(m.from))["suit"];
                g_.Tap(Centre(top(PileIndex::Anchor(m.from))["rect"]));
                break;
            case K::WasteToColumn:
                DragCard(top(PileIndex::draw)["rect"], dropAt(PileIndex::Anchor(m.to)), false);
                break;
            case K::ColumnToColumn: {
                const auto cards = Pile(state, PileIndex::Anchor(m.from))["cards"];
                DragCard(cards[cards.size() - m.count]["rect"], dropAt(PileIndex::Anchor(m.to)), m.count > 1);
                break;
            }
            case K::FoundationToColumn: {
                for (int f = PileIndex::firstSite; f <= PileIndex::lastSite; ++f) {
                    const auto p = Pile(state, f);
                    if (!p["cards"].empty() && p["cards"].back()["suit"] == suitOf_[m.from]) {
                        DragCard(p["cards"].back()["rect"], dropAt(PileIndex::Anchor(m.to)), false);
                        return;
                    }
                }
                ADD_FAILURE() << "no foundation holds suit " << suitOf_[m.from];
                break;
            }
        }
    }
    void DragCard(const nlohmann::json& rect, engine::Vector2 target, bool covered) {
        DragCardTo(g_, rect, target, covered);
    }

    GameHarness& g_;
    std::vector<klondike::Move> moves_;
    std::size_t next_ = 0;
    std::map<int, int> suitOf_;  // solver foundation -> suit
};

class TablePlayer {
public:
    explicit TablePlayer(GameHarness& game) : g_(game) {}

    // Plays until `stopAfter` moves are made, auto-complete is offered or under way, or the
    // deal is won.
    void Play(std::size_t stopAfter) {
        PlayUntil([&] { return done_ >= stopAfter; });
    }
    // The same, until `stop` answers true (asked before each move).
    void PlayUntil(const std::function<bool()>& stop) {
        using Kind = SolitaireMarlune::TableSolver::Step::Kind;
        while (!stop() && !Prompt() && !g_.Ctrl().autoPlaying && !g_.Ctrl().isWin) {
            const bool draw3 = ClientManager::Instance().mSettingData.draw3 == 1;
            const auto table = SolitaireMarlune::SmartMoveSearch::Capture(draw3);
            std::vector<SolitaireMarlune::TableSolver::Step> line;
            const auto result = SolitaireMarlune::TableSolver::Solve(table, 5'000'000, &line);
            ASSERT_EQ(result.verdict, SolitaireMarlune::TableSolver::Verdict::Winnable)
                << "after " << done_ << " moves: " << table.Key();
            ASSERT_FALSE(line.empty()) << table.Key();
            const auto step = line.front();
            const std::string before = table.Key();
            const nlohmann::json state = g_.State();
            switch (step.kind) {
                case Kind::ColumnToFoundation: g_.Tap(Centre(Top(state, PileIndex::Anchor(step.from))["rect"])); break;
                case Kind::TalonToFoundation:
                case Kind::TalonToColumn: {
                    const int card = table.talon[static_cast<std::size_t>(step.from)];
                    BringToWasteTop(card);
                    const nlohmann::json now = g_.State();
                    const auto top = Top(now, PileIndex::draw);
                    ASSERT_EQ(top["suit"].get<int>() * 13 + top["rank"].get<int>() - 1, card);
                    if (step.kind == Kind::TalonToFoundation) g_.Tap(Centre(top["rect"]));
                    else DragCard(top["rect"], DropAt(now, PileIndex::Anchor(step.to)), false);
                    break;
                }
                case Kind::ColumnToColumn: {
                    const auto cards = Pile(state, PileIndex::Anchor(step.from))["cards"];
                    DragCard(cards[cards.size() - static_cast<std::size_t>(step.count)]["rect"],
                             DropAt(state, PileIndex::Anchor(step.to)), step.count > 1);
                    break;
                }
                case Kind::FoundationToColumn:
                    for (int f = PileIndex::firstSite; f <= PileIndex::lastSite; ++f) {
                        const auto p = Pile(state, f);
                        if (!p["cards"].empty() && p["cards"].back()["suit"] == step.from) {
                            DragCard(p["cards"].back()["rect"], DropAt(state, PileIndex::Anchor(step.to)), false);
                            break;
                        }
                    }
                    break;
            }
            Settle();
            ASSERT_NE(SolitaireMarlune::SmartMoveSearch::Capture(draw3).Key(), before)
                << "the move changed nothing: " << static_cast<int>(step.kind) << " " << step.from << ">" << step.to;
            ++done_;
        }
    }
    bool Prompt() const { return g_.Ctrl().uiAutoComplete && g_.Ctrl().uiAutoComplete->IsShow(); }
    std::size_t done() const { return done_; }

private:
    static nlohmann::json Pile(const nlohmann::json& state, int index) { return PileOf(state, index); }
    static nlohmann::json Top(const nlohmann::json& state, int pile) { return Pile(state, pile)["cards"].back(); }
    static engine::Vector2 DropAt(const nlohmann::json& state, int pile) { return DropPoint(state, pile); }
    // Draws (and turns the waste over) until the card lies on the waste's top.
    void BringToWasteTop(int card) {
        for (int taps = 0; taps < 80; ++taps) {
            const nlohmann::json state = g_.State();
            const auto waste = Pile(state, PileIndex::draw)["cards"];
            if (!waste.empty() && waste.back()["suit"].get<int>() * 13 + waste.back()["rank"].get<int>() - 1 == card)
                return;
            const auto stock = Pile(state, PileIndex::deck);
            g_.Tap(Centre(stock["cards"].empty() ? stock["rect"] : stock["cards"].back()["rect"]));
            Settle();
        }
        ADD_FAILURE() << "card " << card << " never reached the waste's top";
    }
    // Until nothing flies, and nothing starts flying by itself (the collecting waits a moment).
    void Settle() {
        for (int calm = 0; calm < 30;) {
            if (g_.Ctrl().autoPlaying || g_.Ctrl().isWin) return;
            g_.Frames(1);
            calm = g_.Ctrl().cardIsMovingCount == 0 ? calm + 1 : 0;
        }
    }
    void DragCard(const nlohmann::json& rect, engine::Vector2 target, bool covered) {
        DragCardTo(g_, rect, target, covered);
    }

    GameHarness& g_;
    std::size_t done_ = 0;
};

// Face-down cards left on the columns.
inline int FaceDownOnColumns(GameHarness& g) {
    int n = 0;
    const nlohmann::json state = g.State();
    for (const auto& pile : state["table"])
        if (PileIndex::IsAnchor(pile["index"].get<int>()))
            for (const auto& card : pile["cards"]) n += card["faceUp"].get<bool>() ? 0 : 1;
    return n;
}

// The deal on the table plays itself to its win (or has won): auto-complete runs on a
// dealt table with every column card face up (a deal being dealt also counts as playing
// itself, with its cards face down).
inline bool DealFinishing(GameHarness& g) {
    if (!SolitaireMarlune::GamePlayControl::HasInstance()) return false;
    if (g.Ctrl().isWin) return true;
    if (!g.Ctrl().autoPlaying || FaceDownOnColumns(g) != 0) return false;
    const nlohmann::json state = g.State();
    for (const auto& pile : state["table"])
        if (PileIndex::IsAnchor(pile["index"].get<int>()) && !pile["cards"].empty()) return true;
    return false;
}

inline std::vector<klondike::Move> SolveDealInPlay(klondike::DrawMode mode) {
    const int id = DataStatistics::Instance().lastPlayLevelId();
    const auto* row = SolvableData::Instance().levelDict.Find(id);
    if (!row) {
        ADD_FAILURE() << "deal " << id << " is not in the table";
        return {};
    }
    auto deal = klondike::parseDeal(row->stacks, row->deck);
    if (!deal) {
        ADD_FAILURE() << deal.error().message;
        return {};
    }
    klondike::SolverOptions options;
    options.draw = mode;
    klondike::Solver solver(options);
    auto solution = solver.solve(*deal);
    EXPECT_EQ(solution.verdict, klondike::Verdict::Winnable) << "deal " << id;
    return solution.moves;
}

// Confirms the prompt through its button and waits for the win to be seen.
// With a new player's settings auto-complete starts by itself; with it switched off in
// the settings the prompt offers it and its button starts it.
template <class Player>
inline void FinishByAutoComplete(GameHarness& g, Player& r) {
    if (!g.Ctrl().autoPlaying && !g.Ctrl().isWin) {
        ASSERT_TRUE(r.Prompt()) << "auto-complete neither started nor was offered";
        ASSERT_TRUE(g.Press("Game", "UIAutoComplete/btnAutoComplete")) << g.State()["panels"].dump();
    }
    ASSERT_TRUE(g.Until([&] { return g.Ctrl().isWin; }, 60 * 20))
        << "auto-complete did not finish: " << g.State()["table"].dump();
}

// Plays the deal on the table to its win, as it lies.
inline void WinDealInPlay(GameHarness& g) {
    TablePlayer r(g);
    r.Play(SIZE_MAX);
    FinishByAutoComplete(g, r);
}

// The result screen's OK button, once it has come in and takes taps.
inline bool ResultAckReady(GameHarness& g) {
    const nlohmann::json b = g.Button("Result", "Content/Buttons/btnAck");
    return !b.is_null() && b["interactable"].get<bool>() && b["reachable"].get<bool>();
}

// The result screen of a won deal shows and its OK button leads home.
inline void LeaveResultForHome(GameHarness& g) {
    ASSERT_TRUE(g.Until([&] { return ResultAckReady(g); }, 60 * 20))
        << "no result screen: " << g.State()["activePanels"].dump();
    ASSERT_TRUE(g.Press("Result", "Content/Buttons/btnAck"));
    ASSERT_TRUE(
        g.Until([&] { return g.PanelActive("Home") && !g.PanelActive("Result") && !g.PanelActive("Game"); }, 600))
        << g.State()["activePanels"].dump();
}

// The caged-fish lesson counts as done. Until that lesson runs, the reward flights home
// leave the screen blocked for it (the lesson takes over from there); deals played
// back to back need the home screen to take taps again.
inline void FinishCagedFishLesson() {
    auto& client = ClientManager::Instance();
    client.guideData.unlockFish = Assets::Scripts::Guide::Data::GuideState::FINISHED;
    client.SaveGuideData();
}

// The shop's free-coins lesson counts as done (a new player's first shop is held under
// its mask until the free coins are claimed).
inline void FinishFreeCoinsLesson() {
    GuideManager::Instance().SetGuideEvent(GuideManager::GuideEvent::GuideToFreeCoins, "1");
}

// The hint and undo lessons count as done (they take over the second and third deals).
inline void FinishPropLessons() {
    auto& client = ClientManager::Instance();
    client.guideData.hintPropUse = Assets::Scripts::Guide::Data::GuideState::FINISHED;
    client.guideData.undoPropUse = Assets::Scripts::Guide::Data::GuideState::FINISHED;
    client.SaveGuideData();
}

// At home: the start button leaves for the game screen, which deals or resumes (the
// prop lessons are taken as done: these deals are played for their own sake).
inline void StartFromHome(GameHarness& g) {
    FinishPropLessons();
    // The button takes taps once the reward flights home have let go of the screen.
    ASSERT_TRUE(g.Until(
        [&] {
            const nlohmann::json b = g.Button("HomeFuncBar", "Content/Bottom/List/BtnHome/StartGame/Button");
            return !b.is_null() && b["interactable"].get<bool>() && b["reachable"].get<bool>();
        },
        60 * 20))
        << "the start button never took taps";
    g.Frames(30);
    ASSERT_TRUE(g.Press("HomeFuncBar", "Content/Bottom/List/BtnHome/StartGame/Button"));
    // A resumed deal with every card face up plays itself to its win at once.
    ASSERT_TRUE(g.Until(
        [&] { return (g.Playing() || DealFinishing(g)) && g.State()["activePanels"] == nlohmann::json{"Game"}; }, 600))
        << g.State()["activePanels"].dump() << " " << g.State()["deal"].dump() << " mask "
        << Helper::IsTouchMaskShown();
}

// Waits for the home screen that a player who has won a deal comes back to.
inline void WaitForHome(GameHarness& g) {
    ASSERT_TRUE(g.Until([&] { return !engine::GameObject::Find("LoadingUI") && g.PanelActive("Home"); }, 60 * 30));
}

}  // namespace gametest

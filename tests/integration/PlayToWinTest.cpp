// Designed deals played to a win through the whole game, headless: the solver's
// move list is replayed as taps and drags at the screen points the state
// snapshot reports, the win is booked and the next designed deal follows; a deal
// killed mid-play resumes exactly after a restart and is then won in draw-3 mode.
#include <map>

#include "engine/audio/AudioManager.h"

#include "GameHarness.h"
#include "data/ClientManager.h"
#include "data/DataStatistics.h"
#include "framework/ui/UIManager.h"
#include "screens/UIAutoComplete.h"
#include "solitaire/CardBase.h"
#include "solitaire/SolvableData.h"
#include "solitaire/TotalStats.h"
#include "tools/klondike/Solver.h"

namespace gametest {
namespace {

using SolitaireMarlune::DataStatistics;
using SolitaireMarlune::SolvableData;

engine::Vector2 Centre(const nlohmann::json& rect) {
    return {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
}
// A point on the visible top strip of a card lying under others in a column.
engine::Vector2 TopStrip(const nlohmann::json& rect) {
    return {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() - 30};
}

class Replayer {
public:
    Replayer(GameHarness& game, std::vector<klondike::Move> moves) : g_(game), moves_(std::move(moves)) {}

    // Plays moves until `stopAfter` of them are done, the auto-complete prompt shows, or the list ends.
    void Play(std::size_t stopAfter) {
        while (next_ < moves_.size() && next_ < stopAfter && !Prompt()) {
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
    nlohmann::json Pile(const nlohmann::json& state, int index) {
        for (const auto& p : state["table"])
            if (p["index"] == index) return p;
        ADD_FAILURE() << "no pile " << index;
        return {};
    }
    void Do(const klondike::Move& m) {
        using K = klondike::MoveKind;
        const nlohmann::json state = g_.State();
        auto top = [&](int pile) { return Pile(state, pile)["cards"].back(); };
        auto dropAt = [&](int pile) {
            const auto p = Pile(state, pile);
            return Centre(p["cards"].empty() ? p["rect"] : p["cards"].back()["rect"]);
        };
        switch (m.kind) {
            case K::Draw: g_.Tap(Centre(top(6)["rect"])); break;
            case K::Recycle: g_.Tap(Centre(Pile(state, 6)["rect"])); break;
            case K::WasteToFoundation:
                suitOf_[m.to] = top(5)["suit"];
                g_.Tap(Centre(top(5)["rect"]));
                break;
            case K::ColumnToFoundation:
                suitOf_[m.to] = top(7 + m.from)["suit"];
                g_.Tap(Centre(top(7 + m.from)["rect"]));
                break;
            case K::WasteToColumn: DragCard(top(5)["rect"], dropAt(7 + m.to), false); break;
            case K::ColumnToColumn: {
                const auto cards = Pile(state, 7 + m.from)["cards"];
                DragCard(cards[cards.size() - m.count]["rect"], dropAt(7 + m.to), m.count > 1);
                break;
            }
            case K::FoundationToColumn: {
                for (int f = 0; f < 4; ++f) {
                    const auto p = Pile(state, f);
                    if (!p["cards"].empty() && p["cards"].back()["suit"] == suitOf_[m.from]) {
                        DragCard(p["cards"].back()["rect"], dropAt(7 + m.to), false);
                        return;
                    }
                }
                ADD_FAILURE() << "no foundation holds suit " << suitOf_[m.from];
                break;
            }
        }
    }
    // Drags the card by a point it shows so that its centre lands on `target`.
    void DragCard(const nlohmann::json& rect, engine::Vector2 target, bool covered) {
        const engine::Vector2 grip = covered ? TopStrip(rect) : Centre(rect);
        const engine::Vector2 centre = Centre(rect);
        g_.Drag(grip, {grip.x + target.x - centre.x, grip.y + target.y - centre.y});
    }

    GameHarness& g_;
    std::vector<klondike::Move> moves_;
    std::size_t next_ = 0;
    std::map<int, int> suitOf_;  // solver foundation -> suit
};

std::vector<klondike::Move> SolveDealInPlay(klondike::DrawMode mode) {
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

// Confirms the prompt through its button and waits for the win to be booked.
void FinishByAutoComplete(GameHarness& g, Replayer& r) {
    ASSERT_TRUE(r.Prompt()) << "the prompt never showed";
    auto* button = g.Ctrl().uiAutoComplete->button();
    engine::Camera* cam = UIManager::Instance().UICamera();
    const engine::Vector3 p = cam->WorldToScreenPoint(button->transform()->position());
    g.Tap({p.x, p.y});
    ASSERT_TRUE(g.Until([&] { return g.Ctrl().isWin; }, 60 * 20)) << "auto-complete did not finish";
}

class PlayToWin : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_play_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(PlayToWin, DesignedDealsAreWonBookedAndResumedAfterAKill) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30)) << "the first deal was not dealt";
    auto& client = ClientManager::Instance();  // the first run's managers, until the restart
    client.mSettingData.autoFollow = 0;  // the replay makes every move itself
    client.SaveSettingData();
    const auto order = SolvableData::Instance().levelOrder;  // a copy: the restart makes new managers
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(DataStatistics::Instance().lastPlayLevelId(), order[0].levelId);
    const double coins = client.mUserData.Coin;

    // Draw 1: the first designed deal.
    {
        Replayer r(g, SolveDealInPlay(klondike::DrawMode::One));
        r.Play(SIZE_MAX);
        FinishByAutoComplete(g, r);
    }
    ASSERT_TRUE(g.Until([&] { return g.Playing() && DataStatistics::Instance().lastPlayLevelId() == order[1].levelId; },
                        60 * 10))
        << "the next designed deal did not follow: " << g.State()["deal"].dump();
    {
        const auto s = SolitaireMarlune::TotalStats::Instance().GetDraw1Stats();
        EXPECT_EQ(s.gamePlayed, 1);
        EXPECT_EQ(s.gameWon, 1);
        EXPECT_GT(s.bestScore, 0);
        EXPECT_GT(s.bestMoves, 0);
        EXPECT_EQ(client.mUserData.levelID, 2);
        EXPECT_EQ(client.mGameEventData.completeDeals, 1);
        EXPECT_GT(client.mUserData.Coin, coins);
        // A move, a turned card and the win were heard.
        auto& audio = engine::AudioManager::Get();
        EXPECT_GT(audio.PlayCount("CardMove") + audio.PlayCount("CardFly"), 0);
        EXPECT_GT(audio.PlayCount("CardFlip"), 0);
        EXPECT_GT(audio.PlayCount("CardAnimation"), 0);
    }

    // Draw 3: the second deal, killed after a few moves and resumed after a restart.
    client.SetDraw3Data(1);
    auto moves = SolveDealInPlay(klondike::DrawMode::Three);
    Replayer before(g, moves);
    before.Play(6);
    ASSERT_EQ(before.done(), 6u);
    const nlohmann::json atKill = g.State();
    g.Stop(true);

    g.Start();
    // A player who has won a deal comes back to the home screen once the loading screen is gone.
    ASSERT_TRUE(g.Until([&] {
        const auto panels = g.State()["activePanels"];
        return !engine::GameObject::Find("LoadingUI") && std::find(panels.begin(), panels.end(), "Home") != panels.end();
    }, 60 * 30));
    // What the home screen's start button does: the home panels go, the game panel comes.
    UIManager::Instance().Hide(UIPanelType::Home);
    UIManager::Instance().Hide(UIPanelType::HomeFuncBar);
    UIManager::Instance().Show(UIPanelType::Game);
    ASSERT_TRUE(g.Until([&] { return g.Playing() && g.State()["activePanels"] == nlohmann::json{"Game"}; }, 600));
    const nlohmann::json resumed = g.State();
    EXPECT_EQ(resumed["table"], atKill["table"]);
    EXPECT_EQ(resumed["deal"]["score"], atKill["deal"]["score"]);
    EXPECT_EQ(resumed["deal"]["moves"], atKill["deal"]["moves"]);
    EXPECT_EQ(resumed["deal"]["levelId"], order[1].levelId);

    ClientManager::Instance().mSettingData.autoFollow = 0;
    Replayer after(g, std::vector<klondike::Move>(moves.begin() + 6, moves.end()));
    after.Play(SIZE_MAX);
    FinishByAutoComplete(g, after);
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 10));
    const auto& totals = SolitaireMarlune::TotalStats::Instance();
    EXPECT_EQ(totals.draw3ModelStats.gameWon, 1);
    EXPECT_EQ(totals.draw1ModelStats.gameWon, 1);
    EXPECT_EQ(ClientManager::Instance().mUserData.levelID, 3);
    EXPECT_EQ(g.State()["statistics"]["draw3"]["gameWon"], 1);
}

}  // namespace
}  // namespace gametest

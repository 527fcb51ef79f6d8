// Designed deals played to a win through the whole game, headless: the solver's
// move list is replayed as taps and drags at the screen points the state
// snapshot reports, the win is booked and shown on the result screen, whose tap
// leads home, and the home bar's start button deals the next designed deal; a
// deal killed mid-play resumes exactly after a restart and is then won in draw-3 mode.
#include <map>

#include "engine/audio/AudioManager.h"

#include "Replay.h"
#include "data/records/ClientManager.h"
#include "solitaire/control/TotalStats.h"

namespace gametest {
namespace {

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
    FinishCagedFishLesson();
    const auto order = SolvableData::Instance().levelOrder;  // a copy: the restart makes new managers
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(DataStatistics::Instance().lastPlayLevelId(), order[0].levelId);
    const double coins = client.mUserData.Coin;

    // Draw 1: the first designed deal, its result screen, home, and the start button.
    WinDealInPlay(g);
    LeaveResultForHome(g);
    StartFromHome(g);
    EXPECT_EQ(DataStatistics::Instance().lastPlayLevelId(), order[1].levelId) << g.State()["deal"].dump();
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
    TablePlayer before(g);
    before.Play(6);
    ASSERT_EQ(before.done(), 6u);
    const nlohmann::json atKill = g.State();
    g.Stop(true);

    g.Start();
    // A player who has won a deal comes back to the home screen, and its start button resumes the deal.
    WaitForHome(g);
    StartFromHome(g);
    const nlohmann::json resumed = g.State();
    EXPECT_EQ(resumed["table"], atKill["table"]);
    EXPECT_EQ(resumed["deal"]["score"], atKill["deal"]["score"]);
    EXPECT_EQ(resumed["deal"]["moves"], atKill["deal"]["moves"]);
    EXPECT_EQ(resumed["deal"]["levelId"], order[1].levelId);

    TablePlayer after(g);
    after.Play(SIZE_MAX);
    FinishByAutoComplete(g, after);
    LeaveResultForHome(g);
    const auto& totals = SolitaireMarlune::TotalStats::Instance();
    EXPECT_EQ(totals.draw3ModelStats.gameWon, 1);
    EXPECT_EQ(totals.draw1ModelStats.gameWon, 1);
    EXPECT_EQ(ClientManager::Instance().mUserData.levelID, 3);
    EXPECT_EQ(g.State()["statistics"]["draw3"]["gameWon"], 1);
}

}  // namespace
}  // namespace gametest

// A deal played with a new player's settings finishes itself once no column card is face
// down, in draw 1 and in draw 3 (tables with cards left in the stock and the waste are
// the card table's own tests): while it does, nothing on the game screen takes a press (the back key does not open the
// game menu either), and the win ends in the celebration and the result screen, booked once.
#include "Replay.h"
#include "data/records/ClientManager.h"
#include "screens/ResultAnimManager.h"

namespace gametest {
namespace {

class AutoCompleteGame : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_autocomplete_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The game screen's buttons a tap would reach.
    static std::vector<std::string> PressableOnTheGameScreen(GameHarness& g) {
        std::vector<std::string> out;
        const nlohmann::json state = g.State();
        for (const auto& p : state["panels"])
            if (p["type"] == "Game")
                for (const auto& b : p["buttons"])
                    if (b["interactable"].get<bool>() && b["reachable"].get<bool>()) out.push_back(b["path"]);
        return out;
    }

    // Plays the deal to the start of auto-complete, presses what a player might meanwhile,
    // and follows the win to the result screen and home.
    void PlayToItsEnd(GameHarness& g, const char* mode) {
        SCOPED_TRACE(mode);
        const nlohmann::json statsBefore = g.State()["statistics"][mode];
        TablePlayer player(g);
        player.Play(SIZE_MAX);
        ASSERT_TRUE(g.Ctrl().autoPlaying) << "auto-complete did not start by itself";
        EXPECT_FALSE(player.Prompt()) << "a new player is not asked";
        g.Frames(10);
        EXPECT_EQ(PressableOnTheGameScreen(g), std::vector<std::string>{});
        g.Back();
        g.Frames(30);
        EXPECT_FALSE(g.PanelActive("GameMenu")) << "the back key opened the game menu during auto-complete";
        ASSERT_TRUE(g.Until([&] { return ResultAnimManager::Instance().mIsStartAnim || g.Ctrl().isWin; }, 60 * 30))
            << "auto-complete did not finish: " << g.State()["table"].dump();
        LeaveResultForHome(g);
        if (HasFatalFailure()) return;
        const nlohmann::json stats = g.State()["statistics"][mode];
        EXPECT_EQ(stats["gamePlayed"], statsBefore["gamePlayed"].get<int>() + 1);
        EXPECT_EQ(stats["gameWon"], statsBefore["gameWon"].get<int>() + 1);
        EXPECT_EQ(stats["winningStreak"], statsBefore["winningStreak"].get<int>() + 1);
        EXPECT_GT(stats["bestScore"].get<int>(), 0);
    }

    fs::path dir_;
};

TEST_F(AutoCompleteGame, FinishesItselfInBothDrawModesAndTakesNoPressMeanwhile) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30)) << "the first deal was not dealt";
    FinishCagedFishLesson();
    PlayToItsEnd(g, "draw1");
    if (HasFatalFailure()) return;

    ClientManager::Instance().SetDraw3Data(1);
    StartFromHome(g);
    PlayToItsEnd(g, "draw3");
}

}  // namespace
}  // namespace gametest

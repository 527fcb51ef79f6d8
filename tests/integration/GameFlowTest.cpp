// The game around the card table, played headless through the event system only:
// the first deal won and seen on the result screen, a relaunch to the home screen
// (its coin counter drawn with the balance), the start button dealing the next
// deal, a move and its undo, the pause panel with Continue, the back key, Restart
// and New Deal (each booking the deal left as lost), the "No moves to undo" tip,
// and the first deal's automatic hint frame drawn after the idle time.
#include <algorithm>
#include <cmath>

#include "Replay.h"
#include "data/records/ClientManager.h"
#include "data/records/DataSetting.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderModel.h"
#include "framework/ui/UIManager.h"
#include "engine/ui/Graphic.h"
#include "home/HowToPlayUI.h"
#include "screens/GameUI.h"
#include "engine/events/Messenger.h"
#include "data/GameEvent.h"
#include "screens/GuideManager.h"
#include "screens/ResultUI.h"
#include "screens/UIHint.h"
#include "solitaire/control/TotalStats.h"
#include "tests/support/AnalyticsRecorder.h"

namespace gametest {
namespace {

// The rules window's line on the hint and undo buttons.
constexpr const char* kHintUndoRule = "Stuck? Hint shows a good move, and Undo takes your last one back.";

// True when a text drawn this frame contains `part`.
bool DrawsTextWith(const std::string& part) {
    for (const auto& c : Drawn().ui)
        if (c.type == engine::DrawCommand::Type::Text && c.text.find(part) != std::string::npos) return true;
    return false;
}

// Steps the rules window to its last page with its arrow, as a player does.
void ToLastRulesPage(GameHarness& g) {
    for (int i = 0; i < 6 && g.Press("HowToPlay", "Content/btnArrowRight"); ++i) g.Frames(30);
}

class GameFlow : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_flow_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// The hint frame's quad in the frame's draw list: its colour, at the frame's place on screen.
bool DrawsHintFrame() {
    auto* t = UIManager::Instance().gameUI.Get()->transform()->Find("Content/Center/UIHint");
    auto* rt = dynamic_cast<engine::RectTransform*>(t);
    auto* image = rt ? rt->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (!image || !rt->gameObject()->activeInHierarchy()) return false;
    engine::Camera* cam = UIManager::Instance().UICamera();
    const auto corners = rt->GetWorldCorners();
    const engine::Vector3 lo = cam->WorldToScreenPoint(corners[0]), hi = cam->WorldToScreenPoint(corners[2]);
    for (const auto& c : Drawn().ui) {
        if (c.type != engine::DrawCommand::Type::Quad || !c.sprite.name.empty()) continue;
        const bool colour = std::fabs(c.color.r - image->color.r) < 0.01f &&
                            std::fabs(c.color.g - image->color.g) < 0.01f &&
                            std::fabs(c.color.b - image->color.b) < 0.01f && c.color.a > 0.1f;
        if (colour && std::fabs(c.corners[0].x - lo.x) < 2 && std::fabs(c.corners[0].y - lo.y) < 2 &&
            std::fabs(c.corners[2].x - hi.x) < 2 && std::fabs(c.corners[2].y - hi.y) < 2 && hi.x - lo.x > 50)
            return true;
    }
    return false;
}

TEST_F(GameFlow, WinRelaunchHomeStartMoveUndoPauseContinueRestartNewDeal) {
    const auto draw1 = [] { return SolitaireMarlune::TotalStats::Instance().GetDraw1Stats(); };
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30)) << "the first deal was not dealt";
    EXPECT_EQ(g.State()["activePanels"], nlohmann::json{"Game"});
    // The scene's music player asked for the music switch, whose record a new player gets.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(SolitaireMarlune::DataSetting::SaveName));
    const auto order = SolvableData::Instance().levelOrder;
    ASSERT_GE(order.size(), 2u);

    // The win is seen: the result screen shows the booked deal's numbers and waits.
    WinDealInPlay(g);
    ASSERT_TRUE(g.Until([&] { return ResultAckReady(g); }, 60 * 20));
    g.Frames(120);
    EXPECT_TRUE(g.PanelActive("Result")) << "the result screen did not wait for a tap";
    {
        auto* result = dynamic_cast<ResultUI*>(UIManager::Instance().GetUI(UIPanelType::Result, false));
        ASSERT_TRUE(result);
        const auto s = draw1();
        EXPECT_EQ(s.gameWon, 1);
        EXPECT_GT(result->totalCoinNum, 0);
        EXPECT_TRUE(DrawsText(std::to_string(s.bestScore))) << "the score is not shown";
        EXPECT_TRUE(DrawsText(std::to_string(s.bestMoves))) << "the moves are not shown";
        EXPECT_TRUE(DrawsText("+" + std::to_string(result->totalCoinNum))) << "the total is not shown";
    }
    // The back key on the result screen (over the game panel) leaves it, as its OK button does.
    g.Back();
    ASSERT_TRUE(
        g.Until([&] { return g.PanelActive("Home") && !g.PanelActive("Result") && !g.PanelActive("Game"); }, 600))
        << g.State()["activePanels"].dump();
    EXPECT_FALSE(g.PanelActive("Pause"));
    g.Stop(false);

    // Relaunch: the home screen, its counter drawn with the balance; the start button deals.
    g.Start();
    WaitForHome(g);
    g.Frames(30);
    const long coins = std::lround(std::floor(g.State()["coins"].get<double>()));
    EXPECT_GT(coins, 0);
    EXPECT_TRUE(DrawsText(std::to_string(coins))) << "the coin counter does not show the balance";
    // Undo is unlocked from the third deal on: the record counts one more won deal.
    ClientManager::Instance().mGameEventData.completeDeals = 2;
    StartFromHome(g);
    EXPECT_EQ(g.State()["deal"]["levelId"], order[1].levelId);

    // A scoring move, then Undo: the table and the score come back; both count as moves.
    {
        TablePlayer r(g);
        nlohmann::json before;
        for (std::size_t n = 1; n < 40; ++n) {
            before = g.State();
            r.Play(n);
            if (g.State()["deal"]["score"] != before["deal"]["score"]) break;
        }
        ASSERT_NE(g.State()["deal"]["score"], before["deal"]["score"]) << "no scoring move found";
        ASSERT_TRUE(g.Press("Game", "Content/Bottom/OperatorPanel/Undo/Button"));
        ASSERT_TRUE(g.Until([&] { return g.Ctrl().cardIsMovingCount == 0; }, 600));
        g.Frames(3);
        const nlohmann::json undone = g.State();
        EXPECT_EQ(undone["table"], before["table"]);
        EXPECT_EQ(undone["deal"]["score"], before["deal"]["score"]);
        EXPECT_EQ(undone["deal"]["moves"].get<int>(), before["deal"]["moves"].get<int>() + 2);
    }

    // The pause button opens the game menu; its close button goes back to the deal; the
    // back key opens and closes the menu the same way.
    ASSERT_TRUE(g.Press("Game", "Content/Bottom/OperatorPanel/Pause/Button"));
    ASSERT_TRUE(g.Until([&] { return !g.Button("GameMenu", "Content/Center/Box/btnClose").is_null(); }, 120));
    g.Frames(30);
    {
        const nlohmann::json paused = g.State();
        const nlohmann::json undo = g.Button("Game", "Content/Bottom/OperatorPanel/Undo/Button");
        ASSERT_FALSE(undo.is_null());
        EXPECT_FALSE(undo["reachable"].get<bool>()) << "the snapshot offers a button under the game menu";
        EXPECT_TRUE(g.Button("GameMenu", "Content/Center/Box/btnClose")["reachable"].get<bool>());
        g.Tap(GameHarness::Centre(undo["rect"]));
        g.Frames(30);
        EXPECT_EQ(g.State()["deal"]["moves"], paused["deal"]["moves"]) << "the deal behind the game menu took a tap";
        EXPECT_TRUE(g.PanelActive("GameMenu"));
    }
    ASSERT_TRUE(g.Press("GameMenu", "Content/Center/Box/btnClose"));
    ASSERT_TRUE(g.Until([&] { return g.Playing() && g.State()["activePanels"] == nlohmann::json{"Game"}; }, 120));
    g.Back();
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("GameMenu"); }, 60));
    g.Frames(30);
    g.Back();
    ASSERT_TRUE(g.Until([&] { return g.State()["activePanels"] == nlohmann::json{"Game"}; }, 120));

    // The rules window over a deal with hint and undo speaks of them (this deal has no
    // help button: the player's window is opened as that button opens it).
    auto* rules = dynamic_cast<HowToPlayUI*>(UIManager::Instance().GetUI(UIPanelType::HowToPlay, true));
    ASSERT_TRUE(rules);
    rules->type = 1;
    UIManager::Instance().Show(UIPanelType::HowToPlay);
    ASSERT_TRUE(g.Until([&] { return !g.Button("HowToPlay", "Content/btnClose").is_null(); }, 60));
    g.Frames(30);
    ToLastRulesPage(g);
    EXPECT_TRUE(DrawsTextWith(kHintUndoRule));
    ASSERT_TRUE(g.Press("HowToPlay", "Content/btnClose"));
    ASSERT_TRUE(g.Until([&] { return g.Playing() && g.State()["activePanels"] == nlohmann::json{"Game"}; }, 120));

    // Restart: the deal left counts as lost, the same deal is dealt again.
    const int played = draw1().gamePlayed;
    ASSERT_TRUE(g.Press("Game", "Content/Bottom/OperatorPanel/Pause/Button"));
    g.Frames(30);
    ASSERT_TRUE(g.Press("GameMenu", "Content/Center/Box/btnRetry"));
    ASSERT_TRUE(g.Until([&] { return g.Playing() && g.State()["activePanels"] == nlohmann::json{"Game"}; }, 600));
    EXPECT_EQ(draw1().gamePlayed, played + 1);
    EXPECT_EQ(draw1().gameWon, 1);
    EXPECT_EQ(g.State()["deal"]["levelId"], order[1].levelId);
    EXPECT_EQ(g.State()["deal"]["moves"], 0);

    // Nothing to undo on a fresh deal: the tip is drawn, and goes again.
    ASSERT_TRUE(g.Press("Game", "Content/Bottom/OperatorPanel/Undo/Button"));
    g.Frames(2);
    EXPECT_TRUE(DrawsText("No moves to undo"));
    g.Frames(60 * 3);
    EXPECT_FALSE(DrawsText("No moves to undo"));

    // New Deal: booked as lost as well, and a deal is dealt.
    ASSERT_TRUE(g.Press("Game", "Content/Bottom/OperatorPanel/Pause/Button"));
    g.Frames(30);
    ASSERT_TRUE(g.Press("GameMenu", "Content/Center/Box/btnNewDeal"));
    ASSERT_TRUE(g.Until([&] { return g.Playing() && g.State()["activePanels"] == nlohmann::json{"Game"}; }, 600));
    EXPECT_EQ(draw1().gamePlayed, played + 2);
    EXPECT_EQ(g.State()["deal"]["moves"], 0);
}

TEST_F(GameFlow, FirstDealShowsTheAutomaticHintFrameWhileTheClockWaits) {
    GameHarness g(dir_);
    g.Start();
    // The player has switched automatic hints on in the settings.
    engine::PlayerPrefs::SetString("SettingData", R"({"autoGuide":1})");
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30)) << "the first deal was not dealt";
    auto* hint = dynamic_cast<UIHint*>(g.Ctrl().uiHint);
    ASSERT_TRUE(hint) << "the game panel's hint frame has no UIHint";
    g.Frames(60);
    EXPECT_FALSE(DrawsHintFrame());
    // 3 s without input, the idle routine's 1 s step and the first deal's 1 s delay.
    ASSERT_TRUE(g.Until([&] { return hint->IsShowing(); }, 60 * 7)) << "no automatic hint";
    g.Frames(1);
    EXPECT_TRUE(DrawsHintFrame()) << "the hint frame is not in the draw list";
    EXPECT_EQ(g.State()["deal"]["moves"], 0);  // the clock still waits for the first move
}

// The first deal opens the rules window over itself; its close gives the deal back
// without "GameContinue" (the clock waits for the first move) and shows the help
// button, which opens the window again as the player's own (closing that one continues).
TEST_F(GameFlow, FirstDealOpensTheRulesWindowAndItsHelpButtonOpensItAgain) {
    GameHarness g(dir_);
    g.SetClosesFirstDealRules(false);
    g.Start();
    testsupport::AnalyticsRecorder analytics;
    int continues = 0;
    engine::Messenger::AddListener<>(
        Assets::Scripts::Utilities::Event::GameEvent::GameContinue, [&] { ++continues; }, this);
    ASSERT_TRUE(g.Until([&] { return !g.Button("HowToPlay", "Content/btnClose").is_null(); }, 60 * 30))
        << "the first deal opened no rules window";
    EXPECT_TRUE(GuideManager::Instance().GetGuideEvent(GuideManager::GuideEvent::GuideToHowToPlay));
    EXPECT_TRUE(g.Button("Game", "Content/Top/Helper/Button").is_null()) << "the help button shows under the window";
    // Its text speaks only of what the first deal shows: no hint or undo button.
    g.Frames(30);
    EXPECT_TRUE(DrawsTextWith("Build four piles on the aces"));
    ToLastRulesPage(g);
    EXPECT_TRUE(DrawsTextWith("Win deals to earn keys"));
    EXPECT_FALSE(DrawsTextWith(kHintUndoRule));
    EXPECT_TRUE(g.Button("Game", "Content/Bottom/OperatorPanel/Hint/Button").is_null());
    // A tap on the stock behind the window does nothing.
    g.Frames(30);
    const nlohmann::json table = g.State()["table"];
    const auto stock = std::find_if(table.begin(), table.end(), [](const auto& p) { return p["name"] == "CardDeck"; });
    ASSERT_NE(stock, table.end());
    g.Tap(Centre((*stock)["rect"]));
    g.Frames(30);
    EXPECT_EQ(g.State()["deal"]["moves"], 0);

    const int before = continues;
    ASSERT_TRUE(g.Press("HowToPlay", "Content/btnClose"));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("HowToPlay"); }, 60));
    EXPECT_EQ(continues, before) << "the first deal's rules window continued the deal";
    EXPECT_EQ(ClientManager::Instance().guideData.howToPlay, Assets::Scripts::Guide::Data::GuideState::FINISHED);
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60));

    // The help button opens the rules as the player's own window; its close continues the deal.
    ASSERT_TRUE(g.Until([&] { return g.Press("Game", "Content/Top/Helper/Button"); }, 60)) << "no help button";
    ASSERT_TRUE(g.Until([&] { return !g.Button("HowToPlay", "Content/btnClose").is_null(); }, 60));
    g.Frames(30);
    ToLastRulesPage(g);
    EXPECT_FALSE(DrawsTextWith(kHintUndoRule));
    ASSERT_TRUE(g.Press("HowToPlay", "Content/btnClose"));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("HowToPlay"); }, 60));
    EXPECT_EQ(continues, before + 1);
    engine::Messenger::RemoveOwner(this);
    // Each opening and each close of the window is reported.
    std::vector<std::string> actions;
    for (const auto& r : analytics.Of(AnalyticsChannel::Main, "event"))
        if (r.name == "funnel_window" && r.properties.value("window_name", "") == "howToPlay")
            actions.push_back(r.properties.value("window_action", "") + r.properties.value("window_button_click", ""));
    EXPECT_EQ(actions, (std::vector<std::string>{"popup", "clickclose", "popup", "clickclose"}));
}

}  // namespace
}  // namespace gametest

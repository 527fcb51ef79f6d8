// The home function bars in the running game: the start button's deal number and
// difficulty plate, the daily-challenge button from the configured count of won deals
// on, the bottom bar's windows with the back button, the shop's close in the top bar,
// the bottom bar's slide, the fish button's red dot and a coin burst counted on the
// coin bar.
#include "Replay.h"
#include "data/CommonEvent.h"
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "effects/HelperItemGetAnim.h"
#include "engine/events/Messenger.h"
#include "engine/ui/RectTransform.h"
#include "home/HomeFuncBarUI.h"

namespace gametest {
namespace {

using GuideState = Assets::Scripts::Guide::Data::GuideState;
// Paths run from the HomeFuncBar's own root. StartGame and BackHome are siblings under BtnHome,
// which lets the tests expect one of them hidden while the other takes presses.
constexpr const char* kBarsStart = "Content/Bottom/List/BtnHome/StartGame/Button";
constexpr const char* kBarsBack = "Content/Bottom/List/BtnHome/BackHome/Button";
constexpr const char* kBarsDaily = "Content/Top/RightList/BtnDailyChallenge";

// Each test builds its own GameHarness on dir_ and goes through StartAtHome, so no saved record
// passes from one test to the next.
class HomeBars : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the path, so it is emptied before each use.
        dir_ = fs::temp_directory_path() / ("marlune_homebars_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // Runs after the test body has returned, so the harness, a local of that body, is already
    // destroyed when its store directory is deleted.
    void TearDown() override { fs::remove_all(dir_); }

    // A player who has won `deals` deals and done the first lessons, at home.
    HomeFuncBarUI& StartAtHome(GameHarness& g, int deals) {
        // The game is started twice: the first run only loads the records so they can be edited
        // and saved, the second builds the home screen from them. Edits must come before the Stop,
        // and each needs its Save call.
        g.Start();
        // EXPECT rather than ASSERT, because a function that returns a value cannot use the ASSERT
        // macros. A failure here is reported and the set-up goes on.
        EXPECT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        client.mGameEventData.completeDeals = deals;
        client.SaveGameEventData();
        FinishPropLessons();
        FinishCagedFishLesson();
        client.guideData.feedFish = GuideState::FINISHED;
        client.SaveGuideData();
        g.Stop(false);
        g.Start();
        WaitForHome(g);
        // Waits for the button to take a press, not just for home to show, so a test may press the
        // bars as soon as it has the reference.
        EXPECT_TRUE(g.Until([&] { return Takes(g, kBarsStart); }, 60 * 20)) << "no start button";
        return *UIManager::Instance().homeFuncBarUI.Get();
    }
    // The null check has to come first: a const null JSON value cannot be indexed by key.
    static bool Takes(GameHarness& g, const std::string& path) {
        const nlohmann::json b = g.Button("HomeFuncBar", path);
        return !b.is_null() && b["interactable"].get<bool>() && b["reachable"].get<bool>();
    }
    // Asks for activeInHierarchy, so a node under a hidden parent counts as hidden. A path that is
    // not found also gives false, so a false result does not tell a hidden node from a misspelt
    // path.
    static bool Shown(HomeFuncBarUI& bar, const std::string& path) {
        engine::Transform* t = bar.transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
    static std::string TextAt(HomeFuncBarUI& bar, const std::string& path) {
        engine::Transform* t = bar.transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Null when the node is missing or has another transform type, so callers assert the result
    // before they read a position.
    static engine::RectTransform* BottomBar(HomeFuncBarUI& bar) {
        return dynamic_cast<engine::RectTransform*>(bar.transform()->Find("Content/Bottom/List"));
    }
    fs::path dir_;
};

TEST_F(HomeBars, StartButtonShowsTheNextDealOnItsDifficultysPlateAndAnnouncesOnlyAChange) {
    GameHarness g(dir_);
    HomeFuncBarUI& bar = StartAtHome(g, 3);
    int changes = 0;
    // Added after StartAtHome, so announcements made while the game starts are not counted. The
    // lambda writes to a local, so the owner must be removed before the test returns; the checks
    // below are all EXPECTs and never leave early.
    engine::Messenger::AddListener(
        Assets::Scripts::Utilities::Event::CommonEvent::CardTypeChange, [&] { ++changes; }, this);
    const std::string plates = "Content/Bottom/List/BtnHome/StartGame/Button/State/";
    // Levels ending in 5 take plate 1, 19 and 109 take plate 2, and 20 and 9 take plate 0, so a
    // final 9 alone does not decide. Neighbours that share a plate, 15 and 25 or 20 and 9, are the
    // steps that must announce nothing.
    const struct {
        int level;
        int plate;
    } cases[] = {{15, 1}, {25, 1}, {19, 2}, {20, 0}, {9, 0}, {109, 2}};
    // Starts from the plate the bar already has. If that is 1, level 15 announces nothing and the
    // whole table gives three changes (19, 20 and 109); from another plate it gives four.
    int expectedChanges = 0, last = bar.lastStartGameState;
    for (const auto& c : cases) {
        ClientManager::Instance().mUserData.levelID = c.level;
        bar.RefreshStartButton();
        if (c.plate != last) ++expectedChanges;
        last = c.plate;
        // Looks at all three plates, so one left on from the previous level fails as well.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(bar, plates + std::to_string(i)), i == c.plate) << c.level;
        EXPECT_EQ(TextAt(bar, plates + std::to_string(c.plate) + "/Text"), std::to_string(c.level));
        // The difficulty's numeric value and the plate's child name share one numbering;
        // reordering either breaks this match.
        EXPECT_EQ(static_cast<int>(GameController::Instance().difficulty), c.plate) << c.level;
        EXPECT_EQ(changes, expectedChanges)
            << "the card backs change only when the difficulty does (" << c.level << ")";
    }
    engine::Messenger::RemoveOwner(this);
}

TEST_F(HomeBars, DailyChallengeButtonStaysForAPlayerPastTheConfiguredCount) {
    GameHarness g(dir_);
    HomeFuncBarUI& bar = StartAtHome(g, 40);
    const int from = ConfigManager::Instance().UserConfig().system.dailychallenge;
    // These two bounds keep the cases meaningful: from - 1 is never negative, and the 40 deals set
    // at the start lie past the threshold.
    ASSERT_GT(from, 0);
    ASSERT_LT(from, 40);
    // Checked before any ShowMainTop call from the test, so it covers what the bar shows after a
    // normal start.
    EXPECT_TRUE(Shown(bar, kBarsDaily)) << "a player past " << from << " won deals has no daily-challenge button";
    // The threshold itself counts as reached: with a configured count of 10, 9 deals hide the
    // button while 10 and 11 show it.
    for (const auto& [deals, shown] : {std::pair{from - 1, false}, {from, true}, {from + 1, true}}) {
        ClientManager::Instance().mGameEventData.completeDeals = deals;
        bar.ShowMainTop();
        EXPECT_EQ(Shown(bar, kBarsDaily), shown) << deals << " won deals";
    }
}

TEST_F(HomeBars, BottomBarWindowsTurnTheStartButtonIntoABackButtonThatLeadsBack) {
    GameHarness g(dir_);
    HomeFuncBarUI& bar = StartAtHome(g, 3);
    // Every round has to end back at home, since the next one starts from the main bar.
    for (const char* button : {"BtnLeaderBoard", "BtnFish", "BtnFishTank", "BtnStore"}) {
        const std::string click = std::string("Content/Bottom/List/") + button + "/Click";
        ASSERT_TRUE(g.Press("HomeFuncBar", click)) << button;
        g.Frames(20);
        // A new player's first leaderboard asks for a name first: the back key keeps
        // the one shown and leaves the editor for the leaderboard.
        if (std::string(button) == "BtnLeaderBoard" && g.Until([&] { return g.PanelActive("HeadPortrait"); }, 60)) {
            g.Back();
            g.Frames(20);
        }
        // A player's first tank list explains itself: the back key leaves the help for the list.
        if (std::string(button) == "BtnFishTank" && g.Until([&] { return g.PanelActive("FishtankHelper"); }, 60)) {
            g.Back();
            g.Frames(20);
        }
        EXPECT_FALSE(bar.IsMainWnd()) << button;
        EXPECT_TRUE(Shown(bar, std::string("Content/Bottom/List/") + button + "/On")) << button;
        // The shop dims the screen over the bars: the back key leads out of it.
        if (std::string(button) == "BtnStore") EXPECT_TRUE(g.PanelActive("Shop"));
        else ASSERT_TRUE(g.Until([&] { return Takes(g, kBarsBack); }, 60)) << button << ": no back button";
        // The start button must be gone while a window is open; the check that it takes presses
        // again comes after the way back.
        EXPECT_FALSE(Shown(bar, "Content/Bottom/List/BtnHome/StartGame")) << button;
        // The back button (or the back key on every second window) leads home again.
        if (std::string(button) == "BtnFish" || std::string(button) == "BtnStore") g.Back();
        else ASSERT_TRUE(g.Press("HomeFuncBar", kBarsBack));
        g.Frames(20);
        g.Frames(20);
        EXPECT_TRUE(bar.IsMainWnd()) << button;
        EXPECT_TRUE(Takes(g, kBarsStart)) << button;
        EXPECT_FALSE(g.PanelActive("Shop")) << button;
        EXPECT_TRUE(Shown(bar, "Content/Top/RightList/BtnOption")) << button << ": the top bar did not come back";
        EXPECT_FALSE(Shown(bar, std::string("Content/Bottom/List/") + button + "/On")) << button;
    }
}

TEST_F(HomeBars, CoinShopCloseInTheTopBarActsByHowTheShopWasOpened) {
    GameHarness g(dir_);
    HomeFuncBarUI& bar = StartAtHome(g, 3);
    engine::RectTransform* bottom = BottomBar(bar);
    ASSERT_TRUE(bottom);
    // Opened from anywhere: the bottom bar goes at once and comes back with the close.
    bar.ShowCoinStoreWnd("death_coin_btn");
    g.Frames(30);
    EXPECT_EQ(bar.mTopState, eTopState::coinShopWithClose);
    EXPECT_TRUE(g.PanelActive("Shop"));
    // The bar's y is 0 when it is in place and -320 when it is slid out.
    EXPECT_FLOAT_EQ(bottom->anchoredPosition().y, -320);
    bar.OnBtnCoinStoreClick();
    g.Frames(40);
    EXPECT_FALSE(g.PanelActive("Shop"));
    EXPECT_FLOAT_EQ(bottom->anchoredPosition().y, 0);
    // Opened by the shop's own top state: only the shop closes.
    bar.ShowCoinStoreWnd("shop_btn");
    // Called after the shop is opened, so this top state is the one in force at the close. The bar
    // then stays at -320, where the first opening brought it back to 0.
    bar.ShowCoinStoreTop();
    g.Frames(30);
    bar.OnBtnCoinStoreClick();
    g.Frames(40);
    EXPECT_FALSE(g.PanelActive("Shop"));
    EXPECT_FLOAT_EQ(bottom->anchoredPosition().y, -320) << "the bar came back for a shop that does not ask for it";
    // In the main state the close does nothing.
    bar.ShowBottom(true, false);
    bar.mTopState = eTopState::main;
    bar.OnBtnCoinStoreClick();
    // No frame runs between placing the bar and this check, so the bar must have been placed
    // without a slide and the close must not have moved it.
    EXPECT_FLOAT_EQ(bottom->anchoredPosition().y, 0);
}

TEST_F(HomeBars, BottomBarSlidesOnlyWhenItIsNotAlreadyWhereItIsAsked) {
    GameHarness g(dir_);
    HomeFuncBarUI& bar = StartAtHome(g, 3);
    engine::RectTransform* bottom = BottomBar(bar);
    ASSERT_TRUE(bottom);
    // A bar 10 off its goal stays put: -10 asked to show ends at -10, and -310 asked to hide ends
    // at -310. From -200 it slides either way, to 0 or to -320. The rows do not pin the exact
    // tolerance between 10 and 120.
    const struct {
        float y;
        bool show;
        float end;
    } cases[] = {{-10, true, -10},    {-310, false, -310}, {-200, true, 0},
                 {-200, false, -320}, {0, false, -320},    {-320, true, 0}};
    for (const auto& c : cases) {
        bottom->SetAnchoredPosition({0, c.y});
        bar.ShowBottom(c.show, true);
        g.Frames(40);
        // The margin absorbs float rounding at the end of the slide yet is far too small to
        // confuse -10 with 0.
        EXPECT_NEAR(bottom->anchoredPosition().y, c.end, 0.01) << c.y << (c.show ? " show" : " hide");
    }
}

TEST_F(HomeBars, FishButtonsRedDotShowsWhileAStoredFishIsNotOwned) {
    GameHarness g(dir_);
    HomeFuncBarUI& bar = StartAtHome(g, 3);
    ClientManager& client = ClientManager::Instance();
    const struct {
        int stored, owned;
        bool dot;
    } cases[] = {{1, 0, true}, {0, 0, false}, {1, 1, false}};
    for (const auto& c : cases) {
        // The same fish is keyed by the string "7" among the stored fish and by the number 7 in
        // the bought counts. A stored count of 0 must read as not stored.
        client.mGameEventData.storedFish.Set("7", c.stored);
        client.mUserData.buyFishCount.Set(7, c.owned);
        bar.ShowFishShopRedDot();
        EXPECT_EQ(Shown(bar, "Content/Bottom/List/BtnFish/RedDot"), c.dot) << c.stored << " stored, " << c.owned;
    }
}

TEST_F(HomeBars, CoinBurstAtHomeCountsUpOnTheCoinBar) {
    GameHarness g(dir_);
    HomeFuncBarUI& bar = StartAtHome(g, 3);
    g.Frames(60);
    ClientManager& client = ClientManager::Instance();
    const int before = static_cast<int>(client.mUserData.Coin);
    // The coins are booked here, before the burst, which is only the show. With 100 coins before,
    // the bar has to end at 112, not at 124.
    client.AddCoin(12, "video");
    bool done = false;
    Helper::FlyItemIcon(ItemType::coin, 12, [&] { done = true; });
    ASSERT_TRUE(g.Until([&] { return done; }, 60 * 5)) << "the burst never ended";
    // The callback marks the end of the burst; the bar gets these further frames to finish
    // counting up.
    g.Frames(60);
    EXPECT_EQ(TextAt(bar, "Content/Top/RightList/CoinBar/Button/Bar/Text"), std::to_string(before + 12));
    EXPECT_FALSE(Helper::IsTouchMaskShown());
}

TEST_F(HomeBars, TankFullTipIsOneAtATimeLeadsToTheFishWindowAndGoesWithIt) {
    GameHarness g(dir_);
    HomeFuncBarUI& bar = StartAtHome(g, 3);
    bar.ShowFishFullTips(7);
    // Lets the first tip settle in the list before the second request, which then has an existing
    // tip to deal with.
    g.Frames(2);
    bar.ShowFishFullTips(7);
    g.Frames(2);
    engine::Transform* list = bar.transform()->Find("Content/Bottom/List");
    int tips = 0;
    for (int i = 0; i < list->childCount(); ++i)
        if (list->GetChild(i)->gameObject()->name().find("TipsGo5") != std::string::npos) ++tips;
    EXPECT_EQ(tips, 1) << "a second tip stands beside the first";
    // Its GO button opens the fish window, which takes the tip away.
    const nlohmann::json state = g.State();
    // The tip's button is looked up in the state snapshot by a part of its path, so the test does
    // not depend on the name the tip gets at run time.
    std::string go;
    for (const auto& p : state["panels"])
        if (p["type"] == "HomeFuncBar")
            for (const auto& b : p["buttons"])
                if (b["path"].get<std::string>().find("BtnGO") != std::string::npos) go = b["path"].get<std::string>();
    ASSERT_FALSE(go.empty());
    ASSERT_TRUE(g.Press("HomeFuncBar", go));
    g.Frames(10);
    EXPECT_FALSE(bar.IsMainWnd()) << "the fish window did not open";
    EXPECT_FALSE(bar.goFishFullTips.Get()) << "the tip outlived the window";
}

TEST_F(HomeBars, FishBubbleHidesOneAndAHalfSecondsAfterTheLastCall) {
    GameHarness g(dir_);
    HomeFuncBarUI& bar = StartAtHome(g, 3);
    const std::string bubble = "Content/Bottom/List/BtnFish/BubblePart";
    bar.SetFishBubble(true, 1, false);
    EXPECT_FALSE(Shown(bar, bubble)) << "asked without the bubble: only the effect plays";
    EXPECT_TRUE(Shown(bar, "Content/Bottom/List/BtnFish/GetEffect"));
    bar.SetFishBubble(true, 1, true);
    // At 60 frames a second the hide is due 90 frames after a call. The second bubble call comes
    // 60 frames after the first, so the check 80 frames later is at frame 140, past the first hide
    // at 90 but before the renewed one at 150. Another 20 frames pass that too.
    g.Frames(60);
    bar.SetFishBubble(true, 1, true);
    g.Frames(80);
    EXPECT_TRUE(Shown(bar, bubble)) << "the first call's hide was not replaced";
    g.Frames(20);
    EXPECT_FALSE(Shown(bar, bubble));
}

}  // namespace
}  // namespace gametest

// The end of a won deal played headless through taps: auto-complete (which starts by
// itself with a new player's settings), the card celebration, the result screen and the way back home. The win is
// booked once (coins, key, both completed-deal counters, statistics, the deal order)
// however the result screen is closed and whatever its rewarded video does, the coins
// that fly home are those credited, and a kill at any moment of the celebration or the
// result screen loses nothing and books nothing twice after a restart. A celebration
// whose path cannot be loaded hands over to the result screen at once.
#include <fstream>
#include <utility>

#include "Replay.h"
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "engine/resources/Resources.h"
#include "engine/template/Template.h"
#include "framework/ui/UIManager.h"
#include "screens/ResultAnimManager.h"
#include "screens/ResultUI.h"
#include "services/AdSdk.h"
#include "solitaire/control/GameManager.h"
#include "services/SimulatedAdNetwork.h"
#include "solitaire/control/TotalStats.h"
#include "tests/support/LoopbackHost.h"

namespace gametest {
namespace {

using QuorlySDK::AdFormat;
using QuorlySDK::SimulatedAdNetwork;

// What a won deal books.
struct Booked {
    double coins = 0;
    int keys = 0, userDeals = 0, eventDeals = 0, won = 0, levelID = 0;

    static Booked Now() {
        const auto& client = ClientManager::Instance();
        return {client.mUserData.Coin,
                client.unlockFishData.keyNum,
                client.mUserData.completeDeals,
                client.mGameEventData.completeDeals,
                SolitaireMarlune::TotalStats::Instance().draw1ModelStats.gameWon,
                client.mUserData.levelID};
    }
    // This booking plus one won deal that credited `credited` coins.
    Booked PlusWin(double credited) const {
        return {coins + credited, keys + 1, userDeals + 1, eventDeals + 1, won + 1, levelID + 1};
    }
    bool operator==(const Booked&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Booked& b) {
        return o << "coins " << b.coins << ", keys " << b.keys << ", deals " << b.userDeals << "/" << b.eventDeals
                 << ", won " << b.won << ", level " << b.levelID;
    }
};

ResultUI* Result() { return dynamic_cast<ResultUI*>(UIManager::Instance().GetUI(UIPanelType::Result, false)); }

// Cheap tests first: the snapshot that the button checks read is built from the whole scene.
bool ResultShowing() {
    ResultUI* r = Result();
    return r && r->gameObject()->activeSelf();
}
bool OkReady(GameHarness& g) { return ResultShowing() && ResultAckReady(g); }

bool AtHome(GameHarness& g) {
    UIBase* home = UIManager::Instance().GetUI(UIPanelType::Home, false);
    if (!home || !home->gameObject()->activeSelf() || ResultShowing()) return false;
    const nlohmann::json b = g.Button("HomeFuncBar", "Content/Bottom/List/BtnHome/StartGame/Button");
    return g.PanelActive("Home") && !g.PanelActive("Result") && !g.PanelActive("Game") && !b.is_null() &&
           b["reachable"].get<bool>();
}

class WinFlow : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("marlune_winflow_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "ready");
        SimulatedAdNetwork::ResetAll();
        ASSERT_TRUE(host_.Start());
        host_.Set("/watch/cat.php", {200, R"({"is_hit": 0, "is_teu": 0})"});
        std::ofstream(root_ / "ready" / "SdkSettings.json") << nlohmann::json{
            {"adPlatform", "android"},
            {"serverHost", host_.Url("")},
            {"assetHost", host_.Url("")}}.dump();
        std::ofstream(root_ / "ready" / "remote_ad_settings.json") << R"({"answer": "success", "values": {
            "ad_provider": "admob=1", "ad_opts": "banner_on=0;full_on=1;rewardedvideo_on=1",
            "full_opts_extra": "times=3;video_cap=100", "video_opts": "admob_v=10", "full_opts": "admob_f=10",
            "admob_ids": "admob_f=a/f;admob_v=a/v"}})";
        // The first deal played until only the auto-complete prompt is left, then a quit.
        GameHarness g(root_ / "ready");
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30)) << "the first deal was not dealt";
        auto& client = ClientManager::Instance();
        FinishCagedFishLesson();
        // The video offer is due at this deal's result.
        client.mAdsMethodsData.LevelDouble = AdsMethodData::FaAdData{};
        client.mAdsMethodsData.LevelDouble->frq = ConfigManager::Instance().UserConfig().levelVedio.frq - 1;
        client.SaveAdsMethodsData();
        // Saved a few moves before auto-complete would begin (a quit while it plays keeps the win).
        TablePlayer r(g);
        r.PlayUntil([&] { return FaceDownOnColumns(g) <= 4; });
        ASSERT_FALSE(g.Ctrl().autoPlaying);
        g.Stop(false);
    }
    void TearDown() override {
        engine::Resources::ClearOverrides();
        engine::Template::ClearCache();
        SimulatedAdNetwork::ResetAll();
        host_.Stop();
        fs::remove_all(root_);
    }

    // A fresh copy of the store at the prompt.
    fs::path Fresh(const std::string& name) {
        fs::path dir = root_ / name;
        fs::remove_all(dir);
        fs::copy(root_ / "ready", dir, fs::copy_options::recursive);
        return dir;
    }

    static void AtTheTable(GameHarness& g) {
        ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30)) << g.State()["activePanels"].dump();
    }
    // The last moves played: auto-complete begins by itself.
    static void ToAutoComplete(GameHarness& g) {
        TablePlayer r(g);
        r.Play(SIZE_MAX);
        ASSERT_TRUE(g.Ctrl().autoPlaying || g.Ctrl().isWin) << "auto-complete never started";
    }

    fs::path root_;
    nettest::LoopbackHost host_;
};

TEST_F(WinFlow, TheWinIsBookedOnceHoweverTheResultScreenIsClosed) {
    enum class Close { Ok, BackKey, VideoPaid, VideoFailsThenOk, VideoNeverFinishesThenOk };
    for (Close close :
         {Close::Ok, Close::BackKey, Close::VideoPaid, Close::VideoFailsThenOk, Close::VideoNeverFinishesThenOk}) {
        SCOPED_TRACE("way out " + std::to_string(static_cast<int>(close)));
        SimulatedAdNetwork::ResetAll();
        const fs::path dir = Fresh("close" + std::to_string(static_cast<int>(close)));
        GameHarness g(dir);
        g.Start();
        AtTheTable(g);
        if (HasFatalFailure()) return;
        const Booked before = Booked::Now();
        const int rate = ConfigManager::Instance().UserConfig().levelVedio.randomRate.front();
        ToAutoComplete(g);
        if (HasFatalFailure()) return;
        // The celebration runs, and nothing is booked while it does.
        ASSERT_TRUE(g.Until([&] { return ResultAnimManager::Instance().mIsStartAnim; }, 60 * 20));
        EXPECT_EQ(Booked::Now(), before);
        EXPECT_FALSE(g.PanelActive("Result"));
        ASSERT_TRUE(g.Until([&] { return OkReady(g); }, 60 * 20)) << g.State()["activePanels"].dump();
        ResultUI* result = Result();
        ASSERT_TRUE(result);
        const int total = result->totalCoinNum;
        EXPECT_EQ(Booked::Now(), before.PlusWin(total)) << "booked as the screen shows";
        ASSERT_FALSE(g.Button("Result", "Content/Buttons/btnWatchAD").is_null()) << "no video offer";
        // The big number is the coins received; the move row names the bracket the moves
        // fell in, beside the moves taken.
        ASSERT_TRUE(result->txtCoin);
        EXPECT_EQ(result->txtCoin->text, "<size=90>+</size>" + std::to_string(total));
        auto& deal = Assets::Scripts::Game::Logic::GameManager::Instance();
        EXPECT_GE(deal.GetMoveLevel(), deal.GameData().moveNum);
        EXPECT_TRUE(DrawsText("Within " + std::to_string(deal.GetMoveLevel()) + " moves"));

        int credited = total;
        switch (close) {
            case Close::Ok: {
                // A video that is gone by the time the offer is pressed: the player is told.
                auto ads = std::exchange(QuorlySDK::AdSdk::Instance().adList, {});
                ASSERT_TRUE(g.Press("Result", "Content/Buttons/btnWatchAD"));
                g.Frames(2);
                QuorlySDK::AdSdk::Instance().adList = std::move(ads);
                EXPECT_TRUE(DrawsText("No video is ready yet. Please try again later."));
                EXPECT_FALSE(DrawsText("tips.hint.noad"));
                EXPECT_EQ(result->isWatchAD, 1);
                ASSERT_TRUE(g.Press("Result", "Content/Buttons/btnAck"));
                break;
            }
            case Close::BackKey: g.Back(); break;
            case Close::VideoPaid:
                SimulatedAdNetwork::A().Script(AdFormat::Rewarded).closesItself = true;
                ASSERT_TRUE(g.Press("Result", "Content/Buttons/btnWatchAD"));
                credited = total * rate;
                break;
            case Close::VideoFailsThenOk:
            case Close::VideoNeverFinishesThenOk: {
                auto& script = SimulatedAdNetwork::A().Script(AdFormat::Rewarded);
                (close == Close::VideoFailsThenOk ? script.showFails : script.neverFinishes) = true;
                ASSERT_TRUE(g.Press("Result", "Content/Buttons/btnWatchAD"));
                g.Frames(60 * 3);
                if (!g.State()["ad"]["showing"].is_null()) g.Tap(Centre(g.State()["ad"]["close"]));
                ASSERT_TRUE(g.Until([&] { return g.State()["ad"]["showing"].is_null(); }, 60 * 2));
                g.Frames(30);
                EXPECT_TRUE(g.PanelActive("Result")) << "the screen waits without its video";
                EXPECT_EQ(result->isWatchAD, 1);
                EXPECT_EQ(Booked::Now(), before.PlusWin(total)) << "the video paid nothing";
                ASSERT_TRUE(g.Press("Result", "Content/Buttons/btnAck"));
                break;
            }
        }
        ASSERT_TRUE(g.Until([&] { return AtHome(g); }, 60 * 30)) << g.State()["activePanels"].dump();
        const Booked after = Booked::Now();
        EXPECT_EQ(after, before.PlusWin(credited));
        EXPECT_EQ(result->txtCoin->text, "<size=90>+</size>" + std::to_string(credited));
        // The coins that flew home are those credited, and the key went with them.
        int flownCoins = 0, flownKeys = 0;
        for (const auto& prize : result->prizeInfos) {
            if (prize.itemType == ItemType::coin) flownCoins += prize.value;
            if (prize.itemType == ItemType::key) flownKeys += prize.value;
        }
        EXPECT_EQ(flownCoins, credited);
        EXPECT_EQ(flownKeys, 1);
        g.Frames(120);
        EXPECT_EQ(Booked::Now(), after) << "booked again at home";
        g.Stop(false);
        g.Start();
        WaitForHome(g);
        EXPECT_EQ(Booked::Now(), after) << "the store does not hold the win once";
        g.Stop(false);
    }
}

TEST_F(WinFlow, ACelebrationWithoutItsPathGoesStraightToTheResultScreen) {
    // Every path template loses its points: no card can fly, and nothing may stall.
    for (const char* view : {"Path_Heart", "Path_Eight", "Path_Flower"})
        engine::Resources::SetOverride(std::string("Solitaire/PathEditorData/PathPrefabs/ResultPath/") + view,
                                       R"({"name": "Broken", "components": [{"type": "Transform"}]})");
    engine::Template::ClearCache();
    GameHarness g(Fresh("nopath"));
    g.Start();
    AtTheTable(g);
    if (HasFatalFailure()) return;
    const Booked before = Booked::Now();
    ToAutoComplete(g);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(g.Until([&] { return g.Ctrl().isWin; }, 60 * 20));
    ASSERT_TRUE(g.Until([&] { return ResultShowing(); }, 60)) << "the result flow stalled";
    EXPECT_FALSE(ResultAnimManager::Instance().mIsResultAnimPlay);
    ASSERT_TRUE(g.Until([&] { return OkReady(g); }, 60 * 5));
    EXPECT_EQ(Booked::Now(), before.PlusWin(Result()->totalCoinNum));
    g.Stop(false);
    engine::Resources::ClearOverrides();
    engine::Template::ClearCache();
}

TEST_F(WinFlow, AKillAtAnyFrameOfTheCelebrationOrResultScreenLosesNothingAndBooksNothingTwice) {
    // One run to find the moments: the result screen's show and the arrival home.
    long shownAt = -1, homeAt = -1;
    Booked before, won;
    {
        GameHarness g(Fresh("measure"));
        g.Start();
        AtTheTable(g);
        if (HasFatalFailure()) return;
        before = Booked::Now();
        ToAutoComplete(g);
        if (HasFatalFailure()) return;
        long frame = 0;
        while (!OkReady(g)) {
            ASSERT_LT(frame, 60 * 20) << "no result screen";
            g.Frames(1);
            ++frame;
            if (shownAt < 0 && ResultShowing()) shownAt = frame;
        }
        won = Booked::Now();
        ASSERT_TRUE(g.Press("Result", "Content/Buttons/btnAck"));
        frame += 2;
        while (!AtHome(g)) {
            ASSERT_LT(frame, 60 * 60) << "never home";
            g.Frames(1);
            ++frame;
        }
        homeAt = frame;
        g.Stop(false);
    }
    ASSERT_GT(shownAt, 60);
    EXPECT_EQ(won.won, before.won + 1);

    // Kills through the celebration, at the booking and on the result screen; the last
    // ones fall after the OK button (pressed as soon as it takes taps), on the way home.
    bool wonAgain = false;
    for (long k : {shownAt / 2, shownAt - 1, shownAt, (shownAt + homeAt) / 2, homeAt - 1}) {
        SCOPED_TRACE("killed " + std::to_string(k) + " frames after the prompt (result at " + std::to_string(shownAt) +
                     ")");
        GameHarness g(Fresh("kill"));
        g.Start();
        AtTheTable(g);
        if (HasFatalFailure()) return;
        ToAutoComplete(g);
        if (HasFatalFailure()) return;
        long frame = 0;
        bool pressed = false;
        while (frame < k) {
            if (!pressed && OkReady(g)) {
                pressed = g.Press("Result", "Content/Buttons/btnAck");
                frame += 2;
                continue;
            }
            g.Frames(1);
            ++frame;
        }
        g.Stop(true);

        g.Start();
        // A resumed deal with every card face up finishes itself at once.
        auto finishing = [&] {
            return SolitaireMarlune::GamePlayControl::HasInstance() && (g.Ctrl().autoPlaying || g.Ctrl().isWin);
        };
        ASSERT_TRUE(g.Until([&] { return g.Playing() || AtHome(g) || finishing(); }, 60 * 30))
            << g.State()["activePanels"].dump();
        const Booked restarted = Booked::Now();
        if (restarted == before) {
            // Nothing was booked: the deal is still there to win, and its win counts once
            // (played to its end after the last of these kills, when the celebration had
            // already handed over to the result flow; the table is the same).
            EXPECT_LT(k, shownAt) << "the booked win was lost";
            EXPECT_TRUE(g.Playing() || finishing()) << "the deal to win is gone";
            if (k != shownAt - 1) {
                g.Stop(false);
                continue;
            }
            wonAgain = true;
            if (!finishing()) ToAutoComplete(g);
            if (HasFatalFailure()) return;
            ASSERT_TRUE(g.Until([&] { return OkReady(g); }, 60 * 20));
            const int total = Result()->totalCoinNum;
            ASSERT_TRUE(g.Press("Result", "Content/Buttons/btnAck"));
            ASSERT_TRUE(g.Until([&] { return AtHome(g); }, 60 * 30));
            EXPECT_EQ(Booked::Now(), before.PlusWin(total));
        } else {
            // Booked whole, and the restart comes home without booking it again.
            EXPECT_EQ(restarted, won);
            EXPECT_GE(k, shownAt) << "booked before the result screen showed";
            EXPECT_FALSE(g.Playing()) << "a booked deal is dealt again";
            g.Frames(120);
            EXPECT_EQ(Booked::Now(), won);
        }
        g.Stop(false);
    }
    EXPECT_TRUE(wonAgain);
}

}  // namespace
}  // namespace gametest

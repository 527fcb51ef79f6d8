// The daily challenge played by taps from the home screen: the calendar opens on
// today, today's deal is played and won, the crown flies into the month counter, the
// bar fills and at the 10th solved day the silver medal flies; the result screen
// follows and the calendar then shows the day solved, also after a restart. A replayed
// day goes straight to the result screen. The help pages page with buttons and swipes
// and start again at the first page; a missing crown effect does not stall the sequence.
#include <chrono>
#include <fstream>

#include "Replay.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "engine/render/Camera.h"
#include "events/daily/DailyChallengeHelpUI.h"
#include "events/daily/DailyChallengeUI.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/DragTest.h"
#include "screens/PanelButtons.h"
#include "services/AdSdk.h"
#include "tests/support/LoopbackHost.h"

namespace gametest {
namespace {

using GuideState = Assets::Scripts::Guide::Data::GuideState;
constexpr const char* kHomeButton = "Content/Top/RightList/BtnDailyChallenge";
constexpr const char* kPlay = "Content/Center/Box/Bg/footer/SliderPanel/ChallengeBtnTrans/ChallengeBtn/Click";
constexpr const char* kClose = "Content/Center/Box/BtnClose";
constexpr const char* kHelp = "Content/Center/Box/BtnHelper";
constexpr const char* kHelpBox = "Content/Center/Box/";

DailyChallengeUI* Calendar() {
    return dynamic_cast<DailyChallengeUI*>(UIManager::Instance().GetUI(UIPanelType::DailyChallenge, false));
}
DailyChallengeHelpUI* Help() {
    return dynamic_cast<DailyChallengeHelpUI*>(UIManager::Instance().GetUI(UIPanelType::DailyChallengeHelp, false));
}

class DailyChallenge : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_daily_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A player past the first deal and its lessons, started again at home.
    void StartAtHome(GameHarness& g) {
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        client.mGameEventData.completeDeals = 3;
        client.SaveGameEventData();
        FinishPropLessons();
        FinishCagedFishLesson();
        client.guideData.feedFish = GuideState::FINISHED;
        client.SaveGuideData();
        g.Stop(false);
        g.Start();
        WaitForHome(g);
    }
    static bool Takes(GameHarness& g, const std::string& panel, const std::string& path) {
        const nlohmann::json b = g.Button(panel, path);
        return !b.is_null() && b["interactable"].get<bool>() && b["reachable"].get<bool>();
    }
    // The home button opens the calendar; it takes taps once its entry guard is over.
    static void OpenCalendar(GameHarness& g) {
        ASSERT_TRUE(g.Until([&] { return Takes(g, "HomeFuncBar", kHomeButton); }, 60 * 20))
            << g.State()["panels"].dump();
        ASSERT_TRUE(g.Press("HomeFuncBar", kHomeButton));
        ASSERT_TRUE(
            g.Until([&] { return Calendar() && Calendar()->InAnimFinish() && Takes(g, "DailyChallenge", kPlay); }, 180))
            << g.State()["panels"].dump();
    }
    // Taps the grid cell of a day (1-based) where it is on screen.
    static void TapDay(GameHarness& g, int dayNumber) {
        DailyChallengeUI* c = Calendar();
        ASSERT_NE(c, nullptr);
        engine::GameObject* cell = c->dayItems.at(static_cast<std::size_t>(dayNumber - 1))->gameObject();
        const engine::Vector3 p = UIManager::Instance().UICamera()->WorldToScreenPoint(cell->transform()->position());
        g.Tap({p.x, p.y});
        g.Frames(2);
    }
    static DailyChallengeData::MonthData& ThisMonth() {
        const auto today = engine::CalendarClock::LocalNow();
        return *ClientManager::Instance().mDailyChallengeData.GetMonthData(
            DailyChallengeData::TimeToStr(today.year, today.month, -1));
    }
    static int Today() { return engine::CalendarClock::LocalNow().day; }

    fs::path dir_;
};

TEST_F(DailyChallenge, PlayTodayWinCrownMedalResultAndSolvedDay) {
    GameHarness g(dir_);
    StartAtHome(g);
    OpenCalendar(g);
    DailyChallengeUI* c = Calendar();
    // First open: today's month and the two before, today selected to play.
    EXPECT_EQ(c->PageCount(), 3);
    EXPECT_EQ(c->cur_page, 2);
    EXPECT_EQ(c->cur_selectedId, Today() - 1);
    EXPECT_EQ(c->ButtonFace(), "Play");

    // Nine days of this month solved already: the win is the tenth, the silver medal.
    ASSERT_TRUE(g.Press("DailyChallenge", kClose));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("DailyChallenge"); }, 120));
    {
        auto& client = ClientManager::Instance();
        auto& month = ThisMonth();
        for (int d = 0; d < 9; ++d) month.dayStateList[static_cast<std::size_t>(d)].stateEnum = DayStateEnum::Finish;
        month.sum = 9;
        client.mDailyChallengeData.sum = 9;
        // Today's deal is drawn before the first start; here it is a deal the test's
        // player solves quickly.
        month.dayStateList[static_cast<std::size_t>(Today() - 1)].levelID =
            DataManager::Instance().GetLevelSorts().at(0).levelId;
        client.SaveDailyChallengeData();
    }
    OpenCalendar(g);
    EXPECT_EQ(c->cur_selectedId, Today() - 1);
    // A missed day can be picked; then today again.
    TapDay(g, 10);
    EXPECT_EQ(c->cur_selectedId, 9);
    EXPECT_EQ(c->ButtonFace(), "Unlock");
    TapDay(g, Today());
    EXPECT_EQ(c->ButtonFace(), "Play");

    ASSERT_TRUE(g.Press("DailyChallenge", kPlay));
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 10)) << g.State()["activePanels"].dump();
    EXPECT_EQ(GameController::Instance().mLevelType, QuorlyGame::Define::LevelType::DAILY);
    EXPECT_EQ(SolitaireMarlune::DataStatistics::Instance().lastPlayLevelId(),
              ThisMonth().dayStateList[static_cast<std::size_t>(Today() - 1)].levelID);
    WinDealInPlay(g);

    // The calendar comes back for the crown, the counter, the bar and the medal.
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("DailyChallenge") && c->resultAnimState != eDailyResultAnim::None; },
                        60 * 30))
        << g.State()["activePanels"].dump();
    EXPECT_EQ(ThisMonth().dayStateList[static_cast<std::size_t>(Today() - 1)].stateEnum, DayStateEnum::Finish);
    ASSERT_TRUE(g.Until([&] { return c->resultAnimState == eDailyResultAnim::None; }, 60 * 10));
    EXPECT_FALSE(c->crownEffectTimedOut);
    EXPECT_EQ(c->eachMonthSum, 10);
    EXPECT_FLOAT_EQ(c->BarValue(0), 10);
    EXPECT_EQ(c->lastRewardShown, static_cast<int>(eDailyResultAnimPic::silver));
    EXPECT_EQ(c->SelectedState(), DayStateEnum::Finish);
    LeaveResultForHome(g);
    EXPECT_FALSE(g.PanelActive("DailyChallenge"));

    // Back in the calendar, the day is solved; so it stays after a restart.
    OpenCalendar(g);
    TapDay(g, Today());
    EXPECT_EQ(c->ButtonFace(), "Solved");
    EXPECT_EQ(c->ShownGrade(), 1);
    ASSERT_TRUE(g.Press("DailyChallenge", kClose));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("DailyChallenge"); }, 120));
    g.Stop(false);
    g.Start();
    WaitForHome(g);
    EXPECT_EQ(ThisMonth().dayStateList[static_cast<std::size_t>(Today() - 1)].stateEnum, DayStateEnum::Finish);
    EXPECT_EQ(ThisMonth().sum, 10);
    EXPECT_EQ(ClientManager::Instance().mDailyChallengeData.sum, 10);

    // A replay of the solved day: no crown sequence, straight to the result screen, no
    // second solve.
    OpenCalendar(g);
    c = Calendar();
    TapDay(g, Today());
    ASSERT_EQ(c->ButtonFace(), "Solved");
    ASSERT_TRUE(g.Press("DailyChallenge", kPlay));
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 10)) << g.State()["activePanels"].dump();
    WinDealInPlay(g);
    bool sequence = false;
    ASSERT_TRUE(g.Until(
        [&] {
            sequence = sequence || (g.PanelActive("DailyChallenge") && c->resultAnimState != eDailyResultAnim::None);
            return ResultAckReady(g);
        },
        60 * 30));
    EXPECT_FALSE(sequence);
    EXPECT_EQ(ThisMonth().sum, 10);
    EXPECT_EQ(ClientManager::Instance().mDailyChallengeData.sum, 10);
}

TEST_F(DailyChallenge, HelpPagesAndMissingCrownEffect) {
    GameHarness g(dir_);
    StartAtHome(g);
    OpenCalendar(g);
    // No video to be had: a missed day stays missed.
    TapDay(g, 10);
    ASSERT_EQ(Calendar()->ButtonFace(), "Unlock");
    ASSERT_TRUE(g.Press("DailyChallenge", kPlay));
    g.Frames(30);
    EXPECT_EQ(ThisMonth().dayStateList[9].stateEnum, DayStateEnum::OutOfDate);
    EXPECT_EQ(Calendar()->ButtonFace(), "Unlock");

    ASSERT_TRUE(g.Press("DailyChallenge", kHelp));
    const std::string next = std::string(kHelpBox) + "NextBtn/On", pre = std::string(kHelpBox) + "PreBtn/On";
    ASSERT_TRUE(g.Until([&] { return Takes(g, "DailyChallengeHelp", next); }, 120)) << g.State()["panels"].dump();
    DailyChallengeHelpUI* h = Help();
    ASSERT_EQ(h->PageCount(), 4);
    auto lit = [&] {
        int on = -1, count = 0;
        for (int i = 0; i < static_cast<int>(h->pots.size()); ++i)
            if (h->pots[static_cast<std::size_t>(i)].IsOn()) {
                on = i;
                ++count;
            }
        return count == 1 ? on : -1;
    };
    struct Step {
        const char* press;  // "next", "pre" or "swipe-left" / "swipe-right"
        int page;
    } steps[] = {{"next", 1}, {"next", 2}, {"next", 3}, {"swipe-right", 2}, {"swipe-left", 3}, {"pre", 2}};
    auto check = [&](int page) {
        EXPECT_EQ(h->CurPage(), page);
        EXPECT_EQ(lit(), page);
        EXPECT_EQ(g.Button("DailyChallengeHelp", pre).is_null(), page == 0) << page;
        EXPECT_EQ(g.Button("DailyChallengeHelp", next).is_null(), page == 3) << page;
        EXPECT_EQ(h->Tip()->text,
                  PanelButtons::Localized("daily.challenge.tutorial." + std::to_string(page + 1) + "st"));
    };
    check(0);
    for (const auto& s : steps) {
        const std::string what = s.press;
        if (what == "next") ASSERT_TRUE(g.Press("DailyChallengeHelp", next));
        else if (what == "pre") ASSERT_TRUE(g.Press("DailyChallengeHelp", pre));
        else {
            const engine::Vector3 mid =
                UIManager::Instance().UICamera()->WorldToScreenPoint(h->Pager()->transform()->position());
            const float dx = what == "swipe-left" ? -300.0f : 300.0f;
            g.Drag({mid.x - dx / 2, mid.y}, {mid.x + dx / 2, mid.y});
        }
        g.Frames(40);
        check(s.page);
        EXPECT_GT(h->Tip()->color.a, 0.9f) << "the tip fades in again";
    }
    // Closed and opened again: the first page.
    ASSERT_TRUE(g.Press("DailyChallengeHelp", std::string(kHelpBox) + "Bg/BtnClose"));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("DailyChallengeHelp"); }, 120));
    ASSERT_TRUE(g.Press("DailyChallenge", kHelp));
    ASSERT_TRUE(g.Until([&] { return Takes(g, "DailyChallengeHelp", next); }, 120));
    check(0);
    g.Back();
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("DailyChallengeHelp"); }, 120));

    // The crown sequence's preview with its effect missing goes on to the end.
    // The back key closes the calendar as its button does: the function bars come back.
    DailyChallengeUI* c = Calendar();
    EXPECT_FALSE(g.PanelActive("HomeFuncBar"));
    g.Back();
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("DailyChallenge"); }, 120));
    EXPECT_TRUE(g.Until([&] { return Takes(g, "HomeFuncBar", kHomeButton); }, 120));
    c->crownEffectName = "no_such_effect";
    UIManager::Instance().Show(UIPanelType::DailyChallenge, UIBase::Params{true});
    ASSERT_TRUE(g.Until([&] { return c->resultAnimState != eDailyResultAnim::None; }, 120));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("DailyChallenge"); }, 60 * 10))
        << "the sequence stalled at " << static_cast<int>(c->resultAnimState);
    EXPECT_TRUE(c->crownEffectTimedOut);
    EXPECT_FALSE(g.PanelActive("Result"));  // a preview ends without the result screen
}

// The video of a missed day pays the day it was asked for, even when the calendar shows
// another month by the time the reward comes.
TEST_F(DailyChallenge, VideoUnlockPaysTheDayAskedFor) {
    nettest::LoopbackHost host;
    ASSERT_TRUE(host.Start());
    host.Set("/watch/cat.php", {200, R"({"is_hit": 0, "is_teu": 0})"});
    std::ofstream(dir_ / "SdkSettings.json")
        << nlohmann::json{{"adPlatform", "android"}, {"serverHost", host.Url("")}, {"assetHost", host.Url("")}}.dump();
    std::ofstream(dir_ / "remote_ad_settings.json") << R"({"answer": "success", "values": {
        "ad_provider": "admob=1", "ad_opts": "banner_on=0;full_on=1;rewardedvideo_on=1",
        "full_opts_extra": "times=3;video_cap=100", "video_opts": "admob_v=10", "full_opts": "admob_f=10",
        "admob_ids": "admob_f=a/f;admob_v=a/v"}})";
    GameHarness g(dir_);
    StartAtHome(g);
    OpenCalendar(g);
    DailyChallengeUI* c = Calendar();
    const std::string thisMonth = c->ShownKey();
    TapDay(g, 10);
    ASSERT_EQ(c->ButtonFace(), "Unlock");
    ASSERT_TRUE(g.Until([] { return QuorlySDK::AdSdk::Instance().IsVideoReady(); }, 60 * 10)) << "no video loaded";
    ASSERT_TRUE(g.Press("DailyChallenge", kPlay));
    ASSERT_TRUE(g.Until([&] { return g.State()["ad"]["showing"] == "rewardedVideo"; }, 60));
    // The calendar moves on to the month before while the video plays.
    c->OnClickPrePageBtn();
    ASSERT_NE(c->ShownKey(), thisMonth);
    ASSERT_TRUE(g.Until([&] { return g.State()["ad"]["secondsLeft"].get<double>() == 0; }, 60 * 10));
    g.Tap(GameHarness::Centre(g.State()["ad"]["close"]));
    ASSERT_TRUE(g.Until([&] { return g.State()["ad"]["showing"].is_null(); }, 30));
    g.Frames(30);

    auto& calendar = ClientManager::Instance().mDailyChallengeData;
    EXPECT_EQ(ThisMonth().dayStateList[9].stateEnum, DayStateEnum::Normal);
    EXPECT_TRUE(ThisMonth().needUpdate);
    const auto* shown = calendar.GetMonthData(c->ShownKey());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->dayStateList[9].stateEnum, DayStateEnum::OutOfDate);
    EXPECT_FALSE(shown->needUpdate);
    EXPECT_EQ(c->dayItems[9]->DayState(), DayStateEnum::OutOfDate) << "the page shown keeps its own day";
    // Saved at once.
    g.Stop(true);
    g.Start();
    WaitForHome(g);
    EXPECT_EQ(ThisMonth().dayStateList[9].stateEnum, DayStateEnum::Normal);
    host.Stop();
}

}  // namespace
}  // namespace gametest

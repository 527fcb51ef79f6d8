// The weekly score event played by taps: the poster at start-up, its Play button, a won
// deal whose points fly to the home bar, the bar filling past a stage, the stage reward
// window whose box opens and whose cards fly to their counters (the double-score card
// starting the booster), the stage list with its bubble and the countdown; and the home
// screen takes taps again however the event's flights end.
#include "Replay.h"
#include "data/CommonEvent.h"
#include "data/records/ClientManager.h"
#include "effects/HelperFlyIcon.h"
#include "engine/resources/Resources.h"
#include "events/ActivityManager.h"
#include "events/AdditionalPropManager.h"
#include "events/ScoreMadnessBar.h"
#include "events/ScoreMadnessStageList.h"
#include "events/ScoreMadnessTimeDown.h"
#include "framework/ui/UIManager.h"

namespace gametest {
namespace {

using GuideState = Assets::Scripts::Guide::Data::GuideState;

// A low first stage (any won deal passes it) of two rewards; the second stage is out of reach.
constexpr const char* kDesign = R"({
  "activitytime": {"starttime": "1,0", "endtime": "6,24"},
  "activity": {"name": "Score Madness", "score": [50, 100000, 100000],
               "reward_001": ["coin,40", "doublescore,15"], "reward_002": ["hint,1"], "reward_003": ["coin,10"]},
  "resource": {"path": "Activity/ScoreMadness",
               "reward_001": ["icon_gift_lv2", "sm_reward_coin", "sm_reward_doublescore"],
               "reward_002": ["sm_reward_hint"], "reward_003": ["sm_reward_coin"]}})";

bool HomeTakesTaps(GameHarness& g) {
    const nlohmann::json b = g.Button("HomeFuncBar", "Content/Bottom/List/BtnHome/StartGame/Button");
    return g.PanelActive("Home") && !g.PanelActive("Result") && !b.is_null() && b["interactable"].get<bool>() &&
           b["reachable"].get<bool>();
}

ScoreMadnessBar* HomeBar() { return ActivityManager::HomeBar(false); }

class ScoreEventGame : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_score_game_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::Resources::SetOverride("Json/Activity/ScoreCollection", kDesign);
        // A player past the first deals and lessons, at level 12.
        GameHarness g(dir_);
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        client.mUserData.levelID = 12;
        client.mUserData.completeDeals = 3;
        client.SaveUserData();
        client.mGameEventData.completeDeals = 3;
        client.SaveGameEventData();
        FinishPropLessons();
        FinishCagedFishLesson();
        client.guideData.feedFish = GuideState::FINISHED;
        client.SaveGuideData();
        g.Stop(false);
    }
    void TearDown() override {
        engine::Resources::ClearOverrides();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(ScoreEventGame, PosterPlayWinBarRewardsAndStageList) {
    GameHarness g(dir_);
    g.Start();
    // The poster is the start-up pop-up, with the time left and the bar at 0.
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("ScoreMadnessPoster"); }, 60 * 30))
        << g.State()["activePanels"].dump();
    const ScoreMadnessData& event = ClientManager::Instance().mScoreMadnessData;
    ASSERT_TRUE(event.isInScoreMadness);
    g.Frames(30);
    EXPECT_TRUE(DrawsText(ScoreMadnessTimeDown::Format(Helper::Now(), *ActivityManager::SavedEnd())));
    EXPECT_TRUE(DrawsText("0 / 50"));
    ASSERT_TRUE(g.Press("ScoreMadnessPoster", "Content/btnPlay"));
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 20)) << "Play starts a deal once the poster has gone";
    EXPECT_FALSE(g.PanelActive("ScoreMadnessPoster"));

    // A won deal: its points pass the first stage, whose rewards are granted with the booking.
    const double coins = ClientManager::Instance().mUserData.Coin;
    WinDealInPlay(g);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(g.Until([&] { return ResultAckReady(g); }, 60 * 20));
    EXPECT_EQ(event.curScoreMadnessLevel, 1);
    EXPECT_EQ(event.waitRecieveLevels, std::vector<int>{0});
    EXPECT_EQ(ClientManager::Instance().gameProp.doubleScoreMinutes, 15);
    const int obtained = ActivityManager::ScoreMadnessFlag().currentObtainedScore;
    EXPECT_GT(obtained, 50);
    EXPECT_GE(ClientManager::Instance().mUserData.Coin, coins + 40);
    ASSERT_TRUE(g.Press("Result", "Content/Buttons/btnAck"));

    // Home: the points land on the bar, which fills to the stage's end and opens the
    // reward window with the box flying in from the bar.
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("ActivityGiftRewardUI"); }, 60 * 20))
        << g.State()["activePanels"].dump();
    EXPECT_TRUE(Helper::ScoreActivityCheckFlag) << "the queue waits for the bar";
    ASSERT_TRUE(g.Until([&] { return !g.Button("ActivityGiftRewardUI", "Content/BtnContinue").is_null(); }, 60 * 6));
    EXPECT_TRUE(event.waitRecieveLevels.empty()) << "emptied when the window opened";
    EXPECT_TRUE(DrawsText("40"));
    EXPECT_TRUE(DrawsText("15m"));
    ASSERT_TRUE(g.Press("ActivityGiftRewardUI", "Content/BtnContinue"));
    // The cards fly to their counters: the booster starts when its card lands.
    ASSERT_TRUE(g.Until([&] { return AdditionalPropManager::IsDoubelScoreOn(); }, 60 * 5));
    EXPECT_EQ(ClientManager::Instance().gameProp.doubleScoreMinutes, 0);
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("ActivityGiftRewardUI"); }, 60 * 5));

    // The next stage's reward flies in, the bar shows the points left over, and the home
    // screen takes taps again.
    ASSERT_TRUE(g.Until([&] { return HomeTakesTaps(g) && !Helper::ScoreActivityCheckFlag; }, 60 * 10))
        << g.State()["activePanels"].dump();
    g.Frames(60);
    ASSERT_TRUE(HomeBar());
    EXPECT_EQ(HomeBar()->_mLevel, 1);
    EXPECT_TRUE(DrawsText(std::to_string(obtained - 50) + " / 100000"));

    // The entry opens the stage list: stage 1 collected, stage 2 current; a tap on a stage
    // not yet collected shows its rewards in a bubble, the next touch closes it.
    ASSERT_TRUE(g.Press("Home", "ScoreMadnessEntry"));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("ScoreSpecific"); }, 60 * 2));
    g.Frames(30);
    auto* list = dynamic_cast<ScoreMadnessSpecific*>(UIManager::Instance().GetUI(UIPanelType::ScoreSpecific, false));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->RewardItems().size(), 3u) << "one row per configured stage";
    EXPECT_TRUE(list->RewardItems()[0]->isAlreadyGet);
    EXPECT_FALSE(list->RewardItems()[1]->isAlreadyGet);
    ASSERT_TRUE(g.Press("ScoreSpecific", "Content/List/Content/Row0/Bubble"));
    EXPECT_FALSE(list->mBubbleBox.Get()) << "a collected stage has no bubble";
    ASSERT_TRUE(g.Press("ScoreSpecific", "Content/List/Content/Row1/Bubble"));
    ASSERT_TRUE(list->mBubbleBox.Get());
    g.Frames(2);
    EXPECT_TRUE(DrawsText("Collect more Score to unlock this stage!"));
    ASSERT_TRUE(g.Press("ScoreSpecific", "Content/List/Content/Row2/Bubble"));
    EXPECT_TRUE(list->mBubbleBox.Get()) << "the next row's bubble replaces it";
    g.Back();
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("ScoreSpecific"); }, 60 * 2));
    EXPECT_FALSE(list->mBubbleBox.Get());
}

TEST_F(ScoreEventGame, TheRewardQueueGoesOnWhenTheWindowHasNothingToShowOrTheBarIsGone) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("ScoreMadnessPoster"); }, 60 * 30));
    ASSERT_TRUE(g.Until([&] { return g.Press("ScoreMadnessPoster", "Content/btnClose"); }, 60 * 2));
    ASSERT_TRUE(g.Until([&] { return HomeTakesTaps(g); }, 60 * 5));

    // Opened with no stage pending: it closes at once and its opener carries on.
    bool ran = false;
    UIManager::Instance().Show(UIPanelType::ActivityGiftRewardUI,
                               UIBase::Params{false, std::function<void()>([&] { ran = true; })});
    ASSERT_TRUE(g.Until([&] { return ran; }, 60 * 2));
    EXPECT_FALSE(g.PanelActive("ActivityGiftRewardUI"));

    // Points that land while the bar is hidden (or has gone) release the queue at once.
    Helper::ScoreActivityCheckFlag = true;
    ActivityManager::ShowHomeEntry(false);
    engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::CommonEvent::ItemGetAnimFinish,
                                 ItemType::scoreMadnessPoints, 0);
    EXPECT_FALSE(Helper::ScoreActivityCheckFlag);

    // A refresh cut short by the bar going away also lets go of the queue and the mask.
    ActivityManager::ShowHomeEntry(true);
    ScoreMadnessBar* bar = HomeBar();
    ASSERT_TRUE(bar);
    ClientManager::Instance().mScoreMadnessData.curScoreMadnessLevelScore = 40;
    Helper::ScoreActivityCheckFlag = true;
    ActivityManager::Instance().UpScoreMadnessPointInHome();
    ASSERT_TRUE(bar->Refreshing());
    g.Frames(3);
    engine::GameObject::Destroy(bar->gameObject());
    g.Frames(2);
    EXPECT_FALSE(Helper::ScoreActivityCheckFlag);
    EXPECT_TRUE(g.Until([&] { return HomeTakesTaps(g); }, 60 * 2));
}

}  // namespace
}  // namespace gametest

// The weekly score event played by taps: the poster at start-up, its Play button, a won
// deal whose points fly to the home bar, the bar filling past a stage, the stage reward
// window whose box opens and whose cards fly to their counters (the double-score card
// starting the booster), the stage list with its bubble and the countdown; and the home
// screen takes taps again however the event's flights end.
#include <tuple>

#include "Replay.h"
#include "data/CommonEvent.h"
#include "data/records/ClientManager.h"
#include "app/art/GameArt.h"
#include "effects/HelperFlyIcon.h"
#include "engine/art/ArtLibrary.h"
#include "engine/render/Screen.h"
#include "engine/resources/SpriteSheets.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "events/ActivityManager.h"
#include "events/ActivityRewardUI.h"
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
               "reward_001": ["icon_gift_lv4", "sm_reward_coin", "sm_reward_doublescore"],
               "reward_002": ["sm_reward_hint"], "reward_003": ["sm_reward_coin"]}})";

bool HomeTakesTaps(GameHarness& g) {
    const nlohmann::json b = g.Button("HomeFuncBar", "Content/Bottom/List/BtnHome/StartGame/Button");
    return g.PanelActive("Home") && !g.PanelActive("Result") && !b.is_null() && b["interactable"].get<bool>() &&
           b["reachable"].get<bool>();
}

ScoreMadnessBar* HomeBar() { return ActivityManager::HomeBar(false); }

// The screen point at the middle of a stage row's tappable area.
engine::Vector2 RowPoint(const ScoreMadnessSpecific& list, int row) {
    auto* rt = dynamic_cast<engine::RectTransform*>(list.RewardItems()[row]->transform()->Find("Bubble"));
    engine::Canvas* canvas = rt->gameObject()->GetComponentInParent<engine::Canvas>()->rootCanvas();
    const engine::UIScreenMapping map{engine::Screen::size(), canvas->scaleFactor()};
    const engine::Vector2 c = rt->rect().center();
    return map.ToScreen(rt->TransformPoint({c.x, c.y, 0}));
}

// Two low stages in a row: one win passes both. The picture folder is written as older
// designs wrote it, with a trailing "/".
constexpr const char* kLowStages = R"({
  "activitytime": {"starttime": "1,0", "endtime": "6,24"},
  "activity": {"name": "Score Madness", "score": [10, 10, 100000],
               "reward_001": ["coin,40", "doublescore,15"], "reward_002": ["hint,1"], "reward_003": ["coin,10"]},
  "resource": {"path": "Activity/ScoreMadness/",
               "reward_001": ["icon_gift_lv2", "sm_reward_coin", "sm_reward_doublescore"],
               "reward_002": ["sm_reward_hint"], "reward_003": ["sm_reward_coin"]}})";

class ScoreEventGame : public ::testing::Test {
protected:
    explicit ScoreEventGame(const char* design = kDesign) : design_(design) {}
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_score_game_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::Resources::SetOverride("Json/Activity/ScoreCollection", design_);
        // The event's pictures are looked up by name, as the game does.
        SolitaireMarlune::art::RegisterGameArt();
        engine::art::ArtLibrary::InstallSpriteProvider();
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
        engine::SpriteSheets::SetProvider(nullptr);
        engine::Resources::ClearOverrides();
        fs::remove_all(dir_);
    }
    const char* design_;
    fs::path dir_;
};

class ScoreEventGameLowStages : public ScoreEventGame {
protected:
    ScoreEventGameLowStages() : ScoreEventGame(kLowStages) {}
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
    // The box of a stage of several rewards is drawn in the four pictures of its kind, and
    // its lid has lifted off.
    auto* window =
        dynamic_cast<ActivityRewardUI*>(UIManager::Instance().GetUI(UIPanelType::ActivityGiftRewardUI, false));
    ASSERT_TRUE(window && window->giftBoxView.Get());
    const GiftBoxInActivityUI& box = *window->giftBoxView.Get();
    ASSERT_TRUE(box.img1.Get() && box.lid1.Get() && box.img3.Get() && box.lid2.Get());
    EXPECT_EQ(box.img1->sprite.sheet, "UI_New/Box_03");
    EXPECT_EQ(box.img1->sprite.name, "Img_box_01");
    EXPECT_EQ(box.lid1->sprite.name, "Img_boxlid_01");
    EXPECT_EQ(box.img3->sprite.name, "Img_boxlid_mask_01");
    EXPECT_EQ(box.lid2->sprite.name, "Img_bow");
    EXPECT_TRUE(window->isBox);
    EXPECT_EQ(window->rewardItems.size(), 2u);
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
    // Taps read by the list itself: a collected stage opens nothing, one not yet collected
    // opens its bubble, and the next touch closes it before the next row opens its own.
    g.Tap(RowPoint(*list, 0));
    EXPECT_FALSE(list->mBubbleBox.Get()) << "a collected stage has no bubble";
    g.Tap(RowPoint(*list, 1));
    ASSERT_TRUE(list->mBubbleBox.Get());
    g.Frames(2);
    EXPECT_TRUE(DrawsText("Collect more Score to unlock this stage!"));
    engine::GameObject* first = list->mBubbleBox.Get();
    g.Tap(RowPoint(*list, 2));
    EXPECT_TRUE(list->mBubbleBox.Get() && list->mBubbleBox.Get() != first) << "the next row's bubble replaces it";
    g.Frames(2);
    // A press released 4 pixels away dragged the list and opens nothing; 3 pixels is a tap.
    // A touch outside the list closes the bubble.
    using Touch = TouchBase::TouchBaseType;
    const engine::Vector2 p = RowPoint(*list, 1);
    for (const auto& [dx, dy, opens] :
         {std::tuple{4.f, 0.f, false}, {0.f, -4.f, false}, {3.f, 0.f, true}, {0.f, 3.f, true}}) {
        list->OnTouched(0, Touch::TouchBegan, {p.x, p.y, 0});
        EXPECT_FALSE(list->mBubbleBox.Get()) << "a touch that begins closes the bubble";
        list->OnTouched(0, Touch::TouchFinished, {p.x + dx, p.y + dy, 0});
        EXPECT_EQ(list->mBubbleBox.Get() != nullptr, opens) << dx << "," << dy;
    }
    g.Frames(2);
    list->OnTouched(0, Touch::TouchBegan, {2, 2, 0});
    EXPECT_FALSE(list->mBubbleBox.Get());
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

// The dormant ocean race's panel, which nothing opens yet: its opponents from the template
// and its ways out.
TEST_F(ScoreEventGame, TheOceanRacePanelShowsItsOpponentsAndCloses) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("ScoreMadnessPoster"); }, 60 * 30));
    ASSERT_TRUE(g.Until([&] { return g.Press("ScoreMadnessPoster", "Content/btnClose"); }, 60 * 2));
    ASSERT_TRUE(g.Until([&] { return HomeTakesTaps(g); }, 60 * 5));
    UIManager::Instance().Show(UIPanelType::OceanRace);
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("OceanRace"); }, 60 * 2));
    g.Frames(30);
    EXPECT_TRUE(DrawsText("Coral"));
    EXPECT_TRUE(DrawsText("Pearl"));
    ASSERT_TRUE(g.Press("OceanRace", "Content/Center/Box/btnClose"));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("OceanRace"); }, 60 * 2));
    UIManager::Instance().Show(UIPanelType::OceanRace);
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("OceanRace"); }, 60 * 2));
    g.Frames(30);
    g.Back();
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("OceanRace"); }, 60 * 2));
    EXPECT_TRUE(g.Until([&] { return HomeTakesTaps(g); }, 60 * 2));
}

TEST_F(ScoreEventGameLowStages, PointsPastSeveralStagesRefreshTheBarThenShowEveryRewardWithoutFlyIn) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("ScoreMadnessPoster"); }, 60 * 30));
    ASSERT_TRUE(g.Until([&] { return g.Press("ScoreMadnessPoster", "Content/btnClose"); }, 60 * 2));
    ASSERT_TRUE(g.Until([&] { return HomeTakesTaps(g); }, 60 * 5));
    ScoreMadnessBar* bar = HomeBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->_mLevel, 0);

    // A won deal's 25 points pass stages 1 and 2 (10 each) and leave 5 on stage 3; they land
    // on the bar, which fills and empties once per stage, then shows the rest.
    const ScoreMadnessData& event = ClientManager::Instance().mScoreMadnessData;
    ActivityManager::Instance().AddActivityScore(25);
    EXPECT_EQ(event.curScoreMadnessLevel, 2);
    EXPECT_EQ(event.waitRecieveLevels, (std::vector<int>{0, 1}));
    Helper::ScoreActivityCheckFlag = true;
    ActivityManager::Instance().UpScoreMadnessPointInHome();
    ASSERT_TRUE(bar->Refreshing());
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("ActivityGiftRewardUI"); }, 60 * 10));
    EXPECT_EQ(bar->_mLevel, 2);
    EXPECT_TRUE(DrawsText("5 / 100000"));

    // Both stages' rewards stand on one line (the box picture skipped), without fly-in.
    auto* window =
        dynamic_cast<ActivityRewardUI*>(UIManager::Instance().GetUI(UIPanelType::ActivityGiftRewardUI, false));
    ASSERT_TRUE(window);
    ASSERT_TRUE(g.Until([&] { return window->ContinueShown(); }, 60 * 3));
    EXPECT_FALSE(window->isAnim);
    EXPECT_FALSE(window->isBox);
    ASSERT_EQ(window->rewardItems.size(), 3u);
    std::vector<std::string> pictures;
    for (auto& card : window->rewardItems)
        pictures.push_back(
            card->transform()->Find("Content/Reward")->gameObject()->GetComponent<engine::Image>()->sprite.name);
    EXPECT_EQ(pictures, (std::vector<std::string>{"sm_reward_coin", "sm_reward_doublescore", "sm_reward_hint"}));
    ASSERT_TRUE(g.Press("ActivityGiftRewardUI", "Content/BtnContinue"));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("ActivityGiftRewardUI"); }, 60 * 5));
    EXPECT_TRUE(AdditionalPropManager::IsDoubelScoreOn()) << "the booster's card landed";
    ASSERT_TRUE(g.Until([&] { return HomeTakesTaps(g) && !Helper::ScoreActivityCheckFlag; }, 60 * 5));
    EXPECT_TRUE(DrawsText("5 / 100000")) << "no emptied bar after a window without fly-in";
}

}  // namespace
}  // namespace gametest

// The guide fish's tours of the home screen through the whole game, headless: each
// tour from the message that starts it to its end, with the touch mask down and the
// lesson's state saved; a tour interrupted by a panel, a click, the start button or a
// kill and restart leaves the player able to tap and the fish swimming freely again.
#include "GameHarness.h"
#include "Replay.h"
#include "aquarium/FishBase.h"
#include "aquarium/FishGuide.h"
#include "data/records/ClientManager.h"
#include "effects/ChatItem.h"
#include "effects/HelperTips.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/ui/UIManager.h"
#include "screens/GuideController.h"
#include "screens/GuideManager.h"

namespace gametest {
namespace {

using GuideState = Assets::Scripts::Guide::Data::GuideState;

class FishTour : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_tours_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A player with the guide fish (table id 1) and one more fish, `deals` won deals
    // and the feeding lesson still to come; the game is started again and shows home.
    void StartAtHome(GameHarness& g, int deals) {
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        (void)client.AddFish(3);
        (void)client.AddFish(1);
        client.SaveFishData();
        client.mGameEventData.completeDeals = deals;
        client.SaveGameEventData();
        client.mUserData.FishFoodNum = 3;
        client.SaveUserData();
        // A player this far has freed the caged fish before.
        client.guideData.unlockFish = GuideController::GuideState::FINISHED;
        client.SaveGuideData();
        g.Stop(false);
        Restart(g);
    }
    void Restart(GameHarness& g) {
        g.Start();
        WaitForHome(g);
        g.Frames(60 * 6);  // the school has swum in
    }
    static FishBase* GuideFish() {
        if (FishBase::fishDict)
            for (const auto& [uid, f] : *FishBase::fishDict)
                if (f && !f->isDestroyed() && f->Info().id == 1) return f;
        return nullptr;
    }
    static std::string GuideFishState(GameHarness& g) {
        const nlohmann::json state = g.State();
        for (const auto& f : state["tank"]["fish"])
            if (f["id"] == 1) return f["state"];
        return "";
    }
    static ChatItem* Bubble() {
        FishBase* fish = GuideFish();
        engine::GameObject* go = fish && fish->fishGuide() ? fish->fishGuide()->mChatFrame.Get() : nullptr;
        return go && go->activeInHierarchy() ? go->GetComponent<ChatItem>() : nullptr;
    }
    static std::string BubbleText() {
        ChatItem* chat = Bubble();
        return chat && chat->content ? chat->content->text : "";
    }
    // Runs until the guide fish has walked its whole path.
    static bool Arrived(GameHarness& g) {
        return g.Until([] {
            FishBase* f = GuideFish();
            return f && f->fishGuide() && !f->fishGuide()->mStartGuide && f->fishGuide()->targetPosIndex > 0;
        });
    }
    // The first freed fish has swum into the tank: the lesson sends "FirstFishFreeGuide".
    static void FreedFishArrives() { engine::Messenger::Broadcast("FishMoveFinished"); }
    static bool ThanksFlag() { return GuideManager::Instance().GetGuideEvent(GuideManager::GuideEvent::GuideToSayThx); }
    fs::path dir_;
};

TEST_F(FishTour, PlayTourLiftsOnlyTheStartButtonAndEveryWayOutTakesTheMaskDown) {
    GameHarness g(dir_);
    StartAtHome(g, 1);
    FreedFishArrives();
    EXPECT_TRUE(Helper::IsTouchMaskShown());
    EXPECT_EQ(GuideFishState(g), "guide");
    EXPECT_EQ(GuideController::Instance().guideFishID, GuideFish()->fishUid());
    EXPECT_EQ(ClientManager::Instance().guideData.firstFishFree, GuideState::FINISHED);
    // The flag is saved at once, so a kill during the tour never starts it again.
    EXPECT_TRUE(ThanksFlag());

    // 60 path points, one a step; then the bubble and the lifted start button.
    ASSERT_TRUE(Arrived(g));
    g.Frames(60);
    EXPECT_EQ(GuideFish()->fishGuide()->targetPosIndex, FishGuide::kQuadraticPoints);
    EXPECT_EQ(BubbleText(), FishGuide::LocalText("tips.fish.speak.play.level"));
    EXPECT_TRUE(Helper::IsTouchMaskShown());
    EXPECT_TRUE(g.Button("HomeFuncBar", "Content/Bottom/List/BtnHome/StartGame/Button")["reachable"].get<bool>());

    // The player taps the only thing left to tap: the deal starts with the mask down.
    ASSERT_TRUE(g.Press("HomeFuncBar", "Content/Bottom/List/BtnHome/StartGame/Button"));
    EXPECT_FALSE(Helper::IsTouchMaskShown());
    ASSERT_TRUE(g.Until([&] { return g.State()["sceneState"] == "game"; }));
    EXPECT_NE(GuideFishState(g), "guide");
}

TEST_F(FishTour, AFishFreedDuringADealGetsNoTourAndTheDealStaysTappable) {
    GameHarness g(dir_);
    StartAtHome(g, 3);
    ASSERT_TRUE(g.Press("HomeFuncBar", "Content/Bottom/List/BtnHome/StartGame/Button"));
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 20));
    FreedFishArrives();
    EXPECT_FALSE(Helper::IsTouchMaskShown());
    EXPECT_NE(GuideFishState(g), "guide");
    EXPECT_TRUE(GuideController::Instance().guideFishID.empty());
}

TEST_F(FishTour, PlayTourLeftAloneTakesTheLiftAndTheMaskDownAfterTheLongIdle) {
    GameHarness g(dir_);
    StartAtHome(g, 3);
    FreedFishArrives();
    ASSERT_TRUE(Arrived(g));
    g.Frames(30);
    ASSERT_TRUE(Helper::IsTouchMaskShown());
    engine::Messenger::Broadcast("LongTimeNoOperateInHome");
    EXPECT_FALSE(Helper::IsTouchMaskShown());
}

TEST_F(FishTour, FeedingTourShowsTheFeedButtonAndAClickAnywhereEndsIt) {
    GameHarness g(dir_);
    StartAtHome(g, 4);
    // Back home after the fourth win: the queues run empty and the lesson starts.
    engine::Messenger::Broadcast("PopUIFinished");
    EXPECT_EQ(ClientManager::Instance().guideData.feedFish, GuideState::FINISHED);
    EXPECT_EQ(GuideController::Instance().guideName, "feedFish");
    EXPECT_EQ(GuideFishState(g), "guide");
    ASSERT_TRUE(Arrived(g));
    EXPECT_EQ(GuideFish()->fishGuide()->targetPosIndex, FishGuide::kCubicPoints);
    EXPECT_EQ(GuideController::Instance().guideName, "");
    g.Frames(30);
    EXPECT_EQ(BubbleText(), FishGuide::LocalText("tips.fish.speak.hungry"));
    EXPECT_FALSE(g.Button("Home", "Content/btnFeed").is_null());
    g.Frames(60 * 5);
    EXPECT_FALSE(Helper::IsTouchMaskShown());
    EXPECT_EQ(GuideFishState(g), "guide");  // it waits for the player

    g.Tap({200, 1000});
    EXPECT_EQ(GuideFishState(g), "wander");
    EXPECT_EQ(Bubble(), nullptr);
    EXPECT_TRUE(GuideController::Instance().guideFishID.empty());
}

TEST_F(FishTour, AfterTheFeedingTourTheFeedButtonFeedsTheFishItPointedAt) {
    GameHarness g(dir_);
    StartAtHome(g, 4);
    engine::Messenger::Broadcast("PopUIFinished");
    ASSERT_TRUE(Arrived(g));
    g.Frames(60 * 3);
    ASSERT_TRUE(g.Press("Home", "Content/btnFeed"));
    EXPECT_TRUE(GuideController::Instance().guideFishID.empty());
    EXPECT_EQ(ClientManager::Instance().mUserData.FishFoodNum, 2);
    ASSERT_TRUE(g.Until([] { return GuideFish()->GetFishData().hunger > 0; }, 60 * 20)) << "the guide fish eats";
}

TEST_F(FishTour, LeaderboardAndDecorationToursSpeakTheirLinesAndAnnounceTheirButtons) {
    struct Case {
        const char* start;
        const char* announced;
        const char* line;
    };
    for (const Case& c : {Case{"LeaderBoardGuide", "ShowLeaderBoardGuide", FishGuide::kLeaderBoardText},
                          Case{"CheckSceneGuide", "ShowSceneBtnGuide", FishGuide::kSceneText}}) {
        SCOPED_TRACE(c.start);
        GameHarness g(dir_);
        StartAtHome(g, 5);
        int announced = 0;
        engine::Messenger::AddListener<>(
            c.announced, [&] { ++announced; }, &announced);
        engine::Messenger::Broadcast(c.start);
        EXPECT_EQ(GuideFishState(g), "guide");
        ASSERT_TRUE(Arrived(g));
        EXPECT_EQ(announced, 1);
        EXPECT_EQ(BubbleText(), c.line);
        // The tour ran to a point of the tank in front of its button, in view.
        const engine::Vector3 p = GuideFish()->trans()->position();
        EXPECT_FLOAT_EQ(p.z, FishGuide::kTourDepth);
        EXPECT_LT(p.y, 0);
        EXPECT_FALSE(Helper::IsTouchMaskShown());
        engine::Messenger::RemoveOwner(&announced);
        g.Stop(false);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
}

TEST_F(FishTour, APanelOverTheHomeScreenEndsATourAtTheNextStep) {
    GameHarness g(dir_);
    StartAtHome(g, 5);
    FreedFishArrives();
    g.Frames(20);  // half-way along the path
    ASSERT_TRUE(GuideFish()->fishGuide()->mStartGuide);
    // A pop-up arrives over the home screen.
    UIManager::Instance().Show(UIPanelType::Setting);
    g.Frames(2);
    EXPECT_EQ(GuideFishState(g), "wander");
    EXPECT_FALSE(GuideFish()->fishGuide()->mStartGuide);
    EXPECT_FALSE(Helper::IsTouchMaskShown());
    EXPECT_TRUE(GuideController::Instance().guideFishID.empty());
}

TEST_F(FishTour, AKillDuringATourRestartsWithTheMaskDownTheFishFreeAndNoSecondTour) {
    GameHarness g(dir_);
    StartAtHome(g, 1);
    FreedFishArrives();
    // Killed while the fish points at the lifted start button under the raised mask.
    ASSERT_TRUE(Arrived(g));
    g.Frames(60 * 3);
    ASSERT_TRUE(Helper::IsTouchMaskShown());
    g.Stop(true);
    Restart(g);
    EXPECT_FALSE(Helper::IsTouchMaskShown());
    EXPECT_EQ(GuideFishState(g), "wander");
    EXPECT_TRUE(GuideController::Instance().guideFishID.empty());
    EXPECT_EQ(ClientManager::Instance().guideData.firstFishFree, GuideState::FINISHED);
    EXPECT_TRUE(ThanksFlag());
    EXPECT_TRUE(g.Button("HomeFuncBar", "Content/Bottom/List/BtnHome/StartGame/Button")["reachable"].get<bool>());
    FreedFishArrives();  // another freed fish later: the lesson is done, no second tour
    g.Frames(10);
    EXPECT_EQ(GuideFishState(g), "wander");
    EXPECT_FALSE(Helper::IsTouchMaskShown());
}

}  // namespace
}  // namespace gametest

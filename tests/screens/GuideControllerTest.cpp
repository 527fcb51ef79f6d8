/*
 * Drives the guide controller only through broadcast messages and checks what it sends back and
 * what it records. The fixture counts the outgoing start messages, while the lesson states and the
 * number of completed deals live in ClientManager. A test sets the deal count, initialises the
 * controller, broadcasts game moments and then compares states and counts. Tests that imitate a
 * new run reset the singletons, then load the config, initialise ClientManager and start the
 * controller again, in that order.
 */
#include "screens/GuideController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/codec/RecordJson.h"
#include "data/records/ClientManager.h"
#include "engine/events/Messenger.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/data/DataTestSupport.h"

namespace {

using GS = GuideController::GuideState;
using M = engine::Messenger;

// Counts the start messages the controller broadcasts.
class GuideControllerTest : public ::testing::Test, public data_test::DataFixture {
protected:
    // The listeners are registered under this fixture as owner. Each captures its name as a
    // pointer, which stays valid because the names are string literals.
    void SetUp() override {
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
        for (const char* name : {"UnlockFishGuide", "FirstFishFreeGuide", "FeedFishGuide", "LeaderBoardGuide",
                                 "CheckSceneGuide", "FishtankHelperGuide", "MoveHowToPlayUIToHelperBtn"})
            M::AddListener<>(name, [this, name] { ++sent[name]; }, this);
    }
    // The listeners capture this, so they must go before the fixture is destroyed, or a later
    // broadcast would write into a dead map.
    void TearDown() override { M::RemoveOwner(this); }

    // Starts the controller as a run would: created, then initialised.
    GuideController& Start(int completedDeals) {
        // Counts finished deals, so 0 means the first deal is being played and 1 the second.
        ClientManager::Instance().mGameEventData.completeDeals = completedDeals;
        GuideController& g = GuideController::Instance();
        g.Init();
        return g;
    }
    // The lesson states as they are saved under "GuideData".
    static std::string Saved() { return engine::PlayerPrefs::GetString("GuideData", ""); }
    // Looked up on each call, so no reference is held across a reset of the singletons.
    static Assets::Scripts::Guide::Data::GuideData& Data() { return ClientManager::Instance().guideData; }

    // Reading a name that was never sent inserts it with 0, so expecting 0 needs no earlier entry.
    std::map<std::string, int> sent;
};

TEST_F(GuideControllerTest, TheCagedFishGuideStartsAtTheFirstQuietMomentAndRepeatsUntilAFishIsFreed) {
    Start(0);
    M::Broadcast("HomeUIShow");
    EXPECT_EQ(sent["UnlockFishGuide"], 0);  // not reached yet
    M::Broadcast("PopUIFinished");
    EXPECT_EQ(Data().unlockFish, GS::START);
    EXPECT_NE(Saved().find("\"unlockFish\":1"), std::string::npos) << Saved();
    M::Broadcast("HomeUIShow");
    M::Broadcast("HomeUIShow");
    // One from PopUIFinished, which opened the lesson, and one from each of the two HomeUIShow
    // after it.
    EXPECT_EQ(sent["UnlockFishGuide"], 3);
    M::Broadcast("UnlockFish");
    EXPECT_EQ(Data().unlockFish, GS::FINISHED);
    M::Broadcast("HomeUIShow");
    M::Broadcast("PopUIFinished");
    EXPECT_EQ(sent["UnlockFishGuide"], 3);
}

TEST_F(GuideControllerTest, TheFeedingTourComesAtExactlyFourDeals) {
    struct Case {
        int deals;
        GS after;
        int tours;
    };
    // Three deals leave the lesson open without a tour, four run it, and seven close it silently
    // because the moment has passed.
    for (const Case c : {Case{3, GS::START, 0}, Case{4, GS::FINISHED, 1}, Case{7, GS::FINISHED, 0}}) {
        SCOPED_TRACE(c.deals);
        // Both the singletons and the saved records are cleared, or the FINISHED state of the
        // four-deal case would carry over into the seven-deal case. The listeners are not added
        // again, so the expected tour relies on them outliving the reset.
        engine::SingletonRegistry::ResetAll();
        engine::PlayerPrefs::DeleteAll();
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
        sent.clear();
        Start(c.deals);
        M::Broadcast("PopUIFinished");
        // The second broadcast shows that the tour does not repeat at the same deal count.
        M::Broadcast("PopUIFinished");
        EXPECT_EQ(Data().feedFish, c.after);
        EXPECT_EQ(sent["FeedFishGuide"], c.tours);
    }
}

TEST_F(GuideControllerTest, PropLessonsRunInTheirOwnDealOnlyAndFinishedLessonsGetNoListener) {
    // The hint lesson: at the start of the second deal only.
    GuideController& g = Start(1);
    M::Broadcast("GamePrepareFinished");
    EXPECT_TRUE(g.doingGuide);
    EXPECT_EQ(Data().hintPropUse, GS::FINISHED);
    // Cleared by hand so that the next broadcast would be seen if it started the lesson again.
    g.doingGuide = false;
    M::Broadcast("GamePrepareFinished");
    EXPECT_FALSE(g.doingGuide);  // once

    // The undo lesson: in the third deal, after the first effective tap.
    ClientManager::Instance().mGameEventData.completeDeals = 1;
    // One deal too early: the tap must leave the lesson locked rather than use it up.
    M::Broadcast("TapEffectiveCard");
    EXPECT_FALSE(g.doingGuide);
    EXPECT_EQ(Data().undoPropUse, GS::LOCK);
    // Raised without another Init, so the controller has to read the deal count when the message
    // arrives.
    ClientManager::Instance().mGameEventData.completeDeals = 2;
    M::Broadcast("TapEffectiveCard");
    EXPECT_TRUE(g.doingGuide);
    EXPECT_EQ(Data().undoPropUse, GS::FINISHED);
}

TEST_F(GuideControllerTest, APlayerPastALessonsMomentFinishesItWithoutSeeingIt) {
    // Five completed deals lie beyond the hint lesson's 1 and the undo lesson's 2, so both close
    // without setting doingGuide.
    GuideController& g = Start(5);
    M::Broadcast("GamePrepareFinished");
    M::Broadcast("TapEffectiveCard");
    EXPECT_FALSE(g.doingGuide);
    EXPECT_EQ(Data().hintPropUse, GS::FINISHED);
    EXPECT_EQ(Data().undoPropUse, GS::FINISHED);
    // The leaderboard tour: exactly 999 deals; a panel visit before that finishes it for good.
    M::Broadcast("PopUIFinished");
    EXPECT_EQ(Data().leaderBoard, GS::START);
    M::Broadcast("FinishLeaderBoardGuide");
    EXPECT_EQ(Data().leaderBoard, GS::FINISHED);
    // At 999 deals the tour would normally start; only the FINISHED state from the panel visit
    // holds it back.
    ClientManager::Instance().mGameEventData.completeDeals = 999;
    M::Broadcast("PopUIFinished");
    EXPECT_EQ(sent["LeaderBoardGuide"], 0);
}

TEST_F(GuideControllerTest, TheLeaderboardTourRunsOnceAtDeal999) {
    Start(999);
    M::Broadcast("PopUIFinished");
    M::Broadcast("PopUIFinished");
    EXPECT_EQ(sent["LeaderBoardGuide"], 1);
    EXPECT_EQ(Data().leaderBoard, GS::FINISHED);
}

TEST_F(GuideControllerTest, OneTimeToursFireOnceAndAResumedFirstFishLessonFinishesWithoutATour) {
    Start(0);
    M::Broadcast("NewBuildingAnimFinished");
    M::Broadcast("NewBuildingAnimFinished");
    EXPECT_EQ(sent["CheckSceneGuide"], 1);
    EXPECT_EQ(Data().checkScene, GS::FINISHED);
    M::Broadcast("FishtankUIShow");
    M::Broadcast("FishtankUIShow");
    EXPECT_EQ(sent["FishtankHelperGuide"], 1);
    M::Broadcast("HowToPlayUIHide");
    M::Broadcast("HowToPlayUIHide");
    EXPECT_EQ(sent["MoveHowToPlayUIToHelperBtn"], 1);
    EXPECT_EQ(Data().howToPlay, GS::FINISHED);

    // The first freed fish: a new lesson starts the tour; the director's answer finishes it.
    M::Broadcast("FishMoveFinished");
    EXPECT_EQ(sent["FirstFishFreeGuide"], 1);
    // Sending the tour only opens the lesson; it stays at START until FinishFirstFishFree arrives,
    // which is what makes an interrupted tour recognisable later.
    EXPECT_EQ(Data().firstFishFree, GS::START);
    M::Broadcast("FinishFirstFishFree");
    EXPECT_EQ(Data().firstFishFree, GS::FINISHED);
    M::Broadcast("FishMoveFinished");
    EXPECT_EQ(sent["FirstFishFreeGuide"], 1);

    // A run that stopped in the middle of that tour: the next arrival finishes it, no tour.
    Data().firstFishFree = GS::START;
    // The assignment above changes only the record in memory, so it must be saved before the reset
    // discards it.
    ClientManager::Instance().SaveGuideData();
    // PlayerPrefs is deliberately not cleared here, since the new run has to load the interrupted
    // state from it.
    engine::SingletonRegistry::ResetAll();
    ASSERT_TRUE(LoadConfig());
    ASSERT_TRUE(ClientManager::Instance().Init());
    // Proves the state was really loaded; otherwise the steps below would not be testing a resumed
    // lesson.
    ASSERT_EQ(Data().firstFishFree, GS::START);
    Start(0);
    M::Broadcast("FishMoveFinished");
    // The counter was not cleared at the restart, so this 1 is still the tour from the first run.
    EXPECT_EQ(sent["FirstFishFreeGuide"], 1);
    EXPECT_EQ(Data().firstFishFree, GS::FINISHED);
    EXPECT_EQ(Data().checkScene, GS::FINISHED);  // saved states survive the restart
}

}  // namespace

// Fish talk on fish of a small tank, frame by frame: the random-interval timer, a
// line in passing only from a fish in front, a stopping line that holds its fish and
// hands it back to `wander`, a face-to-face line that brings the nearest fish to the
// viewer first (and lets go of a fish sent away on its way), and bubbles that stay with
// their own fish.
#include <gtest/gtest.h>

#include <cmath>

#include "aquarium/BehaviorManager.h"
#include "aquarium/FishBase.h"
#include "aquarium/FishEatFlag.h"
#include "aquarium/TalkManager.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/ChatItem.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameController.h"
#include "framework/ScheduleManager.h"
#include "framework/ViewManager.h"
#include "framework/ui/UIManager.h"
#include "tests/data/DataTestSupport.h"
#include "tests/engine/ui/UITestHarness.h"

namespace {

using engine::Vector3;

// The talk table of these tests: one line per way of showing, in its own situation.
constexpr const char* kLines =
    "id,chinese,english,scene,mood,state\n"
    "1,,Nice to see you!,story,happily,wherever\n"
    "2,,<b>Hello</b> up close!,encounterfish,question,facetoface\n"
    "3,,I'm peckish.,hungry,unhappy,whereverbutstatic\n"
    "4,,Yawn!,wakeup,genty,whereverbutstatic\n";

// A small tank with a canvas for the bubbles and a four-line talk table, run by the harness in
// whole frames. Since each scene has just one line, the text a fish says also tells which line was
// picked.
class Talk : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
        std::string error;
        for (const auto& l : DataManager::Loaders()) {
            // The loader is found by name and fed the text above, so the lines pass through the
            // real table parsing.
            if (l.name == std::string("LoadFishTalkMessageConfig")) {
                ASSERT_TRUE(l.process(DataManager::Instance(), kLines, error)) << error;
            }
        }
        schedule = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        // With no start-up steps and the ready flag set, the manager's frames only tick what the
        // tests create.
        schedule->SetStartupSteps({});
        schedule->SetInitedForTest(true);
        ASSERT_TRUE(ViewManager::Instance().Init().Result());
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0, 0, -10});
        GameController& gc = GameController::Instance();
        gc.mainCamera = cam->AddComponent<engine::Camera>();
        gc.mConfinePos = {3, 5.77f};
        gc.mSceneState = eSceneState::main;  // the home tank, where the swimming rules move the fish
        gc.fishPart = engine::GameObject::Create("FishPart");
        // The canvas and the parts below it get a RectTransform in place of the plain transform,
        // because bubbles are placed in canvas coordinates.
        engine::GameObject* canvas =
            engine::GameObject::Create("UICanvas", nullptr, std::make_unique<engine::RectTransform>());
        canvas->AddComponent<engine::Canvas>();
        gc.HungerBarPart =
            engine::GameObject::Create("HungerBarPart", canvas->transform(), std::make_unique<engine::RectTransform>());
        gc.BehaviorPart =
            engine::GameObject::Create("BehaviorPart", canvas->transform(), std::make_unique<engine::RectTransform>());
        // Seeded after the objects are made, so random draws during the set-up do not shift those
        // of the test.
        engine::Random::InitState(11);
        h.Frame();
    }
    // The view manager outlives a test; bubbles left in its cache would be handed to the next one
    // and spoil its cache count.
    void TearDown() override { ViewManager::Instance().DestroyFreeCaches(); }

    // A wandering fish placed at `at`.
    FishBase* Fish(const std::string& uid, Vector3 at) {
        FishData data(uid, 1, uid);
        data.eatTime = "0";
        ClientManager::Instance().mFishDataDict.Set(uid, data);
        FishInfo info;
        info.id = 1;
        FishBase* fish = FishBase::CreateInstance(info, data);
        // Creation leaves a fish beyond a side edge in its entry state. The place is set first and
        // the state second, so the wandering starts from `at`.
        fish->trans()->SetLocalPosition(at);
        fish->SetState(eFishState::wander);
        return fish;
    }
    // Counts the bubbles that really show: one that is active itself but sits under a hidden
    // parent is left out.
    static int ActiveBubbles() {
        int n = 0;
        for (engine::Transform* view : GameController::Instance().BehaviorPart->transform()->children())
            if (auto* chat = view->gameObject()->GetComponentInChildren<ChatItem>();
                chat && chat->gameObject()->activeInHierarchy())
                ++n;
        return n;
    }
    // The text over a fish, or an empty string both when it owns no bubble and when its bubble is
    // hidden.
    static std::string Said(FishBase* fish) {
        ChatItem* chat = fish->chatFrame();
        return chat && chat->gameObject()->activeInHierarchy() ? chat->content->text : "";
    }

    uitest::Harness h;
    ScheduleManager* schedule = nullptr;
    TalkManager& talk() { return TalkManager::Instance(); }
};

TEST(TalkTimer, DrawsItsIntervalFirstAndFiresOnTheStepThatFindsItReached) {
    float time = 0, standard = 0;
    int fired = 0;
    const auto cb = [&] { ++fired; };
    // The first call finds no interval yet: it draws one between half the maximum and the maximum,
    // here 30 to 60, and then adds its own step.
    BehaviorManager::DailyBehaviorTimer(0.5f, 60, time, standard, cb);
    EXPECT_GE(standard, 30);
    EXPECT_LE(standard, 60);
    EXPECT_FLOAT_EQ(time, 0.5f);
    // Steps until the count reaches the interval; the step that finds it there fires.
    const float first = standard;
    int steps = 1;
    // The timer compares before it adds, so the call that brings the count up to the interval does
    // not fire; the next one does. With an interval of 30.2 the count reaches 30.5 after 61 calls
    // and the 62nd fires.
    while (time < first) {
        BehaviorManager::DailyBehaviorTimer(0.5f, 60, time, standard, cb);
        ++steps;
    }
    EXPECT_EQ(fired, 0);
    BehaviorManager::DailyBehaviorTimer(0.5f, 60, time, standard, cb);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(time, 0) << "the firing step adds nothing";
    EXPECT_GE(standard, 30);
    EXPECT_LE(standard, 60);
    // Steps of 0.5 add up exactly in binary, so the number of calls can be compared without a
    // tolerance: 30.2 / 0.5 = 60.4 gives 61.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(first / 0.5f)));
}

TEST_F(Talk, ALineInPassingComesOnlyFromAWanderingFishInFront) {
    // The camera looks from z = -10, so a positive z is the far half of the tank, from which no
    // line in passing is spoken.
    FishBase* back1 = Fish("1", {0, 0, 2});
    FishBase* back2 = Fish("2", {1, 0, 3});
    // A null fish leaves the choice of speaker to the manager, and the null callback means nobody
    // is told of the end.
    talk().StartTalk(TalkScene::story, nullptr, nullptr);
    EXPECT_EQ(ActiveBubbles(), 0) << "every wandering fish is behind the middle";

    FishBase* front = Fish("3", {0, 1, -2});
    talk().StartTalk(TalkScene::story, nullptr, nullptr);
    EXPECT_EQ(Said(front), "Nice to see you!");
    EXPECT_EQ(Said(back1) + Said(back2), "");
    EXPECT_EQ(front->State(), eFishState::wander) << "a line in passing does not stop the fish";
    // The fish speaking is busy: a second line finds no one else in front.
    talk().StartTalk(TalkScene::story, nullptr, nullptr);
    EXPECT_EQ(ActiveBubbles(), 1);
    h.Seconds(3.5);
    EXPECT_EQ(ActiveBubbles(), 0) << "the bubble goes after its lifetime";
    // Once its bubble has gone the fish is free to be picked again.
    EXPECT_FALSE(front->GetIsAnyFrameActive());
}

TEST_F(Talk, AStoppingLineHoldsItsFishUnderAFollowingBubbleThenLetsItWander) {
    FishBase* fish = Fish("1", {0, 0, -1});
    int ended = 0;
    // The same counter goes into all three calls. The two that are turned down must not run their
    // callback, which the check for 0 further down would show.
    talk().StartTalk(TalkScene::hungry, nullptr, [&] { ++ended; });
    EXPECT_EQ(ActiveBubbles(), 0) << "a stopping line needs its fish";

    ASSERT_NE(fish->eatFlag(), nullptr);
    // The hunger frame is switched on by hand, so the refusal can be tested without making the
    // fish hungry.
    engine::Transform* hungerFrame = fish->eatFlag()->mHungerFrame.Get();
    ASSERT_NE(hungerFrame, nullptr);
    hungerFrame->gameObject()->SetActive(true);
    talk().StartTalk(TalkScene::hungry, fish, [&] { ++ended; });
    EXPECT_EQ(ActiveBubbles(), 0) << "a fish showing its hunger frame says nothing";
    fish->eatFlag()->HideHungerFrame();

    talk().StartTalk(TalkScene::hungry, fish, [&] { ++ended; });
    EXPECT_EQ(Said(fish), "I'm peckish.");
    EXPECT_EQ(fish->State(), eFishState::behavior);
    // The held fish must not drift at all, hence the exact comparison half a second later.
    const Vector3 held = fish->trans()->localPosition();
    h.Seconds(0.5);
    EXPECT_EQ(fish->trans()->localPosition(), held);
    // The bubble sits over the fish where the fish puts it, moved along with it.
    ChatItem* chat = fish->chatFrame();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->mView->trans()->localPosition(), fish->ChatFramePos());
    // Moved by hand, since a held fish does not swim; the bubble has to take up its new place
    // within a few frames.
    fish->trans()->SetLocalPosition(held + Vector3{1, 0.5f, 0});
    h.Seconds(0.1);
    EXPECT_EQ(chat->mView->trans()->localPosition(), fish->ChatFramePos());
    EXPECT_GT(fish->ChatFramePos().y, fish->GetCurUIScreenPos({0, 0}).y) << "above the fish";
    EXPECT_EQ(ended, 0);

    h.Seconds(1.5);  // 1.5 s and the out animation
    EXPECT_EQ(ActiveBubbles(), 0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(fish->State(), eFishState::wander);
    h.Seconds(2);
    EXPECT_NE(fish->trans()->localPosition(), held + Vector3(1, 0.5f, 0)) << "swims on to a new target";
    // Two more seconds have passed, so this shows that the end is not reported a second time.
    EXPECT_EQ(ended, 1);
}

TEST_F(Talk, AFishThatWakesUpSaysSoAndSwimsOn) {
    FishBase* fish = Fish("1", {0, 0, -1});
    fish->Sleep();
    // Stops 0.1 s short of the end of the sleep, and the next 0.2 s cross it, so the line is tied
    // to the waking moment.
    h.Seconds(FishDefine::FishSleepTime - 0.1);
    EXPECT_EQ(ActiveBubbles(), 0);
    h.Seconds(0.2);
    EXPECT_EQ(Said(fish), "Yawn!");
    // The waking line is a stopping one: the fish stays held while it speaks and only then
    // wanders.
    EXPECT_EQ(fish->State(), eFishState::behavior);
    h.Seconds(2);
    EXPECT_EQ(fish->State(), eFishState::wander);
}

TEST_F(Talk, AFaceToFaceLineBringsTheNearestFishToTheViewerAndBackToWander) {
    FishBase* far = Fish("1", {2, 0, 3});
    FishBase* near = Fish("2", {-2, 1, -1});
    // At z = -4 this fish is the nearest to the viewer, but it sleeps and so cannot be picked. Of
    // the two wandering ones, z = -1 wins over z = 3.
    FishBase* sleeping = Fish("3", {0, 0, -4});
    sleeping->Sleep();
    int ended = 0;
    talk().StartTalk(TalkScene::encounterfish, nullptr, [&] { ++ended; });
    EXPECT_EQ(near->State(), eFishState::behavior);
    EXPECT_EQ(far->State(), eFishState::wander);
    EXPECT_EQ(ActiveBubbles(), 0) << "nothing is said on the way";
    h.Seconds(0.5);
    EXPECT_LT(near->trans()->localPosition().z, -1) << "swims toward the viewer";

    const Vector3 point = FishDefine::ChatFacetoFacePos;
    ASSERT_TRUE([&] {
        // The length of the swim is not fixed, so the loop goes frame by frame until the first
        // words, for at most 600 frames or 10 s.
        for (int i = 0; i < 60 * 10 && Said(near).empty(); ++i) h.Frame();
        return !Said(near).empty();
    }()) << "the fish never arrived to speak";
    EXPECT_LT((near->trans()->localPosition() - point).Magnitude(), 1e-3f);
    // The table holds this line with bold tags; the bubble shows it without them.
    EXPECT_EQ(Said(near), "Hello up close!");
    EXPECT_EQ(near->State(), eFishState::behavior);
    EXPECT_EQ(ended, 0);

    h.Seconds(3.5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(near->State(), eFishState::wander);
    h.Seconds(1);
    EXPECT_GT((near->trans()->localPosition() - point).Magnitude(), 0.1f) << "swims off from the viewer's point";
}

TEST_F(Talk, AFishSentAwayOnItsWayToTheViewerIsLetGoAndSaysNothing) {
    FishBase* fish = Fish("1", {-2, 1, -1});
    int ended = 0;
    talk().StartTalk(TalkScene::encounterfish, nullptr, [&] { ++ended; });
    ASSERT_EQ(fish->State(), eFishState::behavior);
    h.Seconds(0.5);
    // The state changes while the swim to the viewer is still running. That swim has to be
    // dropped, or it would go on pulling the fish against its way out.
    fish->SetState(eFishState::exit);  // the school leaves for a deal
    const Vector3 left = fish->trans()->localPosition();
    h.Seconds(0.5);
    // Out past the nearer (left) edge, no longer pulled along the curve to the right.
    EXPECT_LT(fish->trans()->localPosition().x, left.x - 0.5f);
    h.Seconds(3);
    EXPECT_EQ(ActiveBubbles(), 0);
    // A talk that is cut short does not run its end callback, so a caller cannot count on being
    // told in every case.
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(fish->State(), eFishState::exit);
}

TEST_F(Talk, ABubbleIsHiddenAtOnceUnderAPanelAndNeverFollowsAnotherFish) {
    FishBase* a = Fish("1", {0, 0, -1});
    FishBase* b = Fish("2", {1, 0, -2});
    UIManager::Instance().onlyHomeUI = false;  // a panel covers the home screen
    talk().StartTalk(TalkScene::story, nullptr, nullptr);
    EXPECT_EQ(ActiveBubbles(), 0);
    // One frame under the panel lets the bubble hidden at once be cleared away before the home
    // screen is uncovered.
    h.Frame();
    UIManager::Instance().onlyHomeUI = true;

    // a's bubble goes back to the cache and is handed to b's line: a no longer owns it.
    int ended = 0;
    talk().StartTalk(TalkScene::hungry, a, [&] { ++ended; });
    // Kept so that the bubble given to the second fish can be compared by address.
    ChatItem* first = a->chatFrame();
    ASSERT_NE(first, nullptr);
    h.Seconds(2);
    EXPECT_EQ(ended, 1);
    talk().StartTalk(TalkScene::hungry, b, nullptr);
    EXPECT_EQ(b->chatFrame(), first) << "the bubble object is reused";
    // The first fish must lose its link when the bubble goes back to the cache; with a stale one
    // it would take the other fish's bubble for its own and count as speaking.
    EXPECT_EQ(a->chatFrame(), nullptr);
    EXPECT_FALSE(a->GetIsChatFrameActive());
    // The only bubble is in use over the second fish, so none may be left in the cache; a count of
    // 1 would mean that a second one had been made.
    EXPECT_EQ(ViewManager::Instance().CachedCount(Helper::kChatFrameCenterPath), 0u);
}

}  // namespace

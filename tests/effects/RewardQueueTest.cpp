// The pop-up lists, the fly-icon queue and the reward flights, driven through frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "data/CommonEvent.h"
#include "data/records/ClientManager.h"
#include "effects/CurveController.h"
#include "effects/CurveSets.h"
#include "effects/HelperFlyIcon.h"
#include "effects/HelperItemGetAnim.h"
#include "effects/HelperPopWnd.h"
#include "effects/HelperTips.h"
#include "engine/events/Messenger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameController.h"
#include "framework/helpers/HelperAdRate.h"
#include "framework/ScheduleManager.h"
#include "framework/ViewManager.h"
#include "framework/ui/UIManager.h"
#include "tests/engine/ui/UIBuild.h"
#include "tests/engine/ui/UITestHarness.h"

namespace {

using Assets::Scripts::Guide::Data::GuideState;
using Assets::Scripts::Utilities::Event::CommonEvent;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// The lists, flags and hooks are static and survive a test. The entries and hooks often hold
// references to a test's local variables, so they have to be dropped before the next test can run
// them.
void ClearLists() {
    Helper::PopWndList.clear();
    Helper::PopWndWhenStartList.clear();
    Helper::ClearFlyIconQueue();
    Helper::ScoreActivityCheckFlag = false;
    Helper::dailyADRate = 1;
    Helper::flightHooks = {};
}

// Type, value and target are set here and the rest keeps its defaults; a test that needs more,
// such as watchAD, changes the returned copy.
ItemGetAnimInfo Request(ItemType type, int value, Vector3 target = {300, 800, 0}) {
    ItemGetAnimInfo info;
    info.SetTypeAndValue(type, value);
    info.target = target;
    return info;
}

// A canvas with the scheduler, the view cache, the fly layer, the fourth interface layer,
// the touch mask and the reward-curve sets (with this file's own timings); the player has
// passed the unlock tutorial, so a finished batch lets go of the touch mask.
struct Rewards : ::testing::Test {
    uitest::Harness h;
    GameObject* canvas = nullptr;
    std::vector<std::pair<ItemType, int>> landed;  // "ItemGetAnimFinish" in order
    // Gets one entry per finished coin or fish food flight, however many icons it had; the key and
    // points flights in these tests add none.
    std::vector<ItemType> allFinished;
    int flyIconFinished = 0, popUIFinished = 0;

    void SetUp() override {
        ClearLists();
        auto* schedule = GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        schedule->SetStartupSteps({});
        // There are no startup steps to complete, so the scheduler is marked as initialised by
        // hand.
        schedule->SetInitedForTest(true);
        ASSERT_TRUE(ViewManager::Instance().Init().Result());
        canvas = uitest::Node("UICanvas", nullptr, {}, {1080, 1920});
        canvas->AddComponent<engine::Canvas>();
        UIManager& ui = UIManager::Instance();
        // The index counts from zero, so 3 is the fourth layer.
        ui.UILayers[3] =
            static_cast<RectTransform*>(uitest::Node("THREE", canvas->transform(), {}, {1080, 1920})->transform());
        GameController::Instance().FlyItemPart = uitest::Node("FlyItemPart", canvas->transform(), {}, {1080, 1920});
        GameObject* mask = uitest::Node("TouchMask", canvas->transform(), {}, {1080, 1920});
        mask->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
        // Starts hidden, so a mask that is shown later was put up by the code under test.
        mask->SetActive(false);
        ui.TouchMask = mask;
        ClientManager::Instance().guideData.unlockFish = GuideState::FINISHED;
        ClientManager::Instance().mScoreMadnessData.isInScoreMadness = false;
        GameController::Instance().mSceneState = eSceneState::main;

        // The Curves object must exist before InitCurvePrefab collects its sets. Tests that
        // destroy it and call InitCurvePrefab again rely on the same link to run without sets.
        CurveSets::CreateCurvesObject("Data/NoCurvesHere");
        CurveController& curves = CurveController::Instance();
        curves.InitCurvePrefab();
        auto* coin = curves.GetCurveInfo<Coin3DFlyFromResult>(CurveName::Coin3DFlyFromResult);
        ASSERT_NE(coin, nullptr);
        // The checks below wait for fixed times that were chosen for these values; changing a
        // timing here means going through those waits as well.
        coin->startFlyDelay = 0.5f, coin->internalTime = 0.06f, coin->flyInternalTime = 0.1f, coin->time2 = 0.5f;
        coin->originSize = 1;
        CurveParams* food = curves.GetCurveParams(CurveName::GetCoin);
        ASSERT_NE(food, nullptr);
        food->time = 0.5f, food->internalTime = 0.06f;
        auto* key = curves.GetCurveInfo<GetKey>(CurveName::GetKey);
        ASSERT_NE(key, nullptr);
        // The next message may start after 0.4 s, well before showTime and time (0.5 s each) have
        // passed, so a key is still flying when its successor begins.
        key->showTime = 0.5f, key->time = 0.5f, key->nextFlyItemShowDelay = 0.4f;
        auto* points = curves.GetCurveInfo<SocreMadnessPointsFly>(CurveName::SocreMadnessPointsFly);
        ASSERT_NE(points, nullptr);
        points->flyTime = 0.5f, points->flyDelay = 0.2f, points->originalScaleRate = 1, points->finalScaleRate = 0.6f;

        engine::Messenger::AddListener<ItemType, int>(CommonEvent::ItemGetAnimFinish,
                                                      [this](ItemType t, int share) { landed.emplace_back(t, share); });
        engine::Messenger::AddListener<ItemType>(CommonEvent::ItemGetAnimAllFinish,
                                                 [this](ItemType t) { allFinished.push_back(t); });
        engine::Messenger::AddListener(CommonEvent::FlyIconFinished, [this] { ++flyIconFinished; });
        engine::Messenger::AddListener(CommonEvent::PopUIFinished, [this] { ++popUIFinished; });
        h.Frame();
    }
    void TearDown() override {
        // The hooks go first, as they refer to locals of a test body that has already returned;
        // then the running tweens are stopped and the cached views are freed.
        ClearLists();
        engine::TweenManager::KillAll();
        ViewManager::Instance().DestroyFreeCaches();
    }

    // Queues the requests as a panel does and starts the head.
    void Queue(const std::vector<ItemGetAnimInfo>& infos) {
        // The whole batch is queued before the head starts. A head that cannot fly finishes inside
        // RunFlyIconHead, and it must find its successor in the queue by then.
        for (const ItemGetAnimInfo& info : infos) Helper::AddFlyIconMsg(info);
        Helper::RunFlyIconHead();
    }
    // Keeps the landing order, so comparing with a vector checks the order of the shares as well
    // as their sizes.
    std::vector<int> SharesOf(ItemType type) const {
        std::vector<int> out;
        for (auto [t, s] : landed)
            if (t == type) out.push_back(s);
        return out;
    }
    static bool MaskShown() { return Helper::IsTouchMaskShown(); }
};

// A pop-up entry whose action records that it opened.
Helper::PopWndMsg Pop(UIPanelType ui, int priority, std::vector<UIPanelType>& opened) {
    // The action keeps a reference to the vector, so the vector must live as long as the entry may
    // still be opened.
    return {ui, [ui, &opened] { opened.push_back(ui); }, priority};
}

}  // namespace

// Each flight gets value / n rounded down and the last one takes the rest as well: 25 over 10
// gives nine shares of 2 and a last one of 2 + 5 = 7. Zero flights give an empty list, without a
// division by zero.
TEST(RewardShares, EveryFlightLandsExactlyItsValue) {
    struct Case {
        int value, n;
        std::vector<int> shares;
    };
    const Case cases[] = {
        {60, 10, std::vector<int>(10, 6)},
        {25, 10, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}},
        {7, 7, std::vector<int>(7, 1)},
        {1, 1, {1}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Helper::SplitShares(c.value, c.n), c.shares);
    }
}

TEST(PopWndOrder, PriorityAscendingWithMinusOneLastAndOneEntryPerPanel) {
    // A plain TEST has no fixture to reset the static lists, so it clears them itself at both
    // ends.
    ClearLists();
    std::vector<UIPanelType> opened;
    Helper::AddPopWnd(Pop(UIPanelType::Comment, -1, opened));
    Helper::AddPopWnd(Pop(UIPanelType::ScoreMadnessPoster, 5, opened));
    Helper::AddPopWnd(Pop(UIPanelType::ActivityGiftRewardUI, 0, opened));
    Helper::AddPopWnd(Pop(UIPanelType::Comment, 2, opened));  // already queued: ignored
    // The second argument is the position to insert at. PropGuide therefore stands ahead of the
    // poster, which has the same priority 5, and the stable order after sorting depends on that.
    Helper::AddPopWnd(Pop(UIPanelType::PropGuide, 5, opened), 0);
    // Five calls leave four entries, as the second Comment is dropped.
    ASSERT_EQ(Helper::PopWndList.size(), 4u);
    EXPECT_EQ(Helper::PopWndList[0].UIName, UIPanelType::PropGuide);  // inserted at the front
    // Until this call the list is in insertion order. The priorities then read 0, 5, 5, -1.
    Helper::SortPopWnd();
    std::vector<UIPanelType> order;
    for (const auto& m : Helper::PopWndList) order.push_back(m.UIName);
    // Equal priorities keep their queue order.
    EXPECT_EQ(order, (std::vector<UIPanelType>{UIPanelType::ActivityGiftRewardUI, UIPanelType::PropGuide,
                                               UIPanelType::ScoreMadnessPoster, UIPanelType::Comment}));
    // The ignored duplicate did not overwrite the priority either: it is still -1, not 2. With
    // true as the flag the lookup returns null for Comment, which is queued but is not the head.
    EXPECT_EQ(Helper::GetPopWnd(UIPanelType::Comment, false)->Priority, -1);
    EXPECT_EQ(Helper::GetPopWnd(UIPanelType::Comment, true), nullptr);
    EXPECT_TRUE(opened.empty());  // queuing opens nothing
    // The entries refer to the local vector, so they are removed before it goes out of scope.
    ClearLists();
}

TEST_F(Rewards, NextPopUpOpensByPriorityOneAtATimeAndTheLastCloseSendsPopUIFinished) {
    std::vector<UIPanelType> opened;
    Helper::AddPopWnd(Pop(UIPanelType::Comment, 0, opened));  // the one on screen
    Helper::AddPopWnd(Pop(UIPanelType::ScoreMadnessPoster, 3, opened));
    Helper::AddPopWnd(Pop(UIPanelType::ActivityGiftRewardUI, 1, opened));

    // Finishing the head removes it and picks the successor by priority: the gift panel with 1
    // comes before the poster with 3, although it was added later.
    Helper::FinishPopWndAction(UIPanelType::Comment);
    EXPECT_TRUE(MaskShown());  // input is blocked during the pause
    // The pause ends between 0.1 s and 0.2 s, and the successor opens then.
    h.Seconds(0.1);
    EXPECT_TRUE(opened.empty());
    h.Seconds(0.1);
    EXPECT_EQ(opened, std::vector<UIPanelType>{UIPanelType::ActivityGiftRewardUI});
    h.Seconds(0.2);
    EXPECT_FALSE(MaskShown());

    Helper::FinishPopWndAction(UIPanelType::ActivityGiftRewardUI);
    h.Seconds(0.2);
    EXPECT_EQ(opened.back(), UIPanelType::ScoreMadnessPoster);
    EXPECT_EQ(popUIFinished, 0);
    // This empties the list, so the event is sent within the call and no frame is needed.
    Helper::FinishPopWndAction(UIPanelType::ScoreMadnessPoster);
    EXPECT_EQ(popUIFinished, 1);
    Helper::FinishPopWndAction();  // an empty list: nothing, no event
    EXPECT_EQ(popUIFinished, 1);
}

TEST_F(Rewards, AClosingPanelRemovesOnlyItsOwnEntry) {
    std::vector<UIPanelType> opened;
    // The poster stands in both lists and opens from the start list: closing it finishes both.
    Helper::AddPopWndWhenGameStart(Pop(UIPanelType::ScoreMadnessPoster, 0, opened));
    // The same panel may stand in both lists, because the check for duplicates covers one list at
    // a time.
    Helper::AddPopWnd(Pop(UIPanelType::ScoreMadnessPoster, 0, opened));
    Helper::AutoOpenStartPopWnd();
    // A closing panel reports to both lists, the main one first. This call empties the main list
    // and accounts for the one PopUIFinished counted at the end.
    Helper::FinishPopWndAction(UIPanelType::ScoreMadnessPoster);
    Helper::FinishPopWndWhenStartAction(UIPanelType::ScoreMadnessPoster);
    EXPECT_TRUE(Helper::PopWndList.empty());
    EXPECT_TRUE(Helper::PopWndWhenStartList.empty());
    // Well past the pause before a successor opens, so a leftover entry would have shown up by
    // now.
    h.Seconds(0.5);
    EXPECT_EQ(opened.size(), 1u);  // it did not open a second time

    // Opened from the start list while another panel heads the main list: the main
    // list keeps its head.
    Helper::AddPopWndWhenGameStart(Pop(UIPanelType::ScoreMadnessPoster, 0, opened));
    Helper::AddPopWnd(Pop(UIPanelType::Comment, 0, opened));
    Helper::AutoOpenStartPopWnd();
    // The name does not match the head, Comment, so the main list neither drops an entry nor sends
    // its event.
    Helper::FinishPopWndAction(UIPanelType::ScoreMadnessPoster);
    Helper::FinishPopWndWhenStartAction(UIPanelType::ScoreMadnessPoster);
    ASSERT_EQ(Helper::PopWndList.size(), 1u);
    EXPECT_EQ(Helper::PopWndList[0].UIName, UIPanelType::Comment);
    EXPECT_EQ(popUIFinished, 1);  // from the first round only
}

TEST_F(Rewards, StartListWaitsForTheFlightsThenOpensItsNextEntry) {
    std::vector<UIPanelType> opened;
    Helper::AddPopWndWhenGameStart(Pop(UIPanelType::ScoreMadnessPoster, 0, opened));
    Helper::AddPopWndWhenGameStart(Pop(UIPanelType::ActivityGiftRewardUI, 0, opened));
    // The message is queued without RunFlyIconHead, so nothing flies and it cannot finish by
    // itself; its presence alone holds the start list back.
    Helper::AddFlyIconMsg(Request(ItemType::key, 1));  // a flight still queued
    Helper::FinishPopWndWhenStartAction(UIPanelType::ScoreMadnessPoster);
    h.Seconds(0.5);
    EXPECT_TRUE(opened.empty());
    // Nobody calls the start list again: it notices the empty queue by itself and opens the next
    // entry within 0.15 s.
    Helper::ClearFlyIconQueue();
    h.Seconds(0.15);
    EXPECT_EQ(opened, std::vector<UIPanelType>{UIPanelType::ActivityGiftRewardUI});
}

TEST_F(Rewards, KeyCoinsAndPointsFlyInOrderThenThePopUpHeadOpens) {
    std::vector<UIPanelType> opened;
    Helper::AddPopWnd(Pop(UIPanelType::Comment, 0, opened));
    // What the queue's head is at each landing, to see when the next flight starts.
    std::vector<std::pair<ItemType, ItemType>> headAtLanding;
    // A second listener beside the fixture's. It reads the head at the moment of the event, which
    // is sent before the landing finishes its message, so the landing that ends a message still
    // sees that message as the head.
    engine::Messenger::AddListener<ItemType, int>(CommonEvent::ItemGetAnimFinish, [&](ItemType t, int) {
        const Helper::FlyIconMsg* head = Helper::GetFlyIconMsg(0);
        headAtLanding.emplace_back(t, head ? head->info.itemType : ItemType::none);
    });
    Queue({Request(ItemType::key, 1), Request(ItemType::coin, 60), Request(ItemType::scoreMadnessPoints, 30)});
    EXPECT_TRUE(MaskShown());
    // Three messages take the indices 0 to 2; an index past the end gives null.
    EXPECT_EQ(Helper::GetFlyIconMsg(3), nullptr);

    // The coin flight starts 0.4 s in, while the key is still in the air.
    h.Seconds(0.45);
    // The key's message has left the queue although its icon has not landed, so the head tells
    // which flight started last, not which icons are still in the air.
    EXPECT_EQ(Helper::GetFlyIconMsg(0)->info.itemType, ItemType::coin);
    EXPECT_TRUE(landed.empty());

    h.Seconds(4);
    std::vector<ItemType> order;
    for (auto [t, s] : landed)
        if (order.empty() || order.back() != t) order.push_back(t);
    // Repeats of one type in a row were folded into one entry. Had two types landed interleaved, a
    // type would appear twice here.
    EXPECT_EQ(order, (std::vector<ItemType>{ItemType::key, ItemType::coin, ItemType::scoreMadnessPoints}));
    EXPECT_EQ(SharesOf(ItemType::key), std::vector<int>{1});
    EXPECT_EQ(SharesOf(ItemType::coin), std::vector<int>(10, 6));
    // Points land with a share of 0 and not with their value of 30, so a listener cannot add them
    // up from this event.
    EXPECT_EQ(SharesOf(ItemType::scoreMadnessPoints), std::vector<int>{0});
    EXPECT_EQ(allFinished, std::vector<ItemType>{ItemType::coin});
    // The key landed during the coin flight; the points flight took over at the 7th coin.
    EXPECT_EQ(headAtLanding[0], std::make_pair(ItemType::key, ItemType::coin));
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        // The 7th coin still sees its own message because the event comes before the hand-over;
        // the 8th is the first to see the points.
        EXPECT_EQ(headAtLanding[static_cast<std::size_t>(k)].second,
                  k <= 7 ? ItemType::coin : ItemType::scoreMadnessPoints);
    }
    // Sent once for the whole batch, not once per message.
    EXPECT_EQ(flyIconFinished, 1);
    // The hand-over: 0.6 s of blocked input, then the queued pop-up; no "PopUIFinished".
    EXPECT_EQ(opened, std::vector<UIPanelType>{UIPanelType::Comment});
    // A waiting pop-up takes over from the flights, so the event for having nothing left to show
    // is not due yet.
    EXPECT_EQ(popUIFinished, 0);
    EXPECT_FALSE(MaskShown());
}

TEST_F(Rewards, TheLastFlightWaitsForTheScoreBarBeforePopUIFinished) {
    ClientManager::Instance().mScoreMadnessData.isInScoreMadness = true;
    // While this flag is set, the end of the batch is held back after the last flight.
    Helper::ScoreActivityCheckFlag = true;
    Queue({Request(ItemType::scoreMadnessPoints, 30)});
    // Enough for the flight itself: FlyIconFinished has been sent, while PopUIFinished and the
    // release of the mask still wait.
    h.Seconds(1.5);
    EXPECT_EQ(flyIconFinished, 1);
    EXPECT_EQ(popUIFinished, 0);
    EXPECT_TRUE(MaskShown());
    Helper::ScoreActivityCheckFlag = false;  // the score bar has shown the points
    // One frame is enough, as the wait looks at the flag again while frames run.
    h.Frame();
    EXPECT_EQ(popUIFinished, 1);
    EXPECT_FALSE(MaskShown());
}

TEST_F(Rewards, ABatchEndingBeforeTheUnlockTutorialKeepsTheMaskUp) {
    ClientManager::Instance().guideData.unlockFish = GuideState::START;
    Queue({Request(ItemType::key, 1)});
    h.Seconds(2);
    // The batch ends as usual and sends its event; the mask is the one thing that differs before
    // the tutorial is finished.
    EXPECT_EQ(popUIFinished, 1);
    EXPECT_TRUE(MaskShown());
    // Nothing else takes the mask down in this state, so the test does it.
    Helper::OffAndHideTouchMask();
}

TEST_F(Rewards, FlightsThatCannotRunFinishTheirMessageAtOnce) {
    struct Case {
        const char* what;
        ItemGetAnimInfo info;
        bool dropCurves;
    };
    // The cases that drop the curve sets come last, because this test does not build the sets
    // again.
    const Case cases[] = {
        {"no coins", Request(ItemType::coin, 0), false},
        {"negative fish food", Request(ItemType::fishFood, -3), false},
        {"no keys", Request(ItemType::key, 0), false},
        {"a prop outside a deal", Request(ItemType::hint, 2), false},
        {"an item without a flight", Request(ItemType::diamond, 5), false},
        {"coins without their curve set", Request(ItemType::coin, 60), true},
        {"keys without their curve set", Request(ItemType::key, 2), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.dropCurves) {
            GameObject::Destroy(GameObject::Find("Curves"));
            // The frame lets the destruction take effect before the sets are collected anew.
            h.Frame();
            CurveController::Instance().InitCurvePrefab();
        }
        // The counter runs on through the cases, so each one is measured against its own starting
        // value.
        const int before = popUIFinished;
        Queue({c.info, Request(ItemType::scoreMadnessPoints, 5)});
        // The next message's flight is already running.
        ASSERT_NE(Helper::GetFlyIconMsg(0), nullptr);
        // No frame has run since Queue, so the first message was finished and its successor made
        // the head within that call.
        EXPECT_EQ(Helper::GetFlyIconMsg(0)->info.itemType, ItemType::scoreMadnessPoints);
        h.Seconds(1.2);
        EXPECT_TRUE(Helper::FlyIconActionQueue.empty());
        EXPECT_EQ(popUIFinished, before + 1);
        EXPECT_FALSE(MaskShown());
    }
}

TEST_F(Rewards, ALateFinishOfADroppedFlightLeavesTheNewHeadAlone) {
    Queue({Request(ItemType::coin, 60)});
    // Shorter than the 0.5 s start delay of the coins, so the flight is running but no coin has
    // landed when its message is dropped.
    h.Seconds(0.3);
    // The shop empties the queue and starts its own coin flight.
    Helper::ClearFlyIconQueue();
    // Both messages are of type coin, so the type cannot tell them apart; the ticket can. The new
    // message is queued without being started, which means that the coins landing below belong to
    // the dropped flight.
    const Helper::FlyIconTicket shop = Helper::AddFlyIconMsg(Request(ItemType::coin, 10, {900, 1700, 0}));
    // The old flight's 7th coin lands (and tries to finish its message).
    h.Seconds(2.0);
    // Between 7 and 9 coins are down: the 7th has already tried to finish its message, and the
    // flight is still going.
    ASSERT_GE(SharesOf(ItemType::coin).size(), 7u);
    ASSERT_LT(SharesOf(ItemType::coin).size(), 10u);
    EXPECT_EQ(Helper::CurrentFlyIconTicket(), shop);
    // A finish without a ticket (a flight that holds none) still ends the head.
    Helper::FinishFlyIconAction("coin");
    EXPECT_TRUE(Helper::FlyIconActionQueue.empty());
    Helper::FinishFlyIconAction("coin");  // empty: only the log line
    h.Seconds(2);
    // Dropping a message does not stop its icons: all ten land with 6 each. The 10 coins of the
    // other message were not started and add no share.
    EXPECT_EQ(SharesOf(ItemType::coin), std::vector<int>(10, 6));
}

TEST_F(Rewards, BurstSharesAndTheCounterSpan) {
    struct Case {
        ItemType type;
        int price;
        std::vector<int> shares;
    };
    // Thirty coins fly as 14 icons: 13 carry 1 each and the last carries 17, which makes 30.
    std::vector<int> thirty(14, 1);
    thirty.back() = 17;
    // Twelve coins fly as 11 icons: ten carry 1 and the last carries 2.
    std::vector<int> twelve(11, 1);
    twelve.back() = 2;
    const Case cases[] = {
        {ItemType::coin, 12, twelve},
        {ItemType::coin, 30, thirty},
        {ItemType::coin, 100, std::vector<int>(20, 5)},
        {ItemType::coin, 1, {1}},
        {ItemType::fishFood, 5, std::vector<int>(5, 1)},
        {ItemType::fishFood, 25, std::vector<int>(25, 1)},
    };
    std::vector<std::pair<int, float>> counted;
    Helper::flightHooks.homeCoinChangeAnim = [&](int amount, float seconds, bool) {
        counted.emplace_back(amount, seconds);
    };
    // Copies the recorder, so the hook above has to be assigned first. Coins and fish food then
    // report to the same list.
    Helper::flightHooks.flyToFoodBtn = Helper::flightHooks.homeCoinChangeAnim;
    int bumps = 0;
    Helper::flightHooks.homeCoinBump = [&] { ++bumps; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        landed.clear();
        counted.clear();
        int completed = 0;
        // No message is queued here, so the callback waits for the last arrival.
        Helper::FlyItemIcon(c.type, c.price, [&] { ++completed; });
        EXPECT_TRUE(MaskShown());
        h.Seconds(2.5);
        EXPECT_EQ(SharesOf(c.type), c.shares);
        ASSERT_EQ(counted.size(), 1u);
        EXPECT_EQ(counted[0].first, c.price);
        const int n = static_cast<int>(c.shares.size());
        // The counter runs from the first arrival to the last, which is n - 1 gaps. Five icons
        // give 4 × (0.016 + 0.1) = 0.464 s, and a single icon gives 0 s.
        EXPECT_NEAR(counted[0].second, (n - 1) * (0.016f + 0.5f / static_cast<float>(n)), 1e-4);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(MaskShown());
    }
    EXPECT_GE(bumps, 1);

    // A burst of nothing ends at once.
    Helper::ShowTouchMask(0, false);
    int completed = 0;
    Helper::FlyItemIcon(ItemType::coin, 0, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(MaskShown());
}

TEST_F(Rewards, ABurstStandingInForTheRunningMessageFinishesIt) {
    // One message: the burst's last arrival finishes it.
    Helper::AddFlyIconMsg(Request(ItemType::coin, 5));
    int completed = 0;
    Helper::FlyItemIcon(ItemType::coin, 5, [&] { ++completed; });
    h.Seconds(0.5);
    // The icons are still on their way, so the message has to stay.
    EXPECT_EQ(Helper::FlyIconActionQueue.size(), 1u);
    h.Seconds(1.5);
    EXPECT_TRUE(Helper::FlyIconActionQueue.empty());
    EXPECT_EQ(completed, 1);

    // Two messages: the burst completes at once and finishes after max(0.5, n × 0.04) s.
    Helper::AddFlyIconMsg(Request(ItemType::coin, 5));
    Helper::AddFlyIconMsg(Request(ItemType::key, 1));
    Helper::FlyItemIcon(ItemType::coin, 5, [&] { ++completed; });
    // The count goes from 1 to 2 within the call, before an icon has arrived.
    EXPECT_EQ(completed, 2);
    // For five icons 5 × 0.04 = 0.2 s is below the minimum, so 0.5 s applies: two messages at 0.45
    // s, one at 0.55 s. The product takes over from 13 icons on (0.52 s).
    h.Seconds(0.45);
    EXPECT_EQ(Helper::FlyIconActionQueue.size(), 2u);
    h.Seconds(0.1);  // the key's flight is the head now
    ASSERT_EQ(Helper::FlyIconActionQueue.size(), 1u);
    EXPECT_EQ(Helper::FlyIconActionQueue.front().info.itemType, ItemType::key);
    // The key needs no further call: finishing the burst's message started its flight.
    h.Seconds(3);
    EXPECT_TRUE(Helper::FlyIconActionQueue.empty());
    EXPECT_FALSE(MaskShown());
}

TEST_F(Rewards, DoubledCoinsShowTheBaseAmountAndItsMultiplier) {
    // Together with watchAD on the request this makes the label start at 120 / 2 = 60 with the
    // "x2" sprite. ClearLists sets the rate back to 1.
    Helper::dailyADRate = 2;
    ItemGetAnimInfo info = Request(ItemType::coin, 120);
    info.watchAD = true;
    Queue({info});
    GameObject* label = GameObject::Find("FlyItemPart");
    ASSERT_NE(label, nullptr);
    // Looked up before a frame has run, so the view has to be in place and filled in when Queue
    // returns.
    engine::Transform* text = label->transform()->Find("View/effects_Multiply_fly/Multiply_fly/Text");
    engine::Transform* rate = label->transform()->Find("View/effects_Multiply_fly/Multiply_fly/Multiply");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(rate, nullptr);
    auto* shown = text->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(shown->text, "+60");
    EXPECT_EQ(rate->gameObject()->GetComponent<engine::Image>()->sprite.name, "x2");
    // The text changes from the base to the full amount between 0.8 s and 1.0 s.
    h.Seconds(0.8);
    EXPECT_EQ(shown->text, "+60");
    h.Seconds(0.2);
    EXPECT_EQ(shown->text, "+120");
    h.Seconds(3);
    const std::vector<int> shares = SharesOf(ItemType::coin);
    // The shares are split from the full 120; halving concerns the label alone.
    EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), 120);
}

TEST_F(Rewards, FishFoodHandsOverAtItsLastArrival) {
    std::vector<ItemType> headAtLanding;
    engine::Messenger::AddListener<ItemType, int>(CommonEvent::ItemGetAnimFinish, [&](ItemType, int) {
        const Helper::FlyIconMsg* head = Helper::GetFlyIconMsg(0);
        headAtLanding.push_back(head ? head->info.itemType : ItemType::none);
    });
    Queue({Request(ItemType::fishFood, 25), Request(ItemType::key, 1)});
    h.Seconds(2.5);
    // 25 / 10 gives 2 per icon, and the last one also takes the remaining 5.
    EXPECT_EQ(SharesOf(ItemType::fishFood), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 7}));
    EXPECT_EQ(allFinished, std::vector<ItemType>{ItemType::fishFood});
    // Every food landing happens while the food is the head; the key flight comes after.
    ASSERT_EQ(headAtLanding.size(), 11u);
    // Coins hand over at their 7th landing, but food holds the queue up to its 10th, which still
    // sees food as the head because the event precedes the finish.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(headAtLanding[static_cast<std::size_t>(k)], ItemType::fishFood) << k;
    EXPECT_EQ(SharesOf(ItemType::key), std::vector<int>{1});
    EXPECT_FALSE(MaskShown());
}

TEST_F(Rewards, DoubledPointsShowHalfTheirValueFirst) {
    Helper::flightHooks.isCurrentScoreDouble = [] { return true; };
    struct Case {
        int value;
        const char* first;
        const char* then;
    };
    // An odd value shows that the half is not rounded: 7 / 2 reads "+3.5", while 30 / 2 reads
    // "+15" without decimals.
    const Case cases[] = {{30, "+15", "+30"}, {7, "+3.5", "+7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        landed.clear();
        Queue({Request(ItemType::scoreMadnessPoints, c.value)});
        h.Seconds(0.3);
        // The label belongs to the view of the current flight, so it is looked up anew for each
        // value.
        engine::Transform* t =
            GameObject::Find("FlyItemPart")->transform()->Find("View/eff_UIprize_ActPoints/Content/Icon/Text");
        ASSERT_NE(t, nullptr);
        auto* text = t->gameObject()->GetComponent<engine::Text>();
        EXPECT_EQ(text->text, c.first);
        // 1.6 s in all: the text has changed to the full value, and the icon has not landed.
        h.Seconds(1.3);
        EXPECT_EQ(text->text, c.then);
        EXPECT_TRUE(landed.empty());  // it leaves only after 1.5 s
        h.Seconds(1.2);
        EXPECT_EQ(SharesOf(ItemType::scoreMadnessPoints), std::vector<int>{0});
        EXPECT_TRUE(Helper::FlyIconActionQueue.empty());
        // Frees the finished view, so the next value does not find this label with its old text.
        ViewManager::Instance().DestroyFreeCaches();
    }
}

TEST_F(Rewards, TheRewardStageFlightRunsItsCallbackAndFreesInput) {
    auto* stage = CurveController::Instance().GetCurveInfo<ScoreMadnesssTargetFly>(CurveName::ScoreMadnesssTargetFly);
    ASSERT_NE(stage, nullptr);
    // SetUp leaves this set alone, so its timings are given here. Delay and flight add up to 0.2 +
    // 0.5 = 0.7 s, which lies between the checks at 0.5 s and 1.0 s.
    stage->flyTime = 0.5f, stage->flyDelay = 0.2f, stage->originalScaleRate = 1, stage->finalScaleRate = 0.6f;
    int effects = 0, ended = 0;
    Helper::flightHooks.playScoreRewardEffect = [&] { ++effects; };
    Helper::GetNewScoreTargetAnim([&] { ++ended; });
    EXPECT_TRUE(MaskShown());
    h.Seconds(0.5);
    EXPECT_EQ(ended, 0);
    h.Seconds(0.5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(effects, 1);
    EXPECT_FALSE(MaskShown());

    // Without its set the stage still ends: at once.
    GameObject::Destroy(GameObject::Find("Curves"));
    h.Frame();
    CurveController::Instance().InitCurvePrefab();
    Helper::GetNewScoreTargetAnim([&] { ++ended; });
    // The callback has run before the call returns, so whoever waits for the end of the stage is
    // not left hanging when the set is absent.
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(MaskShown());
}

// The booking of a won deal (normal deals, a daily day's first and later solves, once
// only), the rating prompt's thresholds, and the celebration's choice of path and
// card motion along it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "data/DayStateEnum.h"
#include "data/records/ClientManager.h"
#include "data/records/DataStatistics.h"
#include "effects/HelperPopWnd.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/template/Template.h"
#include "framework/GameController.h"
#include "screens/AddDataManager.h"
#include "screens/Card.h"
#include "screens/ResultAnimManager.h"
#include "screens/WinHooks.h"
#include "services/FirebaseManager.h"
#include "services/SdkDialogs.h"
#include "tests/data/DataTestSupport.h"

namespace {

using LevelType = QuorlyGame::Define::LevelType;

class WinAccounting : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
        Helper::PopWndList.clear();
        // The hook captures this fixture, so TearDown has to clear it before the fixture is
        // destroyed.
        WinHooks::Get().addKey = [this](int n) { keys += n; };
    }
    void TearDown() override {
        WinHooks::Get().addKey = nullptr;
        Helper::PopWndList.clear();
        // Removes the cards and path prefabs that tests created, so that none reaches the next
        // test.
        engine::World::Get().Clear();
    }
    // The level type goes both to the controller and to the saved statistics, so code that reads
    // either one sees the same deal. The day state is kept as an int in the challenge parameters.
    static void Deal(LevelType type, DayStateEnum dayState = DayStateEnum::Normal) {
        GameController::Instance().mLevelType = type;
        SolitaireMarlune::DataStatistics::Instance().dataSave.lastPlayLevelType = type;
        ClientManager::Instance().GetChallengeParam().state = static_cast<int>(dayState);
    }
    int keys = 0;
};

TEST_F(WinAccounting, EachKindOfWinCountsOnceInItsCounters) {
    struct Case {
        const char* name;
        LevelType type;
        DayStateEnum day;
        // All three are increments for one win, not totals.
        int key, userDeals, eventDeals;
    };
    // A first daily solve counts for the event but not for the user's own deals, and a repeated
    // one counts for neither. Only the normal deal earns a key.
    const Case cases[] = {
        {"normal deal", LevelType::NORMAL, DayStateEnum::Normal, 1, 1, 1},
        {"daily day solved for the first time", LevelType::DAILY, DayStateEnum::UnFinish, 0, 0, 1},
        {"daily day solved again", LevelType::DAILY, DayStateEnum::Finish, 0, 0, 0},
    };
    auto& client = ClientManager::Instance();
    AddDataManager& add = AddDataManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(c.type, c.day);
        keys = 0;
        // The counters run on from row to row, so each row compares with its own starting values.
        // After the normal deal both have grown by 1, and the first daily solve then moves only
        // the event counter.
        const int user = client.mUserData.completeDeals, events = client.mGameEventData.completeDeals;
        add.GameWinAddData();
        EXPECT_EQ(add.ResultWndAddKey(), c.key);
        EXPECT_GT(add.resultWndAddCoin(), 20);
        // The row before ended with this false, so it has to be raised anew for each win.
        EXPECT_TRUE(add.IsWinToBook());
        add.GameWinAddUserData();
        add.GameWinAddUserData();  // a second show of the result screen books nothing
        EXPECT_EQ(keys, c.key);
        EXPECT_EQ(client.mUserData.completeDeals, user + c.userDeals);
        EXPECT_EQ(client.mGameEventData.completeDeals, events + c.eventDeals);
        EXPECT_FALSE(add.IsWinToBook());
    }
}

TEST_F(WinAccounting, TheRatingPromptIsMarkedAtSixAndQueuedFromTheRemoteCount) {
    struct Case {
        int popCommentPuzzle, deals;  // the remote value, the counted deals after this win
        bool rated, queued;
    };
    // With a remote count of 15, deal 6 only sets the rated mark and deal 15 queues the prompt. A
    // remote count of 4 queues it at deal 4, so six is no lower limit for the prompt itself.
    const Case cases[] = {{15, 5, false, false}, {15, 6, true, false}, {15, 14, true, false},
                          {15, 15, false, true}, {6, 6, false, true},  {4, 4, false, true}};
    Deal(LevelType::NORMAL);
    for (const Case& c : cases) {
        SCOPED_TRACE("remote " + std::to_string(c.popCommentPuzzle) + ", deals " + std::to_string(c.deals));
        auto& rate = QuorlySDK::RateController::Instance();
        rate.SetIsRated(false);
        Helper::PopWndList.clear();
        FirebaseManager::Instance().PopCommentPuzzle = c.popCommentPuzzle;
        ClientManager::Instance().mGameEventData.completeDeals = c.deals;
        AddDataManager::Instance().CheckPopComment();
        // Rows that queue the prompt have rated as false in the table, yet the mark is set for
        // them too: {15, 15} expects false || true.
        EXPECT_EQ(rate.rated(), c.rated || c.queued);
        // Fatal on purpose, because entry 0 is read next.
        ASSERT_EQ(Helper::PopWndList.size(), c.queued ? 1u : 0u);
        if (c.queued) {
            EXPECT_EQ(Helper::PopWndList[0].UIName, UIPanelType::Comment);
            EXPECT_EQ(Helper::PopWndList[0].Priority, 1);
        }
        // Once rated, nothing more is asked.
        Helper::PopWndList.clear();
        // The {15, 5} row gets here without the mark. It stays silent because its count is still
        // below both thresholds.
        AddDataManager::Instance().CheckPopComment();
        EXPECT_TRUE(Helper::PopWndList.empty());
    }
}

TEST_F(WinAccounting, ThePathIsFixedForTheFirstThreeDealsThenNeverThePreviousOne) {
    // For n = 2 the previous path is also 2 and is still returned, so the fixed opening deals
    // ignore the previous path.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(SolitaireResultAnimBase::ChooseID(n, 2), n);
    // A fixed seed makes the draws below the same on each run.
    engine::Random::InitState(7);
    // Count 0 lies outside the fixed range 1 to 3, so it draws at random like 4 and 50.
    for (int count : {0, 4, 50}) {
        for (int pre : {0, 1, 2, 3}) {
            std::set<int> seen;
            for (int i = 0; i < 60; ++i) seen.insert(SolitaireResultAnimBase::ChooseID(count, pre));
            EXPECT_FALSE(seen.count(pre)) << "count " << count << " repeated " << pre;
            // A previous id of 0 names no path and excludes nothing, so all three turn up. Any
            // other leaves two. Sixty draws are plenty to meet each candidate.
            EXPECT_EQ(seen.size(), pre == 0 ? 3u : 2u) << "count " << count;
        }
    }
    EXPECT_EQ(ResultAnimHeart::PathStep(1), 2);
    EXPECT_EQ(ResultAnimHeart::PathStep(2), 2);
    EXPECT_EQ(ResultAnimHeart::PathStep(3), 1);
    // With fewer than 52 points the cards are spaced by twice the step.
    EXPECT_EQ(ResultAnimHeart::StartIndex(5, 40, 2), 20);
    // The results fit index * (points / 52 in whole numbers + 2 * step). Here 728 / 52 = 14, so
    // step 2 gives 14 + 4 = 18 and step 1 gives 14 + 2 = 16. With 40 points the quotient is 0 and
    // only 2 * 2 = 4 remains, hence 20 for card 5.
    EXPECT_EQ(ResultAnimHeart::StartIndex(5, 728, 2), 5 * 18);
    EXPECT_EQ(ResultAnimHeart::StartIndex(5, 728, 1), 5 * 16);
}

TEST_F(WinAccounting, TheShippedPathsAreClosedLoopsOfEvenlySpacedPoints) {
    auto table = engine::ResourceLoader<engine::TextAsset>::Load("csv/ResultAnimationConfig");
    ASSERT_TRUE(table);
    std::istringstream rows(table->text);
    std::string line;
    // The first row holds the column headings and is dropped.
    std::getline(rows, line);
    std::set<int> ids;
    while (std::getline(rows, line)) {
        if (line.empty()) continue;
        const auto comma = line.find(',');
        // The number before the comma is the path id and the rest of the row is the prefab's name.
        ids.insert(std::stoi(line.substr(0, comma)));
        const std::string path = "Solitaire/PathEditorData/PathPrefabs/" + line.substr(comma + 1);
        SCOPED_TRACE(path);
        engine::GameObject* go = engine::Template::Instantiate(path);
        ASSERT_TRUE(go);
        engine::Transform* list = go->transform()->Find("PathPoints");
        ASSERT_TRUE(list);
        // At least 208 points, four for each of the 52 cards.
        ASSERT_GE(list->childCount(), 52 * 4);
        // Even steps all round, the last point leading back to the first: the cards keep one speed.
        const int n = list->childCount();
        // The index wraps, so at(n) is at(0) and the loop below also measures the closing gap from
        // the last point to the first.
        auto at = [&](int i) { return list->GetChild(i % n)->localPosition(); };
        const float step = engine::Vector3::Distance(at(0), at(1));
        // The first gap is the yardstick, and each of the others may differ from it by a fifth.
        for (int i = 0; i < n; ++i) EXPECT_NEAR(engine::Vector3::Distance(at(i), at(i + 1)), step, step * 0.2f) << i;
        // On a 1080 x 1920 portrait screen, with room for a card.
        for (int i = 0; i < n; ++i) {
            // Positions count from the screen's centre, so the limits are half the width and half
            // the height less a margin: 470 across and 760 up or down.
            EXPECT_LE(std::abs(at(i).x), 540 - 70);
            EXPECT_LE(std::abs(at(i).y), 960 - 200);
        }
    }
    // These are the same ids that ChooseID hands out, so each choice has a shipped path.
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3}));
}

TEST_F(WinAccounting, ACardStepsAlongThePathByFrameTimeAndWrapsRound) {
    auto points = std::make_shared<std::vector<engine::Vector3>>();
    // Each point's x equals its index, so the card's position reads back directly as a place on
    // the path.
    for (int i = 0; i < 10; ++i) points->push_back({static_cast<float>(i), 0, 0});
    auto* card = engine::GameObject::Create("card")->AddComponent<SolitaireMarlune::Card>();
    // The card starts at point 7 and moves two points at a time. It is third in turn with 0.075 s
    // per place, so it waits 0.225 s, and the 0.1 s update below is too short to release it.
    card->FlyToPos(7, 2, 0.2f, points, 0.016f, 3, 0.075f);
    EXPECT_EQ(card->mState, SolitaireMarlune::Card::eState::waitFly);
    EXPECT_FLOAT_EQ(card->mWaitFlyTime, 3 * 0.075f);
    card->OnUpdate(0.1f);
    EXPECT_EQ(card->mState, SolitaireMarlune::Card::eState::waitFly) << "took off before its turn";
    // On the path: two points per 0.016 s, whatever the frame time, wrapping at the end.
    card->mState = SolitaireMarlune::Card::eState::move;
    card->mCurTime = 0;
    // The values fit a position taken from the time gathered before each call. That time is 0,
    // 0.01, 0.02 and 0.05 s, which makes 0, 0, 1 and 3 whole steps of 0.016 s. From point 7 this
    // gives 7, 7, 9 and 13, and 13 wraps to 3 on ten points.
    const struct {
        float delta;
        float x;
    } steps[] = {{0.01f, 7}, {0.01f, 7}, {0.03f, 9}, {0.1f, 3}};
    for (const auto& s : steps) {
        card->OnUpdate(s.delta);
        EXPECT_FLOAT_EQ(card->transform()->position().x, s.x) << "at " << card->mCurTime;
    }
    card->Release();
    const engine::Vector3 still = card->transform()->position();
    // Half a second is worth about 31 steps, so a card that was still moving would show it here.
    card->OnUpdate(0.5f);
    EXPECT_EQ(card->transform()->position().x, still.x);
}

}  // namespace

// The bubble tip through the whole game, headless: a rare fish shown in the bubble joins
// the player when the bubble has flown to the fish button: into the tank while it has
// room, into the store (with the tank-full tip) when the saved fish fill the tank's
// capacity. Nothing of it is lost when a second bubble comes before the first has flown,
// and a bubble without an item still flies and closes.
#include "GameHarness.h"
#include "Replay.h"
#include "collection/BubbleTipsWnd.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"

namespace gametest {
namespace {

class BubbleTips : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_bubbletips_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A returning player at home with `fish` fish in the first tank.
    static void StartAtHome(GameHarness& g, int fish) {
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        for (int i = 0; i < fish; ++i) (void)client.AddFish(1 + i % 5);
        client.mGameEventData.completeDeals = 1;
        FinishCagedFishLesson();
        FinishPropLessons();
        client.SaveGameEventData();
        g.Stop(false);
        g.Start();
        WaitForHome(g);
    }
    // Shows the bubble and plays it until it has closed.
    static void Fly(GameHarness& g, BubbleTipsWnd*& wnd, int id, int kind) {
        wnd = BubbleTipsWnd::Open(id, kind);
        ASSERT_NE(wnd, nullptr);
        ASSERT_TRUE(wnd->gameObject()->activeSelf());
        ASSERT_TRUE(g.Until([&] { return !wnd->gameObject()->activeSelf(); }, 60 * 5)) << "the bubble never closed";
    }
    fs::path dir_;
};

TEST_F(BubbleTips, ARareFishGoesIntoTheTankWithRoomAndIntoTheStoreWhenTheTankIsFull) {
    GameHarness g(dir_);
    const int rare = 20;
    StartAtHome(g, 0);
    ASSERT_NE(DataManager::Instance().GetFishInfo(rare), nullptr);
    ClientManager& client = ClientManager::Instance();
    const SceneInfo* tank = DataManager::Instance().GetSceneInfo(client.mUserData.CurSceneID);
    ASSERT_NE(tank, nullptr);
    HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
    ASSERT_NE(bar, nullptr);

    // Room in the tank: the fish swims in once the bubble has reached the fish button.
    BubbleTipsWnd* wnd = nullptr;
    const std::size_t before = client.mFishDataDict.size();
    wnd = BubbleTipsWnd::Open(rare, BubbleTipsWnd::RARE_FISH);
    ASSERT_NE(wnd, nullptr);
    g.Frames(30);
    EXPECT_EQ(client.mFishDataDict.size(), before) << "not before the bubble has flown";
    ASSERT_TRUE(g.Until([&] { return !wnd->gameObject()->activeSelf(); }, 60 * 5));
    g.Frames(2);
    EXPECT_EQ(client.mFishDataDict.size(), before + 1);
    EXPECT_EQ(client.GetStoreFish(rare), 0);
    EXPECT_TRUE(bar->rareFishTipsView) << "the rare-fish tip";

    // A full tank: the fish is stored, the tank keeps its fish, the tank-full tip shows.
    while (static_cast<int>(client.mFishDataDict.size()) < tank->fishCount) (void)client.AddFish(2);
    ASSERT_TRUE(BubbleTipsWnd::CurFishTankFull());
    const std::size_t full = client.mFishDataDict.size();
    Fly(g, wnd, rare, BubbleTipsWnd::RARE_FISH);
    g.Frames(2);
    EXPECT_EQ(client.mFishDataDict.size(), full) << "no fish beyond the tank's capacity";
    EXPECT_EQ(client.GetStoreFish(rare), 1) << "the rare fish is kept in the store";
    EXPECT_TRUE(bar->goFishFullTips) << "the tank-full tip";

    // The kind stays from the last show; the store is saved and survives a restart.
    Fly(g, wnd, rare, BubbleTipsWnd::RARE_FISH);
    EXPECT_EQ(client.GetStoreFish(rare), 2);
    g.Stop(false);
    g.Start();
    WaitForHome(g);
    EXPECT_EQ(ClientManager::Instance().GetStoreFish(rare), 2);
    EXPECT_EQ(ClientManager::Instance().mFishDataDict.size(), full);
}

TEST_F(BubbleTips, ASecondBubbleBeforeTheFirstHasFlownLosesNoFishAndAnEmptyBubbleStillFlies) {
    GameHarness g(dir_);
    StartAtHome(g, 1);
    ClientManager& client = ClientManager::Instance();
    const std::size_t before = client.mFishDataDict.size();
    BubbleTipsWnd* wnd = BubbleTipsWnd::Open(21, BubbleTipsWnd::RARE_FISH);
    ASSERT_NE(wnd, nullptr);
    g.Frames(20);
    EXPECT_EQ(BubbleTipsWnd::Open(22), wnd) << "one window, used again (the kind stays)";
    ASSERT_TRUE(g.Until([&] { return !wnd->gameObject()->activeSelf(); }, 60 * 5));
    g.Frames(2);
    EXPECT_EQ(client.mFishDataDict.size(), before + 2) << "both rare fish joined";

    // Ids 0 and 1 make no model or picture, yet the bubble rises, flies and closes; a
    // tank's picture shows for a tank.
    for (int id : {0, 1}) {
        Fly(g, wnd, id, BubbleTipsWnd::FISH);
        EXPECT_FALSE(wnd->mFish);
    }
    wnd = BubbleTipsWnd::Open(2, BubbleTipsWnd::SCENE);
    ASSERT_NE(wnd, nullptr);
    ASSERT_TRUE(wnd->mScene);
    EXPECT_TRUE(wnd->mScene->gameObject()->activeSelf());
    EXPECT_EQ(wnd->mScene->sprite.name, "s02_fishtank");
    ASSERT_TRUE(g.Until([&] { return !wnd->gameObject()->activeSelf(); }, 60 * 5));
    EXPECT_EQ(client.mFishDataDict.size(), before + 2) << "a tank adds no fish";
}

}  // namespace
}  // namespace gametest

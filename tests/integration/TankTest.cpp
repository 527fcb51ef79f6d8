// The tank in the whole game, headless: saved fish swim in the tank at the next start
// (the state snapshot tells where each one is), two fish gained in one second keep
// their own uids, a tank change rebuilds the tank with the new tank's built-in
// decorations and the same fish, and a saved tank or fish the tables do not know is
// replaced or skipped with a log line instead of holding the start on the loading screen.
#include <vector>

#include "GameHarness.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "framework/GameController.h"

namespace gametest {
namespace {

class Tank : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_tank_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    static bool Inited(const GameHarness& g) { return g.State()["inited"].get<bool>(); }
    fs::path dir_;
};

TEST_F(Tank, SavedFishSwimInAtTheNextStartAndATankChangeRebuildsTheTank) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return Inited(g); }, 60 * 30));
    EXPECT_EQ(g.State()["tank"]["id"], 1);
    EXPECT_EQ(g.State()["tank"]["decorations"], 2) << "tank 1's built-in decorations";
    ClientManager& client = ClientManager::Instance();
    (void)client.AddFish(1);
    (void)client.AddFish(3);
    ASSERT_EQ(client.mFishDataDict.size(), 2u);
    const std::string first = client.mFishDataDict.begin()->first;
    const std::string second = std::next(client.mFishDataDict.begin())->first;
    EXPECT_EQ(std::stoll(second), std::stoll(first) + 1) << "two fish gained in one second share a uid";
    EXPECT_EQ(g.State()["tank"]["fish"].size(), 2u);
    g.Stop(false);

    g.Start();
    ASSERT_TRUE(g.Until([&] { return Inited(g); }, 60 * 30));
    nlohmann::json fish = g.State()["tank"]["fish"];
    ASSERT_EQ(fish.size(), 2u);
    EXPECT_EQ(fish[0]["uid"], first);
    EXPECT_EQ(fish[0]["id"], 1);
    EXPECT_EQ(fish[1]["id"], 3);
    EXPECT_EQ(fish[0]["state"], "enter");
    // The player is in a deal: the fish cross the background behind the cards one after
    // another, so within half a minute each has been on the screen, where the snapshot says.
    std::vector<bool> seen(2, false);
    for (int second = 0; second < 30; ++second) {
        g.Frames(60);
        fish = g.State()["tank"]["fish"];
        for (size_t i = 0; i < fish.size() && i < seen.size(); ++i) {
            const auto& r = fish[i]["rect"];
            const int cx = r[0].get<int>() + r[2].get<int>() / 2, cy = r[1].get<int>() + r[3].get<int>() / 2;
            if (r[2].get<int>() > 10 && cx >= 0 && cx <= 1600 && cy >= 0 && cy <= 1920) seen[i] = true;
        }
    }
    EXPECT_TRUE(seen[0] && seen[1]) << fish.dump();

    // The tank list's switch: the fish wait for the switch panel, the decorations change at once.
    ClientManager& now = ClientManager::Instance();
    now.AddScene(2);
    GameController::Instance().isSwichingScene = true;
    now.SetScene(2);
    EXPECT_EQ(g.State()["tank"]["id"], 2);
    EXPECT_EQ(g.State()["tank"]["decorations"], 2) << "tank 2's built-in decorations";
    EXPECT_EQ(g.State()["tank"]["fish"].size(), 0u);
    g.Frames(5);
    EXPECT_EQ(g.State()["tank"]["fish"].size(), 0u);
    GameController::Instance().isSwichingScene = false;
    g.Frames(2);
    fish = g.State()["tank"]["fish"];
    ASSERT_EQ(fish.size(), 2u) << "every saved fish swims in every tank";
    EXPECT_EQ(fish[0]["uid"], first);
    EXPECT_EQ(now.mArchitectureDataDict.size(), 0u) << "built-in decorations are never saved";
    g.Frames(60 * 3);
    const nlohmann::json before = g.State()["tank"];
    now.SetScene(2);  // the same tank again: nothing is rebuilt
    EXPECT_EQ(g.State()["tank"], before);
}

TEST_F(Tank, AnUnknownTankOrFishIdIsReplacedOrSkippedWithALogLine) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return Inited(g); }, 60 * 30));
    ClientManager& client = ClientManager::Instance();
    (void)client.AddFish(2);
    FishData lost("1700000000", 999, "lost");
    client.mFishDataDict.Set(lost.uid, lost);
    client.SaveFishData();
    client.mUserData.CurSceneID = 99;
    client.SaveUserData();
    g.Stop(false);

    engine::LogCapture capture;
    g.Start();
    ASSERT_TRUE(g.Until([&] { return Inited(g); }, 60 * 30)) << "the start hangs on the unknown tank";
    const nlohmann::json state = g.State();
    EXPECT_TRUE(state["startupFailedStep"].is_null());
    EXPECT_EQ(state["tank"]["id"], 1);
    EXPECT_TRUE(capture.Contains("the current tank 99 is not in the tank table"));
    EXPECT_TRUE(capture.Contains("1700000000")) << "the skipped fish is not logged";
    ASSERT_EQ(state["tank"]["fish"].size(), 1u);
    EXPECT_EQ(state["tank"]["fish"][0]["id"], 2);
}

}  // namespace
}  // namespace gametest

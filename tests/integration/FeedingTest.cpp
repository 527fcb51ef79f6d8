// Feeding the fish through the whole game, headless: a portion dropped by the fish-event
// director is eaten pellet by pellet by the hungry fish, each bite saved in the fish
// records, and a fish that becomes full counts a feeding and drops its coin half a
// second later; a deal started and ended sends the school away and back, releases the
// food still in the water and zooms the tank background in and exactly back to rest.
#include "GameHarness.h"
#include "Replay.h"
#include "aquarium/BehaviorManager.h"
#include "aquarium/FishBase.h"
#include "data/CommonDefine.h"
#include "data/records/ClientManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameController.h"
#include "framework/IBGCamera.h"
#include "tests/support/AnalyticsRecorder.h"

namespace gametest {
namespace {

using GuideState = Assets::Scripts::Guide::Data::GuideState;

class Feeding : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_feeding_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A player who has won a deal, has done the feeding lesson and owns fish food and
    // these fish at these hunger values; the game is started again and shows home.
    void StartAtHomeWith(GameHarness& g, const std::vector<std::pair<int, int>>& fishAndHunger) {
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        for (auto [id, hunger] : fishAndHunger) {
            (void)client.AddFish(id);
            std::prev(client.mFishDataDict.end())->second.hunger = hunger;
        }
        client.SaveFishData();
        client.mGameEventData.completeDeals = 1;
        FinishPropLessons();
        client.SaveGameEventData();
        client.guideData.feedFish = GuideState::FINISHED;
        client.SaveGuideData();
        client.mUserData.FishFoodNum = 3;
        client.SaveUserData();
        g.Stop(false);
        g.Start();
        WaitForHome(g);
        // The school has swum in and wanders.
        g.Frames(60 * 6);
    }
    // The fish records as the preferences store holds them now, by uid.
    static nlohmann::json SavedFish() {
        const nlohmann::json all =
            nlohmann::json::parse(engine::PlayerPrefs::GetString("FishData", "{}"), nullptr, false);
        nlohmann::json byUid = nlohmann::json::object();
        if (all.is_object())
            for (auto& [uid, f] : all.items()) byUid[uid] = f;
        return byUid;
    }
    fs::path dir_;
};

TEST_F(Feeding, HungryFishEatEveryPelletOnceSaveEachBiteAndAFullFishDropsItsCoinHalfASecondLater) {
    GameHarness g(dir_);
    // The shipped hunger scale; the portion holds more pellets than the school can eat.
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
    const int max = CommonDefine::maxHungerValue();
    g.Stop(false);
    ASSERT_GT(max, 1);
    StartAtHomeWith(g, {{1, max - 1}, {3, 0}, {9, 0}});
    ClientManager& client = ClientManager::Instance();
    const nlohmann::json before = g.State();
    ASSERT_EQ(before["sceneState"], "main");
    int hungerBefore = 0, loveBefore = 0;
    for (const auto& f : before["tank"]["fish"]) {
        hungerBefore += f["hunger"].get<int>();
        loveBefore += f["love"].get<int>();
    }
    const int feedTimes = client.mUserData.feedTimes;
    const double coins = client.mUserData.Coin;

    BehaviorManager::Instance().SetState(BehaviorManager::State::eatFood, {});
    ASSERT_EQ(g.State()["tank"]["food"].size(), 1u);
    g.Frames(40);  // the pellets are in the water
    const int pellets = g.State()["tank"]["food"][0]["pellets"].get<int>();
    ASSERT_GT(pellets, 5);

    long fullAt = -1, coinAt = -1;
    int bites = 0, lastHunger = hungerBefore;
    for (int frame = 0; frame < 60 * 12 && (!g.State()["tank"]["food"].empty() || coinAt < 0); ++frame) {
        g.Frames(1);
        const nlohmann::json state = g.State();
        int hunger = 0;
        for (const auto& f : state["tank"]["fish"]) hunger += f["hunger"].get<int>();
        if (hunger != lastHunger) {
            bites += hunger - lastHunger;
            lastHunger = hunger;
            // Every bite reaches the saved records at once.
            const nlohmann::json saved = SavedFish();
            for (const auto& f : state["tank"]["fish"]) {
                const std::string uid = f["uid"];
                ASSERT_TRUE(saved.contains(uid));
                EXPECT_EQ(saved[uid]["hunger"], f["hunger"]) << "frame " << frame;
                EXPECT_EQ(saved[uid]["love"], f["love"]) << "frame " << frame;
            }
        }
        if (fullAt < 0 && client.mUserData.feedTimes != feedTimes) fullAt = frame;
        if (coinAt < 0 && client.mUserData.Coin != coins) coinAt = frame;
    }
    const nlohmann::json fish = g.State()["tank"]["fish"];
    int full = 0;
    for (const auto& f : fish) full += f["hunger"].get<int>() == max;
    EXPECT_EQ(bites, std::min(pellets, 1 + 2 * max)) << "every pellet is eaten once, until the school is full";
    EXPECT_EQ(client.mUserData.feedTimes, feedTimes + full) << "each fish that became full counts once";
    ASSERT_GE(fullAt, 0);
    ASSERT_GE(coinAt, 0);
    EXPECT_NEAR(coinAt - fullAt, 30, 2) << "the coin drops half a second after the fish is full";
    g.Frames(60);
    EXPECT_EQ(client.mUserData.Coin, coins + 10 * full) << "a coin for each full fish";
    EXPECT_EQ(fish[0]["hunger"], max) << "the fish one pellet short of full is full";
    int love = 0;
    for (const auto& f : fish) love += f["love"].get<int>();
    EXPECT_EQ(love - loveBefore, bites * 1) << "each bite adds the configured love";
}

TEST_F(Feeding, ADealSendsTheFishAwayReleasesTheFoodAndTheZoomReturnsExactlyToRest) {
    GameHarness g(dir_);
    StartAtHomeWith(g, {{1, 0}, {3, 1}});
    IBGCamera* background = GameController::Instance().bgCamera.Get();
    ASSERT_NE(background, nullptr);
    const engine::Vector3 rest = background->transform()->localScale();

    // The player feeds: one portion spent and dropped, reported with the hungry fish.
    testsupport::AnalyticsRecorder analytics;
    ASSERT_TRUE(g.Press("Home", "Content/btnFeed"));
    g.Frames(2);
    EXPECT_EQ(ClientManager::Instance().mUserData.FishFoodNum, 2);
    std::vector<nlohmann::ordered_json> sinks;
    for (const auto& r : analytics.Of(AnalyticsChannel::Main, "event"))
        if (r.name == "resource_fishfood_sink") sinks.push_back(r.properties);
    ASSERT_EQ(sinks.size(), 1u);
    EXPECT_EQ(sinks[0]["hungry_fish_num"], 2);
    EXPECT_EQ(sinks[0]["change_num"], 1);
    ASSERT_EQ(g.State()["tank"]["food"].size(), 1u);
    g.Frames(50);

    // The start button: the fish leave, the food goes, the background zooms in, then the deal.
    ASSERT_TRUE(g.Press("HomeFuncBar", "Content/Bottom/List/BtnHome/StartGame/Button"));
    g.Frames(2);
    EXPECT_TRUE(g.State()["tank"]["food"].empty());
    EXPECT_TRUE(BehaviorManager::Instance().mFishFoodBases.empty());
    const nlohmann::json away = g.State()["tank"]["fish"];
    for (const auto& f : away) EXPECT_EQ(f["state"], "exit");
    EXPECT_FALSE(g.PanelActive("Game")) << "the game panel waits for the zoom";
    ASSERT_TRUE(g.Until([&] { return g.Playing() && g.State()["activePanels"] == nlohmann::json{"Game"}; }, 600));
    const engine::Vector3 zoomed = background->transform()->localScale();
    EXPECT_FLOAT_EQ(zoomed.x, rest.x * 1.06f);
    EXPECT_FLOAT_EQ(zoomed.y, rest.y * 1.06f);
    EXPECT_FLOAT_EQ(zoomed.z, rest.z);

    // The deal won and left: the school comes back and the background rests exactly as before.
    WinDealInPlay(g);
    LeaveResultForHome(g);
    g.Frames(5);
    const nlohmann::json back = g.State()["tank"]["fish"];
    for (const auto& f : back)  // swimming back in, or already wandering again
        EXPECT_TRUE(f["state"] == "enter" || f["state"] == "wander") << f["state"];
    EXPECT_EQ(background->transform()->localScale(), rest);
}

}  // namespace
}  // namespace gametest

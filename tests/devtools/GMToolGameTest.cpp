// The cheat panel in the running game: typed on its panel, the tank, decoration, score
// event and shop commands go through the game's own operations (a passed stage grants
// its rewards, a test purchase is booked and granted by the order book), the added
// coins and keys fly to their counters and the panel steps aside for them, the test
// windows close by the back key, and everything is found again after a kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "aquarium/BehaviorManager.h"
#include "aquarium/FishBase.h"
#include "data/CommonEvent.h"
#include "data/records/ClientManager.h"
#include "devtools/GMTool.h"
#include "devtools/GMToolCheats.h"
#include "engine/events/Messenger.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "events/DataOrder.h"
#include "events/IAPManager.h"
#include "framework/ui/UIManager.h"
#include "screens/GuideMask.h"
#include "tests/integration/GameHarness.h"

namespace {

namespace fs = std::filesystem;
using gametest::GameHarness;
using GuideState = Assets::Scripts::Guide::Data::GuideState;

// A first stage of 50 points worth 40 coins; the second out of reach.
constexpr const char* kDesign = R"({
  "activitytime": {"starttime": "1,0", "endtime": "7,24"},
  "activity": {"name": "Score Madness", "score": [50, 100000], "reward_001": ["coin,40"], "reward_002": ["hint,1"]},
  "resource": {"path": "Activity/ScoreMadness", "reward_001": ["sm_reward_coin"], "reward_002": ["sm_reward_hint"]}})";

class GMToolGame : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_gmtool_game_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::Resources::SetOverride("Json/Activity/ScoreCollection", kDesign);
        // A player past the first deals and lessons, at the event's level.
        GameHarness g(dir_);
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        client.mUserData.levelID = 12;
        client.mUserData.completeDeals = 3;
        client.SaveUserData();
        client.mGameEventData.completeDeals = 3;
        client.SaveGameEventData();
        client.guideData.hintPropUse = client.guideData.undoPropUse = GuideState::FINISHED;
        client.guideData.unlockFish = client.guideData.feedFish = GuideState::FINISHED;
        client.SaveGuideData();
        g.Stop(false);
    }
    void TearDown() override {
        engine::Messenger::RemoveOwner(this);
        engine::Resources::ClearOverrides();
        fs::remove_all(dir_);
    }
    // Types `text` into the command's field and presses its button.
    static void Command(const std::string& name, const std::string& text) {
        GMToolPanel& panel = GMTool::Instance().panel;
        panel.Show();
        engine::Transform* root = panel.Root()->transform();
        engine::Transform* field = root->Find("Panel/" + name + "/InputField");
        engine::Transform* button = root->Find("Panel/" + name);
        ASSERT_TRUE(field && button) << name;
        field->gameObject()->GetComponent<engine::InputField>()->SetText(text);
        button->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // Presses a plain button of the panel.
    static void Button(const std::string& name) {
        GMToolPanel& panel = GMTool::Instance().panel;
        panel.Show();
        engine::Transform* button = panel.Root()->transform()->Find("Panel/" + name);
        ASSERT_TRUE(button) << name;
        button->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    }
    static void Click(engine::GameObject* button) {
        ASSERT_TRUE(button);
        button->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // The records the school, the coin grid and the ads could touch, as stored (the play
    // time's record ticks on by itself).
    static std::string Saved() {
        std::string all;
        for (const char* key : {"UserData", "FishData", "UnlockFishData", "DataStatistics"})
            all += std::string(key) + "=" + engine::PlayerPrefs::GetString(key, "") + "\n";
        return all;
    }
    static int Granted() {
        int n = 0;
        for (const auto& o : SolitaireMarlune::DataOrder::Instance().orderList())
            n += o.status == SolitaireMarlune::OrderObject::kGranted;
        return n;
    }
    fs::path dir_;
};

TEST_F(GMToolGame, TankEventShopAndFlightCheatsAreSavedAsTheGameSavesThem) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
    ClientManager& client = ClientManager::Instance();
    ASSERT_TRUE(client.mScoreMadnessData.isInScoreMadness);
    ASSERT_TRUE(g.Until([] { return QuorlyGame::IAPManager::Instance().IsInitialized(); }, 60 * 30));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("Home"); }, 60 * 30));
    UIManager::Instance().Hide(UIPanelType::ScoreMadnessPoster);
    g.Frames(60);

    // What lands on the counters.
    int coinsLanded = 0, keysLanded = 0;
    engine::Messenger::AddListener<ItemType, int>(
        Assets::Scripts::Utilities::Event::CommonEvent::ItemGetAnimFinish,
        [&](ItemType type, int share) {
            if (type == ItemType::coin) coinsLanded += share;
            if (type == ItemType::key) keysLanded += share;
        },
        this);

    // Coins and keys: added at once, then flown home with the panel out of their way.
    const double coins = client.mUserData.Coin;
    const int keys = client.unlockFishData.keyNum;
    Command("AddCoin", "120");
    EXPECT_FALSE(GMTool::Instance().panel.IsOpen());
    EXPECT_EQ(client.mUserData.Coin, coins + 120);
    ASSERT_TRUE(g.Until([&] { return coinsLanded == 120; }, 60 * 10)) << coinsLanded;
    Command("AddStar", "2");
    EXPECT_EQ(client.unlockFishData.keyNum, keys + 2);
    ASSERT_TRUE(g.Until([&] { return keysLanded == 2; }, 60 * 10)) << keysLanded;
    g.Frames(120);

    // A tank and one of its decorations; another decoration added and taken away again.
    Command("AddScene", "2");
    Command("AddArchitecture", "5");
    Command("AddArchitecture", "6");
    g.Frames(10);
    Command("RemoveArchitecture", "6");
    // Names that mean nothing change nothing.
    Command("AddScene", "99");
    Command("RemoveArchitecture", "7");

    // The score event: an empty field passes the current stage, whose reward is granted.
    const double beforeStage = client.mUserData.Coin;
    Command("AddEventScore", "");
    EXPECT_EQ(client.mScoreMadnessData.curScoreMadnessLevel, 1);
    EXPECT_EQ(client.mUserData.Coin, beforeStage + 40);
    g.Frames(60);

    // A test purchase of the shop's first product, booked and granted by the order book.
    const int granted = Granted();
    const double beforeBuy = client.mUserData.Coin;
    Command("BuyProduct", "1");
    ASSERT_TRUE(g.Until([&] { return Granted() == granted + 1; }, 60 * 10));
    EXPECT_GT(client.mUserData.Coin + client.gameProp.hintTimes + client.mUserData.FishFoodNum, beforeBuy);
    Command("BuyProduct", "7");
    g.Frames(120);
    EXPECT_EQ(Granted(), granted + 1);
    // The test windows a developer names; the back key closes them one by one.
    GMTool& tool = GMTool::Instance();
    tool.panel.Hide();  // left open by the refused purchase
    tool.PlaceTestWindows("calendar,toolkit,fps,nothing");
    g.Frames(2);
    ASSERT_TRUE(tool.dailyChallengeWnd && tool.dailyChallengeWnd->IsOpen());
    EXPECT_TRUE(tool.toolkit.IsOpen());
    g.Back();
    EXPECT_FALSE(tool.toolkit.IsOpen());
    EXPECT_TRUE(tool.dailyChallengeWnd->IsOpen());
    g.Back();
    EXPECT_FALSE(tool.dailyChallengeWnd->IsOpen());

    const double coinsSaved = client.mUserData.Coin;
    const int keysSaved = client.unlockFishData.keyNum;
    g.Stop(true);

    // Everything is found in the store after a kill.
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
    ClientManager& again = ClientManager::Instance();
    EXPECT_EQ(again.mUserData.Coin, coinsSaved);
    EXPECT_EQ(again.unlockFishData.keyNum, keysSaved);
    const auto& tanks = again.mUserData.SceneIDs;
    EXPECT_NE(std::find(tanks.begin(), tanks.end(), 2), tanks.end());
    EXPECT_EQ(std::find(tanks.begin(), tanks.end(), 99), tanks.end());
    EXPECT_NE(again.GetFishTankData("2"), nullptr);
    std::vector<int> decorations;
    for (const auto& [uid, a] : again.mArchitectureDataDict) decorations.push_back(a.id);
    EXPECT_EQ(std::count(decorations.begin(), decorations.end(), 5), 1);
    EXPECT_EQ(std::count(decorations.begin(), decorations.end(), 6), 0);
    EXPECT_EQ(again.mScoreMadnessData.curScoreMadnessLevel, 1);
    EXPECT_EQ(Granted(), granted + 1);
}

// The school's, the coin grid's and the ad inspector's buttons, and the spotlight and
// ad test windows: they show and move things but save nothing, and feeding spends no
// fish food (the coins the fish drop on eating are the game's own feeding reward).
TEST_F(GMToolGame, SchoolCoinGridAdAndSpotlightButtonsSaveNothingOfTheirOwn) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("Home"); }, 60 * 30));
    UIManager::Instance().Hide(UIPanelType::ScoreMadnessPoster);
    g.Frames(60);
    ClientManager& client = ClientManager::Instance();
    // A school to steer.
    Command("AddFish", "1");
    Command("AddFish", "2");
    ASSERT_TRUE(g.Until([] { return FishBase::fishDict && FishBase::fishDict->size() >= 2; }, 60 * 10));
    g.Frames(60);
    const std::string saved = Saved();

    Button("btnIn");
    EXPECT_EQ(BehaviorManager::Instance().state, BehaviorManager::State::enterCenter);
    for (auto& [uid, fish] : *FishBase::fishDict) EXPECT_EQ(fish->State(), eFishState::enter) << uid;
    // The grid replaces the one before it: 16 x 6 coins, whatever the presses.
    Button("btnPutCoin");
    EXPECT_EQ(devtools::FallCoinCount(), 96);
    Button("btnPutCoin");
    g.Frames(2);
    EXPECT_EQ(devtools::FallCoinCount(), 96);
    Button("btnAD");
    GMTool& tool = GMTool::Instance();
    tool.panel.Hide();
    tool.PlaceTestWindows("spotlight,adtest");
    g.Frames(2);
    ASSERT_TRUE(tool.spotlightTest.IsOpen() && tool.adTest.IsOpen());
    Click(tool.adTest.Root()->transform()->Find("Window/button")->gameObject());
    // Each step lights up the next; the last closes the spotlight.
    ASSERT_NE(GuideMask::Instance, nullptr);
    for (int n = 1; n <= 3; ++n) {
        Click(tool.spotlightTest.Button(n));
        g.Frames(2);
        ASSERT_NE(GuideMask::Instance->ev.Get(), nullptr);
        EXPECT_EQ(GuideMask::Instance->ev.Get()->target.Get(), tool.spotlightTest.Button(n + 1)) << n;
    }
    Click(tool.spotlightTest.Button(4));
    EXPECT_EQ(GuideMask::Instance->guide.Get(), nullptr);
    g.Back();
    EXPECT_FALSE(tool.spotlightTest.IsOpen());
    g.Back();
    EXPECT_FALSE(tool.adTest.IsOpen());
    g.Frames(30);
    EXPECT_EQ(Saved(), saved);

    // A portion of food drops into the water; no fish food is spent.
    const int food = client.mUserData.FishFoodNum;
    const double coins = client.mUserData.Coin;
    const std::size_t portions = BehaviorManager::Instance().mFishFoodBases.size();
    Button("btnFeed");
    EXPECT_EQ(BehaviorManager::Instance().mFishFoodBases.size(), portions + 1);
    g.Frames(600);
    const double coinsAfter = client.mUserData.Coin;
    EXPECT_GE(coinsAfter, coins);
    g.Stop(true);

    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
    EXPECT_EQ(ClientManager::Instance().mUserData.FishFoodNum, food);
    EXPECT_EQ(ClientManager::Instance().mUserData.Coin, coinsAfter);
}

}  // namespace

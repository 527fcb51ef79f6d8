/*
 * Puts two coin bars over one balance and checks which of them may move the shared count. An
 * arriving coin raises coinNum only through the bar whose panelType matches flyAnimUIPanel, and
 * never past the balance; a spend sets the count from the balance again and redraws both bars.
 * AddCoinOnce raises the count at once while the text catches up over several frames. Balance,
 * count and target are global state, so SetUp sets them up anew for each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/CommonEvent.h"
#include "data/records/ClientManager.h"
#include "effects/CoinBar.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "tests/engine/EngineReset.h"
#include "tests/engine/ui/UITestHarness.h"

namespace {

using Assets::Scripts::Utilities::Event::CommonEvent;
using engine::GameObject;

// Two bars (the home bar and the game screen's) over a balance of 500.
struct CoinBars : ::testing::Test {
    uitest::Harness h;
    CoinBar* home = nullptr;
    CoinBar* game = nullptr;
    // The balance is 500.7 and the bars show 500, so the fraction is dropped on display.
    void SetUp() override {
        ClientManager::Instance().mUserData.Coin = 500.7;
        CoinBar::Init();
        home = Bar("HomeBar", UIPanelType::Home);
        game = Bar("GameBar", UIPanelType::Game);
        UIManager::Instance().flyAnimUIPanel = UIPanelType::Home;
        h.Frame();
    }
    // The target lives in a singleton and would carry over into later tests.
    void TearDown() override { UIManager::Instance().flyAnimUIPanel = UIPanelType::Empty; }
    // The children are made before the bar component is added. Nothing here assigns txtCoin, yet
    // Shown reads it, so the bar has to bind it by itself.
    static CoinBar* Bar(const char* name, UIPanelType type) {
        GameObject* go = GameObject::Create(name, nullptr, std::make_unique<engine::RectTransform>());
        GameObject::Create("imgCoin", go->transform(), std::make_unique<engine::RectTransform>());
        GameObject* text = GameObject::Create("txtCoin", go->transform(), std::make_unique<engine::RectTransform>());
        text->AddComponent<engine::Text>();
        CoinBar* bar = go->AddComponent<CoinBar>();
        bar->panelType = type;
        return bar;
    }
    static std::string Shown(const CoinBar* bar) { return bar->txtCoin->text; }
};

TEST_F(CoinBars, ArrivalsCountOnTheTargetBarOnlyAndNeverPassTheBalance) {
    EXPECT_EQ(Shown(home), "500");
    ClientManager::Instance().mUserData.Coin += 100;  // credited while the coins fly
    for (int i = 0; i < 11; ++i) home->AddCoin(10);
    EXPECT_EQ(CoinBar::coinNum, 600) << "the eleventh arrival stops at the balance";
    EXPECT_EQ(Shown(home), "600");
    // A bar the flights do not target redraws the shared count and adds nothing.
    CoinBar::coinNum = 550;
    // At 550 there is still room below the balance, so it is the target rule and not the cap that
    // stops this coin.
    game->AddCoin(10);
    EXPECT_EQ(CoinBar::coinNum, 550);
    EXPECT_EQ(Shown(game), "550");
    game->AddCoinOnce(10);
    EXPECT_EQ(CoinBar::coinNum, 550);
}

TEST_F(CoinBars, ASpendResyncsEveryBarAndOtherItemsChangeNothing) {
    CoinBar::coinNum = 480;
    engine::Messenger::Broadcast<ItemType>(CommonEvent::UpdateItem, ItemType::key);
    EXPECT_EQ(CoinBar::coinNum, 480);
    // The balance becomes 470.7. Taking 30 from the count of 480 would give 450, so 470 proves
    // that the count is read from the balance.
    ClientManager::Instance().AddCoin(-30, "test");  // the record announces the spend
    EXPECT_EQ(CoinBar::coinNum, 470);
    EXPECT_EQ(Shown(home), "470");
    EXPECT_EQ(Shown(game), "470");
    game->AddCoin(-30);  // the spending dialog's own call, on a bar that is not the target
    EXPECT_EQ(CoinBar::coinNum, 470);
}

TEST_F(CoinBars, ACountUpRestartsFromTheNumberShown) {
    CoinBar::coinNum = 400;
    // Adding nothing redraws the text, so the count-up starts from a shown 400.
    home->AddCoin(0);
    home->AddCoinOnce(60);
    EXPECT_EQ(CoinBar::coinNum, 460);
    for (int i = 0; i < 12; ++i) h.Frame();  // 0.2 s of 0.4
    const int midway = std::stoi(Shown(home));
    EXPECT_GT(midway, 400);
    EXPECT_LT(midway, 460);
    home->AddCoinOnce(40);
    EXPECT_EQ(CoinBar::coinNum, 500);
    h.Frame();
    // Equality is allowed because one frame may move the text by less than a whole coin.
    EXPECT_GE(std::stoi(Shown(home)), midway) << "the new count-up starts where the text stood";
    EXPECT_LT(std::stoi(Shown(home)), 500);
    for (int i = 0; i < 30; ++i) h.Frame();
    EXPECT_EQ(Shown(home), "500");
}

}  // namespace

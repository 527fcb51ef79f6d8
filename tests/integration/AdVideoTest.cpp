// A rewarded video offered by the result screen, played through the whole game on the
// phone path of the ads against the simulated networks: the player presses the offer,
// the placeholder plays its countdown, the player closes it, and the doubled coins reach
// the screen. Closing before the countdown ends pays nothing.
#include <fstream>

#include "Replay.h"
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "framework/ui/UIManager.h"
#include "screens/ResultUI.h"
#include "services/AnalyticsService.h"
#include "services/EventLog.h"
#include "tests/integration/AdVideoFixture.h"

namespace gametest {
namespace {

class AdVideo : public AdVideoGame {};

TEST_F(AdVideo, TheResultScreensVideoPlaysItsPlaceholderAndPaysTheScreen) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30)) << "the first deal was not dealt";
    // The offer is due at this result (it comes every `frq` normal results).
    auto& client = ClientManager::Instance();
    client.mAdsMethodsData.LevelDouble = AdsMethodData::FaAdData{};
    client.mAdsMethodsData.LevelDouble->frq = ConfigManager::Instance().UserConfig().levelVedio.frq - 1;
    const int rate = ConfigManager::Instance().UserConfig().levelVedio.randomRate.front();
    WinDealInPlay(g);
    ASSERT_TRUE(g.Until([&] { return ResultAckReady(g); }, 60 * 20)) << g.State()["panels"].dump();
    ASSERT_FALSE(g.Button("Result", "Content/Buttons/btnWatchAD").is_null()) << "no video offer";
    auto* result = dynamic_cast<ResultUI*>(UIManager::Instance().GetUI(UIPanelType::Result, false));
    ASSERT_NE(result, nullptr);
    const int won = result->totalCoinNum;
    ASSERT_GT(won, 0);
    const double coins = client.mUserData.Coin;
    {
        // The offer is reported as an ad exposure of the result screen.
        EventLog& log = AnalyticsService::Instance().Files().Log(AnalyticsChannel::Main);
        log.Flush();
        std::ifstream in(log.Path());
        int exposures = 0;
        for (std::string line; std::getline(in, line);) {
            const auto r = nlohmann::json::parse(line);
            exposures += r["name"] == "ad_exposure" && r["properties"]["ad_scene"] == "complete";
        }
        EXPECT_EQ(exposures, 1);
    }

    ASSERT_TRUE(g.Press("Result", "Content/Buttons/btnWatchAD"));
    ASSERT_TRUE(g.Until([&] { return g.State()["ad"]["showing"] == "rewardedVideo"; }, 60));
    g.Frames(60);
    EXPECT_GT(g.State()["ad"]["secondsLeft"].get<double>(), 0) << "the countdown runs";
    ASSERT_TRUE(g.Until([&] { return g.State()["ad"]["secondsLeft"].get<double>() == 0; }, 60 * 10));
    EXPECT_EQ(client.mUserData.Coin, coins) << "nothing is paid before the close";
    g.Tap(GameHarness::Centre(g.State()["ad"]["close"]));
    ASSERT_TRUE(g.Until([&] { return g.State()["ad"]["showing"].is_null(); }, 30));
    g.Frames(5);
    EXPECT_EQ(client.mUserData.Coin, coins + won * (rate - 1)) << "the coins were multiplied";
    EXPECT_EQ(result->isWatchAD, 2);
    // The paid video closes the screen by itself, and the coins that fly are those credited.
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("Home") && !g.PanelActive("Result"); }, 120));
    ASSERT_FALSE(result->prizeInfos.empty());
    bool flewCoins = false;
    for (const auto& prize : result->prizeInfos)
        if (prize.itemType == ItemType::coin) {
            flewCoins = true;
            EXPECT_EQ(prize.value, won * rate);
            EXPECT_TRUE(prize.watchAD);
        }
    EXPECT_TRUE(flewCoins);
}

}  // namespace
}  // namespace gametest

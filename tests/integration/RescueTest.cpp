// The rescue of a dead deal played through the whole game: the table is laid out dead,
// the player's last move proves it, and the no-more-moves panel offers exactly one wand
// (free in the first deal, then a video when one is ready, otherwise coins at the
// configured rising prices). Each button is pressed where the snapshot shows it.
#include <fstream>
#include <sstream>

#include "Replay.h"
#include "engine/ui/Graphic.h"
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "data/records/DataStatistics.h"
#include "data/tables/DataManager.h"
#include "framework/ui/UIManager.h"
#include "screens/PauseUI.h"
#include "screens/GameUI.h"
#include "screens/NoMoreMoveUI.h"
#include "services/SimulatedAdNetwork.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardSlot.h"
#include "solitaire/cards/CardStyleInGame.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/moves/MoveRule.h"
#include "tests/support/LoopbackHost.h"

namespace gametest {
namespace {

using SolitaireMarlune::CardBase;
using SolitaireMarlune::MoveRule;

// The no-more-moves panel and the game menu both keep their buttons under this path; the panel
// name passed to Button or Press tells them apart.
constexpr const char* kBox = "Content/Center/Box/";
const std::string kFree = std::string(kBox) + "Layout/btnFishHelpFree";
const std::string kVideo = std::string(kBox) + "Layout/btnFishHelpAD";
const std::string kCoin = std::string(kBox) + "Layout/btnFishHelpCoin";
const std::string kGiveUp = std::string(kBox) + "btnClose";

// Nothing can reach a foundation; the nine of hearts only goes back and forth between
// the two black tens, under which the two of diamonds lies face down.
const std::vector<std::pair<int, const char*>> kDead = {{7, "+S2"}, {8, "-D2 +C9"}, {9, "+S10 +H9"}, {10, "+C10"}};

// Each test starts from an empty data directory, so the game sees a new player. The harness is a
// local of the test body and is gone before TearDown stops the host and deletes the directory.
class Rescue : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the path, which is why it is emptied before use as well as after.
        dir_ = fs::temp_directory_path() / ("marlune_rescue_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        host_.Stop();
        fs::remove_all(dir_);
    }
    // Ads on the phone path against the simulated networks, so that videos load.
    void WithAds() {
        // The host is started first because its addresses go into the settings below. Tests call
        // this before they build the harness, so that both files are in place when the game
        // starts.
        ASSERT_TRUE(host_.Start());
        host_.Set("/watch/cat.php", {200, R"({"is_hit": 0, "is_teu": 0})"});
        // The unnamed stream is closed at the end of the statement, so the file is complete on
        // disk before the next step.
        std::ofstream(dir_ / "SdkSettings.json") << nlohmann::json{
            {"adPlatform", "android"},
            {"serverHost", host_.Url("")},
            {"assetHost", host_.Url("")}}.dump();
        std::ofstream(dir_ / "remote_ad_settings.json") << R"({"answer": "success", "values": {
            "ad_provider": "admob=1", "ad_opts": "banner_on=0;full_on=1;rewardedvideo_on=1",
            "full_opts_extra": "times=3;video_cap=100", "video_opts": "admob_v=10", "full_opts": "admob_f=10",
            "admob_ids": "admob_f=a/f;admob_v=a/v"}})";
    }

    // Lays the dead table out (every other card is put away), then the player moves the
    // nine of hearts: the move's check finds nothing left, and the solver proves it.
    void MakeDead(GameHarness& g) {
        // Works on the deal in play and rebuilds the table from nothing, so one test can call it
        // again and again. It returns right after the drag; waiting for the panel is left to
        // ExpectOnlyOffer. The ASSERT macros return from the function they stand in, so this
        // helper has to be void.
        auto& ctrl = g.Ctrl();
        for (auto* slot : MoveRule::Instance().AllCardSlot())
            if (slot) slot->Clear();
        // Clearing the slots leaves the cards in the deck array. All are hidden here, and the loop
        // below shows again just those that kDead names.
        for (CardBase* c : ctrl.deck) c->Show(false);
        for (auto& [pile, text] : kDead) {
            std::istringstream in(text);
            std::string tok;
            SolitaireMarlune::CardList cards;
            while (in >> tok) {
                // A token is face, suit letter and rank, and the letter's place in "SHCD" is the
                // suit number. "+H9" gives suit 1 and deck index 1 * 13 + 9 - 1 = 21, face up;
                // "-D2" gives 3 * 13 + 2 - 1 = 40, face down. This relies on the deck array
                // staying ordered by suit, then rank from 1.
                const int s = static_cast<int>(std::string("SHCD").find(tok[1]));
                CardBase* c = ctrl.deck[s * 13 + std::stoi(tok.substr(2)) - 1];
                c->Flip(tok[0] == '+', 0);
                c->Show(true);
                cards.push_back(c);
            }
            // Tokens run from the bottom of the pile to its top, so the last one becomes the card
            // that can be dragged.
            MoveRule::Instance().Slot(pile)->AddCards(cards, -1);
        }
        ctrl.RefreshCards();
        // The drag below aims at rectangles from the snapshot, so the cards must have come to rest
        // before it is taken.
        ASSERT_TRUE(g.Until([&] { return ctrl.cardIsMovingCount == 0; }, 120));
        g.Frames(10);
        const auto table = g.State()["table"];
        nlohmann::json from, to;
        for (const auto& p : table) {
            // Pile 9 ends in the nine of hearts and pile 10 in the ten of clubs, so the drag is a
            // legal move of a red nine onto a black ten.
            if (p["index"] == 9) from = p["cards"].back()["rect"];
            if (p["index"] == 10) to = p["cards"].back()["rect"];
        }
        ASSERT_FALSE(from.is_null());
        g.Drag(GameHarness::Centre(from), GameHarness::Centre(to));
    }
    // The panel shows its one offer; every other offer is absent.
    void ExpectOnlyOffer(GameHarness& g, const std::string& offer) {
        ASSERT_TRUE(g.Until([&] { return !g.Button("NoMoreMove", offer).is_null(); }, 60 * 5))
            << g.State()["panels"].dump();
        g.Frames(30);  // the panel takes no taps while it fades in
        // One comparison covers both cases: for the expected offer both sides are false (the
        // button exists), for the other two both are true (no button).
        for (const std::string& b : {kFree, kVideo, kCoin})
            EXPECT_EQ(g.Button("NoMoreMove", b).is_null(), b != offer) << b;
        EXPECT_FALSE(g.Button("NoMoreMove", kGiveUp).is_null());
    }
    // Counts over every slot, not just the columns. MakeDead lays a single card face down, so 1
    // means the wand has not worked yet and 0 means it has.
    static int FaceDown() {
        int n = 0;
        for (auto* slot : MoveRule::Instance().AllCardSlot())
            if (slot)
                for (CardBase* c : slot->cardStack) n += !c->flip;
        return n;
    }
    static NoMoreMoveUI* Panel() { return NoMoreMoveUI::Current(); }
    // Without a game screen the answer is no, so a false result alone does not prove that the
    // screen is holding the pause back.
    static bool CanPause() {
        GameUI* ui = UIManager::Instance().gameUI.Get();
        return ui && ui->GetIsCanOpenPause();
    }

    fs::path dir_;
    nettest::LoopbackHost host_;
};

// With no deal completed yet the offer is the free wand; the coin and video tests set
// completeDeals to 1 to get past it.
TEST_F(Rescue, TheFirstDealsFreeWandFreesACardAndKeepsThePauseAwayUntilItHasAimed) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30));
    MakeDead(g);
    ExpectOnlyOffer(g, kFree);
    // Confirms the starting count, so that the zero awaited below can only come from a card being
    // turned.
    ASSERT_EQ(FaceDown(), 1);
    ASSERT_TRUE(g.Press("NoMoreMove", kFree));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("NoMoreMove"); }, 60));
    // Checked as soon as the panel has closed: the wand is pending only from here until it frees
    // its card, and the pause must stay away for that whole stretch.
    EXPECT_TRUE(Panel()->isHelperMagic);
    EXPECT_FALSE(CanPause()) << "the idle pause could open over the wand";
    ASSERT_TRUE(g.Until([&] { return FaceDown() == 0; }, 60 * 4)) << "the wand freed no card";
    EXPECT_FALSE(Panel()->isHelperMagic);
    g.Frames(60);
    EXPECT_TRUE(CanPause());
    // The use is recorded in two places, the player's data and the data of the current game.
    EXPECT_EQ(ClientManager::Instance().mUserData.isUsedHelpMagic, 1);
    EXPECT_EQ(Assets::Scripts::Game::Logic::GameManager::Instance().GameData().wands, 1);
}

TEST_F(Rescue, GivingUpOpensTheMenuInGiveUpModeAndRetryCountsADeadTime) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30));
    // Read before the table is replaced, to be compared with the deal that Retry brings.
    const int levelId = g.State()["deal"]["levelId"];
    MakeDead(g);
    ExpectOnlyOffer(g, kFree);
    ASSERT_TRUE(g.Press("NoMoreMove", kGiveUp));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("GameMenu") && !g.PanelActive("NoMoreMove"); }, 120));
    g.Frames(30);
    EXPECT_TRUE(g.Ctrl().isGiveUp);
    EXPECT_TRUE(g.Button("GameMenu", std::string(kBox) + "btnClose").is_null()) << "give-up mode has no close";
    // Taken once the menu is already open, so the difference measured below belongs to the Retry
    // button and not to giving up.
    const int dead = ClientManager::Instance().mGameEventData.deadTimes;
    ASSERT_TRUE(g.Press("GameMenu", std::string(kBox) + "btnRetry"));
    // The list must hold the game screen alone, which also proves that the menu and the rescue
    // panel are gone.
    ASSERT_TRUE(g.Until([&] { return g.Playing() && g.State()["activePanels"] == nlohmann::json{"Game"}; }, 600));
    EXPECT_FALSE(g.Ctrl().isGiveUp);
    EXPECT_EQ(ClientManager::Instance().mGameEventData.deadTimes, dead + 1);
    EXPECT_EQ(g.State()["deal"]["levelId"], levelId) << "retry deals the same deal";
    EXPECT_EQ(g.State()["deal"]["moves"], 0);
}

TEST_F(Rescue, CoinWandsCostTheRisingPricesAndNewDealCountsNoDeadTime) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30));
    auto& client = ClientManager::Instance();
    client.mGameEventData.completeDeals = 1;  // a later deal: no free wand
    // With one deal completed this counts as a later deal, where the hint and undo lessons could
    // otherwise take over the screen.
    FinishPropLessons();
    // Has to cover the prices of all rounds together; a player who runs short gets the shop
    // instead of the wand, as the second half of the test shows.
    client.mUserData.Coin = 10000;
    const auto relife = Assets::Scripts::Config::ConfigManager::Instance().UserConfig().cost.relife;
    // An empty list would make size() - 1 wrap around and the price lookup below read out of
    // range.
    ASSERT_FALSE(relife.empty());
    // One round more than there are prices, to show that the last price then stays. With prices
    // 10, 20 and 30, say, the four rounds expect 10, 20, 30 and 30.
    for (std::size_t i = 0; i < relife.size() + 1; ++i) {
        SCOPED_TRACE(i);
        MakeDead(g);
        ExpectOnlyOffer(g, kCoin);
        const int price = relife[std::min(i, relife.size() - 1)];
        EXPECT_EQ(Panel()->coinPriceText->text, std::to_string(price));
        const double before = client.mUserData.Coin;
        ASSERT_TRUE(g.Press("NoMoreMove", kCoin));
        ASSERT_TRUE(g.Until([&] { return FaceDown() == 0; }, 60 * 4)) << "the wand freed no card";
        EXPECT_EQ(client.mUserData.Coin, before - price);
        g.Frames(60);
    }
    // Short of coins: nothing is spent and the coin shop opens.
    client.mUserData.Coin = 0;
    // Must come before the shop opens: the lesson's mask would cover it and the coin tile would
    // never become reachable.
    FinishFreeCoinsLesson();
    MakeDead(g);
    ExpectOnlyOffer(g, kCoin);
    ASSERT_TRUE(g.Press("NoMoreMove", kCoin));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("Shop"); }, 120));
    EXPECT_EQ(client.mUserData.Coin, 0);
    // A coin pack bought by taps: the tile, the success dialog, the coins flying into the
    // shop's counter, then the shop's close button back to the panel.
    const std::string tile = "Content/Box/Scroll View/Viewport/Content/tidemoor_coin_0001/Content/BtnBuy";
    // The null test comes first because a missing button has no "reachable" value to read as a
    // bool.
    ASSERT_TRUE(g.Until([&] { return !g.Button("Shop", tile).is_null() && g.Button("Shop", tile)["reachable"]; }, 120));
    ASSERT_TRUE(g.Press("Shop", tile));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("PurchaseSucceed"); }, 120));
    // The balance is credited by the time the dialog shows, 0 + 1500, while the shop's counter
    // follows only after the coins have flown. That is why the two are checked separately.
    EXPECT_EQ(client.mUserData.Coin, 1500);
    g.Frames(30);
    ASSERT_TRUE(g.Press("PurchaseSucceed", "Content/Center/Box/BtnOk"));
    // Any missing link on the way to the label gives an empty text, so the polling below simply
    // goes on until the counter exists and has caught up.
    const auto shown = [] {
        UIBase* shop = UIManager::Instance().GetUI(UIPanelType::Shop, false);
        engine::Transform* t = shop ? shop->transform()->Find("Content/Box/Top/CoinBar/Button/Bar/Text") : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "";
    };
    ASSERT_TRUE(g.Until([&] { return shown() == "1500"; }, 60 * 6)) << "the coins never reached the shop's counter";
    const std::string close = "Content/Box/Top/btnClose";
    ASSERT_TRUE(
        g.Until([&] { return !g.Button("Shop", close).is_null() && g.Button("Shop", close)["reachable"]; }, 60 * 6))
        << "the shop takes no taps after the flights";
    ASSERT_TRUE(g.Press("Shop", close));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("NoMoreMove"); }, 120)) << "the panel comes back after the shop";
    EXPECT_FALSE(g.PanelActive("Shop"));
    // Giving up, then New Deal from the menu: a new deal, no dead time counted.
    g.Frames(30);
    ASSERT_TRUE(g.Press("NoMoreMove", kGiveUp));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("GameMenu"); }, 120));
    g.Frames(30);
    // A fresh baseline after giving up, so that only the New Deal button is measured; Retry would
    // have raised the count by one.
    const int dead = client.mGameEventData.deadTimes;
    ASSERT_TRUE(g.Press("GameMenu", std::string(kBox) + "btnNewDeal"));
    ASSERT_TRUE(g.Until([&] { return g.Playing() && g.State()["activePanels"] == nlohmann::json{"Game"}; }, 600));
    EXPECT_EQ(client.mGameEventData.deadTimes, dead);
    EXPECT_EQ(Assets::Scripts::Game::Logic::GameManager::Instance().GetMagicWandBuyTimes(), 0)
        << "a new deal starts the prices again";
}

TEST_F(Rescue, AVideoWandThatNeverFinishesLeavesNoWandPending) {
    WithAds();
    // Scripted before the game starts, so that the video it loads already behaves this way.
    QuorlySDK::SimulatedAdNetwork::A().Script(QuorlySDK::AdFormat::Rewarded).neverFinishes = true;
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30));
    ClientManager::Instance().mGameEventData.completeDeals = 1;
    FinishPropLessons();
    // A video that is not ready in time would leave the coin offer in its place, and
    // ExpectOnlyOffer would fail.
    g.Frames(120);  // the video loads
    MakeDead(g);
    ExpectOnlyOffer(g, kVideo);
    ASSERT_TRUE(g.Press("NoMoreMove", kVideo));
    ASSERT_TRUE(g.Until([&] { return g.State()["ad"]["showing"] == "rewardedVideo"; }, 120));
    EXPECT_TRUE(Panel()->isHelperMagic);
    // Waits a fixed number of frames and then closes the video by hand; the pause test waits for
    // the countdown to reach zero, which is the case that earns the reward.
    g.Frames(60 * 8);
    g.Tap(GameHarness::Centre(g.State()["ad"]["close"]));
    ASSERT_TRUE(g.Until([&] { return g.State()["ad"]["showing"].is_null(); }, 60));
    g.Frames(5);
    EXPECT_FALSE(Panel()->isHelperMagic) << "the wand is still pending after the video ended";
    EXPECT_EQ(FaceDown(), 1) << "no wand without the video's reward";
    EXPECT_TRUE(CanPause());
}

// The number 3 ties the steps together: item3 is tapped, the sheet is Card_03 and the saved index
// is 3.
TEST_F(Rescue, AChosenCardStyleRedrawsEveryCardAndSurvivesARestart) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30));
    UIManager::Instance().Show(UIPanelType::CardStyle);
    ASSERT_TRUE(
        g.Until([&] { return !g.Button("CardStyle", "Content/Center/Box/pokeGroup/item3/Button").is_null(); }, 120));
    g.Frames(30);
    ASSERT_TRUE(g.Press("CardStyle", "Content/Center/Box/pokeGroup/item3/Button"));
    g.Frames(2);
    // Goes through the whole deck, not just the cards on view, while the style panel is still
    // open.
    for (CardBase* c : g.Ctrl().deck)
        ASSERT_EQ(c->GetComponent<SolitaireMarlune::CardStyleInGame>()->SheetName(), "UI_New/Card_03");
    ASSERT_TRUE(g.Press("CardStyle", "Content/Center/Box/btnClose"));
    g.Frames(30);
    g.Stop(false);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30));
    // The manager is fetched anew because a restart makes a new one; the same goes for the deck
    // read through Ctrl below.
    EXPECT_EQ(ClientManager::Instance().cardStyleData.index, 3);
    for (CardBase* c : g.Ctrl().deck)
        EXPECT_EQ(c->GetComponent<SolitaireMarlune::CardStyleInGame>()->SheetName(), "UI_New/Card_03");
}

TEST_F(Rescue, TheIdlePauseOpensAfterItsTimeAndSetsItsVideoOfferFromTheRuleAtEveryShow) {
    WithAds();
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30));
    // One pause video a day.
    FaAdDataRoot schedule;
    schedule.FreeCoin = {FaAdData{0, 0, 1}};
    DataManager::Instance().SetAdsMethodsData(schedule);
    auto& stats = SolitaireMarlune::DataStatistics::Instance();
    const std::string watch = "Content/btnWatchAD";
    // Brackets the idle time: no pause may show during the first 60 * 178 = 10,680 frames after
    // the touch, and it must then open within the short wait that follows. Without the tap, idle
    // time from earlier steps would count too.
    auto idle = [&](bool expectOpen) {
        g.Tap({60, 60});  // a touch on the table restarts the idle time
        g.Frames(60 * 178);
        EXPECT_FALSE(g.PanelActive("Pause")) << "the pause opened before its time";
        if (!expectOpen) return;
        ASSERT_TRUE(g.Until([&] { return g.PanelActive("Pause"); }, 60 * 4)) << "no idle pause";
        g.Frames(30);
    };

    // The first deals of the order offer no video.
    stats.dataSave.roundOrder = 1;
    idle(true);
    EXPECT_FALSE(g.Button("Pause", "Content/btnContinue").is_null());
    EXPECT_TRUE(g.Button("Pause", watch).is_null());
    ASSERT_TRUE(g.Press("Pause", "Content/btnContinue"));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("Pause"); }, 60));

    // From the second deal on the next show offers it again.
    stats.dataSave.roundOrder = 2;
    // Nothing but roundOrder has changed since the last pause, so the button's return shows that
    // hiding it once does not last.
    idle(true);
    ASSERT_FALSE(g.Button("Pause", watch).is_null()) << "the video offer never came back";
    const double coins = ClientManager::Instance().mUserData.Coin;
    ASSERT_TRUE(g.Press("Pause", watch));
    ASSERT_TRUE(g.Until([&] { return g.State()["ad"]["showing"] == "rewardedVideo"; }, 120));
    // The close button is tapped only when the countdown is over, so that the reward is granted.
    ASSERT_TRUE(g.Until([&] { return g.State()["ad"]["secondsLeft"].get<double>() == 0; }, 60 * 10));
    g.Tap(GameHarness::Centre(g.State()["ad"]["close"]));
    // The pause closes by itself once the reward is in; btnContinue is not pressed here.
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("Pause"); }, 120)) << "the granted pause stays";
    EXPECT_EQ(ClientManager::Instance().mUserData.Coin, coins + PauseUI::RewardCoins());
    EXPECT_EQ(ClientManager::Instance().mAdsMethodsData.PauseCoin->num, 1);

    // The day's limit is reached: the next pause has no video.
    idle(true);
    // roundOrder is still 2, so the offer is gone because of the one video counted above.
    EXPECT_TRUE(g.Button("Pause", watch).is_null());
    ASSERT_TRUE(g.Press("Pause", "Content/btnContinue"));

    // No pause after a win.
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("Pause") && g.Playing(); }, 120));
    WinDealInPlay(g);
    // 60 * 190 = 11,400 frames, well past the point where every earlier pause in this test had
    // opened.
    g.Frames(60 * 190);
    EXPECT_FALSE(g.PanelActive("Pause"));
}

}  // namespace
}  // namespace gametest

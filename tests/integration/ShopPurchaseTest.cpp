// The purchase road through the whole game against the simulated store: every path of
// each of the six products (paid, cancelled, failed for each reason, pending then
// approved, restored) with its contents granted exactly and reported to each analytics
// service; receipts that are forged, altered, repeated or point at nothing grant
// nothing; a store that fails to start is tried again when the shop opens; a kill at
// any commit between "paid" and "granted" still grants the purchase exactly once; the
// shop played by taps from the home bar's store button and from the prop panel (the
// no-more-moves rescue's road is played in the rescue test); and the free coins with a
// new player's lesson.
#include <sqlite3.h>

#include <mutex>

#include "Replay.h"
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/DataManager.h"
#include "effects/CoinBar.h"
#include "effects/HelperVisuals.h"
#include "effects/PostGaussianBlur.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/DataOrder.h"
#include "events/IAPManager.h"
#include "events/PurchaseEvents.h"
#include "events/ShopManager.h"
#include "events/ShopUI.h"
#include "framework/GameController.h"
#include "framework/ViewNormal.h"
#include "framework/ui/UIManager.h"
#include "services/AdInit.h"
#include "services/SimulatedStore.h"
#include "services/StoreReceipt.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "solitaire/control/GameManager.h"
#include "tests/support/AnalyticsRecorder.h"

namespace gametest {
namespace {

using QuorlyGame::IAPManager;
using QuorlySDK::Purchasing::PurchaseFailureReason;
using QuorlySDK::Purchasing::SimulatedStore;
using Outcome = SimulatedStore::Outcome;
using SolitaireMarlune::OrderObject;

// What the player holds of everything a product can give.
struct Held {
    double coins = 0;
    int food = 0, hints = 0, undos = 0;
    bool operator==(const Held&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Held& h) {
    return o << "coins " << h.coins << ", food " << h.food << ", hints " << h.hints << ", undos " << h.undos;
}

Held Now() {
    auto& client = ClientManager::Instance();
    return {client.mUserData.Coin, client.mUserData.FishFoodNum, client.gameProp.hintTimes, client.gameProp.undoTimes};
}

// What `id` gives, added to `h`.
Held Plus(Held h, const std::string& id) {
    const auto* item = DataManager::Instance().GetShopItemByPlatformID(id);
    EXPECT_TRUE(item) << id;
    if (!item) return h;
    for (const auto& c : ShopManager::Contents(*item)) {
        if (c.itemType == ItemType::coin) h.coins += c.num;
        if (c.itemType == ItemType::fishFood) h.food += c.num;
        if (c.itemType == ItemType::hint) h.hints += c.num;
        if (c.itemType == ItemType::back) h.undos += c.num;
    }
    return h;
}

// The orders of the book, by status.
int Orders(int status) {
    int n = 0;
    for (const auto& o : DataOrder::Instance().orderList()) n += o.status == status;
    return n;
}

// A key pair the game does not know.
constexpr const char* kForeignKey =
    "-----BEGIN PRIVATE KEY-----\nMC4CAQAwBQYDK2VwBCIEIK2JHm0w2sM2v4nGf0Ck0bKtkKQ5qC6lQ1gH5f3dQm6x\n-----END PRIVATE KEY-----\n";

class Shop : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_shop_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        SimulatedStore::Get().Reset();
        secondReady_ = AdInit::firebaseIsReady;
    }
    void TearDown() override {
        log_.reset();
        AdInit::firebaseIsReady = secondReady_;
        engine::PlayerPrefs::SetCommitHook(nullptr);
        SimulatedStore::Get().Reset();
        fs::remove_all(dir_);
    }
    // A start up to a ready home screen and a ready store.
    void Boot(GameHarness& g, bool waitForStore = true) {
        g.Start();
        // The start sets the log's filter: the lines are taken from here on.
        log_.reset();
        log_ = std::make_unique<engine::LogCapture>();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        FinishPropLessons();
        FinishCagedFishLesson();
        if (!freeCoinsLesson_) FinishFreeCoinsLesson();
        // The store starts when loading is done.
        if (waitForStore) {
            ASSERT_TRUE(g.Until([] { return IAPManager::Instance().IsInitialized(); }, 60 * 30));
        }
    }
    // Closes whichever result dialog is open.
    static void CloseDialogs(GameHarness& g) {
        UIManager::Instance().Hide(UIPanelType::PurchaseSucceed);
        UIManager::Instance().Hide(UIPanelType::PurchaseFail);
        g.Frames(30);
    }
    bool Logged(const std::string& part) const { return log_ && log_->Contains(part); }
    fs::path dir_;
    bool secondReady_ = false;
    bool freeCoinsLesson_ = false;  // a new player's shop: the lesson is left to show
    std::unique_ptr<engine::LogCapture> log_;
};

TEST_F(Shop, EveryPathOfEveryProductGrantsExactlyAndReportsToEachService) {
    GameHarness g(dir_);
    Boot(g);
    testsupport::AnalyticsRecorder analytics;
    AdInit::firebaseIsReady = true;  // the second service takes events
    SimulatedStore& store = SimulatedStore::Get();
    ASSERT_EQ(IAPManager::Products().size(), 6u);
    for (const auto& product : IAPManager::Products()) {
        const std::string id = product.id;
        SCOPED_TRACE(id);
        for (Outcome outcome : {Outcome::Cancel, Outcome::Fail, Outcome::Success, Outcome::PendingThenComplete}) {
            SCOPED_TRACE(static_cast<int>(outcome));
            store.Script(id) = {outcome, PurchaseFailureReason::PaymentDeclined, 1, true};
            if (outcome == Outcome::PendingThenComplete) store.Script(id).frames = 120;
            analytics.Clear();
            const Held before = Now();
            const int granted = Orders(OrderObject::kGranted);
            IAPManager::Instance().BuyProductID(id);
            const bool paid = outcome == Outcome::Success || outcome == Outcome::PendingThenComplete;
            if (outcome == Outcome::PendingThenComplete) {
                g.Frames(60);
                EXPECT_EQ(Now(), before) << "granted while still waiting for approval";
                EXPECT_FALSE(g.PanelActive("PurchaseSucceed"));
            }
            const char* dialog = paid ? "PurchaseSucceed" : "PurchaseFail";
            ASSERT_TRUE(g.Until([&] { return g.PanelActive(dialog); }, 300)) << dialog;
            EXPECT_EQ(Now(), paid ? Plus(before, id) : before);
            EXPECT_EQ(Orders(OrderObject::kGranted), granted + (paid ? 1 : 0));
            EXPECT_EQ(Orders(OrderObject::kPaid), 0);

            using C = AnalyticsChannel;
            const auto main = analytics.Of(C::Main, "event");
            std::vector<nlohmann::ordered_json> purchase;
            for (const auto& r : main)
                if (r.name == "purchase") purchase.push_back(r.properties);
            ASSERT_EQ(purchase.size(), 1u);
            EXPECT_EQ(purchase[0]["name"], id);
            EXPECT_EQ(purchase[0]["state"], paid ? "success" : "fail");
            const auto named = [&](C c, const std::string& kind, const std::string& name) {
                std::vector<AnalyticsRecord> out;
                for (const auto& r : analytics.Of(c, kind))
                    if (r.name == name) out.push_back(r);
                return out;
            };
            const auto af = named(C::Attribution, "event", "af_purchase");
            const auto business = analytics.Of(C::Third, "business");
            const auto count = named(C::Main, "user", "purchase_count");
            const auto success = named(C::Main, "event", "purchase_success");
            ASSERT_EQ(af.size(), paid ? 1u : 0u);
            ASSERT_EQ(business.size(), paid ? 1u : 0u);
            ASSERT_EQ(count.size(), paid ? 1u : 0u);
            ASSERT_EQ(success.size(), paid ? 1u : 0u);
            if (paid) {
                EXPECT_EQ(af[0].properties["af_content_id"], id);
                EXPECT_EQ(af[0].properties["af_content_type"], product.contentType);
                EXPECT_EQ(af[0].properties["af_revenue"], product.revenueText);
                EXPECT_EQ(af[0].properties["af_currency"], "USD");
                EXPECT_EQ(count[0].op, "ADD");
                EXPECT_DOUBLE_EQ(count[0].properties["purchase_count"].get<double>(), product.purchaseCount);
                EXPECT_DOUBLE_EQ(success[0].properties["purchase_price"].get<double>(), product.purchasePrice);
                EXPECT_EQ(success[0].properties["purchase_product"], id);
                EXPECT_EQ(success[0].properties["purchase_currency"], "USD");
                EXPECT_EQ(business[0].name, id);
                EXPECT_EQ(business[0].properties["cart_type"], "shop");
                EXPECT_EQ(business[0].properties["item_type"], "coin_pack");
                EXPECT_EQ(business[0].properties["currency"], "USD");
                EXPECT_EQ(business[0].properties["amount"],
                          static_cast<int>(static_cast<float>(product.revenue) * 100));
                const auto fa = named(C::Second, "event", "fa_purchase");
                ASSERT_EQ(fa.size(), 1u);
                EXPECT_EQ(fa[0].properties["fa_content_id"], id);
                EXPECT_EQ(fa[0].properties["fa_content_type"], product.contentType);
                EXPECT_EQ(fa[0].properties["fa_revenue"], product.revenueText);
                EXPECT_EQ(fa[0].properties["fa_currency"], "USD");
            }
            // Each content granted is reported once, in the catalogue's order, with its reason.
            std::vector<std::string> grants, expected;
            for (const auto& r : main)
                if (r.name == "resource_coin" || r.name == "fishfood_get" || r.name == "hint_get" ||
                    r.name == "undo_get")
                    grants.push_back(r.name + " " + r.properties["change_type"].get<std::string>() + " " +
                                     r.properties["change_num"].dump());
            const auto* item = DataManager::Instance().GetShopItemByPlatformID(id);
            ASSERT_TRUE(item);
            const auto contents = paid ? ShopManager::Contents(*item) : std::vector<ShopManager::ShopItemContent>{};
            for (const auto& c : contents) {
                const std::string n = std::to_string(c.num);
                if (c.itemType == ItemType::coin) expected.push_back("resource_coin CoinShop " + n);
                if (c.itemType == ItemType::fishFood) expected.push_back("fishfood_get shop " + n);
                if (c.itemType == ItemType::hint) expected.push_back("hint_get shop " + n);
                if (c.itemType == ItemType::back) expected.push_back("undo_get coin " + n);
            }
            EXPECT_EQ(grants, expected);
            CloseDialogs(g);
        }
        // A restore hands back the purchases the store still holds: all granted, so nothing more.
        const Held before = Now();
        IAPManager::Instance().RestorePurchases();
        g.Frames(30);
        EXPECT_EQ(Now(), before) << "a restore granted a purchase again";
        EXPECT_FALSE(g.PanelActive("PurchaseSucceed"));
    }
    // Each failure reason of the store ends in the failure dialog and grants nothing.
    for (int r = 0; r <= static_cast<int>(PurchaseFailureReason::Unknown); ++r) {
        const auto reason = static_cast<PurchaseFailureReason>(r);
        SCOPED_TRACE(QuorlySDK::Purchasing::ReasonName(reason));
        store.Script(IAPManager::S_Coin_Pack) = {Outcome::Fail, reason, 1, true};
        const Held before = Now();
        analytics.Clear();
        IAPManager::Instance().BuyProductID(IAPManager::S_Coin_Pack);
        ASSERT_TRUE(g.Until([&] { return g.PanelActive("PurchaseFail"); }, 60));
        EXPECT_EQ(Now(), before);
        std::vector<std::string> states;
        for (const auto& r : analytics.Of(AnalyticsChannel::Main, "event"))
            if (r.name == "purchase") states.push_back(r.properties["state"].get<std::string>());
        EXPECT_EQ(states, std::vector<std::string>{"fail"});
        EXPECT_TRUE(analytics.Of(AnalyticsChannel::Third, "business").empty());
        EXPECT_TRUE(Logged(std::string("PurchaseFailureReason: ") + QuorlySDK::Purchasing::ReasonName(reason)));
        CloseDialogs(g);
    }
    // A product the store does not offer now fails at once.
    store.Script(IAPManager::M_Coin_Pack).available = false;
    g.Stop(false);
    Boot(g);
    IAPManager::Instance().BuyProductID(IAPManager::M_Coin_Pack);
    EXPECT_TRUE(Logged("either is not found or is not available"));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("PurchaseFail"); }, 60));
}

TEST_F(Shop, AStoreTransactionTheGameNeverAnsweredIsGrantedOnceAtTheNextStartAndRestoresAreNoOps) {
    SimulatedStore& store = SimulatedStore::Get();
    GameHarness g(dir_);
    Boot(g);
    const Held start = Now();
    // Paid while the game was away (approval came after it quit).
    store.Script(IAPManager::Big_Bundle) = {Outcome::PendingThenComplete, PurchaseFailureReason::Unknown, 100000, true};
    IAPManager::Instance().BuyProductID(IAPManager::Big_Bundle);
    g.Frames(5);
    g.Stop(false);
    Boot(g);
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("PurchaseSucceed"); }, 120));
    EXPECT_EQ(Now(), Plus(start, IAPManager::Big_Bundle));
    CloseDialogs(g);
    // The same receipt again (a restore, a repeated delivery) changes nothing.
    const std::string receipt = store.Ledger().back().receipt;
    store.Deliver(IAPManager::Big_Bundle, receipt);
    IAPManager::Instance().RestorePurchases();
    g.Frames(30);
    EXPECT_EQ(Now(), Plus(start, IAPManager::Big_Bundle));
    EXPECT_FALSE(g.PanelActive("PurchaseSucceed"));
    EXPECT_TRUE(Logged("was already granted"));
    EXPECT_EQ(DataOrder::Instance().orderList().size(), 1u);
}

TEST_F(Shop, ForgedAlteredAndOrphanReceiptsGrantNothing) {
    GameHarness g(dir_);
    Boot(g);
    SimulatedStore& store = SimulatedStore::Get();
    const Held start = Now();
    // Signed with a key that is not the store's.
    store.SetSigningKey(kForeignKey);
    IAPManager::Instance().BuyProductID(IAPManager::Super_Coins_Pack);
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("PurchaseFail"); }, 60));
    EXPECT_EQ(Now(), start);
    EXPECT_TRUE(DataOrder::Instance().orderList().empty());
    const std::string forged = store.Ledger().back().receipt;
    EXPECT_TRUE(Logged("refused a purchase of 'tidemoor_coin_0004'"));
    EXPECT_FALSE(Logged(forged.substr(0, 40))) << "the receipt was logged";
    EXPECT_FALSE(Logged(forged.substr(forged.size() - 40))) << "the receipt was logged";
    CloseDialogs(g);
    store.Reset();
    g.Stop(false);
    Boot(g);
    // A genuine receipt of a small pack, altered or handed in for another product.
    QuorlySDK::Purchasing::ReceiptPayload payload{"T-1", IAPManager::S_Coin_Pack, 1};
    auto key =
        nlohmann::json::parse(*engine::Resources::LoadText("Json/SimulatedStore"))["privateKey"].get<std::string>();
    const std::string genuine = *QuorlySDK::Purchasing::StoreReceipt::Sign(payload, key);
    payload.productId = IAPManager::Super_Coins_Pack;
    const std::string other = *QuorlySDK::Purchasing::StoreReceipt::Sign(payload, key);
    std::string altered = genuine;
    altered.replace(0, 4, other.substr(0, 4) == genuine.substr(0, 4) ? "eyJ0" : other.substr(0, 4));
    altered[10] = altered[10] == 'A' ? 'B' : 'A';
    for (const auto& [productId, receipt] :
         std::vector<std::pair<std::string, std::string>>{{IAPManager::S_Coin_Pack, altered},
                                                          {IAPManager::Super_Coins_Pack, genuine},
                                                          {IAPManager::S_Coin_Pack, ""},
                                                          {IAPManager::S_Coin_Pack, "not a receipt"}}) {
        store.Deliver(productId, receipt);
        g.Frames(5);
        EXPECT_EQ(Now(), start) << productId;
        EXPECT_TRUE(DataOrder::Instance().orderList().empty());
        CloseDialogs(g);
    }
    // A receipt with no order, and an order whose product the catalogue lacks.
    engine::Messenger::Broadcast<std::string>(SolitaireMarlune::PurchaseEvents::purchase_success, "no such order");
    g.Frames(30);
    EXPECT_FALSE(g.PanelActive("PurchaseSucceed")) << "the success dialog stayed with nothing to show";
    DataOrder::Instance().CreateOrder("order-x", "tidemoor_gone_0009");
    DataOrder::Instance().CheckOrders();
    g.Frames(30);
    EXPECT_EQ(Now(), start);
    EXPECT_FALSE(g.PanelActive("PurchaseSucceed"));
    ASSERT_TRUE(DataOrder::Instance().GetByOrderId("order-x"));
    EXPECT_EQ(DataOrder::Instance().GetByOrderId("order-x")->status, OrderObject::kPaid);
}

TEST_F(Shop, AStoreThatFailedToStartIsTriedAgainWhenTheShopOpens) {
    SimulatedStore::Get().FailNextInitialize(QuorlySDK::Purchasing::InitializationFailureReason::PurchasingUnavailable);
    GameHarness g(dir_);
    Boot(g, false);
    ASSERT_TRUE(g.Until([&] { return Logged("OnInitializeFailed"); }, 60 * 30));
    ASSERT_FALSE(IAPManager::Instance().IsInitialized());
    EXPECT_TRUE(Logged("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
    const Held start = Now();
    IAPManager::Instance().BuyProductID(IAPManager::S_Coin_Pack);
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("PurchaseFail"); }, 60));
    EXPECT_TRUE(Logged("BuyProductID FAIL. Not initialized."));
    CloseDialogs(g);
    // A restore asked for before the store is up fails the same way.
    IAPManager::Instance().RestorePurchases();
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("PurchaseFail"); }, 60));
    EXPECT_TRUE(Logged("RestorePurchases FAIL. Not initialized."));
    EXPECT_EQ(Now(), start);
    CloseDialogs(g);
    // The home bar's store button: the shop opens as a tab of the bar, without a close button.
    ASSERT_TRUE(ShopUI::Open("shop_btn"));
    ASSERT_TRUE(g.Until([] { return IAPManager::Instance().IsInitialized(); }, 60));
    ASSERT_TRUE(g.PanelActive("Shop"));
    EXPECT_TRUE(g.Button("Shop", "Content/Box/Top/btnClose").is_null());
    IAPManager::Instance().BuyProductID(IAPManager::S_Coin_Pack);
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("PurchaseSucceed"); }, 60));
    EXPECT_EQ(Now(), Plus(start, IAPManager::S_Coin_Pack));
}

// What a store file holds of a purchase: the coins and the order statuses.
struct PurchaseBooked {
    double coins = -1;
    std::vector<int> statuses;
};
PurchaseBooked FromFile(const fs::path& file) {
    PurchaseBooked b;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const char* sql = "SELECT key, value FROM prefs WHERE key IN ('UserData', 'DataOrderSave')";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                if (sqlite3_column_type(st, 1) != SQLITE_TEXT) continue;
                const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                auto j =
                    nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), nullptr, false);
                if (j.is_string()) j = nlohmann::json::parse(j.get<std::string>(), nullptr, false);
                if (!j.is_object()) continue;
                if (key == "UserData") b.coins = j.value("Coin", -1.0);
                else
                    for (const auto& o : j.value("orderList", nlohmann::json::array()))
                        b.statuses.push_back(o.value("status", 0));
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return b;
}

TEST_F(Shop, AKillAtAnyCommitBetweenPaidAndGrantedGrantsThePurchaseExactlyOnce) {
    const fs::path live = dir_ / "live";
    fs::create_directories(live);
    SimulatedStore& store = SimulatedStore::Get();
    double before = 0;
    std::mutex m;
    std::vector<fs::path> copies;
    {
        GameHarness g(live);
        Boot(g);
        ASSERT_TRUE(engine::PlayerPrefs::Flush());
        before = ClientManager::Instance().mUserData.Coin;
        engine::PlayerPrefs::SetCommitHook([&] {
            std::lock_guard lock(m);
            const fs::path dir = dir_ / ("copy" + std::to_string(copies.size()));
            fs::create_directories(dir);
            for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal"})
                if (fs::exists(live / f)) fs::copy_file(live / f, dir / f);
            copies.push_back(dir);
            return 0;
        });
        IAPManager::Instance().BuyProductID(IAPManager::Standard_Coins_Pack);
        ASSERT_TRUE(g.Until([&] { return g.PanelActive("PurchaseSucceed"); }, 60));
        ASSERT_TRUE(engine::PlayerPrefs::Flush());
        engine::PlayerPrefs::SetCommitHook(nullptr);
        g.Stop(true);
    }
    const double after = before + 15000;
    ASSERT_GE(copies.size(), 2u) << "the order and the grant are not separate commits";
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.filename().string());
        const PurchaseBooked kept = FromFile(copy / "prefs.sqlite");
        // Every commit holds the purchase paid and ungranted, or granted whole.
        const bool granted = kept.statuses == std::vector<int>{OrderObject::kGranted};
        EXPECT_TRUE(kept.statuses.empty() || kept.statuses == std::vector<int>{OrderObject::kPaid} || granted);
        EXPECT_EQ(kept.coins, granted ? after : before);
        // A kill there: the game never answered the store, which delivers the purchase again.
        const fs::path dir = dir_ / ("restart-" + copy.filename().string());
        fs::create_directories(dir);
        for (const auto& f : fs::directory_iterator(copy)) fs::copy_file(f.path(), dir / f.path().filename());
        store.ForgetAnswers();
        {
            GameHarness g(dir);
            Boot(g);
            g.Frames(30);
            EXPECT_EQ(ClientManager::Instance().mUserData.Coin, after);
            EXPECT_EQ(Orders(OrderObject::kGranted), 1);
            EXPECT_EQ(Orders(OrderObject::kPaid), 0);
            g.Stop(false);
        }
    }
}

// The counter's text on the shop panel.
std::string ShopCoinText() {
    UIBase* shop = UIManager::Instance().GetUI(UIPanelType::Shop, false);
    engine::Transform* t = shop ? shop->transform()->Find("Content/Box/Top/CoinBar/Button/Bar/Text") : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
}

// Buys a product in the open shop by taps: its tile, the success dialog's OK, and the
// coins flying into the shop's counter.
void BuyByTaps(GameHarness& g, const std::string& id, double coinsBefore) {
    const std::string tile = "Content/Box/Scroll View/Viewport/Content/" + id + "/Content/BtnBuy";
    ASSERT_TRUE(g.Until([&] { return !g.Button("Shop", tile).is_null() && g.Button("Shop", tile)["reachable"]; }, 120))
        << g.State()["panels"].dump();
    ASSERT_TRUE(g.Press("Shop", tile));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("PurchaseSucceed"); }, 120));
    EXPECT_FALSE(g.PanelActive("Wait"));
    const double after = Plus({coinsBefore, 0, 0, 0}, id).coins;
    EXPECT_EQ(ClientManager::Instance().mUserData.Coin, after) << "granted before the dialog";
    EXPECT_EQ(ShopCoinText(), std::to_string(static_cast<int>(coinsBefore))) << "the counter jumped before the flight";
    g.Frames(30);
    ASSERT_TRUE(g.Press("PurchaseSucceed", "Content/Center/Box/BtnOk"));
    ASSERT_TRUE(g.Until([&] { return ShopCoinText() == std::to_string(static_cast<int>(after)); }, 60 * 6))
        << "the coins never reached the shop's counter: " << ShopCoinText();
    g.Frames(60);
}

TEST_F(Shop, FromThePropPanelShortOfCoinsBuyCoinsByTapsAndBackToTheDeal) {
    GameHarness g(dir_);
    Boot(g, false);
    ClientManager& client = ClientManager::Instance();
    client.mGameEventData.completeDeals = 3;
    client.mUserData.completeDeals = 3;
    StartFromHome(g);
    client.gameProp.hintTimes = 0;
    client.mUserData.Coin = 0;
    const char* hint = "Content/Bottom/OperatorPanel/Hint/Button";
    ASSERT_TRUE(g.Until([&] { return !g.Button("Game", hint).is_null(); }, 120));
    ASSERT_TRUE(g.Press("Game", hint));
    ASSERT_TRUE(g.Until([&] { return !g.Button("BuyProp", "Content/Center/Box/HintPart/btnBuy").is_null(); }, 120));
    g.Frames(20);
    ASSERT_TRUE(g.Press("BuyProp", "Content/Center/Box/HintPart/btnBuy"));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("Shop"); }, 120));
    ASSERT_TRUE(IAPManager::Instance().IsInitialized());
    EXPECT_FALSE(g.Button("Shop", "Content/Box/Top/btnClose").is_null()) << "no way back to the deal";
    testsupport::AnalyticsRecorder analytics;
    BuyByTaps(g, IAPManager::M_Coin_Pack, 0);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(g.Press("Shop", "Content/Box/Top/btnClose"));
    ASSERT_TRUE(g.Until([&] { return g.State()["activePanels"] == nlohmann::json{"Game"}; }, 120))
        << g.State()["activePanels"].dump();
    // The visit was reported at the buy button's press, with the product, and not again.
    std::vector<nlohmann::ordered_json> visits;
    for (const auto& r : analytics.Of(AnalyticsChannel::Main, "event"))
        if (r.name == "shop") visits.push_back(r.properties);
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0]["enter_reason"], "buy_prop_coin_btn");
    EXPECT_EQ(visits[0]["item_click"], IAPManager::M_Coin_Pack);
    EXPECT_TRUE(g.Playing());
}

// Whether the tank behind the panels is blurred.
bool Blurred() {
    auto* blur = GameController::Instance().postGaussianBlur();
    return blur && blur->enabled();
}

TEST_F(Shop, FromTheHomeBarsStoreButtonBuyCoinsByTapsAndBackHome) {
    GameHarness g(dir_);
    // A player past the first deals, at home.
    Boot(g, false);
    {
        ClientManager& first = ClientManager::Instance();
        first.mGameEventData.completeDeals = 3;
        first.SaveGameEventData();
        first.guideData.feedFish = Assets::Scripts::Guide::Data::GuideState::FINISHED;
        first.SaveGuideData();
    }
    g.Stop(false);
    Boot(g);
    // The restart made a new record manager: the first one is gone.
    ClientManager& client = ClientManager::Instance();
    WaitForHome(g);
    const std::string store = "Content/Bottom/List/BtnStore/Click";
    const std::string start = "Content/Bottom/List/BtnHome/StartGame/Button";
    const auto takes = [&](const std::string& panel, const std::string& path) {
        const auto b = g.Button(panel, path);
        return !b.is_null() && b["interactable"].get<bool>() && b["reachable"].get<bool>();
    };
    ASSERT_TRUE(g.Until([&] { return takes("HomeFuncBar", store); }, 60 * 20)) << "no store button";
    // Opened and left at once: the home overlay the blur put away comes back.
    ASSERT_TRUE(g.Press("HomeFuncBar", store));
    g.Frames(3);
    ASSERT_TRUE(g.PanelActive("Shop"));
    g.Back();
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("Shop"); }, 120));
    g.Frames(60);
    EXPECT_TRUE(g.PanelActive("Home")) << "the home overlay stayed hidden after a quickly closed shop";
    EXPECT_FALSE(Blurred());
    ASSERT_TRUE(g.Until([&] { return takes("HomeFuncBar", store); }, 60 * 5));

    const double coins = client.mUserData.Coin;
    ASSERT_TRUE(g.Press("HomeFuncBar", store));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("Shop"); }, 120));
    EXPECT_TRUE(g.Button("Shop", "Content/Box/Top/btnClose").is_null()) << "the bar's tab has a close button";
    EXPECT_TRUE(Blurred()) << "the tank is not blurred behind the shop";
    BuyByTaps(g, IAPManager::S_Coin_Pack, coins);
    if (HasFatalFailure()) return;
    // The bar's back button leaves the tab: home as it was, with the bought coins.
    const std::string back = "Content/Bottom/List/BtnHome/BackHome/Button";
    ASSERT_TRUE(g.Until([&] { return takes("HomeFuncBar", back); }, 60 * 5)) << "the bars are out of reach";
    ASSERT_TRUE(g.Press("HomeFuncBar", back));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("Shop"); }, 120));
    ASSERT_TRUE(g.Until([&] { return takes("HomeFuncBar", start); }, 60 * 5)) << g.State()["activePanels"].dump();
    EXPECT_TRUE(g.PanelActive("Home"));
    EXPECT_FALSE(Blurred());
    EXPECT_EQ(client.mUserData.Coin, coins + 1500);
}

// Whether the free-coins lesson's black mask and finger are on screen.
bool Shown(ViewNormal* view) { return view && view->go() && view->go()->activeInHierarchy(); }

TEST_F(Shop, FreeCoinsAreFreeOnceThenForAVideoEveryFourHoursAndTheFirstVisitShowsTheLesson) {
    freeCoinsLesson_ = true;
    GameHarness g(dir_);
    Boot(g);
    ClientManager& client = ClientManager::Instance();
    const int amount = DataManager::Instance().GetMiscInfo().watchADInLobby;
    ASSERT_GT(amount, 0);
    const std::string tile = "Content/Box/Scroll View/Viewport/Content/FreeItem/Content/";
    const std::string close = "Content/Box/Top/btnClose";
    const std::string buy = "Content/Box/Scroll View/Viewport/Content/tidemoor_coin_0001/Content/BtnBuy";
    const auto faces = [&] {
        std::string f;
        for (const char* b : {"btnAck", "btnAD", "btnTime"}) f += g.Button("Shop", tile + b).is_null() ? "-" : b;
        return f;
    };
    const auto reachable = [&](const std::string& path) {
        const auto b = g.Button("Shop", path);
        return !b.is_null() && b["reachable"].get<bool>();
    };
    // A new player's first visits: only the free button takes taps, and the finger comes
    // half a second in. Leaving the shop takes the lesson away until the next visit.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(ShopUI::Open("coin_btn"));
        g.Frames(10);
        EXPECT_TRUE(Shown(Helper::BlackMaskView()));
        EXPECT_FALSE(Shown(Helper::FingerView())) << "the finger came before its half second";
        ASSERT_TRUE(g.Until([&] { return reachable(tile + "btnAck"); }, 120));
        ASSERT_TRUE(g.Until([&] { return Shown(Helper::FingerView()); }, 60)) << "no finger on the free button";
        EXPECT_FALSE(reachable(buy)) << "a product takes taps under the lesson's mask";
        EXPECT_FALSE(reachable(close));
        EXPECT_EQ(faces(), "btnAck--");
        if (visit == 1) break;
        g.Back();
        ASSERT_TRUE(g.Until([&] { return !g.PanelActive("Shop"); }, 120)) << "the back key does not close the shop";
        EXPECT_FALSE(Shown(Helper::BlackMaskView())) << "the lesson's mask outlived the shop";
        EXPECT_FALSE(Shown(Helper::FingerView()));
        EXPECT_FALSE(GuideManager::Instance().GetGuideEvent(GuideManager::GuideEvent::GuideToFreeCoins));
        g.Frames(30);
    }
    const double before = client.mUserData.Coin;
    ASSERT_TRUE(g.Press("Shop", tile + "btnAck"));
    g.Frames(5);
    EXPECT_EQ(client.mUserData.Coin, before + amount);
    EXPECT_EQ(faces(), "--btnTime");
    // The claim ends the lesson for good: the shop takes taps again.
    EXPECT_TRUE(GuideManager::Instance().GetGuideEvent(GuideManager::GuideEvent::GuideToFreeCoins));
    EXPECT_FALSE(Shown(Helper::BlackMaskView()));
    EXPECT_FALSE(Shown(Helper::FingerView()));
    ASSERT_TRUE(g.Until([&] { return reachable(buy) && reachable(close); }, 60 * 6));
    ASSERT_TRUE(engine::PlayerPrefs::Flush());
    EXPECT_EQ(client.mCommonData.isFreeCoins, 1);
    // Pressing the countdown does nothing; the cooldown ends after 4 hours.
    ASSERT_TRUE(g.Until([&] { return g.Button("Shop", tile + "btnTime")["reachable"]; }, 60 * 6));
    ASSERT_TRUE(g.Press("Shop", tile + "btnTime"));
    engine::CalendarClock::Advance(std::chrono::hours(3) + std::chrono::minutes(58));
    g.Frames(5);
    EXPECT_EQ(faces(), "--btnTime");
    EXPECT_EQ(client.mUserData.Coin, before + amount);
    engine::CalendarClock::Advance(std::chrono::minutes(3));
    g.Frames(5);
    EXPECT_EQ(faces(), "-btnAD-") << "the video claim did not come back after the cooldown";
    // With no video ready the tip shows and nothing is granted.
    ASSERT_TRUE(g.Press("Shop", tile + "btnAD"));
    g.Frames(5);
    EXPECT_EQ(client.mUserData.Coin, before + amount);
    EXPECT_EQ(faces(), "-btnAD-");
    // Left without a purchase: the visit is reported once, with the item "0".
    testsupport::AnalyticsRecorder analytics;
    g.Back();
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("Shop"); }, 120)) << "the back key does not close the shop";
    std::vector<nlohmann::ordered_json> visits;
    for (const auto& r : analytics.Of(AnalyticsChannel::Main, "event"))
        if (r.name == "shop") visits.push_back(r.properties);
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0]["enter_reason"], "coin_btn");
    EXPECT_EQ(visits[0]["item_click"], "0");
}

}  // namespace
}  // namespace gametest

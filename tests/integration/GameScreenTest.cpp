// The game screen played headless through taps: the operator panel of the first deal,
// the undo lock and the free props of the second deal, buying a prop pack with exactly
// the price and with one coin fewer, the bought icons landing one by one on their badge,
// the side coin label fitted from its designed width at every show, and the win bonus
// counted up on the score.
#include "Replay.h"
#include "data/CommonEvent.h"
#include "data/GameEvent.h"
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "effects/CurveController.h"
#include "engine/events/Messenger.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderModel.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"
#include "framework/ui/UIManager.h"
#include "screens/GameUI.h"
#include "screens/UIHint.h"
#include "solitaire/control/GameManager.h"

namespace gametest {
namespace {

using Assets::Scripts::Game::Logic::GameManager;

constexpr const char* kUndo = "Content/Bottom/OperatorPanel/Undo/Button";
constexpr const char* kHint = "Content/Bottom/OperatorPanel/Hint/Button";
constexpr const char* kPause = "Content/Bottom/OperatorPanel/Pause/Button";

class GameScreen : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_gamescreen_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A new player's first deal: no pause, undo or hint, and no settings or card-style
    // buttons; won, then back home.
    void PlayFirstDeal(GameHarness& g) {
        ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30)) << "the first deal was not dealt";
        for (const char* path : {kUndo, kHint, kPause, "Content/Top/Setting/Button", "Content/Top/CardStyle/Button"})
            EXPECT_TRUE(g.Button("Game", path).is_null()) << path << " shows in the first deal";
        FinishCagedFishLesson();  // deals back to back: the caged-fish lesson is not in the way
        WinDealInPlay(g);
        LeaveResultForHome(g);
    }
    fs::path dir_;
};

engine::Text* GameText(const char* path) {
    engine::Transform* t = UIManager::Instance().gameUI.Get()->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

bool GameNodeActive(const char* path) {
    engine::Transform* t = UIManager::Instance().gameUI.Get()->transform()->Find(path);
    return t && t->gameObject()->activeInHierarchy();
}

TEST_F(GameScreen, SecondDealLocksUndoAndPlaysPropsFreeUnderTheInfinitySign) {
    GameHarness g(dir_);
    g.Start();
    PlayFirstDeal(g);
    StartFromHome(g);
    const GameProp before = ClientManager::Instance().gameProp;

    // The counters follow the deal: one move is counted on the HUD.
    TablePlayer r(g);
    r.Play(1);
    EXPECT_EQ(GameText("Content/Top/Moves/Num")->text, "1");

    // Undo shows its lock and ignores the tap: the move stays, nothing is spent or sent.
    EXPECT_TRUE(GameNodeActive((std::string(kUndo) + "/Bg/Eff_IconTools_return/Content/lock").c_str()));
    int operateMessages = 0;
    const auto listener = engine::Messenger::AddListener<>(Assets::Scripts::Utilities::Event::GameEvent::OperateInGame,
                                                           [&] { ++operateMessages; });
    ASSERT_TRUE(g.Press("Game", kUndo));
    g.Frames(30);
    EXPECT_EQ(g.State()["deal"]["moves"], 1);
    EXPECT_EQ(operateMessages, 0);

    // Free play: both badges show the infinity sign, and a hint spends nothing.
    EXPECT_TRUE(GameManager::Instance().InfiniteProps());
    EXPECT_TRUE(DrawsText("\u221e"));
    ASSERT_TRUE(g.Press("Game", kHint));
    EXPECT_EQ(operateMessages, 1);
    ASSERT_TRUE(g.Until([&] { return g.Ctrl().uiHint->IsShowing(); }, 120)) << "the hint did not show";
    EXPECT_EQ(ClientManager::Instance().gameProp.hintTimes, before.hintTimes);
    EXPECT_EQ(ClientManager::Instance().gameProp.undoTimes, before.undoTimes);
    engine::Messenger::RemoveListener(listener);
}

TEST_F(GameScreen, APackBoughtWithExactlyThePriceFliesItsIconsOneFewerCoinGoesToTheShop) {
    GameHarness g(dir_);
    g.Start();
    PlayFirstDeal(g);
    // A player past the free deals, out of hints and undos, with exactly a hint pack's price.
    ClientManager& client = ClientManager::Instance();
    const auto& cost = ConfigManager::Instance().UserConfig().cost;
    const int hintPrice = cost.hint[0], hintPack = cost.hint[1], undoPrice = cost.back[0];
    client.mGameEventData.completeDeals = 3;
    client.mUserData.completeDeals = 3;
    client.gameProp.hintTimes = 0;
    client.gameProp.undoTimes = 0;
    client.mUserData.Coin = hintPrice;
    // Past the caged-fish lesson: the queue lifts the touch mask when the flights are done.
    client.guideData.unlockFish = Assets::Scripts::Guide::Data::GuideState::FINISHED;
    // The prop flight's timings, as the "Curves" object of the scene carries them.
    if (!CurveController::Instance().GetCurveParams(CurveName::GetGameProp)) {
        engine::GameObject* curves = engine::GameObject::Find("Curves");
        if (!curves) curves = engine::GameObject::Create("Curves");
        auto* set = curves->AddComponent<CurveParams>();
        set->curveName = CurveName::GetGameProp;
        set->time = 0.4f;
        set->internalTime = 0.2f;
        set->originSize = 1;
        set->minSize = 0.8f;
        set->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        set->minCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        CurveController::Instance().InitCurvePrefab();
    }
    client.mSettingData.leftHand = 1;
    StartFromHome(g);
    EXPECT_TRUE(GameNodeActive((std::string(kHint) + "/Bg/Add").c_str())) << "no purchase badge at 0 hints";
    // Left-handed: undo takes the left slot and pause the right one.
    EXPECT_LT(g.Button("Game", kUndo)["rect"][0].get<int>(), g.Button("Game", kHint)["rect"][0].get<int>());
    EXPECT_GT(g.Button("Game", kPause)["rect"][0].get<int>(), g.Button("Game", kHint)["rect"][0].get<int>());

    // Exactly the price: the coins are spent, the pack is saved at once.
    ASSERT_TRUE(g.Press("Game", kHint));
    ASSERT_TRUE(g.Until([&] { return !g.Button("BuyProp", "Content/Center/Box/HintPart/btnBuy").is_null(); }, 120));
    EXPECT_TRUE(g.Button("BuyProp", "Content/Center/Box/UndoPart/btnBuy").is_null());
    std::vector<int> landed;
    std::vector<std::string> shown;
    const auto listener = engine::Messenger::AddListener<ItemType, int>(
        Assets::Scripts::Utilities::Event::CommonEvent::ItemGetAnimFinish, [&](ItemType t, int n) {
            if (t != ItemType::hint) return;
            landed.push_back(n);
            shown.push_back(GameText((std::string(kHint) + "/Bg/Num/Text").c_str())->text);
        });
    g.Frames(20);
    ASSERT_TRUE(g.Press("BuyProp", "Content/Center/Box/HintPart/btnBuy"));
    EXPECT_EQ(client.mUserData.Coin, 0);
    EXPECT_EQ(client.gameProp.hintTimes, hintPack);
    // n icons land one after another, each counting the badge up by one.
    ASSERT_TRUE(g.Until([&] { return static_cast<int>(landed.size()) == hintPack; }, 60 * 10));
    g.Frames(60);
    EXPECT_EQ(landed, std::vector<int>(hintPack, 1));
    std::vector<std::string> expected;
    for (int i = 1; i <= hintPack; ++i) expected.push_back(std::to_string(i));
    EXPECT_EQ(shown, expected) << "the badge did not count the icons in one by one";
    EXPECT_FALSE(g.PanelActive("BuyProp"));
    engine::Messenger::RemoveListener(listener);

    // One coin fewer than the undo pack: nothing is spent or added, the panel closes.
    client.mUserData.Coin = undoPrice - 1;
    ASSERT_TRUE(g.Press("Game", kUndo)) << "the touch mask of the flights is still up";
    ASSERT_TRUE(g.Until([&] { return !g.Button("BuyProp", "Content/Center/Box/UndoPart/btnBuy").is_null(); }, 120));
    g.Frames(20);
    ASSERT_TRUE(g.Press("BuyProp", "Content/Center/Box/UndoPart/btnBuy"));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("BuyProp"); }, 120));
    EXPECT_EQ(client.mUserData.Coin, undoPrice - 1);
    EXPECT_EQ(client.gameProp.undoTimes, 0);
    EXPECT_TRUE(GameNodeActive((std::string(kUndo) + "/Bg/CornerMark/Add").c_str()));
}

TEST_F(GameScreen, SideCoinLabelFitsFromItsDesignedWidthAndTheWinBonusCountsUp) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30));
    GameUI* ui = UIManager::Instance().gameUI.Get();
    engine::Text* num = GameText("Content/BottomPart/Side/CoinSide/SideLabel/Num");
    ASSERT_TRUE(num && ui->SideLabel());
    const float expected =
        ui->DesignedSideLabelWidth() +
        (engine::TextMetrics::LineWidth(num->text, num->fontSize, num->bold) - ui->_originSideLabelWidth);
    for (int show = 0; show < 3; ++show) {
        ui->UpdateSideLabel();  // what the card step of each show runs
        g.Frames(4);
        EXPECT_FLOAT_EQ(ui->SideLabel()->sizeDelta().x, expected) << "show " << show;
    }
    // The win bonus counts the score up from the number shown over 3 s, whole numbers only.
    engine::Text* score = GameText("Content/Top/Score/Num");
    ASSERT_EQ(score->text, "0");
    engine::Messenger::Broadcast<int, bool>(Assets::Scripts::Utilities::Event::GameEvent::ScoreUpdated, 600, true);
    g.Frames(90);
    const int half = std::stoi(score->text);
    EXPECT_GT(half, 200);
    EXPECT_LT(half, 400);
    g.Frames(100);
    EXPECT_EQ(score->text, "600");
}

}  // namespace
}  // namespace gametest

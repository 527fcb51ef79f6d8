// The tank list through the whole game, headless: rows locked, unlocking and unlocked
// with their progress and tips; switching to another unlocked tank fades the list,
// reloads the tank at once, shows the switch panel and only on its close makes the
// fish swim in; the choice survives a restart. The list's help panel opens by itself the
// first time and from its help button. Fish shadows fade with the fish's height.
#include <functional>
#include <set>

#include "GameHarness.h"
#include "Replay.h"
#include "aquarium/FishBase.h"
#include "collection/FishtankUI.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/HelperTips.h"
#include "engine/ui/Graphic.h"
#include "framework/GameController.h"

namespace gametest {
namespace {

using GuideState = Assets::Scripts::Guide::Data::GuideState;

class TankList : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_tanklist_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// A player past the first deal and its lessons, restarted and at home; `prepare` adds
// to the saved state before the restart.
void StartHomePastTheFirstDeal(GameHarness& g, const std::function<void()>& prepare = {}) {
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
    if (prepare) prepare();
    FinishCagedFishLesson();
    FinishPropLessons();
    ClientManager::Instance().mGameEventData.completeDeals = 1;
    ClientManager::Instance().SaveGameEventData();
    g.Stop(false);
    g.Start();
    WaitForHome(g);
}

// The help that opens by itself over a player's first tank list, read and closed.
void CloseFirstHelp(GameHarness& g) {
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("FishtankHelper"); }, 90)) << "the first list opened no help";
    g.Frames(70);
    ASSERT_TRUE(g.Press("FishtankHelper", "Content/Center/Box/Button"));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("FishtankHelper"); }, 60));
}

TEST_F(TankList, RowsShowTheirStateAndASwitchReloadsTheTankShowsTheSwitchPanelAndSurvivesARestart) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
    const std::vector<SceneInfo> tanks = DataManager::Instance().GetSceneAllInfo();
    ASSERT_GE(tanks.size(), 4u);
    ASSERT_GT(tanks[2].feedTimes, tanks[1].feedTimes);
    ClientManager& first = ClientManager::Instance();
    (void)first.AddFish(1);
    (void)first.AddFish(3);
    first.mGameEventData.completeDeals = 1;
    FinishCagedFishLesson();
    FinishPropLessons();
    first.SaveGameEventData();
    first.guideData.feedFish = GuideState::FINISHED;
    first.SaveGuideData();
    // Tank 2's threshold is reached, tank 3's not yet.
    first.mUserData.feedTimes = tanks[1].feedTimes + 1;
    first.SaveUserData();
    g.Stop(false);
    g.Start();
    WaitForHome(g);
    g.Frames(60 * 3);
    ClientManager& client = ClientManager::Instance();

    UIManager::Instance().Show(UIPanelType::FishTank);
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("FishTank"); }, 120));
    CloseFirstHelp(g);
    auto* list = dynamic_cast<FishtankUI*>(UIManager::Instance().GetUI(UIPanelType::FishTank, false));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->mSceneItemList.size(), tanks.size());
    EXPECT_EQ(list->mSceneItemList[0]->state(), FishTankItem::selected);
    EXPECT_EQ(list->mSceneItemList[1]->state(), FishTankItem::unlock) << "its threshold reached";
    EXPECT_EQ(list->mSceneItemList[2]->state(), FishTankItem::locking);
    EXPECT_EQ(list->mSceneItemList[3]->state(), FishTankItem::locking);
    EXPECT_EQ(list->latestFishtankItem, list->mSceneItemList[2].get()) << "the first locked row shows the stars";
    const auto& owned = client.mUserData.SceneIDs;
    EXPECT_NE(std::find(owned.begin(), owned.end(), tanks[1].id), owned.end()) << "the refresh unlocked tank 2";
    const FishTankData* fresh = client.GetFishTankData(std::to_string(tanks[1].id));
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isInit);
    const std::string progress = std::to_string(client.mUserData.feedTimes) + "/" + std::to_string(tanks[2].feedTimes);
    EXPECT_TRUE(DrawsText(progress)) << progress;
    EXPECT_FALSE(DrawsText("NEW")) << "unlocked by this refresh: marked from the next one on";
    list->RefreshItem();
    g.Frames(2);
    EXPECT_TRUE(DrawsText("NEW")) << "a tank not yet entered is marked";

    // The first locked row says how many feeds are left.
    auto tip = [&] {
        ViewNormal* view = list->mViewNormal.Get();
        engine::Text* text = view ? view->gameObject()->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text : std::string();
    };
    list->mSceneItemList[2]->OnBtnClick();
    g.Frames(10);
    EXPECT_EQ(tip(), FishTankItem::LockedTip(false, tanks[2].feedTimes - client.mUserData.feedTimes));
    list->CloseTip();

    // The switch: the tank changes at once and is saved; its fish wait for the switch panel.
    ASSERT_TRUE(g.Press("FishTank", "Content/Center/ScrollView/TypeList/TankItem1/Content/Button"));
    g.Frames(2);
    EXPECT_EQ(client.mUserData.CurSceneID, tanks[1].id);
    EXPECT_EQ(g.State()["tank"]["id"], tanks[1].id) << "the tank reloads under the blur";
    EXPECT_TRUE(GameController::Instance().isSwichingScene);
    EXPECT_TRUE(Helper::IsTouchMaskShown());
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("FishTankSwitch"); }, 60 * 3));
    EXPECT_TRUE(g.Until([&] { return !g.PanelActive("FishTank"); }, 60)) << "the list has gone";
    EXPECT_EQ(g.State()["tank"]["fish"].size(), 0u) << "no fish before the switch panel closes";
    EXPECT_TRUE(DrawsText("2/" + std::to_string(tanks[1].fishCount))) << "the saved fish over the capacity";
    EXPECT_TRUE(DrawsText(FishTankItem::TankName(tanks[1].name)));
    g.Frames(60);
    ASSERT_TRUE(g.Press("FishTankSwitch", "Content/Center/Box/txtContinue"));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("FishTankSwitch"); }, 120));
    g.Frames(10);
    EXPECT_FALSE(GameController::Instance().isSwichingScene);
    EXPECT_EQ(g.State()["tank"]["fish"].size(), 2u) << "the fish swim in after the switch panel";
    EXPECT_TRUE(g.Until([&] { return g.PanelActive("Home") && !Helper::IsTouchMaskShown(); }, 120))
        << "home is back and free";
    EXPECT_TRUE(client.GetFishTankData(std::to_string(tanks[1].id))->isInit) << "entered once";
    g.Stop(false);

    g.Start();
    WaitForHome(g);
    EXPECT_EQ(g.State()["tank"]["id"], tanks[1].id) << "the chosen tank after a restart";
}

TEST_F(TankList, TappingTheCurrentTankReturnsHomeWithoutTheSwitchPanel) {
    GameHarness g(dir_);
    StartHomePastTheFirstDeal(g);
    if (HasFatalFailure()) return;
    UIManager::Instance().Show(UIPanelType::FishTank);
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("FishTank"); }, 120));
    CloseFirstHelp(g);
    ASSERT_TRUE(g.Press("FishTank", "Content/Center/ScrollView/TypeList/TankItem0/Content/Button"));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("FishTank"); }, 60 * 3));
    EXPECT_FALSE(g.PanelActive("FishTankSwitch"));
    EXPECT_TRUE(g.Until([&] { return g.PanelActive("Home") && !Helper::IsTouchMaskShown(); }, 120));
}

TEST_F(TankList, TheHelpOpensByItselfOnceAndFromItsButtonAndItsContinueWaitsASecond) {
    GameHarness g(dir_);
    StartHomePastTheFirstDeal(g);
    if (HasFatalFailure()) return;
    UIManager& ui = UIManager::Instance();
    ui.Show(UIPanelType::FishTank);
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("FishTank"); }, 120));
    // Half a second later, with the screen held meanwhile.
    EXPECT_TRUE(Helper::IsTouchMaskShown());
    g.Frames(20);
    EXPECT_FALSE(g.PanelActive("FishtankHelper")) << "not before half a second";
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("FishtankHelper"); }, 30));
    EXPECT_TRUE(DrawsText("Aquarium Help"));
    // The continue button is inert for its first second.
    g.Frames(10);
    EXPECT_FALSE(g.Press("FishtankHelper", "Content/Center/Box/Button"));
    g.Frames(5);
    EXPECT_TRUE(g.PanelActive("FishtankHelper")) << "closed before its button worked";
    g.Frames(60);
    ASSERT_TRUE(g.Press("FishtankHelper", "Content/Center/Box/Button"));
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("FishtankHelper"); }, 60));
    EXPECT_TRUE(g.PanelActive("FishTank")) << "the list stays under its help";

    // From the help button; the back key closes it and leaves the list open.
    ASSERT_TRUE(g.Until([&] { return g.Press("FishTank", "Content/Center/BtnHelper/Click"); }, 60));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("FishtankHelper"); }, 30));
    g.Frames(30);
    g.Back();
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("FishtankHelper"); }, 60));
    EXPECT_TRUE(g.PanelActive("FishTank"));
    g.Back();
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("FishTank"); }, 120));

    // Only the first list opens the help by itself, also after a restart.
    g.Stop(false);
    g.Start();
    WaitForHome(g);
    UIManager::Instance().Show(UIPanelType::FishTank);
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("FishTank"); }, 120));
    g.Frames(90);
    EXPECT_FALSE(g.PanelActive("FishtankHelper"));
}

// What the frame draws of the fish shadows: each shadow's alpha is its fish's fade, so a
// fish near the floor casts a darker shadow than one higher up.
TEST_F(TankList, FishShadowsAreDrawnWithTheirFade) {
    GameHarness g(dir_);
    StartHomePastTheFirstDeal(g, [] {
        for (int id : {1, 3, 9, 2}) (void)ClientManager::Instance().AddFish(id);
    });
    if (HasFatalFailure()) return;
    std::set<int> alphas;  // the drawn shadow alphas, in hundredths
    int checked = 0;
    for (int second = 0; second < 20; ++second) {
        g.Frames(60);
        std::vector<float> fades;
        for (const auto& [uid, fish] : *FishBase::fishDict) fades.push_back(fish->ShadowAlpha());
        for (const engine::WorldDraw& d : Drawn().world.draws) {
            if (d.texture.name != "shadow" || d.quads.empty()) continue;
            const float a = d.quads.front().color.a * d.color.a;
            const bool known =
                std::any_of(fades.begin(), fades.end(), [a](float f) { return std::fabs(f - a) < 1e-3f; });
            EXPECT_TRUE(known) << "a shadow drawn at alpha " << a << " that no fish's fade gives";
            alphas.insert(static_cast<int>(a * 100));
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no shadow was drawn";
    EXPECT_GT(alphas.size(), 1u) << "the shadows fade with the height";
}

}  // namespace
}  // namespace gametest

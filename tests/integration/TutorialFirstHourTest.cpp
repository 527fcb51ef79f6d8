// A new player's first lessons, headless and by taps only: the first deal won, the
// caged fish freed under the spotlight, the freed fish's thank-you tour, and the hint
// lesson at the start of the second deal. Each lesson ends with the screen free to tap
// and its state saved.
#include <unistd.h>

#include "GameHarness.h"
#include "Replay.h"
#include "data/records/ClientManager.h"
#include "effects/HelperTips.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/ui/UIManager.h"
#include "screens/GameUI.h"
#include "screens/GuideController.h"
#include "screens/GuideMask.h"

namespace gametest {
namespace {

using GS = GuideController::GuideState;
constexpr const char* kHint = "Content/Bottom/OperatorPanel/Hint/Button";

class TutorialFirstHour : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_lessons_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The lesson states as the preferences store holds them.
    static nlohmann::json Saved() {
        return nlohmann::json::parse(engine::PlayerPrefs::GetString("GuideData", "{}"), nullptr, false);
    }
    static bool SpotlightUp() { return GuideMask::Instance && GuideMask::Instance->guide.Get(); }
    fs::path dir_;
};

TEST_F(TutorialFirstHour, EachLessonComesInItsTurnAndLeavesTheScreenFree) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30)) << "the first deal was not dealt";
    ClientManager& client = ClientManager::Instance();
    WinDealInPlay(g);
    LeaveResultForHome(g);

    // The reward flights home end and the caged fish waits under the spotlight.
    ASSERT_TRUE(g.Until([] { return SpotlightUp(); }, 60 * 20)) << "no spotlight on the caged fish";
    EXPECT_EQ(Saved()["unlockFish"], static_cast<int>(GS::START));
    EXPECT_TRUE(Helper::IsTouchMaskShown());
    EXPECT_FALSE(g.Press("HomeFuncBar", "Content/Bottom/List/BtnHome/StartGame/Button"))
        << "only the unlock button takes taps";
    ASSERT_TRUE(g.Until([&] { return g.Press("Home", "Content/btnUnlockFish"); }, 120)) << "the unlock button";
    g.Frames(2);
    EXPECT_FALSE(SpotlightUp());
    EXPECT_EQ(client.mFishDataDict.size(), 1u);
    // The lesson ends when the cage opens (the screen stays blocked while the fish swims out).
    ASSERT_TRUE(g.Until([] { return Saved()["unlockFish"] == static_cast<int>(GS::FINISHED); }, 60 * 2));

    // The freed fish swims in and gives its thank-you tour; that lesson is done at once.
    ASSERT_TRUE(g.Until([] { return ClientManager::Instance().guideData.firstFishFree == GS::FINISHED; }, 60 * 20));
    EXPECT_EQ(Saved()["firstFishFree"], static_cast<int>(GS::FINISHED));
    // The tour leads to the start button; the second deal opens with the hint lesson:
    // only the hint button takes taps.
    ASSERT_TRUE(g.Until(
        [&] {
            const nlohmann::json b = g.Button("HomeFuncBar", "Content/Bottom/List/BtnHome/StartGame/Button");
            return !b.is_null() && b["interactable"].get<bool>() && b["reachable"].get<bool>();
        },
        60 * 20));
    ASSERT_TRUE(g.Press("HomeFuncBar", "Content/Bottom/List/BtnHome/StartGame/Button"));
    ASSERT_TRUE(g.Until([&] { return g.PanelActive("PropGuide"); }, 60 * 10)) << g.State()["activePanels"].dump();
    EXPECT_TRUE(GuideController::Instance().guideFishID.empty()) << "the tour ended with the home screen";
    EXPECT_TRUE(GuideController::Instance().doingGuide);
    EXPECT_EQ(Saved()["hintPropUse"], static_cast<int>(GS::FINISHED));
    g.Frames(40);
    ASSERT_TRUE(g.Press("Game", kHint)) << "the lifted hint button";
    // The hint shows its move above the dimming; the first tap on that card ends the lesson.
    engine::Transform* frame = UIManager::Instance().gameUI.Get()->transform()->Find("Content/Center/UIHint");
    ASSERT_TRUE(g.Until([&] { return frame && frame->gameObject()->activeInHierarchy(); }, 120));
    auto* rt = dynamic_cast<engine::RectTransform*>(frame);
    const auto corners = rt->GetWorldCorners();
    const engine::Vector3 mid = (corners[0] + corners[2]) * 0.5f;
    const engine::Vector3 at = UIManager::Instance().UICamera()->WorldToScreenPoint(mid);
    g.Tap({at.x, at.y});
    ASSERT_TRUE(g.Until([&] { return !g.PanelActive("PropGuide"); }, 120)) << "the lesson closes at the card tap";
    EXPECT_FALSE(GuideController::Instance().doingGuide);
    EXPECT_FALSE(Helper::IsTouchMaskShown());
    EXPECT_TRUE(g.Until([&] { return g.Playing(); }, 120)) << "the deal takes taps again";
}

}  // namespace
}  // namespace gametest

// The weekly score event in a real window (offscreen driver): the stage
// reward window with its gift box opened after the bar's refresh, and the stage list;
// both panels stay on screen. Set MARLUNE_KEEP_SHOTS to keep the pictures.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "../integration/Replay.h"
#include "WindowedGame.h"
#include "app/GameApp.h"
#include "data/records/ClientManager.h"
#include "effects/HelperFlyIcon.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/time/CalendarClock.h"
#include "engine/ui/RectTransform.h"
#include "events/ActivityManager.h"
#include "events/ActivityRewardUI.h"
#include "framework/ui/UIManager.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using GuideState = Assets::Scripts::Guide::Data::GuideState;

// Thursday 20 August 2026, 10:00: inside the week's event window.
const system_clock::time_point kThursday = sys_days{year{2026} / 8 / 20} + hours{10};

// A first stage any win passes, of three rewards in a gift box.
constexpr const char* kDesign = R"({
  "activitytime": {"starttime": "1,0", "endtime": "6,24"},
  "activity": {"name": "Score Madness", "score": [50, 800, 1200],
               "reward_001": ["coin,40", "doublescore,15", "hint,2"], "reward_002": ["food,5"], "reward_003": ["coin,100"]},
  "resource": {"path": "Activity/ScoreMadness",
               "reward_001": ["icon_gift_lv4", "sm_reward_coin", "sm_reward_doublescore", "sm_reward_hint"],
               "reward_002": ["sm_reward_food"], "reward_003": ["sm_reward_coin"]}})";

// Fixes the clock argument to kThursday, so a run does not depend on the day the test is started.
// The step callback receives the frame number.
int RunWindowed(const fs::path& data, int width, int height, const std::function<void(long)>& step) {
    return windowtest::RunWindowedFrom(data, width, height, kThursday, step);
}

// Null when the backend is not SDL. Needs a running Application, so it is called from inside the
// frame callback.
engine::SdlBackend* Sdl() { return dynamic_cast<engine::SdlBackend*>(&engine::Application::Current()->backend()); }

bool Shown(UIPanelType type) {
    // Asked first, so that polling from the earliest frames does not reach for a manager that is
    // not set up yet.
    if (!UIManager::isInit) return false;
    UIBase* p = UIManager::Instance().GetUI(type, false);
    return p && p->gameObject()->activeSelf();
}

// The panel's box lies inside the screen.
bool OnScreen(UIPanelType type, const char* path) {
    UIBase* p = UIManager::Instance().GetUI(type, false);
    // The path is relative to the panel. A missing panel, node or camera gives false, so a renamed
    // node fails the test rather than passing it.
    auto* box = p ? dynamic_cast<engine::RectTransform*>(p->transform()->Find(path)) : nullptr;
    engine::Camera* cam = UIManager::Instance().UICamera();
    if (!box || !cam) return false;
    const auto corners = box->GetWorldCorners();
    // Two opposite corners, lower left and upper right, are enough for an upright rectangle; one
    // unit of tolerance is left at the edges.
    const engine::Vector3 lo = cam->WorldToScreenPoint(corners[0]), hi = cam->WorldToScreenPoint(corners[2]);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return lo.x >= -1 && lo.y >= -1 && hi.x <= w + 1 && hi.y <= h + 1;
}

// Prepares the player's records in SetUp with a harness that is gone before the test body opens
// its window on the same folder.
class ScoreEventWindow : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_score_window_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        // Set before the harness starts and cleared in TearDown, so the headless preparation and
        // the window run both work under the same design.
        engine::Resources::SetOverride("Json/Activity/ScoreCollection", kDesign);
        // A player at level 12, past the first deals and their lessons, prepared headless.
        gametest::GameHarness g(dir_ / "data");
        g.Start();
        // A failure here makes gtest skip the test body, while TearDown still clears the override
        // and the folder.
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        client.mUserData.levelID = 12;
        client.SaveUserData();
        client.mGameEventData.completeDeals = 3;
        client.SaveGameEventData();
        gametest::FinishPropLessons();
        gametest::FinishCagedFishLesson();
        client.guideData.feedFish = GuideState::FINISHED;
        client.SaveGuideData();
    }
    void TearDown() override {
        engine::Resources::ClearOverrides();
        if (!getenv("MARLUNE_KEEP_SHOTS")) fs::remove_all(dir_);
    }
    fs::path dir_;
};

// Three markers, refreshedAt, boxAt and listAt, hold the frame on which a phase began, with -1 for
// "not yet". The callback goes through them in that order, and the flags it sets are checked after
// the run.
TEST_F(ScoreEventWindow, TheGiftBoxOpensInTheRewardWindowAndBothPanelsStayOnScreen) {
    const std::string boxShot = (dir_ / "reward_box.png").string(), listShot = (dir_ / "stage_list.png").string();
    bool boxTaken = false, listTaken = false, boxOnScreen = false, listOnScreen = false, lidLifted = false;
    long refreshedAt = -1, boxAt = -1, listAt = -1;
    float lidY = 0;
    bool lidSeen = false;
    // 360 by 780 is the tall 9:19.5 shape.
    RunWindowed(dir_ / "data", 360, 780, [&](long frame) {
        if (refreshedAt < 0) {
            // The poster of the event's start is closed; a won deal's points land on the bar.
            if (!Shown(UIPanelType::ScoreMadnessPoster) || frame < 240) return;
            UIManager::Instance().Hide(UIPanelType::ScoreMadnessPoster);
            // 60 points pass the design's first stage at 50 and stay far below the second at 800,
            // so one stage is won.
            ActivityManager::Instance().AddActivityScore(60);
            // Raised before the bar's refresh is called; the list phase further down waits until
            // it has dropped again.
            Helper::ScoreActivityCheckFlag = true;
            ActivityManager::Instance().UpScoreMadnessPointInHome();
            refreshedAt = frame;
            return;
        }
        // Looked up anew on each frame, since the window may not exist yet; box and lid then
        // become null along with it.
        auto* window =
            dynamic_cast<ActivityRewardUI*>(UIManager::Instance().GetUI(UIPanelType::ActivityGiftRewardUI, false));
        GiftBoxInActivityUI* box = window ? window->giftBoxView.Get() : nullptr;
        engine::Transform* lid = box ? box->transform()->Find("Content/box2") : nullptr;
        // Stored once, on the first frame the lid is found, because its position later moves with
        // the opening.
        if (!lidSeen && lid) {
            lidSeen = true;  // where the lid rests before the box opens
            lidY = lid->localPosition().y;
        }
        if (boxAt < 0) {
            if (!window || !window->ContinueShown()) return;
            boxAt = frame;
        } else if (frame == boxAt + 30) {
            // Thirty frames after the continue button shows, the lid must be more than 100 units
            // above its rest: from a rest at 50, above 150.
            lidLifted = lid && lid->localPosition().y > lidY + 100;
            boxOnScreen = OnScreen(UIPanelType::ActivityGiftRewardUI, "Content/BtnContinue");
            boxTaken = Sdl() && Sdl()->Screenshot(boxShot);
            // Closes the window, so the position check and the picture have to come first.
            window->OnBgBtnClick();
        } else if (listAt < 0) {
            // This branch is also entered during the 30 frames before the picture; the window
            // still being open holds it back then. Afterwards it waits for the window to close and
            // the flag to drop before the stage list is shown.
            if (Shown(UIPanelType::ActivityGiftRewardUI) || Helper::ScoreActivityCheckFlag) return;
            UIManager::Instance().Show(UIPanelType::ScoreSpecific);
            listAt = frame;
        } else if (frame == listAt + 90) {
            // 90 frames are left for the list to open before it is measured and pictured.
            listOnScreen = OnScreen(UIPanelType::ScoreSpecific, "Content");
            listTaken = Sdl() && Sdl()->Screenshot(listShot);
            engine::Application::Current()->Quit();
        }
    });
    // The flags start as false, so a run that stalls shows how far it came: with the box checks
    // passing and the list checks failing, it stopped between the two.
    EXPECT_TRUE(boxTaken);
    EXPECT_TRUE(boxOnScreen);
    EXPECT_TRUE(lidLifted) << "the box's lid lifts off when it opens";
    EXPECT_TRUE(listTaken);
    EXPECT_TRUE(listOnScreen);
}

}  // namespace

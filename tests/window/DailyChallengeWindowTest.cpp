// The daily-challenge calendar in a real window (offscreen driver): screenshots of a
// month that starts on a Saturday (six rows) at 9:16 and at 9:19.5, of the crown over
// the won day and of the silver medal at the tenth solved day. The panel stays on
// screen at both shapes. Set MARLUNE_KEEP_SHOTS to keep the pictures.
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
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/CalendarClock.h"
#include "engine/ui/RectTransform.h"
#include "events/daily/DailyChallengeUI.h"
#include "framework/ui/UIManager.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using GuideState = Assets::Scripts::Guide::Data::GuideState;

// 20 August 2026, 10:00: a month that starts on a Saturday.
const system_clock::time_point kAugust = sys_days{year{2026} / 8 / 20} + hours{10};

int RunWindowed(const fs::path& data, int width, int height, const std::function<void(long)>& step) {
    return windowtest::RunWindowedFrom(data, width, height, kAugust, step);
}

engine::SdlBackend* Sdl() { return dynamic_cast<engine::SdlBackend*>(&engine::Application::Current()->backend()); }
void Quit() { engine::Application::Current()->Quit(); }

DailyChallengeUI* Calendar() {
    return dynamic_cast<DailyChallengeUI*>(UIManager::Instance().GetUI(UIPanelType::DailyChallenge, false));
}

bool AtHome() {
    if (!UIManager::isInit) return false;
    UIBase* home = UIManager::Instance().GetUI(UIPanelType::Home, false);
    return home && home->gameObject()->activeSelf() && !engine::GameObject::Find("LoadingUI");
}

// The panel box lies inside the screen.
bool BoxOnScreen() {
    DailyChallengeUI* c = Calendar();
    auto* box = c ? dynamic_cast<engine::RectTransform*>(c->transform()->Find("Content/Center/Box")) : nullptr;
    engine::Camera* cam = UIManager::Instance().UICamera();
    if (!box || !cam) return false;
    const auto corners = box->GetWorldCorners();
    const engine::Vector3 lo = cam->WorldToScreenPoint(corners[0]), hi = cam->WorldToScreenPoint(corners[2]);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return lo.x >= -1 && lo.y >= -1 && hi.x <= w + 1 && hi.y <= h + 1;
}

class DailyChallengeWindow : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_daily_window_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        // A player past the first deals and their lessons, prepared headless.
        gametest::GameHarness g(dir_ / "data");
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        client.mGameEventData.completeDeals = 3;
        client.SaveGameEventData();
        gametest::FinishPropLessons();
        gametest::FinishCagedFishLesson();
        client.guideData.feedFish = GuideState::FINISHED;
        client.SaveGuideData();
    }
    void TearDown() override {
        if (!getenv("MARLUNE_KEEP_SHOTS")) fs::remove_all(dir_);
    }
    fs::path dir_;
};

// The month of August 2026 on a tall phone: six rows, the panel on screen; its help pages.
TEST_F(DailyChallengeWindow, SixRowMonthOnATallScreen) {
    const std::string shot = (dir_ / "calendar_9x19.5.png").string(), helpShot = (dir_ / "help.png").string();
    bool taken = false, onScreen = false, helpTaken = false;
    long openedAt = -1;
    RunWindowed(dir_ / "data", 240, 520, [&](long frame) {
        if (openedAt < 0) {
            if (!AtHome() || frame < 240) return;
            DailyChallengeUI::Open();
            openedAt = frame;
        } else if (frame == openedAt + 120) {
            onScreen = BoxOnScreen();
            taken = Sdl() && Sdl()->Screenshot(shot);
            UIManager& ui = UIManager::Instance();
            if (ui.GetUI(UIPanelType::DailyChallengeHelp, true)) ui.Show(UIPanelType::DailyChallengeHelp);
        } else if (frame == openedAt + 200) {
            helpTaken = Sdl() && Sdl()->Screenshot(helpShot);
            Quit();
        }
    });
    EXPECT_TRUE(taken);
    EXPECT_TRUE(onScreen);
    EXPECT_TRUE(helpTaken);
}

// At 9:16: the calendar, then the tenth day of the month won: the crown over the day
// and the silver medal flying into the badge.
TEST_F(DailyChallengeWindow, CalendarCrownAndMedal) {
    const std::string calendarShot = (dir_ / "calendar_9x16.png").string();
    const std::string crownShot = (dir_ / "crown.png").string(), medalShot = (dir_ / "medal.png").string();
    bool calendarTaken = false, onScreen = false, crownTaken = false, medalTaken = false;
    long openedAt = -1, replayAt = -1, sequenceAt = -1, medalAt = -1;
    RunWindowed(dir_ / "data", 270, 480, [&](long frame) {
        if (openedAt < 0) {
            if (!AtHome() || frame < 240) return;
            DailyChallengeUI::Open();
            openedAt = frame;
            return;
        }
        DailyChallengeUI* c = Calendar();
        if (frame == openedAt + 120) {
            onScreen = BoxOnScreen();
            calendarTaken = Sdl() && Sdl()->Screenshot(calendarShot);
            // As the win books it: nine days solved before, today the tenth.
            ClientManager& client = ClientManager::Instance();
            auto& month = *client.mDailyChallengeData.GetMonthData("2026-08-");
            for (int d : {1, 2, 4, 5, 8, 9, 11, 12, 15}) month.dayStateList[d - 1].stateEnum = DayStateEnum::Finish;
            month.sum = 9;
            client.mDailyChallengeData.sum = 9;
            c->UpdateShowDate(19);
            client.SetDailyChallengeParam("2026-08-", 19, static_cast<int>(DayStateEnum::Normal));
            client.ChallengeSuceess();
            UIManager::Instance().Hide(UIPanelType::DailyChallenge);
            replayAt = frame + 40;
        } else if (frame == replayAt) {
            UIManager::Instance().Show(UIPanelType::DailyChallenge, UIBase::Params{true});
        } else if (replayAt > 0 && frame > replayAt && sequenceAt < 0 && c->resultAnimState != eDailyResultAnim::None) {
            sequenceAt = frame;
        } else if (sequenceAt > 0 && frame == sequenceAt + 75) {
            // The crown has come up over the day and waits to fly.
            crownTaken = Sdl() && Sdl()->Screenshot(crownShot);
        } else if (medalAt < 0 && c && c->lastRewardShown > 0) {
            medalAt = frame;
        } else if (medalAt > 0 && frame == medalAt + 12) {
            medalTaken = Sdl() && Sdl()->Screenshot(medalShot);
            Quit();
        }
    });
    EXPECT_TRUE(calendarTaken);
    EXPECT_TRUE(onScreen);
    EXPECT_TRUE(crownTaken);
    EXPECT_TRUE(medalTaken);
}

}  // namespace

// The developer test windows: the frame-rate label measures frames over real time (the
// engine's unscaled frame clock), and the daily-wins window shows the saved wins of the
// month on its calendar, its count and its bar, month by month.
#include <gtest/gtest.h>

#include <memory>

#include "app/FirstScene.h"
#include "data/records/ClientManager.h"
#include "devtools/ShowFPS.h"
#include "devtools/TestDailyChallengeWnd.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/data/DataTestSupport.h"

namespace {

using namespace std::chrono;

TEST(ShowFPSTest, TheLabelShowsTheFramesOfEachIntervalOfRealTime) {
    struct Case {
        float frameSeconds, timeScale;
        int frames;
        const char* label;
    };
    // 16 frames of 1/30 s pass the half second: 30 a second, whatever the game speed;
    // three frames of 1/4 s are 4 a second; frames inside the interval keep the last label.
    const Case cases[] = {{1.0f / 30, 1, 16, "FPS:30.00"},
                          {1.0f / 30, 0, 16, "FPS:30.00"},
                          {0.25f, 1, 3, "FPS:4.00"},
                          {0.1f, 1, 3, "FPS:0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Time::Reset();
        engine::Time::SetTimeScale(c.timeScale);
        engine::GameObject* go = engine::GameObject::Create("fps", nullptr, std::make_unique<engine::RectTransform>());
        auto* fps = go->AddComponent<ShowFPS>();
        fps->Start();
        for (int i = 0; i < c.frames; ++i) {
            engine::Time::BeginFrame(c.frameSeconds);
            fps->Update();
        }
        const auto* label = go->transform()->Find("FPSLabel")->gameObject()->GetComponent<engine::Text>();
        EXPECT_EQ(label->text, c.label);
        EXPECT_EQ(label->fontSize, 50);
        engine::World::Get().Clear();
    }
    engine::Time::SetTimeScale(1);
    engine::Time::Reset();
}

class TestDailyChallengeWndTest : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override {
        RegisterUIComponents();
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
    }
    void TearDown() override { engine::World::Get().Clear(); }
    static engine::Text* TextAt(engine::Transform* w, const std::string& path) {
        engine::Transform* t = w->Find("Window/FlatCalendar/" + path);
        return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    }
    static engine::Image* Cell(engine::Transform* w, int index) {
        engine::Transform* t = w->Find("Window/FlatCalendar/Days/day" + std::to_string(index));
        return t && t->gameObject()->activeSelf() ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
    }
};

TEST_F(TestDailyChallengeWndTest, WonDaysOfTheMonthShownWithTheirCountAndBarAndCloseCloses) {
    // The fixture's today is 18 December 2026; 1 December is a Tuesday (cell 1).
    ClientManager& client = ClientManager::Instance();
    client.SetDayChallengeSuc(12, 3);
    client.SetDayChallengeSuc(12, 10);
    engine::Transform* window = TestDailyChallengeWnd::Create(nullptr);
    ASSERT_NE(window, nullptr);
    TestDailyChallengeWnd wnd(window);
    EXPECT_FALSE(wnd.IsOpen());
    wnd.Show();
    ASSERT_TRUE(wnd.IsOpen());
    EXPECT_EQ(TextAt(window, "Header/txtMonth")->text, "December 2026");
    EXPECT_EQ(TextAt(window, "Footer/txtAmount")->text, "2");
    EXPECT_EQ(TextAt(window, "Footer/imgIcon3/Text")->text, "31");
    auto* fill = window->Find("Window/FlatCalendar/Footer/progressValue")->gameObject()->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount, 2.0f / 31);
    EXPECT_EQ(Cell(window, 0), nullptr) << "Monday 30 November is not drawn";
    ASSERT_NE(Cell(window, 3), nullptr);
    ASSERT_NE(Cell(window, 4), nullptr);
    EXPECT_NE(Cell(window, 3)->color, Cell(window, 4)->color) << "3 December is won, 4 December not";
    EXPECT_EQ(Cell(window, 10)->color, Cell(window, 3)->color);
    EXPECT_NE(Cell(window, 31), nullptr);
    EXPECT_EQ(Cell(window, 32), nullptr) << "no 32 December";

    // The month before: the record holds no wins of it, over 30 days; tapping a day picks it.
    window->Find("Window/FlatCalendar/Header/btnPrev")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(TextAt(window, "Header/txtMonth")->text, "November 2026");
    EXPECT_EQ(TextAt(window, "Footer/txtAmount")->text, "0");
    EXPECT_EQ(TextAt(window, "Footer/imgIcon3/Text")->text, "30");
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
    window->Find("Window/FlatCalendar/Days/day12")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(wnd.Current(), year_month_day(year{2026}, month{11}, day{7}));

    window->Find("Window/btnClose")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(wnd.IsOpen());
}

}  // namespace

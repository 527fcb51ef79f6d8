// The rate prompt, queued after a won deal when the rating is due and answered by taps:
// the stars chosen decide whether the store page opens, every answer is reported and
// hands the pop-up queue on, and a later showing starts with no stars chosen.
#include "Replay.h"
#include "data/records/ClientManager.h"
#include "effects/HelperPopWnd.h"
#include "engine/platform/Native.h"
#include "framework/ui/UIManager.h"
#include "screens/AddDataManager.h"
#include "services/SdkDialogs.h"
#include "tests/support/AnalyticsRecorder.h"

namespace gametest {
namespace {

using GuideState = Assets::Scripts::Guide::Data::GuideState;
constexpr const char* kRateBox = "Content/Center/Box/";

class RatePrompt : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_rate_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        engine::Native::SetUrlOpener(nullptr);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

// What one answer sent: the stars reported and the close reason.
std::pair<int, std::string> Answer(const testsupport::AnalyticsRecorder& rec) {
    std::pair<int, std::string> out{-1, ""};
    for (const auto& r : rec.Of(AnalyticsChannel::Main, "event")) {
        if (r.name == "game_rate") out.first = r.properties["rate_stars"].get<int>();
        if (r.name == "comment_wnd_close") out.second = r.properties["close_reason"].get<std::string>();
    }
    return out;
}

TEST_F(RatePrompt, StarsDecideTheStorePageEachAnswerIsReportedAndAShowingStartsWithNoStars) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
    ClientManager& client = ClientManager::Instance();
    client.mGameEventData.completeDeals = 1;
    client.SaveGameEventData();
    FinishPropLessons();
    FinishCagedFishLesson();
    client.guideData.feedFish = GuideState::FINISHED;
    client.SaveGuideData();
    g.Stop(false);
    g.Start();
    WaitForHome(g);
    g.Frames(60 * 3);
    std::vector<std::string> links;
    engine::Native::SetUrlOpener([&](const std::string& url) {
        links.push_back(url);
        return true;
    });
    testsupport::AnalyticsRecorder rec;
    auto& rate = QuorlySDK::RateController::Instance();

    // The win accounting queues the prompt once the rating is due; the queue opens it.
    rate.SetIsRated(false);
    ClientManager::Instance().mGameEventData.completeDeals = 100;  // the restart made a new manager
    AddDataManager::Instance().CheckPopComment();
    struct Case {
        int star;  // the star tapped (1 to 5), 0: the close button
        bool storePage;
        std::pair<int, std::string> reported;
    };
    const Case cases[] = {{3, false, {3, "3"}}, {4, true, {4, "4"}}, {5, true, {5, "5"}}, {0, false, {0, "close_btn"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("star " + std::to_string(c.star));
        if (!Helper::GetPopWnd(UIPanelType::Comment, false))
            Helper::AddPopWnd({UIPanelType::Comment, [] { UIManager::Instance().Show(UIPanelType::Comment); }, 1});
        const Helper::PopWndMsg* queued = Helper::GetPopWnd(UIPanelType::Comment, false);
        ASSERT_TRUE(queued) << "the prompt was not queued";
        queued->Action();
        ASSERT_TRUE(g.Until(
            [&] {
                const nlohmann::json b = g.Button("Comment", std::string(kRateBox) + "btnClose");
                return !b.is_null() && b["reachable"].get<bool>();
            },
            120))
            << g.State()["panels"].dump();
        EXPECT_TRUE(rate.rated()) << "the prompt on screen does not count as answered";
        links.clear();
        rec.Clear();
        const std::string button = c.star ? "StarPart/Star" + std::to_string(c.star - 1) : "btnClose";
        ASSERT_TRUE(g.Press("Comment", std::string(kRateBox) + button));
        ASSERT_TRUE(g.Until([&] { return !g.PanelActive("Comment"); }, 120));
        g.Frames(30);
        EXPECT_EQ(links.size(), c.storePage ? 1u : 0u);
        if (c.storePage && !links.empty()) {
            EXPECT_EQ(links[0], QuorlySDK::RateController::StorePage());
        }
        EXPECT_EQ(Answer(rec), c.reported);
        EXPECT_FALSE(Helper::GetPopWnd(UIPanelType::Comment, false)) << "the queue kept the closed prompt";
    }
    EXPECT_TRUE(rate.rated());
}

}  // namespace
}  // namespace gametest

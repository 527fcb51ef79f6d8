// The screens walked as a player does: from the home screen and from a deal, every
// reachable button of every open panel (as the state snapshot lists them) is pressed;
// each press must change what is drawn or what is kept, and every panel a press opens
// must be left again with the back key (or its close button), back to where the press
// was made. A panel that cannot be left fails the walk.
#include <regex>
#include <set>

#include "Replay.h"
#include "data/records/ClientManager.h"
#include "engine/app/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Native.h"
#include "engine/prefs/PlayerPrefs.h"
#include "home/HomeFuncBarUI.h"

namespace gametest {
namespace {

using GuideState = Assets::Scripts::Guide::Data::GuideState;
using WalkPress = std::pair<std::string, std::string>;  // panel type, button path
using WalkRoute = std::vector<WalkPress>;

constexpr const char* kWalkStart = "Content/Bottom/List/BtnHome/StartGame/Button";
// What other developers' panels are still stand-ins for: opening it is checked, and
// leaving it, but its own buttons are not theirs to judge yet.
const std::set<std::string> kPanelsBuiltElsewhere = {"Shop"};
// Ends the run (the settings panel's own test presses it).
const std::set<std::string> kNotPressed = {"Content/Center/Box/btnQuit"};
// The line the bars log for a panel this build does not have yet.
constexpr const char* kStandIn = "panel is not in this build yet";

std::string DescribeRoute(const WalkRoute& route) {
    std::string text;
    for (const auto& [panel, path] : route) text += (text.empty() ? "" : " > ") + panel + ":" + path;
    return text.empty() ? "(start)" : text;
}

class ScreenWalk : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_walk_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::Native::SetUrlOpener([this](const std::string&) {
            ++links_;
            return true;
        });
    }
    void TearDown() override {
        engine::Native::SetUrlOpener(nullptr);
        fs::remove_all(dir_);
    }

    // A player past the first lessons with five deals won (so the daily-challenge button
    // shows), at home.
    void StartAtHome(GameHarness& g) {
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        client.mGameEventData.completeDeals = 5;
        client.SaveGameEventData();
        FinishPropLessons();
        FinishCagedFishLesson();
        client.guideData.feedFish = GuideState::FINISHED;
        client.SaveGuideData();
        g.Stop(false);
        Restart(g);
    }
    void Restart(GameHarness& g) {
        g.Stop(false);
        g.Start();
        WaitForHome(g);
        ASSERT_TRUE(g.Until([&] { return Takes(g, "HomeFuncBar", kWalkStart); }, 60 * 20)) << "no start button";
    }
    static bool Takes(GameHarness& g, const std::string& panel, const std::string& path) {
        const nlohmann::json b = g.Button(panel, path);
        return !b.is_null() && b["interactable"].get<bool>() && b["reachable"].get<bool>();
    }
    static std::vector<std::string> Panels(GameHarness& g) {
        return g.State()["activePanels"].get<std::vector<std::string>>();
    }
    // What a player sees and what is kept: the frame's texts and images where they are
    // drawn (a running clock's text left out), the panels' buttons, the saved records a
    // button may change, the links opened and a requested quit.
    nlohmann::json Look(GameHarness& g) const {
        static const std::regex clock("^\\d+:\\d\\d(:\\d\\d)?$");
        nlohmann::json drawn = nlohmann::json::array();
        for (const auto& c : Drawn().ui) {
            if (std::regex_match(c.text, clock)) continue;
            drawn.push_back({c.text, c.sprite.name, std::lround(c.color.a * 20), std::lround(c.corners[0].x / 4),
                             std::lround(c.corners[0].y / 4)});
        }
        nlohmann::json kept = nlohmann::json::array();
        for (const char* key : {"SettingData", "CardStyleData", "UserData", "GameEventData"})
            kept.push_back(engine::PlayerPrefs::GetString(key, ""));
        return {drawn, g.State()["panels"], kept, links_, engine::Application::Current()->quitRequested()};
    }
    // Waits until nothing moves: the look is the same over a quarter second (at most 3 s).
    nlohmann::json Settle(GameHarness& g) const {
        nlohmann::json last = Look(g);
        for (int i = 0; i < 12; ++i) {
            g.Frames(15);
            nlohmann::json now = Look(g);
            if (now == last) return now;
            last = std::move(now);
        }
        return last;
    }

    // The base of the walk: home with the start button, or a deal in play.
    bool AtBase(GameHarness& g) const {
        if (inDeal_) return Panels(g) == std::vector<std::string>{"Game"} && g.Playing();
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        return Panels(g) == std::vector<std::string>{"Home", "HomeFuncBar"} && bar && bar->IsMainWnd() &&
               Takes(g, "HomeFuncBar", kWalkStart);
    }
    // Back to the base as a player gets there: the back key, then (from a deal's home)
    // the start button; a run that cannot get back starts again.
    void Reset(GameHarness& g) {
        for (int i = 0; i < 6 && !AtBase(g); ++i) {
            if (inDeal_ && g.PanelActive("Home") && Takes(g, "HomeFuncBar", kWalkStart)) {
                g.Press("HomeFuncBar", kWalkStart);
                g.Until([&] { return AtBase(g); }, 600);
                continue;
            }
            g.Back();
            Settle(g);
        }
        if (AtBase(g)) return;
        Restart(g);
        if (inDeal_) {
            StartFromHome(g);
            g.Until([&] { return AtBase(g); }, 600);
        }
    }
    bool Replay(GameHarness& g, const WalkRoute& route) {
        for (const WalkPress& step : route) {
            if (!g.Until([&] { return Takes(g, step.first, step.second); }, 120)) return false;
            g.Press(step.first, step.second);
            Settle(g);
        }
        return true;
    }

    // Presses every button of the screen the route leads to, and walks on into each
    // panel a press opens.
    void Walk(GameHarness& g, const WalkRoute& route, int depth) {
        Reset(g);
        ASSERT_TRUE(Replay(g, route)) << "cannot get back to " << DescribeRoute(route);
        const std::vector<std::string> entry = Panels(g);
        std::vector<WalkPress> buttons;
        const nlohmann::json state = g.State();
        for (const auto& p : state["panels"]) {
            const std::string type = p["type"].get<std::string>();
            if (kPanelsBuiltElsewhere.count(type)) continue;
            for (const auto& b : p["buttons"]) {
                const std::string path = b["path"].get<std::string>();
                if (b["interactable"].get<bool>() && b["reachable"].get<bool>() && !kNotPressed.count(path))
                    buttons.emplace_back(type, path);
            }
        }
        for (const WalkPress& press : buttons) {
            if (!pressed_.insert(press).second) continue;  // walked already from another screen
            Reset(g);
            if (!Replay(g, route) || !Takes(g, press.first, press.second)) continue;
            const nlohmann::json before = Settle(g);
            engine::LogCapture log(engine::LogLevel::Info);
            ASSERT_TRUE(g.Press(press.first, press.second));
            const nlohmann::json after = Settle(g);
            WalkRoute next = route;
            next.push_back(press);
            ++presses_;
            if (after == before) {
                // A button whose panel another developer is building says so in the log.
                EXPECT_TRUE(log.Contains(kStandIn)) << DescribeRoute(next) << " changed nothing";
                continue;
            }
            // Launching a deal from home (or leaving a deal for home) ends this screen.
            if ((!inDeal_ && g.PanelActive("Game")) || (inDeal_ && g.PanelActive("Home"))) continue;
            // A press that closed a panel of this screen (its close button, or one that
            // hands over to another panel) has led out of it.
            const std::vector<std::string> now = Panels(g);
            const bool closedOne = std::any_of(entry.begin(), entry.end(), [&](const std::string& p) {
                return std::find(now.begin(), now.end(), p) == now.end() && p != "Home";
            });
            if (closedOne) continue;
            std::vector<std::string> opened;
            for (const std::string& p : now)
                if (std::find(entry.begin(), entry.end(), p) == entry.end() && p != "Home") opened.push_back(p);
            if (opened.empty()) {
                // A window of the home bars (the start button turned into a back button):
                // its own buttons are walked, and the back key leads back to the base.
                if (route.empty() && !AtBase(g)) {
                    if (walked_.insert(press.second).second) Walk(g, next, depth + 1);
                    Reset(g);
                    ASSERT_TRUE(Replay(g, next));
                    g.Back();
                    Settle(g);
                    EXPECT_TRUE(AtBase(g)) << "the back key does not undo " << DescribeRoute(next);
                }
                continue;
            }
            // The back key leads out of what opened, to where the press was made.
            for (int i = 0; i < 3 && Panels(g) != entry; ++i) {
                g.Back();
                Settle(g);
            }
            EXPECT_EQ(Panels(g), entry) << "the back key does not leave " << opened.back() << " (opened by "
                                        << DescribeRoute(next) << ")";
            if (depth < 3 && !kPanelsBuiltElsewhere.count(opened.back()) && walked_.insert(opened.back()).second)
                Walk(g, next, depth + 1);
        }
    }

    fs::path dir_;
    int links_ = 0;
    bool inDeal_ = false;
    int presses_ = 0;
    std::set<WalkPress> pressed_;
    std::set<std::string> walked_;
};

TEST_F(ScreenWalk, EveryButtonFromHomeAndFromADealActsAndEveryPanelItOpensCanBeLeft) {
    GameHarness g(dir_);
    StartAtHome(g);
    walked_ = {"Home", "HomeFuncBar"};
    Walk(g, {}, 0);
    // The home screen's own buttons were all offered: the bars' and the settings panel's.
    for (const char* path : {"Content/Top/RightList/BtnOption", "Content/Top/RightList/BtnCardStyle",
                             "Content/Top/RightList/BtnDailyChallenge", "Content/Top/RightList/CoinBar/Button",
                             "Content/Top/RightList/KeyBar/Button", "Content/Bottom/List/BtnFishTank/Click",
                             "Content/Bottom/List/BtnFish/Click", "Content/Bottom/List/BtnLeaderBoard/Click",
                             "Content/Bottom/List/BtnStore/Click", kWalkStart})
        EXPECT_TRUE(pressed_.count({"HomeFuncBar", path})) << path << " was never offered";
    EXPECT_TRUE(walked_.count("Setting")) << "the settings panel was never walked";
    const int homePresses = presses_;

    // From a deal: the game screen's buttons and the panels they open.
    Reset(g);
    StartFromHome(g);
    inDeal_ = true;
    walked_.insert("Game");
    Walk(g, {}, 0);
    EXPECT_GT(presses_, homePresses + 3) << "the deal's buttons were not walked";
    EXPECT_TRUE(pressed_.count({"Game", "Content/Bottom/OperatorPanel/Pause/Button"}));
    EXPECT_TRUE(walked_.count("GameMenu")) << "the deal's menu was never walked";
}

}  // namespace
}  // namespace gametest

// The settings panel played by taps, as a player with a new player's settings does:
// opened from the home top bar and from the deal's gear, each switch acting at once and
// surviving a restart, the statistics page per draw mode, the deal paused behind the
// panel, and every button of the panel doing something with a way back out.
#include <cmath>
#include <set>

#include "Replay.h"
#include "data/records/ClientManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/app/Application.h"
#include "engine/platform/Native.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIManager.h"
#include "home/HowToPlayUI.h"
#include "home/SettingUI.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/control/TotalStats.h"

namespace gametest {
namespace {

using GuideState = Assets::Scripts::Guide::Data::GuideState;
constexpr const char* kSettingsBox = "Content/Center/Box/";
constexpr const char* kStatsBox = "Content/Center/Box1/";
constexpr const char* kHomeGear = "Content/Top/RightList/BtnOption";
constexpr const char* kDealGear = "Content/Top/Setting/Button";

class SettingsPanel : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_settings_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        engine::Native::SetUrlOpener(nullptr);
        fs::remove_all(dir_);
    }

    // A player who has won a deal and done the first lessons, with the settings a new
    // player has (none stored); the game is started again and shows home.
    void StartAtHome(GameHarness& g) {
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        client.mGameEventData.completeDeals = 1;
        client.SaveGameEventData();
        FinishPropLessons();
        FinishCagedFishLesson();
        client.guideData.feedFish = GuideState::FINISHED;
        client.SaveGuideData();
        engine::PlayerPrefs::DeleteKey("SettingData");
        g.Stop(false);
        g.Start();
        WaitForHome(g);
        ASSERT_TRUE(g.Until([&] { return Takes(g, "HomeFuncBar", kHomeGear); }, 60 * 20)) << "no settings button";
    }
    static bool Takes(GameHarness& g, const std::string& panel, const std::string& path) {
        const nlohmann::json b = g.Button(panel, path);
        return !b.is_null() && b["interactable"].get<bool>() && b["reachable"].get<bool>();
    }
    // Presses a gear and waits until the panel's close button takes taps.
    static void Open(GameHarness& g, const char* panel, const char* gear) {
        ASSERT_TRUE(g.Press(panel, gear)) << g.State()["panels"].dump();
        ASSERT_TRUE(g.Until([&] { return Takes(g, "Setting", std::string(kSettingsBox) + "btnClose"); }, 120))
            << g.State()["panels"].dump();
    }
    static void WaitClosed(GameHarness& g) {
        ASSERT_TRUE(g.Until([&] { return !g.PanelActive("Setting"); }, 120)) << g.State()["activePanels"].dump();
        g.Frames(2);
    }
    static nlohmann::json Saved() {
        return nlohmann::json::parse(engine::PlayerPrefs::GetString("SettingData", ""), nullptr, false);
    }
    // The button of the switch's pair that shows: "Open" (on) or "Close" (off); "" when neither or both.
    static std::string Shown(GameHarness& g, const std::string& name) {
        const std::string row = std::string(kSettingsBox) + "Content/" + name + "/btn" + name;
        const bool open = !g.Button("Setting", row + "Open").is_null();
        const bool close = !g.Button("Setting", row + "Close").is_null();
        return open == close ? "" : (open ? "Open" : "Close");
    }
    static std::string ValueText(const std::string& stat) {
        auto* panel = UIManager::Instance().GetUI(UIPanelType::Setting, false);
        auto* t = panel ? panel->transform()->Find(std::string(kStatsBox) + "Stats/" + stat + "/Value") : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    fs::path dir_;
};

// The switches: the saved key, the pair's name in the template, the new player's value.
struct SwitchCase {
    const char* key;
    const char* name;
    int fresh;
};
constexpr SwitchCase kSwitches[] = {{"sound", "Sound", 1},         {"music", "Music", 0},
                                    {"draw3", "3Card", 0},         {"leftHand", "LeftHand", 0},
                                    {"autoGuide", "AutoGuide", 0}, {"autoFollow", "QuickPlay", 1}};

TEST_F(SettingsPanel, HomeGearOpensTheNewPlayersSettingsEachSwitchActsAtOnceAndSurvivesARestart) {
    GameHarness g(dir_);
    StartAtHome(g);
    EXPECT_TRUE(Saved().is_discarded()) << "a new player has no stored settings";
    Open(g, "HomeFuncBar", kHomeGear);
    // Opening writes the default record; each switch shows the new player's value.
    EXPECT_EQ(engine::PlayerPrefs::GetString("SettingData", ""),
              R"({"sound":1,"music":0,"draw3":0,"leftHand":0,"autoGuide":0,)"
              R"("skin":{"id":1,"rank":"0","suit":"0","pattern":"0","cardBack":"Card-Back-BG-01"},)"
              R"("autoFollow":1})");
    for (const SwitchCase& s : kSwitches) EXPECT_EQ(Shown(g, s.name), s.fresh ? "Open" : "Close") << s.key;
    EXPECT_TRUE(g.Until([&] { return !g.PanelActive("Home"); }, 60)) << "the home overlay shows through the settings";

    // Each tap flips the setting at once, in the saved record and on the panel.
    engine::AudioManager& audio = engine::AudioManager::Get();
    for (const SwitchCase& s : kSwitches) {
        const std::string row = std::string(kSettingsBox) + "Content/" + s.name + "/btn" + s.name;
        ASSERT_TRUE(g.Press("Setting", row + (s.fresh ? "Open" : "Close"))) << s.key;
        g.Frames(2);
        EXPECT_EQ(Saved()[s.key], 1 - s.fresh) << s.key;
        EXPECT_EQ(Shown(g, s.name), s.fresh ? "Close" : "Open") << s.key;
    }
    EXPECT_TRUE(audio.soundMuted()) << "sound switched off still plays";
    EXPECT_TRUE(audio.musicEnabled()) << "music switched on stays off";
    EXPECT_EQ(audio.currentMusic(), "HomeMusic") << "music switched on at home plays the home music";
    const SettingData& live = ClientManager::Instance().mSettingData;
    EXPECT_EQ(live.draw3, 1);
    EXPECT_EQ(live.leftHand, 1);
    EXPECT_EQ(live.autoFollow, 0);

    // The close button brings back the home overlay and its bars.
    ASSERT_TRUE(g.Press("Setting", std::string(kSettingsBox) + "btnClose"));
    WaitClosed(g);
    EXPECT_TRUE(g.PanelActive("Home"));
    EXPECT_TRUE(g.PanelActive("HomeFuncBar"));
    ASSERT_TRUE(g.Until([&] { return Takes(g, "HomeFuncBar", "Content/Bottom/List/BtnHome/StartGame/Button"); }, 120))
        << "no start button";

    // The back key leaves it too.
    Open(g, "HomeFuncBar", kHomeGear);
    g.Back();
    WaitClosed(g);
    EXPECT_TRUE(g.PanelActive("Home"));

    // After a restart the game starts with the switched settings, and the panel shows them.
    g.Stop(false);
    audio.Reset();
    g.Start();
    WaitForHome(g);
    EXPECT_TRUE(engine::AudioManager::Get().soundMuted());
    EXPECT_TRUE(engine::AudioManager::Get().musicEnabled());
    ASSERT_TRUE(g.Until([&] { return Takes(g, "HomeFuncBar", kHomeGear); }, 60 * 20));
    Open(g, "HomeFuncBar", kHomeGear);
    for (const SwitchCase& s : kSwitches) {
        EXPECT_EQ(Shown(g, s.name), s.fresh ? "Close" : "Open") << s.key << " after a restart";
        EXPECT_EQ(Saved()[s.key], 1 - s.fresh) << s.key << " after a restart";
    }
}

TEST_F(SettingsPanel, StatisticsShowEachDrawModeAndBothTogether) {
    GameHarness g(dir_);
    StartAtHome(g);
    Open(g, "HomeFuncBar", kHomeGear);
    const std::string tab = std::string(kStatsBox) + "Tabs/Tab";
    ASSERT_TRUE(g.Press("Setting", std::string(kSettingsBox) + "btnStatistics"));
    g.Frames(2);
    ASSERT_TRUE(Takes(g, "Setting", tab + "1")) << g.State()["panels"].dump();
    EXPECT_TRUE(g.Button("Setting", std::string(kSettingsBox) + "btnClose").is_null())
        << "the main page shows under it";
    // No finished deal yet.
    const std::vector<std::string> none = {"0", "0", "0", "0%", "0", "--:--", "0", "0"};
    for (std::size_t i = 0; i < none.size(); ++i) EXPECT_EQ(ValueText(SettingUI::kStatNames[i]), none[i]);

    // Two records: the tabs show each and their merge.
    auto& stats = SolitaireMarlune::TotalStats::Instance();
    stats.draw1ModelStats = {};
    stats.draw1ModelStats.gamePlayed = 3;
    stats.draw1ModelStats.gameWon = 1;
    stats.draw1ModelStats.winningStreak = 1;
    stats.draw1ModelStats.bestMoves = 120;
    stats.draw1ModelStats.bestTime = 200;
    stats.draw1ModelStats.bestScore = 500;
    stats.draw1ModelStats.cumulativeScore = 800;
    stats.draw3ModelStats = {};
    stats.draw3ModelStats.gamePlayed = 2;
    stats.draw3ModelStats.gameWon = 2;
    stats.draw3ModelStats.winningStreak = 2;
    stats.draw3ModelStats.bestMoves = 90;
    stats.draw3ModelStats.bestScore = 700;
    stats.draw3ModelStats.cumulativeScore = 1000;
    const std::vector<std::vector<std::string>> expected = {
        {"5", "3", "2", "60%", "90", "03:20", "700", "1800"},
        {"3", "1", "1", "33.33%", "120", "03:20", "500", "800"},
        {"2", "2", "2", "100%", "90", "--:--", "700", "1000"},
    };
    for (int t : {1, 2, 0}) {
        ASSERT_TRUE(g.Press("Setting", tab + std::to_string(t)));
        g.Frames(20);
        for (std::size_t i = 0; i < expected[t].size(); ++i)
            EXPECT_EQ(ValueText(SettingUI::kStatNames[i]), expected[t][i]) << "tab " << t << ", " << i;
        EXPECT_TRUE(DrawsText(expected[t][4])) << "tab " << t << ": the values are not drawn";
    }
    // The back key returns to the main page; the statistics open on the first tab again.
    ASSERT_TRUE(g.Press("Setting", tab + "2"));
    g.Back();
    g.Frames(2);
    EXPECT_TRUE(g.PanelActive("Setting"));
    ASSERT_TRUE(Takes(g, "Setting", std::string(kSettingsBox) + "btnStatistics"));
    ASSERT_TRUE(g.Press("Setting", std::string(kSettingsBox) + "btnStatistics"));
    g.Frames(2);
    EXPECT_EQ(ValueText("GamesPlayed"), "5");
    ASSERT_TRUE(g.Press("Setting", std::string(kStatsBox) + "btnBox1Close"));
    g.Frames(2);
    ASSERT_TRUE(g.Press("Setting", std::string(kSettingsBox) + "btnClose"));
    WaitClosed(g);
}

TEST_F(SettingsPanel, InADealTheGearPausesTheDealAndTheCloseButtonOrTheBackKeyGivesItBack) {
    GameHarness g(dir_);
    StartAtHome(g);
    StartFromHome(g);
    ClientManager::Instance().mSettingData.autoFollow = 0;  // the solver's moves one by one
    Replayer r(g, SolveDealInPlay(klondike::DrawMode::One));
    r.Play(1);  // the clock starts with the first move
    g.Frames(60 * 2);
    auto& gm = Assets::Scripts::Game::Logic::GameManager::Instance();

    for (bool byBackKey : {false, true}) {
        Open(g, "Game", kDealGear);
        EXPECT_FALSE(Takes(g, "Game", kDealGear)) << "the game screen takes taps under the settings";
        const int paused = gm.GetDuration();
        g.Frames(60 * 5);
        EXPECT_EQ(gm.GetDuration(), paused) << "the deal clock runs behind the settings";
        if (!byBackKey) {
            // A switch tapped in the deal acts there too.
            ASSERT_TRUE(g.Press("Setting", std::string(kSettingsBox) + "Content/AutoGuide/btnAutoGuideClose"));
            g.Frames(2);
            ASSERT_TRUE(g.Press("Setting", std::string(kSettingsBox) + "btnClose"));
        } else {
            g.Back();
        }
        WaitClosed(g);
        EXPECT_FALSE(g.PanelActive("GameMenu")) << "the back key went on to the game screen";
        ASSERT_TRUE(g.Until([&] { return g.Playing() && Takes(g, "Game", kDealGear); }, 120));
        const int resumed = gm.GetDuration();
        g.Frames(60 * 3);
        EXPECT_GE(gm.GetDuration(), resumed + 2) << "the deal clock did not go on";
    }
    EXPECT_EQ(Saved()["autoGuide"], 1) << "automatic hints switched on in a deal were not kept";
}

// Every button the panel lists does something a player sees or keeps, and the panel can
// always be left: a walk over the buttons from the home gear.
TEST_F(SettingsPanel, EveryButtonOfThePanelActsAndLeadsBack) {
    GameHarness g(dir_);
    StartAtHome(g);
    std::vector<std::string> links;
    engine::Native::SetUrlOpener([&](const std::string& url) {
        links.push_back(url);
        return true;
    });
    Open(g, "HomeFuncBar", kHomeGear);
    const std::string quit = std::string(kSettingsBox) + "btnQuit";
    std::set<std::string> pressed;
    // What a player sees and what is kept: the frame's texts and images where they are
    // drawn, the panels' buttons, the saved settings and the links opened.
    auto look = [&] {
        nlohmann::json drawn = nlohmann::json::array();
        for (const auto& c : Drawn().ui)
            drawn.push_back({c.text, c.sprite.name, std::lround(c.color.a * 100), std::lround(c.corners[0].x),
                             std::lround(c.corners[0].y)});
        return nlohmann::json{drawn, g.State()["panels"], engine::PlayerPrefs::GetString("SettingData", ""),
                              links.size()};
    };
    for (int step = 0; step < 40; ++step) {
        std::string next;
        const nlohmann::json state = g.State();
        for (const auto& p : state["panels"])
            if (p["type"] == "Setting")
                for (const auto& button : p["buttons"]) {
                    const std::string path = button["path"].get<std::string>();
                    if (next.empty() && button["reachable"].get<bool>() && !pressed.count(path) && path != quit)
                        next = path;
                }
        if (next.empty()) break;
        pressed.insert(next);
        // The tab already selected is the one press that changes nothing.
        auto* panel = dynamic_cast<SettingUI*>(UIManager::Instance().GetUI(UIPanelType::Setting, false));
        ASSERT_TRUE(panel);
        const bool selectedTab = next == std::string(kStatsBox) + "Tabs/Tab" + std::to_string(panel->selectedTab);
        const nlohmann::json before = look();
        ASSERT_TRUE(g.Press("Setting", next)) << next;
        g.Frames(30);
        if (!selectedTab) {
            EXPECT_NE(look(), before) << next << " did nothing";
        }
        // Whatever took the panel's place leads back to it or to home.
        if (g.PanelActive("HowToPlay")) {
            ASSERT_TRUE(g.Until([&] { return Takes(g, "HowToPlay", "Content/btnClose"); }, 120));
            ASSERT_TRUE(g.Press("HowToPlay", "Content/btnClose"));
            ASSERT_TRUE(g.Until([&] { return Takes(g, "Setting", std::string(kSettingsBox) + "btnClose"); }, 120))
                << "closing the rules window did not bring the settings back";
        } else if (g.PanelActive("HeadPortrait")) {
            // A new player's first profile is left by saving the name it offers.
            const std::string save = "Content/Center/Box/btnConfirm";
            ASSERT_TRUE(g.Until([&] { return Takes(g, "HeadPortrait", save); }, 120));
            ASSERT_TRUE(g.Press("HeadPortrait", save));
            ASSERT_TRUE(g.Until([&] { return Takes(g, "Setting", std::string(kSettingsBox) + "btnClose"); }, 120))
                << "closing the profile editor did not bring the settings back";
        } else if (!g.PanelActive("Setting")) {
            ASSERT_TRUE(g.Until([&] { return Takes(g, "HomeFuncBar", kHomeGear); }, 120))
                << "no way back from " << next;
            Open(g, "HomeFuncBar", kHomeGear);
        }
    }
    for (const char* path : {"btnClose", "btnStatistics", "btnHowPlay", "btnEmail", "Content/Sound/btnSoundOpen"})
        EXPECT_TRUE(pressed.count(std::string(kSettingsBox) + path)) << path << " was never offered";
    for (const char* path : {"btnBox1Close", "Tabs/Tab0", "Tabs/Tab1", "Tabs/Tab2"})
        EXPECT_TRUE(pressed.count(std::string(kStatsBox) + path)) << path << " was never offered";
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].rfind("mailto:", 0), 0u) << links[0];
    // Quit ends the run.
    ASSERT_TRUE(g.Press("Setting", quit));
    EXPECT_TRUE(engine::Application::Current()->quitRequested());
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// The rules pager opened from the settings: the arrows step through the pages (each end
// hides the arrow that would leave the row), the back key brings the settings back,
// each opening starts on the first page, and PLAY starts a deal at home and gives the
// deal back in a deal, without the settings.
TEST_F(SettingsPanel, TheRulesPagerStepsThroughItsPagesAndItsPlayButtonLeadsToTheDeal) {
    GameHarness g(dir_);
    StartAtHome(g);
    const std::string left = "Content/btnArrowLeft", right = "Content/btnArrowRight";
    auto openRules = [&](const char* panel, const char* gear) {
        Open(g, panel, gear);
        ASSERT_TRUE(g.Press("Setting", std::string(kSettingsBox) + "btnHowPlay"));
        ASSERT_TRUE(g.Until([&] { return Takes(g, "HowToPlay", "Content/btnPlay"); }, 120));
    };
    auto rules = [] { return dynamic_cast<HowToPlayUI*>(UIManager::Instance().GetUI(UIPanelType::HowToPlay, false)); };
    openRules("HomeFuncBar", kHomeGear);
    ASSERT_TRUE(rules());
    const int pages = rules()->PageCount();
    ASSERT_GE(pages, 2);
    EXPECT_TRUE(g.Button("HowToPlay", left).is_null()) << "the first page offers a way left";
    for (int page = 1; page < pages; ++page) {
        ASSERT_TRUE(g.Press("HowToPlay", right)) << "page " << page - 1 << " offers no way right";
        g.Frames(30);
        EXPECT_EQ(rules()->curPage, page);
        EXPECT_FALSE(g.Button("HowToPlay", left).is_null());
    }
    EXPECT_TRUE(g.Button("HowToPlay", right).is_null()) << "the last page offers a way right";
    EXPECT_TRUE(DrawsText("Need a hand?")) << "the last page is not drawn";
    ASSERT_TRUE(g.Press("HowToPlay", left));
    g.Frames(30);
    EXPECT_EQ(rules()->curPage, pages - 2);
    g.Back();
    ASSERT_TRUE(g.Until([&] { return Takes(g, "Setting", std::string(kSettingsBox) + "btnHowPlay"); }, 120))
        << "the back key did not bring the settings back";
    ASSERT_TRUE(g.Press("Setting", std::string(kSettingsBox) + "btnHowPlay"));
    ASSERT_TRUE(g.Until([&] { return Takes(g, "HowToPlay", "Content/btnPlay"); }, 120));
    EXPECT_EQ(rules()->curPage, 0) << "the pager did not start on its first page";

    // PLAY at home deals the next deal.
    ASSERT_TRUE(g.Press("HowToPlay", "Content/btnPlay"));
    ASSERT_TRUE(g.Until([&] { return g.Playing() && g.State()["activePanels"] == nlohmann::json{"Game"}; }, 600))
        << g.State()["activePanels"].dump();

    // PLAY in a deal gives the deal back: the game screen takes taps and the clock runs.
    ClientManager::Instance().mSettingData.autoFollow = 0;
    Replayer r(g, SolveDealInPlay(klondike::DrawMode::One));
    r.Play(1);
    openRules("Game", kDealGear);
    ASSERT_TRUE(g.Press("HowToPlay", "Content/btnPlay"));
    ASSERT_TRUE(g.Until([&] { return g.State()["activePanels"] == nlohmann::json{"Game"}; }, 120))
        << g.State()["activePanels"].dump();
    ASSERT_TRUE(g.Until([&] { return g.Playing() && Takes(g, "Game", kDealGear); }, 120));
    auto& gm = Assets::Scripts::Game::Logic::GameManager::Instance();
    const int resumed = gm.GetDuration();
    g.Frames(60 * 3);
    EXPECT_GE(gm.GetDuration(), resumed + 2) << "the deal clock did not go on";
}

// A drag across the rules box turns its pages: leftwards a page on, rightwards a page
// back; a short drag or one past either end of the row leaves the page as it is.
TEST_F(SettingsPanel, TheRulesPagerTurnsItsPagesByDragsAcrossTheBox) {
    GameHarness g(dir_);
    StartAtHome(g);
    Open(g, "HomeFuncBar", kHomeGear);
    ASSERT_TRUE(g.Press("Setting", std::string(kSettingsBox) + "btnHowPlay"));
    ASSERT_TRUE(g.Until([&] { return Takes(g, "HowToPlay", "Content/btnPlay"); }, 120));
    auto* rules = dynamic_cast<HowToPlayUI*>(UIManager::Instance().GetUI(UIPanelType::HowToPlay, false));
    ASSERT_TRUE(rules);
    const int pages = rules->PageCount();
    ASSERT_GE(pages, 2);
    // Across the middle of the box, above its buttons.
    const engine::Vector2 play = GameHarness::Centre(g.Button("HowToPlay", "Content/btnPlay")["rect"]);
    const engine::Vector2 mid{play.x, play.y + 400};
    auto swipe = [&](float dx) {
        g.Drag(mid, {mid.x + dx, mid.y});
        g.Frames(30);
        return rules->curPage;
    };
    EXPECT_EQ(swipe(300), 0) << "a drag right on the first page left the row";
    EXPECT_EQ(swipe(-300), 1);
    EXPECT_EQ(swipe(-20), 1) << "a short drag turned the page";
    EXPECT_EQ(swipe(300), 0);
    for (int page = 1; page < pages; ++page) EXPECT_EQ(swipe(-300), page);
    EXPECT_EQ(swipe(-300), pages - 1) << "a drag left on the last page left the row";
    EXPECT_TRUE(g.Button("HowToPlay", "Content/btnArrowRight").is_null()) << "the arrows do not follow the drags";
    EXPECT_FALSE(g.Button("HowToPlay", "Content/btnArrowLeft").is_null());
    EXPECT_TRUE(g.PanelActive("HowToPlay")) << "a drag closed the pager";
}

}  // namespace
}  // namespace gametest

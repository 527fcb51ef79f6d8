// A first hour of play, headless and by taps only, read back from the analytics files:
// the first start, the first deal with its automatic hint, won; a second deal from the
// home screen with a move and its undo, restarted and given up for a new deal through
// the pause panel. The events and user properties come in the order play made them,
// every main-service event carries the five common properties, nothing outside the
// whitelist is sent once the host has confirmed it, and no file passes its bound.
#include <unistd.h>

#include <fstream>

#include "Replay.h"
#include "data/records/ClientManager.h"
#include "engine/net/Http.h"
#include "screens/UIHint.h"
#include "services/AnalyticsService.h"
#include "services/TAEvent.h"
#include "tests/support/LoopbackHost.h"

namespace gametest {
namespace {

constexpr int kBound = 8 * 1024;
const std::string kFolder = "/quorly/com.quorly.tidemoor2.solitaire.free";

// Everything the first hour sends to the main service except the banner request.
const std::vector<std::string> kWhitelist = {"game_start",         "game_win",
                                             "game_finish",        "game_fail",
                                             "item_hint_used",     "funnel_new_player",
                                             "funnel_window",      "coin_get",
                                             "coin_cost",          "resource_coin",
                                             "auto_complete",      "undo_use",
                                             "undo_get",           "hint_use",
                                             "game_start_times",   "game_win_times",
                                             "game_progress",      "user_coin",
                                             "remoteConfig_music", "user_level_group",
                                             "task_user",          "first_game_start_time",
                                             "levelVersion_use",   "new_device",
                                             "activity_get",       "adsdk_show_selfAD"};

// Both files of a service (the older first), as lines.
std::vector<nlohmann::ordered_json> ReadBack(AnalyticsChannel channel, std::vector<std::uintmax_t>& sizes) {
    EventLog& log = AnalyticsService::Instance().Files().Log(channel);
    log.Flush();
    std::vector<nlohmann::ordered_json> lines;
    for (const std::string& path : {log.Path() + ".1", log.Path()}) {
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        sizes.push_back(fs::file_size(path));
        std::string text;
        while (std::getline(in, text)) lines.push_back(nlohmann::ordered_json::parse(text));
    }
    return lines;
}

// The tokens of the main service's records: events as their name (funnel steps and
// windows with their key), user properties as "op name".
std::string Token(const nlohmann::ordered_json& r) {
    std::string name = r["name"];
    if (r["kind"] == "user") return r["op"].get<std::string>() + " " + name;
    if (name == "funnel_new_player") return name + ":" + r["properties"]["funnel_key"].get<std::string>();
    if (name == "funnel_window")
        return name + ":" + r["properties"]["window_action"].get<std::string>() + ":" +
               r["properties"]["window_name"].get<std::string>();
    return name;
}

// Whether `want` appears in `got` in this order (other tokens may come between).
::testing::AssertionResult InOrder(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    std::size_t at = 0;
    for (const std::string& w : want) {
        while (at < got.size() && got[at] != w) ++at;
        if (at == got.size()) {
            std::string all;
            for (const auto& t : got) all += t + "\n";
            return ::testing::AssertionFailure() << "\"" << w << "\" missing or out of order in:\n" << all;
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

TEST(AnalyticsFirstHour, EventsInOrderWithCommonPropertiesInsideTheWhitelistAndTheBound) {
    const fs::path dir = fs::temp_directory_path() / ("marlune_analytics_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    nettest::LoopbackHost host;
    ASSERT_TRUE(host.Start());
    host.Set(kFolder + "/ta_keys.json", {200, nlohmann::json{{"version", "7"}, {"keys", kWhitelist}}.dump()});
    std::ofstream(dir / "SdkSettings.json")
        << nlohmann::json{{"assetHost", host.Url("")}, {"analytics", {{"maxBytes", kBound}}}}.dump();

    std::size_t confirmedAt = 0;  // main-service lines written before the whitelist held
    {
        GameHarness g(dir);
        g.Start();
        // The player has switched automatic hints on in the settings.
        engine::PlayerPrefs::SetString("SettingData", R"({"autoGuide":1})");
        ASSERT_TRUE(g.Until(
            [&] {
                engine::Http::WaitIdle();
                return QuorlyGame::TAEvent::isReady;
            },
            600))
            << "the whitelist never arrived";
        std::vector<std::uintmax_t> sizes;
        confirmedAt = ReadBack(AnalyticsChannel::Main, sizes).size();
        ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30)) << "the first deal was not dealt";
        FinishCagedFishLesson();
        auto* hint = dynamic_cast<UIHint*>(g.Ctrl().uiHint);
        ASSERT_TRUE(hint);
        ASSERT_TRUE(g.Until([&] { return hint->IsShowing(); }, 60 * 7)) << "no automatic hint";
        WinDealInPlay(g);
        LeaveResultForHome(g);

        // Undo is unlocked from the third deal on and spends a prop once three normal deals
        // are won: the record counts that many.
        ClientManager::Instance().mGameEventData.completeDeals = 3;
        ClientManager::Instance().mUserData.completeDeals = 3;
        StartFromHome(g);
        {
            TablePlayer r(g);
            r.Play(1);
            ASSERT_TRUE(g.Press("Game", "Content/Bottom/OperatorPanel/Undo/Button"));
            ASSERT_TRUE(g.Until([&] { return g.Ctrl().cardIsMovingCount == 0; }, 600));
        }
        for (const char* button : {"Content/Center/Box/btnRetry", "Content/Center/Box/btnNewDeal"}) {
            ASSERT_TRUE(g.Press("Game", "Content/Bottom/OperatorPanel/Pause/Button"));
            ASSERT_TRUE(g.Until([&] { return !g.Button("GameMenu", button).is_null(); }, 120));
            g.Frames(30);
            ASSERT_TRUE(g.Press("GameMenu", button));
            ASSERT_TRUE(
                g.Until([&] { return g.Playing() && g.State()["activePanels"] == nlohmann::json{"Game"}; }, 600));
        }

        std::vector<std::uintmax_t> sizes2;
        const auto main = ReadBack(AnalyticsChannel::Main, sizes2);
        EXPECT_EQ(sizes2.size(), 2u) << "the hour passes the main file's bound once: it has rotated";
        std::vector<std::string> tokens;
        for (const auto& r : main)
            if (r["kind"] == "event" || r["kind"] == "user") tokens.push_back(Token(r));
        EXPECT_TRUE(InOrder(tokens, {"ONCE first_game_start_time",
                                     "levelVersion_use",
                                     "ONCE remoteConfig_music",
                                     "ONCE user_level_group",
                                     "ONCE task_user",
                                     "SET game_progress",
                                     "game_start",
                                     "ADD game_start_times",
                                     "funnel_new_player:loading_finish",
                                     "item_hint_used",
                                     "funnel_new_player:level1_cardflip_1",
                                     "funnel_new_player:level1_cardflip_21",
                                     "game_win",
                                     "ADD game_win_times",
                                     "game_finish",
                                     "funnel_new_player:celebration_anim_play",
                                     "coin_get",
                                     "resource_coin",
                                     "SET user_coin",
                                     "adsdk_show_selfAD",
                                     "funnel_new_player:victory_popup",
                                     "funnel_new_player:victory_close",
                                     "SET game_progress",
                                     "game_start",
                                     "undo_use",
                                     "funnel_window:popup:menu",
                                     "funnel_window:click:menu",
                                     "game_fail",
                                     "game_start",
                                     "funnel_window:popup:menu",
                                     "funnel_window:click:menu",
                                     "game_fail",
                                     "game_finish",
                                     "game_start"}));
        const auto first = std::find_if(main.begin(), main.end(), [](const auto& r) { return r["kind"] == "first"; });
        ASSERT_NE(first, main.end());
        EXPECT_EQ((*first)["name"], "new_device");

        for (std::size_t i = 0; i < main.size(); ++i) {
            const auto& r = main[i];
            SCOPED_TRACE(r.dump());
            // The user record is being read when the level-version event goes.
            if (r["kind"] == "event" && r["name"] != "levelVersion_use") {
                for (const char* key : {"game_progress", "fishfood_progress", "cur_coin", "cur_fish", "cur_key"})
                    EXPECT_TRUE(r["properties"].contains(key)) << key;
            }
            if (i >= confirmedAt && (r["kind"] == "event" || r["kind"] == "user")) {
                EXPECT_NE(std::find(kWhitelist.begin(), kWhitelist.end(), r["name"].get<std::string>()),
                          kWhitelist.end());
            }
        }
        for (const auto& r : main) EXPECT_NE(r["name"], "banner_request") << "not in the whitelist";
        g.Stop(false);
    }
    for (int ch = 0; ch < 4; ++ch) {
        std::vector<std::uintmax_t> sizes;
        (void)ReadBack(static_cast<AnalyticsChannel>(ch), sizes);
        for (auto s : sizes) EXPECT_LE(s, static_cast<std::uintmax_t>(kBound));
    }
    host.Stop();
    QuorlyGame::TAEvent::Reset();  // the next test's run confirms its own whitelist
    fs::remove_all(dir);
}

}  // namespace
}  // namespace gametest

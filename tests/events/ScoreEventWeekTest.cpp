// The weekly score event driven through its checks with the calendar clock: a week from
// its start to its end (points, doubled points, passed stages with their rewards, the
// booster's clock, a restart and end dates in another culture's form), designs that are
// refused, the date texts and the countdown, and a kill at every commit of a stage reward.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <mutex>

#include <nlohmann/json.hpp>

#include "data/CommonEvent.h"
#include "data/records/ClientHooks.h"
#include "data/records/ClientManager.h"
#include "data/records/SaveDataDefine.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameTables.h"
#include "effects/HelperPopWnd.h"
#include "engine/core/GameObject.h"
#include "framework/ScheduleManager.h"
#include "engine/events/Messenger.h"
#include "events/ActivityManager.h"
#include "events/AdditionalPropManager.h"
#include "events/ScoreEventDate.h"
#include "events/ScoreMadnessTimeDown.h"
#include "tests/data/DataTestSupport.h"

namespace {

namespace fs = std::filesystem;
using data_test::At;
using engine::CalendarClock;
using engine::PlayerPrefs;

// Monday 00:00 to Saturday 24:00; stage 2 banks 15 booster minutes, stage 3 holds two rewards.
constexpr const char* kDesign = R"({
  "activitytime": {"starttime": "1,0", "endtime": "6,24"},
  "activity": {"name": "Week", "score": [100, 200, 300],
               "reward_001": ["coin,50"], "reward_002": ["doublescore,15"], "reward_003": ["hint,1", "return,1"]},
  "resource": {"path": "Activity/ScoreMadness",
               "reward_001": ["sm_reward_coin"], "reward_002": ["sm_reward_doublescore"],
               "reward_003": ["icon_gift_lv2", "sm_reward_hint", "sm_reward_return"]}})";

// Only the first match of from is replaced, and from must stand in kDesign letter for letter: a
// text that is not found makes find return npos and replace throw std::out_of_range.
std::string DesignWith(const std::string& from, const std::string& to) {
    std::string d = kDesign;
    d.replace(d.find(from), from.size(), to);
    return d;
}

// The clock stands still at this moment until the next call, so countdowns and booster times can
// be compared exactly instead of within a margin.
void SetNow(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    CalendarClock::SetFixed(At(y, mo, d, h, mi, s), 0);
}

// Fixture for the tests that go through the client and activity singletons. It records the
// booster's two broadcasts, so a test can check what was announced as well as the stored state.
class ScoreEventWeek : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override {
        // The date is set before the configuration and the client are loaded, so nothing in the
        // set-up runs under the real date.
        SetNow(2026, 12, 28, 9);  // a Monday
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(client().Init());
        // Both window lists are static and outlive a test; a poster left by an earlier one would
        // make StartListHolds true for the wrong reason.
        Helper::PopWndList.clear();
        Helper::PopWndWhenStartList.clear();
        // Both listeners are registered with the fixture as owner. TearDown removes them by that
        // owner, because their lambdas hold this and must not be called once the fixture is gone.
        engine::Messenger::AddListener<bool>(
            AdditionalPropManager::SwitchDoubleScorePropState, [this](bool on) { switches.push_back(on); }, this);
        engine::Messenger::AddListener<int, int>(
            AdditionalPropManager::UpdateDoubleScoreTime,
            [this](int m, int s) {
                left = {m, s};
            },
            this);
    }
    void TearDown() override {
        engine::Messenger::RemoveOwner(this);
        Helper::PopWndList.clear();
        Helper::PopWndWhenStartList.clear();
    }
    static ClientManager& client() { return ClientManager::Instance(); }
    static ScoreMadnessData& event() { return client().mScoreMadnessData; }
    // The result only says that start-up may go on: a refused design also returns true.
    // ActivityManager::DesignReady tells whether the design can be used. The error text is dropped
    // here.
    static bool Load(const std::string& design) {
        std::string e;
        return GameTables::LoadScoreMadnessConfig(DataManager::Instance(), design, e);
    }
    // Runs the start-up check of the activities to its end. A failed ASSERT leaves only this
    // helper, so the calling test still runs its remaining lines.
    static void Check() { ASSERT_TRUE(data_test::Run(ActivityManager::Instance().InitActivities())); }
    // The second argument of GetPopWnd picks the list: true for the windows that wait for the home
    // screen, false for the main list.
    static bool StartListHolds(UIPanelType panel) { return Helper::GetPopWnd(panel, true) != nullptr; }

    // Every switch in the order it was broadcast, so comparing the whole vector also catches a
    // repeated or superfluous announcement.
    std::vector<bool> switches;
    // Minutes and seconds of the last broadcast; -1 cannot be mistaken for a real time left such
    // as 0:00.
    std::pair<int, int> left{-1, -1};
};

// One continuous story: the points, the stage and the clock carry over from step to step, so
// changing a score early on shifts the sums expected further down.
TEST_F(ScoreEventWeek, AWeekFromStartToEnd) {
    ASSERT_TRUE(Load(kDesign));
    ActivityManager& hub = ActivityManager::Instance();

    // Below level 12 nothing starts.
    client().mUserData.levelID = 11;
    Check();
    EXPECT_FALSE(event().isInScoreMadness);
    EXPECT_FALSE(StartListHolds(UIPanelType::ScoreMadnessPoster));

    // Level 12 inside the window: a fresh event ending at this week's Saturday 24:00, and
    // the home check (the poster at stage 0) waits for the home screen.
    client().mUserData.levelID = 12;
    Check();
    ASSERT_TRUE(event().isInScoreMadness);
    EXPECT_EQ(event().curScoreMadnessLevel, 0);
    EXPECT_EQ(event().curScoreMadnessLevelScoreUpper, 100);
    // The design's end "6,24" is hour 24 of Saturday, 2 January, which is stored as hour 0 of the
    // Sunday after it.
    EXPECT_EQ(event().curScoreMadnessDate, "Sunday, 03 January 2027 00:00:00");
    EXPECT_TRUE(StartListHolds(UIPanelType::ScoreMadnessPoster));
    // From Monday 09:00, five days lead to Saturday 09:00 and 15 more hours to Sunday 00:00.
    EXPECT_EQ(ScoreMadnessTimeDown::Format(Helper::Now(), *ActivityManager::SavedEnd()), "5d 15h");

    // Won deals add their points; a stage is passed only above its target and its
    // reward is granted at once, the stage waiting for the reward window.
    const double coins = client().mUserData.Coin;
    // Exactly 100 points meet the first target of 100 without exceeding it, so the stage stays at
    // 0.
    hub.AddActivityScore(100);
    EXPECT_EQ(event().curScoreMadnessLevel, 0);
    EXPECT_EQ(hub.ScoreMadnessFlag().currentObtainedScore, 100);
    // 100 + 60 = 160 exceeds 100: stage 0 is passed, its 50 coins are paid, and the 60 points
    // above the target count towards the next stage.
    hub.AddActivityScore(60);
    EXPECT_EQ(event().curScoreMadnessLevel, 1);
    EXPECT_DOUBLE_EQ(event().curScoreMadnessLevelScore, 60);
    EXPECT_DOUBLE_EQ(client().mUserData.Coin, coins + 50);
    // Passed stages are listed by their index from 0, so the first one appears as 0 while the
    // current stage is already 1.
    EXPECT_EQ(event().waitRecieveLevels, std::vector<int>{0});
    // 60 + 250 = 310 exceeds the second target of 200, which leaves 110 points in stage 2.
    hub.AddActivityScore(250);
    EXPECT_EQ(event().curScoreMadnessLevel, 2);
    EXPECT_EQ(client().gameProp.doubleScoreMinutes, 15) << "booster minutes banked, not started";
    EXPECT_EQ(event().waitRecieveLevels, (std::vector<int>{0, 1}));
    EXPECT_FALSE(AdditionalPropManager::IsDoubelScoreOn());

    // The double-score card lands at 10:00: the booster runs for 15 minutes and doubles.
    SetNow(2026, 12, 28, 10);
    // The booster object has to exist before the broadcast below, since it is what turns the
    // card's landing into a running booster.
    AdditionalPropManager* booster = AdditionalPropManager::Ensure();
    ASSERT_TRUE(booster);
    engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::CommonEvent::ItemGetAnimFinish,
                                 ItemType::doublescore, 15);
    // The 15 banked minutes are used up when the booster starts; from then on its end date, 10:15,
    // carries the remaining time.
    EXPECT_EQ(client().gameProp.doubleScoreMinutes, 0);
    // The check is called by hand, because no frames run here. It announces the switch and the
    // time left.
    booster->CheckDoubelScoreTime();
    EXPECT_EQ(switches, std::vector<bool>{true});
    EXPECT_EQ(left, std::make_pair(15, 0));
    hub.AddActivityScore(37);
    EXPECT_EQ(hub.ScoreMadnessFlag().currentObtainedScore, 74);
    EXPECT_TRUE(hub.ScoreMadnessFlag().isCurrentSocreDouble);
    // The 37 points count double as 74, on top of the 110 carried over. The sum of 184 stays below
    // the target of 300, so the stage does not change.
    EXPECT_DOUBLE_EQ(event().curScoreMadnessLevelScore, 110 + 74);
    SetNow(2026, 12, 28, 10, 14, 59);
    booster->CheckDoubelScoreTime();
    EXPECT_EQ(left, std::make_pair(0, 1));
    // The end itself no longer belongs to the booster: at 10:14:59 one second is left, at 10:15:00
    // it is off and its end date is emptied.
    SetNow(2026, 12, 28, 10, 15);
    booster->CheckDoubelScoreTime();
    EXPECT_EQ(switches, (std::vector<bool>{true, false})) << "ends on time";
    EXPECT_TRUE(client().gameProp.doubleScoreEndDate.empty());
    hub.AddActivityScore(10);
    EXPECT_FALSE(hub.ScoreMadnessFlag().isCurrentSocreDouble);

    // A restart keeps the event, its design and its points.
    ScoreMadnessManager::Instance().Clear();
    // Clear drops the design held in memory and Init reads the saved data again. Load is
    // deliberately not called in between, so a complete design can only come from the cache.
    ASSERT_TRUE(client().Init());
    EXPECT_TRUE(ScoreMadnessManager::Instance().CheckDataComplete()) << "design restored from its cache";
    Check();
    EXPECT_TRUE(event().isInScoreMadness);
    EXPECT_EQ(event().curScoreMadnessLevel, 2);
    // 110 carried over, 74 doubled and 10 single points after the booster ended.
    EXPECT_DOUBLE_EQ(event().curScoreMadnessLevelScore, 194);

    // Dates written under another device language: still read, the event keeps running
    // and the booster's end is still found.
    event().curScoreMadnessDate = "Sunday, January 3, 2027 12:00:00 AM";
    client().SaveScoreMadnessData();
    // This end lies 45 minutes after the current 10:15, so a date that is read correctly means the
    // booster is on again.
    client().gameProp.doubleScoreEndDate = "Monday, December 28, 2026 11:00:00 AM";
    Check();
    EXPECT_TRUE(event().isInScoreMadness);
    EXPECT_EQ(event().curScoreMadnessLevel, 2);
    EXPECT_EQ(event().curScoreMadnessDate, "Sunday, 03 January 2027 00:00:00") << "rewritten invariant";
    booster->CheckDoubelScoreTime();
    EXPECT_TRUE(AdditionalPropManager::IsDoubelScoreOn());
    EXPECT_EQ(client().gameProp.doubleScoreEndDate, "Monday, 28 December 2026 11:00:00") << "rewritten invariant";
    SetNow(2026, 12, 28, 11);
    booster->CheckDoubelScoreTime();
    EXPECT_FALSE(AdditionalPropManager::IsDoubelScoreOn());

    // The window closes: the event ends and its records are cleared; stages not yet shown stay.
    SetNow(2027, 1, 3, 0, 0, 0);
    Check();
    EXPECT_FALSE(event().isInScoreMadness);
    EXPECT_EQ(event().curScoreMadnessLevel, 0);
    EXPECT_EQ(event().curScoreMadnessLevelScore, 0);
    EXPECT_TRUE(event().curScoreMadnessDate.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveDataDefine::ScoreMadnessSources));
    // The rewards of these stages are already granted; the list only keeps them waiting for their
    // reward window, and so it outlives the event.
    EXPECT_EQ(event().waitRecieveLevels, (std::vector<int>{0, 1}));
    const double outside = client().mUserData.Coin;
    // 500 points would pass the first target of 100 and pay 50 coins if an event were still
    // running.
    hub.AddActivityScore(500);
    EXPECT_DOUBLE_EQ(client().mUserData.Coin, outside) << "no event, no stage";

    // The next Monday a fresh event starts at stage 0.
    SetNow(2027, 1, 4, 8);
    Check();
    EXPECT_TRUE(event().isInScoreMadness);
    EXPECT_EQ(event().curScoreMadnessLevel, 0);
    EXPECT_EQ(event().curScoreMadnessDate, "Sunday, 10 January 2027 00:00:00");
}

// The stored end alone decides here: an end in the past brings a new event, while an end still
// ahead or one that cannot be read leaves the event untouched.
TEST_F(ScoreEventWeek, AnEventOfAnEarlierWeekIsReplacedAndUnreadableEndsWait) {
    ASSERT_TRUE(Load(kDesign));
    client().mUserData.levelID = 20;
    struct Case {
        const char* end;
        bool restarted;  // a fresh event at stage 0 with this week's end
    } cases[] = {
        {"Sunday, 27 December 2026 00:00:00", true},  // last week's
        {"Sunday, 03 January 2027 00:00:00", false},  // this week's
        {"not a date", false},                        // left as it is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        // Plants a running event with the given end. Stage 2 is then set by hand, so a restart at
        // stage 0 can be told from an event that was kept.
        event().StartScoreMadness(c.end, 100);
        event().curScoreMadnessLevel = 2;
        Check();
        EXPECT_TRUE(event().isInScoreMadness);
        EXPECT_EQ(event().curScoreMadnessLevel, c.restarted ? 0 : 2);
        EXPECT_EQ(event().curScoreMadnessDate,
                  c.restarted ? std::string("Sunday, 03 January 2027 00:00:00") : std::string(c.end));
    }
}

TEST_F(ScoreEventWeek, ALevelUpToTwelveAfterStartUpStartsTheEventWithThePosterAfterTheFlights) {
    ASSERT_TRUE(Load(kDesign));
    client().mUserData.levelID = 11;
    Check();
    ASSERT_FALSE(event().isInScoreMadness);
    engine::GameObject* go = engine::GameObject::Create("ScheduleManager");
    auto* schedule = go->AddComponent<ScheduleManager>();
    // With no start-up steps and the inited flag set, the game counts as already started. That is
    // why the poster goes to the main list and not to the one for the home screen.
    schedule->SetStartupSteps({});
    schedule->SetInitedForTest(true);
    // The hook is global, so it is cleared right after the level-up; otherwise level-ups in later
    // tests would start the event too.
    ClientHooks::Get().levelUp = [] { ActivityManager::Instance().InitScoreMadness(); };
    // Raises level 11 to 12, the first level at which the event may start.
    data_test::Run(client().AddLevelID(1));
    ClientHooks::Get().levelUp = nullptr;
    EXPECT_TRUE(event().isInScoreMadness);
    EXPECT_NE(Helper::GetPopWnd(UIPanelType::ScoreMadnessPoster, false), nullptr) << "the main list, after the flights";
    EXPECT_FALSE(StartListHolds(UIPanelType::ScoreMadnessPoster));
    // Removed before the test ends, so no later test finds a schedule that counts as started.
    engine::GameObject::DestroyImmediate(go);
}

// A bad design must not stop the start-up: Load still reports success, DesignReady turns false,
// and the next check ends a running event and clears its records.
TEST_F(ScoreEventWeek, AMalformedDesignSwitchesTheEventOffAndTheGameGoesOn) {
    const std::string cases[] = {
        "not json",
        DesignWith("\"coin,50\"", "\"coin50\""),                                // a reward without its amount
        DesignWith("\"1,0\"", "\"1,x\""),                                       // an hour that is no number
        DesignWith("[100, 200, 300]", "[100, 0, 300]"),                         // a target that could never be passed
        DesignWith("\"6,24\"", "\"1,0\""),                                      // a window that never opens
        DesignWith("\"reward_003\": [\"hint,1\", \"return,1\"]", "\"x\": []"),  // a stage without rewards
    };
    client().mUserData.levelID = 12;
    for (const std::string& design : cases) {
        SCOPED_TRACE(design.substr(0, 60));
        // Without this the design of an earlier round could still be in memory, and the result
        // would not depend on the current case alone.
        ScoreMadnessManager::Instance().Clear();
        // Each round needs a running event with a valid end, so that only the refused design can
        // be the reason for its ending.
        event().StartScoreMadness("Sunday, 03 January 2027 00:00:00", 100);
        Helper::PopWndWhenStartList.clear();
        EXPECT_TRUE(Load(design)) << "the start-up chain goes on";
        EXPECT_FALSE(ActivityManager::DesignReady());
        Check();
        EXPECT_FALSE(event().isInScoreMadness) << "a running event is ended";
        EXPECT_FALSE(StartListHolds(UIPanelType::ScoreMadnessPoster));
        EXPECT_FALSE(PlayerPrefs::HasKey(SaveDataDefine::ScoreMadnessSources));
    }
}

TEST(ScoreEventDates, WrittenInvariantReadInEveryForm) {
    const Helper::DateTime t = Helper::MakeDateTime(2026, 12, 18, 22, 30, 5);
    EXPECT_EQ(ScoreEventDate::Write(t), "Friday, 18 December 2026 22:30:05");
    // An empty read means the text must be refused. That covers impossible dates such as February
    // 30 and an hour of 13 combined with PM, while 12:00:00 AM is read as midnight.
    struct Case {
        const char* text;
        std::optional<Helper::DateTime> read;
    } cases[] = {
        {"Friday, 18 December 2026 22:30:05", t},
        {"Friday, December 18, 2026 10:30:05 PM", t},
        {"friday, december 18, 2026 10:30:05 pm", t},
        {"Friday, December 18, 2026 12:00:00 AM", Helper::MakeDateTime(2026, 12, 18)},
        {"2026-12-18T22:30:05", t},
        {"Monday, February 30, 2026 10:00:00 AM", std::nullopt},
        {"Friday, December 18, 2026 13:30:05 PM", std::nullopt},
        {"", std::nullopt},
        {"soon", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ScoreEventDate::Read(c.text), c.read) << c.text;
}

// The largest unit picks the form: 25 hours give days and hours without minutes, 61 minutes give
// hours and minutes, 59 seconds give a full clock. An end already past shows zeros, not a negative
// time.
TEST(ScoreEventCountdown, ShowsDaysHoursOrClock) {
    const Helper::DateTime now = Helper::MakeDateTime(2026, 12, 28, 12);
    using namespace std::chrono;
    struct Case {
        Helper::DateTime end;
        const char* shown;
    } cases[] = {
        {now + hours(10), "10h 00m"},   {now + hours(25), "1d 1h"},     {now + seconds(59), "00:00:59"},
        {now + minutes(61), "01h 01m"}, {now - seconds(5), "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScoreMadnessTimeDown::Format(now, c.end), c.shown);
}

// What the store file holds of the event and the coins, read through a connection of its own.
struct Committed {
    // The -1 defaults mark a record that could not be read, so a failed read does not look like a
    // player with no coins at stage 0.
    double coins = -1;
    int level = -1;
    std::vector<int> pending;
    // Compares coins, stage and pending list together, so a half-written state, such as new coins
    // with the old stage, equals neither the state before nor the one after.
    bool operator==(const Committed&) const = default;
};

// A separate connection sees only what is committed, not the open changes of the game's own
// connection. Records that are missing or unreadable keep the defaults of Committed.
Committed ReadCommitted(const fs::path& file) {
    Committed r;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE key IN ('UserData', 'ScoreMadness')", -1, &st,
                               nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                // The type is asked before the text is fetched: a NULL value would yield a null
                // pointer, which must not reach the parser.
                if (sqlite3_column_type(st, 1) != SQLITE_TEXT) continue;
                const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                // Parsing runs with exceptions switched off, so broken JSON gives a discarded
                // value, which the object test below skips.
                auto j =
                    nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), nullptr, false);
                if (!j.is_object()) continue;
                if (key == "UserData") r.coins = j.value("Coin", -1.0);
                else {
                    r.level = j.value("curScoreMadnessLevel", -1);
                    r.pending = j.value("waitRecieveLevels", std::vector<int>{});
                }
            }
        }
        sqlite3_finalize(st);
    }
    // Closing stands outside the success branch because SQLite can hand out a handle even when
    // opening fails. The statement is finalized before it, as an open statement would keep the
    // connection from closing.
    sqlite3_close(db);
    return r;
}

TEST_F(ScoreEventWeek, AKillAtAnyCommitOfAStageRewardGrantsItOnce) {
    // The process id keeps test processes that run at the same time out of each other's store.
    const fs::path dir = fs::temp_directory_path() / ("marlune_score_event_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.sqlite";
    ASSERT_TRUE(PlayerPrefs::Open(file.string()));
    // The client is set up again because the store behind it has just changed to the new file.
    ASSERT_TRUE(client().Init());
    ASSERT_TRUE(Load(kDesign));
    client().mUserData.levelID = 12;
    client().SaveUserData();
    Check();
    // Saved values must have reached the file before it is read as the starting state.
    ASSERT_TRUE(PlayerPrefs::Flush());
    const Committed before = ReadCommitted(file);
    ASSERT_EQ(before.level, 0);
    // 150 points exceed the first target of 100: 50 coins more, stage 1, and stage 0 waiting for
    // its window.
    const Committed after{before.coins + 50, 1, {0}};

    std::mutex m;
    std::vector<Committed> seen;
    // Each commit records what the file holds at that moment, which is what a kill there would
    // leave behind. Returning 0 follows SQLite's commit hook, where any other value turns the
    // commit into a rollback.
    PlayerPrefs::SetCommitHook([&] {
        std::lock_guard lock(m);
        seen.push_back(ReadCommitted(file));
        return 0;
    });
    // A won deal's booking holds its own transaction around the score step.
    {
        PlayerPrefs::Transaction win;
        ActivityManager::Instance().AddActivityScore(150);
    }
    ASSERT_TRUE(PlayerPrefs::Flush());
    // Removed before seen is read without the lock; the hook also refers to locals of this test.
    PlayerPrefs::SetCommitHook(nullptr);
    // Without a recorded commit the loop below would have nothing to prove.
    ASSERT_FALSE(seen.empty()) << "nothing was committed";
    // Adds the state after the last commit, so the final result is checked along with the ones in
    // between.
    seen.push_back(ReadCommitted(file));
    EXPECT_EQ(seen.back(), after);
    // Coins without the new stage could be granted again after a restart, and a new stage without
    // its coins would lose the reward. Only the full old or full new state is accepted.
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_TRUE(seen[i] == before || seen[i] == after)
            << "commit " << i << ": coins " << seen[i].coins << ", stage " << seen[i].level;
    // And without the outer transaction the score step is still one commit.
    seen.clear();
    const Committed mid = ReadCommitted(file);
    PlayerPrefs::SetCommitHook([&] {
        std::lock_guard lock(m);
        seen.push_back(ReadCommitted(file));
        return 0;
    });
    ActivityManager::Instance().AddActivityScore(200);  // 50 + 200 passes stage 1 (a booster bank)
    ASSERT_TRUE(PlayerPrefs::Flush());
    PlayerPrefs::SetCommitHook(nullptr);
    const Committed last = ReadCommitted(file);
    EXPECT_EQ(last.level, 2);
    // This stage banks booster minutes and pays no coins, so here the stage and the pending list
    // tell the two states apart.
    for (const Committed& c : seen) EXPECT_TRUE(c == mid || c == last) << "stage " << c.level;
    PlayerPrefs::Close();
    fs::remove_all(dir);
}

}  // namespace

// The game's remote values: start-up of the services, each remote value's reading
// (a value that cannot be read keeps the old one and the others still apply), the
// fetch states, new players' music, the attribution milestones and the play-time checks.
#include "services/FirebaseManager.h"

#include <filesystem>
#include <optional>

#include "ServicesTestSupport.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "services/AdInit.h"
#include "services/AnalyticsService.h"
#include "services/EventLog.h"
#include "services/FirebaseEvent.h"
#include "services/RemoteConfigService.h"
#include "services/TAEvent.h"

namespace {

using QuorlyGame::TAEvent;
using QuorlyGame::TAEventType;

// The values under test live in singletons and in log files on disk, both of which outlast a
// single test. The fixture therefore wipes them before and after each one, so that a changed
// dependencyStatus or a leftover record cannot reach the next test.
class FirebaseManagerTest : public services_test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Clear runs after the base set-up here and before the base tear-down below, so it works
        // within the base fixture's lifetime both times.
        Clear();
    }
    void TearDown() override {
        Clear();
        ServicesFixture::TearDown();
    }
    static void Clear() {
        FirebaseManager::dependencyStatus = "Available";
        AdInit::firebaseIsReady = false;
        TAEvent::Reset();
        // Channel values 0 to 3 are covered; a channel added with a higher value would need a
        // higher bound here, or its records would carry over between tests.
        for (int ch = 0; ch < 4; ++ch) {
            EventLog& log = AnalyticsService::Instance().Files().Log(static_cast<AnalyticsChannel>(ch));
            log.Drop();
            std::filesystem::remove(log.Path());
        }
    }
    // Starts the services with this override file (nullptr: none) and runs them to the end.
    static FirebaseManager& Start(std::optional<RemoteConfigAnswer> answer = std::nullopt) {
        // Must come before Init, which starts the fetch. An empty answer leaves the outcome to
        // remote_values.json or its absence; a set answer wins over the file.
        GameRemoteConfig::Instance().SetAnswer(answer);
        FirebaseManager& firebase = FirebaseManager::Instance();
        firebase.Init();
        // 1 stands for "nothing applied yet". It turns to 0 only when a fetch succeeds, which
        // takes later frames.
        EXPECT_EQ(firebase.HaveGetData, 1) << "start-up reads the flag right after Init and must not wait";
        // Completions run on later frames, not inside Init, so the start-up chain needs several
        // frames before its results can be checked.
        Frames(6);
        return firebase;
    }
    static std::vector<std::string> EventNames(EventLog& log) {
        // Names keep the order of the log, so callers can compare whole sequences. Each line must
        // hold a text "name", as get throws on another type.
        std::vector<std::string> names;
        for (const auto& line : log.Lines()) names.push_back(line["name"].get<std::string>());
        return names;
    }
    static EventLog& Attribution() { return AnalyticsService::Instance().Files().Log(AnalyticsChannel::Attribution); }
    static EventLog& Second() { return AnalyticsService::Instance().Files().Log(AnalyticsChannel::Second); }
    // The main service's records of one kind ("event", "user").
    static std::vector<nlohmann::ordered_json> Main(const std::string& kind) {
        // The log's order is kept: front is the earliest record of that kind and back the latest,
        // which the tests below rely on.
        std::vector<nlohmann::ordered_json> out;
        for (auto& line : AnalyticsService::Instance().Files().Log(AnalyticsChannel::Main).Lines())
            if (line["kind"] == kind) out.push_back(line);
        return out;
    }
};

TEST_F(FirebaseManagerTest, FallbacksBeforeTheServicesAnswer) {
    FirebaseManager& firebase = FirebaseManager::Instance();
    // 2 and 15 are what the manager holds before any answer. After a start without remote values
    // the same two readings are 1 and 10, so the numbers show which source is in effect.
    EXPECT_EQ(firebase.RemoteConfigCoinShopHot(), 2);
    EXPECT_EQ(firebase.RankJson(), "");
    EXPECT_FALSE(firebase.ScoreMadnessOn());
    EXPECT_EQ(firebase.PopCommentPuzzle, 15);
    EXPECT_EQ(firebase.HaveGetData, 1);
}

// One override file and what each reading must give after start-up. A case can spoil one value and
// still expect the others to change.
struct ValuesCase {
    const char* name;
    const char* values;  // the override file's "values" object
    int coinShopHot;
    std::string rankJson;
    bool scoreMadnessOn;
    int popCommentPuzzle;
    std::string levelVersion;  // "0": the game's own kept
    // Whether ads methods data exists at all; text that cannot be parsed, such as "{broken",
    // leaves it unset.
    bool methodsSet;
};

TEST_F(FirebaseManagerTest, EachRemoteValueIsReadOnItsOwn) {
    // "3.7" reads as 3 because the fraction is cut. The threshold "abc" gives 15, not 10: a remote
    // value hides the default, and since it is no number the manager's earlier 15 stays. The
    // version "1" is valid JSON but not an object, so the game keeps "0" while the threshold 8
    // from the same file still applies.
    const ValuesCase cases[] = {
        {"defaults only", "{}", 1, "", false, 10, "0", false},
        {"all readable",
         R"({"fa_coinshop_hot": "3.7", "rank_json": "[{\"a\":1}]", "score_madness_on": "true",
             "fa_popCommentPuzzle": 7, "TestLevel_Version": {"LevelVersion": "B", "IsActive": true},
             "fa_video_method": {"FreeCoin": [{"day": 1, "frq": 2, "limit": 3, "adjust": 0}], "StarBoxDouble": [],
                                 "LevelDouble": [], "FreeFishFood": []}})",
         3, R"([{"a":1}])", true, 7, "B", true},
        {"unreadable version, later steps still run",
         R"({"TestLevel_Version": "1", "fa_video_method": "{broken", "fa_popCommentPuzzle": 8})", 1, "", false, 8, "0",
         false},
        {"version with a wrong type", R"({"TestLevel_Version": {"LevelVersion": 5}, "fa_popCommentPuzzle": 9})", 1, "",
         false, 9, "0", false},
        {"threshold no number", R"({"fa_popCommentPuzzle": "abc"})", 1, "", false, 15, "0", false},
    };
    for (const ValuesCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh manager. The last case expects 15 although the one before it set
        // 9, so without this reset it would fail.
        enginetest::ResetEngine();
        Clear();
        // The case text is spliced in unquoted and must itself be a JSON object. The file has to
        // exist before Start, which fetches it.
        WriteDataFile("remote_values.json", std::string(R"({"values": )") + c.values + "}");
        FirebaseManager& firebase = Start();
        ASSERT_TRUE(firebase.firebaseInitialized);
        EXPECT_TRUE(AdInit::firebaseIsReady);
        EXPECT_EQ(firebase.HaveGetData, 0);
        EXPECT_EQ(firebase.RemoteConfigCoinShopHot(), c.coinShopHot);
        EXPECT_EQ(firebase.RankJson(), c.rankJson);
        EXPECT_EQ(firebase.ScoreMadnessOn(), c.scoreMadnessOn);
        EXPECT_EQ(firebase.PopCommentPuzzle, c.popCommentPuzzle);
        EXPECT_EQ(DataManager::Instance().FaGameVersion().LevelVersion, c.levelVersion);
        EXPECT_EQ(DataManager::Instance().GetAdsMethodsData().has_value(), c.methodsSet);
        // Looked into only when present, as an empty optional must not be dereferenced. The 3 is
        // the "limit" of the first FreeCoin entry.
        if (c.methodsSet) {
            EXPECT_EQ(DataManager::Instance().GetAdsMethodsData()->FreeCoin.at(0).limit, 3);
        }
        // Stops the case here if nothing was recorded, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(Main("user").empty());
        EXPECT_EQ(Main("user").back()["name"], "task_user") << "the step after the version always runs";
    }
}

// Only Success clears HaveGetData and moves the threshold from 15 to the default 10. The coin shop
// reading is 1 in every case, because the defaults answer it even when the fetch brought nothing.
TEST_F(FirebaseManagerTest, FetchStates) {
    struct Case {
        RemoteConfigAnswer answer;
        const char* logLine;
        int haveGetData;
        int popCommentPuzzle;
    };
    // The log lines are matched with their exact times, so every case must begin at the same
    // engine time. The throttle ends one hour after the fetch time shown for Success.
    const Case cases[] = {
        {RemoteConfigAnswer::Success, "Remote data loaded and ready (last fetch time 2026-12-18 10:00:00).", 0, 10},
        {RemoteConfigAnswer::Failure, "Fetch failed for unknown reason", 1, 15},
        {RemoteConfigAnswer::Pending, "Latest Fetch call still pending.", 1, 15},
        {RemoteConfigAnswer::Throttled, "Fetch throttled until 2026-12-18 11:00:00", 1, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        enginetest::ResetEngine();
        // The capture has to exist before Start, since the lines looked for are logged during
        // start-up.
        engine::LogCapture log;
        FirebaseManager& firebase = Start(c.answer);
        EXPECT_TRUE(log.Contains(c.logLine));
        EXPECT_TRUE(firebase.firebaseInitialized) << "the first fetch-and-activate ends whatever its answer";
        EXPECT_EQ(firebase.HaveGetData, c.haveGetData);
        EXPECT_EQ(firebase.PopCommentPuzzle, c.popCommentPuzzle);
        EXPECT_EQ(firebase.RemoteConfigCoinShopHot(), 1);
    }
}

TEST_F(FirebaseManagerTest, MissingDependenciesKeepEverythingOff) {
    // Set before Start because Init acts on it. Clear puts "Available" back in TearDown.
    FirebaseManager::dependencyStatus = "UnavailableMissing";
    FirebaseManager& firebase = Start();
    const auto events = Main("event");
    // Exactly one event: the failure is reported and nothing else is sent. The assert also
    // protects the indexing that follows.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "firebase_fail");
    EXPECT_EQ(events[0]["properties"]["firebase_fail"], "UnavailableMissing");
    EXPECT_FALSE(firebase.firebaseInitialized);
    EXPECT_EQ(firebase.PopCommentPuzzle, 15);
    // Zero shows that no fetch was even begun, as opposed to one that failed.
    EXPECT_EQ(GameRemoteConfig::Instance().fetchCount(), 0);
    // The same call writes a line once the service is ready, as the next test shows; here it must
    // leave no trace.
    FirebaseEvent::Instance().OnEvent(FirebaseEvent::PURCHASE);
    EXPECT_TRUE(Second().Lines().empty());
}

TEST_F(FirebaseManagerTest, PlainEventsOnceTheServiceIsReady) {
    Start();
    FirebaseEvent::Instance().OnEvent(FirebaseEvent::PURCHASE,
                                      {{FirebaseEvent::CONTENT_ID, "coin_1"}, {FirebaseEvent::CURRENCY, "USD"}});
    auto lines = Second().Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "fa_purchase");
    // Comparing the dump checks the whole object, so an extra or missing parameter fails as well
    // as a wrong value.
    EXPECT_EQ(lines[0]["properties"].dump(), R"({"fa_content_id":"coin_1","fa_currency":"USD"})");
}

TEST_F(FirebaseManagerTest, NewPlayersStartWithMusicOff) {
    struct Case {
        int isNewPlayer;
        std::optional<RemoteConfigAnswer> answer;
        int musicAfter;
        std::optional<double> reported;  // "remoteConfig_music"; nothing: not reported
    };
    // A new player ends with music 0 even though the remote value is 1; that value is only
    // reported. With a failed fetch the file's 1 is not used and a random value is reported
    // instead. An existing player keeps the setting and reports nothing.
    const Case cases[] = {
        {1, std::nullopt, 0, 1.0},
        {0, std::nullopt, 1, std::nullopt},
        {1, RemoteConfigAnswer::Failure, 0, -1.0},  // -1: a random 0 or 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isNewPlayer);
        enginetest::ResetEngine();
        Clear();
        WriteDataFile("remote_values.json", R"({"values": {"fa_music": 1}})");
        ClientManager& client = ClientManager::Instance();
        // Both fields are set before Start, as start-up reads them. Music begins at 1 so that
        // switching it off is visible.
        client.mUserData.isNewPlayer = c.isNewPlayer;
        client.mSettingData.music = 1;
        Start(c.answer);
        EXPECT_EQ(client.mSettingData.music, c.musicAfter);
        if (!c.reported) {
            const auto props = Main("user");
            // Other user records are allowed here. If there are any, the music record would have
            // come first, so checking the first one is enough.
            EXPECT_TRUE(props.empty() || props[0]["name"] != "remoteConfig_music");
            continue;
        }
        const auto props = Main("user");
        // Two records are needed because the order is checked too: the music record first, then
        // user_level_group.
        ASSERT_GE(props.size(), 2u);
        EXPECT_EQ(props[0]["op"], "ONCE");
        EXPECT_EQ(props[0]["name"], "remoteConfig_music");
        const double value = props[0]["properties"]["remoteConfig_music"].get<double>();
        // A negative expected value is a marker, not a reading: the real one is random, so only
        // its range can be checked.
        if (*c.reported >= 0) {
            EXPECT_EQ(value, *c.reported);
        } else {
            EXPECT_TRUE(value == 0 || value == 1);
        }
        EXPECT_EQ(props[1]["name"], "user_level_group");
    }
}

TEST_F(FirebaseManagerTest, PropUseMilestones) {
    struct Case {
        int uses;
        std::vector<std::string> sent;
    };
    // Milestones repeat at multiples. 7 divides by neither 3 nor 10, and 10 leaves 1 when divided
    // by 3, so only the 10 event goes out. 30 divides by both and sends both, the 3 event first.
    const Case cases[] = {{7, {}}, {3, {"af_hint_3t"}}, {10, {"af_hint_10t"}}, {30, {"af_hint_3t", "af_hint_10t"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uses);
        // Both logs are emptied for each case, since the checks count every line in them.
        std::filesystem::remove(Attribution().Path());
        std::filesystem::remove(Second().Path());
        ClientManager::Instance().gameProp.hintUseTimes = c.uses;
        FirebaseManager::SendHintPropUseEvent();
        EXPECT_EQ(EventNames(Attribution()), c.sent);
        auto lines = Attribution().Lines();
        // The property carries the actual number of uses, not the milestone: 30 uses send "30"
        // with both events.
        for (const auto& line : lines) EXPECT_EQ(line["properties"]["af_hint"], std::to_string(c.uses));
        EXPECT_EQ(Second().Lines().size(), c.sent.size());
    }
    ClientManager::Instance().gameProp.undoUseTimes = 30;
    FirebaseManager::SendUndoPropUseEvent();
    // The second channel still holds the hint events of the last case, so only the newest name is
    // compared.
    EXPECT_EQ(EventNames(Second()).back(), "fb_back_10t");
}

TEST_F(FirebaseManagerTest, FirstFishFoodPurchaseCarriesBothValues) {
    // With a count of 1 the purchase is both the first and an ordinary one. Two events follow, and
    // the second also repeats the first one's property.
    ClientManager::Instance().mUserData.BuyFishFoodTimes = 1;
    FirebaseManager::SendBuyFishfoodEvent();
    auto lines = Attribution().Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "af_first_feed_food");
    EXPECT_EQ(lines[1]["name"], "af_feed_food");
    EXPECT_EQ(lines[1]["properties"].dump(), R"({"af_first_feed_food":"1","af_feed_food":"1"})");
    EXPECT_EQ(EventNames(Second()), (std::vector<std::string>{"fb_first_feed_food", "fb_feed_food"}));
}

TEST_F(FirebaseManagerTest, DailySixtyMinutesIsTheCrossingOnce) {
    GameEventData& events = ClientManager::Instance().mGameEventData;
    auto play = [&](float seconds) {
        // What the scheduler does every frame: add the frame time, then check.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // Sets the deltaTime that the next line adds, so game time and engine time advance
            // together.
            engine::Time::BeginFrame(1.0f / 60.0f);
            events.dailyGameTime += engine::Time::deltaTime();
            FirebaseManager::CheckDailyGameTime();
        }
    };
    auto daily = [] {
        int n = 0;
        // Counts by name, so other attribution events cannot disturb the result. Each match adds
        // 1, as true converts to 1.
        for (const auto& line : Attribution().Lines()) n += line["name"] == "af_duration_60m_daily";
        return n;
    };
    // 30 s from 3590 ends near 3620, crossing 3600 after about 600 frames. Steps of 1/60 s added
    // to a float need not land on 3600 exactly, so the milestone must come from the crossing and
    // not from equality. The remaining 1,200 or so checks must not send it again.
    events.dailyGameTime = 3590;
    play(30);
    EXPECT_NE(events.dailyGameTime, 3600.0f);
    EXPECT_EQ(daily(), 1);
    // A new day starts the count again.
    events.dailyGameTime = 0;
    // One check at 0, as on the first frame of a new day, before the time jumps to just below the
    // hour.
    FirebaseManager::CheckDailyGameTime();
    // The first frame adds about 0.0167 s and gives roughly 3600.007, so the crossing happens at
    // once. The log was not emptied, hence a total of 2.
    events.dailyGameTime = 3599.99f;
    play(1);
    EXPECT_EQ(daily(), 2);
}

TEST_F(FirebaseManagerTest, DailyMilestoneNotSentAgainAfterARestartPastIt) {
    // The hour already lies behind at the first check, so no crossing is seen. A plain "at least
    // 3600" test would send the event again after each restart.
    ClientManager::Instance().mGameEventData.dailyGameTime = 3700;
    engine::Time::BeginFrame(1.0f / 60.0f);
    FirebaseManager::CheckDailyGameTime();
    EXPECT_TRUE(Attribution().Lines().empty());
}

TEST_F(FirebaseManagerTest, FiftyMinutesOnceInStepsOfTwentySeconds) {
    GameEventData& events = ClientManager::Instance().mGameEventData;
    // 50 minutes are 3000 s, reached at step 150 of 200. The 50 checks after it must stay silent.
    for (events.gameTime = 0; events.gameTime < 4000;) {
        events.gameTime += 20;
        FirebaseManager::CheckGameTime();
    }
    EXPECT_EQ(EventNames(Attribution()), std::vector<std::string>{"af_duration_50m"});
    EXPECT_EQ(Attribution().Lines()[0]["properties"]["af_duration"], "50");
}

TEST_F(FirebaseManagerTest, EventLogStaysBounded) {
    EventLog log("bounded.jsonl", 1000);
    // 100 records of some 26 bytes come to about 2,600 bytes, more than two files of 1,000 can
    // hold. The oldest have to go, while event_99 must survive.
    for (int i = 0; i < 100; ++i) log.Append({{"name", "event_" + std::to_string(i)}, {"i", i}});
    // The sizes below are read from disk, so buffered lines must be written first.
    log.Flush();
    EXPECT_LE(std::filesystem::file_size(log.Path()), 1000u);
    // file_size throws when the file is missing, so this line also proves that a second file was
    // started.
    EXPECT_LE(std::filesystem::file_size(log.Path() + ".1"), 1000u);
    auto lines = log.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["name"], "event_99");
}

}  // namespace

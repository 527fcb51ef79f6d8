// The remote-configuration service: every answer of a fetch, by the override file and
// forced; values waiting for activation; completions on a later frame; value readings.
#include "services/RemoteConfigService.h"

#include <optional>

#include "ServicesTestSupport.h"

namespace {

using services_test::ServicesFixture;

// The member service reads remote_test.json; the test of all answers builds its own service for
// each case instead.
class RemoteConfigServiceTest : public ServicesFixture {
protected:
    RemoteConfigService service{"remote_test.json"};
};

struct AnswerCase {
    const char* name;
    const char* overrideFile;  // nullptr: no file
    std::optional<RemoteConfigAnswer> forced;
    // Completed does not mean successful: pending and throttled fetches complete with another
    // status, while an error or an unreadable file gives false. Callers have to check the status
    // as well.
    bool completed;
    LastFetchStatus status;
    // Invalid is the value when there is no failure to explain, which includes a pending fetch.
    FetchFailureReason reason;
    const char* activeValue;  // "k" after fetch and activate
};

TEST_F(RemoteConfigServiceTest, EveryAnswerOfAFetch) {
    // A value that is not text is kept as its compact JSON text, {"a":1}. Broken JSON, an unknown
    // answer and "values" of the wrong type all count as a failed fetch, and the default stays.
    const AnswerCase cases[] = {
        {"no file", nullptr, std::nullopt, true, LastFetchStatus::Success, FetchFailureReason::Invalid, "default"},
        {"file values", R"({"values": {"k": "remote"}})", std::nullopt, true, LastFetchStatus::Success,
         FetchFailureReason::Invalid, "remote"},
        {"non-text value", R"({"values": {"k": {"a": 1}}})", std::nullopt, true, LastFetchStatus::Success,
         FetchFailureReason::Invalid, R"({"a":1})"},
        {"file failure", R"({"answer": "failure", "values": {"k": "remote"}})", std::nullopt, false,
         LastFetchStatus::Failure, FetchFailureReason::Error, "default"},
        {"file pending", R"({"answer": "pending"})", std::nullopt, true, LastFetchStatus::Pending,
         FetchFailureReason::Invalid, "default"},
        {"file throttled", R"({"answer": "throttled", "throttleSeconds": 60})", std::nullopt, true,
         LastFetchStatus::Failure, FetchFailureReason::Throttled, "default"},
        {"forced over file", R"({"values": {"k": "remote"}})", RemoteConfigAnswer::Throttled, true,
         LastFetchStatus::Failure, FetchFailureReason::Throttled, "default"},
        {"broken file", "{not json", std::nullopt, false, LastFetchStatus::Failure, FetchFailureReason::Error,
         "default"},
        {"unknown answer", R"({"answer": "maybe"})", std::nullopt, false, LastFetchStatus::Failure,
         FetchFailureReason::Error, "default"},
        {"values not an object", R"({"values": [1]})", std::nullopt, false, LastFetchStatus::Failure,
         FetchFailureReason::Error, "default"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteConfigService s("remote_case.json");
        // The folder is shared by all cases, so the previous file has to go, or a case without a
        // file would read it.
        std::filesystem::remove(dir_ / "remote_case.json");
        if (c.overrideFile) WriteDataFile("remote_case.json", c.overrideFile);
        s.SetDefaults({{"k", "default"}});
        // Set for every case; nullopt forces nothing and lets the file decide.
        s.SetAnswer(c.forced);
        std::optional<FetchResult> got;
        s.FetchAsync(0, [&](const FetchResult& r) { got = r; });
        EXPECT_FALSE(got) << "a completion runs on a later frame, never inside the call";
        Frames(1);
        // Stops the case if no completion came, since the lines below dereference the result.
        ASSERT_TRUE(got);
        EXPECT_EQ(got->completed, c.completed);
        EXPECT_EQ(got->status, c.status);
        EXPECT_EQ(s.lastFetchStatus(), c.status);
        EXPECT_EQ(s.lastFetchFailureReason(), c.reason);
        EXPECT_EQ(s.GetValue("k").StringValue(), "default") << "fetched values wait for activation";
        bool activated = false;
        // Runs after failed fetches too: activation still completes, but there is nothing new to
        // apply and "default" remains. Only the call itself is checked, not the flag it passes.
        s.ActivateAsync([&](bool) { activated = true; });
        Frames(1);
        EXPECT_TRUE(activated);
        EXPECT_EQ(s.GetValue("k").StringValue(), c.activeValue);
        if (c.reason == FetchFailureReason::Throttled) {
            EXPECT_GT(s.throttledEndTime(), 0);
        }
    }
}

TEST_F(RemoteConfigServiceTest, FetchAndActivateAppliesOnlyASuccess) {
    service.SetDefaults({{"a", "1"}});
    WriteDataFile("remote_test.json", R"({"values": {"a": 2, "b": true}})");
    // The file already holds a = 2, so reading "1" afterwards shows that the forced failure kept
    // it out.
    service.SetAnswer(RemoteConfigAnswer::Failure);
    std::optional<bool> ok;
    service.FetchAndActivateAsync([&](bool r) { ok = r; });
    Frames(1);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(*ok);
    EXPECT_EQ(service.GetValue("a").StringValue(), "1");
    EXPECT_EQ(service.GetValue("a").Source(), ValueSource::DefaultValue);
    // The source separates a key that has a default from one that is set nowhere.
    EXPECT_EQ(service.GetValue("none").Source(), ValueSource::StaticValue);

    service.SetAnswer(std::nullopt);
    // Cleared so that the assert below proves a second completion and does not see the first one's
    // result.
    ok.reset();
    service.FetchAndActivateAsync([&](bool r) { ok = r; });
    Frames(1);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(*ok);
    EXPECT_EQ(service.GetValue("a").IntValue(), 2);
    EXPECT_EQ(service.GetValue("a").Source(), ValueSource::RemoteValue);
    EXPECT_TRUE(service.GetValue("b").BooleanValue());
    // The failed fetch counts as well, so the count shows attempts and not successes.
    EXPECT_EQ(service.fetchCount(), 2);
}

TEST(ConfigValueTest, Readings) {
    struct Case {
        const char* text;
        std::optional<double> number;
        int integer;
        bool boolean;
    };
    // Spaces around the text are ignored, but any other leftover, as in "5x", makes it no number.
    // The integer is cut toward zero (-2.9 gives -2), held at the int limits for 1e12 and -1e12,
    // and 0 when there is no number. True is only "1" or "true" in any letter case, so "10" is
    // false. The lowest int is written as a subtraction because 2147483648 does not fit an int.
    const Case cases[] = {
        {"10", 10, 10, false},
        {" 2.9 ", 2.9, 2, false},
        {"-2.9", -2.9, -2, false},
        {"+3", 3, 3, false},
        {"1", 1, 1, true},
        {"true", std::nullopt, 0, true},
        {" TRUE ", std::nullopt, 0, true},
        {"abc", std::nullopt, 0, false},
        {"", std::nullopt, 0, false},
        {"1e12", 1e12, 2147483647, false},
        {"-1e12", -1e12, -2147483647 - 1, false},
        {"nan", std::nullopt, 0, false},
        {"inf", std::nullopt, 0, false},
        {"5x", std::nullopt, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ConfigValue v(c.text, ValueSource::RemoteValue);
        // Compares optionals, so a text that is no number must give an empty result and not 0.
        EXPECT_EQ(v.NumberValue(), c.number);
        EXPECT_EQ(v.IntValue(), c.integer);
        EXPECT_EQ(v.BooleanValue(), c.boolean);
    }
}

}  // namespace

// The ad mediation's remote settings provider: readiness by the service's answer, the
// fallback CSV after five counted empty "ad_provider" reads (about 12 s of frames after
// the first), the CSV answering every key once it has arrived, and the CSV's reading.
#include "services/RemoteConfigProvider.h"

#include <fstream>
#include <optional>

#include "services/AssetDownloader.h"
#include "services/RemoteConfigService.h"
#include "tests/services/SdkFixture.h"

namespace {

using QuorlySDK::AssetDownloader;
using QuorlySDK::HostedRemoteConfig;
using QuorlySDK::RemoteConfigProvider;

// The quotes keep the comma of "net_a,net_b" inside one field, and a doubled quote stands for one,
// so ad_opts reads as banner=1;say="hi".
constexpr const char* kCsv =
    "key,type,value,segment,priority\n"
    "ad_provider,string,\"net_a,net_b\",,\n"
    "ad_opts,string,\"banner=1;say=\"\"hi\"\"\",all,1\n";

// The fallback's state is static and shared by all providers, so it is reset on both sides of each
// test; otherwise a CSV loaded in one test would answer reads in the next.
class ProviderTest : public sdktest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        RemoteConfigProvider::ResetShared();
        // The path contains the application id, so the settings must be in place by then, which is
        // why the base set-up runs first.
        csvPath_ = "/remote_settings/" + QuorlySDK::SdkSettings::Instance().ApplicationId() + ".csv";
        host_.Set(csvPath_, {200, kCsv});
    }
    void TearDown() override {
        RemoteConfigProvider::ResetShared();
        SdkFixture::TearDown();
    }
    void WriteServiceValues(const std::string& json) { std::ofstream(dir_ / "remote_ad_settings.json") << json; }
    // A provider whose first fetch has been answered.
    void StartProvider() {
        // Hooked up before Init, so that the ready call cannot be missed.
        provider_.onConfigReady = [this] { ++readyCalls_; };
        provider_.Init();
        // A fetch that fails never sets ready, so the fetch count ends the wait as well. The two
        // frames after it leave time for the completion.
        Pump([&] { return provider_.ready || AdRemoteConfig::Instance().fetchCount() > 0; });
        Frames(2);
    }

    HostedRemoteConfig provider_;
    int readyCalls_ = 0;
    std::string csvPath_;
};

TEST_F(ProviderTest, FallbackCsvAboutTwelveSecondsAfterTheFirstEmptyRead) {
    StartProvider();
    ASSERT_TRUE(provider_.ready);
    EXPECT_EQ(readyCalls_, 1);
    const double first = engine::Time::time();
    std::optional<double> requestedAt;
    // A caller that reads "ad_provider" every 0.1 s while it stays empty.
    for (int read = 0; read < 200 && !requestedAt; ++read) {
        EXPECT_EQ(provider_.GetValue("ad_provider"), "");
        // Checked right after the read and before the frames move on, so the recorded time is that
        // of the read which started the download.
        if (!AssetDownloader::Instance().taskList().empty()) requestedAt = engine::Time::time();
        Frames(6);
    }
    ASSERT_TRUE(requestedAt);
    EXPECT_EQ(HostedRemoteConfig::retryTimes, 5);
    // The tolerance allows for about three read steps of 0.1 s either way.
    EXPECT_NEAR(*requestedAt - first, 12.4, 0.35);
    ASSERT_TRUE(Pump([] { return RemoteConfigProvider::isFromCDN; }));
    // One hit only: further empty reads during the download must not request the file again.
    EXPECT_EQ(host_.Hits(csvPath_), 1);
    EXPECT_EQ(provider_.GetValue("ad_provider"), "net_a,net_b");
    EXPECT_EQ(provider_.GetValue("ad_opts"), "banner=1;say=\"hi\"");
}

TEST_F(ProviderTest, OnceTheCsvArrivedItAnswersEveryKey) {
    WriteServiceValues(R"({"values": {"ad_switch": "banner=1"}})");
    StartProvider();
    EXPECT_EQ(provider_.GetValue("ad_switch"), "banner=1");
    // The CSV replaces the service's values and is not merged with them, so ad_switch is lost
    // although the service still has it.
    ASSERT_TRUE(RemoteConfigProvider::ApplyFallbackCsv(kCsv));
    EXPECT_EQ(provider_.GetValue("ad_switch"), "") << "a key the CSV lacks reads as empty";
    EXPECT_EQ(provider_.GetValue("ad_provider"), "net_a,net_b");
}

TEST_F(ProviderTest, ServiceAnswersDecideReadiness) {
    struct Case {
        const char* name;
        const char* file;
        bool ready;
        const char* adProvider;
    };
    // The failure case has a provider in its file and still reads "", because values from a failed
    // fetch are not used.
    const Case cases[] = {
        {"success with a provider", R"({"values": {"ad_provider": "net_a"}})", true, "net_a"},
        {"failure", R"({"answer": "failure", "values": {"ad_provider": "net_a"}})", false, ""},
        {"pending", R"({"answer": "pending"})", false, ""},
        {"throttled", R"({"answer": "throttled"})", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a fresh engine and its own provider, so neither readiness nor the
        // counted calls carry over.
        enginetest::ResetEngine();
        HostedRemoteConfig provider;
        int ready = 0;
        provider.onConfigReady = [&] { ++ready; };
        WriteServiceValues(c.file);
        provider.Init();
        Frames(3);
        EXPECT_EQ(provider.ready, c.ready);
        // Exactly one call when ready, not one per frame.
        EXPECT_EQ(ready, c.ready ? 1 : 0);
        // Many reads over 20 s: a provider present at once, or no readiness, never fetches the CSV.
        for (int i = 0; i < 200; ++i) {
            EXPECT_EQ(provider.GetValue("ad_provider"), c.adProvider);
            Frames(6);
        }
        EXPECT_EQ(provider.isAvailable, c.ready);
        EXPECT_TRUE(AssetDownloader::Instance().taskList().empty());
        EXPECT_EQ(host_.Hits(csvPath_), 0);
    }
}

TEST_F(ProviderTest, CsvReading) {
    struct Case {
        const char* name;
        const char* text;
        bool accepted;
        const char* key;
        const char* value;
    };
    // Columns are found by their header names, so their order does not matter and extra ones may
    // be absent, but "key" is required. A rejected text leaves the earlier CSV in force, which is
    // why those cases still read "net_a,net_b".
    const Case cases[] = {
        {"quoted commas and quotes", kCsv, true, "ad_opts", "banner=1;say=\"hi\""},
        {"columns in another order, CRLF", "value,key\r\nx=1,ad_a\r\n", true, "ad_a", "x=1"},
        {"short row keeps missing fields empty", "key,type,value\nad_b,string\n", true, "ad_b", ""},
        {"line break inside quotes", "key,value\nad_c,\"a\nb\"\n", true, "ad_c", "a\nb"},
        {"no key column", "name,value\nad_d,1\n", false, "ad_provider", "net_a,net_b"},
        {"unclosed quote", "key,value\nad_e,\"open\n", false, "ad_provider", "net_a,net_b"},
        {"empty", "", false, "ad_provider", "net_a,net_b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteConfigProvider::ResetShared();
        // Loaded first, so that a rejected text has earlier content to preserve.
        ASSERT_TRUE(RemoteConfigProvider::ApplyFallbackCsv(kCsv));
        EXPECT_EQ(RemoteConfigProvider::ApplyFallbackCsv(c.text), c.accepted);
        // Holds for rejected texts too, since the first CSV has already set it.
        EXPECT_TRUE(RemoteConfigProvider::isFromCDN);
        EXPECT_EQ(RemoteConfigProvider::GetValueFromCache(c.key), c.value);
    }
}

}  // namespace

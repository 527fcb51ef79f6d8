// The SDK's ground: its number reading, MD5 and time stamps; its configuration resource;
// its settings with the data folder's override; its saved records, where text that cannot
// be read counts as absent and is kept aside.
#include <fstream>

#include "data/codec/RecordField.h"
#include "engine/resources/Resources.h"
#include "services/Config.h"
#include "services/GameSaveData.h"
#include "services/QuorlyUtils.h"
#include "tests/services/SdkFixture.h"

namespace {

using QuorlySDK::QuorlyUtils;

struct RateRecord {
    int askedRateTime = 0;
    bool isRated = false;
    static constexpr auto Fields() {
        return std::tuple{MakeField("askedRateTime", &RateRecord::askedRateTime),
                          MakeField("isRated", &RateRecord::isRated)};
    }
};

TEST(QuorlyUtils, ReadsIntegersHashesAndStamps) {
    struct Case {
        const char* text;
        int def;
        int want;
    };
    for (const Case& c : {Case{"12", 5, 12}, Case{"12", -1, 12}, Case{" -7 ", 5, -7}, Case{"+3", 5, 3}, Case{"", 5, 5},
                          Case{"abc", 5, 5}, Case{"1.5", 5, 5}, Case{"2147483648", 5, 5}}) {
        EXPECT_EQ(QuorlyUtils::ParserInt(c.text, c.def), c.want) << c.text;
    }
    EXPECT_EQ(QuorlyUtils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(QuorlyUtils::Md5Sum("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");

    engine::CalendarClock::SetFixed(engine::CalendarClock::TimePoint(std::chrono::seconds(10)), 3600);
    EXPECT_EQ(QuorlyUtils::GetTimeStamp(true), 10);
    EXPECT_EQ(QuorlyUtils::GetTimeStamp(false), 3610) << "local wall-clock time counted as universal";
    engine::CalendarClock::UseSystem();

    EXPECT_FALSE(QuorlyUtils::IsPackageInstalled("com.any.app"));
    EXPECT_TRUE(QuorlyUtils::GetAllPackages().empty()) << "no installed-package list on the desktop";
}

TEST(SdkConfig, TakesTheResourceAndReadsAMissingKeyAsZero) {
    using QuorlySDK::Config;
    engine::Resources::SetOverride("QuorlySDKConfig/config", R"({"BannerPosition": 1, "AdOrientation": 1})");
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    Config::Init();
    EXPECT_TRUE(log.Contains("[QuorlySDK]:QuorlySDK Version:1.6.0"));
    EXPECT_TRUE(log.Contains("[QuorlySDK]:QuorlySDK configObject:1...1"));
    EXPECT_EQ(Config::BANNER_POSITION, 1);
    EXPECT_EQ(Config::AD_ORIENTATION, 1);
    EXPECT_EQ(Config::BIDDING_TIMEOUT, 0);

    // An unreadable resource leaves the values as they are.
    engine::Resources::SetOverride("QuorlySDKConfig/config", "{broken");
    Config::Init();
    EXPECT_EQ(Config::BANNER_POSITION, 1);
    engine::Resources::ClearOverrides();
    Config::Init();  // the shipped resource
    EXPECT_EQ(Config::BANNER_POSITION, 0);
    EXPECT_EQ(Config::BIDDING_TIMEOUT, 10);
    engine::Log::SetStderr(true);
}

class SdkSaved : public sdktest::SdkFixture {};

TEST_F(SdkSaved, SettingsTakeTheDataFolderOverrideAndSurviveABrokenOne) {
    auto& s = QuorlySDK::SdkSettings::Instance();
    {
        std::ofstream(dir_ / "SdkSettings.json")
            << R"({"assetHost": "https://cdn.test/", "http": {"readTimeoutMs": 42}})";
    }
    s.Load();
    EXPECT_EQ(s.AssetHost(), "https://cdn.test");
    EXPECT_EQ(s.RemoteSettingsUrl(), "https://cdn.test/remote_settings/com.marlune.solitaire.csv");
    EXPECT_EQ(s.HttpLimits().readTimeoutMs, 42);
    EXPECT_EQ(s.HttpLimits().connectTimeoutMs, 5000) << "members the override lacks keep the shipped value";
    EXPECT_EQ(s.WatchDogUrl(), "https://sdk.marlune-solitaire.invalid/watch/cat.php");

    { std::ofstream(dir_ / "SdkSettings.json") << "{not json"; }
    engine::LogCapture log;
    s.Load();
    EXPECT_TRUE(log.Contains("left out"));
    EXPECT_EQ(s.AssetHost(), "https://assets.marlune-solitaire.invalid");
    EXPECT_EQ(s.DownloadFolder(), dir_.string());
    s.Apply({{"downloadFolder", "../../elsewhere"}});
    EXPECT_EQ(s.DownloadFolder(), dir_.string()) << "downloads stay inside the data folder";
}

TEST_F(SdkSaved, AnOverrideTooBigToReadIsLeftOutForTheShippedSettings) {
    // Valid settings, padded past the bound: read whole they would move the asset host.
    {
        std::ofstream out(dir_ / "SdkSettings.json", std::ios::binary);
        out << R"({"assetHost": "https://cdn.test/"})" << std::string(QuorlySDK::SdkSettings::kMaxOverrideBytes, ' ');
    }
    auto& s = QuorlySDK::SdkSettings::Instance();
    engine::LogCapture log(engine::LogLevel::Warning);
    s.Load();
    EXPECT_TRUE(log.Contains("SdkSettings.json: larger than 1 MiB; left out"));
    EXPECT_EQ(s.AssetHost(), "https://assets.marlune-solitaire.invalid");
}

TEST_F(SdkSaved, RecordsRoundTripAndUnreadableTextReadsAsAbsentAndIsKeptAside) {
    auto& save = QuorlySDK::GameSaveData::Instance();
    EXPECT_FALSE(save.Load<RateRecord>("RateCtrlSaveDate").has_value());
    save.Save("RateCtrlSaveDate", RateRecord{3, true});
    EXPECT_EQ(save.GetData("RateCtrlSaveDate"), R"({"askedRateTime":3,"isRated":true})");
    auto back = save.Load<RateRecord>("RateCtrlSaveDate");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->askedRateTime, 3);
    EXPECT_TRUE(back->isRated);

    for (const char* bad : {"{\"askedRateTime\":", "[1,2]", "{\"askedRateTime\":\"x\"}"}) {
        SCOPED_TRACE(bad);
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetString("RateCtrlSaveDate", bad);
        engine::LogCapture log(engine::LogLevel::Error);
        EXPECT_FALSE(save.Load<RateRecord>("RateCtrlSaveDate").has_value());
        EXPECT_TRUE(log.Contains("\"RateCtrlSaveDate\""));
        EXPECT_EQ(engine::PlayerPrefs::GetString("RateCtrlSaveDate_corrupt"), bad);
        EXPECT_FALSE(save.Exist("RateCtrlSaveDate"));
    }
    // A JSON string record ("lastDT").
    save.DefaultSave("lastDT", std::string("12/28/2026 10:00:00"));
    EXPECT_EQ(save.GetData("lastDT"), "\"12/28/2026 10:00:00\"");
    EXPECT_EQ(save.Load<std::string>("lastDT"), "12/28/2026 10:00:00");
}

}  // namespace

// The cross-promotion and the promoted apps' reward board against the loopback host: the
// configuration read, every file fetched once and then read from the cache, the weighted
// choice, refused file names and links, entries that leave the promotion off, and the
// board's records across runs.
#include "services/SelfAd.h"

#include <fstream>
#include <vector>

#include "engine/platform/Native.h"
#include "engine/singleton/Singleton.h"
#include "services/AdRewardBoard.h"
#include "services/AssetDownloader.h"
#include "services/Config.h"
#include "services/GameSaveData.h"
#include "services/QuorlyUtils.h"
#include "services/SdkMessenger.h"
#include "services/SdkLinks.h"
#include "services/AdConfig.h"
#include "services/AdSdk.h"
#include "services/RemoteConfigProvider.h"
#include "services/SdkDialogs.h"
#include "services/SelfAdWrapper.h"
#include "services/WatchDog.h"
#include "tests/services/SdkFixture.h"
#include "tests/support/PromoArt.h"

namespace {

using QuorlySDK::AdRewardBoard;
using QuorlySDK::AdRewardSave;
using QuorlySDK::SelfAd;
using QuorlySDK::SelfAdIconPtr;

constexpr const char* kStore = "https://store.marlune-solitaire.invalid/app?id=";

std::string App(const std::string& id, const std::string& title, int priority, const std::string& pics) {
    return R"({"url": ")" + std::string(kStore) + id + R"(", "priority": )" + std::to_string(priority) +
           R"(, "id": ")" + id + R"(", "title": ")" + title + R"(", "desc": "A calm little game", "reward": 50,)" +
           R"( "portrait_pic": [)" + pics + "]}";
}

class Promotion : public sdktest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        ApplySettings();
        QuorlySDK::QuorlyUtils::allInstalledPackages.clear();
        const std::uint32_t colours[] = {0x2E8BC0, 0xF2A541, 0x3FB58F, 0xC05A8B};
        int i = 0;
        for (const char* name : {"reef.png", "kelp.png", "tide.png", "shell.png"})
            host_.Set(std::string("/remote_config/icon/") + name, {200, promotest::PromoPng(64, 64, colours[i++])});
        i = 0;
        for (const char* name : {"reef_p1.png", "reef_p2.png", "kelp_p1.png", "tide_p1.png"})
            host_.Set(std::string("/remote_config/pic/") + name, {200, promotest::PromoPng(90, 160, colours[i++])});
        engine::Native::SetUrlOpener([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
        downloaded_ = QuorlySDK::SdkMessenger::Bus().On<SelfAdIconPtr>(
            "AD_ICON_DOWNLOAD_COMPLETED",
            [this](const SelfAdIconPtr& icon) { downloadedIcons_.push_back(icon->icon); });
    }
    void TearDown() override {
        QuorlySDK::SdkMessenger::Bus().Clear();
        engine::Native::SetUrlOpener(nullptr);
        QuorlySDK::QuorlyUtils::allInstalledPackages.clear();
        SdkFixture::TearDown();
    }
    void ApplySettings() {
        QuorlySDK::SdkSettings::Instance().Apply(
            {{"http",
              {{"connectTimeoutMs", 500}, {"readTimeoutMs", 250}, {"totalTimeoutMs", 500}, {"maxBodyBytes", 65536}}},
             {"assetHost", host_.Url("")}});
    }
    // The next run of the app: the single instances are made again, files and saved
    // values stay.
    void Restart() {
        engine::Routines::StopAll();
        engine::SingletonRegistry::ResetAll();
        ApplySettings();
    }
    void Serve(const std::string& conf) { host_.Set("/remote_config/conf/normal.conf", {200, conf}); }
    // Reads the configuration and waits until every file request has ended and the board is filled.
    void Read() {
        SelfAd::Instance().Init("", "", "");
        ASSERT_TRUE(Pump([] {
            auto& d = QuorlySDK::AssetDownloader::Instance();
            return d.taskList().empty() && !d.isRunning() && engine::Routines::RunningCount(&SelfAd::Instance()) == 0 &&
                   engine::Routines::RunningCount(&AdRewardBoard::Instance()) == 0;
        }));
    }
    static std::string ThreeApps() {
        return R"({"show": "true", "icon": ["reef.png,1,com.marlune.reef", "kelp.png,2,com.marlune.kelp", "tide.png,3"],)"
               R"( "app": [)" +
               App("com.marlune.reef", "Reef Puzzle", 1, R"("reef_p1.png,1", "reef_p2.png,3")") + ", " +
               App("com.marlune.kelp", "Kelp Garden", 2, R"("kelp_p1.png")") + ", " +
               App("com.marlune.tide", "Tide Mahjong", 3, R"("tide_p1.png,2")") + "]}";
    }
    std::vector<std::string> opened_;
    std::vector<std::string> downloadedIcons_;
    engine::ListenerId downloaded_ = 0;
};

// A remote provider answering the ad configuration's own options.
class OwnOptsRemote : public QuorlySDK::RemoteConfigProvider {
public:
    explicit OwnOptsRemote(std::string opts) : opts_(std::move(opts)) { ready = true; }
    std::string GetValue(const std::string& key) override { return key == "own_opts" ? opts_ : std::string(); }

private:
    std::string opts_;
};

TEST_F(Promotion, TheOwnProviderStartsThePromotionAndShowsItAsItsInterstitial) {
    using Ev = QuorlySDK::AdBase::AdEvent;
    // The configuration's own options name where the promotion comes from.
    host_.Set("/promo/other.conf", {200, ThreeApps()});
    QuorlySDK::AdConfig conf;
    conf.remoteConfig = std::make_shared<OwnOptsRemote>("conf=" + host_.Url("/promo/other.conf"));
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    QuorlySDK::SelfAdWrapper own;
    std::vector<Ev> events;
    own.Init(canvas, &conf, true, [&](QuorlySDK::AdBase*, Ev e) { events.push_back(e); });
    EXPECT_EQ(own.ToString(), "own");
    EXPECT_EQ(SelfAd::Instance().mConfUrl, host_.Url("/promo/other.conf"));
    EXPECT_EQ(SelfAd::Instance().mIconUrl, host_.Url("/remote_config/icon/"));
    EXPECT_FALSE(own.IsInterstitalLoaded());
    ASSERT_TRUE(Pump([&] { return own.IsInterstitalLoaded(); }));
    EXPECT_FALSE(own.IsBannerLoaded());

    // A missing unit shows nothing; each shown one reports its opening and, once its
    // dialog has closed, its closing; the next interstitial gets a new dialog.
    own.ShowInterstitial(std::nullopt);
    EXPECT_TRUE(events.empty());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        events.clear();
        own.ShowInterstitial();
        QuorlySDK::SelfAdInterstitial* dialog = own.interstitial();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->transform()->parent(), canvas->transform());
        ASSERT_TRUE(dialog->adUnit());
        EXPECT_NE(dialog->adUnit()->url.find("%2Cinterstitial"), std::string::npos);
        EXPECT_EQ(events, std::vector<Ev>{Ev::ad_will_open});
        Frames(2);
        EXPECT_TRUE(dialog->GetDialogActiveSelf());
        dialog->Close();
        Frames(3);
        EXPECT_EQ(events, (std::vector<Ev>{Ev::ad_will_open, Ev::ad_closed}));
        EXPECT_EQ(own.interstitial(), nullptr);
    }

    // The mediation's quit: the dialog with a promoted app while the promotion runs,
    // otherwise the plain quit window, whose exit sends the app to the background.
    QuorlySDK::AdSdk& sdk = QuorlySDK::AdSdk::Instance();
    sdk.canvasGo = canvas;
    QuorlySDK::WatchDog::Instance().isInit = true;
    int minimised = 0;
    engine::Native::SetBackSender([&] { return ++minimised > 0; });
    QuorlySDK::UIQuitWindow::sentToBack = [&sdk] { sdk.SentToBack(); };
    struct Case {
        bool started, dog, promoted;
    };
    for (const Case& c : std::vector<Case>{{true, false, true}, {false, false, false}, {true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.started << c.dog);
        sdk.showSelfAd = c.started;
        QuorlySDK::WatchDog::Instance().isDog = c.dog;
        sdk.ShowQuit();
        Frames(2);
        auto* promoted = canvas->GetComponentInChildren<QuorlySDK::SelfAdQuitDialog>();
        auto* plain = canvas->GetComponentInChildren<QuorlySDK::UIQuitWindow>();
        EXPECT_EQ(promoted != nullptr, c.promoted);
        EXPECT_EQ(plain != nullptr, !c.promoted);
        if (plain) {
            plain->Exit();
            Frames(3);
            EXPECT_EQ(minimised, 1);
            minimised = 0;
        }
        for (auto* d : canvas->GetComponentsInChildren<QuorlySDK::UIDialog>(true))
            engine::GameObject::Destroy(d->gameObject());
        Frames(1);
    }
    QuorlySDK::WatchDog::Instance().isDog = false;
    QuorlySDK::UIQuitWindow::sentToBack = nullptr;
    engine::Native::SetBackSender(nullptr);
    {
        // With no window the call only says so.
        engine::LogCapture log;
        EXPECT_FALSE(engine::Native::SendToBack());
        EXPECT_TRUE(log.Contains("SendToBack: no window to minimise"));
    }
    engine::GameObject::Destroy(canvas);
}

TEST(PromotionChoice, PrioritiesShareTheDrawInProportion) {
    struct Case {
        std::vector<int> priorities;
        int r;
        int expected;  // -1: nothing chosen
    };
    const std::vector<Case> cases = {
        {{1, 2, 3}, 0, 0}, {{1, 2, 3}, 1, 1}, {{1, 2, 3}, 2, 1}, {{1, 2, 3}, 3, 2},
        {{1, 2, 3}, 4, 2}, {{1, 2, 3}, 5, 2}, {{0, 5}, 0, 1},    {{0, 5}, 4, 1},
        {{5, 0}, 4, 0},    {{0, 0}, 0, -1},   {{}, 0, -1},       {{-4, 2}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r=" << c.r << " of " << testing::PrintToString(c.priorities));
        const auto got = SelfAd::WeightedIndex(c.priorities, c.r);
        EXPECT_EQ(got ? static_cast<int>(*got) : -1, c.expected);
    }
    // The random draw follows the same shares.
    std::vector<int> counts(3, 0);
    for (int i = 0; i < 6000; ++i) ++counts[*SelfAd::WeightedRandom({1, 2, 3})];
    EXPECT_NEAR(counts[0], 1000, 150);
    EXPECT_NEAR(counts[1], 2000, 200);
    EXPECT_NEAR(counts[2], 3000, 200);
}

TEST_F(Promotion, TheConfigurationIsReadAndEveryFileIsFetchedOnceThenCached) {
    Serve(ThreeApps());
    Read();
    SelfAd& ad = SelfAd::Instance();
    ASSERT_TRUE(ad.inited);
    ASSERT_EQ(ad.selfAdIconList.size(), 3u);
    EXPECT_EQ(ad.selfAdIconList[1]->priority, 2);
    EXPECT_EQ(ad.selfAdIconList[1]->id, "com.marlune.kelp");
    EXPECT_EQ(ad.selfAdIconList[2]->id, "");
    ASSERT_EQ(ad.selfAdUnitList.size(), 3u);
    EXPECT_EQ(ad.selfAdUnitList[0]->assetsPortrait.size(), 2u);
    EXPECT_EQ(ad.selfAdUnitList[0]->assetsPortrait[1]->priority, 3);
    EXPECT_EQ(ad.selfAdUnitList[1]->assetsPortrait[0]->priority, 1);
    EXPECT_TRUE(ad.IsShowAd());
    for (const auto& icon : ad.selfAdIconList) {
        EXPECT_TRUE(icon->isLoaded);
        EXPECT_EQ(icon->iconUrl,
                  QuorlySDK::AssetDownloader::Instance().CacheFilePath(host_.Url("/remote_config/icon/" + icon->icon)));
    }
    EXPECT_EQ(downloadedIcons_, (std::vector<std::string>{"reef.png", "kelp.png", "tide.png"}));
    EXPECT_EQ(host_.Hits("/remote_config/icon/reef.png"), 1);
    EXPECT_EQ(host_.Hits("/remote_config/pic/reef_p2.png"), 1);

    // A needed app id keeps only the icons whose app is loaded (and those without an id).
    const SelfAdIconPtr kelp = ad.GetRandomIcon("com.marlune.kelp", true);
    ASSERT_TRUE(kelp);
    EXPECT_EQ(kelp->icon, "kelp.png");
    const auto unit = ad.GetAvaiableAd(*kelp, false);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->assetName, "kelp_p1.png");
    EXPECT_EQ(unit->url,
              std::string(kStore) +
                  "com.marlune.kelp&referrer=utm_source%3Dcom.marlune.solitaire%26utm_campaign%3Dkelp_p1.png%"
                  "2Ckelp.png");

    // The next run reads the files from the cache: no request, no download notice.
    Restart();
    downloadedIcons_.clear();
    const int before = host_.TotalHits();
    Read();
    EXPECT_TRUE(SelfAd::Instance().IsShowAd());
    EXPECT_EQ(host_.TotalHits(), before + 1);  // the configuration only
    EXPECT_TRUE(downloadedIcons_.empty());
}

TEST_F(Promotion, RefusedFileNamesAreNeverFetchedAndRefusedLinksNeverOpened) {
    Serve(R"({"show": "true", "icon": ["../reef.png", "x/kelp.png", "a\\b.png", "http:tide.png", "q.png?x=1",)"
          R"( "f.png#top", "reef.png"],)"
          R"( "app": [{"url": "https://elsewhere.example/app?id=com.marlune.reef", "priority": 1,)"
          R"( "id": "com.marlune.reef", "portrait_pic": ["../../reef_p1.png", "reef_p2.png"]}]})");
    engine::LogCapture log;
    Read();
    SelfAd& ad = SelfAd::Instance();
    ASSERT_EQ(ad.selfAdIconList.size(), 1u);
    EXPECT_EQ(ad.selfAdIconList[0]->icon, "reef.png");
    ASSERT_EQ(ad.selfAdUnitList[0]->assetsPortrait.size(), 1u);
    EXPECT_TRUE(log.Contains("refused icon file name: ../reef.png"));
    EXPECT_TRUE(log.Contains("refused picture file name: ../../reef_p1.png"));
    EXPECT_EQ(host_.TotalHits(), 3);  // the configuration, one icon, one picture

    auto unit = ad.GetAvaiableAd("interstitial", false);
    ASSERT_TRUE(unit);
    auto* dialog = QuorlySDK::UIDialog::Create<QuorlySDK::SelfAdInterstitial>(nullptr);
    ASSERT_TRUE(dialog);
    dialog->SetAd(*unit);
    dialog->ShowAdInterstitial();
    EXPECT_TRUE(dialog->uiAdImage->texture);
    dialog->OnAdClick();
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(log.Contains("refused to open link: https://elsewhere.example/app?id=com.marlune.reef&referrer="));

    // An allowed store link opens with its referrer.
    ad.selfAdUnitList[0]->url = std::string(kStore) + "com.marlune.reef";
    dialog->SetAd(*ad.GetAvaiableAd("interstitial", false));
    dialog->OnAdClick();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].rfind(std::string(kStore) + "com.marlune.reef&referrer=utm_source%3D", 0), 0u);
}

TEST_F(Promotion, AnEntryThatCannotBeReadLeavesThePromotionOff) {
    const std::string ok = App("com.marlune.reef", "Reef Puzzle", 1, R"("reef_p1.png")");
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"icon priority", R"({"show": "true", "icon": ["reef.png,high"], "app": [)" + ok + "]}"},
        {"picture priority", R"({"show": "true", "icon": ["reef.png"], "app": [)" +
                                 App("com.marlune.reef", "Reef", 1, R"("reef_p1.png,1.5")") + "]}"},
        {"app priority", R"({"show": "true", "icon": ["reef.png"], "app": [{"id": "a", "priority": "2"}]})"},
        {"show True", R"({"show": "True", "icon": ["reef.png"], "app": [)" + ok + "]}"},
        {"not JSON", "{show: true"},
    };
    for (const auto& [name, conf] : cases) {
        SCOPED_TRACE(name);
        Serve(conf);
        Read();
        EXPECT_FALSE(SelfAd::Instance().inited);
        EXPECT_FALSE(SelfAd::Instance().IsShowAd());
        EXPECT_FALSE(AdRewardBoard::Instance().inited);
        EXPECT_FALSE(QuorlySDK::GameSaveData::Instance().Exist("AdRewardSave"));
        Restart();
    }
}

TEST_F(Promotion, TheRewardBoardKeepsOneRecordPerAppAcrossRuns) {
    Serve(ThreeApps());
    Read();
    auto ids = [](const std::vector<AdRewardSave>& list) {
        std::vector<std::string> out;
        for (const auto& r : list) out.push_back(r.appId);
        return out;
    };
    AdRewardBoard& board = AdRewardBoard::Instance();
    ASSERT_TRUE(board.inited);
    ASSERT_EQ(ids(board.GetAdRewardList()),
              (std::vector<std::string>{"com.marlune.reef", "com.marlune.kelp", "com.marlune.tide"}));
    const AdRewardSave& kelp = (*board.adRewardSave)[1];
    EXPECT_EQ(kelp.state, AdRewardSave::APP_STATE_NOT_INTALL);
    EXPECT_EQ(kelp.url, std::string(kStore) + "com.marlune.kelp&utm_source=com.marlune.solitaire&utm_campaign=more");
    EXPECT_EQ(kelp.icon, SelfAd::Instance().selfAdIconList[1]->iconUrl);
    EXPECT_EQ(kelp.reward, 50);
    board.SetRewardGot("com.marlune.tide");

    // Next run: the kelp app was installed meanwhile and a fourth app is promoted.
    Restart();
    QuorlySDK::QuorlyUtils::allInstalledPackages = {"com.marlune.kelp"};
    ASSERT_TRUE(AdRewardBoard::Instance().adRewardSave);
    EXPECT_EQ((*AdRewardBoard::Instance().adRewardSave)[1].state, AdRewardSave::APP_STATE_INSTALLED);
    std::string four = ThreeApps();
    four.insert(four.rfind(']'), ", " + App("com.marlune.shell", "Shell Sort", 1, R"("tide_p1.png")"));
    Serve(four);
    Read();
    const auto& all = *AdRewardBoard::Instance().adRewardSave;
    EXPECT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].appId, "com.marlune.shell");
    EXPECT_EQ(all[3].state, AdRewardSave::APP_STATE_REWARED);
    EXPECT_EQ(ids(AdRewardBoard::Instance().GetAdRewardList()),
              (std::vector<std::string>{"com.marlune.shell", "com.marlune.reef", "com.marlune.kelp"}));

    // An icon notice for an app without a record changes nothing.
    const std::string saved = QuorlySDK::GameSaveData::Instance().GetData("AdRewardSave");
    auto stranger = std::make_shared<QuorlySDK::SelfAdIconData>("http://x/", "y.png", 1, "com.other.app");
    QuorlySDK::SdkMessenger::Bus().Broadcast<SelfAdIconPtr>("AD_ICON_DOWNLOAD_COMPLETED", stranger);
    EXPECT_EQ(QuorlySDK::GameSaveData::Instance().GetData("AdRewardSave"), saved);
}

}  // namespace

namespace {

TEST_F(Promotion, OnlyAllowedSchemesAndHostsOpenAndOnlyPlainNamesAreFiles) {
    using QuorlySDK::SdkLinks;
    const std::vector<std::pair<std::string, bool>> links = {
        {"market://details?id=com.marlune.reef", true},
        {"https://store.marlune-solitaire.invalid/app?id=x", true},
        {"HTTPS://Store.Marlune-Solitaire.invalid:443/app", true},
        {"market://search?q=reef", false},
        {"http://store.marlune-solitaire.invalid/app", false},
        {"https://store.marlune-solitaire.invalid.evil.example/app", false},
        {"https://store.marlune-solitaire.invalid@evil.example/app", false},
        {"https://evil.example/?https://store.marlune-solitaire.invalid", false},
        {"javascript:alert(1)", false},
        {"https://store.marlune-solitaire.invalid/a b", false},
        {"", false},
    };
    for (const auto& [url, allowed] : links) EXPECT_EQ(SdkLinks::IsAllowed(url), allowed) << url;
    const std::vector<std::pair<std::string, bool>> names = {
        {"reef_p1.png", true}, {"", false},        {"..", false},      {"a..b.png", false},   {"a/b.png", false},
        {"a\\b.png", false},   {"a.png?x", false}, {"a.png#x", false}, {"file:a.png", false}, {"a b.png", false},
    };
    for (const auto& [name, plain] : names) EXPECT_EQ(SdkLinks::IsPlainFileName(name), plain) << name;
}

TEST_F(Promotion, PicturesAreDecodedOnlyWithinTheirBounds) {
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    };
    const std::vector<Case> cases = {
        {"fits", promotest::PromoPng(120, 200, 0x3FB58F), true},
        {"too wide", promotest::PromoPng(2100, 4, 0x3FB58F), false},
        {"no PNG", "GIF89a not a picture at all, just text", false},
        {"too many bytes", std::string(70000, 'x'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir_ / (std::string(c.name) + ".png")).string();
        std::ofstream(path, std::ios::binary) << c.bytes;
        std::string error;
        const auto texture = QuorlySDK::LoadPromotionPicture("file:///" + path.substr(1), error);
        EXPECT_EQ(texture != nullptr, c.loads) << error;
        EXPECT_EQ(error.empty(), c.loads);
    }
}

}  // namespace

namespace {

TEST_F(Promotion, LandscapeAppsUseTheLandscapePicturesOnly) {
    QuorlySDK::Config::AD_ORIENTATION = 1;
    Serve(R"({"show": "true", "icon": ["reef.png"], "app": [{"url": "https://store.marlune-solitaire.invalid/a",)"
          R"( "priority": 1, "id": "com.marlune.reef", "portrait_pic": ["reef_p1.png"],)"
          R"( "lanscape_pic": ["reef_p2.png,4"]}]})");
    Read();
    QuorlySDK::Config::AD_ORIENTATION = 0;
    const auto& pics = SelfAd::Instance().selfAdUnitList.at(0)->assetsPortrait;
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(pics[0]->assetName, "reef_p2.png");
    EXPECT_EQ(pics[0]->priority, 4);
    EXPECT_EQ(host_.Hits("/remote_config/pic/reef_p1.png"), 0);
}

}  // namespace

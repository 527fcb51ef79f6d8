/*
 * Runs the ad mediation: it waits for the remote configuration, starts the providers named there,
 * and picks among the loaded ones by priority when a video, interstitial or banner is asked for.
 * InitAds must come first, since those requests show nothing until the configuration is read.
 * Providers report through OnAdEvent, which passes events to the message bus a frame later and
 * runs the video's reward callback. The methods share adConfig, adList and videoShowing_, and
 * delayed work checks the alive_ token before it touches them.
 */
#include "services/AdSdk.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "engine/platform/Native.h"
#include "engine/platform/Paths.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "services/AdConfig.h"
#include "services/Config.h"
#include "services/AdRewardBoard.h"
#include "services/DataGDPRConfirm.h"
#include "services/GameSaveData.h"
#include "services/QuorlyUtils.h"
#include "services/SdkDialogs.h"
#include "services/SdkLinks.h"
#include "services/SdkMessenger.h"
#include "services/SdkSettings.h"
#include "services/SelfAd.h"
#include "services/SelfAdWrapper.h"
#include "services/UIDialog.h"
#include "services/WatchDog.h"

namespace QuorlySDK {

using AdEvent = AdBase::AdEvent;

namespace {

// Waits at least one frame, so `fn` never runs inside the call that started it. What `fn` captures
// by pointer must still exist after the wait, which is why the callers here capture a token as
// well.
engine::Routine Later(double seconds, std::function<void()> fn) {
    if (seconds > 0) co_await engine::Wait::Seconds(seconds);
    else co_await engine::Wait::NextFrame();
    fn();
}

// The first value of `key` among the pairs, if any.
std::optional<std::string> First(const AdConfig::Opts& opts, const std::string& key) {
    // The first of several equal keys wins; ReadAppOpts walks the pairs itself and lets the last
    // one win.
    for (const auto& [k, v] : opts)
        if (k == key) return v;
    return std::nullopt;
}

}  // namespace

AdSdk::AdSdk() = default;
AdSdk::~AdSdk() = default;

// Decided by the settings, not by the build: without an "adPlatform" entry the answer is false and
// InitAds starts no provider.
bool AdSdk::IsMobilePlatform() {
    const std::string platform = SdkSettings::Instance().Text("adPlatform", "desktop");
    return platform == "android" || platform == "iphone";
}

bool AdSdk::IsRedirectAllowed(const std::string& url) { return SdkLinks::AllowList("redirectAllowList").Allows(url); }

// True means the caller must stop. Only the log is written here; whether the cancel event is sent
// is up to the caller, and the banner and menu video paths do not send it.
bool AdSdk::WatchDogBad(const char* what) {
    if (!WatchDog::Instance().isDog) return false;
    QuorlyUtils::Log(std::string(what) + "WatchDog is bad state: True");
    return true;
}

// The show methods return nothing, so this event is how a requester learns that no ad will come.
void AdSdk::Refuse() { SdkMessenger::Bus().Broadcast(MESSAGE_ADSDK_CANCEL_EVENT); }

bool AdSdk::IsVideoReady() {
    for (auto& ad : adList)
        if (ad->IsVideoLoaded()) return true;
    return false;
}

// Weighted draw among the loaded providers. With priorities 30 and 70 the running totals are 30
// and 100: a draw of 0 to 29 picks the first, 30 to 99 the second. A loaded provider with priority
// 0 adds nothing to the total and is never picked.
AdBase* AdSdk::ChooseProvider(bool video, const std::function<std::int64_t(std::int64_t)>& draw) {
    std::vector<std::pair<std::int64_t, AdBase*>> totals;
    // Summed in 64 bits, because several large int priorities could overflow an int.
    std::int64_t total = 0;
    for (auto& ad : adList) {
        const bool loaded = video ? ad->IsVideoLoaded() : ad->IsInterstitalLoaded();
        const int priority = video ? ad->priorityVideo : ad->priorityInterstitial;
        if (loaded) {
            total += priority;
            totals.emplace_back(total, ad.get());
        }
        QuorlyUtils::Log("AdSdk " + ad->ToString() + " loaded " + (loaded ? "True" : "False") + " priority " +
                         std::to_string(priority) + " total " + std::to_string(total));
    }
    std::reverse(totals.begin(), totals.end());
    // Reached when nothing is loaded or the priorities add up to nothing; it also keeps the
    // remainder below from dividing by zero.
    if (total <= 0) return nullptr;
    std::int64_t r = 0;
    if (draw) {
        // A supplied draw must return 0 to total - 1; a result of total or more picks nobody.
        r = draw(total);
    } else if (total <= INT32_MAX) {
        r = engine::Random::Range(0, static_cast<int>(total));
    } else {
        // The total no longer fits the int range call, so two 32-bit draws are joined into one
        // 64-bit number.
        const std::uint64_t bits =
            (static_cast<std::uint64_t>(engine::Random::NextUInt()) << 32) | engine::Random::NextUInt();
        r = static_cast<std::int64_t>(bits % static_cast<std::uint64_t>(total));
    }
    AdBase* chosen = nullptr;
    // Goes from the largest running total down and keeps the last one still above the draw, which
    // is the smallest such total. With totals 30 and 100 and a draw of 30, the second is kept and
    // the loop stops at 30.
    for (const auto& [running, ad] : totals) {
        if (running <= r) break;
        chosen = ad;
    }
    return chosen;
}

// The refusals come before the callback is stored, so a refused request cannot replace the
// callback of the video on screen.
void AdSdk::ShowRewardedVideo(std::function<void()> videoFinishCallback) {
    if (WatchDogBad("")) return Refuse();
    if (!adConfig || !adConfig->isInit || !adConfig->showRewardedVideo) return Refuse();
    // Lets showVideoTimes + 1 videos start in a run (a cap of 0 still lets one through);
    // kept as the configured caps are tuned against this count.
    if (PopVideoTimes > adConfig->showVideoTimes) return Refuse();
    if (videoShowing_) {
        // One video at a time: the one on screen keeps its caller's reward.
        QuorlyUtils::Log("AdSdk a rewarded video is on screen, request refused");
        return Refuse();
    }
    AdBase* ad = ChooseProvider(true);
    if (!ad) return Refuse();
    if (mute) ad->SetMute();
    rewardedVideoFinishCallback = std::move(videoFinishCallback);
    // The provider must raise ad_will_open inside the call below, where OnAdEvent sets this flag
    // at once; the check after the call depends on that.
    willOpenSeen_ = false;
    ad->ShowRewardedVideo();
    // A provider whose video turned out not to be showable puts nothing on screen: the
    // callback must not wait for it and pay a later video's reward to this caller.
    if (!willOpenSeen_) {
        rewardedVideoFinishCallback = nullptr;
        return Refuse();
    }
    // Counted only once the video is known to open, so refused requests do not use up the cap.
    ++PopVideoTimes;
    videoShowing_ = ad;
    SdkMessenger::Bus().Broadcast<AdBase*, AdEvent>(MESSAGE_ADSDK_EVENT, ad, AdEvent::rewardvideo_opened);
}

bool AdSdk::CanShowInterstitial(int times) {
    if (WatchDog::Instance().isDog) {
        QuorlyUtils::Log("AdSdk WatchDog is bad");
        Refuse();
        return false;
    }
    if (!adConfig || !adConfig->isInit || !adConfig->showInterstitial) {
        QuorlyUtils::Log("AdSdk IsAdConfInited false");
        Refuse();
        return false;
    }
    // An interval of 3 lets times 0, 3 and 6 through. Zero or less blocks them all and keeps the
    // remainder from dividing by zero.
    if (adConfig->showInterval <= 0 || times % adConfig->showInterval != 0) {
        QuorlyUtils::Log("AdSdk times not match");
        return false;
    }
    // With ad_after_rate set to 1, interstitials wait until the player has rated.
    if (adAfterRate == 1 && !RateController::Instance().rated()) {
        QuorlyUtils::Log("AdSdk RateController false");
        Refuse();
        return false;
    }
    if (adList.empty()) {
        QuorlyUtils::Log("AdSdk adList.Count is zero");
        Refuse();
        return false;
    }
    return true;
}

void AdSdk::ShowSmartInterstitial(int times) {
    QuorlyUtils::Log("AdSdk ShowSmartInterstitial");
    if (!CanShowInterstitial(times)) return Refuse();
    QuorlyUtils::Log("AdSdk CanShowInterstitial");
    ShowInterstitial();
}

// Can be called without CanShowInterstitial, so it checks the watchdog, the configuration and the
// rating itself. Only the interval is not checked here.
void AdSdk::ShowInterstitial() {
    if (WatchDogBad("AdSdk ")) return Refuse();
    if (!adConfig || !adConfig->isInit || !adConfig->showInterstitial) {
        QuorlyUtils::Log("AdSdk IsAdConfInited false");
        return Refuse();
    }
    if (adAfterRate == 1 && !RateController::Instance().rated()) {
        QuorlyUtils::Log("AdSdk RateController false");
        return Refuse();
    }
    AdBase* chosen = ChooseProvider(false);
    if (!chosen) return Refuse();
    QuorlyUtils::Log("AdSdk ShowInterstitial");
    // A random pause of up to `delay` seconds; with 0 the ad still waits for the next frame.
    const double wait = adConfig->delay <= 0 ? 0 : engine::Random::Range(0.0f, static_cast<float>(adConfig->delay));
    std::weak_ptr<int> alive = alive_;
    // The provider is held by the list for the run; the token guards a reset between.
    engine::Routines::Start(nullptr, Later(wait, [this, alive, chosen] {
                                if (alive.expired()) return;
                                if (mute) chosen->SetMute();
                                // Hearers get the opened event before the provider is called,
                                // whereas for a video it goes out after the provider's call.
                                SdkMessenger::Bus().Broadcast<AdBase*, AdEvent>(MESSAGE_ADSDK_EVENT, chosen,
                                                                                AdEvent::interstitial_opened);
                                chosen->ShowInterstitial();
                            }));
}

// Providers may call this from inside their own show call. All but the flag is put off to the next
// frame, so hearers and the reward callback do not run in the middle of ShowRewardedVideo.
void AdSdk::OnAdEvent(AdBase* provider, AdEvent event) {
    // Set at once, because ShowRewardedVideo reads it as soon as the provider's call returns.
    if (event == AdEvent::ad_will_open) willOpenSeen_ = true;
    std::weak_ptr<int> alive = alive_;
    engine::Routines::Start(nullptr, Later(0, [this, alive, provider, event] {
                                if (alive.expired()) return;
                                SdkMessenger::Bus().Broadcast<AdBase*, AdEvent>(MESSAGE_ADSDK_EVENT, provider, event);
                                const bool videoOver =
                                    event == AdEvent::rewardvideo_finished || event == AdEvent::rewardvideo_closed ||
                                    event == AdEvent::rewardvideo_failed || event == AdEvent::ad_closed;
                                // Past the finish's callback below: a request made before it ran is still refused.
                                struct Over {
                                    AdSdk* self;
                                    AdBase* provider;
                                    bool over;
                                    ~Over() {
                                        // Only the provider of the video on screen clears the
                                        // mark; a closing event from another provider leaves it.
                                        // As a destructor, this runs on the early return as well
                                        // as after the callback.
                                        if (over && self->videoShowing_ == provider) self->videoShowing_ = nullptr;
                                    }
                                } done{this, provider, videoOver};
                                if (event != AdEvent::rewardvideo_finished) return;
                                if (rewardedVideoFinishCallback) {
                                    // Taken out and cleared before it is called, so it runs once
                                    // even if the call leads back into this class.
                                    auto cb = std::move(rewardedVideoFinishCallback);
                                    rewardedVideoFinishCallback = nullptr;
                                    cb();
                                } else {
                                    // No callback was given, as with the menu video, so the
                                    // completion is announced on the bus instead.
                                    SdkMessenger::Bus().Broadcast(MESSAGE_REWARDED_VIDEO_COMPLETE);
                                }
                            }));
}

// The wish is kept even when no banner is loaded yet, so a later BannerChoice, such as the one in
// OnResume, can still fulfil it.
void AdSdk::ShowBanner() {
    showBanner = true;
    BannerChoice();
}

void AdSdk::HideBanner() {
    showBanner = false;
    DoHideBanner();
}

// Leaves `showBanner` alone: OnPause hides the banner through here and OnResume brings it back
// because the wish still stands.
void AdSdk::DoHideBanner() {
    if (!currentBanner) return;
    currentBanner->HideBanner();
    currentBanner = nullptr;
}

// Picks the loaded banner with the highest priority; on a tie the earlier one in the list stays.
// With 5, 8 and 8 the second provider wins.
void AdSdk::BannerChoice() {
    if (WatchDogBad("AdSdk banner ")) return;
    if (!adConfig || !adConfig->isInit || !adConfig->showBanner || !showBanner) return;
    AdBase* best = nullptr;
    for (auto& ad : adList) {
        if (!ad->IsBannerLoaded()) {
            QuorlyUtils::Log("AdSdk " + ad->ToString() + " banner not loaded, LoadBannerAgain!");
            continue;
        }
        if (!best || ad->priorityBanner > best->priorityBanner) best = ad.get();
    }
    if (!best) return;
    QuorlyUtils::Log("AdSdk Refresh banner!");
    // Providers are compared by name. The old banner is hidden before the new one is shown, so two
    // are not up together; the same provider is simply told to show again.
    if (!currentBanner || currentBanner->ToString() != best->ToString()) {
        QuorlyUtils::Log("AdSdk Hide Current banner!");
        DoHideBanner();
    }
    currentBanner = best;
    best->ShowBanner();
}

void AdSdk::InitWidgets(engine::GameObject* go) {
    canvasGo = go;
    QuorlyUtils::GetAllPackages();
}

void AdSdk::InitAds(engine::GameObject* go) {
    canvasGo = go;
    // The start-up runs once; a later call only moves the existing providers to the new canvas.
    if (isAdInited) {
        QuorlyUtils::Log("AdSdk Already init ads!");
        for (auto& ad : adList) ad->ChangeParent(go);
        return;
    }
    isAdInited = true;
    // Both clocks start now, so the resume interval is measured from here until the first pause.
    pauseDT = lastDT = engine::CalendarClock::Now();
    // Leaves adConfig null, which the other methods take as "not configured" and answer with a
    // refusal or a default.
    if (!IsMobilePlatform()) {
        QuorlyUtils::Log("AdSdk ads are served only on the phone platforms");
        return;
    }
    adConfig = std::make_unique<AdConfig>();
    adConfig->Init();
    // The routine outlives this call, so the lambda below captures nothing and gets what it needs
    // as parameters, which the routine keeps. An expired token means the instance must not be
    // touched.
    std::weak_ptr<int> alive = alive_;
    // The configuration wait: every 0.1 s, for as long as the run lasts.
    auto wait = [](AdSdk* self, std::weak_ptr<int> token) -> engine::Routine {
        while (!token.expired() && !(self->adConfig && self->adConfig->isInit)) co_await engine::Wait::Seconds(0.1);
        if (token.expired()) co_return;
        if (self->IsForceRedirect()) {
            // Unescaped before the check, so the allow list judges the same text that is opened.
            const std::string url = UrlUnescape(self->GetRedirectUrl());
            if (!url.empty()) {
                if (IsRedirectAllowed(url)) engine::Native::OpenURL(url);
                else QuorlyUtils::Log("AdSdk redirect refused, address not allowed: " + url);
            }
        }
        if (!self->IsSkipAd()) {
            // Bidding gets a limited time: the wait ends when it is ready or when the 0.1 s steps
            // add up to the timeout, and the providers start either way.
            double waited = 0;
            while (AdConfig::hasAdmobBidding && !AdConfig::admobBiddingReady && waited < Config::BIDDING_TIMEOUT) {
                co_await engine::Wait::Seconds(0.1);
                if (token.expired()) co_return;
                waited += 0.1;
            }
            self->StartProviders();
        }
        // Read even when skip_ad holds the providers back, since the menu switch and contact
        // address do not depend on ads.
        self->ReadAppOpts();
    };
    engine::Routines::Start(nullptr, wait(this, alive));
}

void AdSdk::StartProviders() {
    // Read once for the whole list; an answer given later reaches the running providers through
    // ApplyConsent.
    const bool consent = ConsentForProviders();
    auto run = [](AdSdk* self, std::weak_ptr<int> token, bool consent) -> engine::Routine {
        // A copy, because the loop is suspended between names and must not depend on the
        // configuration's list staying unchanged.
        const std::vector<std::string> names = self->adConfig->providers;
        for (const std::string& name : names) {
            if (token.expired()) co_return;
            QuorlyUtils::Log("AdSdk InitAds ad = " + name);
            // Lives for one pass of the loop, so hearers must take what they need from the pointer
            // during the broadcast and not keep it.
            AdInitObject obj{name, self->canvasGo, self->adConfig.get(), consent,
                             [self](AdBase* ad, AdEvent e) { self->OnAdEvent(ad, e); }};
            SdkMessenger::Bus().Broadcast<AdInitObject*>(MESSAGE_ADSDK_INIT, &obj);
            // Only "own" is created here; providers for other names join through SetAdList.
            if (name == "own") {
                self->showSelfAd = true;
                auto own = std::make_shared<SelfAdWrapper>();
                own->Init(self->canvasGo, self->adConfig.get(), consent,
                          [self](AdBase* ad, AdEvent e) { self->OnAdEvent(ad, e); });
                self->adList.push_back(std::move(own));
            }
            // One provider per frame spreads the start-up cost.
            co_await engine::Wait::NextFrame();
        }
    };
    engine::Routines::Start(nullptr, run(this, alive_, consent));
}

bool AdSdk::IsShowSelfAd() {
    return !WatchDog::Instance().isDog && IsAdConfInited() && SelfAd::Instance().IsShowAd() && IsShowProvider("own");
}

void AdSdk::ShowSelfAd(const SelfAdIconData& iconData, bool portrait) {
    if (WatchDog::Instance().isDog) return;
    std::optional<SelfAdUnit> unit = SelfAd::Instance().GetAvaiableAd(iconData, portrait);
    if (!unit) return;
    for (auto& ad : adList) {
        if (ad->ToString() != "own") continue;
        // Showing a chosen unit is particular to the wrapper, hence the cast; the search ends at
        // the first provider named "own".
        if (auto* own = dynamic_cast<SelfAdWrapper*>(ad.get())) own->ShowInterstitial(unit);
        return;
    }
}

// Falls back in steps: the dialog with a promoted app, then the plain quit window, then sending
// the app to the background if neither can be created.
void AdSdk::ShowQuit() {
    if (!WatchDog::Instance().isDog && showSelfAd) {
        if (std::optional<SelfAdUnit> unit = SelfAd::Instance().GetAvaiableAd("quit", true)) {
            if (auto* dialog = UIDialog::Create<SelfAdQuitDialog>(canvasGo)) {
                uiQuitDialog = dialog;
                dialog->SetAd(*unit);
                dialog->ShowQuitDialog();
                return;
            }
        }
    }
    if (auto* window = UIDialog::Create<UIQuitWindow>(canvasGo)) {
        window->Show();
        return;
    }
    SentToBack();
}

void AdSdk::SentToBack() { engine::Native::SendToBack(); }

namespace {
constexpr const char* kLastDTKey = "lastDT";
}  // namespace

// Written as local time, month first and to the second. LoadLastDT reads exactly this layout, so
// the two must change together.
void AdSdk::SaveLastDT() {
    const engine::LocalDateTime t = engine::CalendarClock::ToLocal(lastDT);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute,
                  t.second);
    GameSaveData::Instance().Save(kLastDTKey, std::string(text));
}

void AdSdk::LoadLastDT() {
    const std::optional<std::string> saved = GameSaveData::Instance().Load<std::string>(kLastDTKey);
    if (!saved) return;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    using namespace std::chrono;
    // The extra %c catches trailing text: a clean value fills six fields, anything after the
    // seconds makes seven and is rejected.
    const bool read = std::sscanf(saved->c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &month, &day, &year, &hour, &minute,
                                  &second, &tail) == 6;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // date.ok() also rejects days that do not exist, such as 30 February, which the field widths
    // let through.
    if (!read || !date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        QuorlyUtils::Log("AdSdk the saved lastDT is not a date and time, kept the current one: " + *saved);
        return;
    }
    const auto local = sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
    // The text is local time and lastDT is not, so the offset is taken off: at two hours ahead,
    // 09:00 becomes 07:00.
    lastDT = local - seconds{engine::CalendarClock::UtcOffsetSecondsAt(local)};
}

bool AdSdk::canWatchVideo() {
    if (WatchDogBad("AdSdk canWatchVideo ")) return false;
    // Uses the same cap as ShowRewardedVideo: `<=` here allows what `>` there does not refuse.
    return IsAdConfInited() && adConfig->showRewardedVideo && PopVideoTimes <= adConfig->showVideoTimes &&
           IsVideoReady();
}

void AdSdk::ShowSwitchMenuVideo() {
    if (WatchDogBad("AdSdk ShowSwitchMenuVideo ")) return;
    if (!IsAdConfInited() || !adConfig->showRewardedVideo) return;
    if (adAfterRate == 1 && !RateController::Instance().rated()) return;
    LoadLastDT();
    const double minutes = std::chrono::duration<double, std::ratio<60>>(engine::CalendarClock::Now() - lastDT).count();
    // The time must be over the interval, not equal to it: with 5, exactly 5 minutes is too early.
    if (minutes <= adConfig->menuVideoInterval || !IsVideoReady()) return;
    lastDT = engine::CalendarClock::Now();
    // Saved so that the interval also holds across a restart of the app.
    SaveLastDT();
    ShowRewardedVideo(nullptr);
}

// The board's `inited` is set at the end of its fill, so the button stays away until the list is
// complete.
bool AdSdk::IsShowRewardBoard() {
    return !WatchDog::Instance().isDog && SelfAd::Instance().inited && IsShowProvider("own") &&
           AdRewardBoard::Instance().inited;
}

bool AdSdk::IsShowingQuitDialog() {
    SelfAdQuitDialog* dialog = uiQuitDialog.Get();
    return dialog && dialog->gameObject() && dialog->gameObject()->activeInHierarchy();
}

void AdSdk::ShowRate() { SdkLinks::Open(RateController::StorePage()); }

void AdSdk::DebugFunction() {
    const auto yes = [](bool b) { return b ? "True" : "False"; };
    for (auto& ad : adList)
        QuorlyUtils::Log("AdSdk " + ad->ToString() + " banner " + yes(ad->IsBannerLoaded()) + " interstitial " +
                         yes(ad->IsInterstitalLoaded()) + " video " + yes(ad->IsVideoLoaded()));
}

void AdSdk::ReadAppOpts() {
    for (const auto& [key, value] : adConfig->GetAppOpts()) {
        // An unknown key is ignored, and a key that is absent leaves its field at the present
        // value.
        if (key == "switch_menu") switchMenu = QuorlyUtils::ParserInt(value, switchMenu);
        else if (key == "ad_after_rate") adAfterRate = QuorlyUtils::ParserInt(value, adAfterRate);
        else if (key == "contact_email") email = value;
    }
}

bool AdSdk::ConsentForProviders() {
    // In the consent region personalised ads wait for the player's answer; elsewhere the
    // stored agreement (agreed by default) holds.
    DataGDPRConfirm& gdpr = DataGDPRConfirm::Instance();
    return WatchDog::Instance().isTeu ? gdpr.ConsentForAds() : gdpr.GetGDPRAgreeState();
}

// Only updates the flag on providers already in the list; "own" and those named later get the
// answer when StartProviders runs.
void AdSdk::ApplyConsent() {
    const bool consent = ConsentForProviders();
    for (auto& ad : adList) ad->gdprAgreeState = consent;
}

void AdSdk::SetAdList(std::shared_ptr<AdBase> ad) {
    if (ad) adList.push_back(std::move(ad));
}

void AdSdk::OnPause() {
    pauseDT = engine::CalendarClock::Now();
    DoHideBanner();
}

// The banner returns after any pause; the rest needs a pause of at least menuVideoInterval
// minutes, with the exact value counting as enough.
void AdSdk::OnResume() {
    BannerChoice();
    if (!adConfig) return;
    const double minutes =
        std::chrono::duration<double, std::ratio<60>>(engine::CalendarClock::Now() - pauseDT).count();
    if (minutes < adConfig->menuVideoInterval) return;
    QuorlyUtils::Log("AdSdk OnResume ts.TotalMinutes: " + std::to_string(minutes) + ", ready to play video!");
    // Moving lastDT makes the menu video wait a whole interval again after a resume video.
    if (adConfig->resumeVideo == 1 && IsVideoReady()) {
        lastDT = engine::CalendarClock::Now();
        SaveLastDT();
    }
    SdkMessenger::Bus().Broadcast<int>(MESSAGE_ADSDK_OPEN_ADS_LOADED, adConfig->resumeVideo);
}

bool AdSdk::IsAdConfInited() const { return adConfig && adConfig->isInit; }

bool AdSdk::IsShowProvider(const std::string& provider) const {
    if (!IsAdConfInited()) return false;
    return std::find(adConfig->providers.begin(), adConfig->providers.end(), provider) != adConfig->providers.end();
}

std::string AdSdk::GetOnlineParam(const std::string& key) {
    return IsAdConfInited() ? adConfig->GetValue(key) : std::string();
}

// Before the configuration is read this parses an empty text.
AdConfig::Opts AdSdk::GetRemoteConfig(const std::string& key) { return AdConfig::ParserParams(GetOnlineParam(key)); }

int AdSdk::GetRatePopTimes() {
    if (!adConfig) return 0;
    const std::optional<std::string> v = First(adConfig->GetAppOpts(), "rate_pop");
    return v ? QuorlyUtils::ParserInt(*v, 0) : 0;
}

// Besides answering, it stores the number in redirectType, so GetRedirectType can return it later.
bool AdSdk::IsForceRedirect() {
    if (!adConfig) return false;
    const std::optional<std::string> v = First(adConfig->GetAppOpts(), "force_redirect");
    if (!v) return false;
    redirectType = QuorlyUtils::ParserInt(*v, 0);
    return redirectType > 0;
}

// Without the key the last known value is returned.
int AdSdk::GetRedirectType() {
    if (adConfig)
        if (const std::optional<std::string> v = First(adConfig->GetAppOpts(), "force_redirect"))
            redirectType = QuorlyUtils::ParserInt(*v, 0);
    return redirectType;
}

std::string AdSdk::GetRedirectUrl() {
    if (!adConfig) return {};
    const std::optional<std::string> v = First(adConfig->GetAppOpts(), "redirect_url");
    return v ? *v : std::string();
}

// Skips ads for one exact version: a value of "1.2" does not match an app at "1.2.0".
bool AdSdk::IsSkipAd() {
    if (!adConfig) return false;
    const std::optional<std::string> v = First(adConfig->GetAppOpts(), "skip_ad");
    if (!v) return false;
    const std::string version = engine::Paths::AppVersion();
    QuorlyUtils::Log("AdSdk skip_ad " + *v + " app version " + version);
    return *v == version;
}

float AdSdk::GetAdLoadingDuration() {
    if (!adConfig) return 1;
    const std::optional<std::string> v = First(adConfig->GetAppOpts(), "ad_loading");
    return v ? static_cast<float>(QuorlyUtils::ParserInt(*v, 1)) : 1.0f;
}

namespace {

// A whole 32-bit number and nothing else.
std::optional<int> WholeNumber(const std::string& text) {
    // "72" is accepted; an empty text, " 72", "72h" and 3000000000, which overflows an int, give
    // no value.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

// Returns the built-in hours unless the configuration replaces them, and no value at all when its
// list is malformed, so callers must tell the two apart.
std::optional<std::vector<int>> AdSdk::GetNotificationContent() {
    std::vector<int> list = {24, 72, 120, 360, 480, 600};
    if (!adConfig) return list;
    bool exe = false;
    for (const auto& [key, value] : adConfig->GetNotification()) {
        if (key == "exe") {
            // Order matters: a timespan counts only if an exe of "1" came before it in the pairs.
            exe = value == "1";
        } else if (key == "timespan" && exe) {
            std::vector<int> hours;
            std::size_t from = 0;
            while (true) {
                const std::size_t comma = value.find(',', from);
                const std::string piece =
                    value.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
                // One bad piece rejects the whole list: "24,72" gives 24 and 72, while "24, 72"
                // fails on the space and "24," on the empty last piece.
                const std::optional<int> n = WholeNumber(piece);
                if (!n) {
                    QuorlyUtils::Log("AdSdk notification timespan is not a list of whole numbers: " + value);
                    return std::nullopt;
                }
                hours.push_back(*n);
                if (comma == std::string::npos) break;
                from = comma + 1;
            }
            list = std::move(hours);
        }
    }
    return list;
}

// Filtering is on by default: only an "exe" other than "1" turns it off.
bool AdSdk::IsFilterIp() {
    if (!adConfig) return true;
    const std::optional<std::string> v = First(adConfig->GetIpFilterOpts(), "exe");
    return !v || *v == "1";
}

std::string AdSdk::GetCheckUrl() {
    if (!adConfig) return {};
    return First(adConfig->GetIpFilterOpts(), "check").value_or("");
}

std::string AdSdk::GetFbShareUrl() {
    std::string url = SdkSettings::Instance().Text("links/shareDefault");
    if (!adConfig) return url;
    // The last "url" pair wins; with none, the link from the settings stays.
    for (const auto& [key, value] : adConfig->GetFBShareOpts())
        if (key == "url") url = value;
    return url;
}

// Decodes in a single pass: "a%2Fb+c" becomes "a/b c", and "%2541" becomes "%41", not "A". A "%"
// without two hex digits after it is copied as it is.
std::string AdSdk::UrlUnescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            // Both characters were checked as hex digits, so stoi cannot throw here.
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

}  // namespace QuorlySDK

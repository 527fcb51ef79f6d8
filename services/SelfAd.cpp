/*
 * Promotes other apps: reads a configuration of icons and apps, fetches their pictures, picks by
 * weight and shows the pick in one of two windows. Init downloads the configuration; FetchConfig
 * starts a routine that parses it, fills selfAdIconList and selfAdUnitList and starts the picture
 * downloads. An item can be picked only once its isLoaded is set, and by then its address has
 * become a local path. GetRandomIcon and GetAvaiableAd draw from those lists, and a window needs
 * SetAd before it is shown to have an ad.
 */
#include "services/SelfAd.h"

#include <cstdint>
#include <limits>
#include <optional>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Native.h"
#include "engine/random/Random.h"
#include "services/AdRewardBoard.h"
#include "services/AssetDownloader.h"
#include "services/Config.h"
#include "services/QuorlyUtils.h"
#include "services/SdkDialogs.h"
#include "services/SdkMessenger.h"
#include "services/SdkLinks.h"
#include "services/SdkSettings.h"

namespace QuorlySDK {

namespace {

// The largest promotion picture decoded, in pixels a side.
constexpr int kMaxPictureSide = 2048;

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Keeps empty fields, and an empty text gives one empty part, so parts[0] exists for any input:
// "a.png,,x" becomes "a.png", "" and "x".
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

// An entry's priority: 1 when absent; nothing when it is no integer (which ends the
// configuration's reading).
std::optional<int> ParsePriority(const std::vector<std::string>& parts) {
    if (parts.size() < 2) return 1;
    const std::string t = Trim(parts[1]);
    int v = 0;
    // from_chars must use up the whole text: "5" gives 5, while "5x", "+5" and a value outside int
    // give nothing. A field that is present but empty, as in "a.png,", also gives nothing rather
    // than the default.
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

const char* Flag(bool b) { return b ? "True" : "False"; }

}  // namespace

// ---- items ----

SelfAdIconData::SelfAdIconData(const std::string& baseUrl, const std::string& file, int priority_,
                               const std::string& id_)
    : icon(file), iconUrl(baseUrl + file), priority(priority_), id(id_) {}

std::string SelfAdIconData::ToString() const {
    return "SelfAdIconData id: " + id + ", iconUrl: " + iconUrl + ", isLoaded: " + Flag(isLoaded) +
           ", priority: " + std::to_string(priority);
}

// iconUrl changes its meaning here: a remote address until the picture is on disk, then the local
// path, with isLoaded telling which. A cached picture is taken at once and sends no message; a
// downloaded one is announced. weak_from_this needs the icon to be owned by a shared_ptr, as
// ParseConfig makes it.
void SelfAdIconData::FetchPicture() {
    AssetDownloader& d = AssetDownloader::Instance();
    const std::string p = d.GetCachedAssetFilePath(iconUrl);
    if (!p.empty()) {
        iconUrl = p;
        isLoaded = true;
        return;
    }
    // The callback may run after a new configuration has emptied the lists. The weak pointer lets
    // a dropped icon die, and its late result is then ignored.
    std::weak_ptr<SelfAdIconData> weak = weak_from_this();
    d.DownloadFile(iconUrl, 0.2f, 1, [weak](const std::string& path) {
        auto self = weak.lock();
        if (!self) return;
        QuorlyUtils::Log("FetchPicture _picture = " + self->iconUrl + ", localSavePath = " + path);
        self->iconUrl = path;
        self->isLoaded = true;
        SdkMessenger::Bus().Broadcast<SelfAdIconPtr>("AD_ICON_DOWNLOAD_COMPLETED", self);
    });
}

// Works like the icon's fetch, on assetUrl, but sends no message: readiness shows only through
// isLoaded, which IsLoaded and GetAdAsset read.
void SelfAdUnitAsset::FetchPicture() {
    AssetDownloader& d = AssetDownloader::Instance();
    const std::string p = d.GetCachedAssetFilePath(assetUrl);
    if (!p.empty()) {
        assetUrl = p;
        isLoaded = true;
        return;
    }
    std::weak_ptr<SelfAdUnitAsset> weak = weak_from_this();
    d.DownloadFile(assetUrl, 2.5f, 1, [weak](const std::string& path) {
        auto self = weak.lock();
        if (!self) return;
        QuorlyUtils::Log("FetchPicture _picture = " + self->assetUrl + ", localSavePath = " + path);
        self->assetUrl = path;
        self->isLoaded = true;
    });
}

bool SelfAdUnitData::IsLoaded() const {
    if (packageInstalled) return false;
    for (const auto& a : assetsPortrait)
        if (a->isLoaded) return true;
    return false;
}

// Draws one loaded picture by priority. Gives nothing when none is loaded or when the loaded ones
// all have a priority of 0 or less, so a unit whose IsLoaded is true can still yield no ad.
std::optional<SelfAdUnit> SelfAdUnitData::GetAdAsset(const std::string& fromAd) const {
    std::vector<SelfAdAssetPtr> loaded;
    std::vector<int> weights;
    for (const auto& a : assetsPortrait)
        if (a->isLoaded) {
            loaded.push_back(a);
            weights.push_back(a->priority);
        }
    const auto pick = SelfAd::WeightedRandom(weights);
    if (!pick) return std::nullopt;
    const SelfAdUnitAsset& asset = *loaded[*pick];
    SelfAdUnit unit;
    unit.assetName = asset.assetName;
    unit.texture = asset.assetUrl;
    // The app's address must already hold a query, since the referrer is joined on with "&". The
    // inner text is escaped as one value, so its own "&" and "=" do not split it: picture "a.png"
    // shown for "b.png" puts utm_campaign=a.png,b.png inside the referrer.
    unit.url = url + "&referrer=" +
               engine::Native::EscapeUriComponent("utm_source=" + SdkSettings::Instance().ApplicationId() +
                                                  "&utm_campaign=" + asset.assetName + "," + fromAd);
    return unit;
}

// ---- choice ----

std::optional<std::size_t> SelfAd::WeightedIndex(const std::vector<int>& priorities, int r) {
    long long total = 0;
    std::vector<long long> running;
    for (int p : priorities) {
        // Summed as long long so that several large priorities do not overflow. A negative one
        // counts as 0, which keeps the running sums from falling; the backward search relies on
        // that.
        total += p > 0 ? p : 0;
        running.push_back(total);
    }
    if (total <= 0) return std::nullopt;
    std::optional<std::size_t> chosen;
    for (std::size_t i = running.size(); i-- > 0;) {
        if (r < running[i]) chosen = i;
        else break;
    }
    return chosen;
}

std::optional<std::size_t> SelfAd::WeightedRandom(const std::vector<int>& priorities) {
    long long total = 0;
    for (int p : priorities) total += p > 0 ? p : 0;
    if (total <= 0) return std::nullopt;
    const int capped = total > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(total);
    return WeightedIndex(priorities, engine::Random::Range(0, capped));
}

// ---- the promotion ----

SelfAd::~SelfAd() { engine::Routines::StopOwner(this); }

// An empty argument falls back to the asset host plus the built-in path. The addresses are set
// before the download starts because FetchConfigRoutine reads mIconUrl and mPicUrl once the
// content is there. Both are plain prefixes of a file name, so a custom one needs its own closing
// "/".
void SelfAd::Init(const std::string& confUrl, const std::string& iconUrl, const std::string& picUrl) {
    const std::string host = SdkSettings::Instance().AssetHost();
    mConfUrl = confUrl.empty() ? host + kConfPath : confUrl;
    mIconUrl = iconUrl.empty() ? host + kIconPath : iconUrl;
    mPicUrl = picUrl.empty() ? host + kPicPath : picUrl;
    QuorlyUtils::Log("SelfAd Init, this.mConfUrl: " + mConfUrl);
    QuorlyUtils::Log("SelfAd Init, this.mIconUrl: " + mIconUrl);
    QuorlyUtils::Log("SelfAd Init, this.mPicUrl: " + mPicUrl);
    AssetDownloader::Instance().DownloadContent(mConfUrl, 0, 3, [](const std::string& content) {
        QuorlyUtils::Log("AdSdk selfad DownloadContent content: " + content);
        SelfAd::Instance().FetchConfig(content);
    });
}

void SelfAd::FetchConfig(const std::string& content) {
    // A reading still in progress is ended first; otherwise two routines would add to the same
    // lists between their waits.
    engine::Routines::StopOwner(this);
    engine::Routines::Start(this, FetchConfigRoutine(content));
}

// Builds the result without touching the object's lists. Text that is no JSON object gives
// nullopt, a faulty entry gives what was read so far with stopped set, and a refused file name
// skips just that entry. An icon entry is text such as "a.png,5,app1" (file, priority, id), where
// priority and id may be left out.
std::optional<SelfAdConfig> SelfAd::ParseConfig(const std::string& content, const std::string& iconUrl,
                                                const std::string& picUrl, bool landscape) {
    const nlohmann::json conf = nlohmann::json::parse(content, nullptr, false);
    if (conf.is_discarded() || !conf.is_object()) {
        QuorlyUtils::Log("SelfAd FetchConfig: the configuration is no JSON object");
        return std::nullopt;
    }
    SelfAdConfig out;
    // Returns a copy of what has been read up to here. An app entry that fails midway is not in
    // it, since a unit is added only after its last picture.
    const auto fail = [&out](const std::string& why) {
        out.stopped = why;
        return out;
    };

    if (conf.contains("icon") && conf["icon"].is_array()) {
        for (const auto& entry : conf["icon"]) {
            if (!entry.is_string()) return fail("an icon entry is no text");
            const auto parts = Split(entry.get<std::string>(), ',');
            const auto priority = ParsePriority(parts);
            if (!priority) return fail("the priority of icon entry '" + entry.get<std::string>() + "' is no integer");
            const std::string file = Trim(parts[0]);
            if (!SdkLinks::IsPlainFileName(file)) {
                QuorlyUtils::Log("SelfAd refused icon file name: " + file);
                continue;
            }
            out.icons.push_back(std::make_shared<SelfAdIconData>(iconUrl, file, *priority,
                                                                 parts.size() > 2 ? Trim(parts[2]) : std::string()));
        }
    }

    // A whole-number field in the int range, or the default when it is absent; nullopt for
    // anything else (a fraction, a number too big, another type).
    const auto intField = [](const nlohmann::json& object, const char* key) -> std::optional<int> {
        // An app without a priority gets 0 and so has no share in the weighted draw, unlike an
        // icon or picture, whose missing priority counts as 1. It can still be found by its id.
        if (!object.contains(key)) return 0;
        const nlohmann::json& v = object[key];
        // The parser stores non-negative numbers as unsigned. They are checked as such first,
        // because a value above the signed 64-bit range would turn negative when read as int64_t
        // and could pass the test further down.
        if (v.is_number_unsigned()) {
            const auto n = v.get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(n);
        }
        if (!v.is_number_integer()) return std::nullopt;
        const auto n = v.get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(n);
    };

    if (conf.contains("app") && conf["app"].is_array()) {
        for (const auto& app : conf["app"]) {
            if (!app.is_object()) return fail("an app entry is no object");
            auto unit = std::make_shared<SelfAdUnitData>();
            // value() gives the default for an absent key but throws when the key holds another
            // type, such as a number under "title"; the catch turns that into a stopped reading.
            try {
                unit->url = app.value("url", std::string());
                const std::optional<int> priority = intField(app, "priority");
                if (!priority) return fail("the priority of an app entry is no whole number in range");
                unit->priority = *priority;
                unit->id = app.value("id", std::string());
                unit->title = app.value("title", std::string());
                unit->desc = app.value("desc", std::string());
                const std::optional<int> reward = intField(app, "reward");
                if (!reward) return fail("the reward of an app entry is no whole number in range");
                unit->reward = *reward;
            } catch (const nlohmann::json::exception& e) {
                return fail(std::string("an app entry has a field of the wrong type: ") + e.what());
            }
            // One list is read, chosen by orientation, yet both kinds land in assetsPortrait, so
            // the code that picks a picture needs no orientation.
            const char* list = landscape ? "lanscape_pic" : "portrait_pic";
            if (app.contains(list) && app[list].is_array()) {
                for (const auto& pic : app[list]) {
                    if (!pic.is_string()) return fail("a picture entry is no text");
                    const auto parts = Split(pic.get<std::string>(), ',');
                    const auto priority = ParsePriority(parts);
                    if (!priority)
                        return fail("the priority of picture entry '" + pic.get<std::string>() + "' is no integer");
                    const std::string file = Trim(parts[0]);
                    if (!SdkLinks::IsPlainFileName(file)) {
                        QuorlyUtils::Log("SelfAd refused picture file name: " + file);
                        continue;
                    }
                    auto asset = std::make_shared<SelfAdUnitAsset>();
                    asset->assetName = file;
                    asset->assetUrl = picUrl + file;
                    asset->priority = *priority;
                    unit->assetsPortrait.push_back(asset);
                }
            }
            out.units.push_back(unit);
        }
    }
    // Only the text "true" switches the promotion on; a missing key, another text or a JSON
    // boolean leaves it off.
    out.show = conf.contains("show") && conf["show"].is_string() && conf["show"].get<std::string>() == "true";
    return out;
}

// Takes content by value: the coroutine can outlive the FetchConfig call that started it, and a
// reference could then dangle.
engine::Routine SelfAd::FetchConfigRoutine(std::string content) {
    if (content.empty()) co_return;
    auto conf = ParseConfig(content, mIconUrl, mPicUrl, Config::AD_ORIENTATION == 1);
    if (!conf) co_return;
    // Cleared only after parsing has worked, so empty or unreadable content leaves the earlier
    // lists as they are.
    selfAdIconList.clear();
    selfAdUnitList.clear();
    // The entries read before a faulty one are fetched and kept, one a fixed step.
    for (const auto& icon : conf->icons) {
        icon->FetchPicture();
        selfAdIconList.push_back(icon);
        co_await engine::Wait::FixedUpdate();
    }
    for (const auto& unit : conf->units) {
        for (const auto& asset : unit->assetsPortrait) asset->FetchPicture();
        selfAdUnitList.push_back(unit);
        co_await engine::Wait::FixedUpdate();
    }
    // A stopped reading leaves inited as it was and does not reach the reward board. Otherwise
    // inited is set after the lists are filled, so during a first reading IsShowAd stays false.
    if (conf->stopped) {
        QuorlyUtils::Log("SelfAd FetchConfig stopped: " + *conf->stopped);
        co_return;
    }
    inited = conf->show;
    AdRewardBoard::Instance().InitAds();
}

bool SelfAd::IsShowAd() const {
    if (!inited) return false;
    bool iconReady = false, adReady = false;
    for (const auto& i : selfAdIconList) iconReady = iconReady || i->isLoaded;
    for (const auto& u : selfAdUnitList) adReady = adReady || u->IsLoaded();
    QuorlyUtils::Log(std::string("selfAd IsShowAd iconReady = ") + Flag(iconReady) + ", adReady = " + Flag(adReady));
    return iconReady && adReady;
}

// Draws among the loaded icons; an empty appId accepts any app. With needAdUnit, an icon that
// names an app counts only if that app has a loaded unit, while an icon without an id passes
// because GetAvaiableAd gives it a random unit. The pick is announced at once, so each successful
// call reports a show.
SelfAdIconPtr SelfAd::GetRandomIcon(const std::string& appId, bool needAdUnit) {
    std::vector<SelfAdIconPtr> candidates;
    std::vector<int> weights;
    for (const auto& icon : selfAdIconList) {
        if (!icon->isLoaded) continue;
        if (!appId.empty() && icon->id != appId) continue;
        const bool eligible = icon->id.empty() || !needAdUnit || GetAdUnitByBundleId(icon->id, selfAdUnitList);
        if (!eligible) continue;
        candidates.push_back(icon);
        weights.push_back(icon->priority);
    }
    const auto pick = WeightedRandom(weights);
    if (!pick) return nullptr;
    SelfAdIconPtr chosen = candidates[*pick];
    SdkMessenger::Bus().Broadcast<SelfAdIconPtr>("selfAdIconShow", chosen);
    return chosen;
}

SelfAdUnitPtr SelfAd::GetRandomAdUnit(const std::vector<SelfAdUnitPtr>& list) {
    std::vector<SelfAdUnitPtr> candidates;
    std::vector<int> weights;
    long long total = 0;
    for (const auto& u : list) {
        const bool loaded = u->IsLoaded();
        if (loaded) {
            candidates.push_back(u);
            weights.push_back(u->priority);
            total += u->priority > 0 ? u->priority : 0;
        }
        QuorlyUtils::Log(std::string("SelfAd GetRandomAdUnit SelfAdUnitData.IsLoaded() = ") + Flag(loaded) +
                         ", total = " + std::to_string(total));
    }
    const auto pick = WeightedRandom(weights);
    return pick ? candidates[*pick] : nullptr;
}

// The first loaded match wins: of two units with one id, the later serves only while the earlier
// has no loaded picture or is marked installed.
SelfAdUnitPtr SelfAd::GetAdUnitByBundleId(const std::string& bundleId, const std::vector<SelfAdUnitPtr>& list) const {
    for (const auto& u : list)
        if (u->IsLoaded() && u->id == bundleId) return u;
    return nullptr;
}

std::optional<SelfAdUnit> SelfAd::GetAvaiableAd(const std::string& adType, bool /*portrait*/) {
    SelfAdUnitPtr unit = GetRandomAdUnit(selfAdUnitList);
    if (!unit) return std::nullopt;
    return unit->GetAdAsset(adType);
}

std::optional<SelfAdUnit> SelfAd::GetAvaiableAd(const SelfAdIconData& iconData, bool /*portrait*/) {
    // An icon tied to an app leads to that app's unit alone; when it is not loaded there is no ad,
    // rather than one for another app.
    SelfAdUnitPtr unit =
        iconData.id.empty() ? GetRandomAdUnit(selfAdUnitList) : GetAdUnitByBundleId(iconData.id, selfAdUnitList);
    if (!unit) return std::nullopt;
    return unit->GetAdAsset(iconData.icon);
}

// ---- pictures ----

std::shared_ptr<engine::Texture2D> LoadPromotionPicture(const std::string& pathOrUrl, std::string& error) {
    std::string path = pathOrUrl;
    if (path.rfind("file:///", 0) == 0) path = path.substr(7);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    const std::size_t maxBytes = SdkSettings::Instance().HttpLimits().maxBodyBytes;
    if (ec) {
        error = "cannot read " + path;
        return nullptr;
    }
    if (size > maxBytes) {
        error = "picture file too large: " + path;
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size in the image header, checked before anything is decoded.
    static const std::uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes cover the 8-byte signature, the first chunk's length at 8 and type at 12, the width
    // at 16 and the height at 20, so the reads below stay inside the buffer.
    if (bytes.size() < 24 || !std::equal(kSig, kSig + 8, bytes.begin()) ||
        std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") {
        error = "not a PNG picture: " + path;
        return nullptr;
    }
    // PNG stores numbers with the highest byte first: the bytes 0, 0, 4, 0 give 1024.
    const auto be32 = [&](std::size_t at) {
        return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
               (std::uint32_t(bytes[at + 2]) << 8) | std::uint32_t(bytes[at + 3]);
    };
    const std::uint32_t w = be32(16), h = be32(20);
    // A small file can declare a huge picture, so the sides are bounded before LoadImage runs; a
    // side of exactly 2048 passes.
    if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide) {
        error = "picture too large (" + std::to_string(w) + "x" + std::to_string(h) + "): " + path;
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>();
    if (!texture->LoadImage(bytes)) {
        error = "cannot decode " + path;
        return nullptr;
    }
    return texture;
}

// ---- the full-screen promotion ----

void SelfAdInterstitial::Awake() {
    appTagName = {"ad_tip_hot", "ad_tip_new", "ad_tip_free"};
    auto find = [this](const char* p) -> engine::GameObject* {
        engine::Transform* t = transform()->Find(p);
        return t ? t->gameObject() : nullptr;
    };
    if (auto* go = find("Content/uiAdImage")) {
        uiAdImage = go->GetComponent<engine::RawImage>();
        if (auto* b = go->GetComponent<engine::Button>()) b->onClick.AddListener([this] { OnAdClick(); });
    }
    if (auto* go = find("Content/uiAdTag")) uiAdTag = go->GetComponent<engine::Image>();
    if (auto* go = find("Content/uiCloseBtn")) uiCloseBtn = go->GetComponent<engine::Button>();
    if (uiCloseBtn) uiCloseBtn->onClick.AddListener([this] { Close(); });
}

void SelfAdInterstitial::SetAd(const SelfAdUnit& adUnit) {
    QuorlyUtils::Log("SetAd adUnit = " + adUnit.assetName);
    adUnit_ = adUnit;
}

// Hides the parts, exchanges the picture, then shows the window. A missing ad or a failed picture
// does not hold it back: the window opens with the texture it had, and the close button is active
// again so that it can be left.
void SelfAdInterstitial::ShowAdInterstitial() {
    if (uiAdImage) uiAdImage->gameObject()->SetActive(false);
    if (uiAdTag) uiAdTag->gameObject()->SetActive(false);
    if (uiCloseBtn) uiCloseBtn->gameObject()->SetActive(false);
    if (adUnit_) {
        std::string error;
        auto texture = LoadPromotionPicture(adUnit_->texture, error);
        if (!error.empty()) engine::Log::Warning("SelfAdInterstitial picture: ", error);
        if (texture && uiAdImage) uiAdImage->texture = texture;
    }
    OnSetTextureFinish();
}

void SelfAdInterstitial::OnSetTextureFinish() {
    if (uiAdImage) uiAdImage->gameObject()->SetActive(true);
    if (uiCloseBtn) uiCloseBtn->gameObject()->SetActive(true);
    Show();
}

void SelfAdInterstitial::OnAdClick() {
    if (!adUnit_) return;
    engine::Log::Info("Adsdk adUnitUrl", adUnit_->url);
    // Sent before the link is opened, so listeners hear of the click even when SdkLinks::Open then
    // refuses the address.
    SdkMessenger::Bus().Broadcast<SelfAdUnit>("selfAdIconClick", *adUnit_);
    engine::Log::Info("adUnit not is null");
    SdkLinks::Open(adUnit_->url);
}

void SelfAdInterstitial::AfterClose() {
    // The message goes out while the window's object still exists; Destroy comes last.
    SdkMessenger::Bus().Broadcast("SELFAD_CLOSED");
    engine::GameObject::Destroy(gameObject());
}

// ---- the quit dialog with a promoted app ----

void SelfAdQuitDialog::Awake() {
    auto find = [this](const char* p) -> engine::GameObject* {
        engine::Transform* t = transform()->Find(p);
        return t ? t->gameObject() : nullptr;
    };
    uiChild = find("Content");
    if (auto* go = find("Content/uiAdImage")) {
        uiAdImage = go->GetComponent<engine::RawImage>();
        if (auto* b = go->GetComponent<engine::Button>()) b->onClick.AddListener([this] { OnAdClick(); });
    }
    if (auto* go = find("Content/uiCloseBtn")) uiCloseBtn = go->GetComponent<engine::Button>();
    if (auto* go = find("Content/uiMoreBtn")) uiMoreBtn = go->GetComponent<engine::Button>();
    if (auto* go = find("Content/uiExitBtn")) uiExitBtn = go->GetComponent<engine::Button>();
    if (uiCloseBtn) uiCloseBtn->onClick.AddListener([this] { onCancelBtn(); });
    if (uiMoreBtn) uiMoreBtn->onClick.AddListener([this] { onCancelBtn(); });
    if (uiExitBtn) uiExitBtn->onClick.AddListener([this] { OnExitBtn(); });
}

void SelfAdQuitDialog::SetAd(const SelfAdUnit& adUnit) {
    engine::Log::Info("SetAd adUnit = ", adUnit.assetName);
    adUnit_ = adUnit;
}

void SelfAdQuitDialog::OnAdClick() {
    if (adUnit_) SdkLinks::Open(adUnit_->url);
}

// Content is hidden while the picture is exchanged. Without an ad, or when the picture fails to
// load, the dialog still opens, so quitting does not depend on the promotion.
void SelfAdQuitDialog::ShowQuitDialog() {
    if (uiChild) uiChild->SetActive(false);
    if (adUnit_) {
        std::string error;
        auto texture = LoadPromotionPicture(adUnit_->texture, error);
        if (!error.empty()) QuorlyUtils::Log("SelfAdQuitDialog picture: " + error);
        if (texture && uiAdImage) uiAdImage->texture = texture;
    }
    if (uiChild) uiChild->SetActive(true);
    Show();
}

// Closes the dialog first. sentToBack may be unset, and then the button does no more than close.
void SelfAdQuitDialog::OnExitBtn() {
    Close();
    if (UIQuitWindow::sentToBack) UIQuitWindow::sentToBack();
}

}  // namespace QuorlySDK

// Cross-promotion of the maker's other apps: a downloaded configuration names the icons
// and the apps with their pictures; every file is cached (named by the MD5 of its
// address) and chosen at random weighted by its priority. A tap opens the app's store
// link with referrer parameters naming this app, the picture and the placement; links
// open only when the settings' allow-list passes them, and file names from the
// configuration are taken only as plain names. The full-screen promotion and the quit
// dialog with a promoted app stand on the SDK's dialog layer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/singleton/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "services/UIDialog.h"

namespace QuorlySDK {

class SelfAdIconData : public std::enable_shared_from_this<SelfAdIconData> {
public:
    std::string icon;     // file name
    std::string iconUrl;  // its address until loaded, then the local file path
    int priority = 1;
    std::string id;  // bundle id of the promoted app, may be empty
    bool isLoaded = false;

    SelfAdIconData(const std::string& baseUrl, const std::string& file, int priority, const std::string& id);
    void FetchPicture();
    bool IsLoaded() const { return isLoaded; }
    std::string ToString() const;
};
using SelfAdIconPtr = std::shared_ptr<SelfAdIconData>;

class SelfAdUnitAsset : public std::enable_shared_from_this<SelfAdUnitAsset> {
public:
    std::string assetName;
    std::string assetUrl;
    int priority = 1;
    bool isLoaded = false;

    void FetchPicture();
};
using SelfAdAssetPtr = std::shared_ptr<SelfAdUnitAsset>;

// What is shown: the picture's name, the store link with its referrer and the picture's path.
struct SelfAdUnit {
    std::string assetName;
    std::string url;
    std::string texture;
};

class SelfAdUnitData {
public:
    std::vector<SelfAdAssetPtr> assetsPortrait;   // the pictures in use
    std::vector<SelfAdAssetPtr> assetsLandscape;  // stays empty
    std::string url;
    int priority = 0;
    std::string id, title, desc;
    int reward = 0;
    bool packageInstalled = false;

    bool IsLoaded() const;
    std::optional<SelfAdUnit> GetAdAsset(const std::string& fromAd) const;
};
using SelfAdUnitPtr = std::shared_ptr<SelfAdUnitData>;

// The records a configuration text names, read without fetching anything: the icons
// and apps as far as they could be read, whether the promotion is to be shown, and why
// the reading stopped early (then `show` stays false and the entries after the faulty
// one are left out).
struct SelfAdConfig {
    std::vector<SelfAdIconPtr> icons;
    std::vector<SelfAdUnitPtr> units;
    bool show = false;
    std::optional<std::string> stopped;
};

class SelfAd : public engine::Singleton<SelfAd> {
public:
    static constexpr const char* kConfPath = "/remote_config/conf/normal.conf";
    static constexpr const char* kIconPath = "/remote_config/icon/";
    static constexpr const char* kPicPath = "/remote_config/pic/";

    std::vector<SelfAdIconPtr> selfAdIconList;
    std::vector<SelfAdUnitPtr> selfAdUnitList;
    bool inited = false;
    std::string mConfUrl, mIconUrl, mPicUrl;

    ~SelfAd();
    // Empty arguments take the default addresses on the asset host.
    void Init(const std::string& confUrl, const std::string& iconUrl, const std::string& picUrl);
    bool IsShowAd() const;
    SelfAdIconPtr GetRandomIcon(const std::string& appId, bool needAdUnit);
    std::optional<SelfAdUnit> GetAvaiableAd(const std::string& adType, bool portrait);
    std::optional<SelfAdUnit> GetAvaiableAd(const SelfAdIconData& iconData, bool portrait);
    SelfAdUnitPtr GetRandomAdUnit(const std::vector<SelfAdUnitPtr>& list);
    SelfAdUnitPtr GetAdUnitByBundleId(const std::string& bundleId, const std::vector<SelfAdUnitPtr>& list) const;
    std::vector<SelfAdUnitPtr> GetAvailableInstallAds() const { return selfAdUnitList; }

    // The configuration text's handling (runs across fixed steps).
    void FetchConfig(const std::string& content);
    // Reads a configuration text into its records, the icons' addresses below `iconUrl`,
    // the pictures' below `picUrl`, the landscape or portrait picture list; nothing
    // (logged) when the text is no JSON object. Refused file names are logged and left out.
    static std::optional<SelfAdConfig> ParseConfig(const std::string& content, const std::string& iconUrl,
                                                   const std::string& picUrl, bool landscape);

    // The index chosen among `priorities` by the draw `r` (0 <= r < total): the one
    // with the smallest running total above r; none when the total is not positive.
    // Priorities below 0 count as 0.
    static std::optional<std::size_t> WeightedIndex(const std::vector<int>& priorities, int r);
    // Draws r from the engine's random generator and chooses.
    static std::optional<std::size_t> WeightedRandom(const std::vector<int>& priorities);

private:
    engine::Routine FetchConfigRoutine(std::string content);
};

// Loads a local PNG file as a texture with its file size and image size bounded; null
// (logged) when it cannot be read or is larger than the bounds.
std::shared_ptr<engine::Texture2D> LoadPromotionPicture(const std::string& path, std::string& error);

class SelfAdInterstitial : public engine::CloneableComponent<SelfAdInterstitial, UIDialog> {
public:
    static constexpr const char* kName = "UIAdsWindow";
    engine::RawImage* uiAdImage = nullptr;
    engine::Image* uiAdTag = nullptr;
    engine::Button* uiCloseBtn = nullptr;
    std::vector<std::string> appTagName;

    void Awake() override;
    void SetAd(const SelfAdUnit& adUnit);
    void ShowAdInterstitial();
    void OnAdClick();
    const std::optional<SelfAdUnit>& adUnit() const { return adUnit_; }

protected:
    void AfterClose() override;

private:
    void OnSetTextureFinish();
    std::optional<SelfAdUnit> adUnit_;
};

class SelfAdQuitDialog : public engine::CloneableComponent<SelfAdQuitDialog, UIDialog> {
public:
    static constexpr const char* kName = "UIAdQuit";
    engine::RawImage* uiAdImage = nullptr;
    engine::Button *uiCloseBtn = nullptr, *uiMoreBtn = nullptr, *uiExitBtn = nullptr;
    engine::GameObject* uiChild = nullptr;

    void Awake() override;
    void SetAd(const SelfAdUnit& adUnit);
    void OnAdClick();
    void ShowQuitDialog();
    void onCancelBtn() { Close(); }
    void OnExitBtn();

private:
    std::optional<SelfAdUnit> adUnit_;
};

}  // namespace QuorlySDK

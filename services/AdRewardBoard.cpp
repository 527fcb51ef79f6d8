/*
 * Keeps the saved list of promoted apps and moves each record from not installed to installed to
 * rewarded. The constructor loads the list and listens for icons; InitAds then starts Fill, which
 * merges the current promotion into the list over several physics steps. GetAdRewardList stays
 * empty until Fill has set `inited`, and changes of state are saved as they are made.
 */
#include "services/AdRewardBoard.h"

#include "services/GameSaveData.h"
#include "services/QuorlyUtils.h"
#include "services/SdkMessenger.h"
#include "services/SdkLinks.h"
#include "services/SdkSettings.h"
#include "services/SelfAd.h"

namespace QuorlySDK {

namespace {
AdRewardSave NewRecord(const SelfAdUnitData& unit, const SelfAdIconPtr& icon) {
    AdRewardSave r;
    r.appId = unit.id;
    r.reward = unit.reward;
    r.title = unit.title;
    r.desc = unit.desc;
    r.state = QuorlyUtils::IsPackageInstalled(unit.id) ? AdRewardSave::APP_STATE_INSTALLED
                                                       : AdRewardSave::APP_STATE_NOT_INTALL;
    r.version = "1.0";
    // The tracking parameters are joined with "&", so the unit's address must already carry a
    // query.
    r.url = unit.url + "&utm_source=" + SdkSettings::Instance().ApplicationId() + "&utm_campaign=more";
    r.icon = icon ? icon->iconUrl : "";
    return r;
}
}  // namespace

AdRewardBoard::AdRewardBoard() {
    GameSaveData& store = GameSaveData::Instance();
    if (store.Exist(kSaveKey)) {
        adRewardSave = store.Load<std::vector<AdRewardSave>>(kSaveKey);
        if (!adRewardSave) QuorlyUtils::Log("AdRewardBoard load data exp: the saved list cannot be read");
    }
    // Without a readable list the optional stays empty, and Fill then starts a new one.
    if (adRewardSave) {
        UpdateInstalled();
        Save();
    }
    // An icon may arrive after its record was made with an empty address; this fills it in and
    // saves.
    iconListener_ = SdkMessenger::Bus().On<SelfAdIconPtr>(
        "AD_ICON_DOWNLOAD_COMPLETED",
        [this](const SelfAdIconPtr& icon) {
            if (!adRewardSave || !icon) return;
            for (AdRewardSave& r : *adRewardSave)
                if (r.appId == icon->id) {
                    r.icon = icon->iconUrl;
                    Save();
                    return;
                }
        },
        this);
}

// Both the listener and the running Fill hold `this`, so both must end here.
AdRewardBoard::~AdRewardBoard() {
    SdkMessenger::Bus().RemoveListener(iconListener_);
    engine::Routines::StopOwner(this);
}

// Moves only from not installed to installed: a rewarded record stays rewarded, and removing the
// app does not undo a state. The list must exist.
void AdRewardBoard::UpdateInstalled() {
    for (AdRewardSave& r : *adRewardSave)
        if (r.state == AdRewardSave::APP_STATE_NOT_INTALL && QuorlyUtils::IsPackageInstalled(r.appId))
            r.state = AdRewardSave::APP_STATE_INSTALLED;
}

void AdRewardBoard::Save() {
    if (adRewardSave) GameSaveData::Instance().Save(kSaveKey, *adRewardSave);
}

void AdRewardBoard::InitAds() {
    if (!SelfAd::Instance().inited) return;
    // Stops an earlier Fill, so that two never change the list in turns.
    engine::Routines::StopOwner(this);
    engine::Routines::Start(this, Fill());
}

engine::Routine AdRewardBoard::Fill() {
    bool startedEmpty = false;
    if (!adRewardSave) {
        adRewardSave.emplace();
        startedEmpty = true;
    }
    SelfAd& selfAd = SelfAd::Instance();
    const std::vector<SelfAdUnitPtr> all = selfAd.GetAvailableInstallAds();
    QuorlyUtils::Log("InitAds allAds: " + std::to_string(all.size()));
    for (const SelfAdUnitPtr& unit : all) {
        SelfAdIconPtr icon = selfAd.GetRandomIcon(unit->id, false);
        co_await engine::Wait::FixedUpdate();
        // A new list keeps the promotion's order. In an existing one, unknown apps go to the
        // front: saved A, B with promoted C, D ends as D, C, A, B.
        if (startedEmpty) {
            adRewardSave->push_back(NewRecord(*unit, icon));
        } else {
            // Searched after the wait, since the list may change while the routine is suspended.
            auto it = std::find_if(adRewardSave->begin(), adRewardSave->end(),
                                   [&](const AdRewardSave& r) { return r.appId == unit->id; });
            if (it == adRewardSave->end()) adRewardSave->insert(adRewardSave->begin(), NewRecord(*unit, icon));
            else it->icon = icon ? icon->iconUrl : "";
        }
        co_await engine::Wait::FixedUpdate();
    }
    Save();
    inited = true;
}

void AdRewardBoard::RefreshAllState() {
    QuorlyUtils::GetAllPackages();
    if (!adRewardSave) return;
    UpdateInstalled();
    Save();
}

std::vector<AdRewardSave> AdRewardBoard::GetAdRewardList() const {
    std::vector<AdRewardSave> out;
    if (!inited || !SelfAd::Instance().inited || !adRewardSave) return out;
    for (const AdRewardSave& r : *adRewardSave)
        if (r.state == AdRewardSave::APP_STATE_NOT_INTALL || r.state == AdRewardSave::APP_STATE_INSTALLED)
            out.push_back(r);
    return out;
}

// Once rewarded, a record is left out of GetAdRewardList, so it is not offered again. An unknown
// id changes nothing.
void AdRewardBoard::SetRewardGot(const std::string& appId) {
    if (!adRewardSave) return;
    for (AdRewardSave& r : *adRewardSave)
        if (r.appId == appId) {
            r.state = AdRewardSave::APP_STATE_REWARED;
            Save();
            return;
        }
}

void AdRewardBoard::OpenMarket(const std::string& /*appId*/, const std::string& url) { SdkLinks::Open(url); }

}  // namespace QuorlySDK

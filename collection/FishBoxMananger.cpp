/*
 * Turns feed counts into gift boxes and describes their rewards for display. An AddFeedTimes
 * message leads to ChangeGiftState, which picks a box, stores it in fishBoxData, grants it through
 * UpdateRealData and raises flyGift. GetRewardInfo later builds the display records from the same
 * stored box without granting anything. Init must run before the first count arrives, since the
 * default box and maxFeedTimes are read there.
 */
#include "collection/FishBoxMananger.h"

#include "collection/FishBoxGiftFall.h"

#include <cstdio>

#include "data/CommonEvent.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/HelperTips.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"

using Assets::Scripts::Utilities::Event::CommonEvent;
#include "solitaire/control/GameManager.h"

// The listener holds a bare this, so it has to be gone before the object is.
FishBoxMananger::~FishBoxMananger() { engine::Messenger::RemoveOwner(this); }

void FishBoxMananger::Init() {
    const DataManager& tables = DataManager::Instance();
    const FishBoxData* def = tables.GetDefaultBoxReward();
    defaultBoxData = def ? std::optional<FishBoxData>(*def) : std::nullopt;
    maxFeedTimes = tables.GetMaxFeedTimes();
    // Init runs once a start; a second run listens once all the same.
    engine::Messenger::RemoveOwner(this);
    engine::Messenger::AddListener<>(
        CommonEvent::AddFeedTimes, [this] { ChangeGiftState(); }, this);
    FishBoxGiftFall::Instance().Init();
}

// A box the table gives for this count comes first; otherwise the default box repeats after the
// last named count. With maxFeedTimes 50 and an interval of 10, count 60 gives d = 10 and earns a
// box, 55 gives d = 5 and does not, and 50 itself stops at d < 1.
void FishBoxMananger::ChangeGiftState() {
    const int n = ClientManager::Instance().mUserData.feedTimes;
    const FishBoxData* box = DataManager::Instance().GetBoxReward(n);
    std::optional<FishBoxData> chosen;
    if (box) {
        chosen = *box;
    } else {
        const int d = n - maxFeedTimes;
        if (d < 1 || !defaultBoxData) return;
        const int interval = defaultBoxData->feed_num;
        // The zero test must stand before the remainder, which would otherwise divide by zero.
        if (interval <= 0 || d % interval != 0) return;
        chosen = defaultBoxData;
    }
    fishBoxData = std::move(chosen);
    UpdateRealData();
    flyGift = true;
    Helper::ShowTouchMask(0, false);
}

// Each call grants the whole box again, because fishBoxData is kept for the panel; call it once
// per earned box.
void FishBoxMananger::UpdateRealData() {
    if (!fishBoxData) return;
    ClientManager& client = ClientManager::Instance();
    for (const BoxDetail& r : fishBoxData->rewards) {
        switch (r.itemType) {
            case ItemType::coin: client.AddCoin(r.num, "activity"); break;
            case ItemType::building: client.AddArchitectureByID(r.id); break;
            case ItemType::scene: client.AddScene(r.id); break;
            case ItemType::hint:
                Assets::Scripts::Game::Logic::GameManager::Instance().AddHintProp(r.num, "coin");
                break;
            case ItemType::back:
                Assets::Scripts::Game::Logic::GameManager::Instance().AddUndoProp(r.num, "coin");
                break;
            default: engine::Log::Warning("Gift box ", fishBoxData->id, ": a reward of an unknown kind is skipped");
        }
        client.SaveUserData();
    }
}

std::vector<FishBoxItem> FishBoxMananger::GetRewardInfo() const {
    std::vector<FishBoxItem> items;
    if (!fishBoxData) return items;
    for (const BoxDetail& r : fishBoxData->rewards) {
        FishBoxItem item;
        item.type = r.itemType;
        item.prefabPath = GetRewardPrefabPath(r);
        item.imgName = GetRewardImgName(r);
        item.imgAtlasName = GetRewardImgAtlasName(r);
        item.imgUIPath = GetImgUIPath(r);
        item.num = r.num;
        item.id = r.id;
        items.push_back(std::move(item));
    }
    return items;
}

std::string FishBoxMananger::GetRewardPrefabPath(const BoxDetail& d) {
    switch (d.itemType) {
        case ItemType::coin:
        case ItemType::hint:
        case ItemType::back: return "NormalItem";
        case ItemType::building: return "Decoration";
        case ItemType::scene: return "Fishtank";
        default: return "";
    }
}

namespace {
// The first entry is used as the sheet and the second as the sprite, so a shorter list counts as
// none and both names come out empty. The pointer leads into the table's own data and is not to be
// kept.
const std::vector<std::string>* DecorationView(int id) {
    const ArchitectureInfo* info = DataManager::Instance().GetArchitectureInfo(id);
    return info && info->uiViewPath.size() >= 2 ? &info->uiViewPath : nullptr;
}
}  // namespace

std::string FishBoxMananger::GetRewardImgName(const BoxDetail& d) {
    switch (d.itemType) {
        case ItemType::coin: return "img_coin_100";
        case ItemType::hint: return "img_hint";
        case ItemType::back: return "img_return";
        case ItemType::building: {
            const auto* view = DecorationView(d.id);
            return view ? (*view)[1] : "";
        }
        case ItemType::scene: {
            char name[32];
            // Tank 3 gives "Img_fishbowl03" and tank 12 "Img_fishbowl12"; 32 characters hold any
            // int.
            std::snprintf(name, sizeof name, "Img_fishbowl%02d", d.id);
            return name;
        }
        default: return "";
    }
}

std::string FishBoxMananger::GetRewardImgAtlasName(const BoxDetail& d) {
    switch (d.itemType) {
        case ItemType::coin:
        case ItemType::hint:
        case ItemType::back: return "UI_New/Reward";
        case ItemType::building: {
            const auto* view = DecorationView(d.id);
            return view ? (*view)[0] : "";
        }
        case ItemType::scene: return "UI_New/FishBowl_01";
        default: return "";
    }
}

std::string FishBoxMananger::GetImgUIPath(const BoxDetail& d) {
    switch (d.itemType) {
        case ItemType::coin:
        case ItemType::hint:
        case ItemType::back:
        case ItemType::building: return "Content/Img";
        case ItemType::scene: return "Content/FishTankImg/image";
        default: return "";
    }
}

// Grants nothing and leaves flyGift alone. Without a default box it empties the pending one.
void FishBoxMananger::SetTestInfo() { fishBoxData = defaultBoxData; }

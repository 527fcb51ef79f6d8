/*
 * Runs a coin claim through three saved states: isFreeCoins is -1 while the free claim is open, 1
 * during the cooldown and 0 when a video can be watched. Both button handlers check that state and
 * end in Grant, which pays the coins, starts the cooldown and redraws the tile. Tick and
 * RefreshState move the state from 1 to 0 once the end time is reached. Create must have succeeded
 * before Show, and Show hands over the shop that the lesson and the coin flight use.
 */
#include "events/FreeItem.h"

#include <chrono>

#include "data/ItemGetAnimInfo.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/HelperTips.h"
#include "effects/HelperVisuals.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/template/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "events/ShopItemUI.h"
#include "events/ShopUI.h"
#include "framework/GameController.h"
#include "framework/ViewNormal.h"
#include "framework/helpers/HelperTime.h"
#include "screens/GuideManager.h"
#include "screens/PanelButtons.h"
#include "services/AdSdk.h"
#include "services/TAEvent.h"

namespace SolitaireMarlune {

namespace {

engine::GameObject* Part(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Gives null for a missing node as well, so Create can look up all its parts first and test them
// together.
engine::Text* TextOf(engine::Transform* root, const char* path) {
    engine::GameObject* go = Part(root, path);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

void OnClick(engine::GameObject* go, std::function<void()> fn) {
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->onClick.AddListener(std::move(fn));
}

}  // namespace

// The template counts as usable only when all five parts are found; otherwise the new object is
// destroyed and the caller gets false. The tile starts hidden until Show.
bool FreeItem::Create(engine::Transform* parent) {
    engine::GameObject* go = engine::Template::Instantiate("UIPrefab/Shop/FreeItem", parent);
    if (!go) return false;
    go->SetName("FreeItem");
    go_ = go;
    engine::Transform* root = go->transform();
    btnAck = Part(root, "Content/btnAck");
    btnAD = Part(root, "Content/btnAD");
    btnTime = Part(root, "Content/btnTime");
    txtCoinNum = TextOf(root, "Content/txtCoinNum");
    txtTime = TextOf(root, "Content/btnTime/Click/Text");
    if (!btnAck || !btnAD || !btnTime || !txtCoinNum || !txtTime) {
        engine::Log::Error("ShopUI: the free-coins tile misses parts of its template");
        engine::GameObject::Destroy(go);
        return false;
    }
    OnClick(btnAck.Get(), [this] { OnBtnAckClick(); });
    OnClick(btnAD.Get(), [this] { OnBtnADClick(); });
    go->SetActive(false);
    return true;
}

// The label in Show and the payment in Grant both read this, so they draw on one setting.
int FreeItem::Amount() { return DataManager::Instance().GetMiscInfo().watchADInLobby; }

void FreeItem::Show(ShopUI* shop) {
    // Set before anything else, because ShowGuide locks the scrolling through it and Grant sends
    // the coins flying through it.
    shop_ = shop;
    if (auto* go = go_.Get()) go->SetActive(true);
    if (auto* t = txtCoinNum.Get()) t->text = ShopItemUI::CountText(Amount());
    RefreshState();
    // Only while the free button shows: an older record may have claimed already.
    if (!GuideManager::Instance().GetGuideEvent(GuideManager::GuideEvent::GuideToFreeCoins) &&
        ClientManager::Instance().mCommonData.isFreeCoins == -1)
        ShowGuide();
}

void FreeItem::Hide() {
    EndGuide();
    if (auto* go = go_.Get()) go->SetActive(false);
}

namespace {
constexpr const char* kFingerTag = "freeCoinsFinger";
}

// The guideOn_ test keeps a second call from adding another mask. The object must be owned by a
// shared_ptr: otherwise weak_from_this is empty and the finger never comes.
void FreeItem::ShowGuide() {
    if (guideOn_) return;
    guideOn_ = true;
    if (ShopUI* shop = shop_.Get()) shop->SetScrollDrag(false);
    Helper::CreateBlackMask();
    Helper::SetCanvas(go_.Get(), true);
    engine::Routines::StopTag(this, kFingerTag);
    engine::Routines::Start(this, ShowFinger(weak_from_this()), kFingerTag);
}

// Static with a weak pointer, so the wait does not keep the tile alive. After the delay both the
// tile and guideOn_ are tested again, since either can have gone in that half second.
engine::Routine FreeItem::ShowFinger(std::weak_ptr<FreeItem> self) {
    co_await engine::Wait::Seconds(kFingerDelay);
    const auto item = self.lock();
    if (!item || !item->guideOn_) co_return;
    engine::GameObject* ack = item->btnAck.Get();
    if (!ack) co_return;
    // The finger draws over the raised tile, and lets the taps through to the button.
    if (ViewNormal* finger = Helper::CreateFinger(ack->transform()->position(), {0, 0, 0}))
        Helper::AddCanvas(finger->go(), "UI2", 2, false);
}

// Undoes each step of ShowGuide, and does nothing when no lesson is on, so Hide can call it
// unconditionally. Ending within the first half second stops the pending finger, which is why
// FingerView is tested for null.
void FreeItem::EndGuide() {
    if (!guideOn_) return;
    guideOn_ = false;
    engine::Routines::StopTag(this, kFingerTag);
    if (ViewNormal* finger = Helper::FingerView()) Helper::RemoveCanvas(finger->go());
    Helper::RemoveFinger();
    Helper::RemoveBlackMask();
    Helper::RemoveCanvas(go_.Get());
    if (ShopUI* shop = shop_.Get()) shop->SetScrollDrag(true);
}

void FreeItem::RefreshState() {
    CommonData& data = ClientManager::Instance().mCommonData;
    // A claim at 10:00 ends at 14:00, and at exactly 14:00 the state already becomes 0. The change
    // is not saved here; a stored 1 with a past end time is turned to 0 by the same test on the
    // next refresh.
    if (data.isFreeCoins == 1 && Helper::Now() >= data.freeCoinsEndDateTime) data.isFreeCoins = 0;
    // A value outside -1 to 1 leaves the faces as they are.
    if (data.isFreeCoins < -1 || data.isFreeCoins > 1) return;
    if (auto* b = btnAck.Get()) b->SetActive(data.isFreeCoins == -1);
    if (auto* b = btnAD.Get()) b->SetActive(data.isFreeCoins == 0);
    if (auto* b = btnTime.Get()) b->SetActive(data.isFreeCoins == 1);
    Tick();
}

void FreeItem::Tick() {
    const CommonData& data = ClientManager::Instance().mCommonData;
    if (data.isFreeCoins != 1) return;
    if (Helper::Now() >= data.freeCoinsEndDateTime) {
        // RefreshState calls Tick in turn, but by then the state is 0 and Tick returns at its
        // first test, so the two do not loop.
        RefreshState();
        return;
    }
    if (auto* t = txtTime.Get()) t->text = Helper::GapTime(Helper::Now(), data.freeCoinsEndDateTime);
}

// Callers must have checked the state first, as nothing here refuses a claim. The amount is read
// once, so the event, the flight and the payment agree.
void FreeItem::Grant(const char* changeType) {
    const int amount = Amount();
    QuorlyGame::TAEvent::SendCoinsUpdateEvent(changeType, amount);
    if (ShopUI* shop = shop_.Get()) {
        ItemGetAnimInfo info;
        info.SetTypeAndValue(ItemType::coin, amount, false);
        shop->PrepareItemFly({info});
    }
    ClientManager& client = ClientManager::Instance();
    {
        // The coins and the cooldown that pays for them land together.
        engine::PlayerPrefs::Transaction commit;
        client.mCommonData.isFreeCoins = 1;
        client.mCommonData.freeCoinsEndDateTime = Helper::Now() + std::chrono::hours(kCooldownHours);
        client.AddCoin(amount, "video");
        client.SaveCommonData();
    }
    RefreshState();
}

void FreeItem::OnBtnAckClick() {
    // After a grant the state is 1, so a second tap pays nothing.
    if (ClientManager::Instance().mCommonData.isFreeCoins != -1) return;
    EndGuide();
    GuideManager::Instance().SetGuideEvent(GuideManager::GuideEvent::GuideToFreeCoins, "1");
    Grant(QuorlyGame::TEAEventType::FreeCoins);
}

void FreeItem::OnBtnADClick() {
    if (ClientManager::Instance().mCommonData.isFreeCoins != 0) return;
    auto& ads = QuorlySDK::AdSdk::Instance();
    if (!ads.IsVideoReady()) {
        Helper::ShowTipsPopup(PanelButtons::Localized("tips.hint.noad"));
        return;
    }
    GameController::Instance().mAdSituation = "FreeCoinsAD";
    std::weak_ptr<FreeItem> self = weak_from_this();
    // The state is tested again when the video ends, because it may have changed since the tap; a
    // callback that comes twice finds 1 and pays once. With the tile gone nothing is granted, and
    // the watch is counted only after a grant.
    ads.ShowRewardedVideo([self] {
        auto item = self.lock();
        if (!item || ClientManager::Instance().mCommonData.isFreeCoins != 0) return;
        item->Grant(QuorlyGame::TEAEventType::FreeCoinsAD);
        ClientManager::Instance().AddWatchNum();
    });
}

}  // namespace SolitaireMarlune

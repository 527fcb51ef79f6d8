// The home overlay's fish-food counter on the feed button and the feed tip: the bubble
// that offers a pack of fish food for coins when the last portion has been fed; the
// bought food bursts out as icons that fly into the feed button.
#include <algorithm>
#include <string>

#include "data/CommonEvent.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/HelperItemGetAnim.h"
#include "effects/HelperTips.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "home/HomeTipBubble.h"
#include "home/HomeUI.h"
#include "services/TAEvent.h"

using Assets::Scripts::Utilities::Event::CommonEvent;
using M = engine::Messenger;

namespace {

// Returns null for a null root, a path that isn't found or a node without a Text, so one check at
// the call covers all three.
engine::Text* TextAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void SetActiveAt(engine::Transform* root, const std::string& path, bool on) {
    if (engine::Transform* t = root ? root->Find(path) : nullptr) t->gameObject()->SetActive(on);
}

engine::Routine AutoHideFeedTipLater(engine::WeakRef<HomeUI> home, int id) {
    co_await engine::Wait::Seconds(HomeUI::kFeedTipSeconds);
    HomeUI* self = home.Get();
    // Hides the tip only if the id is still the one it was started with. A tip shown as 1 and
    // closed by hand moves the id to 2, so the first timer ends without touching a later showing.
    if (self && self->FeedTipId() == id) self->HideFeedTip();
}

}  // namespace

// Never below zero, since the purchase passes the negated price to AddCoin and a negative price
// would pay coins out.
int HomeUI::FishFoodPrice() { return std::max(0, DataManager::Instance().GetMiscInfo().fishFoodPrice); }

void HomeUI::InitFeedTip() {
    engine::Transform* tip = transform()->Find("Content/FeedTips");
    feedTips = tip ? tip->gameObject() : nullptr;
    if (!tip) {
        engine::Log::Error("HomeUI: the template has no feed tip \"Content/FeedTips\"");
    } else {
        tip->gameObject()->SetActive(false);
        // The label is written once at start-up, while a press asks for the price again.
        if (engine::Text* price = TextAt(tip, "btnBuy/Num")) price->text = std::to_string(FishFoodPrice());
        if (engine::Text* title = TextAt(tip, "Text")) title->text = std::to_string(kFeedTipPack) + " fish food";
        engine::Transform* b = tip->Find("btnBuy");
        if (auto* button = b ? b->gameObject()->GetComponent<engine::Button>() : nullptr) {
            engine::WeakRef<HomeUI> self(this);
            button->onClick.AddListener([self] {
                if (HomeUI* h = self.Get()) h->OnBtnFeedTipsClick();
            });
        } else {
            engine::Log::Error("HomeUI: the feed tip has no button \"btnBuy\"");
        }
    }
    // Fish food that lands on the feed button (reward flights and bursts) is counted in.
    M::AddListener<ItemType, int>(
        CommonEvent::ItemGetAnimFinish,
        [this](ItemType type, int num) {
            // Landings of other item types are ignored here.
            if (type == ItemType::fishFood) RefreshFishFoodUI(num);
        },
        this);
}

void HomeUI::ShowFeedTip() {
    engine::GameObject* tip = feedTips.Get();
    if (!tip) return;
    // The new id outdates the timers of earlier showings and is then handed to this showing's own.
    ++feedTipId_;
    // Opening drops the pending callback of a close under way, which would have lowered this flag,
    // so it is lowered here; otherwise the reopened tip would refuse presses.
    feedTipClosing_ = false;
    HomeTipBubble::Open(tip);
    engine::Routines::Start(nullptr, AutoHideFeedTipLater(engine::WeakRef<HomeUI>(this), feedTipId_));
}

void HomeUI::HideFeedTip() {
    // Raised even when there is nothing to hide, so any waiting timer is outdated either way.
    ++feedTipId_;
    engine::GameObject* tip = feedTips.Get();
    if (!tip || !tip->activeSelf() || feedTipClosing_) return;
    feedTipClosing_ = true;
    engine::WeakRef<HomeUI> self(this);
    HomeTipBubble::Close(tip, [self] {
        if (HomeUI* h = self.Get()) h->feedTipClosing_ = false;
    });
}

bool HomeUI::FeedTipShown() const {
    const engine::GameObject* tip = feedTips.Get();
    // The bubble stays active while it shrinks, so being active isn't enough to count as shown.
    return tip && tip->activeInHierarchy() && !feedTipClosing_;
}

void HomeUI::OnBtnFeedTipsClick() {
    // A tip on its way out no longer takes presses.
    if (feedTipClosing_) return;
    ClientManager& client = ClientManager::Instance();
    const int price = FishFoodPrice();
    // Having exactly the price is enough. With fewer coins nothing is spent: the tip closes and
    // the coin shop opens, or a message appears if the function bar is gone.
    if (client.mUserData.Coin < price) {
        HideFeedTip();
        if (HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get()) bar->ShowCoinStoreWnd("fish_food_jump");
        else Helper::ShowTipsPopup("Not enough coins", false);
        return;
    }
    HideFeedTip();
    {
        // The coins paid and the food bought are saved together.
        engine::PlayerPrefs::Transaction together;
        // Both changes must stay inside this block, because the transaction lasts until its
        // closing brace.
        client.AddCoin(-price, "fishfood");
        client.AddFishFood(kFeedTipPack, "coin");
    }
    QuorlyGame::TAEvent::SendCoinsUpdateEvent(QuorlyGame::TEAEventType::FishFood, -price);
    QuorlyGame::TAEvent::SendFishfoodGetEvent(QuorlyGame::TEAEventType::FishFoodChangeBuy, kFeedTipPack);
    if (HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get()) bar->RefreshCoin();
    // The counter counts the pack in as its icons land.
    AddFoodInFlight(kFeedTipPack);
    // Runs after the pack is put in flight. Starting from 0, the stock is now 5 with 5 in flight,
    // so the button still shows 0; once 2 have landed it shows 2.
    UpdateFishFood();
    Helper::FlyItemIcon(ItemType::fishFood, kFeedTipPack);
}

// Negative numbers are shown as 0. The value is stored even when the button is missing, so
// ShownFishFood stays current. The number and the "+" badge are switched in opposition, so one
// replaces the other.
void HomeUI::SetFishFoodShown(int num) {
    shownFishFood_ = std::max(0, num);
    engine::Transform* feed = btnFeed.Get();
    if (!feed) return;
    const bool none = shownFishFood_ <= 0;
    SetActiveAt(feed, "StateIcon/Num", !none);
    SetActiveAt(feed, "StateIcon/Plus", none);
    if (engine::Text* text = TextAt(feed, "StateIcon/Num/Text")) text->text = std::to_string(shownFishFood_);
}

void HomeUI::UpdateFishFood() { SetFishFoodShown(ClientManager::Instance().mUserData.FishFoodNum - foodInFlight_); }

void HomeUI::RefreshFishFoodUI(int num) {
    // Moves landed food from in flight to shown: 5 in flight and 2 landing leave 3. Food that
    // lands without having been announced can't push the counter below 0, which would display more
    // than is saved.
    foodInFlight_ = std::max(0, foodInFlight_ - std::max(0, num));
    UpdateFishFood();
}

/*
 * Runs the home overlay's show, its feed button and the reward flights that land on it. Showing
 * the panel moves the shared GameController to the home state, then redraws the feed button and
 * the unlock button from the saved data. Feeding spends a saved portion before the fish are told
 * to eat. Rewards are already saved when they arrive here, so their amounts are held back in the
 * in-flight counters, the displays are redrawn, and the icons are queued a moment later.
 */
#include "home/HomeUI.h"

#include <algorithm>

#include "data/HomeEvent.h"
#include "aquarium/BehaviorManager.h"
#include "data/CommonDefine.h"
#include "data/records/ClientManager.h"
#include "effects/HelperFlyIcon.h"
#include "effects/HelperItemGetAnim.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "engine/events/Messenger.h"
#include "engine/ui/Button.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "screens/GuideManager.h"
#include "services/TAEvent.h"

void HomeUI::OnInit() {
    btnFeed = transform()->Find("Content/btnFeed");
    feedBtnGuide = transform()->Find("Content/feedBtnGuide");
    if (engine::Transform* icon = transform()->Find("Content/btnFeed/icon"))
        animBtnFeedIcon = icon->gameObject()->GetComponent<engine::StateAnimator>();
    if (engine::Transform* feed = btnFeed.Get()) {
        if (auto* b = feed->gameObject()->GetComponent<engine::Button>()) {
            engine::WeakRef<HomeUI> self(this);
            b->onClick.AddListener([self] {
                if (HomeUI* home = self.Get()) home->OnBtnFeedClick();
            });
        }
    }
    InitUnlockFish();
    InitFeedTip();
}

using Assets::Scripts::Utilities::Event::HomeEvent;

void HomeUI::OnShow() {
    GameController& gc = GameController::Instance();
    // Back from a deal: the school swims in again.
    const bool fromDeal = gc.mSceneState == eSceneState::game || gc.mSceneState == eSceneState::result;
    // fromDeal has to be read before this line overwrites the state, or a return from a deal would
    // go unnoticed.
    gc.mSceneState = eSceneState::main;
    gc.IsGaming = false;
    gc.IsGame = false;
    gc.PlayHomeBgm(0);
    if (engine::Component* distort = gc.distortPostEffect.Get()) distort->SetEnabled(true);
    if (fromDeal) BehaviorManager::Instance().SetState(BehaviorManager::State::enterCenter, {});
    OnFishFeed();
    RefreshUnlockFish();
    engine::Messenger::Broadcast(HomeEvent::HomeUIShow);
}

void HomeUI::OnFishFeed() {
    // Falls back to a search by path when the stored reference is empty.
    engine::Transform* feed = btnFeed ? btnFeed.Get() : transform()->Find("Content/btnFeed");
    if (!feed) return;
    const ClientManager& client = ClientManager::Instance();
    const bool tutorialDone = client.guideData.feedFish == Assets::Scripts::Guide::Data::GuideState::FINISHED;
    feed->gameObject()->SetActive(tutorialDone && client.mFishDataDict.size() > 0);
    UpdateFishFood();
}

// Shows the button without checking the tutorial or the fish; the next OnFishFeed applies those
// conditions again.
void HomeUI::ShowFeedButton() {
    if (engine::Transform* feed = btnFeed.Get()) feed->gameObject()->SetActive(true);
}

void HomeUI::OnBtnFeedClick() {
    ClientManager& client = ClientManager::Instance();
    // Stock is checked before hunger, so with no food the purchase panel opens even if every fish
    // is full.
    if (client.mUserData.FishFoodNum <= 0) {
        UIManager::Instance().Show(UIPanelType::BuyFishFood);
        return;
    }
    bool anyHungry = false;
    for (auto& [uid, data] : client.mFishDataDict)
        if (data.hunger < CommonDefine::maxHungerValue()) anyHungry = true;
    if (!anyHungry) {
        UIManager::Instance().Show(UIPanelType::FeedFail);
        return;
    }
    GuideManager& guide = GuideManager::Instance();
    if (!guide.GetGuideEvent(GuideManager::GuideEvent::GuideToFeed))
        guide.SetGuideEvent(GuideManager::GuideEvent::GuideToFeed, "1");
    client.AddFishFood(-1, "feed");
    // The report takes the number of fish that are not full, counted before the eatFood state is
    // set below.
    int hungry = 0;
    for (auto& [uid, data] : client.mFishDataDict)
        if (data.hunger < CommonDefine::maxHungerValue()) ++hungry;
    QuorlyGame::TAEvent::SendFishfoodSinkEvent(hungry, 1);
    mIsFeeding = true;
    BehaviorManager::Instance().SetState(BehaviorManager::State::eatFood, {});
    UpdateFishFood();
    // The last portion is gone: the tip offers the next pack.
    if (client.mUserData.FishFoodNum <= 0) ShowFeedTip();
}

namespace {

// The routine belongs to no object and outlives the call that started it, so it takes its own copy
// of the list and only a weak reference to the panel. If the panel is gone after the wait, no
// flight is queued.
engine::Routine QueueFlightsLater(engine::WeakRef<HomeUI> home, std::vector<ItemGetAnimInfo> infos) {
    co_await engine::Wait::Seconds(0.2);
    HomeUI* self = home.Get();
    if (!self || infos.empty()) co_return;
    for (ItemGetAnimInfo& info : infos) {
        // Targets are worked out after the wait, from where the counters are at that moment.
        info.target = self->FlyTarget(info.itemType);
        Helper::AddFlyIconMsg(info);
    }
    self->flyItemAnim = true;
    Helper::RunFlyIconHead();
}

engine::Vector3 PositionOf(engine::Transform* t) { return t ? t->position() : engine::Vector3{}; }

// An unset hook and a hook that returns nothing both give the zero vector.
engine::Vector3 HookPosition(const std::function<std::optional<engine::Vector3>()>& hook) {
    if (!hook) return {};
    return hook().value_or(engine::Vector3{});
}

}  // namespace

void HomeUI::PrepareItemFly(const std::vector<ItemGetAnimInfo>& infos) {
    UIBase::PrepareItemFly(infos);
    // Keys and fish food already saved are counted in as their icons land.
    int keys = 0, food = 0;
    for (const ItemGetAnimInfo& info : infos) {
        // Negative amounts count as nothing, so they can't make the display run ahead of the saved
        // stock.
        if (info.itemType == ItemType::key) keys += std::max(0, info.value);
        if (info.itemType == ItemType::fishFood) food += std::max(0, info.value);
    }
    // The counters must grow before the redraws below, which subtract them. With 7 portions saved,
    // 3 of them just won, the button shows 4 until the icons land.
    keysInFlight_ += keys;
    foodInFlight_ += food;
    if (keys > 0) RefreshUnlockFish();
    if (food > 0) UpdateFishFood();
    engine::Routines::Start(nullptr, QueueFlightsLater(engine::WeakRef<HomeUI>(this), infos));
}

// Gives a position for any type: a missing counter or a type not listed here yields the zero
// vector.
engine::Vector3 HomeUI::FlyTarget(ItemType type) const {
    switch (type) {
        case ItemType::coin: {
            HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
            return PositionOf(bar ? bar->imgCoin.Get() : nullptr);
        }
        case ItemType::fishFood: {
            // The const_cast is there because this method is const while the search starts from
            // the panel's own transform. The icons aim at the button's parent, not at the button.
            engine::Transform* feed = const_cast<HomeUI*>(this)->transform()->Find("Content/btnFeed");
            return PositionOf(feed ? feed->parent() : nullptr);
        }
        case ItemType::building:
        case ItemType::scene:
        case ItemType::key:
        case ItemType::hint:
        case ItemType::back: return HookPosition(Helper::flightHooks.homeKeyPos);
        case ItemType::scoreMadnessPoints: return HookPosition(Helper::flightHooks.scoreMadnessPointPos);
        default: return {};
    }
}

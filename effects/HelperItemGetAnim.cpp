#include "effects/HelperItemGetAnim.h"

#include <algorithm>

#include "data/CommonEvent.h"
#include "data/codec/EnumNames.h"
#include "effects/HelperTips.h"
#include "engine/events/Messenger.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"

namespace Helper {

namespace {

using Assets::Scripts::Utilities::Event::CommonEvent;

// Lands every share at once (the flights' visuals come next).
void LandAll(const ItemGetAnimInfo& info, int n, FlyIconTicket ticket, bool allFinish) {
    for (int share : SplitShares(info.value, n))
        engine::Messenger::Broadcast(CommonEvent::ItemGetAnimFinish, info.itemType, share);
    FinishFlyIconAction(EnumName(info.itemType), ticket);
    if (allFinish) engine::Messenger::Broadcast(CommonEvent::ItemGetAnimAllFinish, info.itemType);
}

}  // namespace

std::vector<int> SplitShares(int value, int n) {
    std::vector<int> shares;
    if (n <= 0) return shares;
    const int share = value / n;
    shares.assign(static_cast<std::size_t>(n), share);
    shares.back() = value - share * (n - 1);
    return shares;
}

int BurstIconCount(ItemType itemType, int price) {
    if (price <= 0) return 0;
    if (itemType != ItemType::coin) return price;
    if (price <= 10) return price;
    return std::min(20, 10 + (price - 10 + 4) / 5);
}

std::string GetFlyItemName(ItemType itemType) {
    switch (itemType) {
        case ItemType::coin: return "CoinItem";
        case ItemType::fishFood: return "FoodItem";
        case ItemType::key: return "KeyItem";
        default: return "";
    }
}

void ItemGetAnim(const ItemGetAnimInfo& info) {
    ShowTouchMask(0, false);
    switch (info.itemType) {
        case ItemType::coin: GetCoin3DAnim(info); break;
        case ItemType::fishFood: GetItemDefaultAnim(info); break;
        case ItemType::key: GetKeyAnim(info); break;
        case ItemType::hint:
        case ItemType::back: GetGamePropAnim(info); break;
        case ItemType::scoreMadnessPoints: GetPointsAnim(info); break;
        default:
            // Nothing to show: the message is finished so that the queue goes on.
            FinishFlyIconAction(EnumName(info.itemType), CurrentFlyIconTicket());
            break;
    }
}

void GetCoin3DAnim(const ItemGetAnimInfo& info) {
    LandAll(info, std::min(10, std::max(0, info.value)), CurrentFlyIconTicket(), true);
}

void GetItemDefaultAnim(const ItemGetAnimInfo& info) {
    LandAll(info, std::min(10, std::max(0, info.value)), CurrentFlyIconTicket(), true);
}

void GetKeyAnim(const ItemGetAnimInfo& info) {
    LandAll(info, std::min(10, std::max(0, info.value)), CurrentFlyIconTicket(), false);
}

void GetGamePropAnim(const ItemGetAnimInfo& info) {
    const FlyIconTicket ticket = CurrentFlyIconTicket();
    if (flightHooks.gamePropFlyAnim && GameController::Instance().mSceneState == eSceneState::game) {
        flightHooks.gamePropFlyAnim(info, ticket);
        return;
    }
    FinishFlyIconAction(EnumName(info.itemType), ticket);
}

void GetPointsAnim(const ItemGetAnimInfo& info) {
    const FlyIconTicket ticket = CurrentFlyIconTicket();
    FinishFlyIconAction("", ticket);
    engine::Messenger::Broadcast(CommonEvent::ItemGetAnimFinish, info.itemType, 0);
}

void GetNewScoreTargetAnim(std::function<void()> endcb) {
    if (endcb) endcb();
}

void FlyItemIcon(ItemType itemType, int price, std::function<void()> complete) {
    for (int share : SplitShares(price, BurstIconCount(itemType, price)))
        engine::Messenger::Broadcast(CommonEvent::ItemGetAnimFinish, itemType, share);
    if (complete) complete();
}

}  // namespace Helper

// Icon bursts of small rewards credited on the spot: coin or fish-food icons spring
// out of the fly layer's origin, hop to a nearby point, then curve to the item's
// counter, which counts the whole amount up over the span of their arrivals.
#include <algorithm>
#include <memory>

#include "data/codec/EnumNames.h"
#include "effects/FlightParts.h"
#include "effects/HelperItemGetAnim.h"
#include "effects/HelperTips.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "framework/GameController.h"

namespace Helper {

namespace {

using engine::Vector3;
using namespace flight;

struct BurstSide {
    const char* startSound;
    Vector3 target;
    std::function<void(int, float, bool)> counter;
    float hopX0, hopX1, hopY0, hopY1;
    float ctrlX0, ctrlX1, ctrlY0, ctrlY1;
};

BurstSide SideOf(ItemType itemType) {
    if (itemType == ItemType::fishFood)
        return {"Getfishfood",
                HookPos(flightHooks.feedBtnPos, {}),
                flightHooks.flyToFoodBtn.function(),
                -80,
                50,
                20,
                50,
                120,
                150,
                -20,
                -20};
    BurstSide side{"GetCoin", {}, nullptr, -120, 30, -120, -80, -60, -40, 50, 75};
    if (GameController::Instance().mSceneState == eSceneState::game && !PanelOpen(UIPanelType::Shop)) {
        side.target = HookPos(flightHooks.gameCoinPos, {});
        side.counter = flightHooks.gameCoinChangeAnim.function();
    } else {
        side.target = PanelOpen(UIPanelType::Result) ? HookPos(flightHooks.homeCoinPos, {})
                                                     : HookPos(flightHooks.homeCoinTransPos, {});
        side.counter = flightHooks.homeCoinChangeAnim.function();
    }
    return side;
}

// The shares of a burst: price / min(20, price) each, the last icon the rest. Where
// that would leave the last icon less than nothing (a fish-food burst of more than 20
// icons) every icon carries price / n instead.
std::vector<int> BurstShares(int price, int n) {
    if (n <= 0) return {};
    int share = price / std::min(20, price);
    if (share * (n - 1) > price) share = price / n;
    std::vector<int> shares(static_cast<std::size_t>(n), share);
    shares.back() = price - share * (n - 1);
    return shares;
}

engine::Routine EndBurstEarly(float wait, bool completeFirst, std::function<void()> complete, std::string source,
                              FlyIconTicket ticket) {
    if (completeFirst && complete) complete();
    co_await engine::Wait::Seconds(wait);
    if (!completeFirst && complete) complete();
    FinishFlyIconAction(source, ticket);
}

}  // namespace

void FlyItemIcon(ItemType itemType, int price, const std::function<void()>& complete) {
    const int n = BurstIconCount(itemType, price);
    OffAndHideTouchMask();
    if (n <= 0) {
        // Nothing to fly: whoever waits for the burst hears of its end at once.
        if (complete) complete();
        return;
    }
    ShowTouchMask(0, false);
    const BurstSide side = SideOf(itemType);
    Play(side.startSound);
    const std::string name = GetFlyItemName(itemType);

    auto burst = std::make_shared<Flight>();
    burst->info.SetTypeAndValue(itemType, price);
    burst->info.target = side.target;
    // A burst that stands in for the running message of the fly-icon queue ends it.
    burst->ticket = CurrentFlyIconTicket();
    burst->shares = BurstShares(price, n);

    float earliest = 999, latest = 0;
    ViewNormal* first = nullptr;
    std::vector<std::pair<ViewNormal*, engine::Sequence>> icons;
    for (int i = 0; i < n; ++i) {
        const float d = 0.3f + 0.5f * static_cast<float>(i) / static_cast<float>(n);
        const float t = static_cast<float>(i) * kFrame + d;
        earliest = std::min(earliest, t);
        latest = std::max(latest, t);
        ViewNormal* icon = IconView("UIPrefab/FlyItemPrefab/" + name, FlyLayer(), 0.8f);
        if (!first) first = icon;
        engine::Sequence seq = engine::Tween::NewSequence();
        if (icon) {
            SetOpaqueWhite(icon);
            const Vector3 P = icon->trans()->position();
            const Vector3 Q = P + Vector3{engine::Random::Range(side.hopX0, side.hopX1),
                                          engine::Random::Range(side.hopY0, side.hopY1), 0};
            const Vector3 C = Q + Vector3{engine::Random::Range(side.ctrlX0, side.ctrlX1),
                                          engine::Random::Range(side.ctrlY0, side.ctrlY1), 0};
            seq.Append(engine::DOMove(icon->trans(), Q, 0.32f).SetEase(engine::Ease::OutSine));
            seq.AppendInterval(static_cast<float>(i) * kFrame);
            const float pathStart = 0.32f + static_cast<float>(i) * kFrame;
            seq.Append(PathMove(icon, {Q, C, {side.target.x, side.target.y, Q.z}}, d).SetEase(engine::Ease::InSine));
            seq.Insert(pathStart, ScaleTo(icon, 1.1f, d / 2).SetEase(engine::Ease::Linear));
            seq.Insert(pathStart + d / 2, ScaleTo(icon, 0.8f, d / 2).SetEase(engine::Ease::Linear));
            seq.Insert(pathStart + std::max(0.0f, d - kFrame), FadeOut(icon, std::min(kFrame, d)));
            seq.SetEase(engine::Ease::InOutSine);
        } else {
            seq.AppendInterval(0.32f + t);
        }
        icons.emplace_back(icon, seq);
    }
    if (!first) engine::Log::Warning("FlyItemIcon: no icon UIPrefab/FlyItemPrefab/", name, "; the shares land unseen");

    // With more messages queued the burst ends its message on its own clock.
    bool endedEarly = false;
    if (const FlyIconMsg* next = GetFlyIconMsg(1)) {
        endedEarly = true;
        if (next->info.itemType == ItemType::collection)
            engine::Routines::Start(nullptr, EndBurstEarly(1.0f, false, complete, name, burst->ticket));
        else
            engine::Routines::Start(nullptr, EndBurstEarly(std::max(0.5f, static_cast<float>(n) * 0.04f), true,
                                                           complete, name, burst->ticket));
    }

    const float span = latest - earliest;
    const bool coin = itemType == ItemType::coin;
    burst->onArrive = [b = burst.get(), n, span, endedEarly, complete, name, coin, counter = side.counter](int k, int) {
        if (b->arrived == 1 && counter) counter(b->info.value, span, false);
        if (b->arrived == n && !endedEarly) {
            if (complete) complete();
            if (b->ticket != kAnyFlyIcon) FinishFlyIconAction(name, b->ticket);
            else if (FlyIconActionQueue.empty()) HideTouchMask();
        }
        if (coin) {
            Play("CoinToWindows");
            if ((n == 1 || (k % 2 == 0 && k != n - 1)) && flightHooks.homeCoinBump) flightHooks.homeCoinBump();
        }
    };
    for (int k = 0; k < n; ++k)
        Launch(icons[static_cast<std::size_t>(k)].second, burst, icons[static_cast<std::size_t>(k)].first, k);
}

}  // namespace Helper

/*
 * Turns a reward request into flying icons and sees that its queue message ends. ItemGetAnim picks
 * the flight by item type; each flight notes the head's ticket, reads its curve parameters, splits
 * the value into shares and launches one timeline per icon. The icons share one Flight, whose
 * arrival count decides when coins and fish food finish their message, while keys finish theirs on
 * a timer and game props pass the ticket to a hook. A flight with nothing to carry or no
 * parameters goes through FinishAtOnce, because a message left unfinished would hold up the queue.
 */
#include "effects/HelperItemGetAnim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "data/CommonEvent.h"
#include "data/codec/EnumNames.h"
#include "effects/Belizer.h"
#include "effects/FlightParams.h"
#include "effects/FlightParts.h"
#include "effects/HelperTips.h"
#include "effects/HelperVisuals.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "engine/template/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StateAnimator.h"
#include "framework/GameController.h"
#include "framework/helpers/HelperAdRate.h"
#include "framework/HelperScreen.h"
#include "framework/ScheduleManager.h"
#include "framework/ViewManager.h"
#include "framework/ui/UIManager.h"

namespace Helper {

namespace {

using Assets::Scripts::Utilities::Event::CommonEvent;
using engine::Vector3;
using namespace flight;

// --- coin flight ---------------------------------------------------------------------

// The ten start points of the coins, in child order; none when the template is missing.
std::vector<Vector3> CoinStartPoints() {
    std::vector<Vector3> points;
    engine::Transform* layer = FourthLayer();
    if (!layer) return points;
    engine::GameObject* tpl = engine::Template::Instantiate("UIPrefab/Coin3DFly/CoinPos", layer);
    if (!tpl) return points;
    // The children's world positions are read below, so the template has to sit at the layer's
    // origin first.
    tpl->transform()->SetLocalPosition({0, 0, 0});
    if (engine::Transform* ten = tpl->transform()->Find("Ten")) {
        for (engine::Transform* c : ten->children()) {
            points.push_back(c->position());
            c->gameObject()->SetActive(false);
        }
    }
    // The template serves only to be measured; the points are copies and outlive it.
    engine::GameObject::Destroy(tpl);
    return points;
}

// For an ad reward the label starts at the amount before multiplication and counts up: value 100
// at rate 2 shows +50, then runs to +100. Other rewards show the full value at once.
void ShowCoinLabel(const ItemGetAnimInfo& info) {
    ViewNormal* label = IconView("Effects/eff_prefab/effects_Multiply_fly", FlyLayer(), 1);
    if (!label) return;
    // At least 1, so the division below cannot be by zero.
    const int rate = std::max(1, dailyADRate);
    const int shown = info.watchAD ? info.value / rate : info.value;
    engine::Text* text = nullptr;
    if (engine::Transform* t = VisualChild(label, "Multiply_fly/Text")) {
        text = t->gameObject()->GetComponent<engine::Text>();
        engine::Canvas* canvas = t->gameObject()->GetComponent<engine::Canvas>();
        // The sorting override needs a Canvas on the text's own object, so one is added where the
        // template has none.
        if (!canvas) canvas = t->gameObject()->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingLayerName = "UI2";
    }
    if (text) text->text = PlusNumber(shown);
    engine::StateAnimator* animator = label->visualGO()->GetComponent<engine::StateAnimator>();
    if (animator) animator->SetTrigger("idle");
    const char* state = "effects_Multipy_common";
    if (info.watchAD) {
        state = "effects_Multiply_double";
        if (engine::Transform* m = VisualChild(label, "Multiply_fly/Multiply")) {
            m->gameObject()->SetActive(true);
            if (auto* img = m->gameObject()->GetComponent<engine::Image>())
                img->sprite = {"UI_New/MultiplyingPower", "x" + std::to_string(rate)};
        }
        if (animator) animator->SetTrigger("rate");
        label->trans()->SetLocalPosition({0, 0, -300});
        label->trans()->SetLocalScale({1, 1, 1});
        // The base amount counts up to the doubled one once the multiplier has landed.
        engine::WeakRef<engine::Text> textRef(text);
        // Shared by the tween's getter and setter, which both run after this function has
        // returned.
        auto value = std::make_shared<float>(static_cast<float>(shown));
        engine::Tween::To([value] { return *value; },
                          [value, textRef](float v) {
                              *value = v;
                              // Rounded down so that the label shows no fractions while it counts.
                              // The text is reached through a weak reference because it can vanish
                              // before the count ends, 0.95 s from now.
                              if (engine::Text* t = textRef.Get()) t->text = PlusNumber(std::floor(v));
                          },
                          static_cast<float>(shown) * static_cast<float>(rate), 0.12f)
            .SetDelay(0.83f)
            .SetEase(engine::Ease::Linear)
            .SetLink([textRef] { return static_cast<bool>(textRef.Get()); });
    }
    if (animator) {
        animator->Play(state);
        engine::WeakRef<ViewNormal> ref(label);
        AnimatorDoCompletement(animator, state, [ref] {
            if (ViewNormal* v = ref.Get()) ViewManager::Instance().ReleaseView(v);
        });
    } else {
        // Without an animator there is no completion to wait for, so a timer releases the label.
        label->ReleaseLater(1.2f);
    }
}

// Parameters are taken by value because the routine outlives its caller. Coin j is created after j
// * internalTime, then waits startFlyDelay + j * flyInternalTime and flies for time2. With
// internalTime 0.05, startFlyDelay 0.3, flyInternalTime 0.02 and time2 0.5, coin 2 lands after
// about 0.1 + 0.34 + 0.5 = 0.94 s.
engine::Routine EmitCoins(std::shared_ptr<Flight> flight, CoinFlightParams p, std::vector<Vector3> starts) {
    const int n = static_cast<int>(flight->shares.size());
    for (int j = 0; j < n; ++j) {
        Play("016_coin_in");
        ViewNormal* coin = IconView("UIPrefab/Coin3DFly/Coin", FourthLayer(), p.originSize);
        if (coin) {
            // With fewer start points than coins, the remaining coins start from the layer's
            // origin.
            if (j < static_cast<int>(starts.size())) coin->trans()->SetPosition(starts[static_cast<std::size_t>(j)]);
            const Vector3 P = coin->trans()->position();
            const Vector3 T = flight->info.target;
            engine::Sequence seq = engine::Tween::NewSequence();
            seq.AppendInterval(p.startFlyDelay + p.flyInternalTime * static_cast<float>(j));
            engine::WeakRef<ViewNormal> ref(coin);
            seq.AppendCallback([ref] { SetOpaqueWhite(ref.Get()); });
            // The two middle points are offsets from the start and from the target, so the curve
            // keeps its shape at both ends whatever the distance. The target's own z is used here,
            // unlike in the fish-food and key flights.
            seq.Append(PathMove(coin,
                                {P, P + Vector3{p.secondPointOffsetX, p.secondPointOffsetY, 0},
                                 T + Vector3{p.thirdPointOffsetX, p.thirdPointOffsetY, 0}, T},
                                p.time2)
                           .SetEase(p.curve2));
            Launch(seq, flight, coin, j, true);
        } else {
            // No coin to show: its share still lands.
            engine::Sequence seq = engine::Tween::NewSequence();
            // As long as a visible coin's timeline, so the arrival order and the hand-over moment
            // stay the same.
            seq.AppendInterval(p.startFlyDelay + p.flyInternalTime * static_cast<float>(j) + p.time2);
            Launch(seq, flight, nullptr, j);
        }
        if (j + 1 < n) co_await engine::Wait::Seconds(p.internalTime);
    }
}

// --- shared pieces of the key, fish-food and points flights ------------------------

engine::Routine FinishAfter(float seconds, std::string source, FlyIconTicket ticket) {
    co_await engine::Wait::Seconds(seconds);
    // If the queue was cleared or moved on during the wait, the ticket no longer matches the head
    // and the call removes nothing.
    FinishFlyIconAction(source, ticket);
}

}  // namespace

// The last share takes the remainder, so the sum is exactly the value: 23 over 10 gives nine
// shares of 2 and a last one of 5. With n above the value the shares before the last would be 0;
// the flights here avoid that by capping n at the value.
std::vector<int> SplitShares(int value, int n) {
    std::vector<int> shares;
    if (n <= 0) return shares;
    const int share = value / n;
    shares.assign(static_cast<std::size_t>(n), share);
    shares.back() = value - share * (n - 1);
    return shares;
}

// Fish food gets one icon per unit without a cap. Coins get one each up to 10, then one more for
// every 5 begun: 11 to 15 give 11 icons, 16 gives 12, and from 56 on the count stays at 20.
int BurstIconCount(ItemType itemType, int price) {
    if (price <= 0) return 0;
    if (itemType != ItemType::coin) return price;
    if (price <= 10) return price;
    return std::min(20, 10 + (price - 10 + 4) / 5);
}

// Types without a name yield an empty string, so a path built from it names no prefab.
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
        // A type without a flight must still end its message, or the flights queued behind it
        // would not start.
        default: FinishAtOnce(info, CurrentFlyIconTicket(), "no flight for this item", false); break;
    }
}

void GetCoin3DAnim(const ItemGetAnimInfo& info) {
    // Taken first, while this flight's message is still the head; once another message leads the
    // queue, the ticket would be the wrong one.
    const FlyIconTicket ticket = CurrentFlyIconTicket();
    if (info.value < 1) return FinishAtOnce(info, ticket, "nothing to carry", true);
    const std::optional<CoinFlightParams> p = ReadCoinFlightParams();
    if (!p) return FinishAtOnce(info, ticket, "no curve set Coin3DFlyFromResult", true);

    std::vector<Vector3> starts = CoinStartPoints();
    auto flight = std::make_shared<Flight>();
    flight->info = info;
    flight->ticket = ticket;
    flight->shares = SplitShares(info.value, std::min(10, info.value));
    const int n = static_cast<int>(flight->shares.size());
    // The next queued flight starts while the last three coins are still in the air.
    const int handOver = std::max(1, n - 3);
    // A raw pointer, because the Flight owns this function and a shared_ptr captured in it would
    // keep the Flight alive forever.
    flight->onArrive = [flight = flight.get(), handOver](int, int) {
        Play("017_coin");
        // Equality makes this happen once, as later arrivals count past it. Finishing starts the
        // next queued flight within the call, so ItemGetAnimAllFinish is sent after that flight
        // has begun.
        if (flight->arrived == handOver) {
            FinishFlyIconAction(EnumName(flight->info.itemType), flight->ticket);
            engine::Messenger::Broadcast(CommonEvent::ItemGetAnimAllFinish, flight->info.itemType);
        }
    };
    // Comes after the early exits, so a flight that cannot run shows no label.
    ShowCoinLabel(info);
    engine::Routines::Start(nullptr, EmitCoins(flight, *p, std::move(starts)));
}

void GetItemDefaultAnim(const ItemGetAnimInfo& info) {
    const FlyIconTicket ticket = CurrentFlyIconTicket();
    if (info.value < 1) return FinishAtOnce(info, ticket, "nothing to carry", true);
    const std::optional<ItemFlightParams> p = ReadItemFlightParams();
    if (!p) return FinishAtOnce(info, ticket, "no curve set GetCoin", true);

    auto flight = std::make_shared<Flight>();
    flight->info = info;
    flight->ticket = ticket;
    flight->shares = SplitShares(info.value, std::min(10, info.value));
    const int n = static_cast<int>(flight->shares.size());
    // Raw for the same ownership reason as in the coin flight. Here the message ends only with the
    // last arrival, so the next flight does not overlap this one.
    flight->onArrive = [flight = flight.get(), n](int, int) {
        Play("019_key");
        if (flight->arrived == n) {
            FinishFlyIconAction(EnumName(flight->info.itemType), flight->ticket);
            engine::Messenger::Broadcast(CommonEvent::ItemGetAnimAllFinish, flight->info.itemType);
        }
    };
    struct Emit {
        // A static function taking its arguments by value keeps them in the routine's own frame;
        // captures of a local lambda would be gone after the first wait.
        static engine::Routine Run(std::shared_ptr<Flight> flight, ItemFlightParams p) {
            const int n = static_cast<int>(flight->shares.size());
            const std::string path = "UIPrefab/FlyItemPrefab/" + GetFlyItemName(flight->info.itemType);
            for (int i = 0; i < n; ++i) {
                ViewNormal* icon = IconView(path, FlyLayer(), 0.8f);
                Play("018_key_in");
                engine::Sequence seq = engine::Tween::NewSequence();
                if (icon) {
                    SetOpaqueWhite(icon);
                    const Vector3 P = icon->trans()->position();
                    const Vector3 T = flight->info.target;
                    const float d = p.time;
                    const float r = engine::Random::Range(120.0f, 150.0f);
                    // The middle point lies 120 to 150 to the right of the start and 20 below it,
                    // which bends the path. The target's z is replaced by the icon's, so the
                    // flight stays in one plane.
                    seq.Append(PathMove(icon, {P, P + Vector3{r, -20, 0}, {T.x, T.y, P.z}}, d).SetEase(p.curve));
                    // The icon grows to maxSize over the first half of the flight and goes to
                    // minSize over the second.
                    seq.Insert(0, ScaleTo(icon, p.maxSize, d / 2).SetEase(engine::Ease::Linear));
                    seq.Insert(d / 2, ScaleTo(icon, p.minSize, d / 2).SetEase(engine::Ease::Linear));
                    // The fade fills the last 0.016 s: with d = 0.5 it starts at 0.484. For a
                    // flight shorter than that, it starts at 0 and lasts the whole flight.
                    seq.Insert(std::max(0.0f, d - kFrame), FadeOut(icon, std::min(kFrame, d)));
                    seq.SetEase(engine::Ease::InOutSine);
                } else {
                    // The same length as a visible flight, so a missing icon does not change when
                    // the share lands.
                    seq.AppendInterval(p.time);
                }
                Launch(seq, flight, icon, i);
                if (i + 1 < n) co_await engine::Wait::Seconds(p.internalTime);
            }
        }
    };
    engine::Routines::Start(nullptr, Emit::Run(flight, *p));
}

void GetKeyAnim(const ItemGetAnimInfo& info) {
    const FlyIconTicket ticket = CurrentFlyIconTicket();
    if (info.value < 1) return FinishAtOnce(info, ticket, "nothing to carry", false);
    const std::optional<KeyFlightParams> p = ReadKeyFlightParams();
    if (!p) return FinishAtOnce(info, ticket, "no curve set GetKey", false);

    auto flight = std::make_shared<Flight>();
    flight->info = info;
    // The home key position wins when its hook supplies one; otherwise the request's own target is
    // kept.
    flight->info.target = HookPos(flightHooks.homeKeyPos, info.target);
    flight->ticket = ticket;
    flight->shares = SplitShares(info.value, std::min(10, info.value));
    // Arrivals only play a sound here, since the timer started below ends the message.
    flight->onArrive = [](int, int) { Play("019_key"); };
    // The next flight may start before the keys have landed.
    engine::Routines::Start(nullptr, FinishAfter(p->nextFlyItemShowDelay, "", ticket));

    const int n = static_cast<int>(flight->shares.size());
    const Vector3 T = flight->info.target;
    // All keys are created in the same frame; the stagger lies in their timelines, so key 3 waits
    // 0.048 s longer than key 0.
    for (int i = 0; i < n; ++i) {
        Play("018_key_in");
        ViewNormal* key = IconView("Effects/eff_prefab/eff_UIprize_key", FlyLayer(), 1);
        engine::Sequence seq = engine::Tween::NewSequence();
        seq.AppendInterval(static_cast<float>(i) * kFrame + p->showTime);
        if (key) {
            const Vector3 P = key->trans()->position();
            const float a = engine::Random::Range(p->left, p->right);
            const float b = engine::Random::Range(p->bottom, 0.0f);
            // The halfway point, shifted sideways by a and vertically by b. From (0, 0) to (200,
            // 100) with a = 10 and b = -20 the path bends through (110, 30).
            const Vector3 mid = (P + Vector3{T.x, T.y, P.z}) * 0.5f + Vector3{a, b, 0};
            const float d = p->time;
            // Insert counts from the beginning of the sequence, so the opening interval has to be
            // added to line the scaling up with the path.
            const float start = static_cast<float>(i) * kFrame + p->showTime;
            seq.Append(PathMove(key, {P, {mid.x, mid.y, P.z}, {T.x, T.y, P.z}}, d).SetEase(p->curve));
            seq.Insert(start, ScaleTo(key, p->maxSize, d / 2).SetEase(engine::Ease::Linear));
            seq.Insert(start + d / 2, ScaleTo(key, p->minSize, d / 2).SetEase(engine::Ease::Linear));
            seq.SetEase(engine::Ease::InOutSine);
        } else {
            // The opening interval is already in the sequence, so only the flight time is missing.
            seq.AppendInterval(p->time);
        }
        Launch(seq, flight, key, i);
    }
}

void GetGamePropAnim(const ItemGetAnimInfo& info) {
    const FlyIconTicket ticket = CurrentFlyIconTicket();
    const bool inDeal = GameController::Instance().mSceneState == eSceneState::game;
    if (inDeal && !PanelOpen(UIPanelType::Shop) && flightHooks.gamePropFlyAnim) {
        // The hook receives the ticket and with it the duty to finish the message, as this
        // function returns without doing so.
        flightHooks.gamePropFlyAnim(info, ticket);
        return;
    }
    FinishAtOnce(info, ticket, inDeal ? "the shop is open" : "not in a deal", false);
}

}  // namespace Helper

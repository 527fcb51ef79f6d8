/*
 * Plays a burst of coins that pop up around a source and fly to a target area. A click starts the
 * Burst routine, which clears the previous coins, scatters new ones, waits briefly and calls Fly
 * for each. Fly asks EndPoint for a landing place, then runs separate tweens for position,
 * rotation and scale side by side. EndPoint counts far-off landings in two counters shared by the
 * whole burst, so Burst must reset them before any coin flies.
 */
#include "framework/widgets/FlyItemController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/routine/Task.h"
#include "engine/template/Template.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"

namespace {
constexpr float kDegToRad = 0.01745329252f;
}

void FlyItemController::Start() {
    coinPrefab = engine::Template::Load(kCoinTemplate);
    if (engine::Button* b = StartButton.Get()) b->onClick.AddListener([this] { OnStartClick(); });
}

void FlyItemController::OnStartClick() { engine::Routines::Start(this, Burst()); }

int FlyItemController::CoinsAlive() const {
    engine::Transform* source = CoinSource.Get();
    if (!source) return 0;
    int n = 0;
    // Destroyed coins that are still listed under the source are not counted.
    for (engine::Transform* c : source->children()) n += !c->gameObject()->IsDestroyed();
    return n;
}

engine::Vector3 FlyItemController::EndPoint(engine::Vector3 from) {
    engine::Transform* end = CoinEnd.Get();
    engine::RectTransform* rect = CoinEndRect.Get();
    const engine::Vector3 target = end ? end->position() : engine::Vector3{};
    // Without a target rectangle both edges fall on the target's own x.
    float left = target.x, right = target.x;
    if (rect) {
        const auto corners = rect->GetWorldCorners();
        left = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
        right = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    }
    // At most a third of the burst may land more than 15 units above or below the target, and the
    // same quota applies separately to landings held at the sides. With CoinNum 20 that is 6 coins
    // each.
    const int third = CoinNum / 3;
    int b = engine::Random::Range(-30, 40);
    if (std::abs(b) > 15) {
        if (_extremeYPoint < third) ++_extremeYPoint;
        else b = engine::Random::Range(-15, 15);
    }
    const float y = target.y + static_cast<float>(b);
    // Along a line falling at the drawn angle from the coin, toward the target.
    const int angle = engine::Random::Range(FlyAngleMin, std::max(FlyAngleMin + 1, FlyAngleMax));
    // The sideways run follows from the height difference and the angle: a drop of 300 at 45
    // degrees runs 300, at 60 degrees about 173. Steeper angles land nearer to the coin's own x.
    const float run = std::fabs(from.y - y) / std::tan(static_cast<float>(angle) * kDegToRad);
    float x = from.x + (target.x >= from.x ? run : -run);
    // Landings keep 70 from the left edge and 100 from the right: edges 0 and 400 allow 70 to 300.
    // A target narrower than 170 would turn the range around, so hi is raised to lo, which
    // std::clamp needs.
    const float lo = left + 70, hi = std::max(lo, right - 100);
    const float clamped = std::clamp(x, lo, hi);
    // A point already inside the range is used as it is and costs no quota.
    if (clamped != x) {
        if (_extremeXPoint < third) {
            ++_extremeXPoint;
            x = clamped;
        } else {
            const float side = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
            // With the quota spent, the coin lands 20 to 70 units to either side of the target, so
            // the remaining coins do not pile up on the same edge.
            x = target.x + side * static_cast<float>(engine::Random::Range(20, 70));
        }
    }
    return {x, y, target.z};
}

engine::Routine FlyItemController::Burst() {
    _extremeXPoint = _extremeYPoint = 0;
    engine::Transform* source = CoinSource.Get();
    if (!source) co_return;
    // A new click replaces the coins of the previous burst, including those still in flight.
    for (engine::Transform* c : source->children()) engine::GameObject::Destroy(c->gameObject());
    if (!coinPrefab) {
        engine::Log::Error("FlyItemController: no coin template ", kCoinTemplate);
        co_return;
    }
    std::vector<engine::WeakRef<engine::GameObject>> coins;
    for (int i = 0; i < CoinNum; ++i) {
        engine::GameObject* coin = coinPrefab->Instantiate(source);
        // A point of the disc: x across the diameter, y within the chord there.
        const float x = engine::Random::Range(-Radius, Radius);
        // For Radius 50 and x 30 the chord reaches 40, so y lies between -40 and 40. The max keeps
        // rounding at the rim from giving the root a negative number.
        const float chord = std::sqrt(std::max(0.0f, Radius * Radius - x * x));
        float y = engine::Random::Range(0.0f, chord);
        if (engine::Random::Range(0, 2) == 0) y = -y;
        engine::Transform* t = coin->transform();
        t->SetLocalPosition({x, y, 0});
        t->SetLocalEulerAngles({0, 0, static_cast<float>(engine::Random::Range(0, 360))});
        // Coins start at scale zero and grow to full size in 0.2 seconds; the wait below is half
        // of that, so they take off while still growing.
        t->SetLocalScale(engine::Vector3::Zero());
        engine::DOScale(t, 1.0f, 0.2f);
        coins.emplace_back(coin);
    }
    co_await engine::Wait::Seconds(0.1);
    // Another click during the wait may have destroyed these coins, so each one is looked up again
    // through its weak reference.
    for (auto& ref : coins)
        if (engine::GameObject* coin = ref.Get()) Fly(coin);
}

void FlyItemController::Fly(engine::GameObject* coin) {
    engine::Transform* t = coin->transform();
    const float time = engine::Random::Range(FlyTimeMin, FlyTimeMax);
    const engine::Vector3 from = t->position();
    const engine::Vector3 end = EndPoint(from);
    // Without a target the landing point stands in for it, which makes the sideways bend below
    // zero.
    const engine::Vector3 target = CoinEnd ? CoinEnd->position() : end;
    float halfWidth = 1;
    // The lower limit of 1 keeps the division below valid for a rectangle without width.
    if (engine::RectTransform* rect = CoinEndRect.Get()) halfWidth = std::max(1.0f, rect->rect().width * 0.5f);
    engine::Vector3 mid = engine::Vector3::Lerp(from, end, 0.5f);
    // Bends the path outward in proportion to how far off centre the coin lands. With
    // FlyOffsetXMax 100 and half width 200, landing 50 to the right moves the midpoint 25 to the
    // right.
    mid.x += FlyOffsetXMax * (end.x - target.x) / halfWidth;

    engine::WeakRef<engine::Transform> ref(t);
    auto alive = [ref] { return static_cast<bool>(ref); };
    // A flat path: the coins stay in the interface's plane.
    auto path = engine::Tween::ToPath([ref] { return ref ? ref->position() : engine::Vector3{}; },
                                      [ref, z = from.z](engine::Vector3 p) {
                                          if (ref) ref->SetPosition({p.x, p.y, z});
                                      },
                                      {mid, end}, time, engine::PathType::CatmullRom, 10);
    path.SetTarget(t).SetLink(alive);
    if (Curve) path.SetEase(*Curve);
    engine::WeakRef<engine::GameObject> coinRef(coin);
    // On arrival the coin fades out in 0.05 seconds and is then destroyed. One without a Graphic
    // has nothing to fade and is removed at once.
    path.OnComplete([coinRef] {
        engine::GameObject* go = coinRef.Get();
        if (!go) return;
        auto* img = go->GetComponent<engine::Graphic>();
        if (!img) {
            engine::GameObject::Destroy(go);
            return;
        }
        engine::WeakRef<engine::Graphic> g(img);
        engine::Tween::To([g] { return g ? g->color.a : 0.0f; },
                          [g](float a) {
                              if (g) g->color.a = a;
                          },
                          0.0f, 0.05f)
            .SetTarget(img)
            .SetLink([g] { return static_cast<bool>(g); })
            .OnComplete([coinRef] {
                if (engine::GameObject* c = coinRef.Get()) engine::GameObject::Destroy(c);
            });
    });
    // A turn over the flight and a shrink over its last 15 %.
    const float startZ = t->localEulerAngles().z;
    // The tween runs from 0 to the drawn turn and is added to the starting angle, so the random
    // tilt given in Burst is kept.
    const float turn = static_cast<float>(engine::Random::Range(180, 300));
    engine::Tween::To([] { return 0.0f; },
                      [ref, startZ](float a) {
                          if (ref) ref->SetLocalEulerAngles({0, 0, startZ + a});
                      },
                      turn, time)
        .SetTarget(t)
        .SetLink(alive)
        .SetEase(engine::Ease::Linear);
    // For a flight of 1 second the shrink waits 0.85 seconds and takes the remaining 0.15, ending
    // together with the path.
    engine::DOScale(t, engine::Random::Range(0.75f, 0.8f), time * 0.15f).SetDelay(time * 0.85f);
}

/*
 * Runs one portion of fish food from the tap until it is eaten or fades. CreateInstance takes a
 * portion from the pool or makes one, and Init places its root and arms the timers that later call
 * PlaceVisual and StartFade. The portion ends through Realse, either after the fade or when
 * CheckFoodEatEmpty finds no active pellet, and then goes to the pool or is destroyed. mInWater
 * marks the live span: it must be set before the timers fire, and clearing it makes late or
 * repeated calls return early.
 */
#include "aquarium/FishFoodBase.h"

#include <algorithm>
#include <memory>
#include <string>

#include "aquarium/ArchitectureCollider.h"
#include "aquarium/BehaviorManager.h"
#include "data/LayerDefine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/Template.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"
#include "framework/ScheduleManager.h"

using engine::Vector3;

namespace {

// Keys of the portion's own one-shot timers.
constexpr int kDropTimer = 0xF00D1;
constexpr int kFadeTimer = 0xF00D2;
constexpr int kFadeEndTimer = 0xF00D3;

// Carries no callback because it only names a timer to be switched off; the owner and id must
// match those used when it was scheduled.
ScheduleUpdateHandler Key(const FishFoodBase* self, int id) { return ScheduleUpdateHandler::Keyed(self, id, nullptr); }

// Sets the layer on every descendant as well, since SetLayer is called per object.
void SetLayerDeep(engine::Transform* t, int layer) {
    if (!t) return;
    t->gameObject()->SetLayer(layer);
    for (engine::Transform* c : t->children()) SetLayerDeep(c, layer);
}

// The object's own sprite wins over one on a child; the result may be null, so callers check it.
engine::SpriteRenderer* SpriteOf(engine::GameObject* pellet) {
    if (auto* s = pellet->GetComponent<engine::SpriteRenderer>()) return s;
    return pellet->GetComponentInChildren<engine::SpriteRenderer>();
}

}  // namespace

// The drop starts higher only for x strictly between 0.5 and 1: x 0.7 gives 2.6, while 0.5 and
// -0.7 give 2.3.
Vector3 FishFoodBase::DropPoint(float x) { return {x, x > 0.5f && x < 1 ? 2.6f : 2.3f, -3.3f}; }

FishFoodBase* FishFoodBase::CreateInstance() {
    FishFoodBase* food = nullptr;
    if (PoolManager::HasInstance())
        food = dynamic_cast<FishFoodBase*>(PoolManager::Instance().Get(PoolType::food, kPoolKey));
    if (!food) {
        auto made = std::make_unique<FishFoodBase>();
        food = made.get();
        // The lifetime is set only on a newly made portion; a pooled one keeps the value it had.
        // ThingStore takes ownership, so the returned pointer must not be deleted by the caller.
        food->mRealseTime = 10;
        ThingStore::Instance().Keep(std::move(made));
    }
    food->Init(false);
    return food;
}

bool FishFoodBase::Init(bool /*extParam*/) {
    GameController& gc = GameController::Instance();
    Thing::Init({0, 0, 0});
    engine::GameObject* root = mGO.Get();
    root->SetName("Food| uid: " + std::to_string(mUID));
    if (engine::GameObject* part = gc.architecturePart.Get()) root->transform()->SetParent(part->transform(), true);
    root->SetLayer(Define::Get().FoodLayer);

    mInitPos = DropPoint(engine::Random::Range(-1.0f, 1.0f));
    if (engine::GameObject* marker = gc.fishFeedPart.Get()) {
        const engine::Vector2 at = Helper::GetScreenPosBy3DPos(mInitPos);
        marker->transform()->SetLocalPosition({at.x, at.y, 0});
        // Switching off and on forces a fresh activation even when the marker is still showing
        // from an earlier portion.
        marker->SetActive(false);
        marker->SetActive(true);
    }

    // Must be true before the timers fire, as PlaceVisual and StartFade do nothing without it.
    // With a lifetime of 10 s the pellets appear at 0.5 s, the fade starts at 10 s and the release
    // follows at 10.5 s.
    mInWater = true;
    mSettling = 0;
    ResetPoolTime();
    root->transform()->SetLocalScale({1, 1, 1});
    root->transform()->SetPosition(mInitPos);
    mTimer = 0;
    root->SetActive(true);
    // The drop: the pellets appear half a second after the tap.
    if (ScheduleManager* schedule = ScheduleManager::Instance()) {
        schedule->Once(0.5f, ScheduleUpdateHandler::Keyed(this, kDropTimer, [this](float) { PlaceVisual(); }));
        schedule->Once(mRealseTime, ScheduleUpdateHandler::Keyed(this, kFadeTimer, [this](float) { StartFade(); }));
    }
    StartTick();
    return true;
}

void FishFoodBase::PlaceVisual() {
    engine::Transform* root = mTrans.Get();
    if (!root || !mInWater) return;
    ClearVisual();
    ArchitectureCollider::Register();  // the pellets' box colliders
    engine::GameObject* visual = engine::Template::Instantiate(kFoodPrefab, root);
    if (!visual) {
        engine::Log::Error("Fish food: no template \"", kFoodPrefab, "\"; the portion drops no pellets");
        // An empty object keeps the portion valid: it has no pellets, so CheckFoodEatEmpty can end
        // it at once and the fade timer ends it otherwise.
        visual = engine::GameObject::Create("FoodPrefab", root);
    }
    mVisualGo = visual;
    mVisualTrans = visual->transform();
    visual->transform()->SetLocalPosition({0, 0, 0});
    SetLayerDeep(visual->transform(), Define::Get().FoodLayer);
    for (engine::GameObject* pellet : Pellets()) {
        auto* box = pellet->GetComponent<engine::BoxCollider>();
        if (!box) continue;
        // The collider stays off during the first half-second fall and is enabled when the pellet
        // settles.
        box->SetEnabled(false);
        engine::Transform* t = pellet->transform();
        t->SetLocalScale(t->localScale() * engine::Random::Range(0.55f, 0.75f));
        const Vector3 p = t->localPosition();
        const float x1 = engine::Random::Range(p.x - 0.15f, p.x + 0.15f);
        const float y1 = engine::Random::Range(p.y - 2, p.y - 1);
        // Counts pellets still in their first fall. The completion lowers it before checking the
        // pellet, so one that has vanished is still counted off. That callback holds a plain
        // pointer to this portion, which is why ClearVisual has to kill the tweens before the
        // portion goes.
        ++mSettling;
        engine::WeakRef<engine::GameObject> ref(pellet);
        engine::DOLocalMove(t, {x1, y1, p.z}, 0.5f).OnComplete([this, ref, x1, y1, z = p.z] {
            engine::GameObject* go = ref.Get();
            if (mSettling > 0) --mSettling;
            if (!go) return;
            engine::Transform* pt = go->transform();
            engine::DOKill(pt);
            // The long slow sink and spread, shrinking as it goes.
            engine::DOLocalMove(pt, {35 * x1, 5 * y1, engine::Random::Range(z + 1, z + 5)}, 50);
            engine::DOScale(pt, pt->localScale() * 0.5f, 7);
            if (auto* b = go->GetComponent<engine::BoxCollider>()) b->SetEnabled(true);
        });
    }
    for (engine::GameObject* pellet : Pellets()) {
        pellet->SetActive(true);
        if (engine::SpriteRenderer* s = SpriteOf(pellet)) s->color = {1, 1, 1, 1};
    }
    // Raised last, so listeners find the pellets already active and opaque.
    feetFishEvent.Invoke(mInitPos);
}

void FishFoodBase::StartFade() {
    if (!mInWater) return;
    for (engine::GameObject* pellet : Pellets()) {
        // Inactive pellets are the ones CheckFoodEatEmpty counts as gone, so they need no fade.
        if (!pellet->activeSelf()) continue;
        engine::SpriteRenderer* s = SpriteOf(pellet);
        if (!s) continue;
        engine::WeakRef<engine::SpriteRenderer> ref(s);
        // The weak reference lets a pellet disappear in mid-fade. Using its transform as the
        // target puts the fade within reach of the DOKill in ClearVisual.
        engine::Tween::To(
            [ref] {
                return ref ? ref->color : engine::Color{1, 1, 1, 0};
            },
            [ref](engine::Color c) {
                if (ref) ref->color = c;
            },
            engine::Color{1, 1, 1, 0}, 0.5f)
            .SetTarget(pellet->transform())
            .SetLink([ref] { return static_cast<bool>(ref); });
    }
    // The release hangs on a timer as long as the fade, not on a tween's end, so it happens even
    // when no pellet was left to fade.
    if (ScheduleManager* schedule = ScheduleManager::Instance())
        schedule->Once(0.5f, ScheduleUpdateHandler::Keyed(this, kFadeEndTimer, [this](float) { Realse(false); }));
}

std::vector<engine::GameObject*> FishFoodBase::Pellets() const {
    std::vector<engine::GameObject*> out;
    if (engine::Transform* visual = mVisualTrans.Get())
        for (engine::Transform* c : visual->children()) out.push_back(c->gameObject());
    return out;
}

// The timers' callbacks hold a plain pointer to this portion, so they must be off before it is
// pooled or destroyed; otherwise an old fade could hit its next use.
void FishFoodBase::StopTimers() {
    if (ScheduleManager* schedule = ScheduleManager::Instance()) {
        schedule->Off(Key(this, kDropTimer));
        schedule->Off(Key(this, kFadeTimer));
        schedule->Off(Key(this, kFadeEndTimer));
    }
    StopTick();
}

void FishFoodBase::ClearVisual() {
    // The pellets' tweens end with them; a reused portion makes fresh pellets.
    for (engine::GameObject* pellet : Pellets()) engine::DOKill(pellet->transform());
    if (engine::GameObject* visual = mVisualGo.Get()) engine::GameObject::Destroy(visual);
    mVisualGo = nullptr;
    mVisualTrans = nullptr;
    mSettling = 0;
}

void FishFoodBase::Realse(bool force) {
    if (!mInWater) return;
    // Cleared before the hook and the event, so a listener that calls back into Realse returns at
    // once, and a following OnDestroy does not raise the finish event a second time.
    mInWater = false;
    StopTimers();
    if (hooks.feedingDone) hooks.feedingDone();
    feetFishFinishEvent.Invoke();
    BehaviorManager::Instance().SetState(BehaviorManager::State::stop, {});
    mTimer = 0;
    // With force the director's list is left untouched, so the caller has to take the portion out
    // itself.
    if (!force) std::erase(BehaviorManager::Instance().mFishFoodBases, this);
    ClearVisual();
    // Destruction is the fallback when there is no pool manager, when it declines the portion or
    // when the drop fails.
    if (!PoolManager::HasInstance() || !PoolManager::Instance().CanPool(this) || !PoolManager::Instance().Drop(this)) {
        OnDestroy();
        return;
    }
}

void FishFoodBase::CheckFoodEatEmpty() {
    // During the first half second there is no visual yet. An empty pellet list counts as all
    // eaten, so without this check the portion would be released before its pellets appear.
    if (!mInWater || !mVisualGo) return;
    const std::vector<engine::GameObject*> pellets = Pellets();
    if (std::none_of(pellets.begin(), pellets.end(), [](engine::GameObject* p) { return p->activeSelf(); }))
        Realse(false);
}

// Without a pool or a holder the root keeps its parent but is still hidden.
void FishFoodBase::OnDropPool(IPool* pool) {
    engine::GameObject* root = mGO.Get();
    if (!root) return;
    if (engine::Transform* holder = pool ? pool->GetPoolTrans() : nullptr) root->transform()->SetParent(holder, false);
    root->SetActive(false);
}

void FishFoodBase::OnGetPool() {
    engine::GameObject* root = mGO.Get();
    if (!root) return;
    // Detaches the root from the pool's holder; Init then attaches it to the architecture part if
    // there is one.
    root->transform()->SetParent(nullptr, true);
    root->SetActive(true);
}

// Covers both a portion already ended by Realse and one still live. Only the live one raises the
// finish event here, and the feedingDone hook is not run.
void FishFoodBase::OnDestroy() {
    if (mIsDestroy) return;
    StopTimers();
    ClearVisual();
    if (mInWater) {
        // Destroyed while in the water (the pools cleaned): the fish and the director let go of it.
        mInWater = false;
        feetFishFinishEvent.Invoke();
        if (BehaviorManager::HasInstance()) std::erase(BehaviorManager::Instance().mFishFoodBases, this);
    }
    Thing::OnDestroy();
}

/*
 * Casts short rays ahead of one fish and turns what they hit into the fish's hit record or, for
 * the key aid, into a depth lock. Both tests start at the mouth found on construction and skip
 * hits on the fish's own body. They share one flag but read it in opposite ways:
 * CheckAroundCollider holds it true while a contact lasts, while CheckCollider holds it false
 * until its timer runs out.
 */
#include "aquarium/FishCollider.h"

#include "data/LayerDefine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "framework/ScheduleManager.h"

using engine::Vector3;

namespace {
// The object two levels up from a hit: the root of the entity whose visual was hit.
engine::GameObject* Grandparent(const engine::Transform* hit) {
    const engine::Transform* p = hit ? hit->parent() : nullptr;
    p = p ? p->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}
}  // namespace

FishCollider::FishCollider(IFishColliderHost* fish) : mFishBase(fish) {
    engine::Transform* visual = fish ? fish->ProbeVisual() : nullptr;
    engine::Transform* mouth = nullptr;
    if (visual) {
        for (engine::Transform* c : visual->children()) {
            if (c->gameObject()->name() == "mouth") {
                mouth = c;
                break;
            }
        }
    }
    // Only direct children of the model are searched, so a mouth nested deeper is not found and
    // the rays start from the model itself.
    mMouth = mouth ? mouth : visual;
}

FishCollider::~FishCollider() {
    // The timer of the key aid must not call back into a probe that is gone.
    if (ScheduleManager* s = ScheduleManager::Instance())
        s->Off(ScheduleUpdateHandler::Of(this, &FishCollider::ResetChangeRotation));
}

Vector3 FishCollider::Facing() const {
    engine::Transform* root = mFishBase ? mFishBase->ProbeRoot() : nullptr;
    return root ? root->rotation() * Vector3{0, 0, 1} : Vector3{0, 0, 1};
}

Vector3 FishCollider::MouthWorld(Vector3 offset) const {
    engine::Transform* mouth = mMouth.Get();
    if (!mouth) return {};
    // The offset is added in the space of the mouth's parent, so it turns and scales with the
    // model; the mouth's own rotation has no part in it.
    Vector3 local = mouth->localPosition() + offset;
    return mouth->parent() ? mouth->parent()->TransformPoint(local) : local;
}

bool FishCollider::CheckAround(float offsetX, float offsetY) {
    const Vector3 facing = Facing();
    engine::Transform* root = mFishBase->ProbeRoot();
    // The nearest hit that is not the fish's own body (its rays may start beside it).
    const auto hits = engine::Physics::RaycastAll(MouthWorld({offsetX, offsetY, 0}), facing, kCheckDistance,
                                                  Define::Get().FishAndArchitecutLayerMask);
    const engine::RaycastHit* first = nullptr;
    for (const auto& h : hits) {
        if (root && h.transform->IsChildOf(root)) continue;
        first = &h;
        break;
    }
    if (!first) return false;
    // A record already held stays as it is: the first ray to hit in a contact fixes the name,
    // normal and point, and later rays or ticks only confirm the contact.
    if (mFishBase->IsAvoid()) return true;
    engine::GameObject* owner = Grandparent(first->transform);
    mFishBase->SetHitInfo(owner ? owner->name() : std::string(), first->layer, facing, first->normal, first->point);
    return true;
}

bool FishCollider::CheckAroundCollider() {
    if (!mFishBase || !mMouth) return false;
    int hits = 0;
    // Every ray runs even after a hit, though a single hit is enough to keep the contact alive.
    for (int i = 0; i < 3; ++i)
        if (CheckAround(kRayOffsetX[i], kRayOffsetY[i])) ++hits;
    if (hits == 0) {
        mIsChangeFishRotation = false;
        mFishBase->ClearHitInfo();
        return false;
    }
    // The flag starts out true, so a fish that is created touching something reports nothing until
    // one tick in which the three rays miss.
    if (!mIsChangeFishRotation) {
        mIsChangeFishRotation = true;
        return true;
    }
    return false;
}

bool FishCollider::CheckCollider() {
    if (!mFishBase || !mMouth) return false;
    engine::Transform* root = mFishBase->ProbeRoot();
    const auto hits =
        engine::Physics::RaycastAll(MouthWorld({}), Facing(), kCheckDistance, Define::Get().FishAndArchitecutLayerMask);
    for (const auto& h : hits) {
        if (root && h.transform->IsChildOf(root)) continue;
        engine::GameObject* owner = Grandparent(h.transform);
        // Hits on the cage part and on live entities are passed over, and the search goes on to
        // whatever lies behind them.
        if (owner && (owner->name() == "UnlockFishPartHome" || mFishBase->IsLiveEntity(owner))) continue;
        mFishBase->LockPosZ();
        // During the wait the depth stays locked, but the result is false, so a lasting contact is
        // reported again only after the timer has set the flag.
        if (!mIsChangeFishRotation) return false;
        mIsChangeFishRotation = false;
        if (ScheduleManager* s = ScheduleManager::Instance()) {
            s->Once(mChangeFishRotationTimer, ScheduleUpdateHandler::Of(this, &FishCollider::ResetChangeRotation));
        } else {
            mIsChangeFishRotation = true;  // no scheduler (a bare scene): no wait
        }
        return true;
    }
    mFishBase->UnlockPos();
    return false;
}

void FishCollider::ResetChangeRotation(float) { mIsChangeFishRotation = true; }

void FishCollider::Update(float seconds) {
#ifdef MARLUNE_DEVTOOLS
    if (engine::Input::keyDownThisFrame('N')) mIsKeyDown = true;
    if (engine::Input::keyUpThisFrame('N')) {
        mIsKeyDown = false;
        return;
    }
    if (!mIsKeyDown || !mFishBase) return;
    if (!CheckCollider()) {
        if (engine::Transform* root = mFishBase->ProbeRoot()) root->SetPosition(root->position() + Facing() * seconds);
    }
#else
    (void)seconds;
#endif
}

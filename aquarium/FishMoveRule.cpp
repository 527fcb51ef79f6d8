/*
 * Chooses a fish's next target point, plans the speed and the turn toward it, and moves the fish
 * each tick while holding it inside the tank. The work runs in a loop: StartAction sets the wander
 * state, whose entry asks GetTargetPos for a point, GetTargetToSwimming starts the speed and turn
 * plans, and MoveStep advances them until the plan ends or InTank refuses a step, which leads back
 * to StartAction. A stored obstacle contact takes precedence over the free draw in the target
 * area. CheckBottomTank closes each move step by pulling back a fish that got out all the same.
 */
#include "aquarium/FishMoveRule.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "aquarium/FishBase.h"
#include "aquarium/FishEatFlag.h"
#include "data/CommonDefine.h"
#include "data/LayerDefine.h"
#include "effects/Belizer.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "framework/GameController.h"
#include "framework/ScheduleManager.h"
#include "screens/GuideManager.h"

using engine::Vector3;

namespace {
// The key of the one-shot timer that re-arms the tank test.
constexpr int kRearmTimer = 0x5E11;

// States in which Update moves the fish; in the others just the obstacle probe ticks.
bool MovingState(eFishState s) {
    return s == eFishState::wander || s == eFishState::enter || s == eFishState::eat || s == eFishState::createFish;
}
}  // namespace

float TankView::F() const { return -CommonDefine::MaxPlanePosZBottom * d; }
float TankView::B() const { return CommonDefine::MaxPlanePosZTop * d; }

// The borders belong to one side each: y 0 is still the bottom, and z 0 in the upper half is the
// back.
int FishMoveRule::CurrentArea(Vector3 p) {
    if (p.y <= 0) return Area::Bottom;
    return p.z < 0 ? Area::Top : Area::Back;
}

// For an unknown area `out` stays untouched, so SetTargetArea then keeps the depth range of the
// area before.
bool FishMoveRule::AreaDepths(int area, const TankView& view, float out[2]) {
    switch (area) {
        case Area::Bottom:
            out[0] = view.F() + 1;
            out[1] = CommonDefine::MaxBottomPosZ - 1.5f;
            return true;
        case Area::Top:
            out[0] = view.F();
            out[1] = CommonDefine::MaxBottomPosZ + 1;
            return true;
        case Area::Back:
            out[0] = 1;
            out[1] = view.B();
            return true;
        default: return false;
    }
}

// Example for the bottom with d 10, Y 4 and z -2.5: h is 3, half is 5, r is -0.5 and low is -1.5,
// so one half of the draws starts at 0 and the other at -0.75. The tests on half avoid a division
// by zero when there is no camera distance.
float FishMoveRule::HeightRule(int area, float z, const TankView& view) {
    const float h = view.h(z);
    const float half = view.d * CommonDefine::MaxPlanePosZBottom;
    switch (area) {
        case Area::Bottom: {
            // Near the sloping floor: from just above it up to about mid-height.
            const float r = half > 0 ? std::clamp(z / half, -1.0f, 0.8f) : 0;
            const float low = r * h;
            const float top = half > 0 ? CommonDefine::MaxBottomPosZ / half * h : 0;
            if (engine::Random::Range(0, 2) == 1) return engine::Random::Range(low + 1.5f, top + 1.5f);
            return engine::Random::Range(low + 0.75f, top);
        }
        case Area::Top: return engine::Random::Range(1.0f, h - 2);
        // The lower limit climbs 1 unit for every 2.5 of depth, the slope InTank uses for the
        // floor behind depth 0.
        case Area::Back: return engine::Random::Range(z / 2.5f, h - 2);
        default: return 0;
    }
}

FishMoveRule::FishMoveRule(FishBase* fish) : mFishBase(fish) {
    GameController& gc = GameController::Instance();
    mView.X = gc.mConfinePos.x;
    mView.Y = gc.mConfinePos.y;
    // The distance is read once, here; without a camera d stays at its default of 10. The view has
    // to be filled before the depth bounds and SetTargetArea below, which are computed from it.
    if (engine::Camera* cam = gc.mainCamera.Get()) mView.d = std::fabs(cam->transform()->position().z);
    mFishConfinePosZ[0] = mView.F();
    mFishConfinePosZ[1] = mView.B();
    mFishCollider = std::make_unique<FishCollider>(this);
    mArea = Area::Bottom;
    SetTargetArea(Area::Bottom);
}

FishMoveRule::~FishMoveRule() {
    // The re-arm callback writes to this rule, so it must be taken off before the rule is gone.
    if (ScheduleManager* s = ScheduleManager::Instance())
        s->Off(ScheduleUpdateHandler::Keyed(this, kRearmTimer, nullptr));
    mDepthClamp.Kill();
    mFloorClamp.Kill();
}

// Affects the next free draw in GetTargetPos; the swim under way keeps its target.
void FishMoveRule::SetTargetArea(int area) {
    mTargetArea = area;
    AreaDepths(area, mView, mAreaPosZ);
}

engine::Transform* FishMoveRule::ProbeRoot() const { return mFishBase->trans(); }
engine::Transform* FishMoveRule::ProbeVisual() const { return mFishBase->visualTrans(); }
bool FishMoveRule::IsAvoid() const { return mFishBase->IsAvoid(); }
void FishMoveRule::SetHitInfo(const std::string& hitname, int layer, Vector3 entryVec, Vector3 normalVec,
                              Vector3 entryPoint) {
    mFishBase->SetHitInfo(hitname, layer, entryVec, normalVec, entryPoint);
}
void FishMoveRule::ClearHitInfo() { mFishBase->ClearHitInfo(); }
// The instance id of the root object doubles as the uid under which the Thing is looked up; an
// object without a Thing counts as not live.
bool FishMoveRule::IsLiveEntity(const engine::GameObject* root) const {
    if (!root) return false;
    Thing* thing = Thing::GetThingByUID(static_cast<int>(root->GetInstanceID()));
    return thing && !thing->isDestroyed();
}

// Uses the local rotation because MoveStep adds the result to the local position. Without a
// transform it falls back to straight along +z.
Vector3 FishMoveRule::Facing() const {
    engine::Transform* root = mFishBase->trans();
    return root ? root->localRotation() * Vector3{0, 0, 1} : Vector3{0, 0, 1};
}

// Contacts on other layers than these two do not hold the fish, although they still steer its next
// target.
bool FishMoveRule::HeldByObstacle() const {
    if (!mFishBase->IsAvoid() || !mFishBase->HitInfo()) return false;
    const auto& define = Define::Get();
    const int layer = mFishBase->HitInfo()->layer;
    return layer == define.ArchitectureLayer || layer == define.CageLayer;
}

bool FishMoveRule::Alive() const { return mFishBase->trans() && !mFishBase->isDestroyed(); }

// Tries three sources in order: a swim straight to the front, the way off a touched obstacle, then
// a random point in the target area. A dead fish gets the origin and no swim.
Vector3 FishMoveRule::GetTargetPos() {
    if (!Alive()) return {0, 0, 0};
    const bool fed = GuideManager::Instance().GetGuideEvent(GuideManager::GuideEvent::GuideToFeed);
    // Until the player has fed, each choice sets the rate back to 2, so the first chance after
    // feeding is one in two unless a tap has changed it.
    if (!fed) mForwardPlayerRate = 2;
    const Vector3 p = mFishBase->trans()->localPosition();
    if (mFishBase->State() == eFishState::wander) {
        // A wandering fish is judged by where it is now, which also picks the height rule for the
        // obstacle branch below.
        mArea = CurrentArea(p);
        // Now and then a fish near the floor comes forward toward the viewer: it keeps its
        // heading and its speed plan, only its hunger frame shows. A fish that has stopped
        // (after a sleep, a think or a talk) takes a new swim instead, or it would stay put.
        const bool moving = mFishBase->speedFlag().CurSpeed() > 0.2f;
        // The rate is the number of equally likely draws, one of which wins: 4 gives one in four,
        // and 1 makes the move certain.
        if (mArea == Area::Bottom && fed && moving && engine::Random::Range(0, mForwardPlayerRate) == 0) {
            if (FishEatFlag* eat = mFishBase->eatFlag()) eat->RefreshHungerFrame();
            mForwardPlayerRate = 3;
            return {p.x, p.y, mFishConfinePosZ[0]};
        }
    }
    if (mFishBase->IsAvoid() && mFishBase->HitInfo()) {
        // Off along the facing mirrored from the obstacle.
        const HitNeighborInfo hit = *mFishBase->HitInfo();
        // The new point lies FishAvoidDistance along the reflected direction from the contact
        // point, but its height comes from the area's rule, so the reflection decides x and z
        // alone.
        const Vector3 r = hit.ReflectedEntry();
        const float z = hit.entryPoint.z + FishDefine::FishAvoidDistance * r.z;
        const float y = HeightRule(mArea, z, mView);
        const float x = hit.entryPoint.x + FishDefine::FishAvoidDistance * r.x;
        // The contact is used up here; otherwise the following choice would be bent by the same
        // obstacle again.
        mFishBase->ClearHitInfo();
        GetTargetToSwimming({x, y, z});
        return {x, y, z};
    }
    const float z = engine::Random::Range(mAreaPosZ[0], mAreaPosZ[1]);
    // From here the fish counts as belonging to the area it is sent to, even before it arrives, so
    // that the height rule fits the drawn depth.
    mArea = mTargetArea;
    const float y = HeightRule(mArea, z, mView);
    const float w = mView.w(z);
    const std::size_t count = FishBase::fishDict ? FishBase::fishDict->size() : 0;
    // A small school stays one unit further from each side. With w 3, fewer than four fish draw x
    // from -2 to 2, and four or more from -3 to 3.
    const float x = count >= 4 ? engine::Random::Range(-w, w) : engine::Random::Range(1 - w, w - 1);
    GetTargetToSwimming({x, y, z});
    return {x, y, z};
}

// The target gives the direction, while the length of a wandering leg is drawn independently of
// the distance, so a leg can end short of its target.
void FishMoveRule::GetTargetToSwimming(Vector3 target) {
    if (!Alive()) return;
    const Vector3 p = mFishBase->trans()->localPosition();
    mTarPos = target;
    mTarDir = (target - p).Normalized();
    const float dist = (target - p).Magnitude();
    float T, planned, upShare, endSpeed;
    if (mFishBase->State() == eFishState::enter) {
        // The time grows with the root of the distance: 24 units give T 2, and the planned length
        // is then 2 as well.
        T = std::sqrt(dist / 6);
        planned = T;
        upShare = 0.1f;
        endSpeed = 1.5f;
    } else {
        // The integer draw gives 2 or 3. With T 2 the planned length lies between 1.2 and 3.6, and
        // the time passed to the speed plan between 2 and 4 s.
        T = static_cast<float>(engine::Random::Range(2, 4));
        planned = engine::Random::Range(0.6f, 1.8f) * T;
        upShare = 0.5f;
        endSpeed = 1;
    }
    mTarTime = T;
    mTarSpeed = endSpeed;
    // Scales the turn rate: T 2 gives 0.25 and so a rate of 0.75, while the cap of 1 limits it to
    // 3.
    float k = std::min(0.125f * T, 1.0f);
    SpeedFlag& speed = mFishBase->speedFlag();
    if (mIsBottomRestartMove) {
        // Off the floor again: keep the speed and turn away faster.
        endSpeed = speed.CurSpeed();
        // The turn rate becomes 3 to 9, well above the 0.75 or so of a normal leg, to get the nose
        // off the floor.
        k = engine::Random::Range(1.0f, 3.0f);
    }
    speed.mMinSpeed = endSpeed;
    speed.SetVarSpeedConfig(upShare, 0.25f);
    // The end of the plan starts the next leg, which keeps the fish swimming without an outside
    // call.
    speed.StartVarSpeed(planned, engine::Random::Range(T, 2 * T), [this] { StartAction(); });
    mFishBase->rotateFlag().SetRotate(3 * k, mTarDir, mFishBase->Info().id == 14, [] {});
}

// A fish that is leaving or on a tour keeps its course, even when an old speed plan ends.
void FishMoveRule::StartAction() {
    const eFishState s = mFishBase->State();
    if (s == eFishState::exit || s == eFishState::guide) return;
    // Callbacks are dropped before the state changes, so the end of a replaced plan cannot fire
    // into the new leg.
    mFishBase->speedFlag().RemoveCallback();
    mFishBase->rotateFlag().RemoveCallback();
    mFishBase->SetState(eFishState::wander);
}

// The probe ticks after the move and in each state, so it works from the position just reached.
void FishMoveRule::Update(float seconds) {
    if (!Alive()) return;
    if (MovingState(mFishBase->State())) MoveStep(seconds);
    mFishCollider->Update(seconds);
}

void FishMoveRule::MoveStep(float seconds) {
    engine::Transform* root = mFishBase->trans();
    SpeedFlag& speed = mFishBase->speedFlag();
    // The plan's end callback may run inside these updates and change the state or destroy the
    // fish, hence the second Alive test and the state being read after it.
    speed.Update(seconds);
    mFishBase->rotateFlag().Update(seconds);
    if (!Alive()) return;
    const eFishState state = mFishBase->State();
    const bool choosing = state == eFishState::wander || state == eFishState::enter;
    if (speed.CurSpeed() < 0) {
        speed.SetCurSpeed(0);
        // A plan that has run below zero would push the fish backward; the speed is set to 0 and a
        // new leg begins.
        StartAction();
    } else if (mFishCollider->CheckAroundCollider()) {
        // A new contact: this tick the fish stays; a wandering fish takes the way off the
        // obstacle at once rather than at the end of its leg.
        mHeldTime = 0;
        // Eating or newly created fish skip this, because StartAction would replace their state
        // with wander.
        if (choosing) StartAction();
    } else if (choosing && HeldByObstacle() && mHeldTime < kMaxHoldSeconds) {
        // Still facing a decoration or the cage: it turns away before it swims on.
        mHeldTime += seconds;
    } else {
        if (!mFishBase->IsAvoid()) mHeldTime = 0;
        const Vector3 p = root->localPosition();
        // The step follows the facing and not the line to the target, so the path bends as the
        // turn proceeds. At speed 1.5 and a tick of 0.02 s it is 0.03 units.
        const Vector3 next = p + Facing() * (speed.CurSpeed() * seconds);
        if (!InTank(next)) {
            StartAction();
        } else {
            // A locked axis keeps its old value while the others move on.
            root->SetLocalPosition(
                {lockPosArr[0] ? p.x : next.x, lockPosArr[1] ? p.y : next.y, lockPosArr[2] ? p.z : next.z});
            // The clip follows the speed (the fish's own tick applies it).
            const float s = speed.CurSpeed();
            mFishBase->animFlag().SetSpeed(mFishBase->Info().id == 1 ? s * 0.5f : s);
        }
    }
    // The transform is fetched again because StartAction may have changed the fish. The clamp also
    // runs on ticks in which the fish was held or refused.
    if (engine::Transform* t = mFishBase->trans()) CheckBottomTank(t->localPosition());
}

// Gives a refused fish time to turn and swim back; with the test still armed it could be refused
// on each tick and draw target after target.
void FishMoveRule::RejectFor(float seconds) {
    mIsCanCheckTank = false;
    ScheduleManager* s = ScheduleManager::Instance();
    if (!s) {
        // Without a scheduler nothing would arm the test again, so it stays on.
        mIsCanCheckTank = true;
        return;
    }
    s->Once(seconds, ScheduleUpdateHandler::Keyed(this, kRearmTimer, [this](float) { mIsCanCheckTank = true; }));
}

// Fish in other states, and fish within the pause after a refusal, pass unchecked.
bool FishMoveRule::InTank(Vector3 next) {
    const eFishState state = mFishBase->State();
    if ((state != eFishState::wander && state != eFishState::enter) || !mIsCanCheckTank) return true;
    mIsBottomRestartMove = false;
    const float x = next.x, y = next.y, z = next.z;
    const float w = mView.w(z);
    auto reject = [this](float t) {
        RejectFor(t);
        return false;
    };
    // The sides allow half a unit beyond the view, less than the full unit at which
    // CheckBottomTank steps in, so a fish normally turns before it is put back.
    if (z <= mFishConfinePosZ[0] || z >= mFishConfinePosZ[1]) return reject(1);
    if (x < -w - 0.5f || x > w + 0.5f) return reject(1);
    if (z > 0) return y < z / 2.5f + 0.2f ? reject(1) : true;
    const float half = mView.d * CommonDefine::MaxPlanePosZBottom;
    // In front of depth 0 the floor drops toward the viewer. With d 10, Y 4 and z -2.5, half is 5
    // and h is 3, so it lies at -0.5 * 3 + 0.3 = -1.2.
    const float floor = (half > 0 ? z / half : 0) * mView.h(z) + 0.3f;
    // The floor tests use the present height, not that of the next point.
    const float y0 = mFishBase->trans()->localPosition().y;
    SpeedFlag& speed = mFishBase->speedFlag();
    const float v = speed.CurSpeed();
    if (y0 < floor) {
        // Below the floor: a moving fish is slowed and lets the clamp lift it; a slow one turns.
        mIsBottomRestartMove = true;
        // The flag set above stays up for the next GetTargetToSwimming, which then keeps the speed
        // and turns faster.
        if (v > 0.2f) {
            speed.SetCurSpeed(v * 0.99f);
            return true;
        }
        return reject(1.5f);
    }
    // A faster fish turns earlier and is tested again sooner: speed 2 gives a margin of 0.6 and a
    // pause of 0.5 s, speed 1 or less 0.3 and 1 s.
    const float margin = v > 1 ? 0.3f * v : 0.3f;
    if (y0 < floor + margin) return reject(v > 1 ? 1 / v : 1);
    return true;
}

// Depth and floor are corrected by half-second tweens, the sides at once. The old tween is killed
// first so that two never pull on the same axis.
void FishMoveRule::CheckBottomTank(Vector3 p) {
    engine::Transform* root = mFishBase->trans();
    if (!root) return;
    const float F = mFishConfinePosZ[0], B = mFishConfinePosZ[1];
    // Only the clamped axis is tweened, so the fish keeps its own way on the others.
    if (p.z <= F || p.z >= B) {
        mDepthClamp.Kill();
        mDepthClamp = engine::DOLocalMoveZ(root, p.z <= F ? F : B, 0.5f);
    }
    const float w = mView.w(p.z);
    if (p.x < -w - 1 || p.x > w + 1) {
        root->SetLocalPosition({p.x < 0 ? -w - 1 : w + 1, p.y, p.z});
        mFishBase->speedFlag().SetCurSpeed(1);
    }
    const float plane =
        p.z > CommonDefine::MaxBottomPosZ ? CommonDefine::MaxPlanePosZTop : CommonDefine::MaxPlanePosZBottom;
    const float denom = mView.d * plane;
    // The margin of 0.1 is below the 0.3 of InTank, so the lift begins deeper than the refusal.
    // For z -2.5 in the same view it starts under -1.4.
    const float g = (denom > 0 ? p.z / denom : 0) * mView.h(p.z) + 0.1f;
    // Behind depth 0 the floor is held only near the front of the back area.
    if (p.z <= 0.5f && p.y < g) {
        mFloorClamp.Kill();
        mFloorClamp = engine::DOLocalMoveY(root, g, 0.5f);
    }
}

// Sets up the speed and turn plans and leaves the moving to MoveStep. Unlike a wandering leg, the
// plan covers the whole distance to the target.
void FishMoveRule::ToMoveByTargetPos(Vector3 target, float mulSpeed, float timer, float rotateSpeed,
                                     std::function<void()> action, std::function<void()> rotateAction, float curSpeed,
                                     float minSpeed) {
    if (!Alive()) return;
    engine::Transform* root = mFishBase->trans();
    // Running tweens on the root, the clamps among them, would pull against the new swim.
    engine::DOKill(root);
    const Vector3 p = root->localPosition();
    mTarTime = timer;
    mTarPos = target;
    mTarDir = (target - p).Normalized();
    const float dist = (target - p).Magnitude();
    mTarSpeed = minSpeed;
    mFishBase->animFlag().SetSpeedForce(curSpeed > 1 ? 2 : 1);
    SpeedFlag& speed = mFishBase->speedFlag();
    speed.SetCurSpeed(curSpeed);
    speed.mMinSpeed = minSpeed;
    speed.SetVarSpeedConfig(0, mulSpeed);
    speed.StartVarSpeed(dist, timer, std::move(action));
    std::function<void()> turned;
    if (rotateAction) turned = std::move(rotateAction);
    mFishBase->rotateFlag().SetRotate(rotateSpeed, mTarDir, mFishBase->Info().id == 14, std::move(turned));
}

// Here a path tween moves the fish in place of the speed plan.
void FishMoveRule::ToMoveByTargetPos(Vector3 target, std::function<void()> action) {
    if (!Alive()) return;
    engine::Transform* root = mFishBase->trans();
    const Vector3 p = root->localPosition();
    // The middle control point has the target's x and y but the fish's own depth, so the curve
    // first leads across and then into the depth. The points are shared because the update
    // callback outlives this call.
    auto points = std::make_shared<std::vector<Vector3>>(
        Belizer::GetBeizerList(p, Vector3{target.x, target.y, p.z}, target, 100));
    const float dist = (target - p).Magnitude();
    // The first waypoint not yet passed: having passed one, the fish faces the next.
    auto next = std::make_shared<std::size_t>(0);
    engine::WeakRef<engine::Transform> ref = root;
    // The curve holds the fish only in the state it began in: a fish sent elsewhere on the
    // way (out of the tank, say) is let go where it is, and `action` does not run.
    FishBase* fish = mFishBase;
    const eFishState state = fish->State();
    // The duration comes from the straight distance, not the curve's length: 10 units take 3 s.
    engine::DOLocalPath(root, *points, 0.3f * dist, engine::PathType::CatmullRom, 10)
        .SetLink([fish, state] { return !fish->isDestroyed() && fish->trans() && fish->State() == state; })
        .OnUpdate([ref, points, next] {
            engine::Transform* t = ref.Get();
            if (!t || points->empty()) return;
            const Vector3 at = t->localPosition();
            const std::size_t last = points->size() - 1;
            // A waypoint is passed once the fish lies beyond it in the direction of the next one;
            // the loop catches up when one frame skips several. With points at x 0, 1 and 2 and
            // the fish at 1.4, the index moves on to 2.
            while (*next < last && Vector3::Dot(at - (*points)[*next], (*points)[*next + 1] - (*points)[*next]) >= 0)
                ++*next;
            const Vector3 ahead = (*points)[*next] - at;
            // On the last point the difference shrinks to nothing and has no direction, so the
            // fish keeps its last rotation.
            if (ahead.Magnitude() > 1e-4f) t->SetLocalRotation(RotateFlag::LookRotation(ahead));
        })
        .OnComplete([action = std::move(action)] {
            if (action) action();
        });
}

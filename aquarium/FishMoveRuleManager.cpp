/*
 * Spreads the school over the depth areas at home and sends single fish across the background
 * during a deal. CheckArea changes at most two target areas per call, and each fish follows when
 * it next draws a target. The crossings form a chain of one-shot timers: StartGamingMove schedules
 * WalkStep, which serves one fish and schedules itself again until the gaming flag is down or no
 * fish is left. A fish's IsTweenComplete flag tells the walk whether it is free to cross.
 */
#include "aquarium/FishMoveRuleManager.h"

#include <cmath>
#include <vector>

#include "aquarium/FishBase.h"
#include "aquarium/FishMoveRule.h"
#include "data/LayerDefine.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "framework/GameController.h"
#include "framework/ScheduleManager.h"

using engine::Vector3;

namespace {
// Builds a fresh list on each call, so callers hold no fish from an earlier tick and can use
// moveRule() without a null test.
std::vector<FishBase*> LiveFish() {
    std::vector<FishBase*> out;
    if (!FishBase::fishDict) return out;
    for (auto& [uid, fish] : *FishBase::fishDict)
        if (fish && !fish->isDestroyed() && fish->moveRule()) out.push_back(fish);
    return out;
}

// The group must not be empty, since index 0 would then be out of range; callers check or prove
// this first.
FishBase* Pick(const std::vector<FishBase*>& group) {
    return group[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(group.size())))];
}
}  // namespace

FishMoveRuleManager::~FishMoveRuleManager() {
    // Both handlers are bound to this object and must not fire after it is gone.
    if (ScheduleManager* s = ScheduleManager::Instance()) {
        s->Off(ScheduleUpdateHandler::Of(this, &FishMoveRuleManager::WalkStep));
        s->Off(ScheduleUpdateHandler::Of(this, &FishMoveRuleManager::CheckArea));
    }
}

void FishMoveRuleManager::Init() {
    GameController& gc = GameController::Instance();
    if (engine::Camera* cam = gc.mainCamera.Get()) {
        mCameraTrans = cam->transform();
        mCameraTransPosZ = std::fabs(cam->transform()->position().z);
    }
    mConfinePos = gc.ConfinePos();
}

// Counts fish by the area they are sent to, not by where they swim at the moment, so a fish on its
// way is not moved twice for the same gap.
void FishMoveRuleManager::CheckArea(float) {
    const std::vector<FishBase*> fish = LiveFish();
    if (fish.empty()) return;
    std::vector<FishBase*> bottom, top, back;
    for (FishBase* f : fish) {
        switch (f->moveRule()->mTargetArea) {
            case FishMoveRule::Area::Bottom: bottom.push_back(f); break;
            case FishMoveRule::Area::Top: top.push_back(f); break;
            case FishMoveRule::Area::Back: back.push_back(f); break;
            default: break;
        }
    }
    const float n = static_cast<float>(bottom.size() + top.size() + back.size());
    // The test for n < 6 comes first and also keeps a count of 0 out of the division. Of ten fish,
    // five at the bottom give 0.5, so another is sent down.
    if (n < 6 || static_cast<float>(bottom.size()) / n < 0.6f) {
        // Too few near the floor: one comes down from the top, else one comes forward.
        if (!top.empty()) Pick(top)->moveRule()->SetTargetArea(FishMoveRule::Area::Bottom);
        else if (!back.empty()) Pick(back)->moveRule()->SetTargetArea(FishMoveRule::Area::Top);
        return;
    }
    // Enough near the floor: one rises, and the back gets a share of about a third.
    Pick(bottom)->moveRule()->SetTargetArea(FishMoveRule::Area::Top);
    // The groups were filled before the rise above, so the fish just sent up is not picked again.
    // With seven at the bottom, two at the top and one at the back, the share is 0.1 and a top
    // fish goes to the back.
    if (static_cast<float>(back.size()) / n < 0.3f) {
        if (!top.empty()) Pick(top)->moveRule()->SetTargetArea(FishMoveRule::Area::Back);
    } else {
        // A share of 0.3 or more guarantees a fish to pick.
        Pick(back)->moveRule()->SetTargetArea(FishMoveRule::Area::Top);
    }
}

void FishMoveRuleManager::StartGamingMove() {
    const std::vector<FishBase*> fish = LiveFish();
    if (fish.empty()) return;
    mIsFishGamingMove = true;
    maxPosZ = -8;
    minPosY = -2.5f;
    // Frees fish whose earlier crossing never completed; the walk would otherwise pass them over.
    for (FishBase* f : fish) f->moveRule()->IsTweenComplete = true;
    // A walk already under way starts over instead of running beside a second one.
    mWalkIndex = 0;
    mWalkRunning = true;
    ScheduleWalk(1);
}

// Lowers the flag and nothing more: a crossing under way swims on, and WalkRunning stays true
// until the pending WalkStep sees the flag.
void FishMoveRuleManager::StopGamingMove() { mIsFishGamingMove = false; }

void FishMoveRuleManager::ScheduleWalk(float seconds) {
    ScheduleManager* s = ScheduleManager::Instance();
    if (!s) {
        EndWalk();
        return;
    }
    const ScheduleUpdateHandler step = ScheduleUpdateHandler::Of(this, &FishMoveRuleManager::WalkStep);
    // Removing the pending visit first keeps a restart from running two chains side by side.
    s->Off(step);
    s->Once(seconds, step);
}

void FishMoveRuleManager::EndWalk() {
    mWalkRunning = false;
    mWalkIndex = 0;
}

void FishMoveRuleManager::WalkStep(float) {
    if (!mIsFishGamingMove) return EndWalk();
    const std::vector<FishBase*> fish = LiveFish();
    if (fish.empty()) return EndWalk();
    // The list may have shrunk since the last visit, so the index is checked against the present
    // size before use.
    if (mWalkIndex >= fish.size()) mWalkIndex = 0;
    FishBase* f = fish[mWalkIndex++];
    // A fish still crossing loses this turn, as the index has already moved on.
    if (f->moveRule()->IsTweenComplete) StartCrossing(f);
    ScheduleWalk(engine::Random::Range(3.0f, 5.0f));
}

// Draws a depth, a height and a duration, turns the fish toward the far side and tests the way
// with a ray before the tween starts.
bool FishMoveRuleManager::StartCrossing(FishBase* fish) {
    FishMoveRule* rule = fish ? fish->moveRule() : nullptr;
    engine::Transform* root = fish ? fish->trans() : nullptr;
    if (!rule || !root) return false;
    const float d = mCameraTransPosZ;
    for (int attempt = 0; attempt < kMaxCrossingDraws; ++attempt) {
        const float z = engine::Random::Range(maxPosZ, -2.0f);
        const float base = minPosY + (z - maxPosZ) * 0.2679492f;  // the floor rises 15 degrees
        // At z -3 the base is -2.5 + 5 * 0.268, about -1.16, and the fish swims up to 2 units
        // above it.
        const float y = engine::Random::Range(base, base + 2);
        // The half-width of the view shrinks toward the camera: with d 10 and z -5 it is half of
        // that at depth 0.
        const float W = d > 0 ? mConfinePos.x * (z + d) / d : mConfinePos.x;
        const Vector3 p = root->localPosition();
        float targetX;
        // The fish crosses to the side opposite its own; from x 0 it goes right. The quarter turn
        // remains in force when the target is too close to give a direction below.
        if (p.x > 0) {
            root->SetLocalRotation(engine::Quaternion::Euler({0, -90, 0}));
            targetX = -W - 1.2f;
        } else {
            root->SetLocalRotation(engine::Quaternion::Euler({0, 90, 0}));
            targetX = W + 1.2f;
        }
        const float T = engine::Random::Range(10.0f, 20.0f);
        // The clip speed follows the pace of the crossing: W 3 and T 10 give 7.8 / 10 / 1.25,
        // about 0.62.
        fish->animFlag().SetSpeed(fish->Info().id == 1 ? 0.4f : (2 * W + 1.8f) / T / 1.25f);
        root->SetLocalScale(Vector3{1, 1, 1} * 0.9f);
        rule->IsTweenComplete = false;
        fish->alphaFlag().SetAlpha(1 - z / 6.4285717f);
        const Vector3 target{targetX, y, z};
        if ((target - p).Magnitude() > 1e-5f) root->SetLocalRotation(RotateFlag::LookRotation(target - p));
        engine::RaycastHit hit;
        const Vector3 facing = root->rotation() * Vector3{0, 0, 1};
        // The ray uses the rotation set just above, so the fish has to face the target before the
        // test.
        if (engine::Physics::Raycast(root->position(), facing, hit, 30, Define::Get().CageLayerMask)) continue;
        rule->mCrossTween.Kill();
        rule->mCrossTween = engine::DOLocalMove(root, target, fish->Info().id == 1 ? 10.0f : T)
                                .SetEase(engine::Ease::Linear)
                                .OnUpdate([fish] {
                                    // Opacity falls with depth, from 1 at z -8 to 0.5 at z -2. The
                                    // transform is looked up on each update because it may be gone
                                    // by then.
                                    if (engine::Transform* t = fish->trans())
                                        fish->alphaFlag().SetAlpha((t->localPosition().z - 4) / -12);
                                })
                                .OnComplete([rule] { rule->IsTweenComplete = true; });
        return true;
    }
    // Every draw met the cage: the fish waits for its next turn.
    rule->IsTweenComplete = true;
    return false;
}

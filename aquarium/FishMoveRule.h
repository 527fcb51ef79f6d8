// Where one fish of the home tank swims next, and the moving itself. Every time the
// fish enters `wander` it draws a target point in its depth area (bottom, back or top
// of the tank), turns toward it and swims there under a planned speed curve; when the
// plan runs out, or the next step would leave the tank, it wanders again. Every move
// step keeps the fish inside the visible box and above the sloping floor. The rule owns
// the fish's obstacle probe: a new contact holds the fish for that tick, and the next
// target choice sends it off along the direction reflected from the obstacle.
//
// Tank space: the camera looks along +z from depth -d; at depth z the visible
// half-width is w(z) = X (z + d) / d and the half-height h(z) = Y (z + d) / d; fish keep
// to depths between F = -d/2 (nearest the viewer) and B = d/2; y 0 is mid-height.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "aquarium/FishCollider.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

class FishBase;

// The camera's view of the tank: (X, Y) the half-size of the view at depth 0, d the
// camera's distance from that plane.
struct TankView {
    float X = 0, Y = 0, d = 10;
    // Fraction of the depth-0 view seen at depth z (1 without a camera distance).
    float Scale(float z) const { return d > 0 ? (z + d) / d : 1; }
    float w(float z) const { return X * Scale(z); }
    float h(float z) const { return Y * Scale(z); }
    // The front and back depth bounds of a fish.
    float F() const;
    float B() const;
};

class FishMoveRule : public IFishColliderHost {
public:
    // The depth areas.
    struct Area {
        static constexpr int Bottom = 0, Back = 1, Top = 2;
    };
    // The area a point lies in: the lower half is the bottom, the upper half is the top
    // in front of depth 0 and the back behind it.
    static int CurrentArea(engine::Vector3 p);
    // The depth range [near, far] of an area; false for a value that is no area.
    static bool AreaDepths(int area, const TankView& view, float out[2]);
    // The height of a target at depth z by the height rule of `area` (random draws).
    static float HeightRule(int area, float z, const TankView& view);

    explicit FishMoveRule(FishBase* fish);
    ~FishMoveRule() override;
    FishMoveRule(const FishMoveRule&) = delete;
    FishMoveRule& operator=(const FishMoveRule&) = delete;

    void SetTargetArea(int area);
    // The fish's tick, in scene state main: the move step in the moving states, then
    // the probe's own tick.
    void Update(float seconds);
    // The next target (and, except for a turn toward the viewer, the swim toward it).
    engine::Vector3 GetTargetPos();
    // Back to `wander` (a new target), unless the fish is leaving or on a tour.
    void StartAction();
    // A directed swim: from speed `curSpeed` it covers the distance to `target` in
    // `timer` s with slow-down share `mulSpeed`, ending at `minSpeed`, turning at
    // `rotateSpeed`; `action` runs when the speed plan ends, `rotateAction` when the turn does.
    void ToMoveByTargetPos(engine::Vector3 target, float mulSpeed, float timer, float rotateSpeed,
                           std::function<void()> action, std::function<void()> rotateAction, float curSpeed,
                           float minSpeed);
    // A curved swim to `target` at a fixed pace (0.3 s a unit), facing along the curve;
    // it ends early, without `action`, when the fish takes another state on the way.
    void ToMoveByTargetPos(engine::Vector3 target, std::function<void()> action);
    // The tank test of a next point; a rejection disarms the test for a while.
    bool InTank(engine::Vector3 next);
    // Keeps the fish in the visible box and above the floor.
    void CheckBottomTank(engine::Vector3 p);

    // IFishColliderHost: the probe sees the fish through its rule.
    engine::Transform* ProbeRoot() const override;
    engine::Transform* ProbeVisual() const override;
    bool IsAvoid() const override;
    void SetHitInfo(const std::string& hitname, int layer, engine::Vector3 entryVec, engine::Vector3 normalVec,
                    engine::Vector3 entryPoint) override;
    void ClearHitInfo() override;
    void LockPosZ() override { lockPosArr[2] = true; }
    void UnlockPos() override { lockPosArr[0] = lockPosArr[1] = lockPosArr[2] = false; }
    bool IsLiveEntity(const engine::GameObject* root) const override;

    const TankView& View() const { return mView; }
    int mTargetArea = Area::Bottom;
    int mArea = Area::Bottom;
    float mAreaPosZ[2] = {0, 0};
    float mFishConfinePosZ[2] = {0, 0};
    int mForwardPlayerRate = 4;
    engine::Vector3 mTarPos{}, mTarDir{};
    float mTarSpeed = 0;
    float mTarTime = 0;
    bool IsTweenComplete = true;
    bool lockPosArr[3] = {false, false, false};
    std::unique_ptr<FishCollider> mFishCollider;
    bool mIsBottomRestartMove = false;
    bool mIsCanCheckTank = true;
    // The in-deal crossing of the fish (owned by the manager; kept here so one fish
    // never runs two).
    engine::Tween mCrossTween;

private:
    // The swim toward a chosen target.
    void GetTargetToSwimming(engine::Vector3 p);
    void MoveStep(float seconds);
    void RejectFor(float seconds);
    engine::Vector3 Facing() const;
    bool Alive() const;
    // The fish faces a decoration or the cage it has touched.
    bool HeldByObstacle() const;

    FishBase* mFishBase;
    TankView mView;
    // How long a fish waits at most, turning, in front of a decoration before it swims on.
    static constexpr float kMaxHoldSeconds = 1.5f;
    float mHeldTime = 0;
    // The clamp tweens of depth and floor (one each, restarted while the fish is out).
    engine::Tween mDepthClamp, mFloorClamp;
};

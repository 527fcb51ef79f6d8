// A coin dropped into the tank by a fish that has eaten its fill: it falls from the
// fish to a free spot on the tank floor, hops toward the middle of the screen, lies
// there for a while and then flies to the home coin counter, where its arrival is
// counted. CoinFallController tracks the live coins.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"

class ViewNormal;

enum class CoinFallState {
    None = 0,
    Initialized = 1,
    Fall = 2,
    Jump = 3,
    OnFloor = 4,
    Fly = 5,
    PrepareFly = 6,
    Destroy = 7
};

class CoinFall : public engine::CloneableComponent<CoinFall> {
public:
    engine::WeakRef<ViewNormal> coin;  // the 3D coin, from the flight the flying coin
    int id = 0;
    engine::WeakRef<engine::GameObject> parentTrans;  // the landing marker "end"
    static inline float jumpMoveX = 0.5f;
    int dir = 1;
    engine::WeakRef<engine::GameObject> shadow;
    engine::Vector3 targetPos;
    CoinFallState state = CoinFallState::None;
    engine::WeakRef<engine::GameObject> FBX;
    int value = 10;
    engine::WeakRef<ViewNormal> coinTrans;

    int Id() const { return id; }
    engine::Vector3 TargetPos() const { return targetPos; }
    CoinFallState State() const { return state; }
    bool IsLying() const { return state == CoinFallState::OnFloor || state == CoinFallState::Jump; }

    void Init(ViewNormal* coinView, int coinId, engine::GameObject* marker, int hopDir);
    // The fall from `startPos` to targetPos along the set CoinFall, rising `riseHeight` first.
    void StartFall(engine::Vector3 startPos, float riseHeight);
    void CoinFallFinished();
    void AutoFly(float seconds);
    void FlyCoin();
    void Delay(float seconds);
    void DestroyCoin(bool killAnim);
    float JumpOffset() const { return jumpMoveX * static_cast<float>(dir); }
    engine::Vector3 GetCoinTransPos() const;

    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

    // The tween id of every coin's flight.
    static constexpr const char* kFlyTweenId = "coinFly";

private:
    void KillOwnTweens();
    void StopOwnRoutines();
    engine::Transform* CoinTransform() const;
    engine::WeakRef<engine::GameObject> label_;  // the "+10" label of the flight
};

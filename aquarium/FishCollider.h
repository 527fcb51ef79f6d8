// The obstacle probe of one fish: three short rays forward from the fish's mouth find
// another fish, a decoration or the cage ahead. The first hit of a contact becomes the
// fish's hit record (its swimming rules stop for that tick and later steer off along
// the reflected direction); the contact is reported once, on its first tick. In
// developer builds the N key pushes the fish straight ahead until its mouth meets
// something that is not a live scene entity.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

// What the probe needs of its fish (the fish entity implements it, with its move rule).
class IFishColliderHost {
public:
    virtual ~IFishColliderHost() = default;
    // The fish's root; its forward axis is the facing the rays follow.
    virtual engine::Transform* ProbeRoot() const = 0;
    // The fish's model, with the child "mouth" directly below it.
    virtual engine::Transform* ProbeVisual() const = 0;
    virtual bool IsAvoid() const = 0;
    // Stores a new hit record and sets IsAvoid.
    virtual void SetHitInfo(const std::string& hitname, int layer, engine::Vector3 entryVec, engine::Vector3 normalVec,
                            engine::Vector3 entryPoint) = 0;
    // Clears IsAvoid and the record.
    virtual void ClearHitInfo() = 0;
    // The move rule's position locks: depth only, and all three off.
    virtual void LockPosZ() = 0;
    virtual void UnlockPos() = 0;
    // Whether a live (not destroyed) scene entity is registered under this object's instance id.
    virtual bool IsLiveEntity(const engine::GameObject* root) const = 0;
};

class FishCollider {
public:
    // Ray length and origin offsets across (x) and up (y) the mouth, taken pairwise.
    static constexpr float kCheckDistance = 0.3f;
    static constexpr float kRayOffsetX[3] = {0.25f, -0.25f, 0};
    static constexpr float kRayOffsetY[3] = {0.25f, 0.25f, -0.25f};

    // Finds the mouth below the fish's model (a fish without one probes from its model).
    explicit FishCollider(IFishColliderHost* fish);
    ~FishCollider();
    FishCollider(const FishCollider&) = delete;
    FishCollider& operator=(const FishCollider&) = delete;

    // Runs the three rays and keeps the fish's hit record; true only on the first tick
    // of a contact (after a tick in which every ray missed).
    bool CheckAroundCollider();
    // The key aid (developer builds; a no-op otherwise).
    void Update(float seconds);

    // The mouth test of the key aid: every hit of one ray from the mouth along the
    // facing. Public for the aid's tests.
    bool CheckCollider();

    bool isChangeFishRotation() const { return mIsChangeFishRotation; }
    bool isKeyDown() const { return mIsKeyDown; }

    IFishColliderHost* mFishBase = nullptr;
    engine::WeakRef<engine::Transform> mMouth;
    float mChangeFishRotationTimer = 1;

private:
    bool CheckAround(float offsetX, float offsetY);
    engine::Vector3 Facing() const;
    engine::Vector3 MouthWorld(engine::Vector3 offset) const;
    void ResetChangeRotation(float);

    bool mIsChangeFishRotation = true;
    bool mIsKeyDown = false;
};

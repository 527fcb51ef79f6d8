// The base of every scene entity of the tank: fish, decorations, food portions and
// the win celebration's entity. A Thing is a plain object, not a component: it owns
// one root scene object (destroyed with the entity), usually a visual child below it,
// and the per-entity timer on the scheduler that ticks it. Every live entity is
// entered in one registry keyed by its root's instance id, so a physics hit on a
// visual can be traced back to its entity.
#pragma once

#include <functional>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/singleton/Singleton.h"
#include <memory>
#include <vector>

class AlphaFlag;

enum class ThingType { thing = 0, fish = 1, architecture = 2, behavior = 3, fishFood = 4, resultAnim = 5 };

class Thing {
public:
    Thing() = default;
    Thing(const Thing&) = delete;
    Thing& operator=(const Thing&) = delete;
    virtual ~Thing() = default;

    virtual ThingType type() const = 0;
    // Takes (or makes) the root, registers the entity and places the root; true.
    virtual bool Init(engine::Vector3 position);
    // The per-entity tick, called by the entity's timer with the seconds since the last call.
    virtual void Update(float seconds) { (void)seconds; }
    // Runs once: the handler, the root destroyed, unregistered, the timer off.
    virtual void OnDestroy();
    virtual void Pause() { mIsPaused = true; }
    virtual void Resume() { mIsPaused = false; }

    static Thing* GetThingByUID(int uid);
    static void ClearRegistry();
    static const std::unordered_map<int, Thing*>& CreatedThings() { return mCreatedThings; }

    int uid() const { return mUID; }
    engine::GameObject* go() const { return mGO.Get(); }
    engine::GameObject* visualGo() const { return mVisualGo.Get(); }
    engine::Transform* trans() const { return mTrans.Get(); }
    engine::Transform* visualTrans() const { return mVisualTrans.Get(); }
    bool isDestroyed() const { return mIsDestroy; }
    bool isPause() const { return mIsPaused; }
    std::function<void(Thing*)>& onDestroyHandler() { return mOnDestroyHandler; }

protected:
    // Switches this entity's scheduler timer on (every 0.016 s of frame time) / off.
    void StartTick();
    void StopTick();

    static inline std::unordered_map<int, Thing*> mCreatedThings;
    int mUID = 0;
    bool mIsDestroy = false;
    engine::WeakRef<engine::GameObject> mGO;
    engine::WeakRef<engine::Transform> mTrans;
    engine::WeakRef<engine::GameObject> mVisualGo;
    engine::WeakRef<engine::Transform> mVisualTrans;
    bool mIsPaused = false;
    engine::Vector3 mVisualInitScale{1, 1, 1};
    bool mIsInit = false;
    std::function<void(Thing*)> mOnDestroyHandler;
    AlphaFlag* mAlphaFlag = nullptr;
};

// Keeps the entities made in this run alive (a destroyed entity stays until the run
// ends, so a late callback finds it marked destroyed instead of freed); the run's end
// empties the registry and the lists that name entities.
class ThingStore : public engine::Singleton<ThingStore> {
public:
    ~ThingStore();
    void Keep(std::unique_ptr<Thing> thing) { things_.push_back(std::move(thing)); }
    // Called when the run's entities go (each live list clears itself).
    static inline std::vector<void (*)()> onReset;

private:
    std::vector<std::unique_ptr<Thing>> things_;
};

// Object pools of reusable scene entities: the fish-event objects of the home
// screen (kind `behavior`) and the fish-food pellets (kind `food`). An entity that
// can be pooled implements IPoolable; PoolMaxTimeMaxNum, the one kind of pool,
// keeps for each entity id a last-in first-out list of at most maxNum idle
// entities. The pools are made at start-up and emptied on low memory.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

enum class PoolType { coin = 0, behavior = 1, food = 2, ripperEffect = 3, max = 4 };

class IPool;

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual int GetID() = 0;
    virtual PoolType GetType() = 0;
    virtual float GetPoolTimeAcc() = 0;
    virtual void AddPoolTime(float time) = 0;
    virtual void ResetPoolTime() = 0;
    // Put into `pool`: the entity moves under the pool's holder and deactivates.
    virtual void OnDropPool(IPool* pool) = 0;
    // Taken out of a pool for reuse.
    virtual void OnGetPool() = 0;
    // Discarded for good: the entity destroys itself.
    virtual void OnClean() = 0;
};

class IPool {
public:
    virtual ~IPool() = default;
    virtual bool CanPool(int id) = 0;
    virtual void CleanAll() = 0;
    virtual void OnUpdate(float delta) = 0;
    virtual IPoolable* Get(int id) = 0;
    virtual bool Drop(IPoolable* poolable) = 0;
    virtual engine::Transform* GetPoolTrans() = 0;
};

class PoolMaxTimeMaxNum : public IPool {
public:
    PoolMaxTimeMaxNum(int maxNum, float maxTime, engine::Transform* locationParent, const std::string& name);
    ~PoolMaxTimeMaxNum() override;

    bool CanPool(int id) override;
    void CleanAll() override;
    void OnUpdate(float delta) override;
    IPoolable* Get(int id) override;
    bool Drop(IPoolable* poolable) override;
    engine::Transform* GetPoolTrans() override { return poolTrans ? poolTrans->transform() : nullptr; }

    int maxNum;
    float maxTime;
    engine::WeakRef<engine::GameObject> poolTrans;
    // Idle entities per id, oldest first.
    std::map<int, std::list<IPoolable*>> dicPoolObj;
};

class PoolManager : public engine::Singleton<PoolManager> {
public:
    ~PoolManager();

    std::map<PoolType, std::unique_ptr<IPool>> mPool;
    bool mIsCleaning = false;

    // Creates the behaviour and food pools, then registers the (empty) 10 s tick.
    engine::Task<bool> Init();
    void CreatePool(PoolType type, int maxNum, float maxTime, const std::string& name);
    bool CanPool(IPoolable* poolable);
    bool Drop(IPoolable* poolable);
    IPoolable* Get(PoolType type, int id);
    void CleanAllPools();
    void SetClean(bool clean) { mIsCleaning = clean; }
    // The manager's scene object, under which the pools' holders hang.
    engine::GameObject* gameObject();

private:
    void OnTick(float) {}
    engine::WeakRef<engine::GameObject> mGo;
};

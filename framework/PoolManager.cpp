/*
 * Keeps idle scene entities for reuse, with one pool per PoolType and, inside it, one list per
 * entity id. The manager routes each call by the entity's type, then the pool by its id. An entity
 * enters through Drop and leaves through Get for reuse, or through OnClean for good. The lists
 * hold plain pointers and the pools delete nothing themselves, so ending an entity is left to its
 * OnClean.
 */
#include "framework/PoolManager.h"

#include <climits>

#include "engine/platform/Log.h"
#include "framework/ScheduleManager.h"

PoolMaxTimeMaxNum::PoolMaxTimeMaxNum(int maxNum_, float maxTime_, engine::Transform* locationParent,
                                     const std::string& name)
    : maxNum(maxNum_), maxTime(maxTime_), poolTrans(engine::GameObject::Create(name, locationParent)) {}

PoolMaxTimeMaxNum::~PoolMaxTimeMaxNum() = default;

// An id never dropped has no list yet and counts as having room.
bool PoolMaxTimeMaxNum::CanPool(int id) {
    auto it = dicPoolObj.find(id);
    return it == dicPoolObj.end() || static_cast<int>(it->second.size()) < maxNum;
}

bool PoolMaxTimeMaxNum::Drop(IPoolable* poolable) {
    auto& list = dicPoolObj[poolable->GetID()];
    // With maxNum 3, a fourth idle entity of one id is refused: it gets no OnDropPool call and
    // stays the caller's to dispose of.
    if (static_cast<int>(list.size()) >= maxNum) return false;
    list.push_back(poolable);
    poolable->OnDropPool(this);
    return true;
}

IPoolable* PoolMaxTimeMaxNum::Get(int id) {
    auto it = dicPoolObj.find(id);
    if (it == dicPoolObj.end() || it->second.empty()) return nullptr;
    IPoolable* p = it->second.back();  // the most recently dropped
    it->second.pop_back();
    p->OnGetPool();
    return p;
}

void PoolMaxTimeMaxNum::CleanAll() {
    // Taken out first: an entity's OnClean may reach back into the pool.
    auto all = std::move(dicPoolObj);
    dicPoolObj.clear();
    for (auto& [id, list] : all) {
        for (IPoolable* p : list) p->OnClean();
    }
}

void PoolMaxTimeMaxNum::OnUpdate(float delta) {
    for (auto& [id, list] : dicPoolObj) {
        for (auto it = list.begin(); it != list.end();) {
            IPoolable* p = *it;
            p->AddPoolTime(delta);
            if (p->GetPoolTimeAcc() >= maxTime) {
                // Unlinked before OnClean, so the list no longer holds the pointer when the entity
                // destroys itself.
                it = list.erase(it);
                p->OnClean();
            } else {
                ++it;
            }
        }
    }
}

PoolManager::~PoolManager() {
    if (ScheduleManager* schedule = ScheduleManager::Instance()) {
        // The scheduler's handler captures this object's raw pointer. A freshly made handler has
        // the same key, so it finds the timer set in Init.
        schedule->Off(ScheduleUpdateHandler::Of(this, &PoolManager::OnTick));
    }
}

engine::GameObject* PoolManager::gameObject() {
    // Made on first use, and made again if the scene has destroyed it, since the reference is
    // weak.
    if (!mGo) mGo = engine::GameObject::Create("PoolManager");
    return mGo.Get();
}

engine::Task<bool> PoolManager::Init() {
    CreatePool(PoolType::behavior, 3, 180, "BehaviorPool");
    CreatePool(PoolType::food, 2, 180, "FoodPool");
    // The tick does nothing: pooled entities do not expire (maxTime is kept for a
    // pool that wants OnUpdate driven).
    if (ScheduleManager* schedule = ScheduleManager::Instance()) {
        schedule->On(10, ScheduleUpdateHandler::Of(this, &PoolManager::OnTick), INT_MAX);
    }
    co_return true;
}

void PoolManager::CreatePool(PoolType type, int maxNum, float maxTime, const std::string& name) {
    if (mPool.count(type)) {
        engine::Log::Error("无法创建同类型的换冲池");
        return;
    }
    // Other types are ignored without a log line, and later calls for them find no pool.
    if (type != PoolType::coin && type != PoolType::behavior && type != PoolType::food) return;
    mPool[type] = std::make_unique<PoolMaxTimeMaxNum>(maxNum, maxTime, gameObject()->transform(), name);
}

bool PoolManager::CanPool(IPoolable* poolable) {
    // Only this check honours mIsCleaning; Drop does not consult it, so callers ask here first.
    if (mIsCleaning || !poolable) return false;
    auto it = mPool.find(poolable->GetType());
    return it != mPool.end() && it->second->CanPool(poolable->GetID());
}

bool PoolManager::Drop(IPoolable* poolable) {
    if (!poolable) return false;
    auto it = mPool.find(poolable->GetType());
    return it != mPool.end() && it->second->Drop(poolable);
}

IPoolable* PoolManager::Get(PoolType type, int id) {
    auto it = mPool.find(type);
    return it == mPool.end() ? nullptr : it->second->Get(id);
}

void PoolManager::CleanAllPools() {
    for (auto& [type, pool] : mPool) pool->CleanAll();
}

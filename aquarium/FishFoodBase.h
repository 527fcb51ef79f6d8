// One portion of fish food: a scene entity that drops a handful of pellets into the
// tank, tells every fish through two class-wide events that food has arrived and
// that it is gone, fades 10 s after the drop and is then released. A released
// portion goes back to the food pool under the pool's one key (so the next drop
// reuses it) or, when the pool is full or being cleaned, is destroyed; either way
// its pellets go with it and it leaves the director's food list.
#pragma once

#include "engine/core/Seam.h"
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "aquarium/Thing.h"
#include "engine/math/Math.h"
#include "framework/PoolManager.h"

// A class-wide list of handlers, each kept under its owner; handlers may add or
// remove handlers while it runs (those present when it started and still there run).
template <typename... Args>
class FoodEvent {
public:
    void Add(const void* owner, std::function<void(Args...)> fn) {
        handlers_.push_back({owner, std::make_shared<std::function<void(Args...)>>(std::move(fn))});
    }
    void Remove(const void* owner) {
        std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
    }
    void Invoke(Args... args) {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot) {
            const bool still =
                std::any_of(handlers_.begin(), handlers_.end(), [&](const Entry& h) { return h.fn == e.fn; });
            if (still) (*e.fn)(args...);
        }
    }
    std::size_t Count() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    struct Entry {
        const void* owner;
        std::shared_ptr<std::function<void(Args...)>> fn;
    };
    std::vector<Entry> handlers_;
};

class FishFoodBase : public Thing, public IPoolable {
public:
    using FeetFishEvent = FoodEvent<engine::Vector3>;
    using FeetFishFinishEvent = FoodEvent<>;
    // Raised when the pellets are in the water (with the drop point), and when a portion is released.
    static inline FeetFishEvent feetFishEvent;
    static inline FeetFishFinishEvent feetFishFinishEvent;

    // What a portion tells the home overlay (a later floor; plugged in by the composition root).
    struct Hooks {
        // A portion has been released: the overlay's feeding flag is cleared.
        engine::Seam<void()> feedingDone{"FishFoodBase.hooks.feedingDone"};
    };
    static Hooks hooks;

    // Every portion is pooled and asked for under this one key.
    static constexpr int kPoolKey = 0;
    static constexpr const char* kFoodPrefab = "Fish/Common/FoodPrefab";

    float mPoolTimeAcc = 0;
    float mTimer = 0;
    float mRealseTime = 10;
    engine::Vector3 mInitPos{};

    // A dropped portion: taken from the food pool or made new, initialised and falling.
    static FishFoodBase* CreateInstance();
    // The drop point for a draw of x: y 2.6 when 0.5 < x < 1, else 2.3; z -3.3.
    static engine::Vector3 DropPoint(float x);

    ThingType type() const override { return ThingType::fishFood; }
    void Update(float seconds) override { (void)seconds; }
    void OnDestroy() override;

    // IPoolable: the pool key, the food pool, the time spent in a pool.
    int GetID() override { return kPoolKey; }
    PoolType GetType() override { return PoolType::food; }
    float GetPoolTimeAcc() override { return mPoolTimeAcc; }
    void AddPoolTime(float time) override { mPoolTimeAcc += time; }
    void ResetPoolTime() override { mPoolTimeAcc = 0; }
    void OnDropPool(IPool* pool) override;
    void OnGetPool() override;
    void OnClean() override { OnDestroy(); }

    using Thing::Init;
    virtual bool Init(bool extParam);
    // Releases the portion; `force` (the director emptying its list) leaves the list alone.
    virtual void Realse(bool force);
    // Releases the portion once none of its pellets is left.
    void CheckFoodEatEmpty();

    // In the water: dropped and not yet released.
    bool IsInWater() const { return mInWater; }
    // The pellets are placed but not all findable by the fish yet.
    bool IsSettling() const { return mInWater && mSettling > 0; }
    // The pellets (direct children of the visual), empty before the visual is made.
    std::vector<engine::GameObject*> Pellets() const;

private:
    void PlaceVisual();
    void StartFade();
    void StopTimers();
    void ClearVisual();

    bool mInWater = false;
    int mSettling = 0;
};
// Defined after the class: the seams' names are set by member initialisers of Hooks.
inline FishFoodBase::Hooks FishFoodBase::hooks;

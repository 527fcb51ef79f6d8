/*
 * Gives an entity its root object, its entry in the registry of live things and its timed Update.
 * Init registers it under the root's instance id, and OnDestroy undoes that and stops the tick;
 * StartTick is a separate call.
 */
#include "aquarium/Thing.h"

#include "framework/ScheduleManager.h"

bool Thing::Init(engine::Vector3 position) {
    if (!mGO) mGO = engine::GameObject::Create("Thing");
    engine::GameObject* root = mGO.Get();
    mTrans = root->transform();
    mUID = static_cast<int>(root->GetInstanceID());
    root->transform()->SetPosition(position);
    mIsDestroy = false;
    mIsPaused = false;
    // An entry already under this id is kept, which is why OnDestroy erases the entry only if it
    // points to itself.
    mCreatedThings.try_emplace(mUID, this);
    return true;
}

void Thing::OnDestroy() {
    if (mIsDestroy) return;
    mIsDestroy = true;
    if (mOnDestroyHandler) {
        // Moved out before the call, so the handler runs once and may set the member again. The
        // root still exists while it runs.
        auto handler = std::move(mOnDestroyHandler);
        mOnDestroyHandler = nullptr;
        handler(this);
    }
    if (engine::GameObject* root = mGO.Get()) engine::GameObject::Destroy(root);
    mGO = nullptr;
    mTrans = nullptr;
    mVisualGo = nullptr;
    mVisualTrans = nullptr;
    if (auto it = mCreatedThings.find(mUID); it != mCreatedThings.end() && it->second == this) mCreatedThings.erase(it);
    StopTick();
}

void Thing::ClearRegistry() { mCreatedThings.clear(); }

Thing* Thing::GetThingByUID(int uid) {
    auto it = mCreatedThings.find(uid);
    return it == mCreatedThings.end() ? nullptr : it->second;
}

namespace {
// The timer key of an entity: the entity and its tick, whatever the subclass.
ScheduleUpdateHandler TickHandler(Thing* self) {
    // StartTick and StopTick each build a new handler; the shared key lets the second find the
    // first.
    return ScheduleUpdateHandler::Keyed(self, 0x7417, [self](float dt) { self->Update(dt); });
}
}  // namespace

void Thing::StartTick() {
    if (ScheduleManager* schedule = ScheduleManager::Instance()) schedule->On(0.016f, TickHandler(this), 2147483647);
}

void Thing::StopTick() {
    if (ScheduleManager* schedule = ScheduleManager::Instance()) schedule->Off(TickHandler(this));
}

ThingStore::~ThingStore() {
    Thing::ClearRegistry();
    for (auto reset : onReset) reset();
}

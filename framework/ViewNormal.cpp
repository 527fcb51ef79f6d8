/*
 * Carries a view from loading to destruction. Init loads the template and OnAssetLoaded marks the
 * view ready and calls its handler; Release hands it back to ViewManager, which parks it or calls
 * DestroyView. Following is a ScheduleManager timer that calls OnUpdate, and it has to be unlinked
 * before the view goes away. Destruction can also begin in the engine, through OnDestroy, and
 * mDestroyed turns a second pass into a no-op.
 */
#include "framework/ViewNormal.h"

#include <climits>

#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "engine/template/Template.h"
#include "framework/ScheduleManager.h"
#include "framework/ViewManager.h"

namespace {
// Built afresh for every call: the timer is found again by view and method, so no handle is
// stored.
ScheduleUpdateHandler FollowHandler(ViewNormal* v) { return ScheduleUpdateHandler::Of(v, &ViewNormal::OnUpdate); }

engine::Routine DelayedRelease(engine::WeakRef<ViewNormal> self, float sec) {
    co_await engine::Wait::Seconds(sec);
    ViewNormal* v = self.Get();
    if (!v) co_return;
    // While delayDes is set the release is put off, and after it clears a full delay still
    // follows. With sec 2 and the flag cleared at second 5, the loop sees it at 6 and the release
    // comes at 8.
    if (v->delayDes) {
        while (self && self->delayDes) co_await engine::Wait::Seconds(sec);
        co_await engine::Wait::Seconds(sec);
    }
    if (ViewNormal* view = self.Get()) ViewManager::Instance().ReleaseView(view, false);
}
}  // namespace

ViewNormal::~ViewNormal() {
    if (ScheduleManager* s = ScheduleManager::Instance()) s->Off(FollowHandler(this));
}

bool ViewNormal::isFollowing() const {
    ScheduleManager* s = ScheduleManager::Instance();
    return s && s->Has(FollowHandler(const_cast<ViewNormal*>(this)));
}

engine::Task<bool> ViewNormal::Init(std::string id, CompleteHandler completeHandler, std::any extParam) {
    mID = std::move(id);
    mGo = gameObject();
    mTrans = gameObject()->transform();
    mIsLoaded = false;
    mDestroyed = false;
    mCompleteHandler = std::move(completeHandler);
    mExtParam = std::move(extParam);
    ResetPosScaleRotToConfig();
    std::shared_ptr<const engine::Template> tpl = engine::Template::Load(mID);
    // DestroyView sets mTrans to null, so a destroyed view must not reach Instantiate.
    if (mDestroyed) co_return false;
    if (!tpl) {
        // The request completes with failure instead of waiting for ever.
        mLoadFailed = true;
        if (auto cb = std::move(mCompleteHandler)) {
            mCompleteHandler = nullptr;
            cb(nullptr);
        }
        co_return false;
    }
    OnAssetLoaded(tpl->Instantiate(mTrans));
    co_return true;
}

void ViewNormal::OnAssetLoaded(engine::GameObject* instance) {
    mIsLoaded = true;
    mVisualGo = instance;
    // The handler is moved out before the call, so it runs once and may set a new handler on the
    // view without that being wiped afterwards.
    if (auto cb = std::move(mCompleteHandler)) {
        mCompleteHandler = nullptr;
        cb(this);
    }
}

void ViewNormal::Restart() {
    if (mIsLoaded && mVisualGo) StopFollow();
}

void ViewNormal::StopFollow() {
    mFollowerThing = nullptr;
    if (ScheduleManager* s = ScheduleManager::Instance()) s->Off(FollowHandler(this));
}

void ViewNormal::SetFollowerThing(engine::Component* thing, engine::Vector3 offset) {
    if (mDestroyed) return;
    mFollowerThing = thing;
    mFollowOffset = offset;
    // Places the view at once and also tests the target: if it is null or being destroyed,
    // OnUpdate clears mFollowerThing through StopFollow, which the check below reads.
    OnUpdate(0);
    if (ScheduleManager* s = ScheduleManager::Instance()) {
        if (!mFollowerThing) return;  // the first step found nothing to follow
        // Unlinking first keeps a single timer when the target is changed during a follow.
        s->Off(FollowHandler(this));
        s->On(0.016f, FollowHandler(this), INT_MAX);
    }
}

void ViewNormal::OnUpdate(float) {
    engine::Component* thing = mFollowerThing.Get();
    const auto* flag = dynamic_cast<const FollowTarget*>(thing);
    if (!thing || thing->gameObject()->IsDestroyed() || (flag && flag->IsDestroying()) || !mGo || mDestroyed) {
        StopFollow();
        return;
    }
    // The position is computed anew from the target, so the elapsed time is not needed and no
    // error builds up: target (2, 1, 0) with offset (0, 3, 0) gives (2, 4, 0).
    mTrans->SetPosition(thing->transform()->position() + mFollowOffset);
}

void ViewNormal::OnGetFromCache() {
    if (mDestroyed) return;
    gameObject()->SetActive(true);
    ResetPosScaleRotToConfig();
}

void ViewNormal::ResetPosScaleRotToConfig() {
    if (mDestroyed || !mTrans) return;
    mTrans->SetLocalScale({1, 1, 1});
    mTrans->SetLocalRotation(engine::Quaternion::Identity());
    mTrans->SetLocalPosition({0, 0, 0});
}

void ViewNormal::Release(bool force) {
    if (mDestroyed) return;
    // Dropped before parking, so that a load finishing later cannot call back a requester who has
    // given the view up.
    mCompleteHandler = nullptr;
    StopFollow();
    ViewManager::Instance().ReleaseView(this, force);
}

void ViewNormal::ReleaseLater(float sec) {
    if (mDestroyed) return;
    engine::Routines::Start(this, DelayedRelease(engine::WeakRef<ViewNormal>(this), sec));
}

engine::Task<bool> ViewNormal::WaitCompleted() {
    engine::WeakRef<ViewNormal> self(this);
    while (self && !self->mIsLoaded) {
        // A failed or destroyed view never becomes loaded, so without this test the wait would not
        // end.
        if (self->mLoadFailed || self->mDestroyed) co_return false;
        co_await engine::Wait::NextFrame();
    }
    co_return static_cast<bool>(self);
}

void ViewNormal::DestroyView() {
    if (mDestroyed) return;
    mFollowerThing = nullptr;
    // Set before the objects are destroyed, so that an OnDestroy caused by the calls below returns
    // at once.
    mDestroyed = true;
    if (ScheduleManager* s = ScheduleManager::Instance()) s->Off(FollowHandler(this));
    if (engine::GameObject* v = mVisualGo.Get()) engine::GameObject::Destroy(v);
    mVisualGo = nullptr;
    mTrans = nullptr;
    mIsLoaded = false;
    mCompleteHandler = nullptr;
    mExtParam.reset();
    if (engine::GameObject* root = mGo.Get()) engine::GameObject::Destroy(root);
}

void ViewNormal::OnDestroy() { DestroyView(); }

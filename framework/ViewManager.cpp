/*
 * Hands out views by resource path and reuses parked ones before it builds new ones. ReleaseView
 * parks a view, inactive, under a shared root object and queues it; CreateView takes it from the
 * front of the queue for the same path. The queues hold weak references, so an entry can outlast
 * its view and is checked when it is taken.
 */
#include "framework/ViewManager.h"

#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"

ViewManager::~ViewManager() = default;

// The root is made on first use, and made again if the engine has freed it, since the weak
// reference then tests false.
engine::Transform* ViewManager::mTrans() {
    if (!mGo) mGo = engine::GameObject::Create("ViewManager");
    return mGo->transform();
}

engine::Task<bool> ViewManager::Init() {
    mViewCache.clear();
    mTrans();
    engine::Log::Info("ViewManager Init Succeed");
    co_return true;
}

ViewNormal* ViewManager::CreateView(const std::string& id, ViewNormal::CompleteHandler completeHandler,
                                    std::any extParam) {
    auto it = mViewCache.find(id);
    while (it != mViewCache.end() && !it->second.empty()) {
        ViewNormal* view = it->second.front().Get();
        it->second.pop_front();
        if (!view || view->mDestroyed) continue;  // freed by the engine meanwhile
        view->transform()->SetParent(nullptr, false);
        view->mExtParam = std::move(extParam);
        // A loaded view completes at once, before CreateView returns. One still without its
        // template keeps the new handler until OnAssetLoaded calls it.
        if (view->mIsLoaded) {
            view->OnGetFromCache();
            if (completeHandler) completeHandler(view);
        } else {
            view->mCompleteHandler = std::move(completeHandler);
        }
        return view;
    }
    engine::GameObject* go = engine::GameObject::Create("View");
    ViewNormal* view = go->AddComponent<ViewNormal>();
    if (!view) {
        engine::Log::Error("view创建失败， id : ", id);
        engine::GameObject::Destroy(go);
        if (completeHandler) completeHandler(nullptr);
        return nullptr;
    }
    // A built-in template loads synchronously: the task has finished when Init returns.
    engine::Task<bool> init = view->Init(id, std::move(completeHandler), std::move(extParam));
    // Init has already called the handler with null, so what remains is to remove the root object.
    if (init.IsCompleted() && !init.Result()) {
        engine::Log::Error("view创建失败， id : ", id);
        view->DestroyView();
        return nullptr;
    }
    return view;
}

// The view is parked and switched off but not put into mViewCache: CreateView can hand it out only
// after a ReleaseView.
ViewNormal* ViewManager::CreateViewInPool(const std::string& id, ViewNormal::CompleteHandler completeHandler,
                                          std::any extParam) {
    ViewNormal* view = CreateView(id, std::move(completeHandler), std::move(extParam));
    if (view) {
        view->transform()->SetParent(mTrans(), false);
        view->gameObject()->SetActive(false);
    }
    return view;
}

void ViewManager::ReleaseView(ViewNormal* view, bool forceCache) {
    if (!view || view->mDestroyed) return;
    // A parked or reused view must never be moved by a stale follow timer.
    view->StopFollow();
    if (view->mCacheNum > 0 || forceCache) {
        auto& queue = mViewCache[view->mID];
        // With mCacheNum 50, a queue of 49 takes one more and a queue of 50 does not, so the view
        // is destroyed; forceCache skips the limit.
        if (static_cast<int>(queue.size()) < view->mCacheNum || forceCache) {
            engine::Tween::Kill(view->transform());
            engine::Tween::Kill(view->gameObject());
            view->transform()->SetParent(mTrans(), false);
            view->gameObject()->SetActive(false);
            queue.emplace_back(view);
            return;
        }
    }
    view->DestroyView();
}

void ViewManager::DestroyFreeCaches() {
    // The map is emptied before any view is destroyed, so code run by DestroyView can touch the
    // cache without disturbing this loop.
    auto cache = std::move(mViewCache);
    mViewCache.clear();
    for (auto& [id, queue] : cache) {
        for (auto& ref : queue) {
            if (ViewNormal* v = ref.Get()) v->DestroyView();
        }
    }
}

std::size_t ViewManager::CachedCount(const std::string& id) const {
    auto it = mViewCache.find(id);
    return it == mViewCache.end() ? 0 : it->second.size();
}

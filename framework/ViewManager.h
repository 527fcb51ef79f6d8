// The view cache: short-lived visuals (effects, reward icons, tutorial fingers,
// tips) are instances of templates loaded by resource path. CreateView makes one
// wrapped in a ViewNormal; a released view is parked, inactive, in a first-in
// first-out queue per path (at most its cacheNum, 50) and handed to the next
// request for the same path. A request for a template that does not exist fails
// at once: its callback gets nothing and no view is returned.
#pragma once

#include <any>
#include <deque>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"
#include "framework/ViewNormal.h"

class ViewManager : public engine::Singleton<ViewManager> {
public:
    ~ViewManager();

    std::map<std::string, std::deque<engine::WeakRef<ViewNormal>>> mViewCache;

    engine::Task<bool> Init();
    ViewNormal* CreateView(const std::string& id, ViewNormal::CompleteHandler completeHandler = nullptr,
                           std::any extParam = {});
    ViewNormal* CreateViewInPool(const std::string& id, ViewNormal::CompleteHandler completeHandler = nullptr,
                                 std::any extParam = {});
    void ReleaseView(ViewNormal* view, bool forceCache = false);
    void DestroyFreeCaches();
    // Idle views of the path (tests, the state report).
    std::size_t CachedCount(const std::string& id) const;
    // The object under which idle views are parked.
    engine::Transform* mTrans();

private:
    engine::WeakRef<engine::GameObject> mGo;
};

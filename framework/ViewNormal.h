// A view: an instance of a template loaded by resource path, made and cached by
// ViewManager. The component sits on an empty root object; the template instance
// is the root's child. A view can follow a scene entity every frame (a timer of the
// scheduler) and can release itself after a delay. A destroyed view ignores every
// operation.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/routine/Task.h"

// What a followed scene entity tells its view: that it is being destroyed. The
// aquarium's entities implement it; any other component is followed until it is freed.
class FollowTarget {
public:
    virtual ~FollowTarget() = default;
    virtual bool IsDestroying() const = 0;
};

class ViewNormal : public engine::Component {
public:
    using CompleteHandler = std::function<void(ViewNormal*)>;
    ~ViewNormal() override;

    engine::Transform* mTrans = nullptr;
    engine::WeakRef<engine::GameObject> mGo;
    engine::WeakRef<engine::GameObject> mVisualGo;
    bool mIsLoaded = false;
    CompleteHandler mCompleteHandler;
    std::any mExtParam;
    bool mDestroyed = false;
    engine::WeakRef<engine::Component> mFollowerThing;
    engine::Vector3 mFollowOffset{};
    int mCacheNum = 50;
    std::string mID;
    bool delayDes = false;

    engine::Transform* trans() const { return mTrans; }
    engine::GameObject* go() const { return mGo.Get(); }
    engine::GameObject* visualGO() const { return mVisualGo.Get(); }
    engine::Transform* visualTrans() const { return mVisualGo ? mVisualGo->transform() : nullptr; }
    bool isLoaded() const { return mIsLoaded; }
    int cacheNum() const { return mCacheNum; }
    const std::string& id() const { return mID; }
    bool DelayDes() const { return delayDes; }
    void SetDelayDes(bool v) { delayDes = v; }
    void SetCompleteHandler(CompleteHandler h) { mCompleteHandler = std::move(h); }
    void SetExtParam(std::any p) { mExtParam = std::move(p); }
    bool isFollowing() const;

    // Loads the template `id` and instantiates it under the root; false when the
    // template does not exist (the completion callback then gets nothing).
    virtual engine::Task<bool> Init(std::string id, CompleteHandler completeHandler, std::any extParam);
    virtual void Restart();
    virtual void SetFollowerThing(engine::Component* thing, engine::Vector3 offset);
    virtual void OnUpdate(float delta);
    virtual void OnGetFromCache();
    virtual void Release(bool force = false);
    virtual void DestroyView();
    virtual void ResetPosScaleRotToConfig();
    virtual void OnAssetLoaded(engine::GameObject* instance);
    void ReleaseLater(float sec);
    engine::Task<bool> WaitCompleted();
    // Stops following and unlinks the follow timer (every release does this).
    void StopFollow();

    void OnDestroy() override;

private:
    bool mLoadFailed = false;
};

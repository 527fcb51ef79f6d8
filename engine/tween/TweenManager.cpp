#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (tween) pending_.push_back(std::move(tween));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (updating_) {
        Log::Error("TweenManager: Update called from inside a tween update; ignored");
        return;
    }
    updating_ = true;
    active_.insert(active_.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
    pending_.clear();
    // Index walk over the tweens present at the start; tweens created meanwhile
    // land in pending_ and wait for the next Update.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> tween = active_[i];
        if (!tween->alive || tween->sequenced) continue;
        tween->Advance(tween->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    }
    updating_ = false;
    Sweep();
}

void TweenManager::Sweep() {
    if (updating_ || callbackDepth_ > 0) return;
    std::vector<std::shared_ptr<TweenCore>> dead;
    for (auto* list : {&active_, &pending_}) {
        auto keep =
            std::stable_partition(list->begin(), list->end(), [](const auto& t) { return t->alive && !t->sequenced; });
        for (auto it = keep; it != list->end(); ++it) {
            if (!(*it)->alive) dead.push_back(std::move(*it));
        }
        list->erase(keep, list->end());
    }
    // Released after the lists are consistent: a captured object's destructor may
    // create or kill tweens.
    for (auto& tween : dead) tween->ReleaseCallbacks();
}

int TweenManager::ForEach(const std::function<bool(const TweenCore&)>& match,
                          const std::function<void(TweenCore&)>& action) {
    int n = 0;
    for (auto* list : {&active_, &pending_}) {
        // Re-read the size: an action's callbacks may add tweens.
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::shared_ptr<TweenCore> tween = (*list)[i];
            if (!tween->alive || tween->sequenced || !match(*tween)) continue;
            ++n;
            if (action) action(*tween);
        }
    }
    Sweep();
    return n;
}

void TweenManager::KillAll(bool complete) {
    ForEach([](const TweenCore&) { return true; },
            [complete](TweenCore& t) {
                if (complete) t.Complete();
                t.Kill();
            });
}

int TweenManager::ActiveCount() {
    return ForEach([](const TweenCore&) { return true; }, nullptr);
}

}  // namespace engine

// A timeline of tweens and callbacks placed at times. The sequence owns the
// tweens added to it and drives them from its own clock: a tween is untouched
// until the timeline reaches its place, then starts (taking its start values
// there), and ends exactly at its end value however far a frame jumps past it.
// A sequence eases its own clock (Linear unless set) and can loop like a tween.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    float Duration() const override { return static_cast<float>(duration_); }

    // Each returns false (after a log line) when the sequence has started, is
    // nested, or the tween cannot be added (already running, already nested, dead).
    bool Insert(double at, std::shared_ptr<TweenCore> tween);
    bool Append(std::shared_ptr<TweenCore> tween);
    bool Join(std::shared_ptr<TweenCore> tween);
    bool AppendInterval(double seconds);
    bool InsertCallback(double at, std::function<void()> callback);
    bool AppendCallback(std::function<void()> callback) { return InsertCallback(duration_, std::move(callback)); }

    void Kill() override;
    void ReleaseCallbacks() override;
    void Rewind() override;

protected:
    void ApplyLoop(int loopIndex, double position) override;

private:
    struct Item {
        double at;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
    };

    bool CanChange(const char* what) const;
    void Place(Item item);
    void DriveTo(double local);
    void RewindItems();

    std::vector<Item> items_;  // by time; equal times keep the order they were added in
    double duration_ = 0;
    double lastPlaced_ = 0;  // where the last appended or inserted tween starts (for Join)
    double local_ = -1;      // timeline position last driven to (-1: before the start)
    int loop_ = 0;
};

}  // namespace engine

/*
 * Plays a time-sorted list of tweens and callbacks as one tween. Adding is possible only before
 * the start and stretches duration_ as needed. During play ApplyLoop turns loop and position into
 * an eased timeline time, and DriveTo takes the child tweens there and fires the callbacks passed
 * on the way. local_ keeps the last time driven to, which decides both the direction and which
 * callbacks are due.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

bool SequenceCore::CanChange(const char* what) const {
    if (!alive || started || sequenced) {
        Log::Error("Tween: ", what, " ignored: the sequence has already started, is nested or was killed");
        return false;
    }
    return true;
}

void SequenceCore::Place(Item item) {
    auto at = std::upper_bound(items_.begin(), items_.end(), item.at, [](double t, const Item& i) { return t < i.at; });
    items_.insert(at, std::move(item));
}

bool SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!CanChange("adding a tween")) return false;
    if (!tween || !tween->alive || tween->started || tween->sequenced || tween.get() == this) {
        Log::Error("Tween: only a new tween that is not yet in a sequence can be added to one");
        return false;
    }
    if (tween->loops < 0) {
        Log::Warning("Tween: a tween without end plays one loop inside a sequence");
        // Must come before FullDuration is read below, so that the timeline's length is based on
        // one loop.
        tween->loops = 1;
    }
    at = std::max(at, 0.0);
    tween->sequenced = true;
    // A tween of length 3 inserted at 1 into a timeline of 2 makes it 4 long, and a following Join
    // starts at 1.
    duration_ = std::max(duration_, at + tween->FullDuration());
    lastPlaced_ = at;
    Place({at, std::move(tween), nullptr});
    return true;
}

bool SequenceCore::Append(std::shared_ptr<TweenCore> tween) { return Insert(duration_, std::move(tween)); }

bool SequenceCore::Join(std::shared_ptr<TweenCore> tween) { return Insert(lastPlaced_, std::move(tween)); }

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanChange("an interval")) return false;
    // lastPlaced_ stays put, so a Join after an interval still lines up with the last tween.
    duration_ += std::max(seconds, 0.0);
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanChange("a callback")) return false;
    at = std::max(at, 0.0);
    duration_ = std::max(duration_, at);
    Place({at, nullptr, std::move(callback)});
    return true;
}

void SequenceCore::ApplyLoop(int loopIndex, double position) {
    const double d = duration_;
    // An empty timeline has no length to divide by and counts as finished.
    double n = d > 0 ? position / d : 1.0;
    if (loopType == LoopType::Yoyo && (loopIndex & 1)) n = 1 - n;
    if (loopIndex != loop_ && loopType != LoopType::Yoyo) {
        // A new loop of a restarting sequence: wind every tween back first so that
        // values set late in the timeline return to their starts too.
        RewindItems();
    }
    loop_ = loopIndex;
    DriveTo(EaseAt(static_cast<float>(n)) * d);
}

void SequenceCore::DriveTo(double local) {
    // local_ is -1 before the first drive, so a callback at time 0 still satisfies `at > from` and
    // fires.
    const bool forward = local >= local_;
    const double from = local_;
    local_ = local;
    const auto count = items_.size();
    for (std::size_t k = 0; k < count && alive; ++k) {
        // Forward in time order, backward in reverse so earlier tweens win.
        const Item& item = items_[forward ? k : count - 1 - k];
        if (item.tween) {
            // Children get time relative to their place: a tween at 2 gets 1.5 when the timeline
            // is at 3.5, and a negative time before it is reached.
            item.tween->GotoTotal(local - item.at);
        } else if (forward && item.at > from && item.at <= local + kTimeEpsilon) {
            Fire(item.callback);
        }
    }
}

// Goes backward so that, of several tweens on one value, the earliest restores its start last.
// Setting local_ to -1 makes the callbacks due again.
void SequenceCore::RewindItems() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween && it->tween->started) it->tween->Rewind();
    }
    local_ = -1;
}

void SequenceCore::Rewind() {
    RewindItems();
    loop_ = 0;
    elapsed_ = 0;
    completedLoops_ = 0;
    complete = false;
}

void SequenceCore::Kill() {
    if (!alive) return;
    for (const Item& item : items_) {
        if (item.tween) item.tween->Kill();
    }
    TweenCore::Kill();
}

// Children let go of their callbacks before the list is cleared, since one may be kept alive by a
// handle elsewhere.
void SequenceCore::ReleaseCallbacks() {
    TweenCore::ReleaseCallbacks();
    for (Item& item : items_) {
        if (item.tween) item.tween->ReleaseCallbacks();
    }
    items_.clear();
}

}  // namespace engine

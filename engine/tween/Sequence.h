// Handle to a sequence: a timeline of tweens, intervals and callbacks that plays
// as one tween (it can be delayed, looped, eased, killed and completed like any
// tween). Build it before its first Update; added tweens become part of it.
//
//     Sequence s = Tween::NewSequence();
//     s.Append(moveUp).Join(fadeIn).AppendInterval(0.5f).AppendCallback([&] { Done(); });
#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the tween appended or inserted last.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // A callback at the end of the timeline as it is now / at a time. A callback
    // runs in the frame the timeline reaches its time, once per loop.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<SequenceCore> core);
    SequenceCore* Timeline() const;

    friend class Tween;
};

}  // namespace engine

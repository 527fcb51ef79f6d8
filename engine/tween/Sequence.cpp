/*
 * Chainable front end that forwards each building step to the SequenceCore and returns the same
 * handle. A step the core refuses does not break the chain or show in it, and steps on an empty
 * handle do nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

// The cast relies on core_ being null or a SequenceCore, the only kind the private constructor
// accepts.
SequenceCore* Sequence::Timeline() const { return static_cast<SequenceCore*>(core_.get()); }

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = Timeline()) s->Append(tween.core_);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = Timeline()) s->Join(tween.core_);
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (auto* s = Timeline()) s->Insert(seconds, tween.core_);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Timeline()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = Timeline()) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (auto* s = Timeline()) s->InsertCallback(seconds, std::move(callback));
    return *this;
}

}  // namespace engine

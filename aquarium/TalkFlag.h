// The talk of one fish: it says a line of the talk table in a bubble bound to it,
// either in passing (it keeps swimming), stopping where it is, or face to face after
// swimming along a curve up to the viewer. A stopping or face-to-face line holds the
// fish in `behavior` until its bubble is deactivated; then the fish goes back to
// `wander` and the caller's end callback runs.
#pragma once

#include <functional>

class FishBase;
class FishTalkMessage;

class TalkFlag {
public:
    explicit TalkFlag(FishBase* fish = nullptr) : mFishBase(fish) {}

    void TalkAnyWhere(const FishTalkMessage& message);
    void TalkAnyWhereButStatic(const FishTalkMessage& message, std::function<void()> endCB);
    void TalkFaceTotFace(const FishTalkMessage& message, std::function<void()> endCB);
    // The per-tick step: a line runs on its bubble's timer and the swim's tween.
    void Update() {}

    FishBase* mFishBase = nullptr;
};

// The motion of one card in the win celebration, put on the card's object for the
// flight: after its delay it flies onto its point of the path (growing smaller), then
// steps along the path's points, a fixed number of points per 0.016 s of frame time
// (no interpolation between points), wrapping round at the path's end.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace SolitaireMarlune {

class Card : public engine::Component {
public:
    enum class eState { none = 0, waitFly = 1, flying = 2, move = 3 };

    std::shared_ptr<const std::vector<engine::Vector3>> targetPosArr;
    int curFrameIndex = 0;
    int oneFrameMoveIndex = 1;
    float mUpdateTimer = 0.016f;
    float mFlyTimer = 0.2f;
    int mSiblingIndex = 0;
    float mCurTime = 0;
    float mWaitFlyTime = 0;
    eState mState = eState::none;

    void FlyToPos(int index, int addIndex, float timer, std::shared_ptr<const std::vector<engine::Vector3>> arr,
                  float updateTimer, int siblingIndex, float gapTimer);
    void OnUpdate(float delta);
    void Release() { mState = eState::none; }
    // The manager moves the cards; the engine does not.
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    int PointCount() const { return targetPosArr ? static_cast<int>(targetPosArr->size()) : 0; }
    void DoFly();
};

}  // namespace SolitaireMarlune

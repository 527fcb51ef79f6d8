/*
 * Drives one card through the states waitFly, flying and move. FlyToPos stores the flight and
 * starts the wait, OnUpdate calls DoFly once the delay is over, and the end of the move tween
 * hands the card back to OnUpdate, which then steps it along the path. mCurTime serves both the
 * wait and the stepping, so it is set to 0 at the start of each.
 */
#include "screens/Card.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/ScheduleManager.h"

namespace SolitaireMarlune {

namespace {
// With the card as owner, this id identifies the timer, so a newly built handler can cancel it.
constexpr int kSiblingTimerId = 1;
}

void Card::FlyToPos(int index, int addIndex, float timer, std::shared_ptr<const std::vector<engine::Vector3>> arr,
                    float updateTimer, int siblingIndex, float gapTimer) {
    mFlyTimer = timer;
    curFrameIndex = index;
    oneFrameMoveIndex = addIndex;
    targetPosArr = std::move(arr);
    mSiblingIndex = siblingIndex;
    mUpdateTimer = updateTimer;
    mCurTime = 0;
    mState = eState::waitFly;
    // Cards take off one after another: index 5 with a gap of 0.1 s waits 0.5 s.
    mWaitFlyTime = static_cast<float>(siblingIndex) * gapTimer;
}

void Card::OnUpdate(float delta) {
    const int n = PointCount();
    switch (mState) {
        case eState::none: return;
        case eState::waitFly:
            if (mCurTime >= mWaitFlyTime) {
                mState = eState::flying;
                DoFly();
            }
            break;
        case eState::flying: break;
        case eState::move:
            if (n > 0 && mUpdateTimer > 0) {
                // Computed from the elapsed time, so a long frame skips points and does not slow
                // the card. From index 10 with step 2, 0.05 s at 0.016 s per step is 3 steps,
                // giving 16; on a path of 12 points that wraps to 4.
                int index = curFrameIndex + static_cast<int>(std::floor(mCurTime / mUpdateTimer)) * oneFrameMoveIndex;
                if (index >= n) index %= n;
                transform()->SetPosition((*targetPosArr)[static_cast<std::size_t>(index)]);
            }
            break;
    }
    mCurTime += delta;
}

void Card::DoFly() {
    const int n = PointCount();
    if (n <= 0) {
        mState = eState::none;
        return;
    }
    curFrameIndex %= n;
    engine::Transform* t = transform();
    // Ends tweens still running on this transform, which would pull against the new ones.
    engine::DOKill(t);
    engine::DOScale(t, 0.65f, mFlyTimer).SetEase(engine::Ease::InCubic);
    engine::WeakRef<Card> self(this);
    engine::DOMove(t, (*targetPosArr)[static_cast<std::size_t>(curFrameIndex)], mFlyTimer)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self] {
            // Release during the flight sets none, and the finished tween must not start the
            // stepping then.
            if (Card* c = self.Get(); c && c->mState == eState::flying) {
                c->mState = eState::move;
                c->mCurTime = 0;
            }
        });
    // Part way through the flight the card goes above the cards that took off before it.
    if (ScheduleManager* sm = ScheduleManager::Instance()) {
        auto handler = ScheduleUpdateHandler::Keyed(this, kSiblingTimerId, [self](float) {
            if (Card* c = self.Get()) c->transform()->SetSiblingIndex(c->mSiblingIndex + 2);
        });
        // Drops a timer left from an earlier flight, so only the new one raises the card.
        sm->Off(handler);
        sm->Once(0.75f * mFlyTimer, handler);
    }
}

void Card::OnDestroy() {
    if (ScheduleManager* sm = ScheduleManager::Instance())
        sm->Off(ScheduleUpdateHandler::Keyed(this, kSiblingTimerId, [](float) {}));
}

}  // namespace SolitaireMarlune

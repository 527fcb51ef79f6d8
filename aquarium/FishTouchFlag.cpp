/*
 * Turns a tap on a fish into a randomly chosen reaction and reports which one it was. OnTouch
 * filters the taps, counts them and calls one of the reactions, which lower mIsCanTouch while they
 * run and raise it again from a tween or sequence callback. Roll and Growth also share mTween, so
 * neither starts while the other is running. The burst works through the speed and turn flags that
 * the swimming itself uses.
 */
#include "aquarium/FishTouchFlag.h"

#include <algorithm>
#include <memory>
#include <string>

#include "aquarium/FishBase.h"
#include "aquarium/FishMoveRule.h"
#include "effects/HelperVisuals.h"
#include "engine/audio/AudioManager.h"
#include "engine/fx/ClipPlayer.h"
#include "engine/random/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/StateAnimator.h"
#include "framework/HelperScreen.h"
#include "services/TAEvent.h"

namespace {

// Covers the middle transform too, which the reactions below use without a further test.
bool Alive(const FishBase* fish) { return fish && !fish->isDestroyed() && fish->trans() && fish->MiddleTrans(); }

// May return null for a model without an animator, so callers test the result.
engine::StateAnimator* MiddleAnimator(const FishBase* fish) {
    engine::Transform* middle = fish->MiddleTrans();
    return middle ? middle->gameObject()->GetComponent<engine::StateAnimator>() : nullptr;
}

// One leg of a speed burst: the speed goes linearly from `from` to `to` over `length`
// seconds while the turn rate rises or falls with the leg's own time.
engine::Tween BurstLeg(FishBase* fish, float from, float to, float length, bool rising) {
    // The shared value holds the leg's own time, since the tween runs linearly from 0 to `length`
    // in `length` seconds.
    auto last = std::make_shared<float>(0);
    return engine::Tween::To([last] { return *last; },
                             [fish, last, from, to, length, rising](float t) {
                                 // The time since the last update changes the turn rate, so the
                                 // total does not depend on the frame rate. The rising leg of 0.1
                                 // s adds 6 in all, the falling one of 0.5 s takes off 30.
                                 const float step = t - *last;
                                 *last = t;
                                 // Halfway through a leg from 1 to 4 the speed is 2.5; a leg of no
                                 // length goes straight to `to`.
                                 fish->speedFlag().SetCurSpeed(from + (to - from) * (length > 0 ? t / length : 1));
                                 RotateFlag& turn = fish->rotateFlag();
                                 turn.SetRotateSpeed(FishTouchFlag::BurstTurnRate(turn.rotateSpeed(), step, rising));
                             },
                             length, length)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

// Changes the rate by 60 per second and never lets it fall below 0: a rate of 16 after 0.5 s of
// falling ends at 0, not -14. A negative time counts as 0.
float FishTouchFlag::BurstTurnRate(float rate, float seconds, bool rising) {
    return std::max(0.0f, rate + (rising ? 60.0f : -60.0f) * std::max(0.0f, seconds));
}

void FishTouchFlag::Init() {
    FishBase* fish = mFishBase;
    engine::GameObject* model = fish ? fish->visualGo() : nullptr;
    // Without a model nothing is stored, so Init can be called again later; once a trigger is set,
    // a repeated call adds no second handler.
    if (!model || mEventTrigger) return;
    engine::EventTrigger* trigger = model->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = model->AddComponent<engine::EventTrigger>();
    mEventTrigger = trigger;
    Helper::AddTriggerEvent(trigger, engine::EventTriggerType::PointerDown,
                            [this](engine::PointerEventData& e) { OnTouch(e); });
}

void FishTouchFlag::OnTouch(engine::PointerEventData&) {
    FishBase* fish = mFishBase;
    if (!Alive(fish)) return;
    const eFishState state = fish->State();
    // Taps during a reaction or in another state are dropped before the count and do not bring the
    // pause nearer.
    if ((state != eFishState::wander && state != eFishState::enter) || !mIsCanTouch) return;
    if (developerTap) developerTap(fish->MiddleTrans()->position());
    // Nine taps react; the tenth is let go and the count starts again.
    if (++mTouchFishNum >= 10) {
        mTouchFishNum = 0;
        return;
    }
    // Fish with id 4 grow on one tap in three; the other taps go on to the common draw.
    if (fish->Info().id == 4 && engine::Random::Range(0, 3) == 0) {
        Growth();
        Report("3");
        return;
    }
    // Five equal draws: 0, 1 and 2 have one reaction each, while 3 and 4 both lead to the speed
    // burst, which makes it twice as likely.
    switch (engine::Random::Range(0, 5)) {
        case 0:
            Roll();
            Helper::ShowFishEffect("effects_fishbubble", fish->trans(), 5);
            engine::AudioManager::Get().PlaySound("FishTurn");
            Report("0");
            break;
        case 1:
            // Toward the viewer: the next target choice surely sends a fish near the floor to
            // the front (once the player has fed); the tap does not block the next one.
            if (FishMoveRule* rule = fish->moveRule()) rule->mForwardPlayerRate = 1;
            fish->StartAction();
            Helper::ShowFishEffect("effects_fishlove1", fish->MiddleTrans(), 5);
            engine::AudioManager::Get().PlaySound("FishCompassion");
            Report("1");
            break;
        case 2:
            Around();
            Report("0");
            break;
        default:
            SpeedBurst();
            Helper::ShowFishEffect("effects_fishbubble", fish->trans(), 5);
            engine::AudioManager::Get().PlaySound("FishQuicken");
            Report("2");
            break;
    }
}

void FishTouchFlag::Report(const char* action) const {
    QuorlyGame::TAEvent::SendFishTapEvent(std::to_string(mFishBase->Info().id), action);
}

// Turns the middle transform once around in 1 s; a full 360 degrees brings it back to where it
// began.
void FishTouchFlag::Roll() {
    FishBase* fish = mFishBase;
    if (mTween || !Alive(fish)) return;
    engine::Transform* middle = fish->MiddleTrans();
    // The animator rests while the tween turns the middle, and the kill callback switches it on
    // again.
    if (engine::StateAnimator* a = MiddleAnimator(fish)) a->SetEnabled(false);
    engine::DOKill(middle);
    mIsCanTouch = false;
    mTween = true;
    // Fish with id 14 spin about their y axis, the others about z.
    const engine::Vector3 turn = fish->Info().id == 14 ? engine::Vector3{0, 360, 0} : engine::Vector3{0, 0, 360};
    // Ended early or not, the fish is free again and its animator back on.
    engine::DOLocalRotate(middle, turn, 1, engine::RotateMode::LocalAxisAdd).OnKill([this, fish] {
        mIsCanTouch = true;
        mTween = false;
        // The tween can end because the fish is going away, so the animator is looked up just for
        // a fish that still exists.
        if (!fish->isDestroyed())
            if (engine::StateAnimator* a = MiddleAnimator(fish)) a->SetEnabled(true);
    });
}

// Plays the bend clip once, then returns to swimming and accepts taps again.
void FishTouchFlag::Around() {
    FishBase* fish = mFishBase;
    if (!Alive(fish)) return;
    mIsCanTouch = false;
    fish->animFlag().SetAnimClip(FishAnimClip::verticalBend);
    fish->animFlag().SetSpeedForce(1);
    if (engine::StateAnimator* a = MiddleAnimator(fish)) a->SetTrigger("Around");
    Helper::ShowFishEffect("effects_fishbubble", fish->trans(), 5);
    engine::AudioManager::Get().PlaySound("FishTurn");
    // The wait is the bend clip's length (none when the model has no such clip).
    engine::ClipPlayer* player = fish->animFlag().player();
    // The clip is checked after SetAnimClip, so the length of some other clip is not taken for the
    // wait. With length 0 the fish returns to swimming without a pause.
    const bool bends = player && fish->animFlag().clip() == FishAnimClip::verticalBend && player->isPlaying();
    const float length = bends ? player->length() : 0;
    engine::Sequence wait = engine::Tween::NewSequence();
    wait.AppendInterval(length);
    wait.AppendCallback([this, fish] {
        fish->animFlag().SetAnimClip(FishAnimClip::swimming);
        mIsCanTouch = true;
    });
    wait.SetLink([fish] { return !fish->isDestroyed(); });
}

void FishTouchFlag::SpeedBurst() {
    FishBase* fish = mFishBase;
    if (!Alive(fish)) return;
    engine::Transform* middle = fish->MiddleTrans();
    // Comes before the tap lock below, because ending a running roll or growth raises mIsCanTouch.
    engine::DOKill(middle);
    mIsCanTouch = false;
    // On one tap in three the fish also takes a new target. This happens before the burst reads
    // the current speed as its starting value.
    if (engine::Random::Range(0, 3) == 1) fish->SetState(eFishState::wander);
    // Up to 4 in 0.1 s, from 0.3 s down to 1 over 0.5 s; the fish takes taps again 1.2 s later.
    engine::Sequence burst = engine::Tween::NewSequence();
    burst.Append(BurstLeg(fish, fish->speedFlag().CurSpeed(), 4, 0.1f, true));
    burst.Insert(0.3f, BurstLeg(fish, 4, 1, 0.5f, false));
    // Counted from the start of the sequence: the last leg ends at 0.8 s and taps count again at
    // 1.5 s.
    burst.InsertCallback(0.3f + 1.2f, [this] { mIsCanTouch = true; });
    // With the middle as its target, the DOKill(middle) of another reaction ends the burst as
    // well.
    burst.SetTarget(middle);
    burst.SetLink([fish] { return !fish->isDestroyed(); });
}

// Swells to one and a half times the size in the first second, holds, and shrinks back between 3 s
// and 4 s, with taps locked throughout.
void FishTouchFlag::Growth() {
    FishBase* fish = mFishBase;
    if (mTween || !Alive(fish)) return;
    engine::Transform* middle = fish->MiddleTrans();
    engine::DOKill(middle);
    mIsCanTouch = false;
    fish->speedFlag().SetCurSpeed(1);
    mTween = true;
    engine::Sequence grow = engine::Tween::NewSequence();
    grow.Append(engine::DOScale(middle, 1.5f, 1));
    grow.Insert(3, engine::DOScale(middle, 1, 1));
    grow.SetTarget(middle);
    // Runs on an early end too, so neither the tap lock nor mTween stays set when the sequence is
    // cut short.
    grow.OnKill([this] {
        mIsCanTouch = true;
        mTween = false;
    });
}

/*
 * Turns plans set by the fish into per-frame values: callers start a leg, a turn or a clip, then
 * each helper's Update advances it by the elapsed seconds. SpeedFlag integrates a speed profile
 * and RotateFlag eases the transform toward a target heading. AnimFlag drives the clip player
 * under the transform and counts bends back to swimming, while AlphaFlag writes a depth tint into
 * materials gathered beforehand by SetMat. One-shot callbacks are moved out of their member before
 * they run, so a callback may start the next leg or turn without its new callback being wiped.
 */
#include "aquarium/FishFlags.h"

#include <algorithm>
#include <cmath>

#include "data/records/ClientManager.h"
#include "engine/events/Messenger.h"
#include "engine/fx/ClipPlayer.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/GameController.h"

using engine::Quaternion;
using engine::Vector3;

// ---- SpeedFlag ----

void SpeedFlag::StartVarSpeed(float distance, float totalTime, std::function<void()> callback) {
    // The peak comes from the area under the speed curve. With shares of 0.3, distance 7, time 5
    // and both end speeds 0, the rise and the fall take 1.5 s each, span is 0.75 + 2 + 0.75 = 3.5
    // and the peak is 2. A total time of 0 makes span 0 and takes the hold branch through the -1.
    const float u = mCurSpeed, vmin = mMinSpeed, t = totalTime;
    const float a = mSpeedUpProgress * t, b = mSpeedDownProgress * t;
    mTotalTime = t;
    mUsedTime = 0;
    mAvgTime = t - a - b;
    mVarSpeeding = true;
    mCallback = std::move(callback);
    const float span = a * 0.5f + (t - a - b) + b * 0.5f;
    const float vmax = span > 0 ? (distance - a * u * 0.5f - b * vmin * 0.5f) / span : -1;
    mMaxSpeed = vmax;
    if (vmax < 0) {
        // Too short a distance for the time: hold the current speed throughout.
        mAccTime = mDecTime = mDecTempTime = 0;
        mAvgTime = t;
        mAccSpeed = mDecSpeed = 0;
        return;
    }
    mAccTime = a;
    mDecTime = b;
    mDecTempTime = b;
    mAccSpeed = a > 0 ? (vmax - u) / a : 0;
    mDecSpeed = b > 0 ? (vmax - vmin) / b : 0;
}

// State is settled before the callback runs, because the callback may call StartVarSpeed and set
// all of it again.
void SpeedFlag::Finish() {
    mVarSpeeding = false;
    mSpeedState = SpeedState::quiescent;
    if (auto cb = std::move(mCallback)) {
        mCallback = nullptr;
        cb();
    }
}

void SpeedFlag::Update(float seconds) {
    if (!mVarSpeeding) return;
    // The used time counts each second once, even when a step runs on into the next phase.
    mUsedTime += seconds;
    float s = seconds;
    // A step longer than the current phase spends its remainder on the next one, so a slow frame
    // does not stretch the rise or the hold.
    while (mVarSpeeding) {
        if (mAccTime > 0) {
            mSpeedState = SpeedState::quicken;
            if (mAccTime > s) {
                mCurSpeed += mAccSpeed * s;
                mAccTime -= s;
                break;
            }
            mCurSpeed += mAccSpeed * mAccTime;
            s -= mAccTime;
            mAccTime = 0;
            if (s <= 0) break;
        } else if (mAvgTime > 0) {
            mSpeedState = SpeedState::uniform;
            if (mAvgTime > s) {
                mAvgTime -= s;
                break;
            }
            s -= mAvgTime;
            mAvgTime = 0;
            if (s <= 0) break;
        } else if (mDecTime > 0) {
            mSpeedState = SpeedState::slow;
            mCurSpeed -= mDecSpeed * s;
            // The leg ends in the first step that begins with half or less of the slow-down left.
            // With 1.5 s of slow-down and 0.1 s steps, eight steps leave 0.7 s and the ninth
            // finishes.
            if (mDecTime > mDecTempTime * 0.5f) {
                mDecTime -= s;
            } else {
                mDecTime = 0;
                Finish();
            }
            break;
        } else {
            Finish();
            break;
        }
    }
    // Catches a leg whose time is used up while a phase is still open. A leg just started by the
    // callback has its used time back at 0, so it is not ended here.
    if (mVarSpeeding && mUsedTime >= mTotalTime) Finish();
}

// ---- RotateFlag ----

Quaternion RotateFlag::LookRotation(Vector3 dir) {
    // Yaw is measured from +z toward +x, so (1, 0, 0) gives 90 degrees, and an upward direction
    // gives a negative pitch. The clamp keeps rounding from pushing asin out of its domain; a
    // near-zero direction yields the identity.
    const float len = dir.Magnitude();
    if (len < 1e-6f) return Quaternion::Identity();
    const Vector3 d = dir * (1 / len);
    const float yaw = std::atan2(d.x, d.z) * 57.29578f;
    const float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f)) * 57.29578f;
    return Quaternion::Euler(pitch, yaw, 0);
}

Quaternion RotateFlag::Lerp(Quaternion a, Quaternion b, float t) {
    t = engine::Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping b when the dot product is
    // negative selects the shorter arc.
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (n < 1e-9f) return b;
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

// Replaces any turn in progress, whose callback is dropped without being run.
void RotateFlag::SetRotate(float rotaSpeed, Vector3 tarDir, bool isLockRotateX, std::function<void()> callback) {
    mRotating = true;
    mTarQuat = LookRotation(tarDir);
    mRotaSpeed = rotaSpeed;
    mIsLockRotateX = isLockRotateX;
    mCallback = std::move(callback);
}

void RotateFlag::Update(float seconds) {
    if (!mRotating) return;
    // A turn ends through its rate, not by arriving: once the rate is set to about zero, the next
    // Update stops it and runs the callback.
    if (std::fabs(mRotaSpeed) < 0.00001f) {
        mRotating = false;
        if (auto cb = std::move(mCallback)) {
            mCallback = nullptr;
            cb();
        }
        return;
    }
    engine::Transform* trans = mTrans.Get();
    if (!trans) return;
    // Each step covers a share of the remaining turn: rate 2 over 0.02 s closes 4% of it. Angles
    // above 180 are made signed first, so 350 becomes -10 and is not clamped to the upper limit.
    const Vector3 e = Lerp(trans->localRotation(), mTarQuat, mRotaSpeed * seconds).EulerAngles();
    float pitch = e.x > 180 ? e.x - 360 : e.x;
    const float limit = mIsLockRotateX ? 20.0f : 25.0f;
    pitch = std::clamp(pitch, -limit, limit);
    trans->SetLocalRotation(Quaternion::Euler(pitch, e.y, 0));
}

// ---- FishAnimClip ----

int FishAnimClip::GetOneConditionClip(int mood) {
    const bool coin = engine::Random::Range(0, 2) == 0;
    switch (mood) {
        case 0: return sayhello;
        case 2: return coin ? wavehand : define;
        case 3: return unhappy;
        case 4: return think;
        case 5: return coin ? frightened : amazed;
        default: return coin ? happily : happysmile;
    }
}

// ---- AnimFlag ----

AnimFlag::AnimFlag(engine::Transform* trans) { SetTrans(trans); }

void AnimFlag::SetTrans(engine::Transform* trans) { mTrans = trans; }

// Looked up on each call instead of cached, so a replaced model is found; null when the transform
// is gone or has no player.
engine::ClipPlayer* AnimFlag::player() const {
    engine::Transform* t = mTrans.Get();
    return t ? t->gameObject()->GetComponentInChildren<engine::ClipPlayer>(true) : nullptr;
}

bool AnimFlag::HasClip(int n) const {
    engine::ClipPlayer* p = player();
    return p && n >= 0 && n < p->clipCount();
}

void AnimFlag::SetAnimClip(int n) {
    engine::ClipPlayer* p = player();
    if (!p || n < 0 || n >= p->clipCount()) {
        engine::Messenger::Broadcast("FishPlayDefault");
        return;
    }
    // Cancels a pending return to swimming, which would otherwise cut the new clip short. The bend
    // methods therefore set mBackToSwim after this call.
    mBackToSwim = 0;
    mClip = n;
    p->Play(n, animChangeTime);
}

void AnimFlag::SetAnimClip(int n, std::function<void()> endcb) {
    engine::ClipPlayer* p = player();
    // On this path endcb is discarded without being run, and the current clip and countdown stay
    // as they were.
    if (!p || n < 0 || n >= p->clipCount()) {
        engine::Messenger::Broadcast("FishPlayDefault");
        return;
    }
    mBackToSwim = 0;
    mClip = n;
    // Copies of the end handler share this one holder, and it is emptied before the call, so a
    // second end report runs nothing.
    auto once = std::make_shared<std::function<void()>>(std::move(endcb));
    p->Play(n, 0.25f, [once] {
        if (auto cb = std::move(*once)) {
            *once = nullptr;
            cb();
        }
    });
}

// Works for any clip, unlike SetSpeed, and reaches the player unclamped; the next Update limits it
// to 0.2 to 1.5.
void AnimFlag::SetSpeedForce(float s) {
    mSpeed = s;
    if (engine::ClipPlayer* p = player()) p->SetSpeed(s);
}

void AnimFlag::Update(float seconds) {
    if (mBackToSwim > 0) {
        mBackToSwim -= seconds;
        if (mBackToSwim <= 0) {
            mBackToSwim = 0;
            SetAnimClip(FishAnimClip::swimming);
        }
    }
    engine::ClipPlayer* p = player();
    if (!p) return;
    mSpeed = std::clamp(mSpeed, 0.2f, 1.5f);
    p->SetSpeed(mSpeed);
}

void AnimFlag::PlayHorizontalBendAnim(float rotateTime, bool isLeft) {
    SetAnimClip(isLeft ? FishAnimClip::leftBend : FishAnimClip::rightBend);
    // Starts the return 0.2 s early, the length of the cross-fade, so a 1 s turn goes back after
    // 0.8 s; very short turns still show the bend for 0.1 s.
    mBackToSwim = std::max(0.1f, rotateTime - 0.2f);
}

void AnimFlag::PlayVerticalBendAnim(float rotateTime) {
    SetAnimClip(FishAnimClip::verticalBend);
    mBackToSwim = std::max(0.2f, rotateTime - 0.2f);
}

// ---- AlphaFlag ----

AlphaFlag::Tint AlphaFlag::DepthTint(float z, float posZ, int sceneId) {
    if (z <= startPosZ) return {1, 1};
    const float colourFloor = sceneId == 4 ? 0.7f : 0.3f;
    const float alphaFloor = sceneId == 4 ? 0.8f : 0.7f;
    const float far = std::fabs(posZ - z);
    Tint t;
    // With posZ 5 and z 1, the distance 4 over the span 8 gives 0.5, which tank 4 raises to its
    // floor of 0.7.
    t.ratio = std::clamp(far / (posZ - startPosZ), colourFloor, 1.0f);
    // A near camera leaves no room between the alpha start and the far depth: full alpha.
    const float alphaSpan = posZ - alphaStartPosZ;
    t.alpha = alphaSpan > 0 ? std::clamp(far / alphaSpan, alphaFloor, 1.0f) : 1.0f;
    return t;
}

// The far depth is half the camera distance, so 10 gives 5. Materials are kept as plain pointers
// that this class does not own; call this again whenever the model changes.
void AlphaFlag::SetMat(engine::Transform* trans, float cameraDistance) {
    mMaterials.clear();
    mTrans = trans;
    mPosZ = std::fabs(cameraDistance) * 0.5f;
    if (!trans) return;
    for (engine::MeshRenderer* r : trans->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        if (engine::Material* m = r->material()) mMaterials.push_back(m);
    if (trans->childCount() > 0)
        if (auto* sprite = trans->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>())
            if (engine::Material* m = sprite->material()) mMaterials.push_back(m);
}

void AlphaFlag::Apply(engine::Color c) {
    for (engine::Material* m : mMaterials) m->SetColor("_Color", c);
}

// Despite the name this dims the colour and leaves alpha at 1; values below 0.3 are raised to 0.3.
void AlphaFlag::SetAlpha(float a) {
    const float v = std::clamp(a, 0.3f, 1.0f);
    Apply({v, v, v, 1});
}

void AlphaFlag::Update(float) {
    if (GameController::Instance().IsGaming) return;
    engine::Transform* trans = mTrans.Get();
    if (!trans) return;
    const float z = trans->position().z;
    if (z > startPosZ) {
        const int scene = ClientManager::HasInstance() ? ClientManager::Instance().mUserData.CurSceneID : 1;
        const Tint t = DepthTint(z, mPosZ, scene);
        // Materials are written only when the ratio changes, which spares a fish at constant depth
        // the repeated writes.
        if (t.ratio == mPreAlphaRadio) return;
        mPreAlphaRadio = t.ratio;
        Apply({t.ratio, t.ratio, t.ratio, t.alpha});
    } else {
        if (mPreAlphaRadio == 1) return;
        mPreAlphaRadio = 1;
        Apply({1, 1, 1, 1});
    }
}

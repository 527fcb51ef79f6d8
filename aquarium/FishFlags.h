// The small companions of a fish that each handle one side of its motion or look:
// the forward speed over a swim leg (SpeedFlag), a smooth turn with a limited pitch
// and no roll (RotateFlag), the clip the model plays (AnimFlag, FishAnimClip) and the
// darkening of the model with depth (AlphaFlag). The fish moves itself; these only
// supply the speed, heading, clip and tint.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace engine {
class ClipPlayer;
class Material;
}  // namespace engine

enum class SpeedState { quicken = 0, uniform = 1, slow = 2, quiescent = 3 };

class SpeedFlag {
public:
    float CurSpeed() const { return mCurSpeed; }
    void SetCurSpeed(float s) { mCurSpeed = s; }
    SpeedState speedState() const { return mSpeedState; }
    void SetSpeedState(SpeedState s) { mSpeedState = s; }

    void SetVarSpeedConfig(float speedUpProgress, float speedDownProgress) {
        mSpeedUpProgress = speedUpProgress;
        mSpeedDownProgress = speedDownProgress;
    }
    // Starts a profile that covers `distance` in `totalTime` from the current speed:
    // a linear rise to a peak, a hold, and a slow-down toward mMinSpeed.
    void StartVarSpeed(float distance, float totalTime, std::function<void()> callback);
    void Update(float seconds);
    void RemoveCallback() { mCallback = nullptr; }
    bool CheckSpeedSlowingDown() const {
        return mSpeedState == SpeedState::slow || mSpeedState == SpeedState::quiescent;
    }
    bool IsVarSpeeding() const { return mVarSpeeding; }

    float mMinSpeed = 0;
    float mMaxSpeed = 0;
    float mAccSpeed = 0, mDecSpeed = 0;
    float mAccTime = 0, mAvgTime = 0, mDecTime = 0, mDecTempTime = 0;
    float mTotalTime = 0, mUsedTime = 0;

private:
    void Finish();

    float mCurSpeed = 0;
    bool mVarSpeeding = false;
    std::function<void()> mCallback;
    float mSpeedUpProgress = 0.3f, mSpeedDownProgress = 0.3f;
    SpeedState mSpeedState = SpeedState::quiescent;
};

class RotateFlag {
public:
    explicit RotateFlag(engine::Transform* trans = nullptr) : mTrans(trans) {}
    void SetTrans(engine::Transform* trans) { mTrans = trans; }
    float rotateSpeed() const { return mRotaSpeed; }
    void SetRotateSpeed(float s) { mRotaSpeed = s; }
    bool IsRotating() const { return mRotating; }

    void SetRotate(float rotaSpeed, engine::Vector3 tarDir, bool isLockRotateX, std::function<void()> callback);
    void Update(float seconds);
    void RemoveCallback() { mCallback = nullptr; }

    // The rotation that looks along `dir` with no roll.
    static engine::Quaternion LookRotation(engine::Vector3 dir);
    // Linear interpolation of two rotations (the shorter way), normalised; t clamped to [0, 1].
    static engine::Quaternion Lerp(engine::Quaternion a, engine::Quaternion b, float t);

private:
    engine::WeakRef<engine::Transform> mTrans;
    bool mRotating = false;
    float mRotaSpeed = 0;
    engine::Quaternion mTarQuat{};
    std::function<void()> mCallback;
    bool mIsLockRotateX = false;
};

struct FishAnimClip {
    static constexpr int swimming = 0, amazed = 1, backflip = 2, define = 3, frightened = 4, happily = 5,
                         happysmile = 6, rotation = 7, sayhello = 8, sleep = 9, think = 10, unhappy = 11, wavehand = 12,
                         verticalBend = 13, leftBend = 14, rightBend = 15;
    static constexpr int gentyCount = 1, happyCount = 2, inspireCount = 2, unhappyCount = 1, questionCount = 1,
                         amazedCount = 2, dailyConut = 2;
    // A clip for a talk mood (genty 0, happily 1, inspire 2, unhappy 3, question 4,
    // amazed 5; any other value counts as happily), a fair coin deciding between two.
    static int GetOneConditionClip(int mood);
};

class AnimFlag {
public:
    explicit AnimFlag(engine::Transform* trans = nullptr);
    void SetTrans(engine::Transform* trans);

    // Plays clip n (0.2 s cross-fade); a number past the model's clips plays nothing
    // and broadcasts "FishPlayDefault".
    void SetAnimClip(int n);
    // Plays clip n (0.25 s cross-fade) and runs `endcb` once when it ends.
    void SetAnimClip(int n, std::function<void()> endcb);
    bool HasClip(int n) const;
    void SetSpeed(float s) {
        if (mClip == FishAnimClip::swimming) mSpeed = s;
    }
    void SetSpeedForce(float s);
    void Update(float seconds);
    void PlayHorizontalBendAnim(float rotateTime, bool isLeft);
    void PlayVerticalBendAnim(float rotateTime);

    int clip() const { return mClip; }
    float speed() const { return mSpeed; }
    engine::ClipPlayer* player() const;

    static constexpr float animChangeTime = 0.2f;

private:
    engine::WeakRef<engine::Transform> mTrans;
    float mSpeed = 1;
    int mClip = 0;
    float mBackToSwim = 0;  // seconds until a bend returns to the swimming clip
};

class AlphaFlag {
public:
    struct Tint {
        float ratio = 1, alpha = 1;
    };
    // The colour ratio and alpha at depth z for a far depth `posZ` in tank `sceneId`.
    static Tint DepthTint(float z, float posZ, int sceneId);

    void SetMat(engine::Transform* trans, float cameraDistance);
    void Update(float seconds);
    void SetAlpha(float a);
    float preAlphaRadio() const { return mPreAlphaRadio; }
    float posZ() const { return mPosZ; }

    static constexpr float startPosZ = -3, alphaStartPosZ = 3;

private:
    void Apply(engine::Color c);

    std::vector<engine::Material*> mMaterials;
    engine::WeakRef<engine::Transform> mTrans;
    float mPreAlphaRadio = 1;
    float mPosZ = 5;
};

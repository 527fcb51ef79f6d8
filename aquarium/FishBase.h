// One live fish of the current tank: a scene entity (Thing) of type fish with its
// model below a "MiddleGo" object, a shadow sprite on the tank floor and a hunger bar
// in the interface. All live fish are listed in fishDict (uid -> fish), which is
// absent until the first fish of a run is made. The fish's saved record is the very
// record of the player state's fish dictionary: the fish keeps the record's uid and
// reaches the record through it, so both always read and write one object.
//
// At home the fish's swimming rules (FishMoveRule) choose its targets and move it on
// its speed profile (SpeedFlag) and smooth turn (RotateFlag); during a deal the school's
// crossings behind the cards move it (FishMoveRuleManager).
#pragma once

#include "engine/core/Seam.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "aquarium/FishFlags.h"
#include "aquarium/FishMoveRule.h"
#include "aquarium/FishTouchFlag.h"
#include "aquarium/HitNeighborInfo.h"
#include "aquarium/TalkFlag.h"
#include "aquarium/Thing.h"
#include "data/codec/OrderedMap.h"
#include "data/records/FishData.h"
#include "data/tables/AquariumInfo.h"
#include "effects/HelperVisuals.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/routine/Task.h"

namespace engine {
class SpriteRenderer;
class Image;
class Component;
}  // namespace engine

enum class eFishState {
    idle = 0,
    wander = 1,
    enter = 2,
    exit = 3,
    behavior = 4,
    enterOther = 5,
    eat = 6,
    escape = 7,
    fishFloat = 8,
    createFish = 9,
    guide = 10,
};
const char* EnumName(eFishState state);

enum class eFishHeadState { empty = 0, hunger = 1, behavior = 2 };

struct FishDefine {
    static constexpr float FishColliderCheckDistance = 0.3f;
    static constexpr float FishAvoidDistance = 5;
    static constexpr float FishRayOffsetX[3] = {0.25f, -0.25f, 0};
    static constexpr float FishRayOffsetY[3] = {0.25f, 0.25f, -0.25f};
    static constexpr float SleepOrThinkInterval = 30;
    static constexpr float DailyTalkInterval = 60;
    static constexpr int FishSleepTime = 8;
    static constexpr int FishThinkTime = 2;
    static constexpr float ChatItemLifetime = 3;
    static inline const engine::Vector3 ChatFacetoFacePos{0, -1, -7.5f};
};

class FishEatFlag;
class FishGuide;

class FishBase : public Thing, public ChatFrameHolder {
public:
    FishBase();
    ~FishBase() override;
    // Makes fishDict when there is none, makes the fish and runs its Init. `extParam`:
    // a newly added fish (swims in with a bubble effect); `obj`: a freed caged fish's
    // model, taken over in place.
    static FishBase* CreateInstance(const FishInfo& info, const FishData& fishData, bool extParam = false,
                                    engine::GameObject* obj = nullptr);
    // Makes the model of a fish kind under `parent` (plugged in where the generated
    // models are known); null, or none plugged in, loads the model template
    // "Fish/FishPrefabsNew/fish" + id. The model carries its clip player and its
    // "brain" and "mouth" points.
    static inline engine::Seam<engine::GameObject*(const FishInfo&, engine::Transform* parent)> modelMaker{
        "FishBase.modelMaker"};
    // Every live fish by uid; absent until the first fish of a run is made.
    static inline std::optional<OrderedMap<int, FishBase*>> fishDict;

    using Thing::Init;
    ThingType type() const override { return ThingType::fish; }
    virtual FishBase* Init(const FishInfo& info, engine::Vector3 position, const FishData& fishData, bool extParam,
                           engine::GameObject* obj);
    void Update(float seconds) override;
    void OnDestroy() override;

    // The "brain" point in the coordinates of a 1440-wide interface whose origin is the
    // screen centre, plus `offset`.
    engine::Vector2 GetCurUIScreenPos(engine::Vector2 offset) const;
    // The fish's rectangle on the screen [x, y, width, height] in pixels (origin
    // bottom-left), through the tank camera; zero when there is no camera.
    engine::Rect GetScreenRect() const;
    // The world point of a named child point of the model ("brain", "mouth"), or the root's.
    engine::Vector3 PointPosition(const char* name) const;
    bool GetFishFaceState() const;
    // The answers to a food drop and to the release of a portion (the food events).
    void OnFeetFish(engine::Vector3 position);
    void OnFeetFinish();
    FishEatFlag* eatFlag() const { return mEatFlag.get(); }
    // The tour companion (the home-screen tours of the guide fish).
    FishGuide* fishGuide() const { return mFishGuide.get(); }

    // An obstacle ahead and its description (written by the obstacle probe).
    bool IsAvoid() const { return mIsAvoid; }
    void SetIsAvoid(bool flag) { mIsAvoid = flag; }
    const std::optional<HitNeighborInfo>& HitInfo() const { return mHitInfo; }
    void SetHitInfo(const std::string& hitname, int layer, engine::Vector3 entryVec, engine::Vector3 normalVec,
                    engine::Vector3 entryPoint) {
        mIsAvoid = true;
        mHitInfo = HitNeighborInfo{hitname, entryVec, normalVec, entryPoint, layer};
    }
    void ClearHitInfo() {
        mIsAvoid = false;
        mHitInfo.reset();
    }

    // The transition of a state change; ignored before the fish is initialised.
    void SetState(eFishState state, bool extParam = false);
    void StartAction();
    // Brings the record's hunger up to date (one unit every 18 minutes since the last
    // meal) and fills the hunger bar.
    void CheckHunger();
    // The director's idle acts: a clip held in `behavior` for FishSleepTime or
    // FishThinkTime seconds, then back to `wander`.
    void Sleep();
    void Think();

    SpeedFlag& speedFlag() { return mSpeedFlag; }
    RotateFlag& rotateFlag() { return mRotateFlag; }
    AnimFlag& animFlag() { return mAnimFlag; }
    AlphaFlag& alphaFlag() { return mAlphaFlag; }
    FishMoveRule* moveRule() const { return mFishMoveRule.get(); }
    TalkFlag& fishTalkFlag() { return mFishTalkFlag; }
    FishTouchFlag& fishTouchFlag() { return mFishTouchFlag; }

    // Binds a talk bubble to the fish and places it at once.
    void SetChatFrame(ChatItem* chat) override;
    // The bubble bound to the fish now, or null (a bubble handed on to another fish is not).
    ChatItem* chatFrame() const;
    bool GetIsChatFrameActive() const;
    // A bubble or the hunger frame shows over the fish.
    bool GetIsAnyFrameActive() const;
    // Where a bubble over the fish is placed under the bubble layer.
    engine::Vector3 ChatFramePos() const;

    const FishInfo& Info() const { return mInfo; }
    // The saved record (the player state's own when it holds this uid).
    FishData& GetFishData();
    const std::string& fishUid() const { return mFishUid; }
    eFishState State() const { return mState; }
    void SetStateDirect(eFishState s) { mState = s; }
    eFishState PreState() const { return mPreState; }
    engine::Transform* MiddleTrans() const { return mMiddleTrans.Get(); }
    engine::GameObject* HungerBar() const { return mHungerBar.Get(); }
    engine::Image* HungerSlider() const { return mHungerSlider; }
    engine::GameObject* ShadowGO() const { return mShadowGO.Get(); }
    float ShadowAlpha() const { return mShadowAlpha; }
    engine::Vector3 TarPos() const { return mTarPos; }
    eFishHeadState fishHeadState() const { return mFishHeadState; }
    void SetFishHeadState(eFishHeadState s) { mFishHeadState = s; }
    engine::Vector3 InitScale() const { return initScale; }
    engine::Vector3 NormalScale() const { return normalScale; }
    engine::Vector2 chatOffsetPos() const { return mChatOffsetPos; }
    // Seconds the entry still waits before the fish swims in (0 once it swims).
    float EnterWait() const { return mEnterWait; }

    // The start point just outside the left (side 0) or right (side 1) edge at depth -2.
    static engine::Vector3 StartPoint(engine::Vector2 confine, float cameraDistance, int side);

protected:
    friend class FishEatFlag;
    // Makes the eating companion and answers the food events / lets both go.
    void StartEatFlag();
    void StopEatFlag();
    // An effect template shown on the fish for `seconds`.
    void ShowEffect(const std::string& path, float seconds);
    void MakeModelFromTemplate();
    void TakeOverModel(engine::GameObject* obj);
    void MakeMiddleGo();
    void UpdateShadow();
    void SetShadowAlpha(float alpha);
    void UpdateBubble();
    // The moves that run in every scene state: the swim-in, the entry wait and the exit swim.
    void UpdateOwnMoves(float seconds);
    // The end of the entry wait: the depth area for the school's size and the first target.
    void EnterTank();
    // The swim-in of a newly added fish: from the top edge down and across, then a
    // short leg toward the middle, then `wander`.
    void StartSwimIn();
    void UpdateSwimIn(float seconds);
    void Behave(int clip, const char* effect, float seconds);
    engine::Task<void> FishAsyncEnter(bool isFromExitState, bool isWait);
    void ToEnterOrExit();

    FishInfo mInfo;
    engine::WeakRef<engine::Transform> mCameraTrans;
    engine::Vector2 mConfinePos{};
    float mCameraTransPosZ = 10;
    float mFishConfinePosZ[2] = {-5, 5};
    engine::WeakRef<engine::GameObject> mShadowGO;
    engine::SpriteRenderer* mShadowSprite = nullptr;  // on the shadow's first child
    float mShadowAlpha = 0;
    float mShadowBaseAlpha = 1;  // the shadow sprite's alpha in its template
    engine::WeakRef<engine::GameObject> mHungerBar;
    engine::Image* mHungerSlider = nullptr;
    std::string mFishUid;
    FishData mOwnData;  // used only while the player state holds no record of this uid
    eFishState mState = eFishState::idle;
    eFishState mPreState = eFishState::idle;
    engine::WeakRef<engine::Transform> mMiddleTrans;
    engine::Vector3 mTarPos{}, mTarDir{};
    float mTarTime = 0;
    engine::Vector3 initScale{1, 1, 1};
    engine::WeakRef<ChatItem> mChatFrame;
    engine::Vector2 mChatOffsetPos{};
    float mFringeFitPer = 1;
    bool mIsAvoid = false;
    std::optional<HitNeighborInfo> mHitInfo;
    eFishHeadState mFishHeadState = eFishHeadState::empty;
    engine::Vector3 normalScale{};

    SpeedFlag mSpeedFlag;
    RotateFlag mRotateFlag;
    AnimFlag mAnimFlag;
    AlphaFlag mAlphaFlag;
    std::unique_ptr<FishEatFlag> mEatFlag;
    TalkFlag mFishTalkFlag{this};
    FishTouchFlag mFishTouchFlag{this};
    std::unique_ptr<FishGuide> mFishGuide;

    std::unique_ptr<FishMoveRule> mFishMoveRule;
    float mEnterWait = 0;
    bool mSwimming = false;  // the exit swim runs
    // The swim-in's clock (below 0: not swimming in) and its slide.
    float mSwimInClock = -1;
    engine::Vector3 mSwimInFrom{}, mSwimInTo{};
    // Half the size of the fish's body in world units at scale 1 (its screen rectangle).
    float mBodyRadius = 0.6f;
};

// The only concrete fish: every behaviour of FishBase; it starts from (0, 0, 0).
class FishNormal : public FishBase {
public:
    FishBase* Init(const FishInfo& info, engine::Vector3 position, const FishData& fishData, bool extParam,
                   engine::GameObject* obj) override;
    using FishBase::Init;
    void OnDestroy() override { FishBase::OnDestroy(); }
};

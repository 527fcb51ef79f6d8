/*
 * Builds one fish of the tank, steps it each tick and takes it down again. CreateInstance hands
 * the object to the store, then Init assembles root, middle object, model, shadow and hunger bar
 * and picks how the fish arrives. From then on SetState is the switchboard: it sets targets,
 * speeds and flags, and Update carries them out step by step. The swim-in slide, the entry wait
 * and the exit swim run on small clocks here, while the move rule does the swimming at home. Live
 * fish are shared through fishDict, keyed by mUID.
 */
#include "aquarium/FishBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "aquarium/FishEatFlag.h"
#include "aquarium/KeepOnScreen.h"
#include "aquarium/TalkManager.h"
#include "aquarium/FishGuide.h"
#include "data/CommonDefine.h"
#include "data/LayerDefine.h"
#include "data/records/ClientManager.h"
#include "effects/ChatItem.h"
#include "framework/ViewNormal.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"
#include "framework/helpers/HelperTime.h"
#include "framework/ScheduleManager.h"
#include "framework/ui/UIManager.h"
#include "screens/GuideController.h"

using engine::Vector2;
using engine::Vector3;

const char* EnumName(eFishState state) {
    static const char* kNames[] = {"idle", "wander", "enter",     "exit",       "behavior", "enterOther",
                                   "eat",  "escape", "fishFloat", "createFish", "guide"};
    // The table is indexed by the enumerator's number, so a new or moved state needs the same
    // change here, in the bound of 11 as well. A number outside the table reads as "idle".
    const int i = static_cast<int>(state);
    return i >= 0 && i < 11 ? kNames[i] : "idle";
}

namespace {

// Depth-first search below `t` for a child named `name`.
engine::Transform* FindDeep(engine::Transform* t, std::string_view name) {
    // The start transform itself is not tested, only what lies below it. A child is compared
    // before its own subtree is searched, so the first match in that order wins when a name occurs
    // twice.
    if (!t) return nullptr;
    for (engine::Transform* c : t->children()) {
        if (c->gameObject()->name() == name) return c;
        if (engine::Transform* found = FindDeep(c, name)) return found;
    }
    return nullptr;
}

void SetLayerDeep(engine::Transform* t, int layer) {
    if (!t) return;
    t->gameObject()->SetLayer(layer);
    for (engine::Transform* c : t->children()) SetLayerDeep(c, layer);
}

// The scene parts are held weakly, so a part that is gone gives null here instead of a dangling
// transform.
engine::Transform* PartOf(const engine::WeakRef<engine::GameObject>& part) {
    engine::GameObject* go = part.Get();
    return go ? go->transform() : nullptr;
}

// Keys of the fish's own one-shot timers.
constexpr int kBehaviorTimer = 0x0F15;

}  // namespace

FishBase::FishBase() = default;
FishBase::~FishBase() = default;

FishBase* FishBase::CreateInstance(const FishInfo& info, const FishData& fishData, bool extParam,
                                   engine::GameObject* obj) {
    // The static initialiser runs on the first call only, so the reset callback is registered once
    // however many fish are made. It empties fishDict when the store is reset.
    static const bool resetWithRun = (ThingStore::onReset.push_back([] { fishDict.reset(); }), true);
    (void)resetWithRun;
    if (!fishDict) fishDict.emplace();
    auto fish = std::make_unique<FishNormal>();
    FishNormal* raw = fish.get();
    // Ownership passes to the store before Init runs. The raw pointer returned to the caller is
    // therefore a borrowed one and must not be deleted.
    ThingStore::Instance().Keep(std::move(fish));
    raw->Init(info, {0, 0, 0}, fishData, extParam, obj);
    return raw;
}

FishBase* FishNormal::Init(const FishInfo& info, Vector3, const FishData& fishData, bool extParam,
                           engine::GameObject* obj) {
    return FishBase::Init(info, {0, 0, 0}, fishData, extParam, obj);
}

// The order matters: the model, the move rule and the flags have to exist before the first
// SetState at the end, because the states use them. The fish starts in one of three ways: swimming
// in as a new fish, taking over an existing model, or entering from the side.
FishBase* FishBase::Init(const FishInfo& info, Vector3 position, const FishData& fishData, bool extParam,
                         engine::GameObject* obj) {
    GameController& gc = GameController::Instance();
    Thing::Init(position);
    engine::GameObject* root = mGO.Get();
    root->SetName("Fish| uid: " + std::to_string(mUID));
    if (engine::Transform* part = PartOf(gc.fishPart)) root->transform()->SetParent(part, true);

    mInfo = info;
    mFishUid = fishData.uid;
    mOwnData = fishData;
    if (!fishDict) fishDict.emplace();
    // Registered before any state is set, so the school size that EnterTank reads already includes
    // this fish.
    fishDict->Set(mUID, this);

    if (engine::Camera* cam = gc.mainCamera.Get()) {
        mCameraTrans = cam->transform();
        mCameraTransPosZ = std::fabs(cam->transform()->position().z);
    }
    mConfinePos = gc.mConfinePos;
    // The allowed depth runs from a negative bound to a positive one, both scaled by the camera's
    // distance from the plane z = 0.
    mFishConfinePosZ[0] = -CommonDefine::MaxPlanePosZBottom * mCameraTransPosZ;
    mFishConfinePosZ[1] = CommonDefine::MaxPlanePosZTop * mCameraTransPosZ;

    root->SetLayer(Define::Get().FishLayer);
    root->transform()->SetLocalScale({0.85f, 0.85f, 0.85f});
    root->transform()->SetLocalPosition(StartPoint(mConfinePos, mCameraTransPosZ, engine::Random::Range(0, 2)));

    if (obj) TakeOverModel(obj);
    else MakeModelFromTemplate();

    if (!mShadowGO) {
        if (engine::GameObject* shadow = engine::Template::Instantiate("Fish/Common/shadow", PartOf(gc.fishPart))) {
            mShadowGO = shadow;
            if (shadow->transform()->childCount() > 0)
                mShadowSprite = shadow->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
            // The sprite's own alpha is kept here because SetShadowAlpha overwrites it on each
            // update and needs the unfaded value to multiply.
            if (mShadowSprite) mShadowBaseAlpha = mShadowSprite->color.a;
            shadow->transform()->SetLocalPosition({0, 0, 0});
            shadow->SetActive(false);
        }
    }
    if (!mHungerBar) {
        if (engine::GameObject* bar =
                engine::Template::Instantiate("Fish/Common/HungerBar", PartOf(gc.HungerBarPart))) {
            mHungerBar = bar;
            if (engine::Transform* value = bar->transform()->Find("value"))
                mHungerSlider = value->gameObject()->GetComponent<engine::Image>();
            bar->SetActive(false);
        }
    }
    // Runs after the hunger bar is made, so the bar's fill is right from the start.
    CheckHunger();

    SetLayerDeep(mVisualTrans.Get(), Define::Get().FishLayer);
    mRotateFlag.SetTrans(root->transform());
    mAnimFlag.SetTrans(mVisualTrans.Get());
    mAlphaFlag.SetMat(mVisualTrans.Get(), mCameraTransPosZ);
    // SetState uses the move rule without a null check when a fish wanders, so it has to be
    // created before the states below are set.
    mFishMoveRule = std::make_unique<FishMoveRule>(this);
    mFishTouchFlag.Init();
    mFringeFitPer = Helper::GetFringeFitPer();
    StartEatFlag();
    mFishGuide = std::make_unique<FishGuide>(this);

    // SetState and Behave return at once while this flag is false, so it is raised before the
    // first state is chosen.
    mIsInit = true;
    mState = eFishState::createFish;
    // A new fish stays in createFish during its slide; the move that follows the slide puts it
    // into wander when it ends.
    if (extParam) {
        // A newly added fish swims in at once in a burst of bubbles, announced by a sound.
        ShowEffect("Effects/eff_prefab/effects_fishbubble2", 5);
        engine::AudioManager::Get().PlaySound("AddNewFish");
        StartSwimIn();
    } else if (obj) {
        SetState(eFishState::wander);
        if (normalScale != Vector3{0, 0, 0} && mVisualTrans) engine::DOScale(mVisualTrans.Get(), normalScale, 2);
        engine::Messenger::Broadcast("UnlockFishFinished");
        engine::Messenger::Broadcast("FishMoveFinished");
    } else {
        SetState(eFishState::enter);
    }
    StartTick();
    return this;
}

void FishBase::ShowEffect(const std::string& path, float seconds) {
    engine::GameObject* fx = engine::Template::Instantiate(path, mTrans.Get());
    ScheduleManager* schedule = ScheduleManager::Instance();
    if (!fx || !schedule) return;
    // The effect hangs below the fish and can vanish with it before the time is up. The weak
    // reference lets the timer find that out instead of destroying a dead object.
    engine::WeakRef<engine::GameObject> ref = fx;
    schedule->Once(seconds, ScheduleUpdateHandler::Keyed(fx, 0x0EFF, [ref](float) {
                       if (engine::GameObject* go = ref.Get()) engine::GameObject::Destroy(go);
                   }));
}

// Gives a point half a unit outside the visible side at depth -2; side 0 is the left, any other
// value the right. With confine.x = 3 and d = 10 the half width there is 3 / 10 * 8 = 2.4, so x is
// -2.9 or 2.9. A distance of 0 or less counts as no width.
Vector3 FishBase::StartPoint(Vector2 confine, float d, int side) {
    const float w = d > 0 ? confine.x / d * (d - 2) : 0;
    return {side == 0 ? -0.5f - w : w + 0.5f, 0, -2};
}

// Tries the plugged-in maker first, then the template named after the fish id, then an empty
// object, so mVisualTrans is set in each case. The model ends up below the middle object, which
// sits below the root.
void FishBase::MakeModelFromTemplate() {
    engine::Transform* root = mTrans.Get();
    engine::GameObject* model = modelMaker ? modelMaker(mInfo, root) : nullptr;
    if (!model) model = engine::Template::Instantiate("Fish/FishPrefabsNew/fish" + std::to_string(mInfo.id), root);
    if (!model) {
        // The fish still lives (it swims, feeds and is listed) without a picture.
        engine::Log::Error("Fish ", mInfo.id, ": no model template; the fish has no picture");
        model = engine::GameObject::Create("fish" + std::to_string(mInfo.id), root);
    }
    mVisualGo = model;
    mVisualTrans = model->transform();
    // Read before the model is shrunk: later scales are worked out as initScale * 0.85, and
    // reading it afterwards would apply the factor twice.
    initScale = model->transform()->localScale();
    model->transform()->SetLocalScale(initScale * 0.85f);
    MakeMiddleGo();
    model->transform()->SetParent(mMiddleTrans.Get(), true);
}

// Lets the fish continue with a model that is already in the scene. The root first moves to where
// that model stands, so the fish goes on from the same spot. The template model is still built,
// because it supplies initScale and the middle object, and is then hidden.
void FishBase::TakeOverModel(engine::GameObject* obj) {
    engine::Transform* root = mTrans.Get();
    if (engine::Transform* p = obj->transform()->parent()) root->SetRotation(p->rotation());
    root->SetPosition(obj->transform()->position());
    MakeModelFromTemplate();
    normalScale = initScale * 0.85f;
    engine::Transform* templ = mVisualTrans.Get();
    templ->SetLocalPosition({0, 0, 0});
    mMiddleTrans->SetLocalRotation(engine::Quaternion::Euler({0, 0, 0}));
    obj->transform()->SetParent(mMiddleTrans.Get(), true);
    templ->gameObject()->SetActive(false);
    templ->SetLocalScale(obj->transform()->localScale());
    mVisualGo = obj;
    mVisualTrans = obj->transform();
}

void FishBase::MakeMiddleGo() {
    engine::GameObject* middle = engine::GameObject::Create("MiddleGo", mTrans.Get());
    middle->transform()->SetLocalPosition({0, 0, 0});
    middle->transform()->SetLocalScale({1, 1, 1});
    mMiddleTrans = middle->transform();
}

// Returns a reference, so what CheckHunger writes goes into the saved record when there is one.
// Without a record the fish works on its own copy from Init.
FishData& FishBase::GetFishData() {
    if (ClientManager::HasInstance())
        if (FishData* saved = ClientManager::Instance().mFishDataDict.Find(mFishUid)) return *saved;
    return mOwnData;
}

// Brings the stored hunger up to the present: one unit is lost for each full 1080 of elapsed time
// stamp. With hunger 10 and 4000 elapsed, 3 units go, hunger becomes 7 and the meal time moves on
// by 3240; the remaining 760 count towards the next unit.
void FishBase::CheckHunger() {
    FishData& data = GetFishData();
    const int max = CommonDefine::maxHungerValue();
    std::int64_t eat = 0;
    const char* first = data.eatTime.data();
    const char* last = first + data.eatTime.size();
    const std::int64_t now = Helper::GetTimeStamp();
    // The parse has to reach the end of the text, so trailing characters are refused. Empty text
    // needs its own test, since there the parser stops at the end straight away.
    if (std::from_chars(first, last, eat).ptr != last || data.eatTime.empty()) {
        engine::Log::Error("Fish \"", data.uid, "\": unreadable meal time \"", data.eatTime, "\"; counted from now");
        eat = now;
        data.eatTime = std::to_string(now);
    }
    // A clock set back before the meal takes nothing and gives nothing back: the meal time
    // stays, so the units are counted once the clock has passed it again.
    const std::int64_t elapsed = std::max<std::int64_t>(0, now - eat);
    const std::int64_t units = elapsed / 1080;
    std::int64_t hunger = data.hunger - units;
    // Only a result below zero restarts the meal time at now. A hunger of exactly 0 takes the last
    // branch and keeps its remainder.
    if (hunger < 0) {
        hunger = 0;
        data.eatTime = std::to_string(now);
    } else if (hunger > max) {
        engine::Log::Error("改时间啦");
        hunger = max;
        data.eatTime = std::to_string(now);
    } else {
        // The meal time moves on by the units taken, so the next check takes only new ones
        // and the stored hunger stays the value at the stored meal time.
        data.eatTime = std::to_string(eat + units * 1080);
    }
    data.hunger = static_cast<int>(hunger);
    if (mHungerSlider) mHungerSlider->fillAmount = max > 0 ? static_cast<float>(data.hunger) / max : 0;
}

// Changes the state and starts what belongs to it. Setting the same state again is not filtered
// out, so a repeated wander draws a new target. With extParam true an entering fish skips its
// random wait.
void FishBase::SetState(eFishState state, bool extParam) {
    if (!mIsInit) return;
    // The tutorials know which fish is touring: set on entering `guide`, cleared on leaving it.
    if (GuideController::HasInstance()) {
        GuideController& guide = GuideController::Instance();
        if (state == eFishState::guide) guide.guideFishID = mFishUid;
        else if (guide.IsSameGuideFish(mFishUid)) guide.guideFishID.clear();
    }
    // Leaving a tour: its bubble goes, the fish stops pointing and the tour lets go of the mask.
    if (state != eFishState::guide && mState == eFishState::guide && mFishGuide) mFishGuide->OnLeaveGuide();
    if (state == eFishState::guide) {
        // The tour moves the fish itself: its own swim stops.
        mSwimming = false;
        mSpeedFlag.RemoveCallback();
        mState = state;
        mPreState = state;
        return;
    }
    if (mFishGuide && (state == eFishState::enter || state == eFishState::exit)) mFishGuide->Release();
    // Kept because enter must know whether the fish comes from an exit: only then is it put back
    // outside the edge before swimming in.
    const eFishState pre = mPreState;
    mState = state;
    switch (state) {
        case eFishState::wander: mTarPos = mFishMoveRule->GetTargetPos(); break;
        case eFishState::behavior:
            // Held still while the act plays (an entry still waiting or sliding in stops too).
            mEnterWait = 0;
            mSwimInClock = -1;
            mSwimming = false;
            mSpeedFlag.RemoveCallback();
            mSpeedFlag.SetCurSpeed(0);
            break;
        case eFishState::enter:
            (void)FishAsyncEnter(pre == eFishState::exit, !extParam);
            CheckHunger();
            break;
        case eFishState::exit: ToEnterOrExit(); break;
        case eFishState::eat:
            if (mEatFlag) mEatFlag->StartEat();
            break;
        default: break;
    }
    mPreState = state;
}

// Called when the exit swim reaches its target. The state is still exit then, so nothing happens
// and the fish rests outside the view until another state is set.
void FishBase::StartAction() {
    if (mState != eFishState::exit) SetState(eFishState::wander);
}

engine::Task<void> FishBase::FishAsyncEnter(bool isFromExitState, bool isWait) {
    if (isFromExitState) {
        engine::Transform* root = mTrans.Get();
        // Running tweens are stopped first, or they would go on writing over the scale and
        // position set below.
        engine::DOKill(root);
        root->SetLocalScale({1, 1, 1});
        if (mVisualTrans) mVisualTrans->SetLocalScale(initScale * 0.85f);
        root->SetLocalPosition(StartPoint(mConfinePos, mCameraTransPosZ, engine::Random::Range(0, 2)));
        root->SetLocalRotation(engine::Quaternion::Euler({0, 0, 0}));
        mSpeedFlag.SetCurSpeed(2);
        mAlphaFlag.SetAlpha(1);
    }
    mSwimming = false;
    mSpeedFlag.RemoveCallback();
    mEnterWait = 0;
    // The n-th fish of the tank set-up waits up to 2 (n - 1) s, so the school arrives in turn.
    if (isWait)
        mEnterWait = 2 * engine::Random::Range(0.1f, static_cast<float>(GameController::Instance().mCurFishNum));
    if (mEnterWait <= 0) EnterTank();
    co_return;
}

void FishBase::EnterTank() {
    // A small school keeps to the floor; a larger one also fills the back.
    const std::size_t count = fishDict ? fishDict->size() : 0;
    mFishMoveRule->SetTargetArea(count <= 5 ? FishMoveRule::Area::Bottom : engine::Random::Range(0, 2));
    mTarPos = mFishMoveRule->GetTargetPos();
}

// Aims the fish past the nearer side at its own height and depth; a fish at exactly x = 0 goes
// left. With mConfinePos.x = 3, a camera distance of 10, z = -2 and a fit factor of 1, the edge is
// 2.4 and the target 3.6 or -3.6. A fish at x = 1 then gets speed 2.6.
void FishBase::ToEnterOrExit() {
    engine::Transform* root = mTrans.Get();
    const Vector3 p = root->localPosition();
    const float d = mCameraTransPosZ;
    const float edge = d > 0 ? mConfinePos.x / d * (p.z + d) : 0;
    const float f = Helper::GetFringeFitPer();
    mTarPos = {p.x > 0 ? edge + 1.2f * f : -edge - 1.2f * f, p.y, p.z};
    mTarTime = 1;
    mSwimInClock = -1;
    mSpeedFlag.RemoveCallback();
    mSpeedFlag.SetCurSpeed((mTarPos - p).Magnitude());  // reaches the edge in one second
    mRotateFlag.SetRotate(15, mTarPos - p, mInfo.id == 14, nullptr);
    mEnterWait = 0;
    // UpdateOwnMoves moves a leaving fish only while this is set, and clears it on arrival.
    mSwimming = true;
}

void FishBase::StartSwimIn() {
    engine::Transform* root = mTrans.Get();
    if (!root) return;
    const float cy = mConfinePos.y;
    mSwimInFrom = {0, cy, -3};
    mSwimInTo = {-1, -1, -3};
    root->SetLocalPosition(mSwimInFrom);
    root->SetLocalRotation(RotateFlag::LookRotation(Vector3{1, cy - 1, -3} - mSwimInFrom));
    mSwimming = false;
    // Zero starts the slide; a negative clock means that no slide is running.
    mSwimInClock = 0;
}

void FishBase::UpdateSwimIn(float seconds) {
    engine::Transform* root = mTrans.Get();
    if (mSwimInClock < 0 || !root) return;
    mSwimInClock += seconds;
    // The slide is cut short before its one second is over. At 0.8 s the easing stands at sin(0.8
    // * 90 degrees), about 0.95, so the fish has nearly reached mSwimInTo when the move rule takes
    // over.
    if (mSwimInClock >= 0.8f) {
        // The leg toward the middle takes over from the slide.
        mSwimInClock = -1;
        if (mState != eFishState::exit) {
            mTarPos = {1, 0, -3.5f};
            mFishMoveRule->ToMoveByTargetPos(
                mTarPos, 0.5f, 1, 10, [this] { SetState(eFishState::wander); }, nullptr, 1.5f, 1);
        }
        return;
    }
    const float eased = std::sin(std::min(mSwimInClock, 1.0f) * 1.5707964f);  // out-sine over 1 s
    root->SetLocalPosition(engine::Vector3::Lerp(mSwimInFrom, mSwimInTo, eased));
}

void FishBase::Sleep() {
    Behave(FishAnimClip::sleep, "Effects/eff_prefab/effects_fishsleeping", FishDefine::FishSleepTime);
}

void FishBase::Think() {
    Behave(FishAnimClip::think, "Effects/eff_prefab/effects_fishquestion", FishDefine::FishThinkTime);
}

// Plays one act: the fish is held in the behavior state, the clip and the effect last equally
// long, and a timer returns the fish to wander.
void FishBase::Behave(int clip, const char* effect, float seconds) {
    if (!mIsInit) return;
    SetState(eFishState::behavior);
    mAnimFlag.SetSpeed(1);
    mAnimFlag.SetAnimClip(clip);
    ShowEffect(effect, seconds);
    ScheduleManager* schedule = ScheduleManager::Instance();
    if (!schedule) return;
    const ScheduleUpdateHandler key = ScheduleUpdateHandler::Keyed(this, kBehaviorTimer, nullptr);
    // The timer of an earlier act is dropped, otherwise it would end this one too soon.
    schedule->Off(key);
    schedule->Once(seconds, ScheduleUpdateHandler::Keyed(this, kBehaviorTimer, [this, clip](float) {
                       mAnimFlag.SetAnimClip(FishAnimClip::swimming);
                       // The clip is reset in any case, but if another state has taken over
                       // meanwhile, that state is left alone and no wake-up line is spoken.
                       if (mState != eFishState::behavior) return;
                       SetState(eFishState::wander);
                       // A fish that wakes up says so.
                       if (clip == FishAnimClip::sleep)
                           TalkManager::Instance().StartTalk(TalkScene::wakeup, this, [] {});
                   }));
}

// Advances the moves that the fish makes without the move rule: the slide, the entry wait and the
// exit swim. While the wait lasts, nothing after it runs.
void FishBase::UpdateOwnMoves(float seconds) {
    engine::Transform* root = mTrans.Get();
    if (!root) return;
    UpdateSwimIn(seconds);
    if (mEnterWait > 0) {
        mEnterWait -= seconds;
        if (mEnterWait > 0) return;
        mEnterWait = 0;
        EnterTank();
    }
    if (mState != eFishState::exit || !mSwimming) return;
    // Straight out past the nearer edge; it stays there until it is sent back.
    mRotateFlag.Update(seconds);
    const Vector3 p = root->localPosition();
    const Vector3 to = mTarPos - p;
    const float dist = to.Magnitude();
    // The floor of 0.1 keeps a fish that was given almost no speed from hanging short of its
    // target.
    const float step = std::max(mSpeedFlag.CurSpeed(), 0.1f) * seconds;
    // Landing on the target when the step would reach it prevents overshooting. It also catches a
    // distance of 0, so the division below never has a zero divisor.
    if (dist <= step) {
        root->SetLocalPosition(mTarPos);
        mSwimming = false;
        StartAction();
        return;
    }
    root->SetLocalPosition(p + to * (step / dist));
}

void FishBase::Update(float seconds) {
    if (mIsDestroy || mIsPaused) return;
    Thing::Update(seconds);
    UpdateOwnMoves(seconds);
    if (mFishGuide && GameController::Instance().mSceneState == eSceneState::main) mFishGuide->Update(seconds);
    if (mEatFlag) mEatFlag->Update(seconds);
    // At home the swimming rules move the fish; in a deal the school's crossings do.
    const bool home = GameController::Instance().mSceneState == eSceneState::main;
    if (home && mFishMoveRule) mFishMoveRule->Update(seconds);
    mAnimFlag.Update(seconds);
    mAlphaFlag.Update(seconds);
    if (home) UpdateShadow();
    // Comes last, so the bubble is placed from the position the fish has after this step's moves.
    UpdateBubble();
}

// The shadow is switched off first and comes back only if every test passes. s is the floor height
// at the fish's depth, and t falls from 1 on the floor to 0 at 2 * |s| above it. With s = -1, a
// fish at y = 0 has t = 0.5, which gives a scale of 0.425 and a fade of 0.125.
void FishBase::UpdateShadow() {
    engine::GameObject* shadow = mShadowGO.Get();
    engine::Transform* root = mTrans.Get();
    if (!shadow || !root) return;
    shadow->SetActive(false);
    const Vector3 p = root->localPosition();
    if (p.z > 0) return;
    const float d = mCameraTransPosZ, cy = mConfinePos.y;
    if (d <= 0) return;
    const float s = (p.z + d) * cy * (p.z / (d * CommonDefine::MaxPlanePosZBottom)) / d - 0.2f;
    // t divides by |s|, so a floor height of practically zero is left out.
    if (std::fabs(s) < 1e-6f) return;
    const float t = (p.y - s) / (std::fabs(s) * -2) + 1;
    // t exceeds 1 only when the fish is below the floor height, and then no shadow is shown.
    if (t > 1) return;
    shadow->SetActive(true);
    shadow->transform()->SetLocalPosition({p.x, s, p.z});
    shadow->transform()->SetLocalScale(Vector3{1, 1, 1} * (0.85f * t));
    SetShadowAlpha(t * t * t);
}

void FishBase::SetShadowAlpha(float alpha) {
    mShadowAlpha = alpha;
    // The shadow fades as the fish rises from the floor: the template's own alpha times the fade.
    if (mShadowSprite) mShadowSprite->color.a = mShadowBaseAlpha * std::clamp(alpha, 0.0f, 1.0f);
}

void FishBase::SetChatFrame(ChatItem* chat) {
    mChatFrame = chat;
    // Places the bubble at once instead of leaving it at its old spot until the next Update.
    UpdateBubble();
}

// A bubble counts as this fish's own only while its holder is this fish. If it has gone to another
// holder, null is returned, so this fish no longer moves or hides it.
ChatItem* FishBase::chatFrame() const {
    ChatItem* chat = mChatFrame.Get();
    return chat && chat->mHolder == static_cast<const ChatFrameHolder*>(this) ? chat : nullptr;
}

bool FishBase::GetIsChatFrameActive() const {
    ChatItem* chat = chatFrame();
    return chat && chat->gameObject()->activeInHierarchy();
}

bool FishBase::GetIsAnyFrameActive() const {
    return GetIsChatFrameActive() || (mEatFlag && mEatFlag->GetIsHungerFrameActive());
}

Vector3 FishBase::ChatFramePos() const {
    // The height is stretched by the factor or by its inverse, whichever is larger: 1.25 and 0.8
    // both give 212.5, and 1 gives 170.
    const float h = mFringeFitPer > 1 ? 170 * mFringeFitPer : 170 / mFringeFitPer;
    const Vector2 at = GetCurUIScreenPos({mChatOffsetPos.x - 50, mChatOffsetPos.y + h});
    return {at.x, at.y, 0};
}

void FishBase::UpdateBubble() {
    ChatItem* chat = chatFrame();
    if (!chat || !chat->gameObject()->activeInHierarchy()) return;
    // A visible bubble is switched off as soon as something other than the home UI is open; this
    // function does not switch it on again.
    if (UIManager::HasInstance() && !UIManager::Instance().onlyHomeUI) {
        chat->gameObject()->SetActive(false);
        return;
    }
    // The bubble's view root sits under the bubble layer; a plain bubble is its own root.
    ViewNormal* view = chat->mView.Get();
    engine::Transform* place = view && !view->mDestroyed ? view->trans() : chat->transform();
    place->SetLocalPosition(KeepOnScreen::Inside(place, ChatFramePos()));
}

// Falls back to the root's position when the model has no point of that name, and to the zero
// vector when the fish has no root.
Vector3 FishBase::PointPosition(const char* name) const {
    engine::Transform* root = mTrans.Get();
    if (!root) return {};
    if (engine::Transform* point = FindDeep(root, name)) return point->position();
    return root->position();
}

Vector2 FishBase::GetCurUIScreenPos(Vector2 offset) const {
    return Helper::GetScreenPosBy3DPos(PointPosition("brain")) + offset;
}

// Projects the eight corners of a cube around the body and returns the box that encloses them on
// the screen. Without a camera or a root the rectangle is empty.
engine::Rect FishBase::GetScreenRect() const {
    engine::Camera* cam = GameController::Instance().mainCamera.Get();
    engine::Transform* root = mTrans.Get();
    if (!cam || !root) return {};
    Vector3 c = root->position();
    float r = mBodyRadius * std::fabs(root->lossyScale().x);
    // The body's size on the screen follows its collider sphere, when the model has one.
    engine::GameObject* model = mVisualGo.Get();
    if (auto* sphere = model ? model->GetComponent<engine::SphereCollider>() : nullptr) {
        c = sphere->WorldCenter();
        r = sphere->WorldRadius();
    }
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the sign on x, y and z, so i = 5 is the corner (+r, -r,
        // +r).
        const Vector3 corner = c + Vector3{i & 1 ? r : -r, i & 2 ? r : -r, i & 4 ? r : -r};
        const Vector3 s = cam->WorldToScreenPoint(corner);
        lo[0] = std::min(lo[0], s.x), lo[1] = std::min(lo[1], s.y);
        hi[0] = std::max(hi[0], s.x), hi[1] = std::max(hi[1], s.y);
    }
    return {lo[0], lo[1], hi[0] - lo[0], hi[1] - lo[1]};
}

// True while the fish's forward direction is within 60 degrees of -z, the side the camera is on. A
// fish seen from the side has a cosine of 0 and fails, since at least 0.5 is needed; the small
// margin absorbs rounding at the limit.
bool FishBase::GetFishFaceState() const {
    engine::Transform* root = mTrans.Get();
    if (!root) return false;
    const Vector3 fwd = root->TransformDirection({0, 0, 1});
    const float cosA = -fwd.z / std::max(1e-6f, fwd.Magnitude());
    return cosA >= std::cos(60 * 0.017453292f) - 1e-6f;
}

void FishBase::OnDestroy() {
    if (mIsDestroy) return;
    if (fishDict) fishDict->Remove(mUID);
    if (ScheduleManager* schedule = ScheduleManager::Instance())
        schedule->Off(ScheduleUpdateHandler::Keyed(this, kBehaviorTimer, nullptr));
    mSpeedFlag.RemoveCallback();
    StopEatFlag();
    mFishGuide.reset();
    if (engine::Transform* root = mTrans.Get()) engine::DOKill(root);
    StopTick();
    // The shadow and the hunger bar hang below shared scene parts and not below the fish, so they
    // do not go with its root and are destroyed here.
    if (engine::GameObject* shadow = mShadowGO.Get()) engine::GameObject::Destroy(shadow);
    if (engine::GameObject* bar = mHungerBar.Get()) engine::GameObject::Destroy(bar);
    mShadowGO = nullptr;
    mHungerBar = nullptr;
    mShadowSprite = nullptr;
    mHungerSlider = nullptr;
    Thing::OnDestroy();
    // A bubble of a fish that is gone is not left talking in the water.
    if (ChatItem* chat = chatFrame()) {
        // The holder is cleared so that the bubble keeps no pointer to the destroyed fish.
        chat->mHolder = nullptr;
        chat->gameObject()->SetActive(false);
    }
    mChatFrame = nullptr;
}

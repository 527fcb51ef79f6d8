/*
 * Runs the feeding of one fish: it steers the fish to pellets, counts the bites into the saved
 * record and drives the hunger bar, the hunger frame and the reward. A food drop reaches
 * OnFeetFish, which asks for the eat state after a short delay. While a meal runs, Update moves
 * the fish, EatTrigger claims a pellet and CheckEatendFishFood bites it; Full or StopEat ends the
 * meal. mIsStart marks a running meal and mIsTrigger allows the next search. The delays are keyed
 * timers, which must be taken off before the flag dies because their callbacks hold a raw pointer
 * to it.
 */
#include "aquarium/FishEatFlag.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "aquarium/BehaviorManager.h"
#include "aquarium/FishBase.h"
#include "aquarium/FishGuide.h"
#include "aquarium/KeepOnScreen.h"
#include "aquarium/FishFoodBase.h"
#include "data/CommonDefine.h"
#include "data/LayerDefine.h"
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "effects/HelperCoinFall.h"
#include "effects/HelperFlyIcon.h"
#include "effects/HelperPopWnd.h"
#include "effects/HelperVisuals.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/template/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"
#include "framework/helpers/HelperTime.h"
#include "framework/ScheduleManager.h"
#include "framework/ViewNormal.h"
#include "framework/ui/UIManager.h"
#include "screens/GuideController.h"

using engine::Vector3;

namespace {

// Keys of the eating's one-shot timers (and the star's follow), per flag.
constexpr int kSearchTimer = 0xEA71;
constexpr int kPrizeTimer = 0xEA72;
constexpr int kBarTimer = 0xEA73;
constexpr int kStarFollow = 0xEA74;
// The fish's own timer of its answer to a drop.
constexpr int kFeedTimer = 0xEA75;

// tan(30 degrees): the steepest dive or climb toward a pellet.
constexpr float kMaxPitchTan = 0.57735027f;

// The talk situations the eating starts.
constexpr int kTalkHungry = 8;
constexpr int kTalkEatFull = 10;

// Searches depth first and returns the first match; the starting transform itself is not tested,
// and a null start gives null.
engine::Transform* FindDeep(engine::Transform* t, std::string_view name) {
    if (!t) return nullptr;
    for (engine::Transform* c : t->children()) {
        if (c->gameObject()->name() == name) return c;
        if (engine::Transform* found = FindDeep(c, name)) return found;
    }
    return nullptr;
}

engine::Transform* PartOf(const engine::WeakRef<engine::GameObject>& part) {
    engine::GameObject* go = part.Get();
    return go ? go->transform() : nullptr;
}

float AngleBetween(engine::Quaternion a, engine::Quaternion b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // keeps rounding from pushing acos out of its range. A dot of 0.9962 gives about 10 degrees.
    const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2 * std::acos(std::min(1.0f, dot)) * 57.29578f;
}

bool Shown(const engine::WeakRef<engine::GameObject>& go) { return go && go->activeSelf(); }

}  // namespace

FishEatFlag::FishEatFlag(engine::Transform* trans, FishBase* fishBase) : mTrans(trans), mFishBase(fishBase) {
    mHungerBar = fishBase->HungerBar();
    mHungerSlider = fishBase->HungerSlider();
    engine::Transform* model = fishBase->visualTrans();
    mMouth = FindDeep(model, "mouth");
    mBrain = FindDeep(model, "brain");
    // The frame hangs in the interface, not below the fish, so this object has to destroy it
    // itself. Without the bar part or the template mHungerFrame stays empty, and the frame methods
    // then do nothing.
    if (engine::Transform* bars = PartOf(GameController::Instance().HungerBarPart)) {
        if (engine::GameObject* frame = engine::Template::Instantiate(kHungerFrame, bars)) {
            frame->transform()->SetLocalScale({1, 1, 1});
            frame->transform()->SetLocalPosition({0, 0, 0});
            frame->SetActive(false);
            mHungerFrame = frame->transform();
        }
    }
    // Between these two messages Update hides the frame on every tick that gets as far as that
    // check, even if something has just shown it.
    engine::Messenger::AddListener<>(
        "SaveFishStart", [this] { hideHungryFrameFlag = true; }, this);
    engine::Messenger::AddListener<>(
        "SaveFishFinished", [this] { hideHungryFrameFlag = false; }, this);
}

FishEatFlag::~FishEatFlag() {
    engine::Messenger::RemoveOwner(this);
    if (ScheduleManager* schedule = ScheduleManager::Instance()) {
        // The null callback is fine here: the handler serves only as a key made of owner and
        // number.
        for (int id : {kSearchTimer, kPrizeTimer, kBarTimer, kStarFollow})
            schedule->Off(ScheduleUpdateHandler::Keyed(this, id, nullptr));
    }
}

void FishEatFlag::OnDestory() {
    if (engine::Transform* frame = mHungerFrame.Get()) engine::GameObject::Destroy(frame->gameObject());
    mHungerFrame = nullptr;
    LetGo();
}

FishData& FishEatFlag::Data() const { return mFishBase->GetFishData(); }

float FishEatFlag::BarWidth(int hunger, int maxHunger) {
    // With 2 of 5 units the bar takes 0.4 of the full width; a maximum of zero gives an empty bar
    // instead of a division by zero.
    return maxHunger > 0 ? static_cast<float>(hunger) / static_cast<float>(maxHunger) * kFullBarWidth : 0;
}

// The colour depends on the number of units, not on the share of the maximum: 0 or less is red, 1
// is yellow, 2 and more are green.
const char* FishEatFlag::BarSprite(int hunger) {
    if (hunger <= 0) return "bar_redh35";
    if (hunger == 1) return "bar_yelllowh35";
    return "bar_greenh35";
}

// Reads the fill as it is drawn now, which during a running tween lies between the old and the new
// hunger.
float FishEatFlag::HungerWidth() const { return mHungerSlider ? mHungerSlider->fillAmount * kFullBarWidth : 0; }

void FishEatFlag::RestartTimer(int id, float seconds, std::function<void()> fn) {
    ScheduleManager* schedule = ScheduleManager::Instance();
    if (!schedule) return;
    // At most one timer per key is pending: a bite replaces the 1.5 second search wait with its
    // own shorter one. With no scheduler the callback is dropped, not run at once.
    schedule->Off(ScheduleUpdateHandler::Keyed(this, id, nullptr));
    schedule->Once(seconds, ScheduleUpdateHandler::Keyed(this, id, [fn = std::move(fn)](float) { fn(); }));
}

// Eating is allowed only on the bare home screen, with no icon flights or popups queued, no score
// event check in progress and the fish not leaving. Update asks this every tick, so a meal is also
// cut off when one of these conditions changes midway.
bool FishEatFlag::CanEat() const {
    if (mFishBase->State() == eFishState::exit) return false;
    if (GameController::Instance().mSceneState == eSceneState::game) return false;
    if (!UIManager::HasInstance() || !UIManager::Instance().onlyHomeUI) return false;
    if (!Helper::FlyIconActionQueue.empty() || !Helper::PopWndList.empty()) return false;
    if (ClientManager::HasInstance() && ClientManager::Instance().mScoreMadnessData.isInScoreMadness &&
        Helper::ScoreActivityCheckFlag)
        return false;
    if (GuideController::HasInstance()) {
        const GuideController& guide = GuideController::Instance();
        // While a guide names a fish, the others may not eat, and the named one may do so only in
        // the feeding guide.
        if (!guide.guideFishID.empty() && !(guide.guideName == "feedFish" && guide.guideFishID == mFishBase->fishUid()))
            return false;
    }
    return true;
}

void FishEatFlag::HideFrameIfShown() {
    if (!GetIsHungerFrameActive()) return;
    mFishBase->SetFishHeadState(eFishHeadState::empty);
    HideHungerFrame();
}

void FishEatFlag::Update(float seconds) {
    engine::Transform* root = mTrans.Get();
    if (!root || mFishBase->isDestroyed()) return;
    if (!CanEat()) {
        HideFrameIfShown();
        if (Shown(mHungerBar)) mHungerBar->SetActive(false);
        mIsStart = false;
        return;
    }
    if (mIsStart) {
        SpeedFlag& speedFlag = mFishBase->speedFlag();
        speedFlag.Update(seconds);
        const float speed = speedFlag.CurSpeed();
        Vector3 step;
        if (engine::Transform* target = mTarget.Get()) {
            Vector3 to = target->position() - root->position();
            // A fish dives at most this steeply toward a pellet (it never stands on its nose).
            const float flat = std::sqrt(to.x * to.x + to.z * to.z);
            // For a pellet 3 units away on the level and 4 below, the limit is 3 * 0.577 = 1.73,
            // so the fish aims at 1.73 below, a dive of 30 degrees.
            const float steepest = flat * kMaxPitchTan;
            if (flat > 1e-4f && std::fabs(to.y) > steepest) to.y = to.y > 0 ? steepest : -steepest;
            // A difference this short has no usable direction, so the fish keeps its present
            // heading.
            if (to.Magnitude() > 1e-5f) {
                const engine::Quaternion want = RotateFlag::LookRotation(to);
                const engine::Quaternion now = root->localRotation();
                // Within 10 degrees the fish snaps to the wanted heading; beyond that it eases
                // toward it, with a weight of 0.128 for a tick of 0.016 seconds.
                if (now == want || AngleBetween(now, want) < 10) root->SetLocalRotation(want);
                else root->SetLocalRotation(RotateFlag::Lerp(now, want, 8 * seconds));
            }
            // The fish moves along its nose, not straight at the pellet, so it swims a curve while
            // turning. With a target it goes a fifth faster: speed 2 over 0.05 seconds gives 0.12
            // instead of 0.1.
            step = root->localRotation() * Vector3{0, 0, 1} * (speed * seconds * 1.2f);
        } else {
            step = root->localRotation() * Vector3{0, 0, 1} * (speed * seconds);
            // The target is gone without a bite by this fish, so the next search may start at
            // once. After a bite mIsEatFood is true and the short pause set there is kept.
            if (!mIsEatFood) {
                if (ScheduleManager* schedule = ScheduleManager::Instance())
                    schedule->Off(ScheduleUpdateHandler::Keyed(this, kSearchTimer, nullptr));
                checkIndex = 0;
                mIsTrigger = true;
            }
        }
        root->SetLocalPosition(root->localPosition() + step);
        mFishBase->animFlag().SetSpeed(speed);
        // Hunger is compared on each tick of the meal, so the bite that fills the fish leads to
        // Full on a following tick, not inside the bite itself.
        if (Data().hunger < CommonDefine::maxHungerValue()) EatTrigger();
        else Full();
    } else if (GetIsHungerFrameActive()) {
        const eFishState s = mFishBase->State();
        // Outside a meal the frame belongs to wandering and guide fish only; another state or a
        // behaviour shown over the head takes it down.
        if ((s != eFishState::wander && s != eFishState::guide) ||
            mFishBase->fishHeadState() == eFishHeadState::behavior)
            HideFrameIfShown();
    }
    // This stands outside the meal branch: a fish that still has a target can bite it without a
    // running meal, and the bite then starts one.
    if (mTarget) CheckEatendFishFood();
    if (Shown(mHungerBar)) {
        const engine::Vector2 at = mFishBase->GetCurUIScreenPos({0, 100});
        engine::Transform* bar = mHungerBar->transform();
        bar->SetLocalPosition(KeepOnScreen::Inside(bar, {at.x, at.y, 0}));
    }
    if (hideHungryFrameFlag) HideHungerFrame();
    if (GetIsHungerFrameActive()) PlaceFrame(mHungerFrame.Get());
}

void FishEatFlag::EatTrigger() {
    if (!mIsTrigger || Data().hunger >= CommonDefine::maxHungerValue()) return;
    engine::Transform* root = mTrans.Get();
    engine::Collider* picked = nullptr;
    // Takes the first active pellet the query returns, without comparing distances. Claimed
    // pellets have their collider off and are not found, which includes this fish's own target.
    for (engine::Collider* c :
         engine::Physics::OverlapSphere(root->position(), kSearchRadius, Define::Get().FoodLayerMask)) {
        if (c->gameObject()->activeInHierarchy()) {
            picked = c;
            break;
        }
    }
    if (!picked) {
        // Pellets still settling become findable in a moment: the fish waits for them.
        const auto& food = BehaviorManager::Instance().mFishFoodBases;
        if (std::any_of(food.begin(), food.end(), [](FishFoodBase* f) { return f->IsSettling(); })) return;
        StopEat();
        return;
    }
    // Closes the search before claiming, so that the following ticks steer toward this pellet
    // instead of picking again; the timer reopens it after 1.5 seconds.
    mIsTrigger = false;
    RestartTimer(kSearchTimer, 1.5f, [this] { mIsTrigger = true; });
    mIsEatFood = false;
    engine::Transform* pellet = picked->transform();
    const float d = (pellet->position() - root->position()).Magnitude();
    // Turning the collider off is the claim: it keeps other fish from choosing the same pellet.
    // LetGo then frees the earlier target, and must run before mTarget is overwritten, since it
    // works on the old value.
    picked->SetEnabled(false);
    LetGo();
    mTarget = pellet;
    if (FishMoveRule* rule = mFishBase->moveRule())
        rule->ToMoveByTargetPos(pellet->position(), 0, d, 5, nullptr, nullptr, 2, 1.5f);
    ++checkIndex;
}

void FishEatFlag::LetGo() {
    // A pellet given up while still in the water can be found by the other fish again.
    engine::Transform* old = mTarget.Get();
    mTarget = nullptr;
    // An eaten pellet is inactive and keeps its collider off; one already destroyed leaves the
    // weak reference empty.
    if (!old || !old->gameObject()->activeInHierarchy()) return;
    if (auto* c = old->gameObject()->GetComponent<engine::Collider>()) c->SetEnabled(true);
}

// Called from Update while mIsStart is set. StopEat clears that flag, so the rewards here are
// given once per meal.
void FishEatFlag::Full() {
    ShowStar();
    ClientManager::Instance().AddFeedTimes();
    RestartTimer(kPrizeTimer, 0.5f, [this] { Prize(); });
    // Caps the record: if the hunger has risen above the maximum, it is set back to exactly that
    // value.
    Data().hunger = CommonDefine::maxHungerValue();
    StopEat();
    if (engine::Random::Range(0, 20) == 5 && BehaviorManager::hooks.startTalk)
        BehaviorManager::hooks.startTalk(kTalkEatFull, mFishBase, [] {});
    const std::size_t fishCount = FishBase::fishDict ? FishBase::fishDict->size() : 0;
    // With fewer than three fish in the tank the effect is certain; from three on it depends on
    // the draw.
    if (fishCount < 3 || engine::Random::Range(0, 2) == 0)
        Helper::ShowFishEffect("effects_fishlove1", mFishBase->MiddleTrans(), 5);
}

void FishEatFlag::Prize() {
    // This runs half a second after the meal, by which time the fish may have been destroyed.
    if (mFishBase->isDestroyed()) return;
    engine::Transform* middle = mFishBase->MiddleTrans();
    const Vector3 from = middle ? middle->position() : (mTrans ? mTrans->position() : Vector3{});
    // A waiting gift replaces the coins: when the hook returns true, the drop is announced by
    // message and no coins fall.
    if (hooks.takeFlyGift && hooks.takeFlyGift()) {
        engine::Messenger::Broadcast("FallGift", from);
        return;
    }
    Helper::FallCoin(from);
}

void FishEatFlag::CheckEatendFishFood() {
    engine::Transform* target = mTarget.Get();
    engine::Transform* root = mTrans.Get();
    if (!target || !root) return;
    if ((target->position() - root->position()).Magnitude() >= kBiteDistance) return;
    engine::AudioManager::Get().PlaySound("fishfood");
    target->gameObject()->SetActive(false);
    // The reference is cleared directly, and because the pellet is already inactive its collider
    // stays off, so it cannot be claimed again.
    mTarget = nullptr;
    mIsStart = true;
    mIsEatFood = true;
    const float speed = mFishBase->speedFlag().CurSpeed();
    // The pause shrinks with speed: at speed 2 the next search comes after 0.2 seconds. A standing
    // fish uses 0.4, which also avoids dividing by zero.
    RestartTimer(kSearchTimer, speed > 0 ? 0.4f / speed : 0.4f, [this] { mIsTrigger = true; });
    if (engine::GameObject* bar = mHungerBar.Get())
        bar->SetActive(!UIManager::HasInstance() || UIManager::Instance().onlyHomeUI);

    FishData& data = Data();
    const int max = CommonDefine::maxHungerValue();
    data.hunger += 1;
    data.love += ConfigManager::Instance().UserConfig().fish.AddLove;
    if (engine::Image* fill = mHungerSlider) {
        const float width = BarWidth(data.hunger, max);
        // An earlier fill may still be running; without stopping it, two tweens would write the
        // same fillAmount.
        engine::Tween::Kill(fill);
        // Only growth is animated; an equal or smaller width is set directly. Going from 1 to 2
        // units of 5 moves the fill from 0.2 to 0.4 in half a second.
        if (width > HungerWidth()) {
            engine::WeakRef<engine::GameObject> owner(fill->gameObject());
            engine::Tween::To([fill] { return fill->fillAmount; }, [fill](float v) { fill->fillAmount = v; },
                              width / kFullBarWidth, 0.5f)
                .SetTarget(fill)
                .SetLink([owner] { return static_cast<bool>(owner); });
        } else {
            fill->fillAmount = width / kFullBarWidth;
        }
    }
    // Stored as decimal text; CheckHunger counts the hunger lost from this moment, so each bite
    // restarts that count.
    data.eatTime = std::to_string(Helper::GetTimeStamp());
    ClientManager& client = ClientManager::Instance();
    // A fish whose record is not yet in the player state is entered here, after hunger, love and
    // time are updated and before saving, so that the save includes this bite.
    if (!client.mFishDataDict.Find(data.uid)) client.mFishDataDict.Set(data.uid, data);
    client.SaveFishData();

    // The loop runs over a copy, so it stays valid even if a portion leaves the manager's list
    // while it is being checked.
    const std::vector<FishFoodBase*> food = BehaviorManager::Instance().mFishFoodBases;
    for (FishFoodBase* portion : food) portion->CheckFoodEatEmpty();
    // The refresh may put the hunger frame up again; the next call takes it down, so that no frame
    // is left over the fish after a bite.
    RefreshHungerFrame();
    HideFrameIfShown();
    SetBarColor(data.hunger);
}

void FishEatFlag::SetBarColor(int hunger) {
    if (mHungerSlider) mHungerSlider->sprite = {"UI_New/Home", BarSprite(hunger)};
}

// Shared by the hunger frame and the star. The brain point is converted into the coordinates of
// the frame's own parent, so the frame must already hang where it is to be shown.
void FishEatFlag::PlaceFrame(engine::Transform* frame) const {
    if (!frame) return;
    auto* parent = dynamic_cast<engine::RectTransform*>(frame->parent());
    const Vector3 brain = mBrain ? mBrain->position() : mFishBase->PointPosition("brain");
    const engine::Vector2 at = Helper::GetLocalUIPosByWorldPos(brain, parent) + engine::Vector2{0, 20};
    frame->SetLocalPosition(KeepOnScreen::Inside(frame, {at.x, at.y, 0}));
}

void FishEatFlag::ShowStar() {
    engine::Transform* bars = PartOf(GameController::Instance().HungerBarPart);
    ViewNormal* view = Helper::CreateEffect("Fishtank/StarEffect", bars, 1.5f);
    starView = view;
    if (!view) return;
    // The star follows the fish's head until its time is up.
    ScheduleManager* schedule = ScheduleManager::Instance();
    if (!schedule) return;
    schedule->Off(ScheduleUpdateHandler::Keyed(this, kStarFollow, nullptr));
    // The last argument comes to 95: 1.5 / 0.016 is 93.75, cut to 93, plus 2. The callback usually
    // ends itself earlier, as soon as the star is gone or inactive.
    schedule->On(
        0,
        ScheduleUpdateHandler::Keyed(this, kStarFollow,
                                     [this](float) {
                                         ViewNormal* star = starView.Get();
                                         if (!star || !star->trans() || !star->gameObject()->activeInHierarchy()) {
                                             starView = nullptr;
                                             if (ScheduleManager* s = ScheduleManager::Instance())
                                                 s->Off(ScheduleUpdateHandler::Keyed(this, kStarFollow, nullptr));
                                             return;
                                         }
                                         PlaceFrame(star->trans());
                                     }),
        static_cast<int>(1.5f / 0.016f) + 2);
}

void FishEatFlag::StartEat() {
    mIsStart = true;
    mIsTrigger = true;
    checkIndex = 0;
}

void FishEatFlag::StopEat() {
    // Makes a second call harmless: after Full has ended the meal, the later OnFeetFinish does not
    // restart the fish's action or its speed.
    if (!mIsStart) return;
    mIsStart = false;
    mFishBase->speedFlag().SetCurSpeed(1);
    // An uneaten target goes back to the other fish before this one takes up its normal movement.
    LetGo();
    mFishBase->StartAction();
    // The bar stays for another 0.2 seconds and is looked up again then, since it may have been
    // destroyed in between.
    RestartTimer(kBarTimer, 0.2f, [this] {
        if (engine::GameObject* bar = mHungerBar.Get()) bar->SetActive(false);
    });
}

void FishEatFlag::RefreshHungerFrame(bool /*isForceShow*/) {
    if (!mFishBase || !mHungerFrame || mFishBase->isDestroyed()) return;
    // isOnFeed is set as soon as food drops, so the frame already disappears while the fish is
    // still waiting to answer.
    if (isOnFeed || Data().hunger >= CommonDefine::maxHungerValue()) {
        mFishBase->SetFishHeadState(eFishHeadState::empty);
        HideHungerFrame();
        return;
    }
    engine::Transform* root = mTrans.Get();
    // Needs a root at negative depth and no bubble or frame over the fish, so a frame already
    // showing is left as it is.
    if (root && root->position().z < 0 && !mFishBase->GetIsAnyFrameActive()) {
        mFishBase->SetFishHeadState(eFishHeadState::hunger);
        // On one particular draw the fish says it is hungry in a talk instead of showing the
        // frame; the head state is hunger in both cases.
        if (engine::Random::Range(0, 20) == 5 && BehaviorManager::hooks.startTalk) {
            BehaviorManager::hooks.startTalk(kTalkHungry, mFishBase, [] {});
        } else {
            mHungerFrame->gameObject()->SetActive(true);
            PlaceFrame(mHungerFrame.Get());
        }
    }
    // Reached by any fish that is hungry and not being fed, even when its frame could not be
    // shown.
    if (UIManager::isInit && UIManager::Instance().IsUIInit(UIPanelType::Home) && hooks.showFeedButton)
        hooks.showFeedButton();
}

void FishEatFlag::HideHungerFrame() {
    if (engine::Transform* frame = mHungerFrame.Get()) frame->gameObject()->SetActive(false);
}

bool FishEatFlag::GetIsHungerFrameActive() const { return mHungerFrame && mHungerFrame->gameObject()->activeSelf(); }

// The fish's answers to the food events.

void FishBase::OnFeetFish(Vector3 /*position*/) {
    // A fish that is already full ignores the drop and stays in its present state, including a
    // guide tour.
    if (!mEatFlag || GetFishData().hunger >= CommonDefine::maxHungerValue()) return;
    if (mState == eFishState::guide) {
        // A dropped pellet ends the feeding tour.
        if (mFishGuide) {
            mFishGuide->mStartEatGuide = false;
            mFishGuide->OnLeaveGuide();
        }
        // Written directly, without the transition that SetState would run; the timer below makes
        // the real change, to eat.
        mState = eFishState::wander;
    }
    mEatFlag->isOnFeed = true;
    if (ScheduleManager* schedule = ScheduleManager::Instance()) {
        schedule->Off(ScheduleUpdateHandler::Keyed(this, kFeedTimer, nullptr));
        // Drops that follow each other within 0.15 seconds restart the wait, so the fish answers
        // once, after the last of them.
        schedule->Once(0.15f, ScheduleUpdateHandler::Keyed(this, kFeedTimer, [this](float) {
                           if (!mIsDestroy) SetState(eFishState::eat);
                       }));
    }
}

void FishBase::OnFeetFinish() {
    if (!mEatFlag) return;
    // A fish still about to answer the drop does not start eating food that is gone.
    if (ScheduleManager* schedule = ScheduleManager::Instance()) {
        const ScheduleUpdateHandler key = ScheduleUpdateHandler::Keyed(this, kFeedTimer, nullptr);
        if (schedule->Has(key)) {
            schedule->Off(key);
            mEatFlag->isOnFeed = false;
        }
    }
    // A fish that was not eating keeps its state; only the pending answer above has been
    // cancelled.
    if (mState != eFishState::eat) return;
    mSpeedFlag.SetCurSpeed(0);
    // The state changes before StopEat, because StopEat calls StartAction, which must find the
    // fish wandering. StopEat also raises the speed from 0 to 1 if the meal was still running.
    SetState(eFishState::wander);
    mEatFlag->StopEat();
    mEatFlag->isOnFeed = false;
}

void FishBase::StartEatFlag() {
    // The run's end frees the fish without their destroy: their answers go with them.
    static const bool resetWithRun = (ThingStore::onReset.push_back([] {
        FishFoodBase::feetFishEvent.Clear();
        FishFoodBase::feetFishFinishEvent.Clear();
    }),
                                      true);
    (void)resetWithRun;
    // The constructor reads the fish's hunger bar, slider and model, so these have to exist before
    // this call.
    mEatFlag = std::make_unique<FishEatFlag>(mTrans.Get(), this);
    FishFoodBase::feetFishEvent.Add(this, [this](Vector3 p) { OnFeetFish(p); });
    FishFoodBase::feetFishFinishEvent.Add(this, [this] { OnFeetFinish(); });
}

// Takes the fish off both food events and drops a pending answer, since these callbacks hold a raw
// pointer to it. The flag object itself is kept; OnDestory removes its frame and releases its
// pellet.
void FishBase::StopEatFlag() {
    FishFoodBase::feetFishEvent.Remove(this);
    FishFoodBase::feetFishFinishEvent.Remove(this);
    if (ScheduleManager* schedule = ScheduleManager::Instance())
        schedule->Off(ScheduleUpdateHandler::Keyed(this, kFeedTimer, nullptr));
    if (mEatFlag) mEatFlag->OnDestory();
}

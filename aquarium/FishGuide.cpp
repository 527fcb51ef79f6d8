/*
 * Walks the guide fish along a precomputed curve and stages what happens when it arrives.
 * BeginTour puts the fish in `guide`, picks the arrival handler and starts a short approach
 * routine that ends in BuildPath; the play tour calls BuildPath directly. BuildPath fills
 * targetPosArr and sets mStartGuide, after which Update moves the fish one point per call and runs
 * mComplete at the end. The feeding and play handlers go on as routines under mRoutineKey, the
 * same key as the approach, so stopping that owner cancels whichever stage is running. Waits and
 * tweens outlive a change of state, which is why the handlers test InGuide again before going on.
 */
#include "aquarium/FishGuide.h"

#include <map>

#include "aquarium/FishBase.h"
#include "aquarium/FishEatFlag.h"
#include "aquarium/FishFlags.h"
#include "data/records/ClientManager.h"
#include "effects/BezierUtils.h"
#include "effects/ChatItem.h"
#include "effects/HelperTips.h"
#include "effects/HelperVisuals.h"
#include "engine/anim/Animator.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "engine/template/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateAnimator.h"
#include "engine/ui/Graphic.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"
#include "framework/ui/UIManager.h"
#include "screens/GuideController.h"

using engine::Vector3;

namespace {

// These ids are shared by all guides, so they name a kind of tween and not one fish's. The first
// covers the turns at the leaderboard and scene buttons, the second the feeding tour's poses, the
// third the bubble's following.
constexpr const char* kFishGuideTween = "fishGuide";
constexpr const char* kGuideTween = "Guide";
constexpr const char* kFollowTween = "fishHungryGuide";

// Exact comparison is intended: a zero vector stands for a target that has not been worked out
// yet.
bool IsZero(Vector3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// An empty hook or a null marker gives the zero vector, so callers need no check of their own.
Vector3 WorldPos(const std::function<engine::Transform*()>& hook) {
    engine::Transform* t = hook ? hook() : nullptr;
    return t ? t->position() : Vector3{};
}

// Depth-first search in child order: a child is tested before its own descendants, and the first
// match wins. The starting transform itself is not tested, and null is returned for a null start
// or no match.
engine::Transform* FindDeepChild(engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* c = t->GetChild(i);
        if (c->gameObject()->name() == name) return c;
        if (engine::Transform* d = FindDeepChild(c, name)) return d;
    }
    return nullptr;
}

bool UIReady() { return UIManager::isInit && UIManager::HasInstance(); }
bool OnlyHome() { return UIManager::HasInstance() && UIManager::Instance().onlyHomeUI; }

}  // namespace

// An unknown key comes back unchanged, so a missing text shows as its key.
std::string FishGuide::LocalText(const std::string& key) {
    static const std::map<std::string, std::string> texts = {
        {"tips.fish.speak.hungry", "I'm so hungry! Tap the food button to feed us!"},
        {"tips.fish.speak.play.level", "Thank you for setting me free! Play a game to free more friends!"},
    };
    auto it = texts.find(key);
    return it == texts.end() ? key : it->second;
}

// SetUp does nothing while the UI is not ready, so a fish made early keeps zero targets; BeginTour
// and SetPlayCardGuide call it again when they find one. The listener captures `this` and stays
// until the destructor removes it.
FishGuide::FishGuide(FishBase* fishBase) : mFishBase(fishBase) {
    SetUp();
    engine::Messenger::AddListener<>(
        "HomeUIHide", [this] { OnHomeUIHide(); }, &mHomeKey);
}

// The listeners and routines hold a raw pointer to this object, so all five owner keys must be
// cleared before it goes.
FishGuide::~FishGuide() {
    engine::Messenger::RemoveOwner(&mHomeKey);
    engine::Messenger::RemoveOwner(&mClickKey);
    engine::Messenger::RemoveOwner(&mIdleKey);
    engine::Routines::StopOwner(&mRoutineKey);
    engine::Routines::StopOwner(&mFollowKey);
    LetGoOfMask();
}

engine::Transform* FishGuide::Root() const { return mFishBase ? mFishBase->trans() : nullptr; }

bool FishGuide::InGuide() const { return mFishBase && mFishBase->State() == eFishState::guide; }

void FishGuide::SetClipSpeed(float s) {
    if (mFishBase) mFishBase->animFlag().SetSpeedForce(s);
}

// The animator is looked for on the first child of the fish's middle transform; without a child or
// an animator the trigger is dropped.
void FishGuide::FishTrigger(const char* name) {
    engine::Transform* middle = mFishBase ? mFishBase->MiddleTrans() : nullptr;
    if (!middle || middle->childCount() == 0) return;
    if (auto* anim = middle->GetChild(0)->gameObject()->GetComponent<engine::Animator>()) anim->SetTrigger(name);
}

// Reads the button markers and derives the first targets. Without a fringe fit the divisor b is
// 10% smaller, which raises the second screen coordinate: with f = 1, b is 0.9 and 0.13 / b is
// about 0.144.
void FishGuide::SetUp() {
    if (!UIReady()) return;
    const float f = Helper::GetFringeFitPer();
    const float b = Helper::IsFringeFit() ? f : f * 0.9f;
    const Vector3 feed = WorldPos(hooks.feedBtnGuide), home = WorldPos(hooks.homeBtnGuideTrans),
                  leader = WorldPos(hooks.leaderBoardBtnGuideTrans), scene = WorldPos(hooks.sceneBtnGuideTrans);
    feedBtnPosition = {feed.x, feed.y};
    homeBtnPosition = {home.x, home.y};
    leaderBoardBtnPosition = {leader.x, leader.y};
    sceneBtnPosition = {scene.x, scene.y};
    engine::Transform* root = Root();
    // BuildPath replaces this value when a feeding tour is built. Until then it serves BeginTour's
    // zero test, and its z is used by the second control point of the leaderboard and scene
    // curves.
    targetFishFoodPos = Helper::UIPosToWorldPos({feedBtnPosition.x, feedBtnPosition.y, 0}, root);
    targetMainPos = Helper::Get3DPosByScreenPos({0.34f, 0.13f / b}, f * 0.5f);
    engine::Transform* middle = mFishBase ? mFishBase->MiddleTrans() : nullptr;
    // If the model is not there, fishBrain stays unset and the bubble follows
    // PointPosition("brain") instead.
    if (middle && middle->childCount() > 0) fishBrain = FindDeepChild(middle->GetChild(0), "brain");
}

// `target` is tested before the path exists. The leaderboard and scene targets are filled by
// BuildPath and not by SetUp, so the first tour of each kind always reads the markers again.
void FishGuide::BeginTour(Tour tour, Vector3& target) {
    targetPosIndex = 0;
    if (IsZero(target)) SetUp();
    mTour = tour;
    if (mFishBase) mFishBase->SetState(eFishState::guide);
    HideBubble(false);
    if (tour == Tour::feeding) mComplete = [this] { OnFeedArrive(); };
    else if (tour == Tour::leaderBoard) mComplete = [this] { OnLeaderBoardArrive(); };
    else mComplete = [this] { OnSceneArrive(); };
    // Drops an approach or arrival routine left from an earlier tour, which would otherwise build
    // a path or pose the fish in the middle of this one.
    engine::Routines::StopOwner(&mRoutineKey);
    // The coroutine takes its data as parameters because these are copied into its frame. Captures
    // of a lambda would live in the closure object, which may be gone when the coroutine resumes.
    struct Approach {
        static engine::Routine Run(FishGuide* self, Tour t) {
            self->SetClipSpeed(2);
            if (t == Tour::feeding) {
                // Removing first keeps a single listener when tours are restarted. It is not
                // removed on arrival, so a tap while the fish is speaking ends the tour as well.
                engine::Messenger::RemoveOwner(&self->mClickKey);
                engine::Messenger::AddListener<>(
                    "MouseLeftButtonDown", [self] { self->ResetStep(); }, &self->mClickKey);
                co_await engine::Wait::Seconds(0.2);
            } else {
                co_await engine::Wait::Seconds(0.1);
            }
            // The path is built after the wait, so it starts from where the fish is by then.
            self->BuildPath(t);
        }
    };
    engine::Routines::Start(&mRoutineKey, Approach::Run(this, tour));
}

void FishGuide::SetEatGuide() {
    mStartEatGuide = true;
    BeginTour(Tour::feeding, targetFishFoodPos);
}

void FishGuide::SetLeaderBoardGuide() { BeginTour(Tour::leaderBoard, targetLeaderBoardPos); }

void FishGuide::SetCheckSceneGuide() { BeginTour(Tour::scene, targetSceneBtnPos); }

void FishGuide::SetPlayCardGuide(int /*type*/) {
    if (IsZero(targetMainPos)) SetUp();
    mTour = Tour::play;
    // The director raised the touch mask for this tour: the tour takes it down on its way out.
    mHoldsMask = Helper::IsTouchMaskShown();
    // mHoldsMask must be set before this branch: ResetStep takes the mask down through
    // LetGoOfMask, which acts on that flag.
    if (GameController::Instance().mSceneState != eSceneState::main) {
        // Away from the home screen (a fish freed during a deal) the tour cannot run:
        // it ends at once rather than leave the deal under the mask.
        ResetStep();
        return;
    }
    // The state is not changed here, so the fish must already be in `guide`; otherwise the next
    // Update stops the walk.
    mComplete = [this] { OnPlayArrive(); };
    BuildPath(Tour::play);
    SetClipSpeed(2);
}

// Samples a curve from the fish's present position to the tour's target and arms Update. For p =
// (1, 0, 4) and t = (4, 3, -8), third(t) is (-2, 1, 0): a third of the way in y and z, with x
// fixed so that the curve bows to one side. twoThirds(t) is (3, 2, targetFishFoodPos.z).
void FishGuide::BuildPath(Tour tour) {
    engine::Transform* root = Root();
    if (!root) return;
    const Vector3 p = root->position();
    auto third = [&](Vector3 t) { return Vector3{-2, p.y + (t.y - p.y) / 3, p.z + (t.z - p.z) / 3}; };
    auto twoThirds = [&](Vector3 t) {
        return Vector3{p.x + 2 * (t.x - p.x) / 3, p.y + 2 * (t.y - p.y) / 3, targetFishFoodPos.z};
    };
    // Recomputes the target from the button's UI position at kTourDepth each time a path is built.
    auto carried = [](engine::Vector2 ui) { return Helper::UIPosToWorldPos({ui.x, ui.y, 0}, kTourDepth); };
    switch (tour) {
        case Tour::feeding: {
            const Vector3 t = targetFishFoodPos = carried(feedBtnPosition);
            targetPosArr =
                BezierUtils::GetBeizerList(p, third(t), Vector3{t.x, t.y, p.z + 2 * (t.z - p.z) / 3}, t, kCubicPoints);
            break;
        }
        case Tour::leaderBoard: {
            const Vector3 t = targetLeaderBoardPos = carried(leaderBoardBtnPosition);
            targetPosArr = BezierUtils::GetBeizerList(p, third(t), twoThirds(t), t, kCubicPoints);
            break;
        }
        case Tour::scene: {
            const Vector3 t = targetSceneBtnPos = carried(sceneBtnPosition);
            Vector3 c1 = third(t);
            // Bows the curve towards the other side from the feeding and leaderboard tours.
            c1.x = 2;
            targetPosArr = BezierUtils::GetBeizerList(p, c1, twoThirds(t), t, kCubicPoints);
            break;
        }
        case Tour::play:
            // A quadratic curve with a single control point; its target comes from SetUp and is
            // not recomputed here.
            targetPosArr = BezierUtils::GetBeizerList(p, third(targetMainPos), targetMainPos, kQuadraticPoints);
            break;
        case Tour::none: return;
    }
    // Index and flag are set after the points are in place; `none` and a missing root return
    // earlier and leave the walk unarmed.
    targetPosIndex = 0;
    mStartGuide = true;
}

// Moves by points and not by time: `delta` is ignored, so the length of the walk depends on the
// number of points and the step rate.
void FishGuide::Update(float /*delta*/) {
    if (mStartGuide) {
        if (!UIReady() || !InGuide()) {
            mStartGuide = false;
            HideBubble(true);
            // A fish another act has taken (food, the school leaving) keeps that act.
            if (InGuide()) mFishBase->SetState(eFishState::wander);
            FishTrigger("Normal");
            LetGoOfMask();
            return;
        }
        engine::Transform* root = Root();
        if (root && targetPosIndex < static_cast<int>(targetPosArr.size())) {
            const Vector3 next = targetPosArr[targetPosIndex];
            const Vector3 dir = next - root->position();
            // A point that coincides with the fish's position gives no direction to look in, so
            // the fish keeps its facing.
            if (dir.Magnitude() > 1e-5f) {
                tarQuat = RotateFlag::LookRotation(dir);
                root->SetRotation(tarQuat);
            }
            root->SetPosition(next);
            ++targetPosIndex;
        }
        // Tested after the increment, so the last point and the arrival fall in the same step. An
        // empty path arrives at once.
        if (targetPosIndex >= static_cast<int>(targetPosArr.size())) {
            mStartGuide = false;
            // The flag is cleared first so that the handler runs once. Calling a copy keeps the
            // function alive even if the handler starts a tour and replaces mComplete.
            if (auto done = mComplete) done();
        }
    }
    // Outside the walking branch on purpose: it also ends a tour whose fish has arrived and is
    // posing or speaking.
    if (!OnlyHome() && InGuide()) ResetStep();
}

void FishGuide::ResetStep() {
    engine::Tween::KillById(kGuideTween);
    engine::Messenger::RemoveOwner(&mClickKey);
    HideBubble(false);
    StopGuideState();
    LetGoOfMask();
}

// Cancels the approach or arrival routine and the walk. The state is changed only from `guide`, so
// an act that has already taken the fish is not overridden.
void FishGuide::StopGuideState() {
    engine::Routines::StopOwner(&mRoutineKey);
    mStartGuide = false;
    if (InGuide()) mFishBase->SetState(eFishState::wander);
}

void FishGuide::ResetFishState() { ResetStep(); }

// Unlike ResetStep, this leaves the fish's state and its bubble alone.
void FishGuide::Release() {
    engine::Routines::StopOwner(&mRoutineKey);
    mStartGuide = false;
    LetGoOfMask();
}

// mStartGuide may still be set here; the next Update finds the fish out of `guide` and clears it.
void FishGuide::OnLeaveGuide() {
    HideBubble(false);
    FishTrigger("Normal");
    LetGoOfMask();
}

// Each flag is cleared before its helper is called, so repeated calls from the several ways out do
// nothing more. A mask this tour did not claim is left up.
void FishGuide::LetGoOfMask() {
    engine::Messenger::RemoveOwner(&mIdleKey);
    if (mStartLifted) {
        mStartLifted = false;
        if (engine::GameObject* start = hooks.startButton ? hooks.startButton() : nullptr) Helper::RemoveCanvas(start);
    }
    if (mHoldsMask) {
        mHoldsMask = false;
        Helper::OffAndHideTouchMask();
    }
}

void FishGuide::OnHomeUIHide() {
    engine::Tween::KillById(kFishGuideTween);
    // The home screen is gone (a deal starts from the lifted start button, or a panel
    // replaced it): nothing is left to point at, so the mask goes with it.
    LetGoOfMask();
}

// After a long idle time the lift and mask go, but the fish stays in `guide` with its bubble.
void FishGuide::OnLongTimeNoOperate() { LetGoOfMask(); }

// The follow routine is stopped before its tween is killed, so it cannot start another one on a
// bubble that is being hidden.
void FishGuide::HideBubble(bool withAnim) {
    engine::Routines::StopOwner(&mFollowKey);
    engine::Tween::KillById(kFollowTween);
    engine::GameObject* go = mChatFrame.Get();
    mChatFrame = nullptr;
    if (!go) return;
    if (withAnim) {
        if (auto* chat = go->GetComponent<ChatItem>()) {
            chat->Hide();
            return;
        }
    }
    go->SetActive(false);
    // A bubble whose ChatItem has mView set is just deactivated; any other is destroyed here.
    if (auto* chat = go->GetComponent<ChatItem>(); !chat || !chat->mView) engine::GameObject::Destroy(go);
}

ChatItem* FishGuide::ShowTextBubble(const std::string& text) {
    HideBubble(false);
    ChatItem* chat = Helper::CreateChatFrame(text, Vector3{0, 0, 0}, kTextBubbleHideTime, std::function<void()>{});
    if (!chat) return nullptr;
    // Turns off the timed hiding, so the bubble stays until HideBubble takes it.
    chat->SetAutoHide(false);
    mChatFrame = chat->gameObject();
    FollowBubble(chat);
    return chat;
}

void FishGuide::ShowHungryBubble() {
    HideBubble(false);
    engine::GameObject* go = engine::Template::Instantiate(
        ChatFrame::Hungry,
        GameController::Instance().FlyItemPart.Get() ? GameController::Instance().FlyItemPart->transform() : nullptr);
    if (!go) {
        engine::Log::Error("Fish tour: the hungry bubble template \"", ChatFrame::Hungry, "\" is missing");
    } else {
        go->transform()->SetLocalScale({1, 1, 1});
        ChatItem* chat = go->GetComponent<ChatItem>();
        if (!chat) chat = go->AddComponent<ChatItem>();
        mChatFrame = go;
        chat->SetAutoHide(false);
        chat->SetText(LocalText("tips.fish.speak.hungry"));  // into its "Bubble/content" label
        FollowBubble(chat);
    }
    // Runs even when the template is missing, so the feed icon still draws attention.
    if (hooks.activateFeedIcon) hooks.activateFeedIcon();
}

void FishGuide::FollowBubble(ChatItem* chat) {
    engine::Routines::StopOwner(&mFollowKey);
    struct Follow {
        static Vector3 Mapped(engine::WeakRef<engine::Transform> brain, FishBase* fish, engine::Transform* bubble) {
            // fishBrain is a weak reference, so a destroyed model falls back to the fish's named
            // point.
            const Vector3 world = brain ? brain->position() : fish->PointPosition("brain");
            engine::Transform* parent = bubble->parent();
            if (!parent) return {};
            // The parent's rectangle, or (for a plain anchor object) the nearest one above it.
            engine::RectTransform* rect = nullptr;
            for (engine::Transform* t = parent; t && !rect; t = t->parent())
                rect = t->gameObject()->GetComponent<engine::RectTransform>();
            const engine::Vector2 p = Helper::GetLocalUIPosByWorldPos(world, rect);
            Vector3 local{p.x, p.y, 0};
            // The position was found in rect's space; going through world space turns it into the
            // parent's, which localPosition needs.
            if (rect && rect != parent) local = parent->InverseTransformPoint(rect->TransformPoint(local));
            // The bubble's tail 100 above the brain (the bubble is placed by its centre).
            float half = 0;
            if (auto* own = bubble->gameObject()->GetComponent<ChatItem>(); own && own->rectBg)
                half = own->rectBg->rect().height / 2;
            // With a background 80 high, half is 40: a brain at y = 50 puts the centre at 190 and
            // the lower edge at 150.
            return {local.x, local.y + 100 + half, 0};
        }
        static engine::Routine Run(FishGuide* self, engine::WeakRef<engine::GameObject> bubble) {
            // Places the bubble directly before the first wait, so it does not slide in from its
            // creation point.
            if (engine::GameObject* go = bubble.Get())
                go->transform()->SetLocalPosition(Mapped(self->fishBrain, self->mFishBase, go->transform()));
            while (true) {
                co_await engine::Wait::Seconds(0.01);
                // Fetched again after each wait, since the bubble may have been destroyed or
                // hidden meanwhile.
                engine::GameObject* go = bubble.Get();
                if (!go || !go->activeInHierarchy()) {
                    engine::Tween::KillById(kFollowTween);
                    co_return;
                }
                engine::DOLocalMove(go->transform(), Mapped(self->fishBrain, self->mFishBase, go->transform()), 0.01f)
                    .SetId(kFollowTween);
            }
        }
    };
    engine::Routines::Start(&mFollowKey, Follow::Run(this, chat->gameObject()));
}

void FishGuide::OnFeedArrive() {
    struct Arrive {
        static engine::Routine Run(FishGuide* self) {
            if (GuideController::HasInstance()) GuideController::Instance().SetGuideName("");
            self->SetClipSpeed(1);
            if (FishEatFlag* eat = self->mFishBase->eatFlag()) eat->HideHungerFrame();
            engine::Transform* root = self->Root();
            if (!self->InGuide() || !root) {
                // Hidden directly because mHoldsMask is set only by the play tour, so LetGoOfMask
                // would leave this mask up.
                Helper::OffAndHideTouchMask();
                co_return;
            }
            const Vector3 e = root->eulerAngles();
            engine::DORotate(root, {-14, e.y, e.z}, 0.2f).SetId(kGuideTween);
            co_await engine::Wait::Seconds(0.2);
            if (hooks.showFeedButton) hooks.showFeedButton();
            self->ShowHungryBubble();
            co_await engine::Wait::Seconds(2);
            if (!self->InGuide()) {
                Helper::OffAndHideTouchMask();
                co_return;
            }
            // Taken after the first turn, so the fish later returns to the pose tilted by -14 and
            // not to its swimming direction.
            const engine::Quaternion was = root->rotation();
            engine::DORotate(root, {35.55f, -225.8f, 0}, 0.8f).SetId(kGuideTween);
            engine::DOMove(root, root->position() + Vector3{0.2f, -0.2f, 0}, 0.7f).SetId(kGuideTween);
            // Both tweens (0.8 s and 0.7 s) finish well within this wait. The mask then comes down
            // about 4.2 s after arrival (0.2 + 2 + 2), as the turn back begins.
            co_await engine::Wait::Seconds(2);
            if (self->InGuide()) engine::DORotateQuaternion(root, was, 0.8f).SetId(kGuideTween);
            Helper::OffAndHideTouchMask();
        }
    };
    engine::Routines::Start(&mRoutineKey, Arrive::Run(this));
}

void FishGuide::OnLeaderBoardArrive() {
    SetClipSpeed(1);
    ShowTextBubble(kLeaderBoardText);
    engine::Messenger::Broadcast("ShowLeaderBoardGuide");
    engine::Transform* root = Root();
    // With the home screen covered the turn is skipped, and Update resets the tour right after
    // this returns.
    if (!OnlyHome() || !root) return;
    const Vector3 p = root->position();
    // p cancels out: the direction is (0.5, 0, -1) wherever the fish is.
    const Vector3 look = Vector3{p.x + 0.5f, p.y, p.z - 1} - p;
    engine::DORotateQuaternion(root, RotateFlag::LookRotation(look), 0.4f).SetId(kFishGuideTween);
    engine::DORotate(root, {23, -218, 0}, 0.5f).SetId(kFishGuideTween);
}

void FishGuide::OnSceneArrive() {
    SetClipSpeed(1);
    ShowTextBubble(kSceneText);
    engine::Messenger::Broadcast("ShowSceneBtnGuide");
    engine::Transform* root = Root();
    if (!OnlyHome() || !root) return;
    engine::DORotate(root, {21, -148, 0}, 0.15f).SetId(kFishGuideTween);
}

void FishGuide::OnPlayArrive() {
    SetClipSpeed(1);
    if (engine::Transform* root = Root()) engine::DORotate(root, {30, 108, 0}, 0.15f);
    if (!InGuide()) {
        LetGoOfMask();
        return;
    }
    if (hooks.showHomeEffect) hooks.showHomeEffect(true);
    struct Arrive {
        static engine::Routine Run(FishGuide* self) {
            self->ShowTextBubble(LocalText("tips.fish.speak.play.level"));
            const int deals = ClientManager::HasInstance() ? ClientManager::Instance().mGameEventData.completeDeals : 0;
            // After one or two completed deals the start button plays "In2" and gets 0.5 s before
            // it is lifted; with any other count, or no ClientManager (0), the fish points at
            // once.
            if (deals == 1 || deals == 2) {
                engine::GameObject* start = hooks.startButton ? hooks.startButton() : nullptr;
                if (auto* anim = start ? start->GetComponent<engine::StateAnimator>() : nullptr)
                    anim->SetTrigger("In2");
                co_await engine::Wait::Seconds(0.5);
            }
            self->FishTrigger("Pointing");
            // The hook is asked again because the button may have changed during the wait.
            // mStartLifted records that a canvas was set, so LetGoOfMask removes it only in that
            // case.
            if (engine::GameObject* start = hooks.startButton ? hooks.startButton() : nullptr) {
                Helper::SetCanvas(start, true);
                self->mStartLifted = true;
            }
            // Registered last, so an idle message sent before the fish points does not end the
            // mask early; LetGoOfMask removes the listener.
            engine::Messenger::RemoveOwner(&self->mIdleKey);
            engine::Messenger::AddListener<>(
                "LongTimeNoOperateInHome", [self] { self->OnLongTimeNoOperate(); }, &self->mIdleKey);
        }
    };
    engine::Routines::Start(&mRoutineKey, Arrive::Run(this));
}

// The caged fish's reactions during a deal (part of the home cage).
#include <algorithm>

#include "collection/UnlockFishController.h"
#include "collection/UnlockFishMananger.h"
#include "data/records/ClientManager.h"
#include "effects/HelperVisuals.h"
#include "engine/events/Messenger.h"
#include "engine/fx/ClipPlayer.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/GameController.h"

using M = engine::Messenger;

namespace {
constexpr const char* kOperateInGame = "OperateInGame";

// Picks one group at random, or null for an empty list. The result points into the list itself, so
// use it before the reactions are replaced.
const AnimController* Pick(const std::vector<AnimController>& list, const char* what) {
    if (list.empty()) {
        engine::Log::Info("UnlockFish: no ", what, " reaction groups; the caged fish stays as it is");
        return nullptr;
    }
    return &list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

// Gives -1 both without a model and with nothing playing. Clip 0 is the resting swim, so the
// callers test for > 0 to find a fish busy with a reaction.
int UnlockFishController::PlayingClip() const {
    auto* clips = Clips();
    auto* state = clips ? clips->playingState() : nullptr;
    return state ? state->index : -1;
}

bool UnlockFishController::IsNewModel() const { return UnlockFishMananger::Instance().isNewModel; }

void UnlockFishController::PlayClipThenRest(int clip) {
    auto* clips = Clips();
    if (!clips) return;
    if (clip < 0 || clip >= static_cast<int>(clips->clips.size())) {
        // A clip the model lacks: the cage's default reaction instead.
        SpinNet();
        return;
    }
    clips->Play(clip, 0.2f);
    // The resting swim runs at animMoveSpeed, 0.1 by default; without this the reaction could keep
    // that slow pace and outlast the wait below, which is the clip's length at speed 1.
    clips->SetSpeed(1);
    // A looping clip has no end to wait for, so no return to rest is scheduled for it.
    if (clips->playingState()->loop) return;
    // Say clip A gets token 5 and clip B starts before A's wait is over, taking token 6. When A's
    // wait ends it finds 6 instead of 5 and leaves B playing.
    const int token = ++clipToken_;
    engine::Routines::Start(nullptr,
                            ReturnToRest(engine::WeakRef<UnlockFishController>(this), token, clips->ClipLength(clip)));
}

engine::Routine UnlockFishController::ReturnToRest(engine::WeakRef<UnlockFishController> cage, int token,
                                                   float length) {
    co_await engine::Wait::Seconds(length);
    UnlockFishController* c = cage.Get();
    if (!c || c->clipToken_ != token) co_return;  // another clip took over meanwhile
    if (auto* clips = c->Clips()) {
        clips->Play(0, 0.2f);
        clips->SetSpeed(c->animMoveSpeed);
    }
}

// Turns the net once around in a second. FastBeyond360 is needed because 360 degrees would
// otherwise count as no turn at all; the end callback puts the rotation back to zero so that the
// next spin starts from the same place.
void UnlockFishController::SpinNet() {
    if (engine::Transform* net = mNet.Get())
        engine::DOLocalRotate(net, {0, 360, 0}, 1.0f, engine::RotateMode::FastBeyond360).OnComplete([n = mNet] {
            if (engine::Transform* t = n.Get()) t->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
        });
}

// Plays one step of a group after its own delay. The item is taken by value because the reactions
// may be replaced during the wait, and the cage is looked up again afterwards because it may be
// gone, hidden or on a later run.
engine::Routine UnlockFishController::StepLater(engine::WeakRef<UnlockFishController> cage, int run,
                                                AnimControllerItem item) {
    if (item.waitTime > 0) co_await engine::Wait::Seconds(item.waitTime);
    UnlockFishController* c = cage.Get();
    if (!c || c->reactionRun_ != run || !c->gameObject()->activeInHierarchy()) co_return;
    switch (item.type) {
        case AnimType::Animation:
            // An older model plays only the clips marked for it; other animation steps do nothing
            // there.
            if (c->IsNewModel() || item.oldModelPlaysAnim) c->PlayClipThenRest(item.AnimID);
            break;
        case AnimType::Effect:
            if (!item.Effect.empty() && c->mFishPosRoot.Get())
                Helper::CreateEffect(item.Effect, c->mFishPosRoot.Get(),
                                     c->mFishPosRoot->position() + engine::Vector3{0, 0.25f, -0.2f}, 2.5f);
            break;
        case AnimType::HitCage: c->FishHitCage(); break;
        case AnimType::Rotate: c->SpinNet(); break;
    }
}

void UnlockFishController::RunGroup(const AnimController& group) {
    const int run = reactionRun_;
    engine::WeakRef<UnlockFishController> self(this);
    // The steps are started together, so each waitTime counts from the start of the group and not
    // from the end of the step before: waits of 0 and 1.5 start the second step 1.5 seconds in.
    for (const AnimControllerItem& item : group.items) engine::Routines::Start(nullptr, StepLater(self, run, item));
}

void UnlockFishController::RandomFishAnimWhenCombo() {
    if (!mIsShow) return;
    const int clip = PlayingClip();
    if (clip > 0) return;  // busy with a reaction
    const AnimController* group = Pick(reactions_.comboAnims, "combo");
    if (!group) return;
    // Sent only once a group is found, so listeners do not hear of a combo reaction that will not
    // run.
    M::Broadcast("FishPlayComboAnim");
    RunGroup(*group);
}

void UnlockFishController::RandomFishAnimWhenGameWin() {
    if (!mIsShow) return;
    // The reset must come before RunGroup, since it drops the steps of groups already started.
    // Unlike a combo, a win interrupts a reaction in progress.
    ResetFishAnim(true);
    static const char* const names[] = {"singing", "cool", "wow"};
    const int difficulty = static_cast<int>(GameController::Instance().difficulty);
    const AnimController* group = nullptr;
    // Difficulty 0, 1 and 2 look for "singing", "cool" and "wow"; a value outside that range takes
    // the first win group.
    if (difficulty >= 0 && difficulty < 3) {
        group = reactions_.WinByName(names[difficulty]);
        if (!group) engine::Log::Info("UnlockFish: no win reaction \"", names[difficulty], "\"");
    } else if (!reactions_.winAnims.empty()) {
        group = &reactions_.winAnims.front();
    }
    if (!group) return;
    RunGroup(*group);
    const std::optional<AnimControllerItem> longest = CagedFishReactions::LongestStep(*group);
    if (!longest) return;  // effects only: nothing to time the happy loop by
    float length = 0;
    switch (longest->type) {
        case AnimType::Animation: {
            auto* clips = Clips();
            length = IsNewModel() && clips ? clips->ClipLength(longest->AnimID) : 2.0f;
            break;
        }
        case AnimType::HitCage: length = 2.5f; break;
        case AnimType::Rotate: length = 3.0f; break;
        case AnimType::Effect: break;
    }
    happyCycles = 0;
    // The happy loop waits for the longest step to finish, plus a short pause: a cage hit delayed
    // by 1 second gives 2.5 + 1 + 1.2 = 4.7 seconds. The random number is the kind of loop, not a
    // count of cycles; kind 2 adds a net spin.
    engine::Routines::Start(nullptr, HappyLoop(engine::WeakRef<UnlockFishController>(this), reactionRun_,
                                               length + longest->waitTime + 1.2f, engine::Random::Range(1, 3)));
}

engine::Routine UnlockFishController::HappyLoop(engine::WeakRef<UnlockFishController> cage, int run, float after,
                                                int num) {
    co_await engine::Wait::Seconds(after);
    for (;;) {
        UnlockFishController* c = cage.Get();
        // Tested once per cycle, so a stop lets the hop under way finish and prevents the next
        // one.
        if (!c || c->reactionRun_ != run || c->stopWinInternalAnim) co_return;
        engine::Transform* root = c->mFishPosRoot.Get();
        if (!root) co_return;
        // One happy cycle: a hop in the cage with a burst of bubbles (a spin on the second kind).
        ++c->happyCycles;
        Helper::CreateEffect("effects_fishbubble4", root, root->position(), 2);
        // The hop is measured from the stored rest position, not the current one, so repeated hops
        // cannot drift upwards. Up and down take 0.6 seconds, well inside the 1.6 second cycle.
        const engine::Vector3 rest = c->mFishRootInitPos;
        engine::DOLocalMoveY(root, rest.y + 0.12f, 0.3f).OnComplete([r = c->mFishPosRoot, rest] {
            if (engine::Transform* t = r.Get()) engine::DOLocalMoveY(t, rest.y, 0.3f);
        });
        if (num == 2) c->SpinNet();
        co_await engine::Wait::Seconds(1.6);
    }
}

void UnlockFishController::RandomFishAnimWhenLongTimeNoOperate() {
    if (!mIsShow || PlayingClip() > 0) return;
    if (!idleSubscribed_) {
        idleSubscribed_ = true;
        // Registered under the flag's address rather than the cage's, so that RemoveOwner can drop
        // this listener alone.
        M::AddListener<>(
            kOperateInGame, [this] { ResetLongTimeNoOperateFlag(); }, &idleSubscribed_);
    }
    const AnimController* group = Pick(reactions_.longTimeAnims, "idle");
    if (!group) return;
    // An older model takes the first idle group in place of "sleep". The hint test below then
    // looks at the replacement's name, not at the group first drawn.
    if (!IsNewModel() && group->name == "sleep") group = &reactions_.longTimeAnims.front();
    RunGroup(*group);
    if (ClientManager::Instance().mGameEventData.completeDeals > 0 && group->name != "sleep")
        M::Broadcast("FishSayHint");
}

void UnlockFishController::ResetLongTimeNoOperateFlag() {
    auto* clips = Clips();
    // Only a looping idle clip is cut short here; one that plays once goes back to rest through
    // ReturnToRest.
    if (clips && clips->playingState() && clips->playingState()->loop && PlayingClip() != 0) {
        clips->Play(0, 0.2f);
        clips->SetSpeed(animMoveSpeed);
    }
    // The listener lasts until the first move after a pause; the next long pause adds it again.
    if (idleSubscribed_) {
        idleSubscribed_ = false;
        M::RemoveOwner(&idleSubscribed_);
    }
}

/*
 * Runs the home cage: builds it from sprites, puts the fish named by UnlockFishMananger's
 * curSaveID in it, lets that fish react to game messages and plays its rescue. Control comes in
 * through Messenger: Init places the cage, Show fills it, and OpenCage starts the Rescue routine,
 * which ends in HandOver giving the model to the tank. Listeners tied to reactions live only while
 * the cage is enabled, while those that show or rescue the fish also work when it is hidden.
 * mIsShow and fishState decide which requests are taken. The routines outlive single frames, so
 * they hold weak references and look them up again after waiting.
 */
#include "collection/UnlockFishController.h"

#include <cmath>

#include "collection/UnlockFishMananger.h"
#include "aquarium/FishBase.h"
#include "data/LayerDefine.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/ChatItem.h"
#include "effects/HelperTips.h"
#include "effects/HelperVisuals.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/fx/ClipPlayer.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"

using engine::Vector3;
using M = engine::Messenger;

namespace {

constexpr const char* kSheet = "Fish/Cage";
// The caged fish's invitation to play, when the player has left home idle.
constexpr const char* kInvitation = "Let's play a deal!";
// Held weakly, so once the cage is destroyed this reads null and CreateInScene builds a new one
// instead of returning a dead pointer.
engine::WeakRef<UnlockFishController> current;

// The cage's size in the tank, in world units, and the caged fish's scale in it.
constexpr float kCageSize = 1.15f;
constexpr float kFishScale = 0.62f;
// The model's turn inside its root: seen from the side, facing into the tank.
constexpr float kFishYaw = -135;

// The sprite is centred on its parent and moved only in depth; one size serves as width and
// height, so the cage's parts overlay each other exactly.
engine::SpriteRenderer* AddSprite(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                  float z, float size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({0, 0, z});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteRef{kSheet, sprite};
    r->size = {size, size};
    return r;
}

// Started without an owner, so the weak net reference is what ends it when the cage goes away.
// Five turns of 0.07 seconds take about 0.35 seconds, and the last angle is 0, which leaves the
// net upright.
engine::Routine HitLater(engine::WeakRef<engine::Transform> net) {
    co_await engine::Wait::Seconds(0.15);
    engine::Transform* t = net.Get();
    if (!t) co_return;
    engine::AudioManager::Get().PlaySound("FishHitCage");
    // A short shudder of the net.
    for (float angle : {7.0f, -6.0f, 4.0f, -2.0f, 0.0f}) {
        // t was fetched before the waits, so the reference is tested again before each use of it.
        if (!net.Get()) co_return;
        engine::DOLocalRotate(t, {0, 0, angle}, 0.07f);
        co_await engine::Wait::Seconds(0.07);
    }
}

// Plays the clips one after another; ends early when the model goes away.
engine::Routine PlayAnimList(engine::WeakRef<engine::GameObject> model, std::vector<int> clips) {
    co_await engine::Wait::EndOfFrame();
    for (int clip : clips) {
        engine::GameObject* go = model.Get();
        auto* player = go ? go->GetComponent<engine::ClipPlayer>() : nullptr;
        if (!player) co_return;
        // Clip numbers come from fixed lists, while models differ in how many clips they have.
        // With 6 clips, the list {5, 12} plays 5 and skips 12.
        if (clip >= static_cast<int>(player->clips.size())) continue;
        player->Play(clip, 0.2f);
        co_await engine::Wait::Seconds(player->ClipLength(clip));
    }
    // Back to the resting clip 0, which CheckFishDoingAnim counts as doing nothing.
    if (engine::GameObject* go = model.Get())
        if (auto* player = go->GetComponent<engine::ClipPlayer>()) player->Play(0, 0.2f);
}

}  // namespace

// Rescue picks a line with an index taken modulo 5, so the number of lines here and that 5 have to
// change together.
const std::vector<std::string>& UnlockFishController::SpeakList() {
    static const std::vector<std::string> lines = {"hello! It's so cool here! So bright and spacious...",
                                                   "Ta-da-a-a! I love here!", "Woohoo! I'm finally here! Hello-o-o!",
                                                   "I'm so lucky!", "Thank you for helping!"};
    return lines;
}

UnlockFishController* UnlockFishController::Current() { return current.Get(); }

// The cage and the effects node are siblings under one holder. Hiding or scaling the cage
// therefore leaves the effects node alone, and the holder is also where a freed model is moved
// before the cage is hidden.
UnlockFishController* UnlockFishController::CreateInScene() {
    if (UnlockFishController* c = current.Get()) return c;
    engine::GameObject* holder = engine::GameObject::Create("UnlockFishPart");
    engine::GameObject* cage = engine::GameObject::Create("UnlockFish", holder->transform());
    engine::GameObject::Create("FishPartEffects", holder->transform());
    auto* c = cage->AddComponent<UnlockFishController>();
    current = c;
    return c;
}

void UnlockFishController::Awake() {
    Build();
    // If the text can't be loaded, reactions_ simply keeps the value it had.
    if (auto text = engine::Resources::LoadText("Data/UnlockFishReactions"))
        reactions_ = CagedFishReactions::Parse(*text, "Data/UnlockFishReactions");
    // These two stay heard while the cage is hidden: they are what brings it back.
    M::AddListener<bool>(
        "HideUnlockFish", [this](bool in) { Show(in); }, &inited_);
    // The address of inited_ serves as an owner tag, not as data. It differs from this, so the
    // RemoveOwner(this) in OnDisable leaves these listeners in place.
    M::AddListener<bool>(
        "NextFishUpdateFinished", [this](bool in) { Show(in); }, &inited_);
    M::AddListener<engine::Transform*>(
        "InitUnlockFish", [this](engine::Transform* button) { Init(button); }, &inited_);
    // The rescue is heard while hidden too: with no cage on show the freed fish still
    // reaches the tank (a fish whose model is missing swims in without one).
    M::AddListener<>(
        "UnlockFish", [this] { OpenCage(); }, &inited_);
}

// All of these are registered under this and dropped together in OnDisable, so showing the cage
// again does not register them twice.
void UnlockFishController::OnEnable() {
    M::AddListener<>(
        "UseKey", [this] { UseKey(); }, this);
    M::AddListener<>(
        "ClickUnlockFish", [this] { FishHitCage(); }, this);
    M::AddListener<>(
        "CheckFishDoingAnim", [this] { CheckFishDoingAnim(); }, this);
    M::AddListener<bool>(
        "ResetUnlockFishAnim", [this](bool force) { ResetFishAnim(force); }, this);
    M::AddListener<>(
        "HomeUIHide", [this] { ResetFishAnim(true); }, this);
    // Type 2 ignores the text that was sent and speaks the invitation; other types speak the text
    // as given.
    M::AddListener<std::string, int>(
        "FishSpeakInGame",
        [this](const std::string& str, int type) { ShowSpeakFrame(type == 2 ? std::string(kInvitation) : str); }, this);
    M::AddListener<int>(
        "FishDoAnim",
        [this](int clip) {
            // Refused during the pop-in and the rescue, when fishState is not Imprison, so that a
            // requested clip does not cut into either.
            if (mIsShow && fishState == FishState::Imprison) PlayClipThenRest(clip);
        },
        this);
    M::AddListener<int>(
        "FishShowEmoji", [this](int memeID) { ShowMemeFrame(memeID); }, this);
    M::AddListener<>(
        "FishShowEmojiWhenGetKey", [this] { RandomShowFishMemeWhenGetKey(); }, this);
    M::AddListener<>(
        "PlayCombo", [this] { RandomFishAnimWhenCombo(); }, this);
    M::AddListener<>(
        "GameWinAutoCard", [this] { RandomFishAnimWhenGameWin(); }, this);
    M::AddListener<>(
        "LongTimeNoOperateInGame", [this] { RandomFishAnimWhenLongTimeNoOperate(); }, this);
    M::AddListener<>(
        "GameUIShow", [this] { stopWinInternalAnim = false; }, this);
    M::AddListener<>(
        "GameUIHide",
        [this] {
            stopWinInternalAnim = true;
            ResetFishAnim(true);
        },
        this);
}

void UnlockFishController::OnDisable() {
    M::RemoveOwner(this);
    ResetLongTimeNoOperateFlag();
}

// The listeners capture a bare this, so every owner tag has to be cleared here; one left behind
// would be called on a destroyed object.
void UnlockFishController::OnDestroy() {
    M::RemoveOwner(this);
    M::RemoveOwner(&inited_);
    M::RemoveOwner(&idleSubscribed_);
    M::RemoveOwner(&cheerArmed_);
}

// Depth makes the cage look solid: the back is at 0.35, the fish root at 0, the net at -0.3 and
// the front at -0.35, so the fish sits between them. Net and front share the Net node and shudder
// together, while the back stays still.
void UnlockFishController::Build() {
    engine::Transform* t = transform();
    mBack = AddSprite(t, "Back", "cage_back", 0.35f, kCageSize);
    engine::GameObject* fishRoot = engine::GameObject::Create("FishRoot", t);
    fishRoot->transform()->SetLocalPosition({0, -0.05f, 0});
    engine::GameObject* fish = engine::GameObject::Create("Fish", fishRoot->transform());
    mFishPosRoot = fishRoot->transform();
    mFishPos = fish->transform();
    engine::GameObject* net = engine::GameObject::Create("Net", t);
    mNet = net->transform();
    mNetSprite = AddSprite(net->transform(), "NetMesh", "cage_net", -0.3f, kCageSize);
    mFront = AddSprite(net->transform(), "Front", "cage_front", -0.35f, kCageSize);
    engine::GameObject* shadow = engine::GameObject::Create("Shadow", t);
    shadow->transform()->SetLocalPosition({0, -kCageSize * 0.42f, 0.1f});
    shadow->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* s = shadow->AddComponent<engine::SpriteRenderer>();
    s->sprite = engine::SpriteRef{"Fish/Sprites", "shadow"};
    s->size = {kCageSize * 1.1f, kCageSize * 0.4f};
    mShadow = s;
    // Recorded before anything moves the root. The rescue path carries the root out of the cage,
    // and DoReset uses this value to bring it back for the next fish.
    mFishRootInitPos = fishRoot->transform()->localPosition();
    // Done after the parts are created, so that it covers them. The fish model comes later and
    // gets its layer in Show.
    Helper::SetLayerToAll(t, Define::Get().FishLayer);
    gameObject()->SetActive(false);
}

void UnlockFishController::Init(engine::Transform* btnTrans) {
    engine::Transform* t = transform();
    // The same screen ratio and width rule as the corner pose in GameFishUnlock::Init. The two
    // cages take each other's place, so changing one alone would make the cage jump or change size
    // at the switch.
    const Vector3 at = Helper::Get3DPosByScreenRatio({0.65f, -0.35f});
    t->SetPosition(at);
    const float wide = Helper::IsWidthFit() ? 0.75f : 1.0f;
    t->SetLocalScale({wide, wide, wide});
    mInitTrans = t->localPosition();
    // The effects node is a sibling of the cage and does not follow it, so it has to be placed
    // separately.
    if (engine::Transform* fx = t->parent() ? t->parent()->Find("FishPartEffects") : nullptr) fx->SetPosition(at);
    mBtnTrans = btnTrans;
    inited_ = true;
    Hide();
}

// Null when there is no model and also when the model has no ClipPlayer, so callers test the
// result before using it.
engine::ClipPlayer* UnlockFishController::Clips() const {
    engine::GameObject* model = mFishPrefab.Get();
    return model ? model->GetComponent<engine::ClipPlayer>() : nullptr;
}

// Loads the fish to be saved next and makes it ready. fishState goes to NONE first and reaches
// Imprison only when the cage is in place, so hits and clip requests are ignored in between. With
// doInAnim the cage pops in over half a second; without it the fish is ready at once.
void UnlockFishController::Show(bool doInAnim) {
    fishState = FishState::NONE;
    saved = false;
    UnlockFishMananger& model = UnlockFishMananger::Instance();
    const int id = model.curSaveID;
    // Both -1 and 0 stand for no fish to show; no model is made for them.
    if (id == -1 || id == 0) {
        mIsShow = false;
        return;
    }
    const FishInfo* info = DataManager::Instance().GetFishInfo(id);
    // The old model goes before the new one is made under the same parent, so two fish do not
    // share the cage. A rescued fish is not hit by this, because HandOver has already cleared
    // mFishPrefab.
    if (engine::GameObject* old = mFishPrefab.Get()) engine::GameObject::DestroyImmediate(old);
    mFishPrefab = nullptr;
    engine::GameObject* fishModel =
        info && FishBase::modelMaker ? FishBase::modelMaker(*info, mFishPos.Get()) : nullptr;
    // With mIsShow false, a later rescue of this fish goes through FreeWithoutCage, so a missing
    // model does not block the player from getting it.
    if (!fishModel) {
        engine::Log::Error("UnlockFish: the caged fish ", id, " has no ", info ? "model" : "fish-table row",
                           "; the cage stays hidden");
        mIsShow = false;
        Hide();
        return;
    }
    mFishPrefab = fishModel;
    fishModel->transform()->SetLocalPosition({0, 0, 0});
    Helper::SetLayerToAll(fishModel->transform(), Define::Get().FishLayer);
    gameObject()->SetActive(true);
    mIsShow = true;
    // Has to follow the assignment of mFishPrefab, since it starts the resting clip through
    // Clips().
    DoReset();
    // More than 5 clips means that clip 5 exists: a model with 6 counts as new, one with 5 does
    // not. Rescue uses this to choose between a clip list and a plain wait.
    model.isNewModel = Clips() && Clips()->clips.size() > 5;
    if (doInAnim) {
        engine::AudioManager::Get().PlaySound("012_cage_in");
        model.shouldUpdateKeyProgress = true;
        engine::Transform* t = transform();
        t->SetLocalScale({0.01f, 0.01f, 0.01f});
        // The scale the pop ends on follows the same rule as in Init, so the cage settles at its
        // normal size.
        const float wide = Helper::IsWidthFit() ? 0.75f : 1.0f;
        engine::WeakRef<UnlockFishController> self(this);
        // The fish becomes Imprison only when the pop has finished. The broadcast stands outside
        // the check, so it goes out even if the cage is gone by then.
        engine::DOScale(t, wide, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([self] {
            if (auto* c = self.Get()) c->fishState = FishState::Imprison;
            M::Broadcast("NextFishPrefabUpdateFinished");
        });
    } else {
        fishState = FishState::Imprison;
    }
}

void UnlockFishController::DoReset() {
    if (engine::Transform* net = mNet.Get()) {
        net->SetLocalPosition({0, 0, 0});
        net->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
        net->gameObject()->SetActive(true);
    }
    if (engine::Transform* root = mFishPosRoot.Get()) {
        // A tween still running would go on writing to the root and undo the pose set below.
        engine::DOKill(root);
        root->SetLocalPosition(mFishRootInitPos);
        root->SetLocalScale({kFishScale, kFishScale, kFishScale});
        root->SetLocalRotation(engine::Quaternion::Euler(0, 45, 0));
    }
    if (engine::Transform* fish = mFishPos.Get()) {
        engine::DOKill(fish);
        // This turn adds to the root's 45 degrees about the same axis: 45 - 135 = -90, the side
        // view facing left.
        fish->SetLocalRotation(engine::Quaternion::Euler(0, kFishYaw, 0));
    }
    if (auto* clips = Clips()) {
        clips->Play(0);
        clips->SetSpeed(animMoveSpeed);
    }
    if (auto* back = mBack.Get()) back->gameObject()->SetActive(true);
    SetNetAlpha(1);
}

// Fades the cage without touching the fish. The shadow's full opacity is about 0.25, so it is
// scaled rather than set: an alpha of 0.5 gives it about 0.125.
void UnlockFishController::SetNetAlpha(float alpha) {
    for (auto* r : {mNetSprite.Get(), mFront.Get(), mBack.Get()})
        if (r) r->color = {1, 1, 1, alpha};
    if (auto* s = mShadow.Get()) s->color = {0, 0, 0, 0.2509804f * alpha};
}

// Restores full opacity because a rescue has faded the cage to 0. mIsShow is left as it was, so on
// its own it does not tell whether the cage can be seen.
void UnlockFishController::Hide() {
    SetNetAlpha(1);
    gameObject()->SetActive(false);
}

// Returns the fish to rest: the emoji goes, waiting steps are cancelled through the two counters,
// and clip 0 blends in. The argument has no effect. During a rescue the clip runs at normal speed,
// otherwise at the slow caged speed.
void UnlockFishController::ResetFishAnim(bool /*force*/) {
    HideMemeFrame();
    ++reactionRun_;  // steps still waiting are dropped
    ++clipToken_;
    if (auto* clips = Clips()) {
        clips->Play(0, 0.2f);
        clips->SetSpeed(fishState == FishState::Save ? 1 : animMoveSpeed);
    }
    if (engine::Transform* net = mNet.Get()) net->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
}

void UnlockFishController::UseKey() {
    ResetFishAnim(false);
    // Set after the reset, which writes the slow speed itself and would overwrite this one.
    if (auto* clips = Clips()) clips->SetSpeed(2);
}

void UnlockFishController::FishHitCage() {
    if (!mIsShow || fishState != FishState::Imprison) return;
    engine::Routines::Start(nullptr, HitLater(mNet));
}

// Answers through the shared model instead of a return value: fishIsDoingAnim is raised first and
// lowered only if the fish is caged, silent, without an emoji and resting. A fish with no clips,
// none playing, or clip 0 playing counts as resting.
void UnlockFishController::CheckFishDoingAnim() {
    UnlockFishMananger& model = UnlockFishMananger::Instance();
    model.fishIsDoingAnim = true;
    auto* clips = Clips();
    const bool resting = !clips || !clips->isPlaying() || clips->playingState()->index == 0;
    if (fishState == FishState::Imprison && !speaking_ && ShownMeme() == 0 && resting) model.fishIsDoingAnim = false;
}

std::vector<Vector3> UnlockFishController::InitPath() const {
    // Up and to the left, out into the open water in front of the school.
    std::vector<Vector3> path;
    // The x ratios fall from 0.5 to -0.15, leading left from the cage at 0.65. The start is not
    // included; Rescue adds the fish's position at that moment.
    for (engine::Vector2 r : {engine::Vector2{0.5f, -0.12f}, {0.2f, 0.02f}, {-0.15f, 0.08f}}) {
        Vector3 p = Helper::Get3DPosByScreenRatio(r);
        if (Helper::IsFringeFit()) p.y *= Helper::GetFringeFitPer();
        path.push_back(p);
    }
    return path;
}

void UnlockFishController::ShowSpeakFrame(const std::string& str) {
    if (!mIsShow) return;
    mContent = str;
    GameController& gc = GameController::Instance();
    auto* rect = gc.BehaviorPart.Get() ? dynamic_cast<engine::RectTransform*>(gc.BehaviorPart->transform()) : nullptr;
    engine::Transform* root = mFishPosRoot.Get();
    // Without a root or a UI rect the bubble falls back to the middle of the rect's coordinates,
    // raised by the offset below.
    engine::Vector2 at = root && rect ? Helper::GetLocalUIPosByWorldPos(root->position(), rect) : engine::Vector2{};
    const float above = fishState == FishState::Save ? 120 : 110;
    // The bubble stands toward the middle of the screen, so that it never leaves it.
    const float rightEdge = rect ? rect->rect().width / 2 : 540;
    // Keeps 300 units free to the right of the bubble's position. With a width of 1080 the edge is
    // 540, so an x of 400 becomes 240; an x of 100 stays.
    at.x = std::min(at.x, rightEdge - 300);
    speaking_ = true;
    engine::WeakRef<UnlockFishController> self(this);
    // speaking_ is raised before the bubble is made and lowered by its callback. If no bubble is
    // made that callback can't be counted on, so the flag is lowered here; otherwise the fish
    // would be reported busy from then on.
    if (!Helper::CreateChatFrame(str, {at.x, at.y + above, 0}, 2.5f, nullptr, [self] {
            if (auto* c = self.Get()) c->speaking_ = false;
            M::Broadcast("FishSpeakOver");
        }))
        speaking_ = false;
}

void UnlockFishController::OpenCage() {
    UnlockFishMananger& model = UnlockFishMananger::Instance();
    // mIsShow can stay true after Hide, as when the game screen's cage replaces this one, so the
    // active state is tested too. Without a visible cage and a model there is nothing to animate.
    if (!mIsShow || !gameObject()->activeInHierarchy() || !mFishPrefab.Get()) {
        FreeWithoutCage();
        return;
    }
    (void)model;
    fishState = FishState::Save;
    saved = true;
    // Sent after the state changes, so listeners that look at the cage already see it in Save.
    M::Broadcast("SaveFishStart");
    ++rescueRun_;
    engine::Routines::Start(nullptr, Rescue(engine::WeakRef<UnlockFishController>(this)));
}

void UnlockFishController::FreeWithoutCage() {
    UnlockFishMananger& model = UnlockFishMananger::Instance();
    // With no fish to save nothing is created, and SaveFishFinished is not sent either.
    if (model.curSaveID == -1) return;
    engine::Log::Info("UnlockFish: no cage on show; fish ", model.curSaveID, " is handed to the tank as it is");
    // An empty stand-in for the model, where the cage stands: the tank makes the fish
    // swim from there at once, as it does with a model from the cage.
    engine::GameObject* standIn =
        engine::GameObject::Create("fish" + std::to_string(model.curSaveID), transform()->parent());
    standIn->transform()->SetPosition(transform()->position());
    Helper::HideTouchMask();
    ClientManager::Instance().CreateFishByID(model.curSaveID, model.fishData, standIn);
    M::Broadcast("SaveFishFinished");
}

// Ends the rescue. The cage's reference is cleared first, so the next Show can't destroy a fish
// that now belongs to the tank; SaveFishFinished goes last, once the fish has been passed on.
void UnlockFishController::HandOver() {
    UnlockFishMananger& model = UnlockFishMananger::Instance();
    engine::GameObject* fish = mFishPrefab.Get();
    mFishPrefab = nullptr;
    // The model leaves the cage before the cage is hidden; the tank takes it from here.
    if (fish) fish->transform()->SetParent(transform()->parent(), true);
    Hide();
    ClientManager::Instance().CreateFishByID(model.curSaveID, model.fishData, fish);
    Helper::HideTouchMask();
    M::Broadcast("SaveFishFinished");
}

// The rescue from start to end: a bubble effect and sound, 0.1 seconds of waiting, the swim
// lasting pathTweenTime, a 0.15 second turn, the thanks, then HandOver. It is static and takes the
// cage by weak reference, so destroying the cage midway just ends it.
engine::Routine UnlockFishController::Rescue(engine::WeakRef<UnlockFishController> cage) {
    // The key turns in the lock.
    if (UnlockFishController* c = cage.Get())
        Helper::CreateEffect("effects_fishbubble2", c->transform(),
                             c->transform()->position() + Vector3{0, -0.15f, -0.4f}, 1);
    engine::AudioManager::Get().PlaySound("OpenTheCage");
    co_await engine::Wait::Seconds(0.1);
    UnlockFishController* c = cage.Get();
    if (!c) co_return;
    engine::Transform* root = c->mFishPosRoot.Get();
    if (auto* clips = c->Clips()) {
        // clips is a plain pointer to a component on the model, so both tween callbacks check that
        // the model is alive before using it.
        engine::WeakRef<engine::GameObject> model(c->mFishPrefab.Get());
        engine::Tween::To([model, clips] { return model.Get() ? clips->speed() : 1.0f; },
                          [model, clips](float v) {
                              if (model.Get()) clips->SetSpeed(v);
                          },
                          1.0f, 0.5f);
    }
    // The net and the cage fade out together, and the fish swims out along its path.
    engine::Routines::Start(nullptr, [](engine::WeakRef<UnlockFishController> cage) -> engine::Routine {
        // Runs beside the swim rather than before it: the fade starts after 0.2 seconds and is
        // over at about 0.7. The cage is passed as a parameter, not captured, because parameters
        // are copied into the coroutine while the temporary lambda is gone after the call.
        co_await engine::Wait::Seconds(0.2);
        UnlockFishController* c = cage.Get();
        if (!c) co_return;
        if (engine::Transform* root = c->mFishPosRoot.Get())
            Helper::CreateEffect("effects_fishlove1", root, root->position() + Vector3{0, 0.2f, -0.1f}, 3);
        engine::Tween::To([] { return 1.0f; },
                          [cage](float a) {
                              if (auto* c = cage.Get()) c->SetNetAlpha(a);
                          },
                          0.0f, 0.5f);
    }(cage));
    const std::vector<Vector3> path = c->InitPath();
    engine::AudioManager::Get().PlaySound("FishSwimming");
    if (root && !path.empty()) {
        std::vector<Vector3> points = path;
        // The curve begins where the fish is now, so it leaves from inside the cage without a
        // jump.
        points.insert(points.begin(), root->position());
        engine::DOPath(root, points, c->pathTweenTime, engine::PathType::CatmullRom, 10)
            .SetEase(engine::Ease::InOutSine);
    }
    // Facing along the way, and the clip slowing from 2 to 0.5 as it goes.
    Vector3 last = root ? root->position() : Vector3{};
    // Runs for the same time as the path tween, which moves the root; this loop only reads the
    // movement to set facing and clip speed.
    for (float t = 0; t < c->pathTweenTime;) {
        co_await engine::Wait::NextFrame();
        c = cage.Get();
        // root was fetched before the waits; testing mFishPosRoot each frame is what allows the
        // plain pointer to be used below.
        if (!c || !c->mFishPosRoot.Get()) co_return;
        t += engine::Time::deltaTime();
        const Vector3 now = root->position();
        const Vector3 step = now - last;
        // Seen from the side while it swims: it faces the way it goes across the tank.
        if (std::fabs(step.x) > 1e-4f) {
            const float yaw = step.x < 0 ? -90.0f : 90.0f;
            // Takes the model's inner turn out again, so that the fish itself ends up at yaw.
            // Going left, the root gets -90 + 135 = 45 and the fish faces -90; going right, it
            // gets 225 and the fish faces 90. Steps of 0.0001 or less keep the last facing.
            root->SetRotation(engine::Quaternion::Euler(0, yaw - kFishYaw, 0));
        }
        last = now;
        // At 1 second the speed is 1.5, at 3 seconds 0.5, and it goes no lower on a longer path.
        if (auto* clips = c->Clips()) clips->SetSpeed(std::max(0.5f, 2 - 0.5f * t));
    }
    engine::DORotate(root, {0, 0, 0}, 0.15f);
    co_await engine::Wait::Seconds(0.15);
    c = cage.Get();
    if (!c) co_return;
    // The fish says thank you.
    c->fishSayThanksWhenSaveSpeakIndex = (c->fishSayThanksWhenSaveSpeakIndex + 1) % 5;
    // The line index moves on before it is used, going from 4 back to 0, so successive rescues
    // speak different lines.
    c->ShowSpeakFrame(SpeakList()[static_cast<std::size_t>(c->fishSayThanksWhenSaveSpeakIndex)]);
    if (UnlockFishMananger::Instance().isNewModel) {
        static const std::vector<std::vector<int>> lists = {{5, 12}, {6, 8}, {5, 6}};
        // Unlike the line index, this one is used first and moved on afterwards, cycling 0, 1, 2,
        // 0.
        const std::vector<int>& clips = lists[static_cast<std::size_t>(c->fishSayThanksWhenSaveIndex)];
        c->fishSayThanksWhenSaveIndex = (c->fishSayThanksWhenSaveIndex + 1) % 3;
        const engine::RoutineId list = engine::Routines::Start(nullptr, PlayAnimList(c->mFishPrefab, clips));
        // The model must stay in the cage until its clips are done. If it disappears, PlayAnimList
        // ends early and this wait ends with it.
        co_await engine::Wait::Until([list] { return !engine::Routines::IsRunning(list); });
    } else {
        // As long as the speech bubble is set to stay, so the handover does not come while the
        // fish is still speaking.
        co_await engine::Wait::Seconds(2.5);
    }
    if (UnlockFishController* done = cage.Get()) done->HandOver();
}

// Sometimes lets the fish cheer for a key, less often each time. Until the first-fish guide is
// finished it returns early and leaves the rate as it is.
void UnlockFishController::RandomShowFishMemeWhenGetKey() {
    ClientManager& client = ClientManager::Instance();
    if (client.guideData.firstFishFree != Assets::Scripts::Guide::Data::GuideState::FINISHED) return;
    UnlockFishMananger& model = UnlockFishMananger::Instance();
    const int rate = model.GetFishActiveWhenGetKeyRate();
    // cheerArmed_ prevents a second listener while one cheer is still waiting, so several keys in
    // a row give a single cheer.
    if (engine::Random::Range(0, 100) < rate && !cheerArmed_) {
        cheerArmed_ = true;
        M::AddListener<>(
            "PopUIFinished", [this] { RandomMemeFrameWhenGetKey(); }, &cheerArmed_);
    }
    // The rate drops from 100 to 80, 50 and then 30, where it stays. It drops whether or not a
    // cheer was armed, and any other value also becomes 30.
    model.SetFishActiveWhenGetKeyRate(rate == 100 ? 80 : rate == 80 ? 50 : 30);
}

void UnlockFishController::RandomMemeFrameWhenGetKey() {
    // The cheer happens once: its listener has its own owner tag, so it can be removed without
    // touching the others, and clearing the flag lets the next key arm it again.
    M::RemoveOwner(&cheerArmed_);
    cheerArmed_ = false;
    M::Broadcast("FishSpeakWhenGetKey");
    // A cheering emoji: happy, in love or cheering with stars.
    ShowMemeFrame(engine::Random::Range(4, 7));
}

#include "collection/GameFishUnlock.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "aquarium/FishBase.h"
#include "collection/UnlockFishController.h"
#include "data/GameEvent.h"
#include "data/LayerDefine.h"
#include "data/records/ClientManager.h"
#include "data/tables/AquariumInfo.h"
#include "data/tables/DataManager.h"
#include "effects/ChatItem.h"
#include "effects/HelperVisuals.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/fx/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"

using Assets::Scripts::Utilities::Event::GameEvent;
using engine::Vector3;
using M = engine::Messenger;

namespace {

constexpr const char* kSheet = "Fish/Cage";
// The first fish to be freed; the game-screen cage always holds it.
constexpr int kFirstFish = 1;
engine::WeakRef<GameFishUnlock> current;

// The cage's size in world units, as the home cage's, and the caged fish's scale in it.
constexpr float kCageSize = 1.15f;
constexpr float kFishScale = 0.62f;
constexpr float kFishYaw = -135;
// In the intro the cage stands in the middle of the tank this many times its corner size.
constexpr float kIntroScale = 1.9f;
// The padlock on the front bars, in the cage's local space.
const Vector3 kLockAt{0, -kCageSize * 0.16f, -0.45f};

engine::SpriteRenderer* AddSprite(engine::Transform* parent, const std::string& name, const std::string& sheet,
                                  const std::string& sprite, Vector3 at, float w, float h) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteRef{sheet, sprite};
    r->size = {w, h};
    return r;
}

// Seconds the screen takes to darken for the cage's move into the corner, and to clear.
constexpr float kMaskFadeIn = 1;
constexpr float kMaskFadeOut = 0.3f;

// The how-to-play panel is up over the table.
bool RulesOnShow() {
    UIBase* rules = UIManager::Instance().GetUI(UIPanelType::HowToPlay, false);
    return rules && rules->gameObject()->activeInHierarchy();
}

bool FirstDealWon() { return ClientManager::Instance().mGameEventData.completeDeals > 0; }

}  // namespace

const std::string& GameFishUnlock::HelpLine() {
    static const std::string line = "Help me! Win to get the key!";
    return line;
}

GameFishUnlock* GameFishUnlock::Current() { return current.Get(); }

GameFishUnlock* GameFishUnlock::CreateInScene() {
    if (GameFishUnlock* c = current.Get()) return c;
    engine::GameObject* holder = engine::GameObject::Create("GameFishUnlockPart");
    engine::GameObject* cage = engine::GameObject::Create("GameFishUnlock", holder->transform());
    auto* c = cage->AddComponent<GameFishUnlock>();
    current = c;
    return c;
}

void GameFishUnlock::Awake() { Build(); }

void GameFishUnlock::OnDestroy() { ++run_; }

void GameFishUnlock::Build() {
    engine::Transform* t = transform();
    mBack = AddSprite(t, "Back", kSheet, "cage_back", {0, 0, 0.35f}, kCageSize, kCageSize);
    engine::GameObject* fishRoot = engine::GameObject::Create("FishRoot", t);
    fishRoot->transform()->SetLocalPosition({0, -0.05f, 0});
    engine::GameObject* fish = engine::GameObject::Create("Fish", fishRoot->transform());
    mFishPosRoot = fishRoot->transform();
    mFishPos = fish->transform();
    mFishRootInitPos = fishRoot->transform()->localPosition();
    engine::GameObject* net = engine::GameObject::Create("Net", t);
    mNet = net->transform();
    mNetSprite = AddSprite(net->transform(), "NetMesh", kSheet, "cage_net", {0, 0, -0.3f}, kCageSize, kCageSize);
    mFront = AddSprite(net->transform(), "Front", kSheet, "cage_front", {0, 0, -0.35f}, kCageSize, kCageSize);
    engine::GameObject* lock = engine::GameObject::Create("KeyHole", t);
    lock->transform()->SetLocalPosition(kLockAt);
    mLock = lock->transform();
    // The light behind the cage in the intro: a soft glow.
    mLight =
        AddSprite(t, "Light", "Fish/Sprites", "shadow", {0, 0, 0.5f}, kCageSize * 1.8f, kCageSize * 1.8f)->gameObject();
    if (auto* glow = mLight->GetComponent<engine::SpriteRenderer>()) glow->color = {1, 0.95f, 0.7f, 0.45f};
    engine::GameObject* shadow = engine::GameObject::Create("Shadow", t);
    shadow->transform()->SetLocalPosition({0, -kCageSize * 0.42f, 0.1f});
    shadow->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* s = shadow->AddComponent<engine::SpriteRenderer>();
    s->sprite = engine::SpriteRef{"Fish/Sprites", "shadow"};
    s->size = {kCageSize * 1.1f, kCageSize * 0.4f};
    mShadow = s;
    // The key flies in the cage's holder, so that the cage's scale does not shrink it.
    engine::Transform* keyParent = t->parent() ? t->parent() : t;
    mKey = AddSprite(keyParent, "Key", kSheet, "cage_key", {}, 0.55f, 0.55f)->transform();
    mKey->gameObject()->SetActive(false);
    Helper::SetLayerToAll(keyParent, Define::Get().FishLayer);
    gameObject()->SetActive(false);
}

void GameFishUnlock::Init(engine::Transform* btnTrans) {
    // Small, the cage stands where the home cage stands, at the home cage's size.
    cornerPos_ = Helper::Get3DPosByScreenRatio({0.65f, -0.35f});
    cornerScale_ = Helper::IsWidthFit() ? 0.75f : 1.0f;
    // Big, in the middle of the tank, a little above the centre.
    centrePos_ = Helper::Get3DPosByScreenRatio({0, 0.12f});
    centreScale_ = cornerScale_ * kIntroScale;
    mBtnTrans = btnTrans;
    HideNow();
}

engine::ClipPlayer* GameFishUnlock::Clips() const {
    engine::GameObject* model = mFishPrefab.Get();
    return model ? model->GetComponent<engine::ClipPlayer>() : nullptr;
}

bool GameFishUnlock::LoadFish() {
    if (mFishPrefab.Get()) return true;
    const FishInfo* info = DataManager::Instance().GetFishInfo(kFirstFish);
    engine::GameObject* model = info && FishBase::modelMaker ? FishBase::modelMaker(*info, mFishPos.Get()) : nullptr;
    if (!model) {
        engine::Log::Error("GameFishUnlock: the first fish has no ", info ? "model" : "fish-table row",
                           "; the first deal is dealt without its cage");
        return false;
    }
    model->transform()->SetLocalPosition({0, 0, 0});
    Helper::SetLayerToAll(model->transform(), Define::Get().FishLayer);
    mFishPrefab = model;
    return true;
}

bool GameFishUnlock::Show() {
    if (FirstDealWon()) {
        mIsShow = false;
        return false;
    }
    if (!LoadFish()) {
        mIsShow = false;
        HideNow();
        return false;
    }
    const int run = ++run_;
    mIsShow = true;
    gameObject()->SetActive(true);
    SetCageAlpha(1);
    if (engine::Transform* net = mNet.Get()) net->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
    if (engine::Transform* root = mFishPosRoot.Get()) {
        engine::DOKill(root);
        root->SetLocalPosition(mFishRootInitPos);
        root->SetLocalScale({kFishScale, kFishScale, kFishScale});
        root->SetLocalRotation(engine::Quaternion::Euler(0, 45, 0));
    }
    if (engine::Transform* fish = mFishPos.Get()) fish->SetLocalRotation(engine::Quaternion::Euler(0, kFishYaw, 0));
    const FishInfo* info = DataManager::Instance().GetFishInfo(kFirstFish);
    const bool intro = info && info->fishType == FishTypeConst::Normal;
    if (!intro) {
        CornerPose();
        stage_ = Stage::Corner;
        return true;
    }
    // The home cage gives way while this one is on show.
    if (UnlockFishController* home = UnlockFishController::Current()) home->Hide();
    engine::DOKill(transform());
    transform()->SetPosition(centrePos_);
    transform()->SetLocalScale({centreScale_, centreScale_, centreScale_});
    if (engine::GameObject* light = mLight.Get()) light->SetActive(true);
    if (auto* clips = Clips()) {
        clips->Play(0);
        clips->SetSpeed(1);
    }
    stage_ = Stage::Intro;
    engine::Routines::Start(nullptr, Intro(engine::WeakRef<GameFishUnlock>(this), run));
    return true;
}

void GameFishUnlock::CornerPose() {
    engine::DOKill(transform());
    transform()->SetPosition(cornerPos_);
    transform()->SetLocalScale({cornerScale_, cornerScale_, cornerScale_});
    if (engine::GameObject* light = mLight.Get()) light->SetActive(false);
    if (engine::Transform* net = mNet.Get()) net->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
    if (auto* clips = Clips()) {
        clips->Play(0);
        clips->SetSpeed(animMoveSpeed);
    }
}

void GameFishUnlock::SetCageAlpha(float alpha) {
    for (auto* r : {mNetSprite.Get(), mFront.Get(), mBack.Get()})
        if (r) r->color = {1, 1, 1, alpha};
    if (auto* s = mShadow.Get()) s->color = {0, 0, 0, 0.2509804f * alpha};
}

void GameFishUnlock::ShowHelpBubble(float hideAfter) {
    if (!mIsShow) return;
    GameController& gc = GameController::Instance();
    auto* rect = gc.BehaviorPart.Get() ? dynamic_cast<engine::RectTransform*>(gc.BehaviorPart->transform()) : nullptr;
    if (!rect) return;
    // In the intro the bubble stands in the open water under the big cage, clear of the
    // table; in the corner it stands above the small cage. Kept inside the screen.
    const bool below = stage_ == Stage::Intro;
    const float half = kCageSize * 0.5f * transform()->localScale().y;
    const Vector3 edge = transform()->position() + Vector3{0, below ? -half : half, 0};
    engine::Vector2 at = Helper::GetLocalUIPosByWorldPos(edge, rect);
    const float halfWidth = rect->rect().width / 2;
    at.x = std::clamp(at.x, -halfWidth + 300, halfWidth - 300);
    at.y += below ? -130.0f : 130.0f;
    mBubble = Helper::CreateChatFrame(HelpLine(), {at.x, at.y, 0}, hideAfter, std::function<void()>{});
}

void GameFishUnlock::HideBubble() {
    if (ChatItem* bubble = mBubble.Get(); bubble && bubble->gameObject()->activeSelf()) bubble->Hide();
    mBubble = nullptr;
}

void GameFishUnlock::Spin() {
    engine::Transform* root = mFishPosRoot.Get();
    if (!root) return;
    engine::DOKill(root);
    engine::DOLocalRotate(root, {0, 45 + 360, 0}, 1.2f, engine::RotateMode::FastBeyond360)
        .OnComplete([ref = mFishPosRoot] {
            if (engine::Transform* r = ref.Get()) r->SetLocalRotation(engine::Quaternion::Euler(0, 45, 0));
        });
}

engine::Routine GameFishUnlock::Intro(engine::WeakRef<GameFishUnlock> cage, int run) {
    auto live = [cage, run] {
        GameFishUnlock* c = cage.Get();
        return c && c->run_ == run ? c : nullptr;
    };
    // The intro's clock stands still while the how-to-play panel covers the table, so
    // that a new player sees the whole of it once the panel is closed.
    float waited = 0;
    // The fish bangs on the net and asks for help.
    for (waited = 0; waited < 0.15f;) {
        co_await engine::Wait::NextFrame();
        if (!live()) co_return;
        if (!RulesOnShow()) waited += engine::Time::deltaTime();
    }
    engine::AudioManager::Get().PlaySound("FishHitCage");
    if (GameFishUnlock* c = live()) {
        if (engine::Transform* net = c->mNet.Get())
            for (float angle : {7.0f, -6.0f, 4.0f, -2.0f, 0.0f}) engine::DOLocalRotate(net, {0, 0, angle}, 0.07f);
        if (auto* clips = c->Clips(); clips && clips->clips.size() > 11) clips->Play(11, 0.2f);
    } else {
        co_return;
    }
    for (waited = 0; waited < 3;) {
        co_await engine::Wait::NextFrame();
        if (!live()) co_return;
        if (!RulesOnShow()) waited += engine::Time::deltaTime();
    }
    if (GameFishUnlock* c = live()) c->ShowHelpBubble(5);
    else co_return;
    // A bubble the panel hid is said again once the panel has gone.
    bool covered = false;
    for (waited = 0; waited < 2;) {
        co_await engine::Wait::NextFrame();
        GameFishUnlock* c = live();
        if (!c) co_return;
        if (RulesOnShow()) {
            covered = true;
            continue;
        }
        if (covered) {
            covered = false;
            waited = 0;
            c->HideBubble();
            c->ShowHelpBubble(5);
        }
        waited += engine::Time::deltaTime();
    }
    // The screen darkens while the cage shrinks into the corner, where the home cage
    // takes its place; then the screen clears.
    M::Broadcast<float, float>(GameEvent::SaveFishMaskFadeIn, 1.0f, kMaskFadeIn);
    GameFishUnlock* c = live();
    engine::Transform* t = c->transform();
    engine::DOMove(t, c->cornerPos_, kMaskFadeIn).SetEase(engine::Ease::InOutSine);
    engine::DOScale(t, c->cornerScale_, kMaskFadeIn).SetEase(engine::Ease::InOutSine);
    co_await engine::Wait::Seconds(kMaskFadeIn);
    c = live();
    if (!c) co_return;
    c->CornerPose();
    c->HideBubble();
    c->stage_ = Stage::Corner;
    c->gameObject()->SetActive(false);
    M::Broadcast<float, float>(GameEvent::SaveFishMaskFadeOut, 0.0f, kMaskFadeOut);
    M::Broadcast<bool>("HideUnlockFish", false);
}

void GameFishUnlock::ShowKey() {
    if (!LoadFish()) return;
    // The cage was put away after its intro: it comes back in its corner pose, so that
    // the key flight and the opening are seen.
    const int run = ++run_;
    mIsShow = true;
    if (UnlockFishController* home = UnlockFishController::Current()) home->Hide();
    gameObject()->SetActive(true);
    SetCageAlpha(1);
    if (engine::Transform* root = mFishPosRoot.Get()) {
        engine::DOKill(root);
        root->SetLocalPosition(mFishRootInitPos);
        root->SetLocalScale({kFishScale, kFishScale, kFishScale});
        root->SetLocalRotation(engine::Quaternion::Euler(0, 45, 0));
    }
    CornerPose();
    stage_ = Stage::KeyFlight;
    engine::Routines::Start(nullptr, KeyFlight(engine::WeakRef<GameFishUnlock>(this), run));
}

engine::Routine GameFishUnlock::KeyFlight(engine::WeakRef<GameFishUnlock> cage, int run) {
    auto live = [cage, run] {
        GameFishUnlock* c = cage.Get();
        return c && c->run_ == run ? c : nullptr;
    };
    GameFishUnlock* c = live();
    engine::Transform* key = c ? c->mKey.Get() : nullptr;
    if (!key) co_return;
    // The key appears in the middle of the screen, grows, turns and settles.
    const Vector3 from = Helper::Get3DPosByScreenRatio({0, 0.05f});
    key->SetPosition(from);
    key->SetLocalScale({0.1f, 0.1f, 0.1f});
    key->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
    key->gameObject()->SetActive(true);
    Helper::CreateEffect("effects_keycompose", key->parent(), from, 3);
    engine::WeakRef<engine::Transform> keyRef(key);
    engine::DOScale(key, 1.4f, 0.15f).OnComplete([keyRef] {
        if (engine::Transform* k = keyRef.Get()) engine::DOScale(k, 1.0f, 1.2f).SetEase(engine::Ease::OutSine);
    });
    engine::DOLocalRotate(key, {0, 0, 360}, 1.5f, engine::RotateMode::FastBeyond360);
    co_await engine::Wait::Seconds(1);
    if (!(c = live())) co_return;
    engine::AudioManager::Get().PlaySound("FishSwimming");
    if (auto* clips = c->Clips()) clips->SetSpeed(2);
    co_await engine::Wait::Seconds(0.5f);
    if (!(c = live()) || !keyRef.Get() || !c->mLock.Get()) co_return;
    // Along a curve into the lock.
    const Vector3 lock = c->mLock->position();
    const Vector3 mid{(from.x + lock.x) / 2 + 0.6f, std::max(from.y, lock.y) + 0.3f, (from.z + lock.z) / 2};
    engine::DOPath(key, {from, mid, lock}, 1.5f, engine::PathType::CatmullRom, 10).SetEase(engine::Ease::InOutSine);
    engine::DOScale(key, 0.45f, 1.5f);
    co_await engine::Wait::Seconds(1.5f);
    if (!(c = live())) co_return;
    // The key turns in the lock and the cage opens.
    Helper::CreateEffect("effects_keyopengx", key->parent(), c->mLock->position(), 1);
    if (engine::Transform* k = keyRef.Get()) k->gameObject()->SetActive(false);
    engine::AudioManager::Get().PlaySound("OpenTheCage");
    co_await engine::Wait::Seconds(0.35f);
    if (!(c = live())) co_return;
    c->stage_ = Stage::Release;
    if (auto* clips = c->Clips()) clips->SetSpeed(1);
    engine::Tween::To([] { return 1.0f; },
                      [cage, run](float a) {
                          if (GameFishUnlock* g = cage.Get(); g && g->run_ == run) g->SetCageAlpha(a);
                      },
                      0.0f, 0.5f);
    engine::AudioManager::Get().PlaySound("FishSwimmingBgm");
    // The fish swims out, up and to the left, into the open tank.
    engine::Transform* root = c->mFishPosRoot.Get();
    if (root) {
        std::vector<Vector3> path{root->position()};
        for (engine::Vector2 r : {engine::Vector2{0.4f, -0.1f}, {0.1f, 0.05f}, {-0.2f, 0.1f}})
            path.push_back(Helper::Get3DPosByScreenRatio(r));
        root->SetRotation(engine::Quaternion::Euler(0, -90 - kFishYaw, 0));
        engine::DOPath(root, path, c->pathTweenTime, engine::PathType::CatmullRom, 10).SetEase(engine::Ease::InOutSine);
    }
    co_await engine::Wait::Seconds(c->pathTweenTime);
    if (!(c = live())) co_return;
    c->HideNow();
    // The fish is freed for real at home: the home cage holds it until then.
    M::Broadcast<bool>("HideUnlockFish", false);
}

void GameFishUnlock::Hide() {
    // The game screen goes away as the won deal's celebration ends, while the key flight
    // may still be on: the flight ends first and hides the cage itself.
    if (stage_ == Stage::KeyFlight || stage_ == Stage::Release) return;
    const bool handOff = stage_ == Stage::Intro;
    HideNow();
    // Left in the middle of the intro: the screen's mask clears and the home cage takes
    // the fish at once.
    if (handOff) {
        M::Broadcast<float, float>(GameEvent::SaveFishMaskFadeOut, 0.0f, 0.0f);
        M::Broadcast<bool>("HideUnlockFish", false);
    }
}

void GameFishUnlock::HideNow() {
    ++run_;
    HideBubble();
    stage_ = Stage::Hidden;
    mIsShow = false;
    if (engine::Transform* key = mKey.Get()) {
        engine::DOKill(key);
        key->gameObject()->SetActive(false);
    }
    if (engine::Transform* root = mFishPosRoot.Get()) {
        engine::DOKill(root);
        root->SetLocalPosition(mFishRootInitPos);
    }
    engine::DOKill(transform());
    SetCageAlpha(1);
    gameObject()->SetActive(false);
}

void GameFishUnlock::Update() {
#if MARLUNE_DEVTOOLS
    // Developer aids: the help bubble, the spin and a cheer.
    if (engine::Input::keyDownThisFrame('5')) ShowHelpBubble(2);
    if (engine::Input::keyDownThisFrame('6')) Spin();
    if (engine::Input::keyDownThisFrame('7') && mFishPosRoot.Get())
        Helper::CreateEffect("effects_fishlove1", mFishPosRoot.Get(),
                             mFishPosRoot->position() + Vector3{0, 0.2f, -0.1f}, 2);
#endif
}

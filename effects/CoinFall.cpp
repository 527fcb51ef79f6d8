#include "effects/CoinFall.h"

#include <string>

#include "data/CommonEvent.h"
#include "data/ItemType.h"
#include "effects/CoinFallController.h"
#include "effects/CurveController.h"
#include "effects/HelperVisuals.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateAnimator.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"
#include "framework/ViewManager.h"
#include "framework/ViewNormal.h"
#include "framework/ui/UIManager.h"

namespace {

using Assets::Scripts::Utilities::Event::CommonEvent;
using engine::Vector3;

constexpr const char* kFlyingCoinPath = "UIPrefab/Coin3DFly/FishFallCoin";
constexpr const char* kPlusLabelPath = "Effects/eff_prefab/effects_Multiply_fly";
constexpr const char* kRoutineTag = "coin";

// The set of a step; a missing one is logged and read as the in-code values.
const CurveParams& SetOf(CurveName name) {
    if (CurveParams* set = CurveController::Instance().GetCurveParams(name)) return *set;
    // Kept for the run (never freed: the object registry may be gone at exit).
    static CurveParams* defaults = new CurveParams[kCurveNameCount];
    CurveParams& d = defaults[static_cast<int>(name)];
    d.curveName = name;
    engine::Log::Error("CoinFall: no curve set ", CurveNameText(name), "; using the in-code values");
    return d;
}

engine::Tween& Eased(engine::Tween& tween, const engine::AnimationCurve& curve, engine::Ease fallback) {
    if (curve.length() >= 2) tween.SetEase(curve);
    else tween.SetEase(fallback);
    return tween;
}

engine::GameObject* ChildOf(ViewNormal* view, const std::string& path) {
    engine::Transform* first = view ? view->visualTrans() : nullptr;
    engine::Transform* t = first ? first->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetColliders(engine::GameObject* root, bool on) {
    if (!root) return;
    for (engine::Collider* c : root->GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(on);
}

}  // namespace

void CoinFall::Init(ViewNormal* coinView, int coinId, engine::GameObject* marker, int hopDir) {
    ++life_;
    releasing_ = false;
    coin = coinView;
    coin3D_ = coinView;
    coinTrans = nullptr;
    id = coinId;
    parentTrans = marker;
    dir = hopDir;
    shadow = ChildOf(coinView, "shadow");
    if (shadow) shadow->SetActive(false);
    state = CoinFallState::Fall;
    engine::Transform* fbx = transform()->Find("Content/FBX");
    FBX = fbx ? fbx->gameObject() : nullptr;
    if (FBX) {
        FBX->SetActive(true);
        // Taps find a lying coin by its collider on the tagged model.
        FBX->SetTag("Coin");
        if (!FBX->GetComponent<engine::Collider>()) FBX->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    }
    if (engine::Transform* content = transform()->Find("Content")) content->gameObject()->SetActive(true);
    SetColliders(gameObject(), true);
}

engine::Transform* CoinFall::CoinTransform() const {
    ViewNormal* view = coin.Get();
    return view ? view->trans() : nullptr;
}

void CoinFall::StartFall(Vector3 startPos, float riseHeight) {
    engine::Transform* t = CoinTransform();
    engine::GameObject* marker = parentTrans.Get();
    if (!t || !marker) return;
    const CurveParams& set = SetOf(CurveName::CoinFall);
    const Vector3 end = marker->transform()->position();
    t->SetPosition(startPos);
    const float downTime = set.t - set.upTime > 0 ? set.t - set.upTime : 0;
    const int life = life_;
    engine::WeakRef<CoinFall> self(this);
    engine::Tween x = engine::DOMoveX(t, end.x, set.t);
    Eased(x, set.curveX, engine::Ease::Linear).SetTarget(this);
    engine::Tween z = engine::DOMoveZ(t, end.z, set.t);
    z.SetEase(engine::Ease::Linear).SetTarget(this);
    engine::Tween up = engine::DOMoveY(t, startPos.y + riseHeight, set.upTime);
    Eased(up, set.curveUpY, engine::Ease::OutQuad).SetTarget(this).OnComplete([self, life, t, end, downTime] {
        CoinFall* c = self.Get();
        if (!c || c->life_ != life || c->state != CoinFallState::Fall) return;
        const CurveParams& s = SetOf(CurveName::CoinFall);
        engine::Tween down = engine::DOMoveY(t, end.y, downTime);
        Eased(down, s.curveDownY, engine::Ease::InQuad).SetTarget(c).OnComplete([self, life] {
            CoinFall* f = self.Get();
            if (f && f->life_ == life && f->state == CoinFallState::Fall) f->CoinFallFinished();
        });
    });
}

void CoinFall::CoinFallFinished() {
    state = CoinFallState::OnFloor;
    if (shadow) shadow->SetActive(true);
    if (auto* anim = gameObject()->GetComponentInChildren<engine::StateAnimator>()) anim->SetTrigger("Jump");
    engine::Transform* t = CoinTransform();
    if (!t) return;
    const int life = life_;
    engine::WeakRef<CoinFall> self(this);
    engine::DOMoveX(t, t->position().x + jumpMoveX * static_cast<float>(dir), 1.5f)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(this)
        .OnComplete([self, life] {
            CoinFall* c = self.Get();
            if (!c || c->life_ != life || !c->IsLying()) return;
            c->state = CoinFallState::OnFloor;
            c->AutoFly(CoinFallController::Instance().autoFlyTime);
        });
}

void CoinFall::AutoFly(float seconds) {
    struct Wait {
        static engine::Routine Run(CoinFall* c, float total) {
            float sum = 0;
            while (true) {
                co_await engine::Wait::EndOfFrame();
                sum += engine::Time::deltaTime();
                if (sum >= total) {
                    CoinFallController::Instance().AutoFlyCoin(c);
                    co_return;
                }
                if (c->state == CoinFallState::Fly || c->state == CoinFallState::PrepareFly ||
                    c->state == CoinFallState::Destroy)
                    co_return;
            }
        }
    };
    engine::Routines::Start(this, Wait::Run(this, seconds), kRoutineTag);
}

void CoinFall::FlyCoin() {
    if (shadow) shadow->SetActive(false);
    state = CoinFallState::Fly;
    ViewNormal* flying = ViewManager::Instance().CreateView(kFlyingCoinPath);
    const Vector3 worldPos = CoinTransform() ? CoinTransform()->position() : transform()->position();
    // The 3D coin leaves the tank: out of sight, out of reach of taps, its marker gone.
    if (ViewNormal* view3D = coin3D_.Get()) {
        view3D->trans()->SetParent(CoinFallController::Instance().transform(), true);
        if (engine::Transform* content = transform()->Find("Content")) content->gameObject()->SetActive(false);
        SetColliders(gameObject(), false);
    }
    if (engine::GameObject* marker = parentTrans.Get()) engine::GameObject::Destroy(marker);
    parentTrans = nullptr;
    if (!flying) {
        // No flying coin can be made: the coins are already credited, so count it in at once.
        engine::Log::Error("CoinFall: the template ", kFlyingCoinPath, " cannot be made; the coin arrives at once");
        Delay(0);
        return;
    }
    coin = flying;
    coinTrans = flying;
    FBX = ChildOf(flying, "FBX");
    if (FBX) FBX->SetActive(true);

    UIManager& ui = UIManager::Instance();
    engine::RectTransform* layer = ui.UILayers[static_cast<int>(UILayer::THREE)].Get();
    flying->trans()->SetParent(layer, false);
    flying->trans()->SetLocalRotation(engine::Quaternion::Identity());
    flying->trans()->SetLocalScale({0.9f, 0.9f, 0.9f});
    engine::RectTransform* space = layer;
    if (engine::GameObject* part = GameController::Instance().FlyItemPart.Get()) {
        for (engine::Transform* child : part->transform()->children()) {
            if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) {
                space = rect;
                break;
            }
        }
    }
    const engine::Vector2 local = Helper::GetLocalUIPosByWorldPos(worldPos, space);
    flying->trans()->SetLocalPosition({local.x, local.y, 0});

    const Vector3 target =
        Helper::coinIcon && Helper::coinIcon() ? Helper::coinIcon()->position() : flying->trans()->position();

    // The "+10" over the coin, released when its state has played.
    if (ViewNormal* label = ViewManager::Instance().CreateView(kPlusLabelPath)) {
        label->trans()->SetParent(layer, false);
        label->trans()->SetLocalScale({1, 1, 1});
        label->trans()->SetLocalPosition({local.x, local.y + 320, 0});
        if (engine::GameObject* text = ChildOf(label, "Multiply_fly/Text")) {
            if (auto* canvas = text->GetComponent<engine::Canvas>()) canvas->sortingLayerName = "UI2";
            if (auto* txt = text->GetComponent<engine::Text>()) {
                txt->text = "+" + std::to_string(value);
                // The label rises and fades while its state plays (a reused label starts opaque).
                engine::Color c = txt->color;
                c.a = 1;
                txt->color = c;
                engine::WeakRef<engine::Text> ref(txt);
                engine::Tween::To([ref] { return ref ? ref->color.a : 0.0f; },
                                  [ref](float a) {
                                      if (!ref) return;
                                      engine::Color k = ref->color;
                                      k.a = a;
                                      ref->color = k;
                                  },
                                  0.0f, 0.5f)
                    .SetDelay(0.5f)
                    .SetTarget(label->trans())
                    .SetLink([ref] { return static_cast<bool>(ref); });
            }
        }
        engine::DOLocalMoveY(label->trans(), local.y + 420, 1.0f).SetEase(engine::Ease::OutQuad);
        if (auto* anim = label->visualGO() ? label->visualGO()->GetComponent<engine::StateAnimator>() : nullptr) {
            anim->SetTrigger("idle");
            anim->Play("effects_Multipy_common");
            engine::WeakRef<ViewNormal> ref(label);
            Helper::AnimatorDoCompletement(anim, "effects_Multipy_common", [ref] {
                if (ViewNormal* v = ref.Get()) ViewManager::Instance().ReleaseView(v);
            });
        } else {
            label->ReleaseLater(1);
        }
    }
    engine::AudioManager::Get().PlaySound("015_coin_fishfood_fly");

    const CurveParams& set = SetOf(CurveName::Coin3DFly);
    engine::Tween x = engine::DOMoveX(flying->trans(), target.x, set.t);
    Eased(x, set.curveX, engine::Ease::InQuad).SetId(kFlyTweenId).SetTarget(this);
    engine::Tween y = engine::DOMoveY(flying->trans(), target.y, set.t);
    Eased(y, set.curveUpY, engine::Ease::OutQuad).SetId(kFlyTweenId).SetTarget(this);
    Delay(set.t);
}

void CoinFall::Delay(float seconds) {
    struct Wait {
        static engine::Routine Run(CoinFall* c, float total) {
            float sum = 0;
            while (sum < total) {
                co_await engine::Wait::EndOfFrame();
                if (c->state == CoinFallState::Destroy || CoinFallController::Instance().clearAll) co_return;
                sum += engine::Time::deltaTime();
            }
            if (CoinFallController::Instance().clearAll) co_return;
            CoinFallController::Instance().RemoveCoin(c->id);
            UIManager::Instance().flyAnimUIPanel = UIPanelType::Home;
            engine::Messenger::Broadcast<ItemType, int>(CommonEvent::ItemGetAnimFinish, ItemType::coin, c->value);
            engine::AudioManager::Get().PlaySound("017_coin");
            if (c->FBX) c->FBX->SetActive(false);
            co_await engine::Wait::Seconds(0.5);
            c->DestroyCoin(false);
        }
    };
    engine::Routines::Start(this, Wait::Run(this, seconds), kRoutineTag);
}

void CoinFall::DestroyCoin(bool killAnim) {
    state = CoinFallState::Destroy;
    if (killAnim) engine::Tween::KillById(kFlyTweenId);
    // Nothing of this coin may run on once it ends: its fall, hop, waits and flight.
    StopOwnWork();
    ReleaseViewsAtEndOfFrame();
}

void CoinFall::StopOwnWork() {
    engine::Tween::Kill(this);
    engine::Routines::StopTag(this, kRoutineTag);
}

void CoinFall::ReleaseViewsAtEndOfFrame() {
    if (releasing_) return;
    releasing_ = true;
    struct Later {
        static engine::Routine Run(engine::WeakRef<CoinFall> self, int life, engine::WeakRef<ViewNormal> current,
                                   engine::WeakRef<ViewNormal> view3D, engine::WeakRef<engine::GameObject> marker) {
            co_await engine::Wait::EndOfFrame();
            CoinFall* c = self.Get();
            if (c && c->life_ != life) co_return;  // already reused by a new coin
            if (ViewNormal* v = current.Get()) ViewManager::Instance().ReleaseView(v, true);
            ViewNormal* v3 = view3D.Get();
            if (v3 && v3 != current.Get()) ViewManager::Instance().ReleaseView(v3, true);
            if (engine::GameObject* m = marker.Get()) engine::GameObject::Destroy(m);
        }
    };
    engine::Routines::Start(nullptr, Later::Run(engine::WeakRef<CoinFall>(this), life_, coin, coin3D_, parentTrans));
}

engine::Vector3 CoinFall::GetCoinTransPos() const {
    if (state == CoinFallState::OnFloor) {
        if (engine::Transform* t = CoinTransform()) return t->position();
    }
    return {targetPos.x + jumpMoveX * static_cast<float>(dir), targetPos.y, targetPos.z};
}

void CoinFall::OnDisable() { StopOwnWork(); }

void CoinFall::OnDestroy() { StopOwnWork(); }

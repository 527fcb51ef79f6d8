#include "collection/BubbleTipsWnd.h"

#include <any>
#include <cstdio>
#include <string>

#include "aquarium/BehaviorManager.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/HelperFlyIcon.h"
#include "effects/HelperVisuals.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/resources/Sprite.h"
#include "engine/template/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "screens/GuideManager.h"
#include "services/TAEvent.h"

using engine::Vector3;

namespace {

constexpr const char* kOwner = "BubbleTipsWnd";

template <typename C>
engine::WeakRef<C> Part(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    C* c = t ? t->gameObject()->GetComponent<C>() : nullptr;
    if (!c) engine::Log::Error(kOwner, ": the template lacks \"", path, "\"");
    return c;
}

engine::GameObject* Child(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}

void SetActive(const engine::WeakRef<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

int IntArg(const std::any& a, bool& ok) {
    ok = true;
    if (const int* i = std::any_cast<int>(&a)) return *i;
    if (const long* l = std::any_cast<long>(&a)) return static_cast<int>(*l);
    ok = false;
    return 0;
}

}  // namespace

bool BubbleTipsWnd::CurFishTankFull() {
    ClientManager& client = ClientManager::Instance();
    const SceneInfo* info = DataManager::Instance().GetSceneInfo(client.mUserData.CurSceneID);
    if (!info) {
        engine::Log::Error(kOwner, ": the current tank ", client.mUserData.CurSceneID,
                           " has no row; a new fish goes to the store");
        return true;
    }
    return static_cast<int>(client.mFishDataDict.size()) >= info->fishCount;
}

void BubbleTipsWnd::GetRearFish(int id) {
    ClientManager& client = ClientManager::Instance();
    if (CurFishTankFull()) {
        if (hooks.showFishFullTips) hooks.showFishFullTips(id);
        client.AddStoredFish(id);
    } else {
        if (hooks.showRareFishTips) hooks.showRareFishTips(id);
        (void)client.AddFish(id);
    }
    if (hooks.showFishShopRedDot) hooks.showFishShopRedDot();
}

BubbleTipsWnd* BubbleTipsWnd::Open(int id, std::optional<int> kind) {
    static engine::WeakRef<BubbleTipsWnd> made;
    BubbleTipsWnd* wnd = made.Get();
    if (!wnd) {
        UIManager& ui = UIManager::Instance();
        engine::Transform* layer = ui.UILayers[static_cast<std::size_t>(UILayer::THREE)].Get();
        engine::GameObject* go = engine::Template::Instantiate("UIPrefab/BubbleTipsWnd", layer);
        wnd = go ? go->GetComponent<BubbleTipsWnd>() : nullptr;
        if (!wnd) {
            engine::Log::Error(kOwner, ": no panel template \"UIPrefab/BubbleTipsWnd\"");
            if (go) engine::GameObject::Destroy(go);
            if (kind == RARE_FISH && id > 0) GetRearFish(id);  // the fish is the player's all the same
            return nullptr;
        }
        wnd->layer = UILayer::THREE;
        wnd->Init(UIPanelType::Empty);
        made = wnd;
    }
    Params args{id};
    if (kind) args.emplace_back(*kind);
    wnd->Show(args);
    return wnd;
}

void BubbleTipsWnd::OnInit() {
    type = FISH;
    engine::Transform* root = transform();
    middleTrans = root->Find("Content/Item/Bubble/Middle");
    itemGo = root->Find("Content/Item");
    btnAck = Part<engine::Button>(root, "Content/BtnAck");
    canvasGroup = Part<engine::CanvasGroup>(root, "Content");
    fishAnimator = Part<engine::StateAnimator>(root, "Content/Item/Bubble");
    effectGo = Child(root, "Content/Item/Effect");
    unlockAnim = Child(root, "Content/Item/Unlock");
    fingerGo = Child(root, "Content/Finger");
    mScene = Part<engine::Image>(root, "Content/Item/Bubble/Scene");
    bubbleImg = Part<engine::Image>(root, "Content/Item/Bubble/Top");
    if (engine::Button* b = btnAck.Get()) {
        engine::WeakRef<BubbleTipsWnd> self(this);
        b->onClick.AddListener([self] {
            if (BubbleTipsWnd* p = self.Get()) p->OnBtnCloseClick();
        });
        b->interactable = false;
    }
    if (engine::Transform* item = itemGo.Get()) mFishGoInitPos = item->localPosition();
    else engine::Log::Error(kOwner, ": the template has no bubble \"Content/Item\"");
}

void BubbleTipsWnd::OnBeforeShow(const Params&) {
    if (engine::StateAnimator* a = animator.Get()) a->SetEnabled(false);
}

void BubbleTipsWnd::OnShow(const Params& args) {
    // A rare fish of an earlier show that has not flown home yet is given now, not dropped.
    GrantPendingRareFish();
    ++show_;
    if (engine::Transform* m = middleTrans.Get()) m->SetLocalEulerAngles({1, 1, 1});
    bool ok = false;
    const int id = args.empty() ? 0 : IntArg(args[0], ok);
    if (!ok) engine::Log::Error(kOwner, ": shown without an item id; the bubble flies empty");
    mID = id;
    if (args.size() > 1) {
        bool kindOk = false;
        const int kind = IntArg(args[1], kindOk);
        if (kindOk && kind >= FISH && kind <= RARE_FISH) type = kind;
        else engine::Log::Error(kOwner, ": unknown item kind; the kind of the last show stays");
    }
    if (type == RARE_FISH) {
        if (DataManager::Instance().GetFishInfo(mID)) pendingRareFish_ = mID;
        else engine::Log::Error(kOwner, ": rare fish ", mID, " is not in the fish table; nothing is added");
    }
    if (engine::Image* img = bubbleImg.Get())
        img->sprite = {"UI/UIBtn", type == RARE_FISH ? "img_bubrate" : "img_bubble1"};
    if (engine::Transform* item = itemGo.Get()) {
        engine::DOKill(item);
        item->SetLocalScale({1, 1, 1});
        item->SetLocalPosition(mFishGoInitPos);
    }
    engine::Tween::Kill(this);
    if (engine::CanvasGroup* g = canvasGroup.Get()) {
        g->alpha = 1;
        engine::DOKill(g->transform());
        g->transform()->SetLocalScale({1, 1, 1});
    }
    QuorlyGame::TAEvent::SendFunnelNewPlayerEvent("fish_unlock_popup");
    CreateItemInBubble(id);
    if (engine::Button* b = btnAck.Get()) b->interactable = true;
    OnBtnCloseClick();
    engine::AudioManager::Get().PlaySound("FishPop");
    GuideManager::Instance().SetGuideStep(GuideManager::Step::End);
}

void BubbleTipsWnd::CreateItemInBubble(int id) {
    engine::Image* scene = mScene.Get();
    if (scene) scene->gameObject()->SetActive(false);
    if (id > 1) {
        if (engine::GameObject* old = mFish.Get()) engine::GameObject::Destroy(old);
        mFish = nullptr;
        if (type == SCENE && scene) {
            char name[32];
            std::snprintf(name, sizeof name, "s%02d_fishtank", id);
            scene->sprite = {"UI/FishTank", name};
            scene->gameObject()->SetActive(true);
        } else if (type == BUILDING && scene) {
            if (std::shared_ptr<engine::Sprite> picture = Helper::LoadUnlockBuilding(id)) {
                scene->sprite = {picture->sheet, picture->name};
                if (auto* rt = dynamic_cast<engine::RectTransform*>(scene->transform()))
                    rt->SetSizeDelta(
                        {static_cast<float>(picture->rect.width), static_cast<float>(picture->rect.height)});
                scene->gameObject()->SetActive(true);
            } else {
                engine::Log::Error(kOwner, ": no picture for decoration ", id);
            }
        } else if (type == FISH || type == RARE_FISH) {
            engine::Transform* holder = middleTrans.Get();
            engine::GameObject* model =
                engine::Template::Instantiate("UIPrefab/FishPrefabs/fish" + std::to_string(id), holder);
            if (model) {
                model->transform()->SetLocalScale({2, 2, 2});
                model->transform()->SetLocalPosition({0, 0, -100});
                model->SetActive(true);
                mFish = model;
            } else if (scene) {
                // Without an interface model the bubble holds the fish picture of the bar.
                scene->sprite = {"UI/HomeBar", "icon_fish"};
                scene->gameObject()->SetActive(true);
            }
        }
    }
    SetActive(effectGo, false);
    SetActive(unlockAnim, false);
    if (engine::Button* b = btnAck.Get()) b->SetEnabled(true);
}

void BubbleTipsWnd::OnBtnCloseClick() {
    if (engine::Button* b = btnAck.Get()) b->SetEnabled(false);
    engine::Routines::StopTag(this, "bubble");
    engine::Routines::Start(this, UnlockAnim(show_), "bubble");
    SetActive(fingerGo, false);
}

engine::Routine BubbleTipsWnd::UnlockAnim(std::uint64_t show) {
    co_await engine::Wait::Seconds(0.3f);
    if (show != show_) co_return;
    SetActive(unlockAnim, false);
    engine::Routines::Start(this, GoMove(show), "bubble");
}

engine::Routine BubbleTipsWnd::GoMove(std::uint64_t show) {
    engine::Transform* item = itemGo.Get();
    if (!item) {
        Arrive();
        co_return;
    }
    // The bubble pops small while the window fades, then rises and bounces.
    engine::DOScale(item, 0.0f, 0.15f).SetEase(engine::Ease::InBack);
    if (engine::CanvasGroup* g = canvasGroup.Get()) {
        engine::WeakRef<engine::CanvasGroup> group(g);
        engine::Tween::To([group] { return group ? group->alpha : 0.0f; },
                          [group](float a) {
                              if (engine::CanvasGroup* c = group.Get()) c->alpha = a;
                          },
                          0.0f, 0.15f)
            .SetEase(engine::Ease::InBack)
            .SetTarget(this);
    }
    co_await engine::Wait::Seconds(0.15f);
    if (show != show_ || !(item = itemGo.Get())) co_return;
    if (engine::CanvasGroup* g = canvasGroup.Get()) {
        engine::Tween::Kill(this);
        g->alpha = 1;  // the bubble itself shows again while it flies
    }
    if (auto* ps = item->gameObject()->GetComponentInChildren<engine::ParticleSystem>()) ps->Play();
    Vector3 p = item->position();
    engine::DOKill(item);
    engine::DOPath(item, {p, {p.x - 35, p.y + 150, p.z}, {p.x - 70, p.y + 300, p.z}}, 0.5f,
                   engine::PathType::CatmullRom, 10)
        .SetEase(engine::Ease::OutSine);
    engine::WeakRef<engine::StateAnimator> bounce = fishAnimator;
    engine::DOScale(item, 1.0f, 0.3f).SetEase(engine::Ease::OutBounce).OnComplete([bounce] {
        if (engine::StateAnimator* a = bounce.Get()) {
            a->SetEnabled(true);
            a->SetTrigger("Bounce");
        }
    });
    co_await engine::Wait::Seconds(0.5f);
    if (show != show_ || !(item = itemGo.Get())) co_return;

    const bool fish = type == FISH || type == RARE_FISH;
    const std::optional<Vector3> target = fish ? (hooks.fishButtonPos ? hooks.fishButtonPos() : std::nullopt)
                                               : (hooks.tankListPos ? hooks.tankListPos() : std::nullopt);
    if (fish)
        if (engine::Transform* m = middleTrans.Get()) engine::DOLocalRotate(m, {0, 0, 80}, 1.5f).SetDelay(0.3f);
    p = item->position();
    const Vector3 end = target ? Vector3{target->x, target->y, p.z} : Vector3{p.x, p.y - 2000, p.z};
    engine::WeakRef<BubbleTipsWnd> self(this);
    engine::DOPath(item, {p, {p.x - 35, p.y - 150, p.z}, end}, 1.0f, engine::PathType::CatmullRom, 10)
        .SetEase(engine::Ease::InSine)
        .OnComplete([self, show] {
            BubbleTipsWnd* w = self.Get();
            if (w && show == w->show_) w->Arrive();
        });
    co_await engine::Wait::Seconds(0.5f);
    if (show != show_) co_return;
    if (hooks.showBottom) hooks.showBottom();
    if ((item = itemGo.Get())) engine::DOScale(item, 0.0f, 0.85f);
}

void BubbleTipsWnd::Arrive() {
    if (type == RARE_FISH) {
        if (engine::GameObject* model = mFish.Get()) engine::GameObject::Destroy(model);
        mFish = nullptr;
        if (hooks.setFishBubble) hooks.setFishBubble(true, mID, false);
        Hide();
        return;
    }
    Hide();
    const bool fish = type == FISH;
    if (engine::GameObject* model = mFish.Get()) engine::GameObject::Destroy(model);
    mFish = nullptr;
    engine::Image* scene = mScene.Get();
    if (fish && mID > 1) {
        if (hooks.setFishBubble) hooks.setFishBubble(true, mID, true);
    } else if (!fish && scene && scene->gameObject()->activeSelf()) {
        if (hooks.setSceneBubble) hooks.setSceneBubble(true, mID, type);
    }
    if (ClientManager::Instance().mUserData.GuideStep == GuideManager::Step::Start && hooks.guideBuyFish)
        hooks.guideBuyFish();
}

void BubbleTipsWnd::OnHide() {
    Helper::FinishFlyIconAction("GetItem");
    if (type == FISH) QuorlyGame::TAEvent::SendFunnelNewPlayerEvent("fish_unlock_close");
}

void BubbleTipsWnd::OnAfterHide() {
    if (BehaviorManager::HasInstance()) BehaviorManager::Instance().ToFishBehavior();
    GrantPendingRareFish();
}

void BubbleTipsWnd::GrantPendingRareFish() {
    const int id = pendingRareFish_;
    pendingRareFish_ = 0;
    if (id > 0) GetRearFish(id);
}

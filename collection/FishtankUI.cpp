/*
 * Builds the scrolling list of tank rows once, refreshes it on each show and runs the sequence
 * that leaves it. A row's tap changes the tank itself, then calls back into OnSceneItemClick,
 * which raises leaving_ and starts Leave; from then on further row taps and the close and back
 * controls are ignored. Leave fades the list, then goes to the switch panel or home depending on
 * switchFishTank. The blur has two endings: OnHide removes it on a plain close, Leave does so
 * after its own fade.
 */
#include "collection/FishtankUI.h"

#include <algorithm>

#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/HelperTips.h"
#include "effects/HelperVisuals.h"
#include "effects/PostGaussianBlur.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/template/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StateAnimator.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"

namespace {
constexpr const char* kOwner = "FishtankUI";
constexpr float kNormalBlur = 2.55f;
}  // namespace

void FishtankUI::OnInit() {
    // The tab blurs the tank instead of dimming the screen, so the bars stay in reach.
    autoShowMask = false;
    engine::Transform* root = transform();
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    // Leave fades the whole list through this group, so one is added when the template has none.
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Transform* view = root->Find("Content/Center/ScrollView");
    mContent = view ? view->Find("TypeList") : nullptr;
    engine::Transform* content = mContent.Get();
    if (!view || !content) {
        engine::Log::Error(kOwner, ": the template has no list \"Content/Center/ScrollView/TypeList\"");
        return;
    }
    // The list scrolls vertically inside its view; a scroll moves any open tip away.
    PanelButtons::Scroll(view->gameObject(), dynamic_cast<engine::RectTransform*>(content), true);
    engine::WeakRef<FishtankUI> self(this);
    for (const char* path : {"Content/Center/btnClose", "Content/Touch"}) {
        engine::Transform* t = root->Find(path);
        auto* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (!b) continue;
        // Both buttons put away an open tip, but only btnClose also hides the list.
        const bool close = std::string(path).find("btnClose") != std::string::npos;
        b->onClick.AddListener([self, close] {
            FishtankUI* p = self.Get();
            if (!p) return;
            p->CloseTip();
            if (close && !p->Leaving()) UIManager::Instance().Hide(UIPanelType::FishTank);
        });
    }

    if (engine::Transform* help = root->Find("Content/Center/BtnHelper")) {
        fishtankHelperAnimator = help->gameObject()->GetComponent<engine::StateAnimator>();
        fishtankHelperBtn = PanelButtons::Bind(help, kOwner, "Click", [self] {
            if (FishtankUI* p = self.Get(); p && !p->Leaving()) {
                p->CloseTip();
                p->OnFishtankHelperClick();
            }
        });
    } else {
        engine::Log::Error(kOwner, ": the template has no help button \"Content/Center/BtnHelper\"");
    }

    const std::vector<SceneInfo> tanks = DataManager::Instance().GetSceneAllInfo();
    // y is the running top edge, going down from 0. The first row sits at -24 - 210 = -234, then y
    // moves by 444 to -468 and the second row sits at -678.
    float y = -spacing;
    for (std::size_t k = 0; k < tanks.size(); ++k) {
        engine::GameObject* row = engine::Template::Instantiate("UIPrefab/FishTank/FishTankItem", content);
        if (!row) {
            engine::Log::Error(kOwner, ": no row template \"UIPrefab/FishTank/FishTankItem\"");
            break;
        }
        row->SetName("TankItem" + std::to_string(k));
        row->transform()->SetLocalScale({1, 1, 1});
        if (auto* r = dynamic_cast<engine::RectTransform*>(row->transform())) {
            r->SetAnchoredPosition({0, y - tankItemHeight / 2});
        }
        y -= tankItemHeight + spacing;
        // A row needs only the feeds beyond the previous tank's threshold: thresholds 0, 20 and 50
        // give 0, 20 and 30. This relies on the table being in rising order.
        const int need = k == 0 ? tanks[0].feedTimes : tanks[k].feedTimes - tanks[k - 1].feedTimes;
        mSceneItemList.push_back(std::make_shared<FishTankItem>(
            row->transform(), tanks[k],
            [self] {
                if (FishtankUI* p = self.Get()) p->OnSceneItemClick();
            },
            this, need));
    }
    if (engine::GameObject* soon = engine::Template::Instantiate("UIPrefab/FishTank/fishTankComeSoonItem", content)) {
        soon->transform()->SetLocalScale({1, 1, 1});
        if (auto* r = dynamic_cast<engine::RectTransform*>(soon->transform())) r->SetAnchoredPosition({0, y - 120});
        // The coming-soon row is laid out as 240 high, hence the 120 to its middle.
        y -= 240 + spacing;
        comeSoonItem = soon;
        if (engine::Transform* btn = soon->transform()->Find("Content/Button")) {
            if (auto* b = btn->gameObject()->GetComponent<engine::Button>()) {
                engine::WeakRef<engine::GameObject> ref(soon);
                b->onClick.AddListener([self, ref] {
                    FishtankUI* p = self.Get();
                    engine::GameObject* s = ref.Get();
                    if (!p || !s) return;
                    p->CloseTip();
                    engine::Transform* at = s->transform()->Find("CenterPos");
                    p->OpenTip("More aquariums are coming soon...", at ? at : s->transform());
                });
            }
        }
    }
    if (auto* r = dynamic_cast<engine::RectTransform*>(content)) {
        const engine::Vector2 size = r->sizeDelta();
        // -y is the full height with a gap at both ends: two tanks and the coming-soon row give 24
        // + 2 * 444 + 264 = 1176.
        r->SetSizeDelta({size.x, -y});
    }
}

void FishtankUI::OnShow() {
    leaving_ = false;
    // An earlier leave faded the group to 0, so a list shown again has to be made visible here.
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->alpha = 1;
    RefreshItem();
    // Each show starts scrolled to the top.
    if (auto* r = dynamic_cast<engine::RectTransform*>(mContent.Get()))
        r->SetAnchoredPosition({r->anchoredPosition().x, 0});
    if (engine::StateAnimator* a = fishtankHelperAnimator.Get()) a->SetTrigger("In");
    for (auto& row : mSceneItemList) row->PlayInAnim();
    GameController::Instance().ShowGaussianBlur();
    engine::Messenger::Broadcast("FishtankUIShow");
}

void FishtankUI::OnEnable() {
    // The listener is registered under `this`, the same key OnDisable removes it by, so a disabled
    // list does not react to the guide.
    engine::Messenger::AddListener<>(
        "FishtankHelperGuide", [this] { AutoPopFishtankHelper(); }, this);
}

void FishtankUI::OnDisable() { engine::Messenger::RemoveListener("FishtankHelperGuide", this); }

void FishtankUI::OnFishtankHelperClick() {
    UIManager& ui = UIManager::Instance();
    // The mask values are set just for this Show and put back right after it, so later panels get
    // the default dimming.
    ui.maskShowTime = 0.25f;
    ui.maskShowAlpha = 0.8f;
    ui.Show(UIPanelType::FishtankHelper);
    ui.SetDefaultMask();
}

void FishtankUI::AutoPopFishtankHelper() {
    Helper::ShowTouchMask(0.5f, true);
    engine::Routines::Start(this, PopHelperLater(engine::WeakRef<FishtankUI>(this)), "helper");
}

engine::Routine FishtankUI::PopHelperLater(engine::WeakRef<FishtankUI> self) {
    co_await engine::Wait::Seconds(0.5f);
    FishtankUI* p = self.Get();
    // Half a second later the list may be gone, leaving, hidden or still moving; the help opens
    // only over one that is idle and active.
    if (p && !p->Leaving() && p->state == eReadyState::IDLE && p->gameObject()->activeInHierarchy())
        p->OnFishtankHelperClick();
}

void FishtankUI::RefreshItem() {
    // Cleared first so that the rows, refreshed from top to bottom, can find the first locked one
    // anew.
    latestFishtankItem = nullptr;
    for (auto& row : mSceneItemList) row->RefreshItem();
}

void FishtankUI::OnHide() {
    // A help still waiting to open by itself does not open over a list that has gone.
    engine::Routines::StopTag(this, "helper");
    CloseTip();
    // While leaving, the blur is still being faded by Leave, which ends it itself.
    if (!leaving_) GameController::Instance().HideGaussianBlur();
}

void FishtankUI::OnAfterHide() { backHome(); }

bool FishtankUI::OnBack() {
    if (!leaving_) UIManager::Instance().Hide(UIPanelType::FishTank);
    return true;
}

void FishtankUI::CloseTip() {
    if (ViewNormal* v = mViewNormal.Get()) {
        if (engine::Transform* t = v->transform(); t && t->childCount() > 0)
            t->GetChild(0)->gameObject()->SetActive(false);
        v->Release();
    }
    // With the reference dropped, closing again does nothing.
    mViewNormal = nullptr;
}

void FishtankUI::OpenTip(const std::string& text, engine::Transform* at) {
    CloseTip();
    mViewNormal = Helper::ShowTips(text, at, ItemType::scene, transform());
    // When no bubble could be made at the spot, the text still appears as a popup.
    if (!mViewNormal) Helper::ShowTipsPopup(text, false);
}

void FishtankUI::OnSceneItemClick() {
    if (leaving_) return;
    // Raised before the sequence starts, so a second tap cannot start another one beside it.
    leaving_ = true;
    // The sequence outlives the list's own hiding, so the list does not own it.
    engine::Routines::Start(nullptr, Leave(engine::WeakRef<FishtankUI>(this)));
}

// Takes the weak reference by value, so it lives in the routine's own frame, and tests it again
// after the waits because the list may be destroyed in between. Touches are blocked from the start
// until the new view has settled.
engine::Routine FishtankUI::Leave(engine::WeakRef<FishtankUI> self) {
    Helper::ShowTouchMask(0, false);
    const float f = 0.8f;
    engine::AudioManager::Get().PlaySound("SceneBubble");
    if (engine::GameObject* canvas = engine::GameObject::Find("UICanvas"))
        (void)Helper::CreateEffect("effects_UIgdbubble2", canvas->transform(), 5);
    Helper::OutMainScene(f);
    co_await engine::Wait::Seconds(0.1f);
    GameController& gc = GameController::Instance();
    if (PostGaussianBlur* blur = gc.postGaussianBlur()) {
        engine::WeakRef<PostGaussianBlur> ref(blur);
        engine::Tween::To([ref] { return ref ? ref->BlurSize : 0.0f; },
                          [ref](float v) {
                              if (PostGaussianBlur* b = ref.Get()) b->BlurSize = v;
                          },
                          0.0f, f + 0.2f)
            .SetTarget(blur);
    }
    // Shared with the fade's completion, which may outlive this sequence at shutdown.
    auto faded = std::make_shared<bool>(false);
    if (engine::CanvasGroup* g = self ? self->canvasGroup.Get() : nullptr) {
        engine::WeakRef<engine::CanvasGroup> ref(g);
        engine::Tween::To([ref] { return ref ? ref->alpha : 0.0f; },
                          [ref](float v) {
                              if (engine::CanvasGroup* c = ref.Get()) c->alpha = v;
                          },
                          0.0f, f)
            .SetTarget(g)
            .OnComplete([faded] { *faded = true; });
    } else {
        *faded = true;
    }
    // Repaints the rows during the fade, so the tick leaves the old tank's row.
    if (self) self->RefreshItem();
    // The wait's test takes only plain pointers into this frame, which outlives the wait.
    const bool* done = faded.get();
    const engine::WeakRef<FishtankUI>* list = &self;
    // Also ends when the list is destroyed, since its fade might then never report completion.
    co_await engine::Wait::Until([done, list] { return *done || !*list; });
    UIManager& ui = UIManager::Instance();
    if (self && self->switchFishTank) {
        // Used up here, so the next leave goes home unless a row sets it again.
        self->switchFishTank = false;
        ui.Hide(UIPanelType::FishTank);
        ui.Show(UIPanelType::FishTankSwitch);
        engine::AudioManager::Get().PlaySound("SceneFishtank");
    } else {
        // Waits out the rest of the blur fade: 0.9 s + 0.2 s = 1.1 s.
        co_await engine::Wait::Seconds(0.2f);
        ui.Hide(UIPanelType::FishTank);
        Helper::BackToMainScene();
    }
    co_await engine::Wait::Seconds(0.5f);
    Helper::HideTouchMask();
    // The blur is fetched again because it may have changed during the waits. Its tween is killed
    // before the size is restored, or a running one would pull it back towards 0.
    if (PostGaussianBlur* blur = gc.postGaussianBlur()) {
        engine::Tween::Kill(blur);
        blur->BlurSize = kNormalBlur;
    }
    gc.HideGaussianBlur();
    // Lowered last: the Hide calls above rely on it to make OnHide leave the blur alone.
    if (self) self->leaving_ = false;
}

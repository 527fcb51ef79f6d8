/*
 * Takes a panel through showing and hiding, and fades the dim mask that dialogs share. The Show
 * overloads all go through ShowWith; Hide picks a state and CloseStep carries it on, at once or
 * from Update on later frames, until the panel is inactive and its hideWindow is shown again. Init
 * must run before the first Show, because it finds the animator.
 */
#include "framework/ui/UIBase.h"

#include "data/CommonEvent.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIManager.h"

namespace Assets::Scripts::UI {

void UIBase::Init(UIPanelType ui) {
    panelType = ui;
    animator = GetComponent<engine::StateAnimator>();
    gameObject()->SetActive(false);
    OnInit();
}

template <typename P>
void UIBase::ShowWith(const P* params, bool alwaysDim) {
    UIManager& ui = UIManager::Instance();
    // The mask goes to layer THREE, which is drawn before TWO, ONE and ZERO, so it lies behind any
    // panel that passes this test.
    if (DimsScreen() && (alwaysDim || (autoShowMask && hideWindow == UIPanelType::Empty)))
        ui.ShowMask(UILayer::THREE, ui.MaskShowTime(), ui.MaskShowAlpha(), ui.DelayShowMaskTime());
    if (params) OnBeforeShow(*params);
    else OnBeforeShow();
    engine::Messenger::Broadcast<UIPanelType>(Assets::Scripts::Utilities::Event::CommonEvent::UIShow, panelType);
    // Still active: shown again during its close animation, which stops here.
    const bool reopened = gameObject()->activeSelf();
    state = eReadyState::IDLE;
    closeStartPending_ = false;
    // A closeStart routine left from an interrupted close would clear the flag and advance the
    // state of the next close too early.
    engine::Routines::StopTag(this, "closeStart");
    gameObject()->SetActive(true);
    if (engine::StateAnimator* a = animator.Get(); reopened && a && a->HasState(OPEN_ANIM_NAME))
        a->Play(OPEN_ANIM_NAME);
    // Drops the name chosen for an earlier close; one set in OnShow survives, one set in
    // OnBeforeShow does not.
    closeAnim.clear();
    if (params) OnShow(*params);
    else OnShow();
}

void UIBase::Show() { ShowWith<Params>(nullptr, false); }
void UIBase::Show(const Params& p) { ShowWith(&p, true); }
void UIBase::Show(const Actions& p) { ShowWith(&p, true); }

void UIBase::Hide() {
    engine::Messenger::Broadcast<UIPanelType>(Assets::Scripts::Utilities::Event::CommonEvent::UIHide, panelType);
    UIManager& ui = UIManager::Instance();
    if (DimsScreen() && autoShowMask && hideWindow == UIPanelType::Empty) ui.HideMask(ui.MaskHideTime(), 0, 0);
    OnHide();
    // Chosen after OnHide, so a hideWindow set there counts. With hideWindow at Home, for example,
    // the close animation is skipped, and the panel is deactivated and Home shown before Hide
    // returns.
    eReadyState target = animator && hideWindow == UIPanelType::Empty && autoShowMask
                             ? eReadyState::CLOSE_ANIM_START
                             : eReadyState::CLOSE_ANIM_COMPLETE;
    ChangeReadyState(target, true);
}

void UIBase::ChangeReadyState(eReadyState st, bool isUpdate) {
    if (st == state) return;
    state = st;
    if (isUpdate) CloseStep();
}

void UIBase::Update() {
    if (state != eReadyState::IDLE) CloseStep();
}

void UIBase::CloseStep() {
    switch (state) {
        case eReadyState::CLOSE_ANIM_START: {
            // Played once per entry into this state; the frame's wait then moves on.
            if (closeStartPending_) return;
            if (closeAnim.empty()) closeAnim = CLOSE_ANIM_NAME;
            engine::StateAnimator* a = animator.Get();
            if (a && a->HasState(closeAnim)) {
                a->Play(closeAnim);
                closeStartPending_ = true;
                // CLOSE_ANIM_PLAYING takes any other current state as the end, so that check
                // starts one frame after Play. The panel is passed as an argument because a
                // coroutine keeps its parameters, while a capture would die with the temporary
                // lambda.
                engine::Routines::Start(
                    this,
                    [](UIBase* self) -> engine::Routine {
                        co_await engine::Wait::NextFrame();
                        self->closeStartPending_ = false;
                        if (self->state == eReadyState::CLOSE_ANIM_START) self->state = eReadyState::CLOSE_ANIM_PLAYING;
                    }(this),
                    "closeStart");
            } else {
                state = eReadyState::CLOSE_ANIM_COMPLETE;
                CloseStep();
            }
            break;
        }
        case eReadyState::CLOSE_ANIM_PLAYING: {
            engine::StateAnimator* a = animator.Get();
            // At normalizedTime 0.6 the panel waits another frame; at 1, or when the animator is
            // gone or has left the close state, it completes.
            if (!a || a->currentState() != closeAnim || a->normalizedTime() >= 1) {
                state = eReadyState::CLOSE_ANIM_COMPLETE;
                CloseStep();
            }
            break;
        }
        case eReadyState::CLOSE_ANIM_COMPLETE:
            // OnAfterHide still sees an active panel. Deactivation comes before OnlyWndRefresh,
            // which counts active panels, and the state is IDLE again before OpenHideWindow shows
            // another panel.
            OnAfterHide();
            gameObject()->SetActive(false);
            state = eReadyState::IDLE;
            UIManager::Instance().OnlyWndRefresh();
            OpenHideWindow();
            break;
        default: break;
    }
}

void UIBase::OpenHideWindow() {
    if (hideWindow == UIPanelType::Empty) return;
    UIManager::Instance().ShowNoAnim(hideWindow);
    hideWindow = UIPanelType::Empty;
    autoShowMask = true;
}

void UIBase::PlayShowWndSound(float) {
    // The audio item "Show": sounds are silent until the audio module is in.
}

void UIBase::PrepareItemFly(const std::vector<ItemGetAnimInfo>&) { UIManager::Instance().flyAnimUIPanel = panelType; }

// ---------------------------------------------------------------- MyMask

void MyMask::Init() { background = GetComponent<engine::Image>(); }

float MyMask::Alpha() const { return background ? background->color.a : 0; }

void MyMask::SetAlpha(float a) {
    if (engine::Image* img = background.Get()) img->color.a = a;
}

// Restarts from alpha 0 even when the mask was already visible. NONE stands for a finished fade of
// either kind; the active flag tells shown from hidden.
void MyMask::Show(float time, float end, float delay) {
    // A running fade-out would go on lowering the alpha and deactivate the mask at its end.
    if (state == MaskState::HIDE) engine::Tween::KillById("MaskHide");
    engine::Routines::StopTag(this, "hideDelay");
    state = MaskState::SHOW;
    gameObject()->SetActive(true);
    SetAlpha(0);
    engine::Tween::To([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, end, time)
        .SetDelay(delay)
        .SetEase(UIManager::Instance().maskShowCurve)
        .SetId("MaskShow")
        .SetTarget(this)
        .OnComplete([this] { state = MaskState::NONE; });
}

void MyMask::Hide(float time, float end, float delay) {
    if (state == MaskState::SHOW) engine::Tween::KillById("MaskShow");
    state = MaskState::HIDE;
    engine::Routines::StopTag(this, "hideDelay");
    engine::Routines::Start(
        this,
        [](MyMask* self, float time, float end, float delay) -> engine::Routine {
            // With delay 0.1 and frames of 0.04 s, waited reaches 0.04, 0.08 and 0.12, so the fade
            // starts after three frames; delay 0 waits for none.
            for (float waited = 0; waited < delay;) {
                co_await engine::Wait::NextFrame();
                if (self->state == MaskState::SHOW) co_return;  // a fade-in took over
                waited += engine::Time::deltaTime();
            }
            engine::Tween::To([self] { return self->Alpha(); }, [self](float a) { self->SetAlpha(a); }, end, time)
                .SetEase(UIManager::Instance().maskHideCurve)
                .SetId("MaskHide")
                .SetTarget(self)
                .OnComplete([self] {
                    self->state = MaskState::NONE;
                    self->gameObject()->SetActive(false);
                });
        }(this, time, end, delay),
        "hideDelay");
}

// Tells whether the image takes input. Its alpha plays no part, so a mask still waiting out its
// show delay counts.
bool MyMask::MaskExisted() const {
    const engine::Image* img = background.Get();
    return img && img->isActiveAndEnabled() && img->raycastTarget;
}

void MyMask::SetColor(engine::Color color) {
    if (engine::Image* img = background.Get()) img->color = color;
}

// The tween callbacks hold a raw this, so they must not outlive the mask.
void MyMask::OnDestroy() { engine::Tween::Kill(this); }

// Keeps the mask above the other children of its layer: with four children and index 2 it moves to
// 3. During a fade-out its place is left alone.
void MyMask::Update() {
    if (state == MaskState::HIDE) return;
    engine::Transform* t = transform();
    if (t->parent() && t->GetSiblingIndex() != t->parent()->childCount() - 1) t->SetAsLastSibling();
}

}  // namespace Assets::Scripts::UI

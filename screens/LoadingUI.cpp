/*
 * Drives the loading screen from two messages. LoadingUIInit moves the bar part of the way;
 * LoadingUILoad fills it, after which a routine announces completion, plays the exit animation and
 * destroys the screen. Both moves go through TweenWidth, which ties the tween to the bar so that
 * it can be killed by that target.
 */
#include "screens/LoadingUI.h"

#include <cmath>

#include "data/LoadingEvent.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/random/Random.h"
#include "engine/render/Screen.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/HelperScreen.h"
#include "services/TAEvent.h"

namespace Assets::Scripts::Loading::UI {

namespace {
engine::RectTransform* RectAt(engine::Transform* root, const char* path) {
    // A missing path and an object without a RectTransform both give null, which the users of
    // these references check for.
    return dynamic_cast<engine::RectTransform*>(root->Find(path));
}
}  // namespace

void LoadingUI::Awake() {
    engine::Transform* t = transform();
    progressValueRect = RectAt(t, "Content/ProgressPart/valueMask/value");
    animator = GetComponent<engine::StateAnimator>();
    logoRect = RectAt(t, "Content/TitlePart/Title");
    ProgressPartRect = RectAt(t, "Content/ProgressPart");
    AdaptScreen();
}

void LoadingUI::OnEnable() {
    engine::Messenger::AddListener(
        Assets::Scripts::Utilities::Event::LoadingEvent::LoadingUIInit, [this] { Init(); }, this);
    engine::Messenger::AddListener(
        Assets::Scripts::Utilities::Event::LoadingEvent::LoadingUILoad, [this] { Load(); }, this);
}

void LoadingUI::OnDisable() { engine::Messenger::RemoveOwner(this); }

void LoadingUI::OnDestroy() {
    if (engine::RectTransform* bar = progressValueRect.Get()) engine::Tween::Kill(bar);
}

// Animates from the bar's present width over one second. The tween can outlive the bar, so its
// functions hold a weak reference and test it on each call.
void LoadingUI::TweenWidth(float width) {
    engine::RectTransform* bar = progressValueRect.Get();
    if (!bar) return;
    engine::WeakRef<engine::RectTransform> ref(bar);
    engine::Tween::To([ref] { return ref ? ref->sizeDelta().x : 0.0f; },
                      [ref](float w) {
                          if (ref) ref->SetSizeDelta({w, ref->sizeDelta().y});
                      },
                      width, 1.0f)
        .SetTarget(bar);
}

// The bar stops at a random 50 to 60 percent of full width and waits there for Load.
void LoadingUI::Init() { TweenWidth(engine::Random::Range(0.5f, 0.6f) * kFullWidth); }

void LoadingUI::Load() { StartAnim(); }

void LoadingUI::StartAnim() {
    // If Load comes before the first tween ends, both would write the same width and the older one
    // would pull the bar back.
    if (engine::RectTransform* bar = progressValueRect.Get()) engine::Tween::Kill(bar);
    TweenWidth(kFullWidth);
    engine::Routines::Start(
        this,
        [](LoadingUI* self) -> engine::Routine {
            // Matches the tween's one second, so completion is announced when the bar is full.
            // Change both together.
            co_await engine::Wait::Seconds(1);
            engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::LoadingEvent::LoadingUICompleted);
            QuorlyGame::TAEvent::SendFunnelNewPlayerEvent("loading_finish");
            if (engine::StateAnimator* a = self->animator.Get()) a->Play("UILoading2_out");
            // Gives the exit animation 0.3 seconds before the object goes.
            co_await engine::Wait::Seconds(0.3);
            engine::GameObject::Destroy(self->gameObject());
        }(this),
        "StartAnim");
}

// Meant to run once, from Awake: the offsets are applied to the current positions, so a second
// call would shift the parts again.
void LoadingUI::AdaptScreen() {
    if (Helper::IsFringeFit()) {
        float h = static_cast<float>(engine::Screen::height());
        float safe = engine::Screen::safeArea().height;
        // The shift is the height lost to the safe area: 2400 against 2280 gives 120, moving the
        // bar down by 60. If the heights are equal, 100 is used instead.
        float d = h == safe ? 100.0f : std::fabs(h - safe);
        if (engine::RectTransform* logo = logoRect.Get()) {
            engine::Vector3 p = logo->localPosition();
            logo->SetLocalPosition({p.x, p.y / Helper::GetFringeFitPer() - d, p.z});
        }
        if (engine::RectTransform* bar = ProgressPartRect.Get()) {
            engine::Vector3 p = bar->localPosition();
            bar->SetLocalPosition({p.x, p.y - d / 2, p.z});
        }
    }
    if (engine::Transform* bg = transform()->Find("Content/Bg")) {
        float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        // The two cases are reciprocals. If the design ratio were 1.5, a 1200 by 1500 screen would
        // give 1200 / 1000 = 1.2 when fitting by width, and a 1000 by 2000 one 2000 / 1500 = 1.33
        // otherwise.
        float k = Helper::IsWidthFit() ? w / (h / Helper::SceneDesignRatio) : h / (Helper::SceneDesignRatio * w);
        bg->SetLocalScale({k, k, 1});
    }
}

}  // namespace Assets::Scripts::Loading::UI

/*
 * Shows and hides the touch mask, the text tip and the tip bubble, and fades the home screen out
 * and in. The mask is one shared object with at most one pending hide timer, which every new
 * showing cancels first. A text tip is watched by its own routine, which compares its id with the
 * shared tipsPopupID, while a bubble is placed once and handed to the caller. The two home fades
 * work on the same canvas group, and the fade-in stops a fade-out that is still running.
 */
#include "effects/HelperTips.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/routine/Routine.h"
#include "engine/template/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StateAnimator.h"
#include "framework/HelperScreen.h"
#include "framework/ScheduleManager.h"
#include "framework/ViewManager.h"
#include "framework/ui/UIManager.h"

namespace Helper {

namespace {

// Null while there is no UIManager or its mask is gone; the functions below then skip the mask,
// and IsTouchMaskShown returns false.
engine::GameObject* TouchMaskObject() {
    return UIManager::HasInstance() ? UIManager::Instance().TouchMask.Get() : nullptr;
}

void AutoHideTouchMask(float seconds) { HideTouchMask(seconds); }
// Built from the same function each time, so that the handler given to Off matches the one
// registered with Once.
ScheduleUpdateHandler AutoHideHandler() { return ScheduleUpdateHandler::Of(&AutoHideTouchMask); }

void CancelAutoHide() {
    if (ScheduleManager* s = ScheduleManager::Instance()) s->Off(AutoHideHandler());
}

// A text tip ages by the frame time and leaves at the end of the first frame at
// which it is 2.5 s old or a newer tip has been shown.
engine::Routine TipLife(engine::WeakRef<engine::GameObject> tip, int id) {
    float age = 0;
    while (true) {
        co_await engine::Wait::EndOfFrame();
        engine::GameObject* go = tip.Get();
        // The tip may have been destroyed elsewhere; the routine then ends without touching it.
        if (!go) co_return;
        age += engine::Time::deltaTime();
        if (age >= kTipsPopupSeconds || tipsPopupID != id) {
            engine::GameObject::Destroy(go);
            co_return;
        }
    }
}

}  // namespace

void ShowTouchMask(float hideTimer, bool isAutoClose) {
    // Must come before anything new is scheduled, or an older timer would hide the new mask early:
    // a mask shown for 0.1 s and shown again 0.05 s later without automatic hiding has to stay up
    // past the first limit.
    CancelAutoHide();
    if (engine::GameObject* mask = TouchMaskObject()) mask->SetActive(true);
    if (isAutoClose) {
        if (ScheduleManager* s = ScheduleManager::Instance()) s->Once(hideTimer, AutoHideHandler());
    }
}

void HideTouchMask(float /*seconds*/) {
    if (engine::GameObject* mask = TouchMaskObject()) mask->SetActive(false);
}

void OffAndHideTouchMask() {
    CancelAutoHide();
    HideTouchMask();
}

bool IsTouchMaskShown() {
    engine::GameObject* mask = TouchMaskObject();
    return mask && mask->activeSelf();
}

engine::GameObject* ShowTipsPopup(const std::string& content, bool /*isLocal*/) {
    // Flipped before any check that can fail, so the previous tip leaves even when the new one
    // cannot be created.
    tipsPopupID ^= 1;
    const int id = tipsPopupID;
    if (!UIManager::HasInstance()) return nullptr;
    // ZERO is drawn last: the tip lies over every panel.
    engine::RectTransform* layer = UIManager::Instance().UILayers[static_cast<std::size_t>(UILayer::ZERO)].Get();
    if (!layer) return nullptr;
    engine::GameObject* tip = engine::Template::Instantiate(kTipsPopupPath, layer);
    if (!tip) return nullptr;
    tip->transform()->SetLocalScale({1, 1, 1});
    tip->transform()->SetLocalPosition({0, 0, -300});
    engine::Canvas* canvas = tip->GetComponent<engine::Canvas>();
    // The sorting below is set on the tip's own canvas, so one is added when the template has
    // none.
    if (!canvas) canvas = tip->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = "EF3";
    canvas->sortingOrder = 2;
    if (engine::Transform* t = tip->transform()->Find("Bg/Text")) {
        if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->text = content;
    }
    engine::Routines::Start(nullptr, TipLife(engine::WeakRef<engine::GameObject>(tip), id));
    return tip;
}

// Picks the template by comparing `h` with a limit for the type, a value equal to the limit taking
// the lower branch. Buildings ignore both anchors. The other types use `bottom` above the limit
// and `top` otherwise, with a fixed offset from `P` when that anchor is null. Nothing is created
// or moved here.
TipsPlace ChooseTipsPlace(ItemType type, float h, engine::Vector3 P, const engine::Vector3* top,
                          const engine::Vector3* bottom, float screenW, float screenH) {
    // x is kept and only y and z move: for P = (1, 2, 0), plus(-20, -200) gives (1, -18, -200).
    auto plus = [&](float dy, float dz) { return engine::Vector3{P.x, P.y + dy, P.z + dz}; };
    switch (type) {
        case ItemType::building:
            return h > 100 ? TipsPlace{"TipsGo1", plus(-20, -200)} : TipsPlace{"TipsGo2", plus(0, -200)};
        case ItemType::fish: {
            // On screens wider than 9:16 the fish's line moves down with the extra width.
            float g = 200;
            if (screenH > 0 && screenW / screenH > 0.5625f) {
                const float designW = screenW / 0.5625f;
                g = 200 * (designW - screenH) / designW;
            }
            if (h > g) return {"TipsGo1", bottom ? *bottom : plus(-50, -200)};
            return {"TipsGo2", top ? *top : plus(50, -200)};
        }
        default:
            // Without a bottom anchor the bubble sits exactly at `P`, with no offset, while the
            // branch below moves it by 55 and -200.
            if (h > 200) return {"TipsGo3", bottom ? *bottom : P};
            return {"TipsGo4", top ? *top : plus(55, -200)};
    }
}

// Returns null when `trans` is null or the view cannot be created, so callers have to test the
// result before keeping it.
ViewNormal* ShowTips(const std::string& content, engine::Transform* trans, ItemType type, engine::Transform* parent,
                     engine::Transform* TopDialogPoint, engine::Transform* BottomDialogPoint) {
    if (!trans) return nullptr;
    const engine::Vector3 P = trans->position();
    const engine::Vector2 screenPos = GetScreenPosBy3DPos(P);
    engine::Log::Info("screenPos: (", screenPos.x, ", ", screenPos.y, ")");
    engine::Vector3 top, bottom;
    if (TopDialogPoint) top = TopDialogPoint->position();
    if (BottomDialogPoint) bottom = BottomDialogPoint->position();
    // An anchor that was not given is passed as null and not as a zero position, because
    // ChooseTipsPlace would take a zero position for a real anchor.
    const TipsPlace place =
        ChooseTipsPlace(type, screenPos.y, P, TopDialogPoint ? &top : nullptr, BottomDialogPoint ? &bottom : nullptr,
                        static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    ViewNormal* view = ViewManager::Instance().CreateView(kTipsPath + place.templateName);
    if (!view) return nullptr;
    view->trans()->SetParent(parent, false);
    view->trans()->SetLocalScale({1, 1, 1});
    // Set after SetParent, which is told not to keep the world position; a position set earlier
    // would be shifted by the new parent.
    view->trans()->SetPosition(place.position);
    if (engine::Transform* visual = view->visualTrans(); visual && visual->childCount() > 0) {
        engine::Transform* first = visual->GetChild(0);
        first->gameObject()->SetActive(true);
        if (engine::Transform* t = first->Find("Bubble/Text")) {
            if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->text = content;
        }
    }
    return view;
}

void OutMainScene(float fadeTime) {
    if (!homeFadeParts) return;
    const HomeFadeParts parts = homeFadeParts();
    if (parts.canvasGroup) {
        engine::CanvasGroup* group = parts.canvasGroup;
        // Input is cut before the fade starts, so nothing in this group can be pressed while it is
        // still visible.
        group->interactable = false;
        group->blocksRaycasts = false;
        engine::WeakRef<engine::GameObject> home(parts.homeUI);
        engine::Tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, fadeTime)
            .SetTarget(group)
            .OnComplete([home] {
                // The home object is switched off only once the fade has finished, and is held
                // weakly because it may be destroyed in between.
                if (engine::GameObject* h = home.Get()) h->SetActive(false);
            });
    } else if (parts.homeUI) {
        parts.homeUI->SetActive(false);
    }
    // These two take effect at once and do not wait for the fade.
    if (parts.mainAnimator) parts.mainAnimator->SetEnabled(false);
    if (parts.homeCanvasGroup) parts.homeCanvasGroup->alpha = 0;
}

void BackToMainScene() {
    if (!homeFadeParts) return;
    const HomeFadeParts parts = homeFadeParts();
    // Activated before the animators are triggered, since a fade-out that ran to its end has left
    // the home object inactive.
    if (parts.homeUI) parts.homeUI->SetActive(true);
    if (parts.funcBar) parts.funcBar->SetActive(true);
    if (parts.bottomAnim) {
        parts.bottomAnim->SetEnabled(true);
        parts.bottomAnim->SetTrigger("In");
    }
    if (parts.topAnimator) parts.topAnimator->SetTrigger("In");
    if (parts.canvasGroup) {
        engine::CanvasGroup* group = parts.canvasGroup;
        // A fade-out still running would go on pulling alpha to 0 and then deactivate the home
        // object that has just been shown again.
        engine::Tween::Kill(group);
        // Starts from the current alpha, so coming back in the middle of a fade-out at 0.4 rises
        // from 0.4 to 1 without a jump.
        engine::Tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, 0.5f)
            .SetTarget(group)
            .OnComplete([group] {
                // Input returns only when the group is fully visible again, 0.5 s after the call.
                group->interactable = true;
                group->blocksRaycasts = true;
            });
    }
    if (parts.homeCanvasGroup) parts.homeCanvasGroup->alpha = 1;
    if (parts.mainAnimator) parts.mainAnimator->SetEnabled(true);
}

}  // namespace Helper

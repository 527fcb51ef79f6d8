/*
 * Runs a paged help panel that pauses a deal while it is open and can close by flying into the
 * game screen's help button. Arrows and swipes go through ChangePage to ShowPage, which sets
 * curPage and has the arrows and dots redrawn from it. On closing, OnHide announces the close, and
 * a listener may answer with the event that starts MoveToHelperBtn. OnAfterHide then undoes the
 * flight's changes to the box and uses type and closeReason to decide whether the deal resumes or
 * the home bar takes over.
 */
#include "home/HowToPlayUI.h"

#include <algorithm>
#include <string>

#include "data/EventDefine.h"
#include "data/GameEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/tween/Tween.h"
#include "effects/HelperTips.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "screens/GameScreenCalls.h"
#include "screens/GameUI.h"
#include "screens/PanelButtons.h"
#include "services/AdSdk.h"
#include "services/TAEvent.h"

using Assets::Scripts::Utilities::Event::GameEvent;

namespace {
constexpr const char* kOwner = "HowToPlayUI";
// Replaces the usual close animation for the flight only; OnAfterHide puts CLOSE_ANIM_NAME back.
constexpr const char* kCloseMoveAnim = "CloseMove";
}  // namespace

void HowToPlayUI::OnInit() {
    engine::Transform* root = transform();
    engine::WeakRef<HowToPlayUI> self(this);
    // Turns a method into a callback that holds the panel weakly, so a press that arrives after
    // the panel is gone does nothing.
    auto on = [self](void (HowToPlayUI::*m)()) {
        return [self, m] {
            if (auto* p = self.Get()) (p->*m)();
        };
    };
    PanelButtons::Bind(root, kOwner, "Content/btnClose", on(&HowToPlayUI::OnBtnCloseClick));
    PanelButtons::Bind(root, kOwner, "Content/btnPlay", on(&HowToPlayUI::OnBtnPlayClick));
    PanelButtons::Bind(root, kOwner, "Content/btnArrowLeft", on(&HowToPlayUI::OnBtnArrowLeftClick));
    PanelButtons::Bind(root, kOwner, "Content/btnArrowRight", on(&HowToPlayUI::OnBtnArrowRightClick));
    if (engine::Transform* box = root->Find("Content")) {
        boxRect = dynamic_cast<engine::RectTransform*>(box);
        // Position and scale are taken before any flight has moved the box; OnAfterHide returns it
        // to these values.
        initPosition = box->position();
        initScale = box->localScale();
        auto* trigger = box->gameObject()->GetComponent<engine::EventTrigger>();
        if (!trigger) trigger = box->gameObject()->AddComponent<engine::EventTrigger>();
        trigger->triggers.push_back({engine::EventTriggerType::EndDrag, {[self](engine::PointerEventData& e) {
                                         // The whole drag from press to release counts, scaled by
                                         // canvasScale before OnSwipe compares it with
                                         // kSwipeUnits.
                                         if (auto* p = self.Get())
                                             p->OnSwipe((e.position.x - e.pressPosition.x) * e.canvasScale);
                                     }}});
    }
    btnArrowLeft = PanelButtons::Node(root, kOwner, "Content/btnArrowLeft");
    btnArrowRight = PanelButtons::Node(root, kOwner, "Content/btnArrowRight");
    pages.clear();
    if (engine::Transform* list = root->Find("Content/Pages"))
        for (int i = 0; i < list->childCount(); ++i) pages.emplace_back(list->GetChild(i)->gameObject());
    if (pages.empty()) engine::Log::Error(kOwner, ": the template has no pages under \"Content/Pages\"");
    pots.clear();
    if (engine::Transform* dots = root->Find("Content/pots"))
        for (int i = 0; i < dots->childCount(); ++i) {
            engine::Transform* dot = dots->GetChild(i);
            engine::Transform* onImage = dot->Find("On");
            engine::Transform* offImage = dot->Find("Off");
            // A dot lacking an image still gets its entry, so that index i in pots keeps matching
            // page i.
            pots.emplace_back(onImage ? onImage->gameObject() : nullptr, offImage ? offImage->gameObject() : nullptr);
        }
}

void HowToPlayUI::OnShow() {
    closeReason = CloseReason::CLOSE;
    const bool gaming = GameController::Instance().IsGaming;
    // The page on hint and undo leaves them out while a deal without those buttons is played.
    const bool props = !gaming || GameUI::MenuPartOffered();
    if (engine::Transform* body = transform()->Find("Content/Pages/Page3/Body")) body->gameObject()->SetActive(props);
    if (engine::Transform* body = transform()->Find("Content/Pages/Page3/BodyFirstDeal"))
        body->gameObject()->SetActive(!props);
    ShowPage(0, false);
    if (gaming) engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
    QuorlyGame::TAEvent::SendWindowPopupEvent("howToPlay");
}

void HowToPlayUI::ShowPage(int page, bool fade) {
    // Besides having nothing to show, an empty list would give the clamp below an upper bound of
    // −1, under its lower bound of 0, which std::clamp does not allow.
    if (pages.empty()) return;
    curPage = std::clamp(page, 0, PageCount() - 1);
    for (int i = 0; i < PageCount(); ++i) PanelButtons::SetActive(pages[i].Get(), i == curPage);
    engine::GameObject* shown = pages[curPage].Get();
    if (auto* group = shown ? shown->GetComponent<engine::CanvasGroup>() : nullptr) {
        // A fade left over from an earlier visit to this page would go on writing alpha. Without a
        // new fade alpha is set to 1, so a page left half faded comes back fully opaque.
        engine::Tween::Kill(group);
        group->alpha = fade ? 0.0f : 1.0f;
        if (fade) {
            engine::WeakRef<engine::CanvasGroup> g(group);
            engine::Tween::To([g] { return g ? g->alpha : 1.0f; },
                              [g](float a) {
                                  if (g) g->alpha = a;
                              },
                              1.0f, kFadeSeconds)
                .SetTarget(group)
                .SetLink([g] { return static_cast<bool>(g); });
        }
    }
    UpdateShow();
}

void HowToPlayUI::ChangePage(int step) {
    // At either end the target equals the current page, so nothing happens and the fade does not
    // replay: on the last of 3 pages, 2 + 1 is clamped back to 2. The inner max keeps the range
    // valid when there are no pages.
    const int target = std::clamp(curPage + step, 0, std::max(0, PageCount() - 1));
    if (target != curPage) ShowPage(target, true);
}

// A drag to the left gives a negative dx and turns to the next page; one shorter than kSwipeUnits
// either way is ignored.
void HowToPlayUI::OnSwipe(float dx) {
    if (dx <= -kSwipeUnits) ChangePage(1);
    else if (dx >= kSwipeUnits) ChangePage(-1);
}

void HowToPlayUI::UpdateShow() {
    PanelButtons::SetActive(btnArrowLeft.Get(), curPage > 0);
    // On page 0 of 3 only the right arrow shows, on page 2 only the left one, and a single page
    // has neither.
    PanelButtons::SetActive(btnArrowRight.Get(), curPage + 1 < PageCount());
    for (int i = 0; i < static_cast<int>(pots.size()); ++i) {
        PanelButtons::SetActive(pots[i].first.Get(), i == curPage);
        PanelButtons::SetActive(pots[i].second.Get(), i != curPage);
    }
}

void HowToPlayUI::OnBtnCloseClick() {
    UIManager::Instance().Hide(UIPanelType::HowToPlay);
    QuorlyGame::TAEvent::SendButtonClickEvent("howToPlay", "close");
}

void HowToPlayUI::OnBtnPlayClick() {
    // Set before Hide because OnAfterHide reads it to tell this close from a plain one.
    closeReason = CloseReason::PLAY;
    hideWindow = UIPanelType::Empty;  // a panel that opened this one is not brought back
    UIManager::Instance().Hide(UIPanelType::HowToPlay);
}

bool HowToPlayUI::OnBack() {
    // Going back takes the close button's path, so its click event is sent here too.
    OnBtnCloseClick();
    return true;
}

void HowToPlayUI::OnEnable() {
    UIBase::OnEnable();
    engine::WeakRef<HowToPlayUI> self(this);
    // Removed first so that enabling the panel again cannot leave two listeners, which would start
    // the flight twice.
    engine::Messenger::RemoveListener(GameEvent::MoveHowToPlayUIToHelperBtn, this);
    engine::Messenger::AddListener(
        GameEvent::MoveHowToPlayUIToHelperBtn,
        [self] {
            if (auto* p = self.Get()) p->MoveToHelperBtn();
        },
        this);
}

void HowToPlayUI::OnDisable() {
    engine::Messenger::RemoveListener(GameEvent::MoveHowToPlayUIToHelperBtn, this);
    UIBase::OnDisable();
}

void HowToPlayUI::OnHide() {
    // The tutorials hear of the close before it plays, so that the first one can fly.
    if (type != kFromSettings) engine::Messenger::Broadcast(GameEvent::HowToPlayUIHide);
}

// Moves the pivot without moving the box on screen. The position is that of the pivot, so it is
// shifted by the pivot's change times the scaled size: for a box 600 wide at scale 1, going from
// 0.5 to 1 adds 300 to x. The sum assumes that the box is not rotated.
void HowToPlayUI::ChangePivotPosition(float x, float y) {
    engine::RectTransform* box = boxRect.Get();
    if (!box) return;
    const engine::Vector2 old = box->pivot();
    const engine::Rect r = box->rect();
    const engine::Vector2 size{r.width, r.height};
    box->SetPivot({x, y});
    const engine::Vector3 scale = box->localScale();
    const engine::Vector3 p = box->localPosition();
    box->SetLocalPosition({p.x + (x - old.x) * scale.x * size.x, p.y + (y - old.y) * scale.y * size.y, p.z});
}

void HowToPlayUI::MoveToHelperBtn() {
    engine::RectTransform* box = boxRect.Get();
    if (!box || !gameObject()->activeInHierarchy()) return;
    auto* game = dynamic_cast<GameUI*>(UIManager::Instance().GetUI(UIPanelType::Game, true));
    engine::Transform* helper = game ? game->GetHelperButton() : nullptr;
    if (!helper) {
        engine::Log::Warning(kOwner, ": the game screen has no help button to fly into");
        return;
    }
    // Switched only after the checks above have passed, so a flight that cannot start leaves the
    // ordinary close in place.
    SetCloseAnim(kCloseMoveAnim);
    Helper::ShowTouchMask(0, false);
    const engine::Vector3 target = helper->position();
    // Hidden while the box flies towards it; OnAfterHide shows it again because of
    // showHelperButton.
    game->HideHelperBtn();
    // With the pivot in the top right corner the box shrinks towards that corner, and it is that
    // corner which arrives at the button.
    ChangePivotPosition(1, 1);
    // Must come before both tweens below, since they share the box as target and a later kill
    // would stop them as well.
    engine::DOKill(box);
    engine::DOMove(box, target, moveToHelperButtonTime).SetEase(engine::Ease::InQuad).OnComplete([] {
        Helper::OffAndHideTouchMask();
    });
    engine::DOScale(box, initScale.x * kFlightEndScale, moveToHelperButtonTime).SetEase(engine::Ease::InQuad);
    showHelperButton = true;
}

void HowToPlayUI::OnAfterHide() {
    GameController& gc = GameController::Instance();
    if (showHelperButton) {
        SetCloseAnim(CLOSE_ANIM_NAME);
        if (engine::RectTransform* box = boxRect.Get()) {
            // The flight's tweens are stopped first, or they could still overwrite the values
            // restored here.
            engine::DOKill(box);
            // The pivot returns to the centre before the position is set: initPosition would
            // otherwise be given to the corner and the box would sit half its size off.
            ChangePivotPosition(0.5f, 0.5f);
            box->SetPosition(initPosition);
            box->SetLocalScale(initScale);
        }
        showHelperButton = false;
        if (GameUI* game = UIManager::Instance().gameUI.Get()) game->ShowHelperBtn();
    }
    // Type 1 resumes through GameContinue alone, and a panel opened from the settings resumes
    // nothing here, since the deal stays paused behind the settings unless play was pressed.
    if (type == 1) {
        engine::Messenger::Broadcast(GameEvent::GameContinue);
    } else if (type != kFromSettings) {
        if (GameUI* game = UIManager::Instance().gameUI.Get()) game->ShowHelperBtn();
        // The show's pause stopped the deal's idle routine; the first deal's opening sends
        // no "GameContinue", so without this the new player's hint frame would wait for
        // a first move. The clock still starts with that move.
        if (gc.IsGaming) engine::Messenger::Broadcast(QuorlyGame::EventDefine::CONTINUE_GAME);
    }
    if (closeReason != CloseReason::PLAY) return;
    // Cleared once used, so the next close is not taken for a press on play.
    closeReason = CloseReason::CLOSE;
    if (gc.IsGaming) {
        // Back to the deal that the settings panel had faded out and paused.
        QuorlySDK::AdSdk::Instance().ShowBanner();
        QuorlyGame::TAEvent::SendBannerRequestEvent("settings_wnd");
        GameScreenCalls::FadeWnd(true);
        engine::Messenger::Broadcast(GameEvent::GameContinue);
        if (gc.mSceneState == eSceneState::game) engine::Messenger::Broadcast(QuorlyGame::EventDefine::CONTINUE_GAME);
    } else if (HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get()) {
        bar->OnBtnHomeClick(0);
    }
}

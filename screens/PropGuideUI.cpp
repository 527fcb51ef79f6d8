/*
 * Teaches the hint and undo buttons by showing a dialog, lifting the real button and, after a
 * delay, turning on an arrow at its marker. The two Show methods share StartLesson and then wait
 * for the button's own event. Undo closes the panel on that click; hint waits for one more card
 * tap first. OnAfterHide clears up whichever way the panel closed.
 */
#include "screens/PropGuideUI.h"

#include "data/GameEvent.h"
#include "effects/HelperVisuals.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "framework/ui/UIManager.h"
#include "screens/GameUI.h"
#include "screens/GuideController.h"

using Assets::Scripts::Utilities::Event::GameEvent;
using M = engine::Messenger;

namespace {
engine::GameObject* Child(engine::Transform* root, const char* name) {
    engine::Transform* t = root->Find(name);
    if (!t) engine::Log::Error("PropGuideUI: the template has no child \"", name, "\"");
    return t ? t->gameObject() : nullptr;
}
void SetActive(const engine::WeakRef<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
}  // namespace

void PropGuideUI::OnInit() {
    guideArrow = Child(transform(), "GuideArrow");
    hintDialog = Child(transform(), "HintDialog");
    undoDialog = Child(transform(), "UndoDialog");
}

void PropGuideUI::ResetVisuals() {
    SetActive(guideArrow, false);
    SetActive(hintDialog, false);
    SetActive(undoDialog, false);
    // A negative timer means no arrow is due, which is what Update tests first.
    arrowTimer_ = -1;
}

void PropGuideUI::StartLesson(engine::GameObject* dialog, engine::Transform* marker, engine::Transform* button) {
    ResetVisuals();
    if (dialog) dialog->SetActive(true);
    arrowTimer_ = guideArrowShowTime;
    if (auto* arrow = guideArrow.Get(); arrow && marker) {
        // Only x and y are taken from the marker; the arrow keeps its own depth.
        const engine::Vector3 at = arrow->transform()->position();
        const engine::Vector3 to = marker->position();
        arrow->transform()->SetPosition({to.x, to.y, at.z});
    }
    // Remembered so the same button can be put back later, even if asking GameUI again would by
    // then give another or none.
    lifted_ = button ? button->gameObject() : nullptr;
    if (button) Helper::SetCanvas(button->gameObject(), true);
}

void PropGuideUI::ShowHintGuide() {
    GameUI* game = UIManager::Instance().gameUI.Get();
    StartLesson(hintDialog.Get(), game ? game->hintPropGuide.Get() : nullptr, game ? game->GetHintButton() : nullptr);
    M::AddListener<>(GameEvent::OnBtnHintClick, [this] { OnHintUsed(); }, this);
}

void PropGuideUI::ShowUndoGuide() {
    GameUI* game = UIManager::Instance().gameUI.Get();
    StartLesson(undoDialog.Get(), game ? game->undoPropGuide.Get() : nullptr, game ? game->GetUndoButton() : nullptr);
    GuideController::Instance().doingGuide = true;
    M::AddListener<>(GameEvent::OnBtnUndoClick, [this] { OnUndoUsed(); }, this);
}

void PropGuideUI::OnHintUsed() {
    ResetVisuals();
    Helper::RemoveCanvas(lifted_.Get());
    lifted_ = nullptr;
    // The lesson swaps listeners here, so a second hint click does nothing and the next card tap
    // ends it.
    M::RemoveListener(GameEvent::OnBtnHintClick, this);
    M::AddListener<>(GameEvent::TapCard, [this] { OnCardTapped(); }, this);
}

void PropGuideUI::OnCardTapped() {
    M::RemoveListener(GameEvent::TapCard, this);
    UIManager::Instance().Hide(UIPanelType::PropGuide);
}

void PropGuideUI::OnUndoUsed() {
    ResetVisuals();
    Helper::RemoveCanvas(lifted_.Get());
    lifted_ = nullptr;
    M::RemoveListener(GameEvent::OnBtnUndoClick, this);
    UIManager::Instance().Hide(UIPanelType::PropGuide);
}

void PropGuideUI::OnAfterHide() {
    // Whatever way the panel went (used, or hidden with the game screen), nothing of the
    // lesson stays: no lifted button, no listener, and the idle hint may run again.
    M::RemoveOwner(this);
    Helper::RemoveCanvas(lifted_.Get());
    lifted_ = nullptr;
    ResetVisuals();
    GuideController::Instance().doingGuide = false;
}

void PropGuideUI::Update() {
    if (arrowTimer_ < 0) return;
    // Counts down by frame time: with 0.01 s left, a 0.016 s frame takes it to -0.006, the arrow
    // appears, and later frames stop at the test above.
    arrowTimer_ -= engine::Time::deltaTime();
    if (arrowTimer_ < 0) SetActive(guideArrow, true);
}

void PropGuideUI::OnDestroy() {
    // The listeners hold a plain this, so they must be gone before the object is.
    M::RemoveOwner(this);
    UIBase::OnDestroy();
}

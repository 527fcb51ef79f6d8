/*
 * Turns clicks, animation events and configured lists into steps on the shared UIActionManager.
 * Buttons, status controllers and action queues append their steps first and call RunQueue
 * afterwards. A status controller also holds the state that such steps change: SetStatus switches
 * its objects, and the current status selects what the next click does.
 */
#include "framework/uilib/UIActionComponents.h"

#include <charconv>
#include <cstdlib>

#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/template/Template.h"
#include "framework/uilib/UIActionManager.h"
#include "framework/uilib/UIDialog.h"

namespace QuorlyGame {

using AT = UIAction::ActionType;

// Text in arg is converted leniently: what atoi or strtof cannot read becomes 0, so it is passed
// on as status 0 or a wait of 0 seconds. Entries of an unknown type are left out.
void UIActionQueue::Play() {
    UIActionManager& m = UIActionManager::Instance();
    for (const UIActionConfig& c : actions) {
        switch (c.type) {
            case AT::DIALOG_OPEN:
            case AT::DIALOG_CLOSE: m.AppendQueue(c.dialog.Get(), c.type, true); break;
            case AT::ANIMATOR_PLAY:
            case AT::ANIMATOR_STOP: m.AppendQueue(c.animator.Get(), c.type, c.arg); break;
            case AT::STATUS_CHANGE: m.AppendQueue(c.stController.Get(), c.type, std::atoi(c.arg.c_str())); break;
            case AT::WAIT_FOR_SECONDS: m.AppendQueue(c.type, std::strtof(c.arg.c_str(), nullptr)); break;
            default: break;
        }
    }
    m.RunQueue();
}

void UIActiveButton::OnPointerClick(engine::PointerEventData&) {
    if (interactable) Press();
}

// Listeners of ClickEvent run before anything is appended. The steps then go in as a sequence:
// close every dialog in from, open and close the loading dialog, open every dialog in to. If all
// three are unset the queue is not run.
void UIActiveButton::Press() {
    if (!isActiveAndEnabled()) return;
    ClickEvent.Invoke();
    UIActionManager& m = UIActionManager::Instance();
    bool any = false;
    for (auto& d : from) m.AppendQueue(d.Get(), AT::DIALOG_CLOSE, true), any = true;
    if (UIDialog* l = loading.Get()) {
        m.AppendQueue(l, AT::DIALOG_OPEN, true).AppendQueue(l, AT::DIALOG_CLOSE, true);
        any = true;
    }
    for (auto& d : to) m.AppendQueue(d.Get(), AT::DIALOG_OPEN, true), any = true;
    if (any) m.RunQueue();
}

void UIStatusController::SetStatus(int st) {
    if (st < 0 || st >= static_cast<int>(statusConfigs.size())) return;
    // Showing comes before hiding, so an object in both lists ends up hidden. currentStatus is set
    // last and is what UIAction::CheckComplete compares; a rejected index leaves it unchanged.
    for (auto& o : statusConfigs[st].objShow)
        if (o) o->SetActive(true);
    for (auto& o : statusConfigs[st].objHide)
        if (o) o->SetActive(false);
    currentStatus = st;
}

void UIStatusController::SetIndexText(int index) {
    engine::GameObject* go = uiIndex.Get();
    if (!go) return;
    if (auto* t = go->GetComponentInChildren<engine::Text>(true)) t->text = std::to_string(index);
}

// The entry for the current status drives the click, so the same control can lead elsewhere after
// a status change. The range check comes before the lookup because currentStatus may hold no valid
// index.
void UIStatusController::OnPointerClick(engine::PointerEventData&) {
    if (currentStatus < 0 || currentStatus >= static_cast<int>(statusConfigs.size()) || !interactable) return;
    const UIStatusConfig& c = statusConfigs[currentStatus];
    UIActionManager& m = UIActionManager::Instance();
    if (UIDialog* f = c.from.Get()) m.AppendQueue(f, AT::DIALOG_CLOSE, true);
    if (UIDialog* l = c.loading.Get()) m.AppendQueue(l, AT::DIALOG_OPEN, true).AppendQueue(l, AT::DIALOG_CLOSE, true);
    if (UIDialog* t = c.to.Get()) {
        m.AppendQueue(t, AT::DIALOG_OPEN, true);
        // Appended after the opening step, so the target dialog's own controller is switched to
        // the configured status once that step has been queued.
        if (auto* next = t->GetComponent<UIStatusController>()) m.AppendQueue(next, AT::STATUS_CHANGE, c.status);
    }
    m.RunQueue();
}

void UIListManager::Start() {
    engine::GameObject* parent = uiListParent.Get();
    for (std::size_t i = 0; i < statusConfig.size(); ++i) {
        engine::GameObject* item = engine::Template::Instantiate(itemPrefab, parent ? parent->transform() : nullptr);
        // Every row uses the same template, so one failure ends the loop rather than repeating it
        // for each remaining row.
        if (!item) return;  // the template's absence is logged by the loader
        if (auto* sc = item->GetComponent<UIStatusController>()) {
            sc->SetStatus(statusConfig[i]);
            // Labels count from 1 while the list counts from 0: the entry at index 0 shows "1".
            sc->SetIndexText(static_cast<int>(i) + 1);
        }
    }
}

void UIAnimationHelper::PlaySoundEffect(const std::string& fileName) {
    engine::AudioManager::Get().PlaySound(fileName);
}

void UIAnimationHelper::PlayActionQueue(int index) {
    if (index < 0 || index >= static_cast<int>(actions.size())) return;
    if (UIActionQueue* q = actions[index].Get()) q->Play();
}

void UIAnimationHelper::SwitchAnimatorState(const std::string& stateName) {
    if (auto* a = GetComponent<engine::StateAnimator>()) a->SetTrigger(stateName);
}

void UIAnimationHelper::SendMessage(const std::string& msg) { engine::Messenger::Broadcast(msg); }

}  // namespace QuorlyGame

/*
 * Offers the player a button that lets the deal finish itself, and closes the prompt after it is
 * used. Show builds the objects on first use and keeps the callback; a press and PlayAutoCard both
 * go through ConfirmSteps, which spends the callback and starts the delayed Close. The "close"
 * routine and the finger timer can outlast a state change, so Show stops the routine, and hiding
 * or closing cancels the timer.
 */
#include "screens/UIAutoComplete.h"

#include <memory>

#include "data/GameEvent.h"
#include "data/records/DataStatistics.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateAnimator.h"
#include "screens/GameScreenCalls.h"
#include "screens/ScreenTimers.h"
#include "services/TAEvent.h"

namespace {
constexpr int kFingerTimer = 5601;
std::string LevelText() {
    return QuorlyGame::TAEvent::FormatLevelId(SolitaireMarlune::DataStatistics::Instance().roundOrder());
}
engine::GameObject* Child(engine::Transform* parent, const char* name, engine::Vector2 size) {
    auto rect = std::make_unique<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return engine::GameObject::Create(name, parent, std::move(rect));
}
}  // namespace

bool UIAutoComplete::IsShow() const { return gameObject()->activeSelf(); }

void UIAutoComplete::Build() {
    // The button doubles as the mark that everything here is built, so later shows reuse the same
    // objects.
    if (button_) return;
    button_ = Child(transform(), "btnAutoComplete", {460, 130});
    auto* img = button_->AddComponent<engine::Image>();
    img->sprite = {"UI/Common", "btn_green"};
    img->type = engine::Image::Type::Sliced;
    engine::WeakRef<UIAutoComplete> self(this);
    button_->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (auto* p = self.Get()) p->OnConfirmBtn();
    });
    engine::GameObject* label = Child(button_->transform(), "Text", {440, 110});
    auto* text = label->AddComponent<engine::Text>();
    text->text = "Auto Complete";
    text->fontSize = 46;
    text->bold = true;
    text->color = {1, 1, 1, 1};
    // The label lies over the button and would otherwise catch the presses meant for it.
    text->raycastTarget = false;
    finger_ = Child(transform(), "guideFinger", {128, 128});
    finger_->transform()->SetLocalPosition({150, -90, 0});
    auto* f = finger_->AddComponent<engine::Image>();
    f->sprite = {"UI/Bubble", "finger"};
    f->raycastTarget = false;
    finger_->SetActive(false);
}

void UIAutoComplete::Show(bool show, std::function<void(bool)> callback) {
    // Replaced on hiding too, so a callback not yet used is dropped without being called.
    callback_ = std::move(callback);
    Build();
    if (!show) {
        engine::Routines::StopTag(this, "close");
        ScreenTimers::Cancel(this, kFingerTimer);
        gameObject()->SetActive(false);
        finger_->SetActive(false);
        return;
    }
    // A close still waiting from an earlier confirm would hide the prompt just shown. That confirm
    // also left the button disabled, hence the next step.
    engine::Routines::StopTag(this, "close");
    if (auto* b = button_->GetComponent<engine::Button>()) b->interactable = true;
    gameObject()->SetActive(true);
    engine::AudioManager::Get().PlaySound("SkipBtn");
    QuorlyGame::TAEvent::SendAutoCompleteEvent("auto_complete_show", LevelText());
    ShowGuideFinger();
}

void UIAutoComplete::ShowGuideFinger() {
    if (SolitaireMarlune::DataStatistics::Instance().roundOrder() > 1) {
        finger_->SetActive(false);
        return;
    }
    if (finger_->activeSelf()) return;
    engine::WeakRef<engine::GameObject> finger(finger_);
    ScreenTimers::Restart(this, kFingerTimer, kFingerDelay, [finger] {
        if (engine::GameObject* f = finger.Get()) f->SetActive(true);
    });
}

void UIAutoComplete::ConfirmSteps() {
    if (callback_) {
        // Emptied before the call, so the callback cannot run twice, and one that shows the prompt
        // again can store a new callback without losing it here.
        auto cb = std::move(callback_);
        callback_ = nullptr;
        cb(true);
    }
    if (auto* a = GetComponent<engine::StateAnimator>())
        if (a->HasState("Out")) a->Play("Out");
    if (auto* b = button_ ? button_->GetComponent<engine::Button>() : nullptr) b->interactable = false;
    // If the callback has already hidden the prompt, Close finds the object inactive and ends at
    // once.
    engine::Routines::Start(this, Close(), "close");
}

void UIAutoComplete::OnConfirmBtn() {
    ConfirmSteps();
    GameScreenCalls::AutoPlay();
    QuorlyGame::TAEvent::SendAutoCompleteEvent("auto_complete_click", LevelText());
}

void UIAutoComplete::PlayAutoCard() {
    ConfirmSteps();
    engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::GameEvent::PlayAutoCard);
}

engine::Routine UIAutoComplete::Close() {
    if (!gameObject()->activeSelf()) co_return;
    // Cancelled before the wait, or the finger could appear on a prompt that is closing.
    ScreenTimers::Cancel(this, kFingerTimer);
    if (finger_) finger_->SetActive(false);
    co_await engine::Wait::Seconds(kCloseSeconds);
    gameObject()->SetActive(false);
}

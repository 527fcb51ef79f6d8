/*
 * Pointer events come in from the event system and go out as animator triggers, a sound or the
 * owner's callbacks. Animators, callbacks and parts are tested before use, so a shell with some of
 * them missing still works.
 */
#include "framework/widgets/SmallWidgets.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"

void NewButton::Trigger(const char* name) {
    if (engine::StateAnimator* a = animator.Get()) a->SetTrigger(name);
}
void NewButton::OnPointerDown(engine::PointerEventData&) {
    // Further presses are ignored until a release clears the flag, so a second pointer does not
    // restart the animation.
    if (mPointerDown) return;
    mPointerDown = true;
    Trigger("Pressed");
}
void NewButton::OnPointerUp(engine::PointerEventData&) {
    mPointerDown = false;
    Trigger("Normal");
}
void NewButton::AnimIn() { Trigger("In"); }
void NewButton::AnimOut() { Trigger("Out"); }

void MyToggle::OnPointerClick(engine::PointerEventData& e) {
    // The base class handles the click first; the sound then plays whatever state the toggle ended
    // in.
    engine::Toggle::OnPointerClick(e);
    engine::AudioManager::Get().PlaySound("TapBtn");
}

void UITouchManager::OnPointerDown(engine::PointerEventData&) {
    if (PointerDownAction) PointerDownAction();
    if (engine::StateAnimator* a = animator.Get()) a->SetTrigger("Get");
}

void DragItem::OnBeginDrag(engine::PointerEventData& e) {
    startPos = e.position;
    if (beginAction) beginAction(startPos);
}
void DragItem::OnEndDrag(engine::PointerEventData& e) {
    endPos = e.position;
    if (endAction) endAction(endPos);
}

void UIItem::Awake() {
    if (engine::Transform* t = transform()->Find("content")) content = t->gameObject();
}

template <typename T>
T* UIItem::Part(engine::WeakRef<T>& cache, const char* child) {
    // Looked up while the cache is empty, so a part that was not found is searched for again on
    // the next call; without content the result is null.
    if (!cache && content) {
        if (engine::Transform* t = content->transform()->Find(child)) cache = t->gameObject()->GetComponent<T>();
    }
    return cache.Get();
}
engine::Button* UIItem::Btn() { return Part(mBtn, "btn"); }
engine::Image* UIItem::Img() { return Part(mImg, "img"); }
engine::Text* UIItem::Txt() { return Part(mTxt, "txt"); }

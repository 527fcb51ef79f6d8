/*
 * Shows a day's state by switching child objects the cell already has, creating none. Init must
 * run first, because it looks up the toggle and faces the other methods work on; a part it cannot
 * find is skipped from then on.
 */
#include "events/daily/DayItem.h"

#include <string>

#include "engine/ui/Graphic.h"

namespace {
void SetLabel(engine::GameObject* face, const std::string& text) {
    if (!face) return;
    if (engine::Transform* t = face->transform()->Find("Text"))
        if (auto* label = t->gameObject()->GetComponent<engine::Text>()) label->text = text;
}
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void DayItem::Init(const std::function<void(DayItem&, bool)>& onToggle) {
    engine::GameObject* cell = go_.Get();
    if (!cell) return;
    toggle_ = cell->GetComponent<engine::Toggle>();
    auto find = [cell](const char* path) -> engine::GameObject* {
        engine::Transform* t = cell->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    normal_ = find("Normal");
    lock_ = find("Lock");
    finishImg_ = find("center");
    // The listener holds a bare this, so the item must stay at its address while the toggle can
    // fire; a second Init would add a second listener.
    if (engine::Toggle* t = toggle_.Get())
        t->onValueChanged.AddListener([this, onToggle](bool on) { onToggle(*this, on); });
}

void DayItem::InitDay(int id) {
    id_ = id;
    // Ids count from 0, labels from 1: id 30 reads "31".
    SetLabel(normal_.Get(), std::to_string(id + 1));
    SetLabel(lock_.Get(), std::to_string(id + 1));
}

void DayItem::InitDayItem() {
    if (engine::Toggle* t = toggle_.Get()) t->interactable = true;
    HideFaces();
}

void DayItem::HideFaces() {
    Show(normal_.Get(), false);
    Show(lock_.Get(), false);
    Show(finishImg_.Get(), false);
}

void DayItem::InitDayState(DayStateEnum state) {
    dayState_ = state;
    // The reset must precede the switch: without it, a cell going from Lock to Normal would show
    // both faces and stay unselectable.
    InitDayItem();
    switch (state) {
        case DayStateEnum::OutOfDate:
        case DayStateEnum::Normal: Show(normal_.Get(), true); break;
        case DayStateEnum::Finish: Show(finishImg_.Get(), true); break;
        case DayStateEnum::Lock:
            Show(lock_.Get(), true);
            if (engine::Toggle* t = toggle_.Get()) t->interactable = false;
            break;
        // No face is shown, yet the toggle stays interactable.
        case DayStateEnum::UnFinish: break;
    }
}

engine::RectTransform* DayItem::Rt() const {
    engine::GameObject* cell = go_.Get();
    return cell ? dynamic_cast<engine::RectTransform*>(cell->transform()) : nullptr;
}

engine::GameObject* DayItem::Face(int which) const {
    switch (which) {
        case 0: return normal_.Get();
        case 1: return lock_.Get();
        // Any value other than 0 or 1 lands here.
        default: return finishImg_.Get();
    }
}

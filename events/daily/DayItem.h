// One day cell of the calendar grid, a plain object around the cell's scene object:
// its day index, its state, its toggle and its three faces ("Normal" with the day
// number, "Lock" for a future day, "center" with the crown of a solved day).
#pragma once

#include <functional>

#include "data/DayStateEnum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

class DayItem {
public:
    explicit DayItem(engine::GameObject* cell) : go_(cell) {}

    // Finds the cell's parts; `onToggle` hears every switch of its toggle.
    void Init(const std::function<void(DayItem&, bool)>& onToggle);
    // The day index (0..30) and its number in both labels.
    void InitDay(int id);
    // Toggle interactable, all faces hidden.
    void InitDayItem();
    // Resets and shows the face of `state`; a Lock day cannot be selected.
    void InitDayState(DayStateEnum state);
    void SetDayState(DayStateEnum state) { dayState_ = state; }
    // Hides the faces while the selection marker stands in their place.
    void HideFaces();

    int Id() const { return id_; }
    DayStateEnum DayState() const { return dayState_; }
    engine::Toggle* Toggle() const { return toggle_.Get(); }
    engine::RectTransform* Rt() const;
    engine::GameObject* gameObject() const { return go_.Get(); }
    engine::GameObject* Face(int which) const;  // 0 Normal, 1 Lock, 2 center

private:
    engine::WeakRef<engine::GameObject> go_;
    engine::WeakRef<engine::Toggle> toggle_;
    engine::WeakRef<engine::GameObject> normal_, lock_, finishImg_;
    int id_ = 0;
    DayStateEnum dayState_ = DayStateEnum::UnFinish;
};

// Small view helpers shared by the score event's panels: children found by path, the
// event's pictures from its sprite folder, and a reward's count text.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/tables/ScoreMadnessManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIPanelType.h"

namespace ScoreEventView {

template <typename T>
T* Child(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? (path.empty() ? root : root->Find(path)) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
engine::GameObject* Node(engine::Transform* root, const std::string& path);
void SetActive(engine::GameObject* go, bool on);
void SetText(engine::Text* text, const std::string& value);

// The picture `name` of the event's sprite folder; `native` also sizes the image to it.
// A missing picture is logged and leaves the image as it is.
void SetIcon(engine::Image* image, const std::string& name, bool native);
// "{0}m" for double-score minutes, "x{0}" for hints and undos, "{0}" otherwise.
std::string CountText(const ActivityRewardModel& reward);
// A number as the bar writes it: whole numbers without a fraction.
std::string Number(double v);
// A gift-box picture (its name starts with "icon_") rather than a reward's.
bool IsBoxSprite(const std::string& name);

// Moves `what` from `from` to `to` along a curve bent by `bend` (added to the middle
// point), scaling from `s0` to `s1` over `seconds` (driven by the frame clock); `done`
// runs at the end, also when the object went away on the way.
void Fly(engine::Transform* what, engine::Vector3 from, engine::Vector3 to, engine::Vector3 bend, float s0, float s1,
         float seconds, std::function<void()> done);
// Runs `fn` after `seconds` of the frame clock (nothing when `alive` has gone by then).
void After(const engine::Object* alive, float seconds, std::function<void()> fn);
// The world position of a panel's child, when the panel and the child exist.
std::optional<engine::Vector3> PanelPoint(UIPanelType panel, const std::string& path);

}  // namespace ScoreEventView

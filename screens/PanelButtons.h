// Small pieces the card-table panels share: binding a template button by its path
// (a missing one is a logged template fault, not a crash), finding a node, and the
// texts of the panels' text keys.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace PanelButtons {

// The button at `path` under `root` with `action` added to its clicks; null (and a log
// line naming `owner`) when the template has none there.
engine::Button* Bind(engine::Transform* root, const char* owner, const std::string& path, std::function<void()> action);
// The object at `path` under `root`, or null (and a log line naming `owner`).
engine::GameObject* Node(engine::Transform* root, const char* owner, const std::string& path);
// The text component at `path` under `root`, or null.
engine::Text* TextAt(engine::Transform* root, const std::string& path);
// Shows or hides the object when it is there.
void SetActive(engine::GameObject* go, bool active);
// The scroll view on `view` (added when the template has none) scrolling `content`
// (when given) along one axis only.
engine::ScrollRect* Scroll(engine::GameObject* view, engine::RectTransform* content, bool vertical);

// The text of a text key of these panels ("tips.hint.noad", ...), with "{0}" replaced by
// `arg` when given; an unknown key is shown as it is.
std::string Localized(const std::string& key, const std::string& arg = {});

}  // namespace PanelButtons

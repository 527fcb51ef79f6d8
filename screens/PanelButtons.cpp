/*
 * Looks up template nodes by path and hands back null where something is absent, so a panel can
 * start with part of its template missing. SetActive accepts that null, which lets callers pass a
 * lookup straight on. The rest fits a view with scrolling along one axis and turns text keys into
 * English.
 */
#include "screens/PanelButtons.h"

#include <map>

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

namespace PanelButtons {

engine::Button* Bind(engine::Transform* root, const char* owner, const std::string& path,
                     std::function<void()> action) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    auto* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!b) {
        engine::Log::Error(owner, ": the template has no button \"", path, "\"");
        return nullptr;
    }
    // Listeners add up: binding the same path twice makes one click run both actions.
    b->onClick.AddListener(std::move(action));
    return b;
}

engine::GameObject* Node(engine::Transform* root, const char* owner, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    if (!t) {
        engine::Log::Error(owner, ": the template has no node \"", path, "\"");
        return nullptr;
    }
    return t->gameObject();
}

// Unlike Node it logs nothing, so the caller has to cope with null itself.
engine::Text* TextAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

engine::ScrollRect* Scroll(engine::GameObject* view, engine::RectTransform* content, bool vertical) {
    auto* scroll = view->GetComponent<engine::ScrollRect>();
    if (!scroll) scroll = view->AddComponent<engine::ScrollRect>();
    // A null content leaves the scroll view's own content as it was.
    if (content) scroll->content = content;
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    return scroll;
}

std::string Localized(const std::string& key, const std::string& arg) {
    static const std::map<std::string, std::string> texts = {
        {"tips.hint.noad", "No video is ready yet. Please try again later."},
        {"window.btn.pause.freecoin", "Free {0}"},
        {"tips.guide.draw.card", "Tap the stock to draw a card"},
        {"tips.guide.tableau", "Move it to the empty column"},
        {"tips.guide.foundation", "Move it to the foundation"},
        {"daily.challenge.tutorial.1st", "Every day brings a new deal. Win it to earn the day's crown."},
        {"daily.challenge.tutorial.2st", "Crowns fill the bar: 10 days win silver, 20 gold, the whole month diamond."},
        {"daily.challenge.tutorial.3st", "Missed a day? Watch a video to unlock it, then play it that day."},
        {"daily.challenge.tutorial.4st", "Solved days keep their crown, and you can replay their deals any time."},
    };
    auto it = texts.find(key);
    std::string text = it == texts.end() ? key : it->second;
    // Only the first "{0}" is replaced. For "Free {0}" and "50" the mark is found at 5 and its 3
    // characters give way to the argument, making "Free 50"; an empty argument just removes the
    // mark.
    if (auto pos = text.find("{0}"); pos != std::string::npos) text.replace(pos, 3, arg);
    return text;
}

}  // namespace PanelButtons

/*
 * Keeps a frame-rate measure and writes it to a label built at run time. Start opens the first
 * measuring interval and creates the backing and the text under the component's own transform.
 * Update counts frames and, once the interval has passed, turns the count into a rate and starts
 * over. Until the first interval ends the label reads FPS:0.00.
 */
#include "devtools/ShowFPS.h"

#ifdef MARLUNE_DEVTOOLS

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/time/Time.h"

std::string ShowFPS::LabelText(float fps) {
    // The longest float, negative and 39 digits before the point, fills exactly these 48 bytes
    // with its terminator.
    char text[48];
    std::snprintf(text, sizeof text, "FPS:%.2f", static_cast<double>(fps));
    return text;
}

namespace {
engine::GameObject* TopLeftNode(const char* name, engine::Transform* parent, engine::Vector2 pos,
                                engine::Vector2 size) {
    auto rect = std::make_unique<engine::RectTransform>();
    // Taken before the move, which leaves `rect` empty.
    engine::RectTransform* r = rect.get();
    engine::GameObject* go = engine::GameObject::Create(name, parent, std::move(rect));
    // Anchored and pivoted at the parent's top-left corner, so a negative y in `pos` goes down.
    r->SetAnchorMin({0, 1});
    r->SetAnchorMax({0, 1});
    r->SetPivot({0, 1});
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return go;
}
}  // namespace

void ShowFPS::Start() {
    f_LastInterval = engine::Time::realtimeSinceStartup();
    i_Frames = 0;
    // A pale backing under the black figures, so that they read over the dark top bar too.
    auto* image = TopLeftNode("FPSBacking", transform(), {188, -16}, {330, 72})->AddComponent<engine::Image>();
    image->sprite = {"UI/Common", "white"};
    image->color = {1, 1, 1, 0.75f};
    image->raycastTarget = false;
    // The label: 1000 x 1000 from (200, 20) of the screen's top-left corner, size 50, black.
    engine::Text* text = TopLeftNode("FPSLabel", transform(), {200, -20}, {1000, 1000})->AddComponent<engine::Text>();
    text->fontSize = 50;
    text->color = {0, 0, 0, 1};
    text->alignment = engine::Text::Anchor::UpperLeft;
    text->raycastTarget = false;
    text->text = LabelText(f_Fps);
    label_ = text;
}

void ShowFPS::Update() {
    ++i_Frames;
    const double now = engine::Time::realtimeSinceStartup();
    if (now > f_LastInterval + f_UpdateInterval) {
        // Divides by the time really elapsed, not the nominal interval: 31 frames in 0.517 s give
        // 59.96.
        f_Fps = static_cast<float>(i_Frames / (now - f_LastInterval));
        i_Frames = 0;
        f_LastInterval = now;
    }
    if (engine::Text* text = label_.Get()) text->text = LabelText(f_Fps);
}

#endif

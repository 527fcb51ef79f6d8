/*
 * Creates a tip bubble from a request record and then fits it to its text over a few short waits.
 * CreateDialogsAboveOrBelow picks the template, places the view, brings frame and label back to
 * the template's sizes, notes those sizes in the request and starts SetAutoSize as a routine. That
 * routine resizes the label by the fitter mode and changes the frame by the same difference. The
 * sizes must therefore be noted before any fitting.
 */
#include "effects/DialogController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"
#include "framework/ViewManager.h"

namespace {

constexpr float kLineSpacing = 1.17f;  // line height of a label, in font sizes

engine::Transform* FirstChild(ViewNormal* view) {
    engine::Transform* visual = view ? view->visualTrans() : nullptr;
    return visual && visual->childCount() > 0 ? visual->GetChild(0) : nullptr;
}

engine::RectTransform* RectAt(ViewNormal* view, const char* path) {
    engine::Transform* first = FirstChild(view);
    return first ? dynamic_cast<engine::RectTransform*>(first->Find(path)) : nullptr;
}

// Compares the squared length, so a vector shorter than 0.00001 counts as not yet set.
bool IsZero(engine::Vector2 v) { return v.x * v.x + v.y * v.y < 1e-10f; }

// The label's text height for its width.
float FittedHeight(const engine::Text& text, float width) {
    // Three wrapped lines at font size 20 give 3 * 20 * 1.17 = 70.2.
    const auto lines = engine::TextMetrics::WrapLines(text.text, width, text.fontSize, text.bold);
    return static_cast<float>(lines.size()) * text.fontSize * kLineSpacing;
}

// The widest line of the label laid out without a width limit.
float FittedWidth(const engine::Text& text) {
    float width = 0;
    for (const std::string& line : engine::TextMetrics::WrapLines(text.text, 0, text.fontSize, text.bold))
        width = std::max(width, engine::TextMetrics::LineWidth(line, text.fontSize, text.bold));
    return width;
}

}  // namespace

// Equal heights count as not below and give TipsGo3.
std::string DialogController::TemplateFor(engine::Vector3 position, engine::Vector3 centerPos) {
    return position.y < centerPos.y ? "TipsGo4" : "TipsGo3";
}

ViewNormal* DialogController::CreateDialogsAboveOrBelow(DialogUpOrDownData& dialogData) {
    const std::string path = "UIPrefab/Prefab/MainWnd/" + TemplateFor(dialogData.position, dialogData.centerPos);
    ViewNormal* view = ViewManager::Instance().CreateView(path);
    if (!view) return nullptr;
    view->trans()->SetParent(dialogData.parent, true);
    view->trans()->SetLocalScale(dialogData.scale);
    view->trans()->SetPosition(dialogData.position);
    if (engine::Transform* first = FirstChild(view)) first->gameObject()->SetActive(true);
    // Must be set before the routine starts, since SetAutoSize takes the view from the record.
    dialogData.viewNormal = view;

    engine::RectTransform* frame = RectAt(view, kFramePath);
    engine::RectTransform* text = RectAt(view, kTextPath);
    if (frame && text) {
        // try_emplace stores the sizes only for the first view of this path; later views get the
        // stored sizes written back.
        auto [it, first] = mTemplateSizes.try_emplace(path, frame->sizeDelta(), text->sizeDelta());
        if (!first) {
            frame->SetSizeDelta(it->second.first);
            text->SetSizeDelta(it->second.second);
        }
    }
    bool recordContent = true;
    if (!dialogData.autoSizeData) {
        dialogData.autoSizeData = AutoSizeData{};
        if (frame) dialogData.autoSizeData->defaultFrameSize = frame->sizeDelta();
    } else {
        AutoSizeData& sizes = *dialogData.autoSizeData;
        // A request that already brings sizes keeps them; only those still zero are filled from
        // the template.
        if (IsZero(sizes.defaultFrameSize) && frame) sizes.defaultFrameSize = frame->sizeDelta();
        recordContent = IsZero(sizes.defaultContentSize);
    }
    if (recordContent && text) dialogData.autoSizeData->defaultContentSize = text->sizeDelta();
    engine::Routines::Start(view, SetAutoSize(&dialogData, dialogData.content));
    return view;
}

engine::Routine DialogController::SetAutoSize(DialogData* data, std::string content) {
    ViewNormal* view = data->viewNormal;
    engine::RectTransform* textRect = RectAt(view, kTextPath);
    engine::RectTransform* frame = RectAt(view, kFramePath);
    engine::Text* text = textRect ? textRect->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (!text || !data->autoSizeData) co_return;
    // Copied before the first wait, so later changes to the request do not affect this fitting.
    const AutoSizeData sizes = *data->autoSizeData;
    text->text = content;
    // The label's own fitting: Height keeps the width and fits the height to the
    // text; WidthAndHeight fits the width to the one-line text; None and Width keep
    // the template's rectangle.
    engine::Vector2 size = textRect->sizeDelta();
    if (sizes.fitterMode == FitterMode::Height) size.y = FittedHeight(*text, size.x);
    if (sizes.fitterMode == FitterMode::WidthAndHeight) size.x = FittedWidth(*text);
    textRect->SetSizeDelta(size);
    co_await engine::Wait::Seconds(0.02);
    if (sizes.fitterMode == FitterMode::None) co_return;
    // A one-line text 450 wide with maxWidth 300 becomes 300 wide and as high as its wrapped
    // lines; a text within the limit keeps the template's height.
    if (sizes.fitterMode == FitterMode::WidthAndHeight && size.x > sizes.maxWidth) {
        co_await engine::Wait::Seconds(0.01);
        size = {sizes.maxWidth, FittedHeight(*text, sizes.maxWidth)};
        textRect->SetSizeDelta(size);
        co_await engine::Wait::Seconds(0.01);
    }
    // With a 200 x 80 frame, 160 x 40 content and a text fitted to 160 x 70, the frame becomes 200
    // x 110.
    if (frame)
        frame->SetSizeDelta({sizes.defaultFrameSize.x + size.x - sizes.defaultContentSize.x,
                             sizes.defaultFrameSize.y + size.y - sizes.defaultContentSize.y});
}

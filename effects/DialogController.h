// Tip bubbles beside interface elements: a small speech frame with a pointer, made
// from a request record. The bubble points up when it sits below the reference
// point ("TipsGo4") and down otherwise ("TipsGo3"); its frame is resized by exactly
// what its text gains or loses against the template.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/singleton/Singleton.h"

namespace engine {
class Transform;
}
class ViewNormal;

// How a bubble follows its text.
enum class FitterMode { None = 0, Height = 1, Width = 2, WidthAndHeight = 3 };

// Sizing settings and the template sizes remembered for them.
struct AutoSizeData {
    FitterMode fitterMode = FitterMode::None;
    float maxWidth = 0;
    float maxHeight = 0;
    engine::Vector2 defaultFrameSize{0, 0};
    engine::Vector2 defaultContentSize{0, 0};
};

// A bubble request. The records belong to the caller; the view belongs to the view
// cache and the caller releases it.
struct DialogData {
    std::string id;
    ViewNormal* viewNormal = nullptr;
    engine::Vector3 position{};
    engine::Transform* parent = nullptr;
    std::optional<AutoSizeData> autoSizeData;
};

struct DialogUpOrDownData : DialogData {
    engine::Vector3 centerPos{};
    float width = 0;
    std::string content;
    engine::Vector3 scale{1, 1, 1};
};

class DialogController : public engine::Singleton<DialogController> {
public:
    static constexpr const char* kTextPath = "Bubble/Text";
    static constexpr const char* kFramePath = "Bubble/Bg/Image";

    // The template name for a bubble at `position` pointing at `centerPos`.
    static std::string TemplateFor(engine::Vector3 position, engine::Vector3 centerPos);
    // `dialogData` must outlive the fitting (a few frames): the caller keeps it.
    ViewNormal* CreateDialogsAboveOrBelow(DialogUpOrDownData& dialogData);
    engine::Routine SetAutoSize(DialogData* data, std::string content);

private:
    // The frame and text sizes of each template as made, before any fitting: a view
    // handed out again by the view cache is set back to them, so a reused bubble
    // never takes an earlier bubble's fitted size for the template's.
    std::map<std::string, std::pair<engine::Vector2, engine::Vector2>> mTemplateSizes;
};

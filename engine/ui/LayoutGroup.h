// Layout groups: place the active children of their rectangle one after another,
// left to right (horizontal) or top to bottom (vertical), inside the padding and
// `spacing` apart, each at its own size. They lay out when asked and after every
// frame's updates. Mask cuts its object's descendants to the shape of its
// graphic, in drawing and in hit testing (see UIGraphics).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0;
    virtual void SetLayout() = 0;
    void LateUpdate() override { SetLayout(); }
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    void SetLayout() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HorizontalLayoutGroup>(*this); }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    void SetLayout() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

class Mask : public CloneableComponent<Mask> {
public:
    // false: the graphic only shapes the mask (still hit by touches), it is not drawn.
    bool showMaskGraphic = true;
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine

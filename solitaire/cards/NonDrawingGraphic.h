// An invisible graphic: draws nothing and only catches touches over its
// rectangle (the touch target of cards and of the stock's own area).
#pragma once

#include "engine/ui/Graphic.h"

namespace SolitaireMarlune {

class NonDrawingGraphic : public engine::CloneableComponent<NonDrawingGraphic, engine::Graphic> {
public:
    void Emit(std::vector<engine::DrawCommand>& /*out*/, const engine::UIScreenMapping& /*map*/,
              float /*alpha*/) const override {}
};

}  // namespace SolitaireMarlune

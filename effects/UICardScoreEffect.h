// The floating score of a move: "+N" on the increase label for a gain, "N" on
// the decrease label otherwise, then the "show" animation.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
class StateAnimator;
}  // namespace engine

namespace SolitaireMarlune {

class UICardScoreEffect : public engine::Component {
public:
    engine::Text* uiIncreaseScore = nullptr;
    engine::Text* uiDecreaseScore = nullptr;
    engine::StateAnimator* anim = nullptr;

    void Awake() override;
    void Init(int score);
    bool WantsUpdate() const override { return false; }
};

}  // namespace SolitaireMarlune

// The foundation flash: one child effect per suit, of which only the landing card's suit shows.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace SolitaireMarlune {

class UICardSiteEffect : public engine::Component {
public:
    std::vector<engine::GameObject*> effectObjs;  // indexed by suit
    // Collects the per-suit children "SPADE", "HEART", "CLUB", "DIAMOND".
    void Awake() override;
    void Init(int suit);
    bool WantsUpdate() const override { return false; }
};

}  // namespace SolitaireMarlune

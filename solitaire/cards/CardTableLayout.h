// Scales and places the card table on its panel. The seven columns span the
// panel's width (or, on a wide screen, the table fits the height instead); the
// top row sits below a strip at the top of the panel kept for the game screen's
// counters, and the longest column a deal can build still ends above the bottom
// bar. A felt image covers the panel behind the table. The table is laid out
// again whenever the panel's size changes (a phone turned, a window resized).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace SolitaireMarlune {

class CardTableLayout : public engine::Component {
public:
    // Table units: seven columns 200 apart, a card 188 wide, a little margin.
    static constexpr float kTableWidth = 1412;
    // Top edge of the top row (centre 700, card 285 high).
    static constexpr float kTableTop = 842.5f;
    // Bottom of the longest column: six face-down and thirteen face-up cards
    // under a column centred at 380.
    static constexpr float kTableBottom = 380 + 142.5f - (6 * 23 + 12 * 90 + 285);
    // Canvas units: the strip above the table (the game screen's counters) and the bottom bar.
    static constexpr float kTopStrip = 130;
    static constexpr float kBottomBar = 200;

    // The felt drawn behind the table (created when the component wakes).
    engine::GameObject* felt() const { return felt_.Get(); }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Lays the table out in the panel's rectangle (canvas units, in the table's parent space).
    void Apply(engine::Rect panel);
    float scale() const { return scale_; }

private:
    engine::WeakRef<engine::GameObject> felt_;
    engine::Rect applied_{};
    float scale_ = 1;
};

}  // namespace SolitaireMarlune

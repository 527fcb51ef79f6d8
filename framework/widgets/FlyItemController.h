// A bench for the coin burst: a start click scatters CoinNum coins over a disc
// around CoinSource, then flies each one on a curve to a point of the target
// rectangle (CoinEndRect), turning and shrinking on the way and fading out on
// arrival. Landing points are spread: at most a third of the coins may land far
// above or below the target's centre line, and at most a third may be pushed
// back inside the rectangle's edges; the rest land near the centre.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Template;
}

class FlyItemController : public engine::Component {
public:
    // The template of one coin.
    static constexpr const char* kCoinTemplate = "Effects/eff_prefab/effects_FlyCoin";

    engine::WeakRef<engine::Transform> CoinSource;
    engine::WeakRef<engine::Transform> CoinEnd;
    engine::WeakRef<engine::RectTransform> CoinEndRect;
    engine::WeakRef<engine::Button> ResetButton;
    engine::WeakRef<engine::Button> StartButton;
    int CoinNum = 50;
    float Radius = 50;
    int FlyAngleMin = 30;
    int FlyAngleMax = 45;
    float FlyTimeMin = 0.8f;
    float FlyTimeMax = 1.35f;
    std::optional<engine::AnimationCurve> Curve;
    float FlyOffsetXMax = 20;
    std::shared_ptr<const engine::Template> coinPrefab;
    int _extremeXPoint = 0;
    int _extremeYPoint = 0;

    void Start() override;
    void OnStartClick();
    // The landing point of a coin at `from` (world), counting the extremes.
    engine::Vector3 EndPoint(engine::Vector3 from);
    // Coins still on their way or scattered.
    int CoinsAlive() const;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Burst();
    void Fly(engine::GameObject* coin);
};

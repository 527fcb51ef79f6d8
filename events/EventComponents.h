// The score event's components for the templates, and the pieces the composition root
// plugs into the reward flights below (the home bar's slots and the next stage's icon).
#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace ScoreEventParts {

// Registers the event's panels and components under their type names (once).
void RegisterComponents();
// The home bar's points icon and reward icon, when the bar is there.
std::optional<engine::Vector3> HomePointPos();
std::optional<engine::Vector3> HomeRewardPos();
// The won points were doubled by the booster.
bool IsCurrentScoreDouble();
// Fills the flying icon of the next stage with the saved stage's picture.
void FillRewardFlyIcon(engine::GameObject* icon);
// The home bar's reward effect.
void PlayHomeRewardEffect();
// The points the last won deal added to the running event.
int ObtainedScore();

}  // namespace ScoreEventParts

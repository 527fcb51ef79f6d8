// Helper's operations for the coins that fed fish drop: the drop itself (credit 10
// coins; on the home overlay also a coin falling into the tank), the landing-spot
// search and the floor test under a screen point.
#pragma once

#include "engine/math/Math.h"

namespace Helper {

inline constexpr int kFallCoinValue = 10;
// The physics layer of the tank floor's colliders.
inline constexpr int kCoinFloorLayer = 9;

// Credits 10 coins ("fishfood") and, when the home overlay is up, drops a coin from
// `fishCenter` (world space).
void FallCoin(engine::Vector3 fishCenter);
// The landing spot (world space) for a coin of a fish at `startPos`.
engine::Vector3 GetCoinFallPos(int curveDir, float left, float right, engine::Vector3 startPos, float jumpOffset);
// Whether the tank floor lies under the screen point (pixels).
bool CheckCoinCanFall(engine::Vector2 screenPoint);

}  // namespace Helper

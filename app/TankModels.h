// The tank's generated content plugged into the aquarium: the fish models made
// from the generated fish art (mesh, bending rig, child points, collider, the
// swimming clip) and the tank pictures on the background plane.
#pragma once

void WireTankModels();

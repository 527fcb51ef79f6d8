// What the screens ask of the tank background's camera component: fit to the screen
// at start-up, zoom in for a deal (and then show the game panel), zoom back out when
// the player leaves a deal. The component itself lives with the tank; the scene
// controller holds it as GameController::bgCamera, so panels of every floor reach it.
#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Task.h"

class IBGCamera : public engine::Component {
public:
    // Computes and applies the background's rest scale.
    virtual void Adpat() = 0;
    // Starts the zoom toward the card game; the game panel shows after it. Returns at once.
    virtual void LoadGame() = 0;
    // The zoom back to rest; `ui` is the panel the player leaves (UIPanelType Result or GameMenu).
    virtual engine::Task<void> LoadMain(int ui) = 0;
};

// The composition root's first scene and the game components templates can name.
//
// BuildFirstScene makes, in this order: "UICamera" (the orthographic interface
// camera), "Main Camera" (the perspective tank camera at z = -10 looking along +z,
// tagged "MainCamera", with its blur switched off), "GameController", the tank
// ("BgPart/Plane" with "CauticsPlane", "EffectPart", "FishPart", "ArchitecturePart"),
// and "UICanvas"
// from the template "UIPrefab/UICanvas" with the loading screen "UIPrefab/LoadingUI"
// as its last child (drawn over every layer) and "HungerBarPart" as its first. It also installs the interface layer
// (event system, render contribution) and wires the game into the framework: the
// start-up chain handed to the scheduler and the framework's hooks into the game's
// panels and services (WireGame), so a scheduler created after it runs the game's chain.
#pragma once

// Depth of the tank's background plane (behind the farthest fish, at z = 5).
inline constexpr float kTankBackDepth = 7;

namespace engine {
class GameObject;
}

// Registers the game's panel and screen components by type name (safe to call again).
void RegisterUIComponents();
// Registers the components and hands the framework what it calls in later floors
// (the start-up steps, the hooks of the panel manager, game controller and screen
// helpers); safe to call again.
void WireGame();
// Builds the interface part of the first scene; returns the UI canvas (null on a broken template).
engine::GameObject* BuildFirstScene();

// The interface part of the first scene and the game components templates can name.
//
// BuildFirstScene makes, in this order: "UICamera" (the orthographic interface
// camera), "Main Camera" (the perspective tank camera at z = -10 looking along +z,
// tagged "MainCamera", with its blur switched off), "GameController", and "UICanvas"
// from the template "UIPrefab/UICanvas" with the loading screen "UIPrefab/LoadingUI"
// as its last child (drawn over every layer). It also installs the interface layer
// (event system, render contribution).
#pragma once

namespace engine {
class GameObject;
}

// Registers the game's panel and screen components by type name (safe to call again).
void RegisterUIComponents();
// Builds the interface part of the first scene; returns the UI canvas (null on a broken template).
engine::GameObject* BuildFirstScene();

// The calls of lower floors into the game's later floors, plugged in here: the panel
// manager's typed panels and its hand-over to home, the game controller's questions
// to the game screen and the services, the screen helpers' coin icon, and the card
// game's hint frame, auto-complete prompt and result animation on the game screen.
#pragma once

// Fills UIManager::hooks, GameController::hooks, Helper::coinIcon and GameScreenHooks
// (safe to call again).
void WireFramework();
// Lets run-time textures come from http(s) addresses (part of WireFramework).
void WireTextureFetch();

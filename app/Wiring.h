// The framework's calls into the game's later floors, plugged in here: the panel
// manager's typed panels and its hand-over to home, the game controller's questions
// to the game screen and the services, and the screen helpers' coin icon.
#pragma once

// Fills UIManager::hooks, GameController::hooks and Helper::coinIcon (safe to call again).
void WireFramework();

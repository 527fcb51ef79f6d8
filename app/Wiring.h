// The calls of lower floors into the game's later floors, plugged in here: the panel
// manager's typed panels and its hand-over to home, the game controller's questions
// to the game screen and the services, the screen helpers' coin icon, and the card
// game's hint frame, auto-complete prompt and result animation on the game screen.
#pragma once

#include <string>
#include <vector>

// Fills UIManager::hooks, GameController::hooks, Helper::coinIcon and GameScreenHooks
// (safe to call again).
void WireFramework();
// Registers the daily-challenge panels and plugs their calls into the home screen
// (part of WireFramework).
void WireDailyChallenge();
// Lets run-time textures come from http(s) addresses (part of WireFramework).
void WireTextureFetch();

// The seams (calls a lower floor declares for a higher one) that nothing has plugged,
// sorted by name.
std::vector<std::string> UnpluggedSeams();
// Logs the empty seams by name; false when there is one. Debug builds stop at start-up
// when this fails, so a forgotten plug shows at once instead of doing nothing.
bool CheckSeams();

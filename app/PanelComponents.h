// Registers with the template loader the profile editor, the leaderboard and their
// parts, and the framework widgets their templates put on controls (the button
// companion with its press sound, the toggle with its tap sound).
#pragma once

void RegisterPanelComponents();

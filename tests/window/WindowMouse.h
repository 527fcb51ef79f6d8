// A mouse button pressed or released at a point of the window (pixels, origin top
// left), pushed into SDL's queue as the window system would: the game reads it at its
// next frame.
#pragma once

#include <SDL2/SDL.h>

#include "engine/math/Math.h"

namespace windowtest {

inline void PushMouse(Uint32 type, engine::Vector2 window) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(window.x);
    e.button.y = static_cast<int>(window.y);
    SDL_PushEvent(&e);
}

}  // namespace windowtest

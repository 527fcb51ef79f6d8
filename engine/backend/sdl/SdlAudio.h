// The window build's sound: an SDL audio device whose callback pulls mixed stereo
// buffers from the audio manager. Where no device opens (a machine without sound,
// SDL's dummy driver refusing) the game stays silent after one log line.
#pragma once

namespace engine::sdl {

// Opens the device (SDL must be initialised); false when the game stays silent.
bool OpenAudio();
void CloseAudio();

}  // namespace engine::sdl

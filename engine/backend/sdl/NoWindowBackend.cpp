// The factory for programs linked without the window library (the unit tests).
#include "engine/backend/sdl/WindowBackend.h"

namespace engine {

std::unique_ptr<Backend> CreateWindowBackend() { return nullptr; }
std::unique_ptr<Backend> CreateWindowBackend(const WindowOptions&) { return nullptr; }
void SetDefaultWindowOptions(const WindowOptions&) {}

}  // namespace engine

// Puts the interface layer into the running engine, once per process:
// the event system becomes engine::Input's receiver, the interface is
// contributed to the render model, and the render model becomes the window
// backend's RenderSource (unless one is set). Safe to call again.
#pragma once

namespace engine {

class UISystem {
public:
    static void Install();
};

}  // namespace engine

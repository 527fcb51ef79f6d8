// Puts the interface layer into the running engine, once per process:
// the event system becomes engine::Input's receiver, the interface is
// contributed to the render model, and the tween manager advances at the
// frame's tween step (if no other module has wired it). Safe to call again.
#pragma once

namespace engine {

class UISystem {
public:
    static void Install();
};

}  // namespace engine

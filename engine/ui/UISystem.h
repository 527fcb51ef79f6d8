// Puts the interface layer into the running engine, once per process:
// the event system becomes engine::Input's receiver and the interface is
// contributed to the render model. Safe to call again.
#pragma once

namespace engine {

class UISystem {
public:
    static void Install();
};

}  // namespace engine

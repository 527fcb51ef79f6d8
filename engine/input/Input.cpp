#include "engine/input/Input.h"

namespace engine {

void Input::Deliver(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::PointerDown:
            // One touch at a time: a second down while touching is ignored.
            if (touching_) return;
            touching_ = true;
            pointer_ = e.position;
            break;
        case InputEvent::Type::PointerMove:
            if (!touching_) return;
            pointer_ = e.position;
            break;
        case InputEvent::Type::PointerUp:
            if (!touching_) return;
            touching_ = false;
            pointer_ = e.position;
            break;
        case InputEvent::Type::Back: back_ = true; break;
        case InputEvent::Type::Key: keys_.push_back(e.key); break;
        default: break;
    }
    if (receiver_) receiver_(e);
}

bool Input::keyDownThisFrame(int key) {
    for (int k : keys_)
        if (k == key) return true;
    return false;
}

}  // namespace engine

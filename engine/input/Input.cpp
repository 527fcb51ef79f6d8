/*
 * Folds delivered events into the shared static state, then passes them on to the receiver, which
 * therefore already sees the new state. BeginFrame clears the one-frame key lists and the back
 * flag, so it has to run before a frame's events are delivered.
 */
#include "engine/input/Input.h"

#include <algorithm>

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
            // Returning here also skips the receiver, so it gets moves only between a down and its
            // up.
            if (!touching_) return;
            pointer_ = e.position;
            break;
        case InputEvent::Type::PointerUp:
            if (!touching_) return;
            touching_ = false;
            pointer_ = e.position;
            break;
        case InputEvent::Type::Back: back_ = true; break;
        case InputEvent::Type::Key:
            keys_.push_back(e.key);
            // A repeated Key counts as down again this frame but enters held_ just once.
            if (!keyHeld(e.key)) held_.push_back(e.key);
            break;
        case InputEvent::Type::KeyUp:
            keysUp_.push_back(e.key);
            std::erase(held_, e.key);
            break;
        default: break;
    }
    if (receiver_) receiver_(e);
}

bool Input::keyDownThisFrame(int key) { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }
bool Input::keyUpThisFrame(int key) { return std::find(keysUp_.begin(), keysUp_.end(), key) != keysUp_.end(); }
bool Input::keyHeld(int key) { return std::find(held_.begin(), held_.end(), key) != held_.end(); }

}  // namespace engine

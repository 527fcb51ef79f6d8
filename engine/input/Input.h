// Raw input of the current frame as the backend delivers it: one pointer (a
// touch, or the mouse mapped to one touch) and the back key. The UI event
// system subscribes as the receiver and turns these into pointer-down, up,
// click and drag events on the topmost raycast target.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Back, Focus, Quit, LowMemory, Key, KeyUp };
    Type type = Type::PointerDown;
    Vector2 position{};  // screen pixels, origin bottom-left
    bool flag = false;   // Focus: gained (true) or lost
    int key = 0;         // Key / KeyUp: the key's character code (upper case for letters), pressed / released
};

class Input {
public:
    using Receiver = std::function<void(const InputEvent&)>;

    // The receiver of pointer and key events (the event system). Only one.
    static void SetReceiver(Receiver r) { receiver_ = std::move(r); }
    static void ClearReceiver() { receiver_ = nullptr; }

    // Called by the application loop with the events of this frame, in order.
    static void Deliver(const InputEvent& e);

    static bool touching() { return touching_; }
    static Vector2 pointerPosition() { return pointer_; }
    static bool backPressedThisFrame() { return back_; }
    static void BeginFrame() {
        back_ = false;
        keys_.clear();
        keysUp_.clear();
    }
    // A keyboard key went down / came up this frame, or is held down (devices with a keyboard only).
    static bool keyDownThisFrame(int key);
    static bool keyUpThisFrame(int key);
    static bool keyHeld(int key);
    static bool multiTouchEnabled() { return multiTouch_; }
    static void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }

private:
    static inline Receiver receiver_;
    static inline bool touching_ = false;
    static inline bool back_ = false;
    static inline std::vector<int> keys_;
    static inline std::vector<int> keysUp_;
    static inline std::vector<int> held_;
    static inline bool multiTouch_ = true;
    static inline Vector2 pointer_{};
};

}  // namespace engine

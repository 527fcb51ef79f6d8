// When a window may slow its loop down: once no input has come and nothing but
// the world layer (the tank behind the interface) has changed for a while, the
// loop may run at a calm rate; the first input, or the interface changing in two
// frames running (a card on its way, an animation), ends the calm at once. A lone
// change of the interface (a clock's label turning) keeps the calm. Times are in
// seconds of any one clock; the backend passes its own.
#pragma once

namespace engine {

class CalmPacing {
public:
    explicit CalmPacing(double calmAfterSeconds = 2) : after_(calmAfterSeconds) {}

    // Starts quiet time at `now` (the window opened).
    void Reset(double now) {
        lastActivity_ = now;
        frontChanged_ = false;
    }
    // Input came (anything but a bare hover of the mouse).
    void Input(double now) { lastActivity_ = now; }
    // A frame's list was built: `frontChanged` when its interface or scene differs
    // from the last frame's, `forced` when the window needs a fresh picture anyway
    // (shown, exposed, resized).
    void Frame(bool frontChanged, bool forced, double now) {
        if ((frontChanged && frontChanged_) || forced) lastActivity_ = now;
        frontChanged_ = frontChanged;
    }
    bool Calm(double now) const { return after_ >= 0 && now - lastActivity_ >= after_; }

private:
    double after_;
    double lastActivity_ = 0;
    bool frontChanged_ = false;
};

}  // namespace engine

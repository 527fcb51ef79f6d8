// Relays the end of a card view's shake and flip animations to callbacks.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace SolitaireMarlune {

class CardShake : public engine::Component {
public:
    std::function<void()> cb;
    std::function<void()> flipCB;

    void OnShakeStop() {
        if (cb) cb();
    }
    void OnFlipStop() {
        if (flipCB) flipCB();
    }
    bool WantsUpdate() const override { return false; }
};

}  // namespace SolitaireMarlune

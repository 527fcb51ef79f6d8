// The SDK's own event bus: a second messenger kept apart from the game's, so that no
// message crosses from one to the other.
#pragma once

#include "engine/events/Messenger.h"

namespace QuorlySDK {

class SdkEventBus {
public:
    static engine::EventBus& Bus() {
        static engine::EventBus bus;
        return bus;
    }
};

}  // namespace QuorlySDK

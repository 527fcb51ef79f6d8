// The SDK's own event bus: a second messenger, kept apart from the game messenger, so
// that no ad message ever reaches a game listener and no game message reaches the SDK.
#pragma once

#include "engine/events/Messenger.h"

namespace QuorlySDK {

class SdkMessenger {
public:
    static engine::EventBus& Bus() {
        static engine::EventBus bus;
        return bus;
    }
};

}  // namespace QuorlySDK

// Message names of the coin drops (none so far).
#pragma once

namespace Assets::Scripts::Utilities::Event {

class CoinFallEvent {
public:
};

}  // namespace Assets::Scripts::Utilities::Event

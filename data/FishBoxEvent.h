// Message names of the gift boxes (none so far).
#pragma once

namespace Assets::Scripts::Utilities::Event {

class FishBoxEvent {
public:
};

}  // namespace Assets::Scripts::Utilities::Event

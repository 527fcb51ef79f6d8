// Names of the game messages of the loading screen.
#pragma once

namespace Assets::Scripts::Utilities::Event {

class LoadingEvent {
public:
    static constexpr const char* LoadingUIInit = "LoadingUIInit";
    static constexpr const char* LoadingUILoad = "LoadingUILoad";
    static constexpr const char* LoadingUICompleted = "LoadingUICompleted";
};

}  // namespace Assets::Scripts::Utilities::Event

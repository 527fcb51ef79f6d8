// Names of the game messages of the home screen.
#pragma once

namespace Assets::Scripts::Utilities::Event {

// Provides the home screen's message texts as stateless compile-time constants. Use the constants
// and not retyped strings, because a text may differ from its constant's name.
class HomeEvent {
public:
    static constexpr const char* InitUnlockFish = "InitUnlockFish";
    static constexpr const char* ShowUnlockFish = "HideUnlockFish";
    static constexpr const char* HomeUIShow = "HomeUIShow";
    // Starts with a lower-case letter in the text too, and string comparison is case-sensitive.
    static constexpr const char* homeBtnClick = "homeBtnClick";
    static constexpr const char* BackHomeFromResultUI = "BackHomeFromResultUI";
    static constexpr const char* UseKey = "UseKey";
    // CommonEvent has a HideUI as well, but its text is "HideUI"; the class qualifier decides
    // which message is meant.
    static constexpr const char* HideUI = "HomeUIHide";
    static constexpr const char* GetKey = "GetKey";
    static constexpr const char* HideUnlockTip = "HideUnlockTip";
    static constexpr const char* UpdateFishFood = "UpdateFishFood";
    static constexpr const char* ShowSceneBtnGuide = "ShowSceneBtnGuide";
    static constexpr const char* ShowLeaderBoardGuide = "ShowLeaderBoardGuide";
    static constexpr const char* ClickSceneBtnGuide = " ClickSceneBtnGuide";
    static constexpr const char* ClickLeaderBoardBtn = "ClickLeaderBoardBtn";
};

}  // namespace Assets::Scripts::Utilities::Event

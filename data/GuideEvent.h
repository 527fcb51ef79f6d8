// Names of the game messages that trigger the tutorials.
#pragma once

namespace Assets::Scripts::Utilities::Event {

// Supplies the tutorial message texts as compile-time constants; it keeps no progress itself,
// which lives in GuideData.
class GuideEvent {
public:
    static constexpr const char* UnlockFishGuide = "UnlockFishGuide";
    static constexpr const char* FirstFishFreeGuide = "FirstFishFreeGuide";
    static constexpr const char* FeedFishGuide = "FeedFishGuide";
    static constexpr const char* LeaderBoardGuide = "LeaderBoardGuide";
    static constexpr const char* CheckSceneGuide = "CheckSceneGuide";
    // Contains "LeaderBoardGuide" as its ending, so the start and finish messages need a full-text
    // comparison.
    static constexpr const char* FinishLeaderBoardGuide = "FinishLeaderBoardGuide";
    static constexpr const char* FishtankHelperGuide = "FishtankHelperGuide";
};

}  // namespace Assets::Scripts::Utilities::Event

// The tour companion of a fish: the guide fish leaves its swimming, swims along a
// Bezier curve to a button of the home screen (the feed button, the leaderboard or
// aquarium button of the home bar, or the start button), turns to it and speaks a
// bubble that points the player at it. Every fish owns one; the fish-event director
// starts a tour on the guide fish when the tutorials ask for it.
//
// A tour runs while the fish is in `guide`: the path is walked one point per fish
// step (while the home scene is up), and it ends early when the fish leaves `guide`,
// another panel covers the home screen or the home screen is hidden. The play tour
// keeps the touch mask the director raised, with only the start button lifted above
// it; every way out of that tour takes the lift and the mask down, so a tour never
// leaves the player unable to tap.
#pragma once

#include "engine/core/Seam.h"
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class FishBase;
class ChatItem;

class FishGuide {
public:
    // The home screen's objects the tours point at (panels of a later floor), plugged
    // in by the composition root; an empty hook or a null answer is skipped.
    struct Hooks {
        // The marker objects: the feed button's, and the home bar's start, leaderboard
        // and aquarium button markers.
        engine::Seam<engine::Transform*()> feedBtnGuide{"FishGuide.hooks.feedBtnGuide"};
        engine::Seam<engine::Transform*()> homeBtnGuideTrans{"FishGuide.hooks.homeBtnGuideTrans"};
        engine::Seam<engine::Transform*()> leaderBoardBtnGuideTrans{"FishGuide.hooks.leaderBoardBtnGuideTrans"};
        engine::Seam<engine::Transform*()> sceneBtnGuideTrans{"FishGuide.hooks.sceneBtnGuideTrans"};
        // The home overlay's feed button is shown and its icon animator gets "activite".
        engine::Seam<void()> showFeedButton{"FishGuide.hooks.showFeedButton"};
        engine::Seam<void()> activateFeedIcon{"FishGuide.hooks.activateFeedIcon"};
        // The home bar's start-button highlight, and the start button itself.
        engine::Seam<void(bool)> showHomeEffect{"FishGuide.hooks.showHomeEffect"};
        engine::Seam<engine::GameObject*()> startButton{"FishGuide.hooks.startButton"};
    };
    static Hooks hooks;

    static constexpr int kCubicPoints = 80;
    static constexpr int kQuadraticPoints = 60;
    static constexpr float kTourDepth = -8;
    static constexpr float kTextBubbleHideTime = 3;
    static inline const char* kLeaderBoardText = "Leaderboard unlocked! Compete with stronger rivals!!";
    static inline const char* kSceneText = "Unlocked a new ornament!";

    explicit FishGuide(FishBase* fishBase);
    ~FishGuide();
    FishGuide(const FishGuide&) = delete;
    FishGuide& operator=(const FishGuide&) = delete;

    // Start a tour (`type` is not used).
    void SetPlayCardGuide(int type);
    void SetEatGuide();
    void SetLeaderBoardGuide();
    void SetCheckSceneGuide();
    // The moving step, run by the fish every step while the home scene is up.
    void Update(float delta);
    // Ends a tour at once.
    void ResetFishState();
    // Stops the running approach (the fish swims in or out).
    void Release();
    // The fish leaves `guide` (whatever took it): the bubble is hidden, the fish stops
    // pointing ("Normal") and the tour lets go of the touch mask.
    void OnLeaveGuide();

    // The player-facing text of a bubble key.
    static std::string LocalText(const std::string& key);

    FishBase* mFishBase = nullptr;
    engine::Vector2 feedBtnPosition{}, homeBtnPosition{}, leaderBoardBtnPosition{}, sceneBtnPosition{};
    engine::Vector3 targetFishFoodPos{}, targetMainPos{}, targetLeaderBoardPos{}, targetSceneBtnPos{};
    std::vector<engine::Vector3> targetPosArr;
    int targetPosIndex = 0;
    engine::Quaternion tarQuat{};
    engine::WeakRef<engine::GameObject> mChatFrame;
    bool mStartGuide = false;
    bool mStartEatGuide = false;
    engine::WeakRef<engine::Transform> fishBrain;
    std::function<void()> mComplete;
    // The play tour holds the touch mask (raised by the director) and the start button's lift.
    bool HoldsTouchMask() const { return mHoldsMask; }

private:
    enum class Tour { none, play, feeding, leaderBoard, scene };
    void SetUp();
    void BeginTour(Tour tour, engine::Vector3& target);
    void BuildPath(Tour tour);
    void ResetStep();
    void StopGuideState();
    // Takes the start button's lift and the touch mask down when this tour holds them.
    void LetGoOfMask();
    void OnHomeUIHide();
    void OnLongTimeNoOperate();
    void HideBubble(bool withAnim);
    ChatItem* ShowTextBubble(const std::string& text);
    void ShowHungryBubble();
    void FollowBubble(ChatItem* chat);
    void OnFeedArrive();
    void OnLeaderBoardArrive();
    void OnSceneArrive();
    void OnPlayArrive();
    bool InGuide() const;
    engine::Transform* Root() const;
    void SetClipSpeed(float s);
    void FishTrigger(const char* name);

    Tour mTour = Tour::none;
    bool mHoldsMask = false;
    bool mStartLifted = false;
    // Owner keys of the message listeners and routines.
    char mHomeKey = 0, mClickKey = 0, mIdleKey = 0, mRoutineKey = 0, mFollowKey = 0;
};
// Defined after the class: the seams' names are set by member initialisers of Hooks.
inline FishGuide::Hooks FishGuide::hooks;

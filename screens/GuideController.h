// The tutorial controller: one-time lessons (how to play, freeing the first caged
// fish, the first freed fish's thank-you tour, the hint and undo props, feeding,
// the leaderboard, the new-decoration tour and the tank-list help panel). It keeps
// each lesson's saved state (the player state's "GuideData" record), listens for the
// message that marks each lesson's moment, checks the number of completed deals and
// starts the lesson: the prop lessons itself, through the prop-guide panel; the
// others by broadcasting a start message the screens and the director act on.
//
// A lesson only moves forward (LOCK -> START -> FINISHED, or LOCK -> FINISHED) and
// every change is saved at once. A lesson finished at start-up gets no listener.
#pragma once

#include <string>

#include "data/records/GuideData.h"
#include "engine/singleton/Singleton.h"

class GuideController : public engine::Singleton<GuideController> {
public:
    using GuideState = Assets::Scripts::Guide::Data::GuideState;
    using GuideData = Assets::Scripts::Guide::Data::GuideData;

    // The start messages (no arguments).
    static constexpr const char* kMoveHowToPlayUIToHelperBtn = "MoveHowToPlayUIToHelperBtn";

    // The uid of the fish in the tour state (empty: none); set and cleared by the fish.
    std::string guideFishID;
    // True while a prop lesson is on screen; the card game's idle hint waits meanwhile.
    bool doingGuide = false;
    // The running fish tour ("feedFish", "leaderBoard" or "checkScene"), named by the director.
    std::string guideName;
    // The dimming mask's fade-in time while the prop-guide panel opens.
    float guidePropUseMaskShowTime = 0.25f;

    // Created enabled: the listeners that run whatever the saved states are registered here.
    GuideController();
    ~GuideController();
    GuideController(const GuideController&) = delete;
    GuideController& operator=(const GuideController&) = delete;

    // Takes the saved record and registers the listeners of the lessons not yet finished.
    void Init();
    // Stops listening to "HomeUIShow" and "UnlockFish" (the controller is switched off).
    void OnDisable();

    const GuideData& GetGuideData() const;
    static bool GuideFinished(GuideState state) { return state == GuideState::FINISHED; }
    bool IsSameGuideFish(const std::string& fishID) const { return fishID == guideFishID; }
    void SetGuideName(const std::string& name) { guideName = name; }
    const std::string& GuideFishID() const { return guideFishID; }
    const std::string& GuideName() const { return guideName; }
    bool DoingGuide() const { return doingGuide; }
    static void StartGuide(const std::string& eventName);

private:
    // Owner keys of the registrations, so each handler can remove only its own.
    struct Keys {
        char homeShow, popUnlock, unlockFish, fishMove, finishFirstFree, feed, howToPlay, hint, undo, undoMove,
            leaderBoard, leaderBoardFinish, checkScene, tankList;
    } keys_{};

    GuideData& Data() const;
    void Set(GuideState GuideData::* field, GuideState state);
    static int CompletedDeals();

    void OnFirstFishMoveFinished();
    void OnFeed();
    void OnHowToPlayHide();
    void OnHint();
    void OnUndoTap();
    void OnUndoCardMoved();
    void OnLeaderBoard();
    void FinishLeaderBoard();
    void OnCheckScene();
    void OnTankList();
    void ShowPropGuide(bool hint);
};

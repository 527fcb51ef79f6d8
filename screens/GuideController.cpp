/*
 * Runs the lessons as message handlers around one saved record. The constructor adds the listeners
 * that run whatever the saved states are; Init reads the record and adds those of unfinished
 * lessons, so the record has to be in place before Init is called. The handlers move a lesson's
 * state through Set, drop their own listener by its key in keys_, and broadcast a start message or
 * open the prop panel; some first check the number of completed deals. Several of them share
 * PopUIFinished, which is why removal goes by key and not by message.
 */
#include "screens/GuideController.h"

#include "data/CommonEvent.h"
#include "data/GameEvent.h"
#include "data/GuideEvent.h"
#include "data/HomeEvent.h"
#include "data/records/ClientManager.h"
#include "effects/HelperTips.h"
#include "engine/events/Messenger.h"
#include "framework/ui/UIManager.h"
#include "screens/PropGuideUI.h"

using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::GameEvent;
using Assets::Scripts::Utilities::Event::GuideEvent;
using Assets::Scripts::Utilities::Event::HomeEvent;
using M = engine::Messenger;

namespace {
constexpr const char* kUnlockFish = "UnlockFish";
constexpr const char* kFinishFirstFishFree = "FinishFirstFishFree";
constexpr const char* kFishtankUIShow = "FishtankUIShow";
}  // namespace

GuideController::GuideController() {
    M::AddListener<>(
        HomeEvent::HomeUIShow,
        [this] {
            // A lesson left at START, for instance because the game was closed halfway, is offered
            // again on each HomeUIShow until UnlockFish finishes it.
            if (Data().unlockFish == GuideState::START) StartGuide(GuideEvent::UnlockFishGuide);
        },
        &keys_.homeShow);
    M::AddListener<>(
        CommonEvent::PopUIFinished,
        [this] {
            // This listener stays registered until the destructor, so the LOCK test is what makes
            // it act once: after the first pass the state is START.
            if (Data().unlockFish != GuideState::LOCK) return;
            Set(&GuideData::unlockFish, GuideState::START);
            StartGuide(GuideEvent::UnlockFishGuide);
        },
        &keys_.popUnlock);
    M::AddListener<>(
        kUnlockFish,
        [this] {
            // An unlock that arrives while the state is still LOCK changes nothing, so the next
            // PopUIFinished can still start the lesson.
            if (Data().unlockFish == GuideState::START) Set(&GuideData::unlockFish, GuideState::FINISHED);
        },
        &keys_.unlockFish);
    M::AddListener<>(CommonEvent::FishCreateFinished, [this] { OnFirstFishMoveFinished(); }, &keys_.fishMove);
}

GuideController::~GuideController() {
    // The listeners capture this, so every key in keys_ has to be listed here; a key left out
    // would leave a handler calling into a destroyed controller.
    const char* owners[] = {&keys_.homeShow,   &keys_.popUnlock,   &keys_.unlockFish,  &keys_.fishMove,
                            &keys_.finishFirstFree, &keys_.feed, &keys_.howToPlay,   &keys_.hint,
                            &keys_.undo,       &keys_.undoMove,    &keys_.leaderBoard, &keys_.leaderBoardFinish,
                            &keys_.checkScene, &keys_.tankList};
    for (const char* owner : owners) M::RemoveOwner(owner);
}

void GuideController::OnDisable() {
    // Only the constructor adds these two listeners, and Init does not bring them back. The other
    // registrations keep running.
    M::RemoveOwner(&keys_.homeShow);
    M::RemoveOwner(&keys_.unlockFish);
}

void GuideController::Init() {
    const GuideData& d = Data();
    auto unfinished = [](GuideState s) { return s != GuideState::FINISHED; };
    // The test happens once, at registration. Later changes of state do not remove a listener by
    // themselves; the handlers do that or turn into no-ops.
    if (unfinished(d.feedFish)) M::AddListener<>(CommonEvent::PopUIFinished, [this] { OnFeed(); }, &keys_.feed);
    if (unfinished(d.howToPlay))
        M::AddListener<>(GameEvent::HowToPlayUIHide, [this] { OnHowToPlayHide(); }, &keys_.howToPlay);
    if (unfinished(d.hintPropUse))
        M::AddListener<>(GameEvent::GamePrepareFinished, [this] { OnHint(); }, &keys_.hint);
    if (unfinished(d.undoPropUse)) M::AddListener<>(GameEvent::TapEffectiveCard, [this] { OnUndoTap(); }, &keys_.undo);
    if (unfinished(d.leaderBoard)) {
        M::AddListener<>(CommonEvent::PopUIFinished, [this] { OnLeaderBoard(); }, &keys_.leaderBoard);
        M::AddListener<>(GuideEvent::FinishLeaderBoardGuide, [this] { FinishLeaderBoard(); }, &keys_.leaderBoardFinish);
    }
    if (unfinished(d.checkScene))
        M::AddListener<>(CommonEvent::NewBuildingAnimFinished, [this] { OnCheckScene(); }, &keys_.checkScene);
    if (unfinished(d.popFishtankHelperUI))
        M::AddListener<>(kFishtankUIShow, [this] { OnTankList(); }, &keys_.tankList);
}

const GuideController::GuideData& GuideController::GetGuideData() const { return Data(); }

// Although const, this hands out a writable reference to the record held by ClientManager. Nothing
// is copied here, so what Set writes is what the next handler reads.
GuideController::GuideData& GuideController::Data() const { return ClientManager::Instance().guideData; }

// An equal state is refused as well as an earlier one, so handlers may call this on every message
// without saving each time: at START, asking for START does nothing, while asking for FINISHED
// stores and saves. The comparison relies on the enum values rising from LOCK through START to
// FINISHED.
void GuideController::Set(GuideState GuideData::* field, GuideState state) {
    GuideState& current = Data().*field;
    // Lessons only move forward.
    if (static_cast<int>(state) <= static_cast<int>(current)) return;
    current = state;
    ClientManager::Instance().SaveGuideData();
}

int GuideController::CompletedDeals() { return ClientManager::Instance().mGameEventData.completeDeals; }

void GuideController::StartGuide(const std::string& eventName) { M::Broadcast(eventName); }

void GuideController::OnFirstFishMoveFinished() {
    M::RemoveOwner(&keys_.fishMove);
    // Registered before the switch, so a finish message sent while the start broadcast is still
    // running is already heard.
    M::AddListener<>(
        kFinishFirstFishFree,
        [this] {
            Set(&GuideData::firstFishFree, GuideState::FINISHED);
            M::RemoveOwner(&keys_.finishFirstFree);
        },
        &keys_.finishFirstFree);
    switch (Data().firstFishFree) {
        case GuideState::START:  // a tour begun in an earlier run: finish without one
            Set(&GuideData::firstFishFree, GuideState::FINISHED);
            break;
        case GuideState::FINISHED: break;
        case GuideState::LOCK:
            Set(&GuideData::firstFishFree, GuideState::START);
            StartGuide(GuideEvent::FirstFishFreeGuide);
            break;
    }
}

void GuideController::OnFeed() {
    // With three completed deals the state becomes START and the listener stays for the next
    // pop-up. At four the tour runs; at five the lesson is closed without it.
    Set(&GuideData::feedFish, GuideState::START);
    const int deals = CompletedDeals();
    // The tour comes at exactly four completed deals; a player already past them skips it.
    if (deals == 4) {
        M::RemoveOwner(&keys_.feed);
        Set(&GuideData::feedFish, GuideState::FINISHED);
        StartGuide(GuideEvent::FeedFishGuide);
    } else if (deals > 4) {
        // The listener is kept on this path, but later calls have no effect because Set refuses to
        // leave FINISHED.
        Set(&GuideData::feedFish, GuideState::FINISHED);
    }
}

void GuideController::OnHowToPlayHide() {
    Set(&GuideData::howToPlay, GuideState::FINISHED);
    StartGuide(kMoveHowToPlayUIToHelperBtn);
    M::RemoveOwner(&keys_.howToPlay);
}

// Opens the prop panel with its own mask fade time. The time is set before Show and put back to
// the default afterwards, so other panels do not inherit it. If the panel is absent or of another
// type, neither lesson is shown, but the time is still restored.
void GuideController::ShowPropGuide(bool hint) {
    auto& ui = UIManager::Instance();
    ui.maskShowTime = guidePropUseMaskShowTime;
    ui.Show(UIPanelType::PropGuide);
    if (auto* panel = dynamic_cast<PropGuideUI*>(ui.GetUI(UIPanelType::PropGuide, false))) {
        if (hint) panel->ShowHintGuide();
        else panel->ShowUndoGuide();
    }
    ui.maskShowTime = ui.defaultMaskShowTime;
}

void GuideController::OnHint() {
    const int deals = CompletedDeals();
    // The lesson runs at the start of the second deal, once.
    if (deals == 1) {
        doingGuide = true;
        ShowPropGuide(true);
    }
    // With no completed deal the listener waits for the next game. At two or more the lesson is
    // marked finished without being shown.
    if (deals >= 1) {
        Set(&GuideData::hintPropUse, GuideState::FINISHED);
        M::RemoveOwner(&keys_.hint);
    }
}

void GuideController::OnUndoTap() {
    const int deals = CompletedDeals();
    // In the third deal the board is masked after the first effective tap, and the
    // undo lesson shows once that card has landed.
    if (deals == 2) {
        // Raised at the tap and not when the panel opens, so the flag also covers the time the
        // card is moving.
        doingGuide = true;
        Helper::ShowTouchMask(0, false);
        // The touch mask stays up until this message arrives, as its handler is what hides it. The
        // tap listener is removed below, so a second tap cannot register this one again.
        M::AddListener<>(GameEvent::CardMoveFinished, [this] { OnUndoCardMoved(); }, &keys_.undoMove);
    }
    if (deals >= 2) {
        Set(&GuideData::undoPropUse, GuideState::FINISHED);
        M::RemoveOwner(&keys_.undo);
    }
}

void GuideController::OnUndoCardMoved() {
    M::RemoveOwner(&keys_.undoMove);
    Helper::HideTouchMask();
    ShowPropGuide(false);
}

void GuideController::OnLeaderBoard() {
    // Past 999 deals the pop-up listener is not removed, so this return is what keeps it idle once
    // the lesson is finished.
    if (Data().leaderBoard == GuideState::FINISHED) return;
    Set(&GuideData::leaderBoard, GuideState::START);
    const int deals = CompletedDeals();
    // Exactly 999 deals, as designed: the tour comes this late or not at all.
    if (deals == 999) {
        M::RemoveOwner(&keys_.leaderBoard);
        // The lesson is saved as finished before the tour is announced, so an interrupted tour is
        // not repeated.
        FinishLeaderBoard();
        StartGuide(GuideEvent::LeaderBoardGuide);
    } else if (deals >= 1000) {
        FinishLeaderBoard();
    }
}

void GuideController::FinishLeaderBoard() {
    M::RemoveOwner(&keys_.leaderBoardFinish);
    Set(&GuideData::leaderBoard, GuideState::FINISHED);
}

void GuideController::OnCheckScene() {
    if (Data().checkScene == GuideState::FINISHED) return;
    Set(&GuideData::checkScene, GuideState::START);
    // Removed before the broadcast, so another building animation cannot start the tour a second
    // time.
    M::RemoveOwner(&keys_.checkScene);
    StartGuide(GuideEvent::CheckSceneGuide);
    // FINISHED is saved only after the broadcast returns. If the game stops before that, the
    // record holds START and Init registers the lesson again.
    Set(&GuideData::checkScene, GuideState::FINISHED);
}

void GuideController::OnTankList() {
    Set(&GuideData::popFishtankHelperUI, GuideState::FINISHED);
    M::RemoveOwner(&keys_.tankList);
    StartGuide(GuideEvent::FishtankHelperGuide);
}

/*
 * Measures how long the home screen is left alone and announces it by messages. FixedUpdate drives
 * Step, which asks CheckNeedStop and then FishIsPlayingAnimation; either one holds the timer and
 * makes it start again from zero. When the timer reaches time, TimeOut sends its messages and the
 * count begins anew.
 */
#include "collection/FishStandByController.h"

#include "collection/UnlockFishMananger.h"
#include "data/records/ClientManager.h"
#include "effects/HelperFlyIcon.h"
#include "engine/events/Messenger.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/GuideController.h"

using M = engine::Messenger;

namespace {
// Weak, so once the controller is destroyed CreateInScene makes a new one.
engine::WeakRef<FishStandByController> current;
}

FishStandByController* FishStandByController::CreateInScene() {
    if (FishStandByController* c = current.Get()) return c;
    FishStandByController* c = engine::GameObject::Create("FishStandBy")->AddComponent<FishStandByController>();
    current = c;
    return c;
}

void FishStandByController::Start() {
    timer = 0;
    resetFlag = false;
}

void FishStandByController::OnEnable() {
    timer = 0;
    M::AddListener<>(
        "ClickUnlockBtn", [this] { ForceStop(); }, this);
    M::AddListener<>(
        "HideUnlockTip", [this] { Restart(); }, this);
}

void FishStandByController::OnDisable() {
    timer = 0;
    M::RemoveOwner(this);
}

void FishStandByController::FixedUpdate() { Step(engine::Time::fixedDeltaTime()); }

bool FishStandByController::CheckNeedStop() const {
    if (engine::Input::touching()) return true;
    if (GuideController::HasInstance() && !GuideController::Instance().guideFishID.empty()) return true;
    if (forceStopFlag) return true;
    // Only the home screen counts: at the table, or with any other panel open, nothing.
    if (GameController::Instance().mSceneState != eSceneState::main) return true;
    if (!UIManager::Instance().onlyHomeUI) return true;
    if (!Helper::FlyIconActionQueue.empty()) return true;
    return ClientManager::Instance().mScoreMadnessData.isInScoreMadness && Helper::ScoreActivityCheckFlag;
}

bool FishStandByController::FishIsPlayingAnimation() const {
    // The question has to go out before the flag is read: the answer is taken from fishIsDoingAnim
    // right after the broadcast.
    M::Broadcast("CheckFishDoingAnim");
    return UnlockFishMananger::Instance().fishIsDoingAnim;
}

void FishStandByController::Step(float dt) {
    if (CheckNeedStop()) {
        // Sent once per idle spell. A playing fish animation, by contrast, only restarts the timer
        // and leaves the idle state on.
        if (longTimeNoOperate) {
            longTimeNoOperate = false;
            M::Broadcast("OperateInHome");
        }
        resetFlag = true;
        return;
    }
    if (FishIsPlayingAnimation()) {
        resetFlag = true;
        return;
    }
    if (resetFlag) {
        resetFlag = false;
        timer = 0;
        return;
    }
    timer += dt;
    if (timer >= time) {
        TimeOut();
        timer = 0;
    }
}

void FishStandByController::TimeOut() {
    // The idle message goes out at the first timeout only; "FishSpeakPlayGame" repeats at each one
    // until something holds the timer.
    if (!longTimeNoOperate) {
        longTimeNoOperate = true;
        M::Broadcast("LongTimeNoOperateInHome");
    }
    M::Broadcast("FishSpeakPlayGame");
}

void FishStandByController::ForceStop() {
    // From the next Step on this flag alone makes CheckNeedStop true.
    forceStopFlag = true;
    M::Broadcast<bool>("ResetUnlockFishAnim", false);
}

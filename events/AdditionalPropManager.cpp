/*
 * Runs the double-score booster from the end time saved in gameProp. The frame update compares
 * that end with the clock, keeps the on flag in step and broadcasts switches and the time left.
 * Adding minutes only moves the saved end; the next frame check does the switching on.
 */
#include "events/AdditionalPropManager.h"

#include <algorithm>
#include <chrono>

#include "data/records/ClientManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "events/ScoreEventDate.h"

AdditionalPropManager* AdditionalPropManager::Ensure() {
    if (!instance_) engine::GameObject::Create("AdditionalPropManager")->AddComponent<AdditionalPropManager>();
    return instance_;
}

void AdditionalPropManager::Awake() {
    if (!instance_) instance_ = this;
}

void AdditionalPropManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void AdditionalPropManager::Update() {
    // Awake keeps the first instance, so a second component stays idle here and the broadcasts are
    // not doubled.
    if (instance_ == this && ClientManager::HasInstance()) CheckDoubelScoreTime();
}

void AdditionalPropManager::CheckDoubelScoreTime() {
    ClientManager& client = ClientManager::Instance();
    std::string& endText = client.gameProp.doubleScoreEndDate;
    if (endText.empty()) {
        isDoubelScoreOn_ = false;
        return;
    }
    const std::optional<Helper::DateTime> end = ScoreEventDate::Read(endText);
    if (!end) return;  // an unreadable end leaves the booster as it is
    // Once rewritten, the text matches what Write gives, so the save below is not repeated every
    // frame.
    if (ScoreEventDate::Write(*end) != endText) {
        // An older form is rewritten in the one every later check and landing reads.
        endText = ScoreEventDate::Write(*end);
        client.SaveGamePropData();
    }
    const auto left = *end - Helper::Now();
    if (left > std::chrono::seconds(0)) {
        if (!isDoubelScoreOn_) {
            isDoubelScoreOn_ = true;
            engine::Messenger::Broadcast(SwitchDoubleScorePropState, true);
        }
        // Part seconds are dropped: 125.8 s left is sent as 2 and 5, and the last half second as 0
        // and 0 while the booster is still on.
        const auto wholeSeconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
        engine::Messenger::Broadcast(UpdateDoubleScoreTime, static_cast<int>(wholeSeconds / 60),
                                     static_cast<int>(wholeSeconds % 60));
        return;
    }
    // Also sent when the saved end had already passed at start, with the flag never set.
    engine::Messenger::Broadcast(SwitchDoubleScorePropState, false);
    isDoubelScoreOn_ = false;
    endText.clear();
    client.SaveGamePropData();
}

void AdditionalPropManager::AddDoubleScoreTime() {
    ClientManager& client = ClientManager::Instance();
    GameProp& prop = client.gameProp;
    // Minutes banked after a booster ran out start from now, not from its old end.
    const Helper::DateTime now = Helper::Now();
    // With 3 minutes left and 10 banked the end lands 13 minutes from now; an empty or unreadable
    // end counts as now, giving 10.
    const Helper::DateTime base = std::max(ScoreEventDate::Read(prop.doubleScoreEndDate).value_or(now), now);
    prop.doubleScoreEndDate = ScoreEventDate::Write(base + std::chrono::minutes(prop.doubleScoreMinutes));
    prop.doubleScoreMinutes = 0;
    client.SaveGamePropData();
}

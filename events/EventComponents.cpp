/*
 * Registers the event components under their names and offers small free functions that let
 * callers reach the home bar and the score event's state without including those classes. The
 * functions hold no state of their own: each call asks ActivityManager again, so a bar that has
 * gone away or been hidden is noticed at once.
 */
#include "events/EventComponents.h"

#include "data/records/ClientManager.h"
#include "engine/core/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "events/ActivityManager.h"
#include "events/ActivityOceanRace.h"
#include "events/ActivityRewardUI.h"
#include "events/AdditionalPropManager.h"
#include "events/ScoreEventView.h"
#include "events/ScoreMadnessBar.h"
#include "events/ScoreMadnessPoster.h"
#include "events/ScoreMadnessStageList.h"
#include "events/ScoreMadnessTimeDown.h"

namespace ScoreEventParts {

void RegisterComponents() {
    // Further calls do nothing; the flag also covers the ocean race's registration at the end.
    static bool done = false;
    if (done) return;
    done = true;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ScoreMadnessBar>("ScoreMadnessBar");
    ComponentRegistry::Register<ActivityRewardIcon>("ActivityRewardIcon");
    ComponentRegistry::Register<ScoreMadnessPoster>("ScoreMadnessPoster");
    ComponentRegistry::Register<ScoreMadnessSpecific>("ScoreMadnessSpecific");
    ComponentRegistry::Register<ScoreMadnessSpecificItem>("ScoreMadnessSpecificItem");
    ComponentRegistry::Register<ActivityBubbleBox>("ActivityBubbleBox");
    ComponentRegistry::Register<ActivityRewardUI>("ActivityRewardUI");
    ComponentRegistry::Register<ActivityRewardItem>("ActivityRewardItem");
    ComponentRegistry::Register<ScoreMadnessTimeDown>("ScoreMadnessTimeDown");
    OceanRaceUI::RegisterComponents();
}

std::optional<engine::Vector3> HomePointPos() {
    ScoreMadnessBar* bar = ActivityManager::HomeBar(false);
    // A bar that exists but sits under an inactive parent counts as absent too, so callers must
    // handle an empty result.
    if (!bar || !bar->gameObject()->activeInHierarchy()) return std::nullopt;
    return bar->GetPointPos();
}

std::optional<engine::Vector3> HomeRewardPos() {
    ScoreMadnessBar* bar = ActivityManager::HomeBar(false);
    if (!bar || !bar->gameObject()->activeInHierarchy()) return std::nullopt;
    return bar->GetTargetPos();
}

bool IsCurrentScoreDouble() { return ActivityManager::ScoreMadnessFlag().isCurrentSocreDouble; }

void FillRewardFlyIcon(engine::GameObject* icon) {
    if (!icon) return;
    const int level = ClientManager::Instance().mScoreMadnessData.curScoreMadnessLevel;
    // The picture follows the current level in the saved event data. Only the first sprite is
    // shown, even when the level has several; with none, the icon keeps the picture it had.
    const auto& sprites = ActivityManager::ScoreMadnessFlag().GetRewardSpritesByLevel(level);
    if (sprites.empty()) return;
    ScoreEventView::SetIcon(ScoreEventView::Child<engine::Image>(icon->transform(), "Reward"), sprites.front(), false);
}

void PlayHomeRewardEffect() {
    // Unlike the position functions, this needs only that the bar exists and does not ask whether
    // it is active.
    if (ScoreMadnessBar* bar = ActivityManager::HomeBar(false)) bar->PlayRewardEffect();
}

int ObtainedScore() { return ActivityManager::ScoreMadnessFlag().currentObtainedScore; }

}  // namespace ScoreEventParts

/*
 * Chooses a line, and the fish to say it. FixedUpdate or another caller reaches StartTalk, which
 * draws a line for the situation; the line's state then decides whether BehaviorManager supplies
 * the fish or the caller's own fish is used. That fish's TalkFlag shows the bubble and calls back
 * into TalkAnimAndEffect for the mood. When no suitable fish is found the line is dropped
 * silently, and `endCB` with it.
 */
#include "aquarium/TalkManager.h"

#include "aquarium/BehaviorManager.h"
#include "aquarium/FishBase.h"
#include "aquarium/TalkFlag.h"
#include "data/codec/RecordJson.h"
#include "data/tables/DataManager.h"
#include "effects/HelperVisuals.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "framework/GameController.h"

namespace {

// A fish that already shows a bubble or its hunger frame says nothing more.
bool Busy(const FishBase* fish) { return fish->GetIsAnyFrameActive(); }

}  // namespace

void TalkManager::FixedUpdate() {
    // Only the home screen counts toward an idle line: loading, a deal and the result do not.
    if (GameController::Instance().mSceneState != eSceneState::main) return;
    BehaviorManager::DailyBehaviorTimer(
        engine::Time::fixedDeltaTime(), FishDefine::DailyTalkInterval, _dailyTalkTimer, _dailyTalkStandard, [this] {
            // The integer range leaves out its upper bound, so the draw is 0 or 1 and both
            // situations are equally likely. No fish is passed, so a drawn line of the
            // `whereverbutstatic` kind says nothing.
            StartTalk(engine::Random::Range(0, 2) == 0 ? TalkScene::story : TalkScene::dailyforuser, nullptr, nullptr);
        });
}

void TalkManager::StartTalk(TalkScene scene, FishBase* fish, std::function<void()> endCB) {
    if (!DataManager::HasInstance()) return;
    const std::vector<FishTalkMessage> lines = DataManager::Instance().GetTalkMessages(scene);
    if (lines.empty()) return;
    // The reference points into the local `lines`, so whatever outlives this call needs its own
    // copy, as the arrival callback in TalkFaceTotFace takes.
    const FishTalkMessage& message = lines[engine::Random::Range(0, static_cast<int>(lines.size()))];
    engine::Log::Info("talk ", RecordJson::Write(message, JsonForm::ObjectMapping));
    switch (message.state) {
        case TalkState::wherever: TalkInPassing(message); break;
        case TalkState::facetoface: TalkFaceToFace(message, std::move(endCB)); break;
        case TalkState::whereverbutstatic:
            // This fish comes from the caller, so it is checked here for being null, destroyed or
            // already showing a frame.
            if (fish && !fish->isDestroyed() && !Busy(fish))
                fish->fishTalkFlag().TalkAnyWhereButStatic(message, std::move(endCB));
            break;
    }
}

void TalkManager::TalkInPassing(const FishTalkMessage& message) {
    BehaviorManager& director = BehaviorManager::Instance();
    FishBase* fish = director.ChooseFishInWander();
    if (!fish) return;
    const auto behindOrBusy = [](FishBase* f) { return f->trans()->position().z > 0 || Busy(f); };
    // Another draw while the fish is behind the middle of the tank or busy, at most once per fish.
    const int tries = FishBase::fishDict ? static_cast<int>(FishBase::fishDict->size()) : 0;
    for (int i = 0; i < tries && behindOrBusy(fish); ++i) {
        fish = director.ChooseFishInWander();
        if (!fish) return;
    }
    // Checked again because the loop can also end by running out of tries with an unsuitable fish.
    // Without a fish dictionary there are no redraws, and the first choice is simply accepted or
    // refused here.
    if (fish->trans()->position().z < 0 && !Busy(fish)) fish->fishTalkFlag().TalkAnyWhere(message);
}

void TalkManager::TalkFaceToFace(const FishTalkMessage& message, std::function<void()> endCB) {
    FishBase* fish = BehaviorManager::Instance().ChooseFishToTalkWithUser();
    if (!fish || Busy(fish)) return;
    fish->fishTalkFlag().TalkFaceTotFace(message, std::move(endCB));
}

const char* TalkManager::MoodEffect(TalkMood mood) {
    switch (mood) {
        case TalkMood::happily: return "effects_fishlove1";
        case TalkMood::question: return "effects_fishquestion";
        case TalkMood::amazed: return "effects_fishfeeling";
        // TalkAnimAndEffect takes null as no effect, so a new mood needs a case here only if it
        // shows one.
        default: return nullptr;
    }
}

// A line in passing comes with `isAnim` false, so the swimming fish keeps its clip and gets the
// effect alone.
void TalkManager::TalkAnimAndEffect(FishBase* fish, TalkMood mood, float effectLife, bool isAnim) {
    if (!fish || fish->isDestroyed() || !fish->trans()) return;
    const std::string& name = fish->go()->name();
    if (isAnim) {
        const int clip = FishAnimClip::GetOneConditionClip(static_cast<int>(mood));
        // The callback puts the fish back on its swimming clip, since nothing else here ends the
        // mood clip; a fish destroyed in the meantime is left alone.
        fish->animFlag().SetAnimClip(clip, [fish] {
            if (fish->isDestroyed()) return;
            fish->animFlag().SetSpeedForce(0.2f);
            fish->animFlag().SetAnimClip(FishAnimClip::swimming);
        });
        engine::Log::Error(name, "播放动画", clip);
    }
    if (const char* effect = MoodEffect(mood)) {
        engine::Log::Info(name, "播放特效", effect);
        Helper::CreateEffect(effect, fish->trans(), effectLife);
    }
}

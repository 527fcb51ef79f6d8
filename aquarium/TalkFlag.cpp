#include "aquarium/TalkFlag.h"

#include "aquarium/FishBase.h"
#include "aquarium/FishMoveRule.h"
#include "aquarium/TalkManager.h"
#include "data/tables/AquariumInfo.h"
#include "effects/HelperVisuals.h"
#include "engine/platform/Log.h"

namespace {

// A fish that can still act on a callback of its talk (the tank may have been rebuilt meanwhile).
bool Alive(const FishBase* fish) { return fish && !fish->isDestroyed() && fish->trans(); }

const std::string& RootName(const FishBase* fish) {
    static const std::string none;
    return fish->go() ? fish->go()->name() : none;
}

// Holds the fish where it is: no swim leg, and no turn toward an earlier target.
void Hold(FishBase* fish) {
    fish->SetState(eFishState::behavior);
    fish->rotateFlag().RemoveCallback();
    fish->rotateFlag().SetRotateSpeed(0);
}

// The end of a hold: the swimming rules send the fish back to `wander`, with a new target.
void LetGo(FishBase* fish) {
    if (FishMoveRule* rule = fish->moveRule()) rule->StartAction();
}

}  // namespace

void TalkFlag::TalkAnyWhere(const FishTalkMessage& message) {
    FishBase* fish = mFishBase;
    if (!Alive(fish)) return;
    Helper::CreateChatFrame(message.english, fish->ChatFramePos(), FishDefine::ChatItemLifetime, fish, nullptr);
    TalkManager::TalkAnimAndEffect(fish, message.mood, FishDefine::ChatItemLifetime, false);
}

void TalkFlag::TalkAnyWhereButStatic(const FishTalkMessage& message, std::function<void()> endCB) {
    FishBase* fish = mFishBase;
    if (!Alive(fish)) return;
    Hold(fish);
    constexpr float kStopLineTime = 1.5f;
    ChatItem* chat = Helper::CreateChatFrame(message.english, fish->ChatFramePos(), kStopLineTime, fish,
                                             [fish, endCB = std::move(endCB)] {
                                                 if (!Alive(fish)) return;
                                                 LetGo(fish);
                                                 if (endCB) endCB();
                                             });
    if (!chat) {
        // Nothing could be shown: the fish is not left holding still.
        LetGo(fish);
        return;
    }
    TalkManager::TalkAnimAndEffect(fish, message.mood, kStopLineTime, true);
}

void TalkFlag::TalkFaceTotFace(const FishTalkMessage& message, std::function<void()> endCB) {
    FishBase* fish = mFishBase;
    FishMoveRule* rule = Alive(fish) ? fish->moveRule() : nullptr;
    if (!rule) return;
    Hold(fish);
    // Along a curve up to the viewer; the line waits for the arrival of a fish still held for it.
    rule->ToMoveByTargetPos(FishDefine::ChatFacetoFacePos, [fish, message, endCB = std::move(endCB)] {
        if (!Alive(fish) || fish->State() != eFishState::behavior) return;
        engine::Log::Info(RootName(fish), "游到了位置，准备发言");
        ChatItem* chat = Helper::CreateChatFrame(message.english, fish->ChatFramePos(), FishDefine::ChatItemLifetime,
                                                 fish, [fish, endCB] {
                                                     if (!Alive(fish)) return;
                                                     engine::Log::Info(RootName(fish), "讲完了");
                                                     LetGo(fish);
                                                     if (endCB) endCB();
                                                 });
        if (!chat) {
            LetGo(fish);
            return;
        }
        TalkManager::TalkAnimAndEffect(fish, message.mood, FishDefine::ChatItemLifetime, true);
    });
}

#include "aquarium/TalkFlag.h"

#include <memory>
#include <vector>

#include "aquarium/FishBase.h"
#include "aquarium/TalkManager.h"
#include "data/tables/AquariumInfo.h"
#include "effects/Belizer.h"
#include "effects/HelperVisuals.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

using engine::Vector3;

namespace {

// A fish that can still act on a callback of its talk (the tank may have been rebuilt meanwhile).
bool Alive(const FishBase* fish) { return fish && !fish->isDestroyed() && fish->trans(); }

const std::string& RootName(const FishBase* fish) {
    static const std::string none;
    return fish->go() ? fish->go()->name() : none;
}

// The swim along a curve to `target`: 100 points of a quadratic curve whose control
// point is the target's x and y at the fish's depth, run by one path tween of the root
// over 0.3 s per unit of distance, the fish facing the next point as it passes each
// one. `arrived` runs at the end, unless the fish left `behavior` on the way (the
// school was sent away): then the swim stops where it is. (Kept beside the talk until
// the swimming rules offer a path swim of their own.)
void SwimAlongCurve(FishBase* fish, Vector3 target, std::function<void()> arrived) {
    engine::Transform* root = fish->trans();
    const Vector3 from = root->localPosition();
    auto points =
        std::make_shared<std::vector<Vector3>>(Belizer::GetBeizerList(from, {target.x, target.y, from.z}, target, 100));
    const float duration = 0.3f * (target - from).Magnitude();
    auto next = std::make_shared<std::size_t>(0);
    engine::Tween path = engine::DOLocalPath(root, *points, duration, engine::PathType::CatmullRom, 10);
    path.SetLink([fish] { return Alive(fish) && fish->State() == eFishState::behavior; })
        .OnUpdate([fish, points, next] {
            engine::Transform* t = fish->trans();
            if (!t || points->empty()) return;
            const Vector3 p = t->localPosition();
            // A point is passed once the fish is beyond it along the path's leg into it.
            while (*next + 1 < points->size()) {
                const Vector3 at = (*points)[*next];
                const Vector3 leg = at - (*next == 0 ? p : (*points)[*next - 1]);
                if (Vector3::Dot(at - p, leg) > 0 && (at - p).Magnitude() > 1e-4f) break;
                ++*next;
            }
            const Vector3 ahead = (*points)[*next] - p;
            if (ahead.Magnitude() > 1e-4f) t->SetLocalRotation(RotateFlag::LookRotation(ahead));
        })
        .OnComplete([fish, arrived = std::move(arrived)] {
            if (Alive(fish) && fish->State() == eFishState::behavior && arrived) arrived();
        });
}

// Holds the fish where it is: no swim leg, and no turn toward an earlier target.
void Hold(FishBase* fish) {
    fish->SetState(eFishState::behavior);
    fish->rotateFlag().RemoveCallback();
    fish->rotateFlag().SetRotateSpeed(0);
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
                                                 fish->StartAction();
                                                 if (endCB) endCB();
                                             });
    if (!chat) {
        // Nothing could be shown: the fish is not left holding still.
        fish->StartAction();
        return;
    }
    TalkManager::TalkAnimAndEffect(fish, message.mood, kStopLineTime, true);
}

void TalkFlag::TalkFaceTotFace(const FishTalkMessage& message, std::function<void()> endCB) {
    FishBase* fish = mFishBase;
    if (!Alive(fish)) return;
    Hold(fish);
    SwimAlongCurve(fish, FishDefine::ChatFacetoFacePos, [fish, message, endCB = std::move(endCB)] {
        engine::Log::Info(RootName(fish), "游到了位置，准备发言");
        ChatItem* chat = Helper::CreateChatFrame(message.english, fish->ChatFramePos(), FishDefine::ChatItemLifetime,
                                                 fish, [fish, endCB] {
                                                     if (!Alive(fish)) return;
                                                     engine::Log::Info(RootName(fish), "讲完了");
                                                     fish->StartAction();
                                                     if (endCB) endCB();
                                                 });
        if (!chat) {
            fish->StartAction();
            return;
        }
        TalkManager::TalkAnimAndEffect(fish, message.mood, FishDefine::ChatItemLifetime, true);
    });
}

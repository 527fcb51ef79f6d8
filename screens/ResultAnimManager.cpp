#include "screens/ResultAnimManager.h"

#include "data/records/ClientManager.h"
#include "data/GameEvent.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/routine/Routine.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "services/FireBaseDefine.h"
#include "services/FirebaseManager.h"
#include "services/InterstitalController.h"
#include "services/TAEvent.h"

namespace {
engine::Routine PlayThenShowResult(ResultAnimManager* self) {
    co_await engine::Wait::Seconds(ResultAnimManager::kAnimSeconds);
    engine::AudioManager::Get().StopSound("CardAnimation");
    self->mIsResultAnimPlay = false;
    // The end of the win animation is an interstitial occasion; the result follows it.
    InterstitalController::Instance().Wait([] {
        QuorlyGame::TAEvent::SendEvent("ad_exposure", {{"ad_scene", "level"}});
        UIManager& ui = UIManager::Instance();
        ui.Hide(UIPanelType::Pause);
        ui.Show(UIPanelType::Result);
    });
}
}  // namespace

ResultAnimManager::~ResultAnimManager() { engine::Routines::StopOwner(this); }

void ResultAnimManager::PlayResultAnim() {
    engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::GameEvent::PlayResultAnim);
    // The level milestones count the deals completed before this win.
    const GameEventData& events = ClientManager::Instance().mGameEventData;
    if (events.day == 0 && events.completeDeals == 3) FirebaseManager::SendLvEvent(FirebaseSendEvent::LV3, 3);
    if (events.completeDeals == 20) FirebaseManager::SendLvEvent(FirebaseSendEvent::LV20, 20);
    mIsResultAnimPlay = true;
    engine::AudioManager::Get().PlaySound("CardAnimation");
    GameController& gc = GameController::Instance();
    gc.mSceneState = eSceneState::result;
    gc.IsGaming = false;
    engine::Routines::StopOwner(this);
    engine::Routines::Start(this, PlayThenShowResult(this));
    QuorlyGame::TAEvent::SendFunnelNewPlayerEvent("celebration_anim_play");
}

#include "home/HomeUI.h"

#include "data/HomeEvent.h"
#include "data/records/ClientManager.h"
#include "engine/events/Messenger.h"
#include "framework/GameController.h"

void HomeUI::OnShow() {
    GameController& gc = GameController::Instance();
    gc.mSceneState = eSceneState::main;
    gc.IsGaming = false;
    gc.IsGame = false;
    gc.PlayHomeBgm(0);
    OnFishFeed();
    engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::HomeEvent::HomeUIShow);
}

void HomeUI::OnHide() { engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::HomeEvent::HideUI); }

void HomeUI::OnFishFeed() {
    engine::Transform* feed = transform()->Find("Content/btnFeed");
    if (!feed) return;
    const ClientManager& client = ClientManager::Instance();
    const bool tutorialDone = client.guideData.feedFish == Assets::Scripts::Guide::Data::GuideState::FINISHED;
    feed->gameObject()->SetActive(tutorialDone && client.mFishDataDict.size() > 0);
}

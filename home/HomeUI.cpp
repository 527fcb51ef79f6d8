#include "home/HomeUI.h"

#include "aquarium/BehaviorManager.h"
#include "data/CommonDefine.h"
#include "data/records/ClientManager.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "framework/GameController.h"
#include "screens/GuideManager.h"

void HomeUI::OnInit() {
    btnFeed = transform()->Find("Content/btnFeed");
    if (engine::Transform* feed = btnFeed.Get()) {
        if (auto* b = feed->gameObject()->GetComponent<engine::Button>()) {
            engine::WeakRef<HomeUI> self(this);
            b->onClick.AddListener([self] {
                if (HomeUI* home = self.Get()) home->OnBtnFeedClick();
            });
        }
    }
}

void HomeUI::OnShow() {
    GameController& gc = GameController::Instance();
    // Back from a deal: the school swims in again.
    const bool fromDeal = gc.mSceneState == eSceneState::game || gc.mSceneState == eSceneState::result;
    gc.mSceneState = eSceneState::main;
    gc.IsGaming = false;
    gc.IsGame = false;
    gc.PlayHomeBgm(0);
    if (fromDeal) BehaviorManager::Instance().SetState(BehaviorManager::State::enterCenter, {});
    OnFishFeed();
}

void HomeUI::OnFishFeed() {
    engine::Transform* feed = btnFeed ? btnFeed.Get() : transform()->Find("Content/btnFeed");
    if (!feed) return;
    const ClientManager& client = ClientManager::Instance();
    const bool tutorialDone = client.guideData.feedFish == Assets::Scripts::Guide::Data::GuideState::FINISHED;
    feed->gameObject()->SetActive(tutorialDone && client.mFishDataDict.size() > 0);
}

void HomeUI::ShowFeedButton() {
    if (engine::Transform* feed = btnFeed.Get()) feed->gameObject()->SetActive(true);
}

void HomeUI::OnBtnFeedClick() {
    ClientManager& client = ClientManager::Instance();
    if (client.mUserData.FishFoodNum <= 0) {
        engine::Log::Info("Feed: no fish food left");
        return;
    }
    bool anyHungry = false;
    for (auto& [uid, data] : client.mFishDataDict)
        if (data.hunger < CommonDefine::maxHungerValue()) anyHungry = true;
    if (!anyHungry) {
        engine::Log::Info("Feed: every fish is full");
        return;
    }
    GuideManager& guide = GuideManager::Instance();
    if (!guide.GetGuideEvent(GuideManager::GuideEvent::GuideToFeed))
        guide.SetGuideEvent(GuideManager::GuideEvent::GuideToFeed, "1");
    client.AddFishFood(-1, "feed");
    mIsFeeding = true;
    BehaviorManager::Instance().SetState(BehaviorManager::State::eatFood, {});
}

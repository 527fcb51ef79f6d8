#include "home/HowToPlayUI.h"

#include "data/EventDefine.h"
#include "data/GameEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/GameUI.h"

using Assets::Scripts::Utilities::Event::GameEvent;

void HowToPlayUI::OnInit() {
    engine::Transform* t = transform()->Find("Content/btnClose");
    auto* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!b) {
        engine::Log::Error("HowToPlayUI: the template has no button \"Content/btnClose\"");
        return;
    }
    engine::WeakRef<HowToPlayUI> self(this);
    b->onClick.AddListener([self] {
        if (auto* p = self.Get()) p->OnBtnCloseClick();
    });
}

void HowToPlayUI::OnShow() {
    if (GameController::Instance().IsGaming) engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
}

void HowToPlayUI::OnBtnCloseClick() { UIManager::Instance().Hide(UIPanelType::HowToPlay); }

bool HowToPlayUI::OnBack() {
    OnBtnCloseClick();
    return true;
}

void HowToPlayUI::OnAfterHide() {
    if (type == 1) {
        engine::Messenger::Broadcast(GameEvent::GameContinue);
    } else if (type != kFromSettings) {
        if (GameUI* game = UIManager::Instance().gameUI.Get()) game->ShowHelperBtn();
        // The show's pause stopped the deal's idle routine; the first deal's opening sends
        // no "GameContinue", so without this the new player's hint frame would wait for
        // a first move. The clock still starts with that move.
        if (GameController::Instance().IsGaming) engine::Messenger::Broadcast(QuorlyGame::EventDefine::CONTINUE_GAME);
    }
    // The first lessons follow the rules window of the deal, not the settings panel's.
    if (type != kFromSettings) engine::Messenger::Broadcast(GameEvent::HowToPlayUIHide);
}

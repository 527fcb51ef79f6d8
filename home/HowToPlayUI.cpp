#include "home/HowToPlayUI.h"

#include "data/EventDefine.h"
#include "data/GameEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/GameUI.h"
#include "services/TAEvent.h"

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
    const bool gaming = GameController::Instance().IsGaming;
    // The line on hint and undo is left out while a deal without those buttons is played.
    if (engine::Transform* props = transform()->Find("Content/txtProps"))
        props->gameObject()->SetActive(!gaming || GameUI::MenuPartOffered());
    if (gaming) engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
    QuorlyGame::TAEvent::SendWindowPopupEvent("howToPlay");
}

void HowToPlayUI::OnBtnCloseClick() {
    UIManager::Instance().Hide(UIPanelType::HowToPlay);
    QuorlyGame::TAEvent::SendButtonClickEvent("howToPlay", "close");
}

bool HowToPlayUI::OnBack() {
    OnBtnCloseClick();
    return true;
}

void HowToPlayUI::OnAfterHide() {
    if (type == 1) {
        engine::Messenger::Broadcast(GameEvent::GameContinue);
    } else {
        if (GameUI* game = UIManager::Instance().gameUI.Get()) game->ShowHelperBtn();
        // The show's pause stopped the deal's idle routine; the first deal's opening sends
        // no "GameContinue", so without this the new player's hint frame would wait for
        // a first move. The clock still starts with that move.
        if (GameController::Instance().IsGaming) engine::Messenger::Broadcast(QuorlyGame::EventDefine::CONTINUE_GAME);
    }
    engine::Messenger::Broadcast(GameEvent::HowToPlayUIHide);
}

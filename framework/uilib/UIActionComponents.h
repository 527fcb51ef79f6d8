// The scene components that fill the action queue: a configured list of actions
// (UIActionQueue), a button that closes, loads and opens dialogs (UIActiveButton),
// a status controller whose entries show and hide objects and lead to dialogs
// (UIStatusController), a list that makes items in given statuses (UIListManager),
// and the receiver of animation events (UIAnimationHelper).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StateAnimator.h"
#include "framework/uilib/UIAction.h"

namespace QuorlyGame {

class UIDialog;

class UIActionQueue : public engine::Component {
public:
    struct UIActionConfig {
        UIAction::ActionType type = UIAction::ActionType::DIALOG_OPEN;
        engine::WeakRef<UIDialog> dialog;
        engine::WeakRef<engine::StateAnimator> animator;
        engine::WeakRef<class UIStatusController> stController;
        std::string arg;
    };
    std::vector<UIActionConfig> actions;
    void Play();
    bool WantsUpdate() const override { return false; }
};

class UIActiveButton : public engine::Component, public engine::IPointerClickHandler {
public:
    std::vector<engine::WeakRef<UIDialog>> from;
    std::vector<engine::WeakRef<UIDialog>> to;
    engine::WeakRef<UIDialog> loading;
    bool interactable = true;
    engine::UIEvent ClickEvent;
    engine::UIEvent& onClick() { return ClickEvent; }

    void OnPointerClick(engine::PointerEventData& e) override;
    void Press();
    bool WantsUpdate() const override { return false; }
};

class UIStatusController : public engine::Component, public engine::IPointerClickHandler {
public:
    struct UIStatusConfig {
        std::vector<engine::WeakRef<engine::GameObject>> objShow;
        std::vector<engine::WeakRef<engine::GameObject>> objHide;
        engine::WeakRef<UIDialog> from;
        engine::WeakRef<UIDialog> loading;
        engine::WeakRef<UIDialog> to;
        int status = 0;
    };
    bool interactable = true;
    int currentStatus = 0;
    engine::WeakRef<engine::GameObject> uiIndex;
    std::vector<UIStatusConfig> statusConfigs;

    void SetStatus(int st);
    void SetIndexText(int index);
    void OnPointerClick(engine::PointerEventData& e) override;
    bool WantsUpdate() const override { return false; }
};

class UIListManager : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> uiListParent;
    std::vector<int> statusConfig;
    std::string itemPrefab;  // the item template's resource path
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

class UIAnimationHelper : public engine::Component {
public:
    std::vector<engine::WeakRef<UIActionQueue>> actions;
    void PlaySoundEffect(const std::string& fileName);
    void PlayActionQueue(int index);
    void SwitchAnimatorState(const std::string& stateName);
    void SendMessage(const std::string& msg);
    bool WantsUpdate() const override { return false; }
};

}  // namespace QuorlyGame

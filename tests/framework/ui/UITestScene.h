// The first scene's interface for framework tests: a headless application, the UI
// canvas with its layers, mask and loading screen, the panel table read, and a log
// of the "UIShow" / "UIHide" messages.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/ClientManager.h"
#include "engine/events/Messenger.h"
#include "framework/GameController.h"
#include "framework/ScheduleManager.h"
#include "framework/ui/UIManager.h"
#include "app/FirstScene.h"
#include "tests/engine/ui/UITestHarness.h"

namespace uitest {

struct SceneOptions {
    int completeDeals = 0;
    int width = 1080;
    int height = 1920;
    bool initPanels = true;
};

class Scene {
public:
    explicit Scene(SceneOptions o = {}) : h(o.width, o.height) {
        BuildFirstScene();
        // The scheduler's timers (music loop, banner) without its start-up chain.
        schedule = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        schedule->SetStartupSteps({});
        schedule->SetInitedForTest(true);
        ClientManager::Instance().mGameEventData.completeDeals = o.completeDeals;
        GameController::Instance().Init();
        engine::Messenger::AddListener<UIPanelType>("UIShow", [this](UIPanelType t) {
            messages.push_back({"UIShow", t});
        });
        engine::Messenger::AddListener<UIPanelType>("UIHide", [this](UIPanelType t) {
            messages.push_back({"UIHide", t});
        });
        if (o.initPanels) {
            engine::Task<bool> init = UIManager::Instance().Init();
            h.Frames(2);
            initOk = init.IsCompleted() && init.Result();
        }
    }
    UIManager& ui() { return UIManager::Instance(); }
    UIBase* Panel(UIPanelType t) { return ui().GetUI(t, false); }
    bool Active(UIPanelType t) {
        UIBase* p = Panel(t);
        return p && p->gameObject()->activeSelf();
    }
    int Count(const std::string& name, UIPanelType t) const {
        int n = 0;
        for (auto& m : messages) n += m.first == name && m.second == t;
        return n;
    }

    Harness h;
    ScheduleManager* schedule = nullptr;
    bool initOk = false;
    std::vector<std::pair<std::string, UIPanelType>> messages;
};

}  // namespace uitest

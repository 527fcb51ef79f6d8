#include "engine/ui/UISystem.h"

#include "engine/app/Application.h"
#include "engine/render/RenderModel.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIGraphics.h"

namespace engine {

void UISystem::Install() {
    EventSystem::Get().Install();
    static bool once = [] {
        RenderModel::AddContributor(RenderModel::Layer::UI,
                                    [](RenderList& list) { UIGraphics::BuildRenderList(list, Screen::size()); });
        Application::AddFrameStep(Application::Step::Tweens,
                                  [](float dt, float unscaled) { TweenManager::Update(dt, unscaled); });
        return true;
    }();
    (void)once;
}

}  // namespace engine

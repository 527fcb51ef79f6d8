#include "engine/ui/UISystem.h"

#include "engine/render/RenderModel.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIGraphics.h"

namespace engine {

void UISystem::Install() {
    EventSystem::Get().Install();
    static bool once = [] {
        RenderModel::AddContributor(RenderModel::Layer::UI,
                                    [](RenderList& list) { UIGraphics::BuildRenderList(list, Screen::size()); });
        return true;
    }();
    (void)once;
}

}  // namespace engine

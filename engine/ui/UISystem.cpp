/*
 * Connects input, interface drawing and the window's render source. Repeated calls reach the event
 * system again but leave the other two as they are.
 */
#include "engine/ui/UISystem.h"

#include "engine/render/RenderModel.h"
#include "engine/render/RenderSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIGraphics.h"

namespace engine {

void UISystem::Install() {
    EventSystem::Get().Install();
    // The static's initialiser runs once per process; a second contributor would draw the
    // interface twice.
    static bool once = [] {
        RenderModel::AddContributor(RenderModel::Layer::UI,
                                    [](RenderList& list) { UIGraphics::BuildRenderList(list, Screen::size()); });
        return true;
    }();
    // The window backend draws what the render model builds.
    if (!RenderSource::IsSet()) RenderSource::Set([](RenderList& list) { RenderModel::Build(list); });
    (void)once;
}

}  // namespace engine

// The rules window that the first deal opens over itself, closed in a window run as a
// player closes it: a click (mouse down, then up) on its close button once it has
// finished opening. Call Step once a frame from the run's frame step.
#pragma once

#include <SDL2/SDL.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "tests/integration/GameHarness.h"
#include "tests/window/WindowMouse.h"

namespace windowtest {

class FirstDealRules {
public:
    // True while the window is up (the deal behind it takes no input yet).
    bool Step(engine::SdlBackend& sdl) {
        if (!Open()) {
            closed_ = closed_ || openFor_ > 0;
            openFor_ = 0;
            return false;
        }
        ++openFor_;
        if (openFor_ == kOpenFrames) {
            at_ = CloseButtonPoint(sdl);
            Push(SDL_MOUSEBUTTONDOWN);
        } else if (openFor_ == kOpenFrames + 2) {
            Push(SDL_MOUSEBUTTONUP);
        }
        return true;
    }
    // The window has opened and closed again.
    bool Closed() const { return closed_; }

private:
    static constexpr long kOpenFrames = 30;  // its opening takes 0.3 s

    static bool Open() { return gametest::GameHarness::FirstDealRulesOpen(); }
    static engine::Vector2 CloseButtonPoint(engine::SdlBackend& sdl) {
        UIBase* rules = UIManager::Instance().GetUI(UIPanelType::HowToPlay, false);
        auto* rt = dynamic_cast<engine::RectTransform*>(rules->transform()->Find("Content/btnClose"));
        if (!rt) return {};
        const auto c = rt->GetWorldCorners();
        const engine::Vector3 screen =
            UIManager::Instance().UICamera()->WorldToScreenPoint({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0});
        return sdl.LogicalToWindow({screen.x, screen.y});
    }
    void Push(Uint32 type) const { PushMouse(type, at_); }

    long openFor_ = 0;
    bool closed_ = false;
    engine::Vector2 at_{};
};

}  // namespace windowtest

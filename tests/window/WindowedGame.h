// Runs the whole game in a real window (SDL's offscreen driver unless another is set)
// of the given size, on a fixed frame step with no vsync, with the calendar clock fixed
// at `start` and moved on by one second every 60 frames; `step` is called every frame
// with the frame's number, for `frames` frames at most. The window options and the
// clock are put back afterwards.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/GameApp.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/time/CalendarClock.h"

namespace windowtest {

inline int RunWindowedFrom(const std::filesystem::path& data, int width, int height,
                           std::chrono::system_clock::time_point start, const std::function<void(long)>& step,
                           long frames = 60 * 60) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions window;
    window.fixedStep = true;
    window.vsync = false;
    window.windowWidth = width;
    window.windowHeight = height;
    engine::SetDefaultWindowOptions(window);
    engine::CalendarClock::SetFixed(start, 0);
    long frame = 0;
    const int id = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
        ++frame;
        if (frame % 60 == 0) engine::CalendarClock::Advance(std::chrono::seconds(1));
        step(frame);
    });
    GameOptions options;
    options.frames = frames;
    options.dataDir = data.string();
    const int code = RunGame(options);
    engine::Application::RemoveFrameStep(id);
    engine::SetDefaultWindowOptions({});
    engine::CalendarClock::UseSystem();
    return code;
}

}  // namespace windowtest

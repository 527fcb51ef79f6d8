// Headless backend: a fixed frame step and scheduled input, no window. Tests
// schedule events for given frames here; a run's input script (see
// engine/input/InputScript.h) is replayed by the application loop, as in the
// window.
#pragma once

#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/input/InputScript.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    bool Init(const BackendConfig& config) override;
    float BeginFrame() override;
    void PollEvents(std::vector<InputEvent>& out) override;
    Vector2 ScreenSize() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool IsHeadless() const override { return true; }

    // Queues an event for a given frame (tests).
    void Schedule(long frame, const InputEvent& e) { script_.Add(frame, e); }

private:
    int width_ = 1080;
    int height_ = 1920;
    float step_ = 1.0f / 60;
    long frame_ = 0;
    InputScript script_;
};

}  // namespace engine

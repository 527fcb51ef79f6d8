// Headless backend: a fixed frame step and scheduled input, no window. Tests
// schedule events for given frames here; a run's input script (see
// engine/input/InputScript.h) is replayed by the application loop, as in the
// window. Each frame's rendering step records the world layer the window
// would draw (which renderer, its mesh, its colour and where on the screen), so
// tests can read what is drawn without a window.
#pragma once

#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderList.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    bool Init(const BackendConfig& config) override;
    float BeginFrame() override;
    void PollEvents(std::vector<InputEvent>& out) override;
    Vector2 ScreenSize() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool IsHeadless() const override { return true; }
    // Records the world layer (frame step 9).
    void Render() override;

    // The world draws of the last frame, in drawing order (renderer id, object and
    // mesh names, colour, screen rectangle); empty while recording is off.
    const std::vector<WorldDraw>& drawRecords() const { return world_.draws; }
    const WorldLayer& worldRecord() const { return world_; }
    void SetRecordDraws(bool on) {
        recordDraws_ = on;
        if (!on) world_.Clear();
    }

    // Queues an event for a given frame (tests).
    void Schedule(long frame, const InputEvent& e) { script_.Add(frame, e); }

private:
    int width_ = 1080;
    int height_ = 1920;
    float step_ = 1.0f / 60;
    long frame_ = 0;
    InputScript script_;
    bool recordDraws_ = true;
    WorldLayer world_;
};

}  // namespace engine

#include "engine/backend/headless/HeadlessBackend.h"

namespace engine {

bool HeadlessBackend::Init(const BackendConfig& config) {
    width_ = config.width;
    height_ = config.height;
    step_ = config.fixedFrameSeconds > 0 ? config.fixedFrameSeconds : 1.0f / 60;
    return true;
}

float HeadlessBackend::BeginFrame() {
    ++frame_;
    return step_;
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) { script_.TakeFrame(frame_, out); }

}  // namespace engine

#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderModel.h"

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

void HeadlessBackend::Render() {
    if (!recordDraws_) return;
    // Nothing to look for while no renderer is enabled (most headless runs of the card game).
    if (Renderer::active().empty()) {
        world_.Clear();
        return;
    }
    WorldRenderModel::Build(world_, true);
}

}  // namespace engine

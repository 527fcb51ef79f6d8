/*
 * Registers a scene-layer callback while an effect is enabled; when called, it wraps the frame's
 * effect chain in a RenderImage and passes that to OnRenderImage. Failed shader names sit in one
 * static set that lasts until Reset.
 */
#include "engine/render/CameraImageEffect.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModel.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
std::set<std::string>& Failed() {
    static std::set<std::string> failed;
    return failed;
}
}  // namespace

bool ImageEffectSupport::ShaderSupported(const std::string& shader) {
    return supported_ && !shader.empty() && Failed().count(shader) == 0;
}

void ImageEffectSupport::MarkFailed(const std::string& shader, const std::string& why) {
    if (Failed().insert(shader).second) Log::Warning("Image effect ", shader, " switched off: ", why);
}

void ImageEffectSupport::Reset() {
    supported_ = true;
    Failed().clear();
}

CameraImageEffect::~CameraImageEffect() {
    // The callback holds a raw this, so it must not outlive the object.
    if (contributor_) RenderModel::RemoveContributor(contributor_);
}

void CameraImageEffect::OnEnable() {
    // A nonzero id means already registered; a second registration would add the passes twice.
    if (contributor_) return;
    contributor_ = RenderModel::AddContributor(RenderModel::Layer::Scene, [this](RenderList& list) {
        const Camera* camera = gameObject() ? gameObject()->GetComponent<Camera>() : nullptr;
        // Without a camera on the object the effect still runs; only a disabled one stops it.
        if (camera && !camera->enabled()) return;
        RenderImage image(Screen::width(), Screen::height(), list.sceneEffects);
        OnRenderImage(image);
    });
}

void CameraImageEffect::OnDisable() {
    if (contributor_) RenderModel::RemoveContributor(contributor_);
    contributor_ = 0;
}

}  // namespace engine

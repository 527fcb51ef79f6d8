// Camera image effects: components on a camera object that receive each image
// the camera renders and write the image shown. Every enabled effect adds its
// passes to the frame's chain (RenderList::sceneEffects) in the order the
// effects were enabled; an effect that adds nothing lets the image through
// unchanged. The window backend runs the chain as shader passes over render
// targets; a headless run keeps the chain in the list for whoever reads it.
//
// ImageEffectSupport says whether the device runs image effects at all and
// which effect shaders failed to build: the window marks a shader that does not
// compile (logged once) and its effect is switched off from then on, so the
// player sees the image without it instead of a black screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderList.h"

namespace engine {

class ImageEffectSupport {
public:
    static bool supported() { return supported_; }
    static void SetSupported(bool on) { supported_ = on; }
    // False for an empty name, without image effects, or once the shader failed.
    static bool ShaderSupported(const std::string& shader);
    // Marks a shader as failed; the first mark of a shader logs one line.
    static void MarkFailed(const std::string& shader, const std::string& why);
    // Back to a device with every shader (tests, a new window).
    static void Reset();

private:
    static inline bool supported_ = true;
};

// The image an effect receives this frame: its size, and the chain it adds to.
class RenderImage {
public:
    RenderImage(int width, int height, std::vector<ImageEffect>& chain)
        : width_(width), height_(height), chain_(chain) {}
    int width() const { return width_; }
    int height() const { return height_; }
    void Add(ImageEffect effect) { chain_.push_back(std::move(effect)); }
    // The last effect added this frame when it has this name (to draw many in one pass), else null.
    ImageEffect* Last(const std::string& name) {
        return !chain_.empty() && chain_.back().name == name ? &chain_.back() : nullptr;
    }

private:
    int width_, height_;
    std::vector<ImageEffect>& chain_;
};

class CameraImageEffect : public Component {
public:
    CameraImageEffect() = default;
    CameraImageEffect(const CameraImageEffect& o) : Component(o) {}
    ~CameraImageEffect() override;
    void OnEnable() override;
    void OnDisable() override;
    // Fills the image shown from the camera's image; adding nothing copies it unchanged.
    virtual void OnRenderImage(RenderImage& image) = 0;

private:
    int contributor_ = 0;
};

}  // namespace engine

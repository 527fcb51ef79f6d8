// Full-screen image effects over the scene layer, run as shader passes between
// render targets. Effects are found by name in a small registry, so a new effect
// is one function that chains passes; "GaussianBlur" is built in.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/gl/GlUtil.h"
#include "engine/render/RenderList.h"

namespace engine::gl {

// The passes of one effect run. Each pass reads the current image and writes a
// target, which becomes the current image.
class EffectPasses {
public:
    GLuint currentTexture() const { return current_; }
    int currentWidth() const { return width_; }
    int currentHeight() const { return height_; }
    // A scratch target of this size; effects use slots 0, 1, ... for ping-pong.
    RenderTarget& Scratch(int slot, int width, int height);
    // A program built from a fragment shader over the full-screen vertex shader,
    // cached by name. The fragment reads `uTex` at `vUv`.
    GLuint Program(const std::string& name, const char* fragmentSource);
    // One full-screen pass of `program` reading the current image into `target`;
    // `setUniforms` runs with the program bound.
    void Run(GLuint program, RenderTarget& target, const std::function<void(GLuint)>& setUniforms = {});
    // A plain filtered copy of the current image into `target` (down- or upsampling).
    void Copy(RenderTarget& target);

private:
    friend class ImageEffects;
    GLuint vao_ = 0;
    GLuint current_ = 0;
    int width_ = 0, height_ = 0;
    std::map<int, RenderTarget>* scratch_ = nullptr;
    std::map<std::string, GLuint>* programs_ = nullptr;
};

using EffectFunction = std::function<void(EffectPasses&, const ImageEffect&)>;

class ImageEffects {
public:
    bool Init();
    void Release();
    void Register(const std::string& name, EffectFunction effect) { effects_[name] = std::move(effect); }
    bool Has(const std::string& name) const { return effects_.count(name) > 0; }
    // Runs the effects in order over the image in `source`; returns the texture
    // holding the result (it may be smaller than the source).
    GLuint Apply(const RenderTarget& source, const std::vector<ImageEffect>& effects);

private:
    GLuint vao_ = 0;
    std::map<std::string, EffectFunction> effects_;
    std::map<int, RenderTarget> scratch_;
    std::map<std::string, GLuint> programs_;
    std::set<std::string> reportedUnknown_;
};

// Separable Gaussian blur at a quarter of the source size: `strength` scales the
// tap distance, `iterations` repeats the horizontal + vertical pair.
void GaussianBlur(EffectPasses& passes, const ImageEffect& effect);

}  // namespace engine::gl

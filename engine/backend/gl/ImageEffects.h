// Full-screen image effects over the scene layer, run as shader passes between
// render targets. Effects are found by name in a small registry, so a new effect
// is one function that chains passes; "GaussianBlur", "Distort", "Mask" and
// "Ripples" are built in. A shader that does not build switches its effect off
// (one log line, through ImageEffectSupport): the image goes through unchanged.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/gl/GlUtil.h"
#include "engine/render/RenderList.h"

namespace engine::gl {

// Where a run's last pass may draw instead of a target of its own: a framebuffer
// and the viewport there.
struct ScreenOutput {
    GLuint fbo = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

// The passes of one effect run. Each pass reads the current image and writes a
// target, which becomes the current image.
class EffectPasses {
public:
    GLuint currentTexture() const { return current_; }
    int currentWidth() const { return width_; }
    int currentHeight() const { return height_; }
    // The size a pixel-by-pixel pass draws at: the current image's, unless the
    // effect after it asked for another.
    int outputWidth() const { return outWidth_ > 0 ? outWidth_ : width_; }
    int outputHeight() const { return outHeight_ > 0 ? outHeight_ : height_; }
    // A scratch target of this size; effects use slots 0, 1, ... for ping-pong.
    RenderTarget& Scratch(int slot, int width, int height);
    // A program built from a fragment shader over the full-screen vertex shader,
    // cached by name. The fragment reads `uTex` at `vUv`. 0 when it does not build
    // (the shader is then marked failed and its effect is skipped from then on).
    GLuint Program(const std::string& name, const char* fragmentSource);
    // The GL texture of a run-time texture (Texture2D::id), uploaded when needed; 0: none.
    GLuint RuntimeTexture(int id) const { return textureSource_ && id ? textureSource_(id) : 0; }
    // One full-screen pass of `program` reading the current image into `target`;
    // `setUniforms` runs with the program and the pass's vertex array bound (it may
    // draw parts of the target itself, e.g. under a scissor; the pass's own draw comes last).
    void Run(GLuint program, RenderTarget& target, const std::function<void(GLuint)>& setUniforms = {});
    // A pass like Run that leaves the current image as it was: it makes a map
    // (in `target`) that a later pass reads.
    void RunAside(GLuint program, RenderTarget& target, const std::function<void(GLuint)>& setUniforms = {});
    // A plain filtered copy of the current image into `target` (down- or upsampling).
    void Copy(RenderTarget& target);
    // The target of a pass that maps the image pixel for pixel (in one pass): the
    // screen when the run's last effect may draw there, else the scratch target of
    // slot `slot` or `slot` + 1 (the one not being read) at the image's size.
    RenderTarget& PixelTarget(int slot);

private:
    friend class ImageEffects;
    RenderTarget screen_;  // the screen's framebuffer (no texture), when toScreen_
    int screenX_ = 0, screenY_ = 0;
    bool toScreen_ = false;  // the effect running is the last and may draw on the screen
    GLuint vao_ = 0;
    GLuint current_ = 0;
    int width_ = 0, height_ = 0;
    int outWidth_ = 0, outHeight_ = 0;  // see outputWidth(); 0: the current image's
    std::map<int, RenderTarget>* scratch_ = nullptr;
    std::map<std::string, GLuint>* programs_ = nullptr;
    std::function<GLuint(int)> textureSource_;
};

using EffectFunction = std::function<void(EffectPasses&, const ImageEffect&)>;

class ImageEffects {
public:
    bool Init();
    void Release();
    void Register(const std::string& name, EffectFunction effect) { effects_[name] = std::move(effect); }
    bool Has(const std::string& name) const { return effects_.count(name) > 0; }
    // How effects find the GL texture of a run-time texture id.
    void SetTextureSource(std::function<GLuint(int)> source) { textureSource_ = std::move(source); }
    // Runs the effects in order over the image in `source`; returns the texture
    // holding the result (it may be smaller than the source). With `screen`, a last
    // effect that maps the image pixel for pixel at the screen's size (the
    // distortion, the mask) draws straight onto the screen instead, sparing a
    // target and the copy onto the screen; 0 is returned then.
    GLuint Apply(const RenderTarget& source, const std::vector<ImageEffect>& effects,
                 const ScreenOutput* screen = nullptr);
    // Bytes of the scratch targets kept between runs.
    size_t targetBytes() const;

private:
    GLuint vao_ = 0;
    std::map<std::string, EffectFunction> effects_;
    std::map<int, RenderTarget> scratch_;
    std::map<std::string, GLuint> programs_;
    std::set<std::string> reportedUnknown_;
    std::function<GLuint(int)> textureSource_;
};

// Separable Gaussian blur: at the effect's target size (a quarter of the source
// when it names none), copied down once; pass 0 (horizontal) then pass 1
// (vertical), `iterations` times. "_blurSize" (else `strength`) scales the tap distance.
void GaussianBlur(EffectPasses& passes, const ImageEffect& effect);
// The image displaced by a drifting noise texture ("_NoiseTex", "_DistortTimeFactor",
// "_DistortStrength", "_Time").
void Distort(EffectPasses& passes, const ImageEffect& effect);
// The image darkened outside a soft circle ("_Pos", "_Size", "_EdgeBlurLength").
void Mask(EffectPasses& passes, const ImageEffect& effect);
// Every running ripple in one pass (see RipperPostEffect for the rows), drawn in
// tiles that each loop over only the ripples whose rings reach them.
void Ripples(EffectPasses& passes, const ImageEffect& effect);

}  // namespace engine::gl

#include "engine/backend/gl/ImageEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/CameraImageEffect.h"

namespace engine::gl {
namespace {

const char* const kCopyFragment = R"(#version 330 core
uniform sampler2D uTex;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv); }
)";

// Nine taps of a Gaussian folded into five bilinear samples.
const char* const kBlurFragment = R"(#version 330 core
uniform sampler2D uTex;
uniform vec2 uStep;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTex, vUv) * 0.2270270270;
    vec2 o1 = uStep * 1.3846153846;
    vec2 o2 = uStep * 3.2307692308;
    c += (texture(uTex, vUv + o1) + texture(uTex, vUv - o1)) * 0.3162162162;
    c += (texture(uTex, vUv + o2) + texture(uTex, vUv - o2)) * 0.0702702703;
    fragColor = c;
}
)";

// The water's displacement: two drifting samples of a noise texture (red and
// green around one half: none), stored around one half (0.5: no displacement).
// The noise is spread over the whole image, so the displacement is smooth: it is
// worked out on a grid a quarter of the image's size, and the pixel pass reads
// it filtered.
const char* const kDistortFieldFragment = R"(#version 330 core
uniform sampler2D uNoise;
uniform float uTime;
uniform float uFactor;
in vec2 vUv;
out vec4 fragColor;
void main() {
    float t = uTime * uFactor;
    vec2 n = texture(uNoise, vUv + vec2(t, t * 0.7)).rg + texture(uNoise, vUv * 1.37 - vec2(t * 0.6, t)).rg - 1.0;
    fragColor = vec4(n * 0.5 + 0.5, 0.0, 1.0);
}
)";

// The image displaced by the water's displacement.
const char* const kDistortFragment = R"(#version 330 core
uniform sampler2D uTex;
uniform sampler2D uField;
uniform float uStrength;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec2 n = texture(uField, vUv).rg * 2.0 - 1.0;
    fragColor = texture(uTex, vUv + n * uStrength);
}
)";

// Dark outside a circle of radius 1 / size around the point, with a soft edge.
const char* const kMaskFragment = R"(#version 330 core
uniform sampler2D uTex;
uniform vec2 uPos;
uniform float uSize;
uniform float uEdge;
uniform float uAspect;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec2 d = vUv - uPos;
    d.x *= uAspect;
    float r = 1.0 / max(uSize, 0.001);
    float m = smoothstep(r, r + max(uEdge, 0.0001), length(d));
    vec4 c = texture(uTex, vUv);
    fragColor = vec4(c.rgb * (1.0 - 0.85 * m), c.a);
}
)";

// Every running ripple in one pass. Each ripple is a ring that spreads from its
// centre; across the ring the wave profile (a curve baked into a 128 x 1 alpha
// texture, one half: flat water) bends the image along the radius, fading out
// over the ripple's life. Tap rings are wider and also lighten the water with
// their colour curve, tinted by the fade colour texture along their life.
const char* const kRipplesBody = R"(
#define MAX_RIPPLES 64
uniform sampler2D uTex;
uniform sampler2D uGrad;
uniform sampler2D uGradDrag;
uniform sampler2D uColor;
uniform sampler2D uFade;
uniform int uHasColor;
uniform int uHasFade;
uniform float uAspect;
uniform int uCount;
uniform vec4 uRipples[MAX_RIPPLES * 3];
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec2 offset = vec2(0.0);
    vec3 light = vec3(0.0);
    for (int i = 0; i < uCount; ++i) {
        // Worked out once a ripple on the CPU: (centre, ring radius, 1 / ring width),
        // (bend, light, tap: 1, age over life), reflection colour.
        vec4 ring = uRipples[i * 3];
        vec2 d = vUv - ring.xy;
        d.x *= uAspect;
        float dist = length(d);
        float across = (dist - ring.z) * ring.w + 0.5;
        if (across < 0.0 || across > 1.0 || dist < 1e-5) continue;
        vec4 wave = uRipples[i * 3 + 1];
#ifdef DRAG_ONLY
        // Drag rings only: one gradient, no colour curve, no fade tint.
        float h = texture(uGradDrag, vec2(across, 0.5)).a - 0.5;
        float shine = h;
        vec3 tint = vec3(1.0);
#else
        bool tap = wave.z > 0.5;
        // One gradient read: a conditional expression would read both.
        float h;
        if (tap) h = texture(uGrad, vec2(across, 0.5)).a - 0.5;
        else h = texture(uGradDrag, vec2(across, 0.5)).a - 0.5;
        float shine = h;
        vec3 tint = vec3(1.0);
        if (tap && uHasColor != 0) shine = texture(uColor, vec2(across, 0.5)).a - 0.5;
        if (tap && uHasFade != 0) tint = texture(uFade, vec2(wave.w, 0.5)).rgb;
#endif
        vec2 dir = d / dist;
        dir.x /= uAspect;
        offset += dir * (h * wave.x);
        light += uRipples[i * 3 + 2].rgb * tint * (max(shine, 0.0) * wave.y);
    }
    vec4 c = texture(uTex, vUv + offset);
    fragColor = vec4(min(c.rgb + light * c.a, vec3(c.a)), c.a);
}
)";
// The ripples' shader: for every kind of ring, or for drag rings alone.
const char* RipplesFragment(bool dragOnly) {
    static const std::string general = std::string("#version 330 core\n") + kRipplesBody;
    static const std::string drag = std::string("#version 330 core\n#define DRAG_ONLY\n") + kRipplesBody;
    return dragOnly ? drag.c_str() : general.c_str();
}

void BindTexture(GLuint program, const char* uniform, int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(glGetUniformLocation(program, uniform), unit);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

RenderTarget& EffectPasses::Scratch(int slot, int width, int height) {
    RenderTarget& t = (*scratch_)[slot];
    t.Ensure(std::max(width, 1), std::max(height, 1));
    return t;
}

GLuint EffectPasses::Program(const std::string& name, const char* fragmentSource) {
    auto it = programs_->find(name);
    if (it != programs_->end()) return it->second;
    std::string error;
    GLuint program = ImageEffectSupport::ShaderSupported(name)
                         ? BuildProgram(name.c_str(), kFullscreenVertex, fragmentSource, &error)
                         : 0;
    if (!program) ImageEffectSupport::MarkFailed(name, error.empty() ? "not supported" : error);
    (*programs_)[name] = program;
    return program;
}

RenderTarget& EffectPasses::PixelTarget(int slot) {
    if (toScreen_) return screen_;
    return Scratch(slot + (current_ == Scratch(slot, width_, height_).texture), width_, height_);
}

void EffectPasses::Run(GLuint program, RenderTarget& target, const std::function<void(GLuint)>& setUniforms) {
    const bool screen = &target == &screen_;
    if (!program || (!target.fbo && !screen)) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glViewport(screen ? screenX_ : 0, screen ? screenY_ : 0, target.width, target.height);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, current_);
    glUniform1i(glGetUniformLocation(program, "uTex"), 0);
    glBindVertexArray(vao_);  // before the uniforms: a pass may draw parts itself there
    if (setUniforms) setUniforms(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    current_ = target.texture;  // none after a pass onto the screen
    width_ = target.width;
    height_ = target.height;
}

void EffectPasses::RunAside(GLuint program, RenderTarget& target, const std::function<void(GLuint)>& setUniforms) {
    const GLuint current = current_;
    const int width = width_, height = height_;
    Run(program, target, setUniforms);
    current_ = current;
    width_ = width;
    height_ = height;
}

void EffectPasses::Copy(RenderTarget& target) { Run(Program("copy", kCopyFragment), target); }

bool ImageEffects::Init() {
    glGenVertexArrays(1, &vao_);
    Register("GaussianBlur", GaussianBlur);
    Register("Distort", Distort);
    Register("Mask", Mask);
    Register("Ripples", Ripples);
    return vao_ != 0;
}

size_t ImageEffects::targetBytes() const {
    size_t bytes = 0;
    for (const auto& [slot, target] : scratch_) bytes += target.bytes();
    return bytes;
}

void ImageEffects::Release() {
    for (auto& [slot, target] : scratch_) target.Release();
    scratch_.clear();
    for (auto& [name, program] : programs_)
        if (program) glDeleteProgram(program);
    programs_.clear();
    if (vao_) glDeleteVertexArrays(1, &vao_);
    vao_ = 0;
}

GLuint ImageEffects::Apply(const RenderTarget& source, const std::vector<ImageEffect>& effects,
                           const ScreenOutput* screen) {
    EffectPasses passes;
    if (screen) {
        passes.screen_.fbo = screen->fbo;
        passes.screen_.width = screen->width;
        passes.screen_.height = screen->height;
        passes.screenX_ = screen->x;
        passes.screenY_ = screen->y;
    }
    passes.vao_ = vao_;
    passes.current_ = source.texture;
    passes.width_ = source.width;
    passes.height_ = source.height;
    passes.scratch_ = &scratch_;
    passes.programs_ = &programs_;
    passes.textureSource_ = textureSource_;
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    for (size_t i = 0; i < effects.size(); ++i) {
        const ImageEffect& effect = effects[i];
        auto it = effects_.find(effect.name);
        if (it == effects_.end()) {
            if (reportedUnknown_.insert(effect.name).second) Log::Warning("Unknown image effect: ", effect.name);
            continue;
        }
        // A switched-off effect (its shader failed) lets the image through.
        if (!ImageEffectSupport::ShaderSupported(effect.name) && effect.name != "Ripples") continue;
        // A pixel-by-pixel effect whose image a blur of a set size takes next draws
        // at that size: the blur would shrink its image to it anyway, and the blur
        // then needs no copy of its own.
        if (effect.name == "Ripples" && i + 1 < effects.size()) {
            const ImageEffect& next = effects[i + 1];
            if (next.name == "GaussianBlur" && next.targetWidth > 0 && next.targetHeight > 0 &&
                next.targetHeight < passes.currentHeight() && ImageEffectSupport::ShaderSupported(next.name)) {
                passes.outWidth_ = next.targetWidth;
                passes.outHeight_ = next.targetHeight;
            }
        }
        passes.toScreen_ = screen && i + 1 == effects.size() && (effect.name == "Distort" || effect.name == "Mask") &&
                           passes.currentWidth() == screen->width && passes.currentHeight() == screen->height;
        it->second(passes, effect);
        passes.toScreen_ = false;
        passes.outWidth_ = passes.outHeight_ = 0;
    }
    return passes.currentTexture();
}

void GaussianBlur(EffectPasses& passes, const ImageEffect& effect) {
    GLuint blur = passes.Program("GaussianBlur", kBlurFragment);
    if (!blur) return;
    const bool sized = effect.targetWidth > 0 && effect.targetHeight > 0;
    const int w = sized ? effect.targetWidth : std::max(passes.currentWidth() / 4, 1);
    const int h = sized ? effect.targetHeight : std::max(passes.currentHeight() / 4, 1);
    if (sized) {
        if (passes.currentWidth() != w || passes.currentHeight() != h) passes.Copy(passes.Scratch(101, w, h));
    } else {
        // Two halving copies average 4x4 source pixels into each quarter-size pixel.
        passes.Copy(
            passes.Scratch(100, std::max(passes.currentWidth() / 2, 1), std::max(passes.currentHeight() / 2, 1)));
        passes.Copy(passes.Scratch(101, w, h));
    }
    const float radius = std::max(effect.Param("_blurSize", {effect.strength, 0, 0, 0}).x, 0.0f);
    for (int i = 0; i < std::max(effect.iterations, 1); ++i) {
        passes.Run(blur, passes.Scratch(102, w, h),
                   [&](GLuint p) { glUniform2f(glGetUniformLocation(p, "uStep"), radius / w, 0); });
        passes.Run(blur, passes.Scratch(101, w, h),
                   [&](GLuint p) { glUniform2f(glGetUniformLocation(p, "uStep"), 0, radius / h); });
    }
}

void Distort(EffectPasses& passes, const ImageEffect& effect) {
    GLuint program = passes.Program("Distort", kDistortFragment);
    GLuint fieldProgram = passes.Program("DistortField", kDistortFieldFragment);
    const GLuint noise = passes.RuntimeTexture(effect.Texture("_NoiseTex"));
    if (!program || !fieldProgram || !noise) return;
    RenderTarget& field =
        passes.Scratch(118, std::max(passes.currentWidth() / 4, 1), std::max(passes.currentHeight() / 4, 1));
    passes.RunAside(fieldProgram, field, [&](GLuint p) {
        BindTexture(p, "uNoise", 1, noise);
        glUniform1f(glGetUniformLocation(p, "uTime"), effect.Param("_Time").x);
        glUniform1f(glGetUniformLocation(p, "uFactor"), effect.Param("_DistortTimeFactor").x);
    });
    passes.Run(program, passes.PixelTarget(110), [&](GLuint p) {
        BindTexture(p, "uField", 1, field.texture);
        glUniform1f(glGetUniformLocation(p, "uStrength"), effect.Param("_DistortStrength").x);
    });
}

void Mask(EffectPasses& passes, const ImageEffect& effect) {
    GLuint program = passes.Program("Mask", kMaskFragment);
    if (!program) return;
    const int w = passes.currentWidth(), h = passes.currentHeight();
    passes.Run(program, passes.PixelTarget(112), [&](GLuint p) {
        const Vector4 pos = effect.Param("_Pos", {0.5f, 0.5f, 0, 0});
        glUniform2f(glGetUniformLocation(p, "uPos"), pos.x, pos.y);
        glUniform1f(glGetUniformLocation(p, "uSize"), effect.Param("_Size", {5, 0, 0, 0}).x);
        glUniform1f(glGetUniformLocation(p, "uEdge"), effect.Param("_EdgeBlurLength").x);
        glUniform1f(glGetUniformLocation(p, "uAspect"), static_cast<float>(w) / static_cast<float>(h));
    });
}

namespace {

// A ring's spread speed (image heights a second) and width: a tap's, a drag's.
constexpr float RingSpeed(bool tap) { return tap ? 0.42f : 0.26f; }
constexpr float RingWidth(bool tap) { return tap ? 0.16f : 0.07f; }

// Whether ripple `i` of the rows can touch any pixel of the rectangle [u0, u1] x
// [v0, v1] of the image (0..1 coordinates): its ring, between the radii where the
// shader's `across` is 0 and 1, meets the rectangle. Kept on the safe side: a
// ripple let through that touches nothing adds nothing in the shader.
bool RippleMeets(const Vector4* rows, float aspect, float u0, float v0, float u1, float v1) {
    const Vector4 centre = rows[0], wave = rows[1];
    const bool tap = wave.z < 0.5f;
    const float width = RingWidth(tap);
    const float mid = wave.x * RingSpeed(tap);
    const float inner = mid - 0.5f * width, outer = mid + 0.5f * width;
    constexpr float kSlack = 0.002f;
    // Nearest and farthest points of the rectangle from the centre, x scaled by the aspect.
    const float cx = centre.x * aspect, cy = centre.y;
    const float x0 = u0 * aspect, x1 = u1 * aspect;
    const float nx = std::clamp(cx, x0, x1) - cx, ny = std::clamp(cy, v0, v1) - cy;
    const float fx = std::max(std::abs(x0 - cx), std::abs(x1 - cx)),
                fy = std::max(std::abs(v0 - cy), std::abs(v1 - cy));
    const float nearest = std::sqrt(nx * nx + ny * ny), farthest = std::sqrt(fx * fx + fy * fy);
    return farthest >= inner - kSlack && nearest <= outer + kSlack;
}

}  // namespace

void Ripples(EffectPasses& passes, const ImageEffect& effect) {
    constexpr int kMax = 64;  // ripples per pass; more take further passes
    const int count = static_cast<int>(effect.instances.size() / 3);
    if (count == 0) return;
    GLuint program = passes.Program("Ripples", RipplesFragment(false));
    if (!program) return;
    const GLuint grad = passes.RuntimeTexture(effect.Texture("_GradTex"));
    const GLuint gradDrag = passes.RuntimeTexture(effect.Texture("_GradTexDrag"));
    const GLuint color = passes.RuntimeTexture(effect.Texture("_ColorTex"));
    const GLuint fade = passes.RuntimeTexture(effect.Texture("_FadeColorTex"));
    const int w = passes.outputWidth(), h = passes.outputHeight();
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    // Each pixel runs the loop over the ripples it is given, and a ring covers a
    // small part of the screen: the image is drawn in tiles, each given only the
    // ripples whose rings meet it (in their order, so the sums are the same). A
    // tile is kept near 100 pixels a side or more: each is a draw of its own, and
    // the rasteriser's per-draw cost outweighs finer culling below that.
    const int kColumns = std::clamp(w / 96, 1, 8), kRows = std::clamp(h / 96, 1, 12);
    // What each pixel would work out the same for every ripple, worked out here:
    // the ring's radius and width, its bend and light with the fade of its age.
    std::vector<Vector4> prepared(static_cast<size_t>(count) * 3);
    for (int i = 0; i < count; ++i) {
        const Vector4* r = &effect.instances[static_cast<size_t>(i) * 3];
        const Vector4 wave = r[1];
        const bool tap = wave.z < 0.5f;
        const float age = std::clamp(wave.x / std::max(wave.y, 0.001f), 0.0f, 1.0f), fade = 1 - age;
        Vector4* out = &prepared[static_cast<size_t>(i) * 3];
        out[0] = {r[0].x, r[0].y, wave.x * RingSpeed(tap), 1 / RingWidth(tap)};
        out[1] = {(tap ? 0.1f : 0.045f) * fade, (tap ? 1.6f : 0.8f) * fade, tap ? 1.0f : 0.0f, age};
        out[2] = r[2];
    }
    std::vector<Vector4> rows;
    rows.reserve(effect.instances.size());
    for (int first = 0; first < count; first += kMax) {
        const int n = std::min(kMax, count - first);
        RenderTarget& target =
            passes.Scratch(114 + (passes.currentTexture() == passes.Scratch(114, w, h).texture), w, h);
        // A pass of drag rings alone takes the shader without the taps' reads: a
        // software rasteriser runs both sides of a branch across its lanes, so
        // those reads would cost every ring of every pixel.
        bool taps = false;
        for (int i = first; i < first + n; ++i) taps = taps || prepared[static_cast<size_t>(i) * 3 + 1].z > 0.5f;
        GLuint passProgram = program;
        if (!taps && gradDrag) {
            const GLuint drag = passes.Program("RipplesDrag", RipplesFragment(true));
            if (drag) passProgram = drag;
        }
        glEnable(GL_SCISSOR_TEST);
        passes.Run(passProgram, target, [&](GLuint p) {
            BindTexture(p, "uGrad", 1, grad);
            BindTexture(p, "uGradDrag", 2, gradDrag ? gradDrag : grad);
            BindTexture(p, "uColor", 3, color);
            BindTexture(p, "uFade", 4, fade);
            glUniform1i(glGetUniformLocation(p, "uHasColor"), color != 0);
            glUniform1i(glGetUniformLocation(p, "uHasFade"), fade != 0);
            glUniform1f(glGetUniformLocation(p, "uAspect"), aspect);
            const GLint countAt = glGetUniformLocation(p, "uCount");
            const GLint ripplesAt = glGetUniformLocation(p, "uRipples");
            for (int ty = 0; ty < kRows; ++ty) {
                const int y0 = h * ty / kRows, y1 = h * (ty + 1) / kRows;
                for (int tx = 0; tx < kColumns; ++tx) {
                    const int x0 = w * tx / kColumns, x1 = w * (tx + 1) / kColumns;
                    if (x1 <= x0 || y1 <= y0) continue;
                    rows.clear();
                    for (int i = first; i < first + n; ++i) {
                        const Vector4* r = &effect.instances[static_cast<size_t>(i) * 3];
                        if (RippleMeets(r, aspect, static_cast<float>(x0) / static_cast<float>(w),
                                        static_cast<float>(y0) / static_cast<float>(h),
                                        static_cast<float>(x1) / static_cast<float>(w),
                                        static_cast<float>(y1) / static_cast<float>(h)))
                            rows.insert(rows.end(), &prepared[static_cast<size_t>(i) * 3],
                                        &prepared[static_cast<size_t>(i) * 3] + 3);
                    }
                    glScissor(x0, y0, x1 - x0, y1 - y0);
                    glUniform1i(countAt, static_cast<GLint>(rows.size() / 3));
                    if (!rows.empty()) glUniform4fv(ripplesAt, static_cast<GLsizei>(rows.size()), &rows[0].x);
                    // The last tile is drawn by the pass itself.
                    if (tx != kColumns - 1 || ty != kRows - 1) glDrawArrays(GL_TRIANGLES, 0, 3);
                }
            }
        });
        glDisable(GL_SCISSOR_TEST);
    }
}

}  // namespace engine::gl

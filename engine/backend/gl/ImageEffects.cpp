#include "engine/backend/gl/ImageEffects.h"

#include <algorithm>

#include "engine/platform/Log.h"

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

}  // namespace

RenderTarget& EffectPasses::Scratch(int slot, int width, int height) {
    RenderTarget& t = (*scratch_)[slot];
    t.Ensure(std::max(width, 1), std::max(height, 1));
    return t;
}

GLuint EffectPasses::Program(const std::string& name, const char* fragmentSource) {
    auto it = programs_->find(name);
    if (it != programs_->end()) return it->second;
    GLuint program = BuildProgram(name.c_str(), kFullscreenVertex, fragmentSource);
    (*programs_)[name] = program;
    return program;
}

void EffectPasses::Run(GLuint program, RenderTarget& target, const std::function<void(GLuint)>& setUniforms) {
    if (!program || !target.fbo) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glViewport(0, 0, target.width, target.height);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, current_);
    glUniform1i(glGetUniformLocation(program, "uTex"), 0);
    if (setUniforms) setUniforms(program);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    current_ = target.texture;
    width_ = target.width;
    height_ = target.height;
}

void EffectPasses::Copy(RenderTarget& target) { Run(Program("copy", kCopyFragment), target); }

bool ImageEffects::Init() {
    glGenVertexArrays(1, &vao_);
    Register("GaussianBlur", GaussianBlur);
    return vao_ != 0;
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

GLuint ImageEffects::Apply(const RenderTarget& source, const std::vector<ImageEffect>& effects) {
    EffectPasses passes;
    passes.vao_ = vao_;
    passes.current_ = source.texture;
    passes.width_ = source.width;
    passes.height_ = source.height;
    passes.scratch_ = &scratch_;
    passes.programs_ = &programs_;
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    for (const ImageEffect& effect : effects) {
        auto it = effects_.find(effect.name);
        if (it == effects_.end()) {
            if (reportedUnknown_.insert(effect.name).second) Log::Warning("Unknown image effect: ", effect.name);
            continue;
        }
        it->second(passes, effect);
    }
    return passes.currentTexture();
}

void GaussianBlur(EffectPasses& passes, const ImageEffect& effect) {
    const int w = std::max(passes.currentWidth() / 4, 1);
    const int h = std::max(passes.currentHeight() / 4, 1);
    // Two halving copies average 4x4 source pixels into each quarter-size pixel.
    passes.Copy(passes.Scratch(100, std::max(passes.currentWidth() / 2, 1), std::max(passes.currentHeight() / 2, 1)));
    passes.Copy(passes.Scratch(101, w, h));
    GLuint blur = passes.Program("GaussianBlur", kBlurFragment);
    const float radius = std::max(effect.strength, 0.0f);
    for (int i = 0; i < std::max(effect.iterations, 1); ++i) {
        passes.Run(blur, passes.Scratch(102, w, h),
                   [&](GLuint p) { glUniform2f(glGetUniformLocation(p, "uStep"), radius / w, 0); });
        passes.Run(blur, passes.Scratch(101, w, h),
                   [&](GLuint p) { glUniform2f(glGetUniformLocation(p, "uStep"), 0, radius / h); });
    }
}

}  // namespace engine::gl

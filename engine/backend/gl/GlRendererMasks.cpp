// The window backend's masks (stencil clips shaped by a sprite, with the mask
// texture for the interface shaders) and the interface shaders themselves.
#include <algorithm>
#include <string>

#include "engine/backend/gl/GlRenderer.h"
#include "engine/backend/gl/GlRendererParts.h"
#include "engine/platform/Log.h"

namespace engine::gl {
namespace {

using detail::kSpriteVertex;

// "UI/ShineMask": the image plus a soft band of light where the mask lies. The
// quad's own coordinates (0..1) come from the texture's through uLocal; the mask
// is sampled at local * _ScaleOffset.xy + _ScaleOffset.zw, the band slanting a
// little and centred on mask x 0.5.
const char* const kShineMaskFragment = R"(#version 330 core
uniform sampler2D uTex;
uniform float uAlphaCut;
uniform vec4 uLocal;
uniform vec4 _ScaleOffset;
uniform vec4 _ShineColor;
uniform vec4 _ShineWidth;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTex, vUv) * vColor;
    vec2 local = vec2(vUv.x * uLocal.x + uLocal.y, vUv.y * uLocal.z + uLocal.w);
    vec2 m = local * _ScaleOffset.xy + _ScaleOffset.zw;
    float d = abs(m.x - 0.5 + (m.y - 0.5) * 0.35);
    float band = 1.0 - smoothstep(0.0, max(_ShineWidth.x, 1e-4), d);
    fragColor = base + vec4(_ShineColor.rgb * (_ShineColor.a * band * base.a), 0.0);
    if (fragColor.a <= uAlphaCut) discard;
}
)";

// "UI/ScratchMask": the image with its alpha times the mask's ("_MaskTex", a
// run-time texture over the quad, rows top first): wiped mask pixels show through.
const char* const kScratchMaskFragment = R"(#version 330 core
uniform sampler2D uTex;
uniform sampler2D uMask;
uniform float uAlphaCut;
uniform vec4 uLocal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec2 local = vec2(vUv.x * uLocal.x + uLocal.y, vUv.y * uLocal.z + uLocal.w);
    fragColor = texture(uTex, vUv) * vColor * texture(uMask, vec2(local.x, 1.0 - local.y)).a;
    if (fragColor.a <= uAlphaCut) discard;
}
)";

// "UI/GuideMask": the spotlight's darkening. The quad's own coordinates (0..1)
// become canvas units through _Rect; inside _Origin's circle the image is clear,
// with a soft edge _Origin.w wide; _MaskType 1 (closed) draws nothing.
const char* const kGuideMaskFragment = R"(#version 330 core
uniform float uAlphaCut;
uniform vec4 uLocal;
uniform vec4 _Origin;
uniform vec4 _Rect;
uniform vec4 _MaskType;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    if (_MaskType.x > 0.5) discard;
    vec2 local = vec2(vUv.x * uLocal.x + uLocal.y, vUv.y * uLocal.z + uLocal.w);
    vec2 p = _Rect.xy + local * _Rect.zw;
    float d = distance(p, _Origin.xy);
    float dark = smoothstep(_Origin.z, _Origin.z + max(_Origin.w, 1.0), d);
    fragColor = vec4(0.0, 0.0, 0.0, 0.72 * dark * vColor.a);
    if (fragColor.a <= uAlphaCut) discard;
}
)";

}  // namespace

// ---------------------------------------------------------------- masks

bool Renderer::StencilReady() {
    // The query and the clear below run once until stencilChecked_ is reset. A second clear while
    // a mask is open would wipe the levels that PushMask has already counted.
    if (stencilChecked_) return stencilOk_;
    stencilChecked_ = true;
    GLint bits = 0;
    if (surface_.fbo == 0) {
        // The default framebuffer names its stencil plane GL_STENCIL, while a framebuffer object
        // uses GL_STENCIL_ATTACHMENT. Both queries read the framebuffer bound at that moment, so
        // surface_.fbo must already be bound.
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                              &bits);
    } else {
        GLint stencilType = GL_NONE, depthType = GL_NONE;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &stencilType);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depthType);
        // Both must be absent, because the lent buffer goes to the combined depth and stencil
        // point and would displace a depth buffer of the target's own. A target with depth but no
        // stencil therefore keeps its depth, and its masks fall back to rectangles.
        if (stencilType == GL_NONE && depthType == GL_NONE) {
            // An offscreen target without one (a screenshot): lend it ours.
            if (!stencilBuffer_) glGenRenderbuffers(1, &stencilBuffer_);
            glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer_);
            // One renderbuffer is reused for such targets, so storage is made anew only when the
            // size changes.
            if (stencilWidth_ != surface_.width || stencilHeight_ != surface_.height) {
                glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, surface_.width, surface_.height);
                stencilWidth_ = surface_.width;
                stencilHeight_ = surface_.height;
            }
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer_);
            glBindRenderbuffer(GL_RENDERBUFFER, 0);
            // Set by hand so that the size query below also runs for the buffer just attached;
            // otherwise bits would stay 0.
            stencilType = GL_RENDERBUFFER;
        }
        if (stencilType != GL_NONE)
            glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT,
                                                  GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &bits);
    }
    stencilOk_ = bits > 0;
    if (!stencilOk_) {
        // The insert succeeds only the first time, so the warning is logged once.
        if (reported_.insert("#stencil").second)
            Log::Warning("No stencil buffer: sprite-shaped masks clip to their rectangles");
        return false;
    }
    // glClear obeys the scissor box and the stencil write mask. Both are opened first so that
    // every pixel starts at level 0, and ApplyClip then brings the current clip back.
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    ApplyClip();
    return true;
}

// Nested masks are counted in the stencil: a pixel inside all open masks holds stencilDepth_, and
// only such pixels are drawn. With two masks open, a pixel in both holds 2, one in the outer alone
// holds 1, and one in the inner alone stays at 0, since it failed the test against the outer
// level.
void Renderer::PushMask(const DrawCommand& cmd) {
    // Quads already batched belong under the old mask state and must be drawn before it changes.
    Flush();
    if (!StencilReady()) {
        const Rect box = Bounds(cmd.corners);
        // Intersecting with the enclosing clip keeps a nested mask from widening it.
        clips_.push_back(clips_.empty() ? box : Intersect(clips_.back(), box));
        ApplyClip();
        // Tells PopMask to undo a rectangle, not a stencil level.
        maskInStencil_.push_back(false);
        return;
    }
    // Each pixel of the shape inside the masks so far goes one level up.
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // A pixel raised once no longer equals stencilDepth_, so overlapping parts of one shape cannot
    // count it twice.
    glStencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    // Fragments with alpha at or below the cut are discarded and never reach the stencil: 127 of
    // 255 is left out, 128 is in. The cut must hold until the Flush below has drawn the shape; -1
    // then lets every alpha through.
    alphaCut_ = 0.5f;
    DrawCommand shape = cmd;
    shape.type = DrawCommand::Type::Quad;
    DrawSpriteQuad(shape);
    Flush();
    alphaCut_ = -1;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    ++stencilDepth_;
    glStencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    maskInStencil_.push_back(true);
}

// Draws the same shape again, lowering its pixels from stencilDepth_ to the level below, so cmd
// must match the shape and sprite of its PushMask, and masks must close in reverse order. Any
// pixel missed here would keep too high a level and fail the outer mask's test.
void Renderer::PopMask(const DrawCommand& cmd) {
    Flush();
    // A pop with no open mask does nothing.
    if (maskInStencil_.empty()) return;
    const bool stencil = maskInStencil_.back();
    maskInStencil_.pop_back();
    if (!stencil) {
        if (!clips_.empty()) clips_.pop_back();
        ApplyClip();
        return;
    }
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    alphaCut_ = 0.5f;
    DrawCommand shape = cmd;
    shape.type = DrawCommand::Type::Quad;
    DrawSpriteQuad(shape);
    Flush();
    alphaCut_ = -1;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    --stencilDepth_;
    glStencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // With the outermost mask closed its pixels are back at 0, so the next mask can start without
    // another clear.
    if (stencilDepth_ == 0) glDisable(GL_STENCIL_TEST);
}

// ---------------------------------------------------------------- interface shaders

const Renderer::ShaderProgram* Renderer::InterfaceShader(const std::string& name) {
    auto it = shaders_.find(name);
    // A name that failed keeps its entry with program 0, so it is neither built nor warned about
    // again on each draw.
    if (it != shaders_.end()) return it->second.program ? &it->second : nullptr;
    ShaderProgram& sp = shaders_[name];
    if (name == "UI/ShineMask") sp.program = BuildProgram("UI/ShineMask", kSpriteVertex, kShineMaskFragment);
    else if (name == "UI/ScratchMask") sp.program = BuildProgram("UI/ScratchMask", kSpriteVertex, kScratchMaskFragment);
    else if (name == "UI/GuideMask") sp.program = BuildProgram("UI/GuideMask", kSpriteVertex, kGuideMaskFragment);
    else Log::Warning("Unknown interface shader ", name, ": drawn with the plain sprite shader");
    if (!sp.program) return nullptr;
    // A uniform the shader lacks gives -1, such as uTex in the guide mask, and GL ignores a set to
    // that location.
    sp.screen = glGetUniformLocation(sp.program, "uScreen");
    sp.tex = glGetUniformLocation(sp.program, "uTex");
    sp.alphaCut = glGetUniformLocation(sp.program, "uAlphaCut");
    sp.local = glGetUniformLocation(sp.program, "uLocal");
    return &sp;
}

// Draws one command in a batch of its own, as shading_ and shadingLocal_ hold the settings of a
// single command.
void Renderer::DrawShaded(const DrawCommand& cmd) {
    Flush();
    // How texture coordinates map back to the quad's own 0..1 (y up).
    shadingLocal_ = {1, 0, 1, 0};
    if (cmd.texture) {
        // Run-time textures have their top row first, so v is flipped: 0 becomes 1 and 1 becomes
        // 0.
        shadingLocal_ = {1, 0, -1, 1};
    } else if (!cmd.sprite.name.empty()) {
        const art::SpriteRect* sprite = art::ArtLibrary::Get().FindSprite(cmd.sprite.sheet, cmd.sprite.name);
        const Texture* tex = sprite ? SheetTexture(cmd.sprite.sheet, *sprite) : nullptr;
        if (tex && sprite->width > 0 && sprite->height > 0) {
            const float sw = static_cast<float>(sprite->width), sh = static_cast<float>(sprite->height);
            // The order is x scale, x offset, y scale, y offset. For a band 1024 wide and a sprite
            // at x 256, 128 wide, u runs from 0.25 to 0.375, and u * 8 - 2 gives 0 to 1. Sheet
            // rows are counted from the band's top, and y is flipped as well.
            shadingLocal_ = {static_cast<float>(tex->width) / sw, -static_cast<float>(sprite->x) / sw,
                             -static_cast<float>(tex->height) / sh, 1 + static_cast<float>(sprite->y - tex->top) / sh};
        }
    }
    // BindMaskTexture only looks in runtime_ and uploads nothing, so the mask has to be there by
    // then. RuntimeTexture may also flush and rebind textures, which must not happen in the middle
    // of this batch.
    for (const auto& [name, v] : cmd.shaderParams)
        if (name == "_MaskTex") RuntimeTexture(static_cast<int>(v.x));  // uploaded before the batch starts
    // Points at the caller's command, so it must be cleared before returning, but only after the
    // Flush that draws with it.
    shading_ = &cmd;
    DrawSpriteQuad(cmd);
    Flush();
    shading_ = nullptr;
}

void Renderer::BindMaskTexture(GLuint program) {
    const GLint location = glGetUniformLocation(program, "uMask");
    // Shaders without uMask, such as the shine and guide masks, leave here. The program must be
    // the one in use, since glUniform1i below sets the current program.
    if (location < 0 || !shading_) return;
    // Stays in place when the command names no mask or its texture was not uploaded.
    GLuint mask = white_;
    for (const auto& [name, v] : shading_->shaderParams) {
        if (name != "_MaskTex") continue;
        const auto it = runtime_.find(static_cast<int>(v.x));
        if (it != runtime_.end() && it->second.texture.id) mask = it->second.texture.id;
    }
    // The mask goes on unit 1 so that the sprite's texture on unit 0 stays bound. Unit 0 is made
    // active again because later glBindTexture calls act on the active unit.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, mask);
    glUniform1i(location, 1);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::gl

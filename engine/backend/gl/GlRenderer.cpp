#include "engine/backend/gl/GlRenderer.h"

#include "engine/backend/gl/GlRendererParts.h"

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/art/ArtLibrary.h"
#include "engine/platform/Log.h"
#include "engine/render/CameraImageEffect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextMetrics.h"

namespace engine::gl {

namespace detail {

const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace detail

namespace {

using detail::kSpriteVertex;
using detail::MipChain;

constexpr int kMaxQuads = 8192;  // quads of one batch: four vertices each, 16-bit indices

// Textures and vertex colours are premultiplied by alpha.
const char* const kSpriteFragment = R"(#version 330 core
uniform sampler2D uTex;
uniform float uAlphaCut;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vUv) * vColor;
    if (fragColor.a <= uAlphaCut) discard;  // a mask's shape: only its opaque pixels
}
)";

struct ShaderDefault {
    const char* name;
    float x, y, z, w;
};
// Property values of the shine shader that a material does not set.
constexpr ShaderDefault kShineDefaults[] = {
    {"_ScaleOffset", 0, 0, 0, 0}, {"_ShineColor", 1, 1, 1, 0.6f}, {"_ShineWidth", 0.12f, 0, 0, 0}};

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

Vector2 Bilinear(const Vector2 (&c)[4], float s, float t) {
    // Corners: bottom-left, bottom-right, top-right, top-left.
    float a = (1 - s) * (1 - t), b = s * (1 - t), d = s * t, e = (1 - s) * t;
    return {c[0].x * a + c[1].x * b + c[2].x * d + c[3].x * e, c[0].y * a + c[1].y * b + c[2].y * d + c[3].y * e};
}

float Length(Vector2 a, Vector2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The index of the last command of the layer that paints the whole logical screen
// with one opaque colour (a plain quad, not under a clip or mask), which hides all
// that is drawn before it; 0 with none.
size_t CoverStart(const std::vector<DrawCommand>& commands, Vector2 screen, bool& found) {
    size_t cover = 0;
    found = false;
    int depth = 0;  // open clips and masks
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& cmd = commands[i];
        switch (cmd.type) {
            case DrawCommand::Type::PushClip:
            case DrawCommand::Type::PushMask: ++depth; continue;
            case DrawCommand::Type::PopClip:
            case DrawCommand::Type::PopMask: depth = std::max(0, depth - 1); continue;
            case DrawCommand::Type::Text: continue;
            case DrawCommand::Type::Quad: break;
        }
        if (depth > 0 || !cmd.shader.empty() || cmd.texture || !cmd.sprite.name.empty() || Byte(cmd.color.a) != 255)
            continue;
        const Vector2(&p)[4] = cmd.corners;
        // Corners: bottom-left, bottom-right, top-right, top-left, as an upright rectangle.
        const bool upright = p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x;
        if (upright && std::min(p[0].x, p[1].x) <= 0 && std::max(p[0].x, p[1].x) >= screen.x &&
            std::min(p[0].y, p[3].y) <= 0 && std::max(p[0].y, p[3].y) >= screen.y) {
            cover = i;
            found = true;
        }
    }
    return cover;
}

// The same effects in the same order, each with its own target size (their
// settings, such as a distortion's time, may differ).
bool SameEffects(const std::vector<ImageEffect>& a, const std::vector<ImageEffect>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ImageEffect& x, const ImageEffect& y) {
        return x.name == y.name && x.targetWidth == y.targetWidth && x.targetHeight == y.targetHeight;
    });
}

}  // namespace

bool Renderer::Init() {
    program_ = BuildProgram("sprite", kSpriteVertex, kSpriteFragment);
    if (!program_) return false;
    screenUniform_ = glGetUniformLocation(program_, "uScreen");
    alphaCutUniform_ = glGetUniformLocation(program_, "uAlphaCut");

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    std::vector<std::uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (int q = 0; q < kMaxQuads; ++q) {
        auto b = static_cast<std::uint16_t>(q * 4);
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(b + k));
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    indexBufferBytes_ = indices.size() * 2;
    glBindVertexArray(0);

    const std::uint32_t white = 0xFFFFFFFF;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    vertices_.reserve(kMaxQuads * 4);
    if (!world_.Init(white_)) return false;
    // Without fonts, texts are skipped (logged) but the rest draws. With them, text
    // measured by the game (bubbles sized to their text) uses the same font metrics.
    if (text_.Init())
        TextMetrics::SetMeasure(
            [this](const std::string& line, float size, bool bold) { return text_.MeasureLine(line, size, bold); });
    SetEffectTextureSource();
    if (!effects_.Init()) return false;
    WarmUp();
    return true;
}

void Renderer::SetEffectTextureSource() {
    effects_.SetTextureSource([this](int id) -> GLuint {
        const Texture* t = RuntimeTexture(id);
        return t ? t->id : 0;
    });
}

void Renderer::WarmUp() {
    // A software rasteriser compiles a shader for each state a draw meets: the blending
    // and depth test, the target (the window or a texture) and each texture's kind (its
    // filtering, its levels, whether its sides are powers of two). Each kind the game
    // draws with is drawn once here, into a pixel, so that those shaders are compiled
    // before the first frame and not in the frames that first show them (and a driver
    // that keeps its compiled shaders on disk finds them there from then on). The
    // textures: white (nearest, one texel), a sheet with its levels and one without
    // (sides of no power of two, as the painted sheets' are), a glyph page, and a
    // render target's picture.
    const auto sheetOf = [](int w, int h, bool levels) {
        art::Pixels px;
        px.width = w;
        px.height = h;
        px.argb.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
        Band band;
        if (levels) band.levels = MipChain(std::move(px));
        else band.levels.push_back(std::move(px));
        StepBand(band, std::numeric_limits<size_t>::max(), true);
        return band.texture.id;
    };
    const GLuint mipSheet = sheetOf(12, 10, true), flatSheet = sheetOf(6, 5, false);
    const GLuint glyphTexture = TextRenderer::CreatePage(2);
    RenderTarget picture, scene, plain;
    // (A quarter of the scene's sides, the water's displacement grid, is no power of two either.)
    const bool targets = picture.Ensure(12, 20) && scene.Ensure(12, 20, true) && plain.Ensure(12, 20);
    const std::vector<GLuint> textures{white_, mipSheet, flatSheet, glyphTexture, picture.texture};

    // The window's framebuffer (its pixel is cleared by the first frame) and the render
    // targets, with and without depth.
    std::vector<GLuint> framebuffers{0};
    if (targets) framebuffers.insert(framebuffers.end(), {scene.fbo, plain.fbo});
    surface_ = {};
    surface_.width = surface_.height = surface_.viewWidth = surface_.viewHeight = 1;
    logical_ = {1, 1};
    const Vector2 p[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vector2 t[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (GLuint fbo : framebuffers) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, 1, 1);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        for (bool blend : {true, false}) {
            if (blend) {
                glEnable(GL_BLEND);
                glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            } else {
                glDisable(GL_BLEND);
            }
            for (GLuint texture : textures) {
                Emit(texture, p, t, Color{0, 0, 0, 0});
                Flush();
            }
        }
    }

    // The world's programs in the states the tank draws with (opaque with depth, alpha
    // and additive over it; lit and flat), with the sheets' kinds; the backdrop (no depth
    // test) and the light drawn with it; into the window and into a target with depth.
    const auto lookup = [&](const SpriteRef& ref, SpriteTexture& out) {
        const GLuint id = ref.name == "levels" ? mipSheet : ref.name == "flat" ? flatSheet : 0;
        out = {id, 0, 0, 1, 1};
        return id != 0;
    };
    const auto quad = [](float r, float z) {
        WorldQuad q;
        q.corners[0] = {-r, -r, z};
        q.corners[1] = {r, -r, z};
        q.corners[2] = {r, r, z};
        q.corners[3] = {-r, r, z};
        q.color = Color{0, 0, 0, 0};
        return q;
    };
    WorldLayer layer;
    layer.camera = true;
    for (const char* kind : {"", "levels"})
        for (bool lit : {false, true})
            for (WorldBlend blend : {WorldBlend::Opaque, WorldBlend::Alpha, WorldBlend::Additive}) {
                WorldDraw d;
                d.quads.push_back(quad(1, 0.5f));
                d.texture = {"warm-up", kind};
                d.blend = blend;
                d.lit = lit;
                d.zWrite = blend == WorldBlend::Opaque;
                d.doubleSided = blend != WorldBlend::Opaque;
                layer.draws.push_back(d);
            }
    std::vector<WorldLayer> layers{layer};
    // A backdrop, alone and with an additive quad lying on it (either of them white
    // while its sheet is still being painted).
    const auto flat = [&](const char* kind, WorldBlend blend) {
        WorldDraw d;
        d.quads.push_back(blend == WorldBlend::Opaque ? quad(1, 0.5f) : quad(0.5f, 0.45f));
        d.texture = {"warm-up", kind};
        d.blend = blend;
        d.lit = false;
        d.zTest = blend != WorldBlend::Opaque;
        d.zWrite = false;
        return d;
    };
    for (const char* back : {"", "flat"}) {
        WorldLayer backdrop;
        backdrop.camera = true;
        backdrop.draws.push_back(flat(back, WorldBlend::Opaque));
        layers.push_back(backdrop);
        for (const char* light : {"", "flat"}) {
            backdrop.draws.resize(1);
            backdrop.draws.push_back(flat(light, WorldBlend::Additive));
            layers.push_back(backdrop);
        }
    }
    for (GLuint fbo : {GLuint{0}, targets ? scene.fbo : GLuint{0}}) {
        for (const WorldLayer& l : layers) {
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            glViewport(0, 0, 1, 1);
            glScissor(0, 0, 1, 1);
            world_.Draw(l, lookup);
        }
        if (!targets) break;
    }
    // The screen effects: the home screen's water (its noise a run-time texture that
    // repeats) drawn onto the window as the tank under it is, the cage's mask, and a
    // scene behind a dialog blurred and drawn over the window.
    if (targets) {
        GLuint noise = 0;
        glGenTextures(1, &noise);
        glBindTexture(GL_TEXTURE_2D, noise);
        const std::uint32_t texels[16] = {};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 4, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        // The effects take it by a run-time texture's id, here the only one they know.
        constexpr int kWarmNoise = 1;
        effects_.SetTextureSource([noise](int id) { return id == kWarmNoise ? noise : 0; });
        ImageEffect water("Distort");
        water.textures = {{"_NoiseTex", kWarmNoise}};
        const ScreenOutput window{0, 0, 0, scene.width, scene.height};
        for (const std::vector<ImageEffect>& chain : {std::vector<ImageEffect>{water}, {ImageEffect{"Mask"}}})
            effects_.Apply(scene, chain, &window);
        SetEffectTextureSource();
        glDeleteTextures(1, &noise);
        const GLuint blurred = effects_.Apply(scene, {ImageEffect{"GaussianBlur", 1, 1}});
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, 1, 1);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        glDisable(GL_BLEND);
        Emit(blurred, p, t, Color{0, 0, 0, 0});
        Flush();
    }
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    picture.Release();
    scene.Release();
    plain.Release();
    batchTexture_ = 0;
    drawCalls_ = 0;
    glDeleteTextures(1, &mipSheet);
    glDeleteTextures(1, &flatSheet);
    glDeleteTextures(1, &glyphTexture);
}

void Renderer::Release() {
    for (auto& u : uploads_) {
        if (u->painting.valid()) u->painting.wait();
        for (Band& b : u->bands)
            if (b.texture.id) glDeleteTextures(1, &b.texture.id);
    }
    uploads_.clear();
    sceneCache_ = {};
    world_.Release();
    for (auto& [id, r] : runtime_)
        if (r.texture.id) glDeleteTextures(1, &r.texture.id);
    runtime_.clear();
    for (auto& [name, sp] : shaders_)
        if (sp.program) glDeleteProgram(sp.program);
    shaders_.clear();
    if (stencilBuffer_) glDeleteRenderbuffers(1, &stencilBuffer_);
    stencilBuffer_ = 0;
    stencilWidth_ = stencilHeight_ = 0;
    TextMetrics::SetMeasure({});
    text_.Release();
    effects_.Release();
    sceneTarget_.Release();
    nextSceneTarget_.Release();
    sceneDepth_.Release();
    heldSceneWidth_ = heldSceneHeight_ = 0;
    frontTarget_.Release();
    front_ = {};
    for (auto& [path, textures] : sheets_)
        for (Texture& t : textures)
            if (t.id) glDeleteTextures(1, &t.id);
    sheets_.clear();
    if (white_) glDeleteTextures(1, &white_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
    white_ = ibo_ = vbo_ = vao_ = program_ = 0;
    vboBytes_ = 0;
}

void Renderer::Draw(const RenderList& list, Vector2 logicalSize, const Surface& surface, const std::vector<Rect>* parts,
                    bool frontStill, bool uiStill) {
    drawCalls_ = 0;
    worldDrawn_ = false;
    deferred_ = false;
    logical_ = logicalSize;
    text_.TrimCache();
    DropDeadRuntimeTextures();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    const Color cc = list.clearColor;
    bool effects = false;
    for (const ImageEffect& e : list.sceneEffects) effects = effects || effects_.Has(e.name);
    // The parts to draw again (none: the whole surface); parts of no size are dropped.
    std::vector<Rect> redraw;
    if (parts && !effects) {
        for (const Rect& r : *parts)
            if (r.width > 0 && r.height > 0) redraw.push_back(r);
        if (redraw.empty()) return;  // nothing to draw again
    }
    part_ = redraw.empty() ? nullptr : &redraw.front();

    const bool world = list.world.camera && !list.world.draws.empty();
    // A scene whose effects end in a blur of a set size is drawn at twice that size:
    // the blur shrinks it further, so the full size would only cost more pixels.
    int sceneWidth = surface.viewWidth, sceneHeight = surface.viewHeight;
    if (effects && !list.sceneEffects.empty()) {
        const ImageEffect& last = list.sceneEffects.back();
        if (last.name == "GaussianBlur" && last.targetHeight > 0 && 2 * last.targetHeight < sceneHeight &&
            ImageEffectSupport::ShaderSupported(last.name)) {
            sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<double>(sceneWidth) * 2 *
                                                                  last.targetHeight / sceneHeight)));
            sceneHeight = 2 * last.targetHeight;
        }
    }
    // In the first frame of a new window size the scene is drawn at the size it had, and
    // drawn over the window from there: its new targets follow in the next frames, not
    // all in the one that also gets the window's new picture.
    const bool windowResized = surface.fbo == 0 && windowViewWidth_ > 0 &&
                               (surface.viewWidth != windowViewWidth_ || surface.viewHeight != windowViewHeight_);
    if (surface.fbo == 0) {
        windowViewWidth_ = surface.viewWidth;
        windowViewHeight_ = surface.viewHeight;
    }
    const bool formerSize =
        windowResized && sceneTarget_.width > 0 && sceneWidth == surface.viewWidth && sceneHeight == surface.viewHeight;
    if (formerSize) {
        sceneWidth = sceneTarget_.width;
        sceneHeight = sceneTarget_.height;
    }
    // The scene's targets share one depth buffer: only the scene being drawn uses it.
    const bool composed = effects && (!list.scene.empty() || world) && sceneDepth_.Ensure(sceneWidth, sceneHeight) &&
                          sceneTarget_.Ensure(sceneWidth, sceneHeight, sceneDepth_);
    // Bars around the letterbox are black (a part drawn again keeps them); the
    // screen gets the list's clear colour. A scene composed over the whole surface
    // covers every pixel itself: clearing it first would only cost a pass.
    glBindFramebuffer(GL_FRAMEBUFFER, surface.fbo);
    glViewport(0, 0, surface.width, surface.height);
    glDisable(GL_SCISSOR_TEST);
    const bool wholeView = surface.viewX == 0 && surface.viewY == 0 && surface.viewWidth == surface.width &&
                           surface.viewHeight == surface.height;
    if (!part_ && !(composed && wholeView)) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    lateShown_ = false;
    if (!composed) {
        heldSceneWidth_ = heldSceneHeight_ = 0;
        nextSceneTarget_.Release();
    }
    if (composed) {
        // The scene behind a dialog rarely moves: its processed image is kept and
        // drawn again until the scene, its effects or the size change. A scene that
        // changed since the last frame (a moving tank) is likely to change again: the
        // last effect then draws it straight onto the screen, with no image kept; once
        // it holds still for a frame, its image is made and kept.
        SceneCache& cache = sceneCache_;
        const bool same = cache.keyed && cache.width == surface.viewWidth && cache.height == surface.viewHeight &&
                          cache.clearColor == cc && cache.effects == list.sceneEffects && cache.scene == list.scene &&
                          cache.world == list.world;
        // A moving scene whose last frame was drawn at this size through the same
        // effects is shown late (see SetLateScenes): the scene target holds it.
        const bool late = lateScenes_ && !same && cache.keyed && heldSceneWidth_ == sceneTarget_.width &&
                          heldSceneHeight_ == sceneTarget_.height && cache.width == surface.viewWidth &&
                          cache.height == surface.viewHeight && SameEffects(cache.effects, list.sceneEffects) &&
                          nextSceneTarget_.Ensure(sceneTarget_.width, sceneTarget_.height, sceneDepth_);
        if (!late) nextSceneTarget_.Release();
        const auto drawScene = [&](RenderTarget& target) {
            surface_ = {target.fbo, target.width, target.height, 0, 0, target.width, target.height};
            glBindFramebuffer(GL_FRAMEBUFFER, surface_.fbo);
            glViewport(0, 0, surface_.width, surface_.height);
            glClearColor(cc.r * cc.a, cc.g * cc.a, cc.b * cc.a, cc.a);
            glClear(GL_COLOR_BUFFER_BIT);
            pixelsPerUnit_ = static_cast<float>(surface_.viewWidth) / logical_.x;
            DrawWorld(list.world);
            DrawLayer(list.scene);
            heldSceneWidth_ = target.width;
            heldSceneHeight_ = target.height;
        };
        GLuint result = cache.texture;
        if (!same || !cache.valid) {
            if (!late) drawScene(sceneTarget_);
            const ScreenOutput screen{surface.fbo, surface.viewX, surface.viewY, surface.viewWidth, surface.viewHeight};
            result = effects_.Apply(sceneTarget_, list.sceneEffects, same ? nullptr : &screen);
            // A kept result lives in a target of the effects (or the scene target)
            // that nothing else draws into until the next effects run. A late
            // scene's result is the last frame's: it is never kept.
            cache.keyed = true;
            cache.valid = result != 0 && !late && !formerSize;  // a picture of the former size is not kept
            cache.width = surface.viewWidth;
            cache.height = surface.viewHeight;
            cache.clearColor = cc;
            if (!same) {
                cache.effects = list.sceneEffects;
                cache.scene = list.scene;
                cache.world = list.world;
            }
            cache.texture = result;
        }
        // The processed scene over the whole screen (unless it was drawn there), then the UI.
        surface_ = surface;
        pixelsPerUnit_ = static_cast<float>(surface_.viewWidth) / logical_.x;
        glBindFramebuffer(GL_FRAMEBUFFER, surface_.fbo);
        glViewport(surface_.viewX, surface_.viewY, surface_.viewWidth, surface_.viewHeight);
        clips_.clear();
        ApplyClip();
        if (result) {
            glDisable(GL_BLEND);
            const Vector2 p[4] = {{0, 0}, {logical_.x, 0}, {logical_.x, logical_.y}, {0, logical_.y}};
            const Vector2 t[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            Emit(result, p, t, Color::White());
            Flush();
        }
        // An interface the same as the last frame's is laid from its cache: one pass
        // of its picture in place of all its quads and text.
        static const std::vector<DrawCommand> kNoScene;
        if (uiStill && !list.ui.empty() && PrepareFront(kNoScene, list.ui, false)) CompositeFront();
        else DrawLayer(list.ui);
        if (late) {
            // This frame's scene, for the next frame to show.
            std::swap(sceneTarget_, nextSceneTarget_);
            drawScene(sceneTarget_);
            surface_ = surface;
            pixelsPerUnit_ = static_cast<float>(surface_.viewWidth) / logical_.x;
            lateShown_ = true;
        }
        return;
    }

    surface_ = surface;
    pixelsPerUnit_ = static_cast<float>(surface_.viewWidth) / logical_.x;
    clips_.clear();
    ApplyClip();
    // Under an opaque interface quad over the whole screen (a loading screen) the
    // world, the scene and the interface before it cannot be seen: they are left out.
    bool covered = false;
    const size_t cover = CoverStart(list.ui, logical_, covered);
    if (covered) {
        DrawLayer(list.ui, cover);
        part_ = nullptr;
        return;
    }
    // A still front over a moving world is laid over it from its cache, and the world
    // is drawn only where it shows through: the parts asked for (or the whole screen)
    // outside the front's opaque tiles.
    const bool cached = frontStill && world && PrepareFront(list.scene, list.ui);
    const bool whole = redraw.empty();
    if (whole) redraw.push_back({0, 0, logical_.x, logical_.y});
    std::vector<Rect> worldParts;
    if (cached) {
        for (const Rect& d : redraw)
            for (const Rect& o : front_.open) {
                const Rect r = Intersect(d, o);
                if (r.width > 0 && r.height > 0) worldParts.push_back(r);
            }
        worldParts = JoinRects(std::move(worldParts), 6);
    } else {
        worldParts = std::move(redraw);
    }
    auto drawFront = [&] {
        if (cached) {
            CompositeFront();
        } else {
            DrawLayer(list.scene);
            DrawLayer(list.ui);
        }
    };
    glBindFramebuffer(GL_FRAMEBUFFER, surface_.fbo);
    glViewport(surface_.viewX, surface_.viewY, surface_.viewWidth, surface_.viewHeight);
    // Parts may overlap: a part drawn again is drawn whole, its front over it once, so
    // that no pixel takes the front twice.
    for (const Rect& r : worldParts) {
        part_ = &r;
        clips_.clear();
        ApplyClip();
        glClearColor(cc.r * cc.a, cc.g * cc.a, cc.b * cc.a, cc.a);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawWorld(list.world);
        if (!whole) drawFront();
    }
    // A whole picture takes the front everywhere at once: under the front's opaque
    // tiles the picture is the front's own.
    part_ = nullptr;
    if (whole) drawFront();
}

void Renderer::DrawWorld(const WorldLayer& layer) {
    if (!layer.camera || layer.draws.empty()) return;
    worldDrawn_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, surface_.fbo);
    glViewport(surface_.viewX, surface_.viewY, surface_.viewWidth, surface_.viewHeight);
    clips_.clear();
    ApplyClip();
    world_.Draw(layer, [this](const SpriteRef& ref, SpriteTexture& out) {
        if (deferPainting_ && StillPainting(ref.sheet)) {
            deferred_ = true;  // drawn once its sheet is painted
            return false;
        }
        const art::SpriteRect* sprite = art::ArtLibrary::Get().FindSprite(ref.sheet, ref.name);
        const Texture* tex = sprite ? SheetTexture(ref.sheet, *sprite) : nullptr;
        if (!tex) {
            if (reported_.insert(ref.sheet + "/" + ref.name).second)
                Log::Warning("Sprite not found: ", ref.name, " in sheet ", ref.sheet);
            return false;
        }
        // Sheet rows run top-down: the sprite's uv (0, 0) is its bottom-left corner; the
        // texture is the band of the sheet that holds the sprite, starting at row `top`.
        const float tw = static_cast<float>(tex->width), th = static_cast<float>(tex->height);
        out = {tex->id, static_cast<float>(sprite->x) / tw,
               static_cast<float>(sprite->y - tex->top + sprite->height) / th, static_cast<float>(sprite->width) / tw,
               -static_cast<float>(sprite->height) / th};
        return true;
    });
}

void Renderer::DrawLayer(const std::vector<DrawCommand>& commands, size_t first) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface_.fbo);
    glViewport(surface_.viewX, surface_.viewY, surface_.viewWidth, surface_.viewHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    clips_.clear();
    ApplyClip();
    stencilDepth_ = 0;
    stencilChecked_ = false;
    maskInStencil_.clear();
    glDisable(GL_STENCIL_TEST);
    for (size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& cmd = commands[i];
        switch (cmd.type) {
            case DrawCommand::Type::Quad:
                if (cmd.shader.empty()) DrawSpriteQuad(cmd);
                else DrawShaded(cmd);
                break;
            case DrawCommand::Type::PushMask: PushMask(cmd); break;
            case DrawCommand::Type::PopMask: PopMask(cmd); break;
            case DrawCommand::Type::Text:
                if (Byte(cmd.color.a) == 0) break;  // blends to nothing
                text_.Layout(cmd, pixelsPerUnit_, [&](const GlyphQuad& q) {
                    const Vector2 p[4] = {{q.x0, q.y0}, {q.x1, q.y0}, {q.x1, q.y1}, {q.x0, q.y1}};
                    const Vector2 t[4] = {{q.u0, q.v1}, {q.u1, q.v1}, {q.u1, q.v0}, {q.u0, q.v0}};
                    Emit(q.texture, p, t, cmd.color);
                });
                break;
            case DrawCommand::Type::PushClip:
                Flush();
                clips_.push_back(clips_.empty() ? cmd.rect : Intersect(clips_.back(), cmd.rect));
                ApplyClip();
                break;
            case DrawCommand::Type::PopClip:
                Flush();
                if (!clips_.empty()) clips_.pop_back();
                ApplyClip();
                break;
        }
    }
    Flush();
    glDisable(GL_STENCIL_TEST);
}

void Renderer::ApplyClip() {
    glEnable(GL_SCISSOR_TEST);
    if (clips_.empty() && !part_) {
        glScissor(surface_.viewX, surface_.viewY, surface_.viewWidth, surface_.viewHeight);
        return;
    }
    auto px = [&](float v) { return static_cast<int>(std::lround(v * pixelsPerUnit_)); };
    int x0 = 0, y0 = 0, x1 = surface_.viewWidth, y1 = surface_.viewHeight;
    if (!clips_.empty()) {
        const Rect& r = clips_.back();
        x0 = px(r.xMin()), y0 = px(r.yMin()), x1 = px(r.xMax()), y1 = px(r.yMax());
    }
    if (part_) {
        // Whole pixels around the part, inside the view.
        auto lo = [&](float v) { return static_cast<int>(std::floor(v * pixelsPerUnit_)) - 1; };
        auto hi = [&](float v) { return static_cast<int>(std::ceil(v * pixelsPerUnit_)) + 1; };
        x0 = std::max({x0, lo(part_->xMin()), 0}), y0 = std::max({y0, lo(part_->yMin()), 0});
        x1 = std::min({x1, hi(part_->xMax()), surface_.viewWidth});
        y1 = std::min({y1, hi(part_->yMax()), surface_.viewHeight});
    }
    glScissor(surface_.viewX + x0, surface_.viewY + y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void Renderer::DrawSpriteQuad(const DrawCommand& cmd) {
    // Colours are premultiplied: a quad of no alpha blends to nothing (and a mask's
    // shape of no alpha passes no fragment), so its pixels need no filling.
    if (Byte(cmd.color.a) == 0) return;
    if (cmd.texture) {
        // Texture rows run top first: v 1 (the top) is texture row 0.
        const Texture* tex = RuntimeTexture(cmd.texture);
        const Vector2 t[4] = {{cmd.uv[0].x, 1 - cmd.uv[0].y},
                              {cmd.uv[1].x, 1 - cmd.uv[1].y},
                              {cmd.uv[2].x, 1 - cmd.uv[2].y},
                              {cmd.uv[3].x, 1 - cmd.uv[3].y}};
        if (tex) Emit(tex->id, cmd.corners, t, cmd.color);
        else Emit(white_, cmd.corners, cmd.uv, cmd.color);
        return;
    }
    if (cmd.sprite.name.empty()) {
        Emit(white_, cmd.corners, cmd.uv, cmd.color);
        return;
    }
    const art::SpriteRect* sprite = art::ArtLibrary::Get().FindSprite(cmd.sprite.sheet, cmd.sprite.name);
    const Texture* tex = sprite ? SheetTexture(cmd.sprite.sheet, *sprite) : nullptr;
    if (!tex) {
        // Like an image without a sprite: a plain quad of its colour.
        if (reported_.insert(cmd.sprite.sheet + "/" + cmd.sprite.name).second)
            Log::Warning("Sprite not found: ", cmd.sprite.name, " in sheet ", cmd.sprite.sheet);
        Emit(white_, cmd.corners, cmd.uv, cmd.color);
        return;
    }
    const float sw = static_cast<float>(sprite->width), sh = static_cast<float>(sprite->height);
    auto texCoord = [&](Vector2 uv) {
        return Vector2{(static_cast<float>(sprite->x) + uv.x * sw) / static_cast<float>(tex->width),
                       (static_cast<float>(sprite->y - tex->top) + (1 - uv.y) * sh) / static_cast<float>(tex->height)};
    };
    const Vector4 b = cmd.border;
    if (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0) {
        const Vector2 t[4] = {texCoord(cmd.uv[0]), texCoord(cmd.uv[1]), texCoord(cmd.uv[2]), texCoord(cmd.uv[3])};
        Emit(tex->id, cmd.corners, t, cmd.color);
        return;
    }
    // Nine-slice: corners keep their size (border × borderScale screen pixels),
    // edges stretch along one axis, the centre along both. Borders wider than the
    // quad shrink together.
    const float qw = std::max(Length(cmd.corners[0], cmd.corners[1]), 1e-3f);
    const float qh = std::max(Length(cmd.corners[0], cmd.corners[3]), 1e-3f);
    float l = b.x * cmd.borderScale, r = b.z * cmd.borderScale, bo = b.y * cmd.borderScale, t = b.w * cmd.borderScale;
    if (l + r > qw) {
        float k = qw / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + t > qh) {
        float k = qh / (bo + t);
        bo *= k;
        t *= k;
    }
    const float xs[4] = {0, l / qw, 1 - r / qw, 1};
    const float ys[4] = {0, bo / qh, 1 - t / qh, 1};
    const float us[4] = {0, b.x / sw, 1 - b.z / sw, 1};
    const float vs[4] = {0, b.y / sh, 1 - b.w / sh, 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            const Vector2 p[4] = {Bilinear(cmd.corners, xs[i], ys[j]), Bilinear(cmd.corners, xs[i + 1], ys[j]),
                                  Bilinear(cmd.corners, xs[i + 1], ys[j + 1]), Bilinear(cmd.corners, xs[i], ys[j + 1])};
            const Vector2 tc[4] = {texCoord({us[i], vs[j]}), texCoord({us[i + 1], vs[j]}),
                                   texCoord({us[i + 1], vs[j + 1]}), texCoord({us[i], vs[j + 1]})};
            Emit(tex->id, p, tc, cmd.color);
        }
    }
}

void Renderer::Emit(GLuint texture, const Vector2 (&p)[4], const Vector2 (&t)[4], Color c) {
    if (texture != batchTexture_ || vertices_.size() >= static_cast<size_t>(kMaxQuads) * 4) {
        Flush();
        batchTexture_ = texture;
    }
    const std::uint8_t r = Byte(c.r * c.a), g = Byte(c.g * c.a), b = Byte(c.b * c.a), a = Byte(c.a);
    for (int k = 0; k < 4; ++k) vertices_.push_back({p[k].x, p[k].y, t[k].x, t[k].y, r, g, b, a});
}

void Renderer::Flush() {
    if (vertices_.empty()) return;
    const ShaderProgram* shaded = shading_ ? InterfaceShader(shading_->shader) : nullptr;
    if (shaded) {
        glUseProgram(shaded->program);
        glUniform2f(shaded->screen, logical_.x, logical_.y);
        glUniform1i(shaded->tex, 0);
        glUniform1f(shaded->alphaCut, alphaCut_);
        glUniform4f(shaded->local, shadingLocal_.x, shadingLocal_.y, shadingLocal_.z, shadingLocal_.w);
        for (const ShaderDefault& d : kShineDefaults)
            glUniform4f(glGetUniformLocation(shaded->program, d.name), d.x, d.y, d.z, d.w);
        for (const auto& [name, v] : shading_->shaderParams)
            glUniform4f(glGetUniformLocation(shaded->program, name.c_str()), v.x, v.y, v.z, v.w);
        BindMaskTexture(shaded->program);
    } else {
        glUseProgram(program_);
        glUniform2f(screenUniform_, logical_.x, logical_.y);
        glUniform1i(glGetUniformLocation(program_, "uTex"), 0);
        glUniform1f(alphaCutUniform_, alphaCut_);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    StreamInto(GL_ARRAY_BUFFER, vboBytes_, vertices_.data(), vertices_.size() * sizeof(Vertex));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    vertices_.clear();
    ++drawCalls_;
}

}  // namespace engine::gl

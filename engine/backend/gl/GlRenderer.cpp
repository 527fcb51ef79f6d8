#include "engine/backend/gl/GlRenderer.h"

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
namespace {

constexpr int kMaxQuads = 8192;  // quads of one batch: four vertices each, 16-bit indices
// Preparing: the art library is first asked after this many frames (the saved
// choices that name the sheets are loaded by then), then again every kAskEvery.
constexpr long kFirstAsk = 3, kAskEvery = 10;
// Bytes of a prepared sheet's rows uploaded a frame.
constexpr size_t kUploadBytesPerFrame = size_t{2} << 20;
// A sheet's textures hold bands of about this many bytes (level 0): allocating a
// texture's storage costs in proportion to its size, all within one frame.
constexpr size_t kBandBytes = size_t{4} << 20;
constexpr int kSheetLevels = 3;  // deeper levels would mix neighbouring sprites

// The next mipmap level, max(1, side / 2) on each side (GL's rule): each channel
// the rounded mean of the rounded means of two 2 × 2 row pairs; an odd last
// column or row is left out, as a halving of each side does.
art::Pixels HalfLevel(const art::Pixels& px) {
    art::Pixels half;
    half.width = std::max(1, px.width / 2);
    half.height = std::max(1, px.height / 2);
    half.argb.resize(static_cast<size_t>(half.width) * half.height);
    const int dx = px.width > 1 ? 1 : 0;
    const size_t dy = px.height > 1 ? static_cast<size_t>(px.width) : 0;
    for (int y = 0; y < half.height; ++y) {
        const std::uint32_t* top = &px.argb[static_cast<size_t>(2 * y) * px.width];
        const std::uint32_t* bottom = top + dy;
        std::uint32_t* out = &half.argb[static_cast<size_t>(y) * half.width];
        for (int x = 0; x < half.width; ++x) {
            const int x0 = dx ? 2 * x : 0;
            const std::uint32_t a = top[x0], b = top[x0 + dx], c = bottom[x0], d = bottom[x0 + dx];
            std::uint32_t v = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const unsigned ab = (((a >> shift) & 255) + ((b >> shift) & 255) + 1) >> 1;
                const unsigned cd = (((c >> shift) & 255) + ((d >> shift) & 255) + 1) >> 1;
                v |= ((ab + cd + 1) >> 1) << shift;
            }
            out[x] = v;
        }
    }
    return half;
}

// The sheet and its mipmap levels down to kSheetLevels (fewer for a tiny sheet).
std::vector<art::Pixels> MipChain(art::Pixels sheet) {
    std::vector<art::Pixels> levels;
    if (sheet.argb.empty()) return levels;
    levels.push_back(std::move(sheet));
    while (static_cast<int>(levels.size()) <= kSheetLevels && (levels.back().width > 1 || levels.back().height > 1))
        levels.push_back(HalfLevel(levels.back()));
    return levels;
}

// The first rows of the bands a sheet is cut into: each cut falls between sprite
// rows (no sprite crosses it), as soon as a band reaches kBandBytes.
std::vector<int> BandTops(const art::Sheet& sheet) {
    std::vector<int> tops{0};
    if (sheet.width <= 0 || sheet.height <= 0) return tops;
    std::vector<char> crossed(static_cast<size_t>(sheet.height) + 1, 0);
    for (const art::SpriteRect& r : sheet.sprites)
        for (int row = std::max(r.y + 1, 0); row < std::min(r.y + r.height, sheet.height); ++row)
            crossed[static_cast<size_t>(row)] = 1;
    const int maxRows = std::max(1, static_cast<int>(kBandBytes / (static_cast<size_t>(sheet.width) * 4)));
    int lastCut = -1;
    for (int row = 1; row < sheet.height; ++row) {
        if (!crossed[static_cast<size_t>(row)]) lastCut = row;
        if (row - tops.back() >= maxRows && lastCut > tops.back()) tops.push_back(lastCut);
    }
    return tops;
}

void AllocateLevel(int level, const art::Pixels& px, const void* data) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, px.width, px.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, data);
}

// Storage for all levels of the bound texture at once. A level given on its own
// makes some drivers (Mesa's) reallocate the levels before it and copy them over,
// which costs a frame; false where immutable storage is missing (then each level
// is allocated by itself).
bool AllocateAllLevels(const std::vector<art::Pixels>& levels) {
    static const bool has = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");
    if (!has || levels.empty()) return false;
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0].width, levels[0].height);
    return true;
}

// Sampling of a sheet whose levels 0..last are all in place.
void FinishSheet(int last) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, last);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, last > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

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

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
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
    effects_.SetTextureSource([this](int id) -> GLuint {
        const Texture* t = RuntimeTexture(id);
        return t ? t->id : 0;
    });
    if (!effects_.Init()) return false;
    WarmUp();
    return true;
}

void Renderer::WarmUp() {
    // A tiny mipmapped sheet and a glyph page; the white texture exists already.
    art::Pixels sheet;
    sheet.width = sheet.height = 2;
    sheet.argb.assign(4, 0);
    Band band;
    band.levels = MipChain(std::move(sheet));
    StepBand(band, std::numeric_limits<size_t>::max(), true);
    const GLuint sheetTexture = band.texture.id;
    const GLuint glyphTexture = TextRenderer::CreatePage(2);

    // Fully transparent quads, blended and not, into a pixel of the window's
    // framebuffer, which the first frame clears anyway.
    surface_ = {};
    surface_.width = surface_.height = surface_.viewWidth = surface_.viewHeight = 1;
    logical_ = {1, 1};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    const Vector2 p[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vector2 t[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (bool blend : {true, false}) {
        if (blend) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        for (GLuint texture : {white_, sheetTexture, glyphTexture}) {
            Emit(texture, p, t, Color{0, 0, 0, 0});
            Flush();
        }
    }
    // A scene layer behind a dialog: drawn into a render target, blurred, and the
    // result drawn over the window.
    RenderTarget scene;
    if (scene.Ensure(8, 8)) {
        glBindFramebuffer(GL_FRAMEBUFFER, scene.fbo);
        glViewport(0, 0, 8, 8);
        glScissor(0, 0, 8, 8);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (GLuint texture : {white_, sheetTexture, glyphTexture}) {
            Emit(texture, p, t, Color{0, 0, 0, 0});
            Flush();
        }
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
    scene.Release();
    batchTexture_ = 0;
    drawCalls_ = 0;
    glDeleteTextures(1, &sheetTexture);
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
}

namespace {

// Paints a sheet as bands with their mipmap levels (none for an unknown or empty
// sheet), each band on a thread of its own. Only reads the art library: runs on
// worker threads as well.
template <class Band>
std::vector<Band> PaintBands(const std::string& path) {
    std::vector<Band> bands;
    const art::ArtLibrary& library = art::ArtLibrary::Get();
    const art::Sheet* sheet = library.FindSheet(path);
    if (!sheet || sheet->width <= 0 || sheet->height <= 0) return bands;
    const std::vector<int> tops = BandTops(*sheet);
    auto paint = [&library, &path, &tops, height = sheet->height](size_t i) {
        const int top = tops[i], bottom = i + 1 < tops.size() ? tops[i + 1] : height;
        Band band;
        band.levels = MipChain(library.PaintRows(path, top, bottom));
        if (!band.levels.empty()) {
            band.texture.width = band.levels[0].width;
            band.texture.height = band.levels[0].height;
            band.texture.top = top;
        }
        return band;
    };
    std::vector<std::future<Band>> others;
    for (size_t i = 1; i < tops.size(); ++i) others.push_back(std::async(std::launch::async, paint, i));
    bands.push_back(paint(0));
    for (auto& f : others) bands.push_back(f.get());
    for (const Band& band : bands)
        if (band.levels.empty()) return {};
    return bands;
}

}  // namespace

const Renderer::SheetTextures* Renderer::Sheet(const std::string& path) {
    if (auto it = sheets_.find(path); it != sheets_.end()) return it->second.empty() ? nullptr : &it->second;
    for (auto it = uploads_.begin(); it != uploads_.end(); ++it) {
        if ((*it)->path != path) continue;
        // Needed now: this one goes first and is finished in this frame.
        std::rotate(uploads_.begin(), it, it + 1);
        StepUpload(std::numeric_limits<size_t>::max(), true);
        return Sheet(path);
    }
    // Painted here and dropped once uploaded: the textures are the only copy kept.
    std::vector<Band> bands = PaintBands<Band>(path);
    SheetTextures& textures = sheets_[path];
    if (bands.empty()) {
        if (!art::ArtLibrary::Get().FindSheet(path)) Log::Warning("No generated sprite sheet named ", path);
        return nullptr;
    }
    for (Band& band : bands) {
        StepBand(band, std::numeric_limits<size_t>::max(), true);
        textures.push_back(band.texture);
    }
    return &textures;
}

bool Renderer::StillPainting(const std::string& path) const {
    if (sheets_.count(path)) return false;
    for (const auto& u : uploads_)
        if (u->path == path)
            return !u->painted && u->painting.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    return false;
}

const Renderer::Texture* Renderer::SheetTexture(const std::string& path, const art::SpriteRect& sprite) {
    const SheetTextures* textures = Sheet(path);
    if (!textures) return nullptr;
    for (const Texture& t : *textures)
        if (sprite.y >= t.top && sprite.y + sprite.height <= t.top + t.height) return &t;
    return &textures->front();
}

void Renderer::Prepare() {
    ++prepareCalls_;
    if (!uploads_.empty()) StepUpload(kUploadBytesPerFrame, false);
    if (prepareCalls_ < kFirstAsk || (prepareCalls_ - kFirstAsk) % kAskEvery != 0) return;
    // Every sheet named is painted at once on a worker of its own; the uploads
    // then follow one another.
    const art::ArtLibrary& library = art::ArtLibrary::Get();
    for (const std::string& path : library.SheetsToPrepare()) {
        if (sheets_.count(path) || !prepareAsked_.insert(path).second || !library.FindSheet(path)) continue;
        auto u = std::make_unique<Upload>();
        u->path = path;
        u->painting = std::async(std::launch::async, [path] { return PaintBands<Band>(path); });
        uploads_.push_back(std::move(u));
    }
}

bool Renderer::StepUpload(size_t bytes, bool wait) {
    Upload& u = *uploads_.front();
    if (!u.painted) {
        if (!wait && u.painting.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        u.bands = u.painting.get();
        u.painted = true;
        if (u.bands.empty()) {
            uploads_.pop_front();  // drawing it paints it again, and says why it failed
            return false;
        }
    }
    while (u.band < u.bands.size()) {
        if (!StepBand(u.bands[u.band], bytes, wait)) return false;
        ++u.band;
        if (!wait && u.band < u.bands.size()) return false;
    }
    SheetTextures& textures = sheets_[u.path];
    for (const Band& band : u.bands) textures.push_back(band.texture);
    uploads_.pop_front();
    return true;
}

bool Renderer::StepBand(Band& b, size_t bytes, bool wait) {
    if (!b.texture.id) {
        glGenTextures(1, &b.texture.id);
        glBindTexture(GL_TEXTURE_2D, b.texture.id);
        b.storage = AllocateAllLevels(b.levels);
        if (b.storage && !wait) return false;  // the storage in this step, the rows from the next
    }
    glBindTexture(GL_TEXTURE_2D, b.texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Without storage for all levels, each level's storage in a step of its own;
    // then its rows a few at a time. A level's pixels are freed once uploaded.
    while (b.level < static_cast<int>(b.levels.size())) {
        art::Pixels& px = b.levels[static_cast<size_t>(b.level)];
        if (!b.allocated && !b.storage) {
            AllocateLevel(b.level, px, nullptr);
            b.allocated = true;
            if (!wait) return false;
        }
        const size_t rowBytes = static_cast<size_t>(px.width) * 4;
        const int rows = static_cast<int>(
            std::min<size_t>(std::max<size_t>(bytes / rowBytes, 1), static_cast<size_t>(px.height - b.rowsUploaded)));
        glTexSubImage2D(GL_TEXTURE_2D, b.level, 0, b.rowsUploaded, px.width, rows, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                        px.argb.data() + static_cast<size_t>(b.rowsUploaded) * px.width);
        b.rowsUploaded += rows;
        const bool levelDone = b.rowsUploaded == px.height;
        if (levelDone) {
            px = {};
            ++b.level;
            b.rowsUploaded = 0;
            b.allocated = false;
        }
        if (!wait && (!levelDone || b.level < static_cast<int>(b.levels.size()))) return false;
    }
    FinishSheet(static_cast<int>(b.levels.size()) - 1);
    return true;
}

void Renderer::Draw(const RenderList& list, Vector2 logicalSize, const Surface& surface, const Rect* part) {
    drawCalls_ = 0;
    deferred_ = false;
    logical_ = logicalSize;
    text_.TrimCache();
    DropDeadRuntimeTextures();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    const Color cc = list.clearColor;
    bool effects = false;
    for (const ImageEffect& e : list.sceneEffects) effects = effects || effects_.Has(e.name);
    part_ = effects ? nullptr : part;
    if (part_ && (part_->width <= 0 || part_->height <= 0)) {
        part_ = nullptr;
        return;  // nothing to draw again
    }

    // Bars around the letterbox are black (a part drawn again keeps them); the
    // screen gets the list's clear colour.
    glBindFramebuffer(GL_FRAMEBUFFER, surface.fbo);
    glViewport(0, 0, surface.width, surface.height);
    glDisable(GL_SCISSOR_TEST);
    if (!part_) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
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
    if (effects && (!list.scene.empty() || world) && sceneTarget_.Ensure(sceneWidth, sceneHeight, true)) {
        // The scene behind a dialog rarely moves: its processed image is kept and
        // drawn again until the scene, its effects or the size change.
        SceneCache& cache = sceneCache_;
        const bool reuse = cache.valid && cache.width == surface.viewWidth && cache.height == surface.viewHeight &&
                           cache.clearColor == cc && cache.effects == list.sceneEffects && cache.scene == list.scene &&
                           cache.world == list.world;
        GLuint result = cache.texture;
        if (!reuse) {
            surface_ = {sceneTarget_.fbo,   sceneTarget_.width, sceneTarget_.height, 0, 0,
                        sceneTarget_.width, sceneTarget_.height};
            glBindFramebuffer(GL_FRAMEBUFFER, surface_.fbo);
            glViewport(0, 0, surface_.width, surface_.height);
            glClearColor(cc.r * cc.a, cc.g * cc.a, cc.b * cc.a, cc.a);
            glClear(GL_COLOR_BUFFER_BIT);
            pixelsPerUnit_ = static_cast<float>(surface_.viewWidth) / logical_.x;
            DrawWorld(list.world);
            DrawLayer(list.scene);
            result = effects_.Apply(sceneTarget_, list.sceneEffects);
            // The result lives in a target of the effects (or the scene target)
            // that nothing else draws into until the next effects run.
            cache.valid = true;
            cache.width = surface.viewWidth;
            cache.height = surface.viewHeight;
            cache.clearColor = cc;
            cache.effects = list.sceneEffects;
            cache.scene = list.scene;
            cache.world = list.world;
            cache.texture = result;
        }
        // Composite the processed scene over the whole screen, then the UI.
        surface_ = surface;
        pixelsPerUnit_ = static_cast<float>(surface_.viewWidth) / logical_.x;
        glBindFramebuffer(GL_FRAMEBUFFER, surface_.fbo);
        glViewport(surface_.viewX, surface_.viewY, surface_.viewWidth, surface_.viewHeight);
        clips_.clear();
        ApplyClip();
        glDisable(GL_BLEND);
        const Vector2 p[4] = {{0, 0}, {logical_.x, 0}, {logical_.x, logical_.y}, {0, logical_.y}};
        const Vector2 t[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Emit(result, p, t, Color::White());
        Flush();
        DrawLayer(list.ui);
        return;
    }

    surface_ = surface;
    pixelsPerUnit_ = static_cast<float>(surface_.viewWidth) / logical_.x;
    clips_.clear();
    ApplyClip();
    glClearColor(cc.r * cc.a, cc.g * cc.a, cc.b * cc.a, cc.a);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawWorld(list.world);
    DrawLayer(list.scene);
    DrawLayer(list.ui);
    part_ = nullptr;
}

void Renderer::DrawWorld(const WorldLayer& layer) {
    if (!layer.camera || layer.draws.empty()) return;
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

void Renderer::DrawLayer(const std::vector<DrawCommand>& commands) {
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
    for (const DrawCommand& cmd : commands) {
        switch (cmd.type) {
            case DrawCommand::Type::Quad:
                if (cmd.shader.empty()) DrawSpriteQuad(cmd);
                else DrawShaded(cmd);
                break;
            case DrawCommand::Type::PushMask: PushMask(cmd); break;
            case DrawCommand::Type::PopMask: PopMask(cmd); break;
            case DrawCommand::Type::Text:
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
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    vertices_.clear();
    ++drawCalls_;
}

}  // namespace engine::gl

namespace engine::gl {

// ---------------------------------------------------------------- run-time textures

const Renderer::Texture* Renderer::RuntimeTexture(int id) {
    const Texture2D* source = Texture2D::Find(id);
    if (!source || source->width() <= 0 || source->height() <= 0) return nullptr;
    RuntimeUpload& r = runtime_[id];
    if (r.version == source->version() && r.texture.id) return &r.texture;
    Flush();  // the batch may be drawing the old pixels
    if (!r.texture.id) glGenTextures(1, &r.texture.id);
    r.texture.width = source->width();
    r.texture.height = source->height();
    r.version = source->version();
    glBindTexture(GL_TEXTURE_2D, r.texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, r.texture.width, r.texture.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 source->pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    const GLint filter = source->bilinear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = source->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return &r.texture;
}

void Renderer::DropDeadRuntimeTextures() {
    for (auto it = runtime_.begin(); it != runtime_.end();) {
        if (Texture2D::Find(it->first)) {
            ++it;
            continue;
        }
        if (it->second.texture.id) glDeleteTextures(1, &it->second.texture.id);
        it = runtime_.erase(it);
    }
}

// ---------------------------------------------------------------- masks

bool Renderer::StencilReady() {
    if (stencilChecked_) return stencilOk_;
    stencilChecked_ = true;
    GLint bits = 0;
    if (surface_.fbo == 0) {
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                              &bits);
    } else {
        GLint stencilType = GL_NONE, depthType = GL_NONE;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &stencilType);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depthType);
        if (stencilType == GL_NONE && depthType == GL_NONE) {
            // An offscreen target without one (a screenshot): lend it ours.
            if (!stencilBuffer_) glGenRenderbuffers(1, &stencilBuffer_);
            glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer_);
            if (stencilWidth_ != surface_.width || stencilHeight_ != surface_.height) {
                glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, surface_.width, surface_.height);
                stencilWidth_ = surface_.width;
                stencilHeight_ = surface_.height;
            }
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer_);
            glBindRenderbuffer(GL_RENDERBUFFER, 0);
            stencilType = GL_RENDERBUFFER;
        }
        if (stencilType != GL_NONE)
            glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT,
                                                  GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &bits);
    }
    stencilOk_ = bits > 0;
    if (!stencilOk_) {
        if (reported_.insert("#stencil").second)
            Log::Warning("No stencil buffer: sprite-shaped masks clip to their rectangles");
        return false;
    }
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    ApplyClip();
    return true;
}

void Renderer::PushMask(const DrawCommand& cmd) {
    Flush();
    if (!StencilReady()) {
        Rect box{cmd.corners[0].x, cmd.corners[0].y, 0, 0};
        float x1 = box.x, y1 = box.y;
        for (const Vector2& c : cmd.corners) {
            box.x = std::min(box.x, c.x);
            box.y = std::min(box.y, c.y);
            x1 = std::max(x1, c.x);
            y1 = std::max(y1, c.y);
        }
        box.width = x1 - box.x;
        box.height = y1 - box.y;
        clips_.push_back(clips_.empty() ? box : Intersect(clips_.back(), box));
        ApplyClip();
        maskInStencil_.push_back(false);
        return;
    }
    // Each pixel of the shape inside the masks so far goes one level up.
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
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

void Renderer::PopMask(const DrawCommand& cmd) {
    Flush();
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
    if (stencilDepth_ == 0) glDisable(GL_STENCIL_TEST);
}

// ---------------------------------------------------------------- interface shaders

const Renderer::ShaderProgram* Renderer::InterfaceShader(const std::string& name) {
    auto it = shaders_.find(name);
    if (it != shaders_.end()) return it->second.program ? &it->second : nullptr;
    ShaderProgram& sp = shaders_[name];
    if (name == "UI/ShineMask") sp.program = BuildProgram("UI/ShineMask", kSpriteVertex, kShineMaskFragment);
    else if (name == "UI/ScratchMask") sp.program = BuildProgram("UI/ScratchMask", kSpriteVertex, kScratchMaskFragment);
    else if (name == "UI/GuideMask") sp.program = BuildProgram("UI/GuideMask", kSpriteVertex, kGuideMaskFragment);
    else Log::Warning("Unknown interface shader ", name, ": drawn with the plain sprite shader");
    if (!sp.program) return nullptr;
    sp.screen = glGetUniformLocation(sp.program, "uScreen");
    sp.tex = glGetUniformLocation(sp.program, "uTex");
    sp.alphaCut = glGetUniformLocation(sp.program, "uAlphaCut");
    sp.local = glGetUniformLocation(sp.program, "uLocal");
    return &sp;
}

void Renderer::DrawShaded(const DrawCommand& cmd) {
    Flush();
    // How texture coordinates map back to the quad's own 0..1 (y up).
    shadingLocal_ = {1, 0, 1, 0};
    if (cmd.texture) {
        shadingLocal_ = {1, 0, -1, 1};
    } else if (!cmd.sprite.name.empty()) {
        const art::SpriteRect* sprite = art::ArtLibrary::Get().FindSprite(cmd.sprite.sheet, cmd.sprite.name);
        const Texture* tex = sprite ? SheetTexture(cmd.sprite.sheet, *sprite) : nullptr;
        if (tex && sprite->width > 0 && sprite->height > 0) {
            const float sw = static_cast<float>(sprite->width), sh = static_cast<float>(sprite->height);
            shadingLocal_ = {static_cast<float>(tex->width) / sw, -static_cast<float>(sprite->x) / sw,
                             -static_cast<float>(tex->height) / sh, 1 + static_cast<float>(sprite->y - tex->top) / sh};
        }
    }
    for (const auto& [name, v] : cmd.shaderParams)
        if (name == "_MaskTex") RuntimeTexture(static_cast<int>(v.x));  // uploaded before the batch starts
    shading_ = &cmd;
    DrawSpriteQuad(cmd);
    Flush();
    shading_ = nullptr;
}

void Renderer::BindMaskTexture(GLuint program) {
    const GLint location = glGetUniformLocation(program, "uMask");
    if (location < 0 || !shading_) return;
    GLuint mask = white_;
    for (const auto& [name, v] : shading_->shaderParams) {
        if (name != "_MaskTex") continue;
        const auto it = runtime_.find(static_cast<int>(v.x));
        if (it != runtime_.end() && it->second.texture.id) mask = it->second.texture.id;
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, mask);
    glUniform1i(location, 1);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::gl

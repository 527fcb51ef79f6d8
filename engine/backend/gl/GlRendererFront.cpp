// The window renderer's cache of a still front: the scene and interface layers
// drawn once into a target of their own while only the world under them moves.
#include <algorithm>
#include <cstdint>
#include <cmath>

#include "engine/backend/gl/GlRenderer.h"
#include "engine/backend/gl/GlRendererParts.h"
#include "engine/render/Texture2D.h"

namespace engine::gl {

namespace {

// The rectangle a command can paint, in logical pixels; none for the clip and mask
// commands, which paint nothing themselves.
bool CommandBounds(const DrawCommand& cmd, Rect& out) {
    switch (cmd.type) {
        case DrawCommand::Type::Quad: out = Bounds(cmd.corners); return true;
        case DrawCommand::Type::Text: {
            // A line may run past its box (no wrapping, a long word): a font size of room around it.
            const float m = cmd.fontSize;
            out = {cmd.rect.x - m, cmd.rect.y - m, cmd.rect.width + 2 * m, cmd.rect.height + 2 * m};
            return true;
        }
        default: return false;
    }
}

}  // namespace

namespace detail {

std::vector<Rect> FrontBounds(const std::vector<const std::vector<DrawCommand>*>& layers, Vector2 screen) {
    const Rect whole{0, 0, screen.x, screen.y};
    std::vector<Rect> rects;
    for (const auto* layer : layers)
        for (const DrawCommand& cmd : *layer) {
            Rect r;
            if (!CommandBounds(cmd, r)) continue;
            // A pixel of room for filtered edges.
            r = Intersect(Rect{r.x - 1, r.y - 1, r.width + 2, r.height + 2}, whole);
            if (r.width > 0 && r.height > 0) rects.push_back(r);
        }
    return JoinRects(std::move(rects), 8);
}

}  // namespace detail

// Where the front target is not fully opaque, in logical pixels: read back once per
// cache, in tiles of 32 pixels (a tile with one pixel of any transparency is open).
// It is read a band of tile rows at a time into a buffer kept from call to call: a
// whole-screen buffer made anew would cost fresh pages every time.
std::vector<Rect> Renderer::OpenParts(int w, int h) {
    constexpr int kTile = 32;
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    openRows_.resize(rowBytes * kTile);
    glBindFramebuffer(GL_FRAMEBUFFER, frontTarget_.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    const int cols = (w + kTile - 1) / kTile, rows = (h + kTile - 1) / kTile;
    std::vector<char> open(static_cast<size_t>(cols) * static_cast<size_t>(rows), 0);
    for (int band = 0; band < rows; ++band) {
        const int y0 = band * kTile, n = std::min(kTile, h - y0);
        glReadPixels(0, y0, w, n, GL_RGBA, GL_UNSIGNED_BYTE, openRows_.data());
        char* tiles = &open[static_cast<size_t>(band) * static_cast<size_t>(cols)];
        for (int y = 0; y < n; ++y) {
            const std::uint8_t* row = &openRows_[static_cast<size_t>(y) * rowBytes];
            // A tile found open needs no more of its pixels looked at.
            for (int tx = 0; tx < cols; ++tx) {
                if (tiles[tx]) continue;
                for (int x = tx * kTile, end = std::min(w, x + kTile); x < end; ++x)
                    if (row[x * 4 + 3] != 255) {
                        tiles[tx] = 1;
                        break;
                    }
            }
        }
    }
    // Runs of open tiles a row, a run growing down while the rows below repeat it.
    const float unit = logical_.x / static_cast<float>(w);
    std::vector<Rect> rects;
    struct Run {
        int x0, x1, y0, y1;
    };
    std::vector<Run> growing;
    for (int ty = 0; ty <= rows; ++ty) {
        std::vector<Run> runs;
        for (int tx = 0; ty < rows && tx < cols;) {
            if (!open[static_cast<size_t>(ty) * static_cast<size_t>(cols) + static_cast<size_t>(tx)]) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < cols && open[static_cast<size_t>(ty) * static_cast<size_t>(cols) + static_cast<size_t>(end)])
                ++end;
            runs.push_back({tx, end, ty, ty + 1});
            tx = end;
        }
        std::vector<Run> next;
        for (Run& r : runs) {
            auto same = std::find_if(growing.begin(), growing.end(),
                                     [&](const Run& g) { return g.x0 == r.x0 && g.x1 == r.x1 && g.y1 == ty; });
            if (same != growing.end()) {
                r.y0 = same->y0;
                same->x0 = -1;  // taken on
            }
            next.push_back(r);
        }
        for (const Run& g : growing) {
            if (g.x0 < 0) continue;
            const float x0 = static_cast<float>(g.x0 * kTile), y0 = static_cast<float>(g.y0 * kTile);
            const float x1 = static_cast<float>(std::min(g.x1 * kTile, w)),
                        y1 = static_cast<float>(std::min(g.y1 * kTile, h));
            rects.push_back({x0 * unit, y0 * unit, (x1 - x0) * unit, (y1 - y0) * unit});
        }
        growing = std::move(next);
    }
    return JoinRects(std::move(rects), 16);
}

bool Renderer::PrepareFront(const std::vector<DrawCommand>& scene, const std::vector<DrawCommand>& ui, bool withOpen) {
    FrontCache& c = front_;
    const int w = surface_.viewWidth, h = surface_.viewHeight;
    auto runtimeSame = [&] {
        for (const auto& [id, version] : c.runtimeVersions) {
            const Texture2D* t = Texture2D::Find(id);
            if (!t || t->version() != version) return false;
        }
        return true;
    };
    if (!(c.valid && c.width == w && c.height == h && c.scene == scene && c.ui == ui && runtimeSame()) &&
        !PaintFront(scene, ui))
        return false;
    if (withOpen && !c.openKnown) {
        c.open = OpenParts(w, h);
        c.openKnown = true;
        glBindFramebuffer(GL_FRAMEBUFFER, surface_.fbo);
    }
    return true;
}

bool Renderer::PaintFront(const std::vector<DrawCommand>& scene, const std::vector<DrawCommand>& ui) {
    FrontCache& c = front_;
    const int w = surface_.viewWidth, h = surface_.viewHeight;
    c.valid = false;
    if (!frontTarget_.Ensure(w, h)) return false;

    const Surface window = surface_;
    const Rect* part = part_;
    surface_ = {frontTarget_.fbo, w, h, 0, 0, w, h};
    part_ = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, frontTarget_.fbo);
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawLayer(scene);
    DrawLayer(ui);
    Flush();
    surface_ = window;
    part_ = part;
    glBindFramebuffer(GL_FRAMEBUFFER, surface_.fbo);
    glViewport(surface_.viewX, surface_.viewY, surface_.viewWidth, surface_.viewHeight);

    c.runtimeVersions.clear();
    for (const auto* layer : {&scene, &ui})
        for (const DrawCommand& cmd : *layer) {
            std::vector<int> ids;
            if (cmd.texture) ids.push_back(cmd.texture);
            for (const auto& [name, v] : cmd.shaderParams)
                if (name == "_MaskTex") ids.push_back(static_cast<int>(v.x));
            for (int id : ids)
                if (const Texture2D* t = Texture2D::Find(id)) c.runtimeVersions.emplace_back(id, t->version());
        }
    c.openKnown = false;
    c.open.clear();
    c.scene = scene;
    c.ui = ui;
    c.bounds = detail::FrontBounds({&scene, &ui}, logical_);
    c.width = w;
    c.height = h;
    c.valid = true;
    return true;
}

void Renderer::CompositeFront() {
    glBindFramebuffer(GL_FRAMEBUFFER, surface_.fbo);
    glViewport(surface_.viewX, surface_.viewY, surface_.viewWidth, surface_.viewHeight);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    clips_.clear();
    ApplyClip();
    // The target's texels lie one to one on the view's pixels (rows bottom-up, as the screen's).
    for (const Rect& r : front_.bounds) {
        const Vector2 p[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
        Vector2 t[4];
        for (int i = 0; i < 4; ++i) t[i] = {p[i].x / logical_.x, p[i].y / logical_.y};
        Emit(frontTarget_.texture, p, t, Color::White());
    }
    Flush();
}

}  // namespace engine::gl

/*
 * Paints the effect textures in two ways. AddEffectSheets hands the art library one painter for
 * each name from CausticFrames, while the Make functions paint at once through Paint, which copies
 * the cairo pixels into a texture. All scatter and noise comes from Hash, a fixed function of its
 * arguments, so equal sizes give equal pictures on each call. A frame's number travels inside its
 * sprite name, so the name format in CausticFrames and the parsing in AddEffectSheets have to
 * change together.
 */
#include "app/art/EffectArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "engine/art/ArtLibrary.h"
#include "engine/render/Texture2D.h"

namespace SolitaireMarlune::art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A texture painted on a cairo image surface (premultiplied ARGB, top row first, as Texture2D keeps it).
std::shared_ptr<engine::Texture2D> Paint(int w, int h, const std::function<void(cairo_t*, double, double)>& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    paint(cr, w, h);
    cairo_destroy(cr);
    // Cairo may hold drawing back, so the surface is flushed before its memory is read. Its stride
    // counts bytes and may exceed w * 4, hence the row-by-row copy into the tightly packed px. The
    // surface goes last because data points into it.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y) * w + x] = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
    cairo_surface_destroy(surface);
    auto tex = std::make_shared<engine::Texture2D>();
    tex->SetPixels(w, h, std::move(px));
    return tex;
}

// Maps two cell numbers and a seed to a value from 0 to 1, both ends included. The mixing relies
// on unsigned wrap-around, which is defined; signed overflow would not be.
double Hash(int x, int y, int seed) {
    std::uint32_t n = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    n = (n ^ (n >> 13)) * 1274126177u;
    return static_cast<double>((n ^ (n >> 16)) & 0xFFFF) / 65535.0;
}

// Smooth value noise that repeats every `period` cells.
double Noise(double x, double y, int period, int seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto s = [](double t) { return t * t * (3 - 2 * t); };
    auto at = [&](int i, int j) {
        // The second remainder brings negative cells into range: with period 8, cell -1 becomes 7,
        // and cell 8 becomes 0.
        return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    const double a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    // Blends the four corner values. At fx = fy = 1 the terms cancel to d, and s has zero slope at
    // both ends, so no crease shows along cell borders.
    return a + (b - a) * s(fx) + (c - a) * s(fy) + (a - b - c + d) * s(fx) * s(fy);
}

// One caustic frame: the bright seams of a moving cell pattern. Every seam point
// moves on a small circle, one turn over the loop, so the last frame meets the first.
void CausticFrame(cairo_t* cr, double w, double h, int frame) {
    const double phase = 2 * kPi * frame / kCausticFrames;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    constexpr int kCells = 5;
    auto point = [&](int i, int j) {
        const double cw = w / kCells, ch = h / kCells;
        // The remainder gives column 5 the values of column 0, so point(5, j) is point(0, j) moved
        // right by w. At w = 128 a cell is 25.6 wide and the circle's radius about 5.6.
        const double r = 0.22 * cw, a = phase + Hash(i % kCells, j % kCells, 7) * 2 * kPi;
        const double jx = (Hash(i % kCells, j % kCells, 3) - 0.5) * 0.9 * cw;
        const double jy = (Hash(i % kCells, j % kCells, 5) - 0.5) * 0.9 * ch;
        return std::pair{i * cw + jx + std::cos(a) * r, j * ch + jy + std::sin(a) * r};
    };
    // The first pass lays a wide, faint glow (6.4 pixels at w = 128), the second a thin, stronger
    // core (about 1.8 pixels) over it.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_set_source_rgba(cr, 0.85, 0.97, 1, pass == 0 ? 0.18 : 0.55);
        cairo_set_line_width(cr, pass == 0 ? w * 0.05 : w * 0.014);
        for (int j = 0; j <= kCells; ++j)
            for (int i = 0; i <= kCells; ++i) {
                const auto [x, y] = point(i, j);
                const auto [rx, ry] = point(i + 1, j);
                const auto [dx, dy] = point(i, j + 1);
                // Adding i staggers the sway from column to column; it still closes with the loop,
                // since phase gains one full turn.
                const double mx = (x + rx) / 2 + std::sin(phase + i) * w * 0.02, my = (y + ry) / 2;
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, mx, my - h * 0.03, mx, my + h * 0.03, rx, ry);
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, (x + dx) / 2 + w * 0.03, (y + dy) / 2, (x + dx) / 2 - w * 0.03, (y + dy) / 2, dx,
                               dy);
                cairo_stroke(cr);
            }
    }
}

}  // namespace

void AddEffectSheets(engine::art::ArtLibrary& library) {
    // A frame is stretched across the tank's width: never drawn smaller than painted.
    auto& sheet = library.BeginSheet("Effects/Caustics").WithoutMipmaps();
    for (const engine::SpriteRef& ref : CausticFrames()) {
        // Skips the eight characters of "caustic_": "caustic_07" leaves "07", read as decimal 7.
        const int frame = std::stoi(ref.name.substr(8));
        sheet.Add(ref.name, 128, 128, [frame](cairo_t* cr, double w, double h) { CausticFrame(cr, w, h, frame); });
    }
}

std::vector<engine::SpriteRef> CausticFrames() {
    std::vector<engine::SpriteRef> frames;
    for (int i = 0; i < kCausticFrames; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "caustic_%02d", i);
        frames.push_back({"Effects/Caustics", name});
    }
    return frames;
}

std::shared_ptr<engine::Texture2D> MakeNoiseTexture() {
    auto tex = Paint(256, 256, [](cairo_t* cr, double w, double h) {
        cairo_surface_t* s = cairo_get_target(cr);
        // The pixels are written directly, past cairo's drawing calls, so cairo must flush first
        // and be told afterwards with mark_dirty.
        cairo_surface_flush(s);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < static_cast<int>(h); ++y)
            for (int x = 0; x < static_cast<int>(w); ++x) {
                auto channel = [&](int seed) {
                    const double u = x / w, v = y / h;
                    // Each period equals the number of cells across the texture, so both layers
                    // meet at opposite edges. The weights add up to 1, which keeps n between 0 and
                    // 1.
                    const double n = 0.65 * Noise(u * 8, v * 8, 8, seed) + 0.35 * Noise(u * 16, v * 16, 16, seed + 1);
                    return static_cast<std::uint32_t>(std::lround(std::clamp(n, 0.0, 1.0) * 255));
                };
                // Full alpha makes the premultiplied colour equal to the plain one, so the noise
                // values are stored unchanged.
                reinterpret_cast<std::uint32_t*>(data + y * stride)[x] =
                    0xFF000000u | (channel(11) << 16) | (channel(23) << 8) | 0x80u;
            }
        cairo_surface_mark_dirty(s);
    });
    tex->repeat = true;
    return tex;
}

std::shared_ptr<engine::Texture2D> MakeScratchBrush(int size) {
    return Paint(size, size, [](cairo_t* cr, double w, double h) {
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_paint(cr);
        // DEST_OUT keeps what is there times one minus the source's alpha, so the gradient's
        // opaque part erases the white. At size 96 the clear disc reaches 33.6 pixels from the
        // centre and the rim ends at 48.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
        cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.7, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    });
}

std::shared_ptr<engine::Texture2D> MakeFadeColorTexture() {
    return Paint(128, 1, [](cairo_t* cr, double w, double) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.75, 1.0, 1.0);
        cairo_pattern_add_color_stop_rgb(p, 0.4, 0.55, 0.85, 1.0);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.25, 0.45, 0.7);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    });
}

std::shared_ptr<engine::Texture2D> MakeScratchCover(int width, int height) {
    return Paint(width, height, [](cairo_t* cr, double w, double h) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.78, 0.80, 0.84);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.93, 0.94, 0.96);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.70, 0.73, 0.78);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        // Fine frosting: small light and dark flecks.
        for (int i = 0; i < 1500; ++i) {
            // The fleck positions are shares of the cover's size and their count is fixed, so a
            // smaller cover looks more densely frosted.
            const double x = Hash(i, 1, 41) * w, y = Hash(i, 2, 41) * h, light = Hash(i, 3, 41);
            cairo_set_source_rgba(cr, light, light, light, 0.18);
            cairo_arc(cr, x, y, 1 + 2 * Hash(i, 4, 41), 0, 2 * kPi);
            cairo_fill(cr);
        }
    });
}

}  // namespace SolitaireMarlune::art

/*
 * Supplies the paths, colour sources and finished shapes that sprite painters combine on a cairo
 * context. RoundedRect, Ellipse and PaintStar only add to the current path, and SetColor and
 * VerticalGradient only set the source, so the caller fills or strokes. SoftShadow, ButtonBody and
 * CenteredText draw directly and expect no pending path, since it would be drawn along with
 * theirs. The font face is the only state shared between calls.
 */
#include "engine/art/ArtPaint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/platform/Log.h"

namespace engine::art {
namespace {
constexpr double kPi = 3.14159265358979323846;

// The bold DejaVu face, opened once through FreeType so that painting never
// depends on the system's font configuration; kept for the run.
cairo_font_face_t* BoldFace() {
    // The static initialiser runs once even when several threads paint their first text together.
    // A failure is kept as well, so it is logged once. The FreeType objects are static because the
    // cairo face goes on using them.
    static cairo_font_face_t* face = []() -> cairo_font_face_t* {
        static FT_Library library = nullptr;
        static FT_Face ftFace = nullptr;
        const char* const paths[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                     "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"};
        for (const char* path : paths) {
            if (!std::filesystem::exists(path)) continue;
            if (!library && FT_Init_FreeType(&library) != 0) break;
            if (FT_New_Face(library, path, 0, &ftFace) == 0) return cairo_ft_font_face_create_for_ft_face(ftFace, 0);
        }
        Log::Error("DejaVu Sans Bold not found (package fonts-dejavu-core): sprite texts use cairo's default font");
        return nullptr;
    }();
    return face;
}
}  // namespace

// 0x3A7BD5 gives 58, 123 and 213 over 255, about 0.23, 0.48 and 0.84.
Rgb Hex(unsigned rgb) { return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0}; }

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The path survives cairo_restore but the scaling does not, so a later stroke has an even width.
// Neither radius may be 0, which cairo rejects as a matrix.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius of 30 on a 100 × 20 box becomes 10, a pill; a negative one gives square corners.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    cairo_new_sub_path(cr);
    // Cairo joins each arc to the end of the previous one, which draws the straight edges.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern by now.
    cairo_pattern_destroy(p);
}

void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha) {
    const int layers = 12;
    for (int i = 0; i < layers; ++i) {
        // Layers shrink from the full spread to a twelfth of it, so they overlap most near the
        // shape. At alpha 0.35 the twelve build up to about 0.30. The inside is filled too, so the
        // shadow goes under its shape.
        double k = spread * (1.0 - static_cast<double>(i) / layers);
        RoundedRect(cr, x - k, y - k, w + 2 * k, h + 2 * k, r + k);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha / layers);
        cairo_fill(cr);
    }
}

void ButtonBody(cairo_t* cr, double w, double h, double radius, Rgb color) {
    const double m = 4;  // margin for the shadow and antialiasing
    const double lip = std::max(6.0, h * 0.08);
    SoftShadow(cr, m + 2, m + 4, w - 2 * m - 4, h - 2 * m - 4, radius, 3, 0.35);
    // This darker copy sits lower by the lip; the face drawn next covers all but its bottom edge.
    RoundedRect(cr, m, m + lip, w - 2 * m, h - 2 * m - lip, radius);
    SetColor(cr, Mix(color, Rgb{0, 0, 0}, 0.38));
    cairo_fill(cr);
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m - lip, radius);
    VerticalGradient(cr, m, h - m - lip, Mix(color, Rgb{1, 1, 1}, 0.28), color);
    cairo_fill_preserve(cr);
    SetColor(cr, Mix(color, Rgb{0, 0, 0}, 0.25));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Gloss over the upper half.
    RoundedRect(cr, m + radius * 0.35, m + 4, w - 2 * m - radius * 0.7, (h - 2 * m - lip) * 0.42, radius * 0.7);
    VerticalGradient(cr, m + 4, m + (h - 2 * m - lip) * 0.45, Rgb{1, 1, 1}, Rgb{1, 1, 1}, 0.28);
    cairo_fill(cr);
}

void CenteredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb color, double alpha) {
    if (cairo_font_face_t* face = BoldFace()) cairo_set_font_face(cr, face);
    else cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Bearings lead from the text origin to the ink: with width 20 and x bearing 2, centring on 50
    // starts at 38 and inks 40 to 60.
    cairo_move_to(cr, cx - (ext.width / 2 + ext.x_bearing), cy - (ext.height / 2 + ext.y_bearing));
    SetColor(cr, color, alpha);
    cairo_show_text(cr, text.c_str());
    // Drops the current point left after the text, which a following arc would be joined to.
    cairo_new_path(cr);
}

void PaintStar(cairo_t* cr, double cx, double cy, double outer, double inner) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting at the top, alternate between outer and inner
        // radius.
        double a = -kPi / 2 + i * kPi / 5;
        double r = (i % 2) ? inner : outer;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

}  // namespace engine::art

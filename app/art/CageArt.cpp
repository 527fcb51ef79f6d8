// The pictures of the caged fish's cage: its back bars (behind the fish), its front bars
// with the padlock, the net that is drawn over the fish and fades when the cage opens,
// and the key that flies into the lock.
#include <cmath>

#include "app/art/GameArt.h"
#include "app/art/GamePaint.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The dome outline of the cage: a half circle on two straight sides, on a base.
void DomePath(cairo_t* cr, double w, double h, double inset) {
    const double left = w * 0.1 + inset, right = w * 0.9 - inset, top = h * 0.08 + inset, base = h * 0.86;
    const double r = (right - left) / 2;
    cairo_move_to(cr, left, base);
    cairo_line_to(cr, left, top + r);
    cairo_arc(cr, left + r, top + r, r, kPi, 2 * kPi);
    cairo_line_to(cr, right, base);
}

void PaintBars(cairo_t* cr, double w, double h, double alpha, double width) {
    const double left = w * 0.1, right = w * 0.9, top = h * 0.08, base = h * 0.86;
    const double r = (right - left) / 2, cx = left + r, cy = top + r;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i <= 6; ++i) {
        const double x = left + (right - left) * i / 6;
        const double dx = x - cx;
        const double y = cy - std::sqrt(std::max(0.0, r * r - dx * dx));
        cairo_move_to(cr, x, base);
        cairo_line_to(cr, x, i == 0 || i == 6 ? cy : y);
    }
    cairo_set_source_rgba(cr, 0.95, 0.78, 0.35, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void PaintCageBack(cairo_t* cr, double w, double h) {
    // A soft glass glow inside, and the far bars in a darker gold.
    DomePath(cr, w, h, 0);
    cairo_close_path(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h * 0.5, 4, w / 2, h * 0.5, w * 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.75, 0.95, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.3, 0.6, 0.85, 0.12);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    PaintBars(cr, w, h, 0.55, w * 0.025);
}

void PaintCageFront(cairo_t* cr, double w, double h) {
    PaintBars(cr, w, h, 1, w * 0.035);
    // The rim of the dome and the base plate.
    DomePath(cr, w, h, 0);
    SetColor(cr, Hex(palette::kGoldDark));
    cairo_set_line_width(cr, w * 0.05);
    cairo_stroke(cr);
    RoundedRect(cr, w * 0.04, h * 0.84, w * 0.92, h * 0.1, h * 0.04);
    SetColor(cr, Hex(palette::kGold));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(palette::kGoldDark));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // A ring on top.
    cairo_arc(cr, w / 2, h * 0.06, w * 0.05, 0, 2 * kPi);
    SetColor(cr, Hex(palette::kGoldDark));
    cairo_set_line_width(cr, w * 0.025);
    cairo_stroke(cr);
    // The padlock on the front bars.
    const double lx = w / 2, ly = h * 0.66, lw = w * 0.2, lh = h * 0.15;
    cairo_arc(cr, lx, ly - lh * 0.45, lw * 0.32, kPi, 2 * kPi);
    cairo_set_source_rgba(cr, 0.55, 0.58, 0.62, 1);
    cairo_set_line_width(cr, w * 0.025);
    cairo_stroke(cr);
    RoundedRect(cr, lx - lw / 2, ly - lh * 0.45, lw, lh, lw * 0.18);
    SetColor(cr, Hex(palette::kOrange));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x9A4E0C));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, lx, ly + lh * 0.02, lw * 0.1, 0, 2 * kPi);
    SetColor(cr, Hex(0x5A2A05));
    cairo_fill(cr);
}

void PaintNet(cairo_t* cr, double w, double h) {
    // A diamond mesh clipped to the dome.
    DomePath(cr, w, h, w * 0.02);
    cairo_close_path(cr);
    cairo_clip(cr);
    const double step = w * 0.09;
    for (double d = -h; d < w + h; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_set_line_width(cr, w * 0.007);
    cairo_stroke(cr);
    cairo_reset_clip(cr);
}

}  // namespace

void AddCageSheets(ArtLibrary& library) {
    library.BeginSheet("Fish/Cage")
        .Add("cage_back", 256, 256, PaintCageBack)
        .Add("cage_front", 256, 256, PaintCageFront)
        .Add("cage_net", 256, 256, PaintNet)
        .Add("cage_key", 128, 128, PaintKey);
}

}  // namespace SolitaireMarlune::art

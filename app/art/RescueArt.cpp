// The pictures of the card-table panels: the magic wand, the video mark, the helper
// fish of the rescue panel and the wand's sparkle.
#include <cmath>

#include "app/art/GameArt.h"
#include "app/art/GamePaint.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {
namespace {

// Paints four pictures for the rescue sheet, each with a plain function that takes the context and
// the picture's size and can be registered directly as a painter. Positions are fractions of that
// size, and shapes are laid from back to front. Colour, line width and line cap stay on the
// context between steps, so a later stroke may rely on what an earlier one set. AddRescueSheets
// binds the functions to names and pixel sizes.
constexpr double kPi = 3.14159265358979323846;

void PaintWand(cairo_t* cr, double w, double h) {
    // A dark stick with a gold tip, crossing the picture, and a star at its end.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.2, h * 0.82);
    cairo_line_to(cr, w * 0.62, h * 0.4);
    SetColor(cr, Hex(0x3B2A4A));
    cairo_set_line_width(cr, w * 0.1);
    cairo_stroke(cr);
    // This short piece lies on the same diagonal as the stick and keeps its width and round cap,
    // so it covers the stick's lower end exactly, about a quarter of its length.
    cairo_move_to(cr, w * 0.2, h * 0.82);
    cairo_line_to(cr, w * 0.3, h * 0.72);
    SetColor(cr, Hex(palette::kGold));
    cairo_stroke(cr);
    PaintStar(cr, w * 0.68, h * 0.33, w * 0.24, w * 0.1);
    SetColor(cr, Hex(palette::kGold));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(palette::kGoldDark));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The first element names std::tuple so that the list's type can be deduced and the bare
    // braces after it converted. The values are fractions of the picture: at 128 pixels the first
    // star has an outer radius of 12.8 and an inner one of 5.12.
    for (auto [x, y, r] : {std::tuple{0.3, 0.25, 0.05}, {0.88, 0.6, 0.04}, {0.45, 0.12, 0.03}}) {
        PaintStar(cr, w * x, h * y, w * r * 2, w * r * 0.8);
        SetColor(cr, Rgb{1, 1, 1});
        cairo_fill(cr);
    }
}

void PaintVideo(cairo_t* cr, double w, double h) {
    RoundedRect(cr, w * 0.1, h * 0.22, w * 0.8, h * 0.56, w * 0.12);
    SetColor(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    // The triangle's corners average to 0.5 in both directions, so its centre of mass sits in the
    // middle of the screen shape although its box leans to the right.
    cairo_move_to(cr, w * 0.42, h * 0.36);
    cairo_line_to(cr, w * 0.66, h * 0.5);
    cairo_line_to(cr, w * 0.42, h * 0.64);
    cairo_close_path(cr);
    SetColor(cr, Hex(palette::kGreen));
    cairo_fill(cr);
}

// A round orange helper fish looking up with a worried smile.
void PaintHelperFish(cairo_t* cr, double w, double h) {
    // The centre is left of the middle because the tail needs the space on the right, where it
    // reaches 0.96 of the width.
    const double cx = w * 0.46, cy = h * 0.52;
    // The tail starts at 0.3 of the width from the centre while the body reaches 0.36, so the body
    // painted next covers the joint.
    cairo_move_to(cr, cx + w * 0.3, cy);
    cairo_line_to(cr, cx + w * 0.5, cy - h * 0.2);
    cairo_curve_to(cr, cx + w * 0.44, cy, cx + w * 0.44, cy, cx + w * 0.5, cy + h * 0.2);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xE8742A));
    cairo_fill(cr);
    Ellipse(cr, cx, cy, w * 0.36, h * 0.3);
    VerticalGradient(cr, cy - h * 0.3, cy + h * 0.3, Hex(0xFFB347), Hex(0xF07F26));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xB85512));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // White stripes.
    for (double dx : {-0.05, 0.16}) {
        Ellipse(cr, cx + w * dx, cy, w * 0.045, h * 0.27);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
    }
    // Fin, eye and mouth.
    Ellipse(cr, cx + w * 0.02, cy + h * 0.13, w * 0.1, h * 0.06);
    SetColor(cr, Hex(0xE8742A));
    cairo_fill(cr);
    cairo_arc(cr, cx - w * 0.18, cy - h * 0.07, w * 0.075, 0, 2 * kPi);
    SetColor(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    // The pupil is shifted up and to the left of the white, and the glint below is shifted further
    // the same way. That gives the fish its upward look.
    cairo_arc(cr, cx - w * 0.19, cy - h * 0.09, w * 0.04, 0, 2 * kPi);
    SetColor(cr, Hex(palette::kInk));
    cairo_fill(cr);
    cairo_arc(cr, cx - w * 0.2, cy - h * 0.1, w * 0.012, 0, 2 * kPi);
    SetColor(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    // The control points are higher than both ends, so the mouth arches up in the middle.
    cairo_move_to(cr, cx - w * 0.3, cy + h * 0.1);
    cairo_curve_to(cr, cx - w * 0.26, cy + h * 0.06, cx - w * 0.22, cy + h * 0.06, cx - w * 0.19, cy + h * 0.1);
    SetColor(cr, Hex(0x7A2E0E));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A bubble rising.
    cairo_arc(cr, cx - w * 0.36, cy - h * 0.3, w * 0.05, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void PaintSparkle(cairo_t* cr, double w, double h) {
    // The last stop is fully transparent and a cairo gradient holds its last colour beyond its
    // outer circle, so painting the whole surface leaves the corners clear.
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h / 2, 2, w / 2, h / 2, w / 2);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.97, 0.75, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 0.85, 0.35, 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.3, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    // The context holds its own reference to the source, so this drops just the one taken at
    // creation.
    cairo_pattern_destroy(glow);
    PaintStar(cr, w / 2, h / 2, w * 0.42, w * 0.08);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
}

}  // namespace

void AddRescueSheets(ArtLibrary& library) {
    library.BeginSheet("UI_New/Rescue")
        .Add("icon_wand", 128, 128, PaintWand)
        .Add("icon_video", 128, 128, PaintVideo)
        .Add("char_uifish", 320, 240, PaintHelperFish)
        .Add("sparkle", 160, 160, PaintSparkle);
}

}  // namespace SolitaireMarlune::art

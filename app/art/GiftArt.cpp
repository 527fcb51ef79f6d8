// The gift box that falls from a fed fish ("UI_New/FishBox", sprite "giftbox") and the
// fish-bowl pictures of the tanks a gift box can hold ("UI_New/FishBowl_01", sprites
// "Img_fishbowl01" to "Img_fishbowl06", each bowl's water and sand in its tank's tint).
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "app/art/GameArt.h"
#include "app/art/GamePaint.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {
namespace {

constexpr double kPi = 3.14159265358979323846;

void Outline(cairo_t* cr, Rgb fill, double width) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    SetColor(cr, Mix(fill, Hex(0x10202C), 0.6));
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A wrapped box: a coral body and lid with a golden ribbon cross and a bow on top.
void GiftBox(cairo_t* cr, double w, double h) {
    const double s = std::min(w, h);
    const double bx = s * 0.14, bw = s * 0.72, top = s * 0.42, bh = s * 0.5;
    SoftShadow(cr, bx, top + bh - s * 0.02, bw, s * 0.06, s * 0.03, s * 0.04, 0.25);
    const Rgb body = Hex(palette::kCoral), ribbon = Hex(palette::kGold);
    RoundedRect(cr, bx, top, bw, bh, s * 0.05);
    Outline(cr, body, s * 0.02);
    // The lid, a little wider than the body.
    RoundedRect(cr, bx - s * 0.04, top - s * 0.12, bw + s * 0.08, s * 0.15, s * 0.04);
    Outline(cr, Mix(body, Hex(0xFFFFFF), 0.15), s * 0.02);
    // Ribbons down the middle of the lid and the body.
    cairo_rectangle(cr, s * 0.44, top - s * 0.12, s * 0.12, bh + s * 0.12);
    Outline(cr, ribbon, s * 0.012);
    // The bow: two loops and a knot.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, s * 0.5 + side * s * 0.11, top - s * 0.2);
        cairo_scale(cr, 1, 0.62);
        cairo_arc(cr, 0, 0, s * 0.11, 0, 2 * kPi);
        cairo_restore(cr);
        Outline(cr, ribbon, s * 0.014);
    }
    Ellipse(cr, s * 0.5, top - s * 0.19, s * 0.055, s * 0.05);
    Outline(cr, Mix(ribbon, Hex(palette::kGoldDark), 0.4), s * 0.012);
    // A shine on the body's upper left.
    SetColor(cr, Hex(0xFFFFFF), 0.28);
    RoundedRect(cr, bx + s * 0.04, top + s * 0.05, s * 0.08, bh * 0.55, s * 0.03);
    cairo_fill(cr);
}

// A round fish bowl with water of the tank's tint, sand, a plant and a small fish.
void FishBowl(cairo_t* cr, double w, double h, int tank) {
    static const unsigned waters[] = {0x49B6E8, 0x3FAE8C, 0x3A6FB0, 0x6E5BD0, 0x2FA3B5, 0x24407A};
    const Rgb water = Hex(waters[(tank - 1 + 6) % 6]);
    const double s = std::min(w, h), cx = w / 2, cy = h * 0.54, r = s * 0.4;
    SoftShadow(cr, cx - r * 0.8, cy + r * 0.85, r * 1.6, s * 0.05, s * 0.03, s * 0.03, 0.25);
    // Glass.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColor(cr, Hex(0xE8F6FF), 0.55);
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x7FB9D8));
    cairo_set_line_width(cr, s * 0.025);
    cairo_stroke(cr);
    // Water below the rim, then sand.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r - s * 0.02, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, cy - r * 0.55, w, h);
    SetColor(cr, water, 0.85);
    cairo_fill(cr);
    Ellipse(cr, cx, cy + r * 1.05, r * 1.1, r * 0.4);
    SetColor(cr, Hex(0xF1D9A0));
    cairo_fill(cr);
    // A plant on the left and a fish on the right.
    cairo_move_to(cr, cx - r * 0.45, cy + r * 0.7);
    cairo_curve_to(cr, cx - r * 0.7, cy + r * 0.2, cx - r * 0.2, cy, cx - r * 0.45, cy - r * 0.35);
    SetColor(cr, Hex(palette::kGreen));
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
    Ellipse(cr, cx + r * 0.2, cy + r * 0.05, r * 0.24, r * 0.15);
    Outline(cr, Hex(palette::kOrange), s * 0.01);
    cairo_move_to(cr, cx + r * 0.42, cy + r * 0.05);
    cairo_line_to(cr, cx + r * 0.6, cy - r * 0.1);
    cairo_line_to(cr, cx + r * 0.6, cy + r * 0.2);
    cairo_close_path(cr);
    Outline(cr, Hex(palette::kOrange), s * 0.01);
    cairo_restore(cr);
    // The rim and a shine.
    Ellipse(cr, cx, cy - r * 0.78, r * 0.62, r * 0.12);
    SetColor(cr, Hex(0x7FB9D8));
    cairo_set_line_width(cr, s * 0.025);
    cairo_stroke(cr);
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.2, r * 0.45, kPi * 1.05, kPi * 1.4);
    SetColor(cr, Hex(0xFFFFFF), 0.7);
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
}

}  // namespace

void AddGiftSheets(engine::art::ArtLibrary& library) {
    library.BeginSheet("UI_New/FishBox").Add("giftbox", 256, 256, GiftBox);
    auto& bowls = library.BeginSheet("UI_New/FishBowl_01");
    for (int t = 1; t <= 6; ++t) {
        char name[32];
        std::snprintf(name, sizeof name, "Img_fishbowl%02d", t);
        bowls.Add(name, 200, 200, [t](cairo_t* cr, double w, double h) { FishBowl(cr, w, h, t); });
    }
}

}  // namespace SolitaireMarlune::art

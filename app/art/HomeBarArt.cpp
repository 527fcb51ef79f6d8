// The home function bars' art: the bottom bar's plate and button icons (tank list,
// fish, leaderboard, shop), the start button's three difficulty plates, the daily
// challenge and help icons of the top bar, and the notices (red dot, guide arrow).
#include <algorithm>
#include <cmath>

#include "app/art/GameArt.h"
#include "app/art/GamePaint.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Strokes the current path and clears it, so a shape to be both filled and outlined needs
// cairo_fill_preserve first. This differs from the helper of the same name in GiftArt.cpp, which
// also does the filling; both are local to their files.
void Outline(cairo_t* cr, double width, unsigned color = palette::kNavy) {
    SetColor(cr, Hex(color));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The bottom bar: a navy plate with rounded upper corners and a light rim.
void BottomPlate(cairo_t* cr, double w, double h) {
    // The radius is in pixels and does not follow w or h. The box must be at least 96 wide for the
    // two corners to fit side by side.
    const double r = 48;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, r);
    // From the left edge round to the top edge; the second arc turns from the top to the right
    // edge. The lower corners stay square.
    cairo_arc(cr, r, r, r, kPi, 1.5 * kPi);
    cairo_line_to(cr, w - r, 0);
    cairo_arc(cr, w - r, r, r, 1.5 * kPi, 2 * kPi);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    VerticalGradient(cr, 0, h, Hex(0x2A5A86), Hex(0x132B42), 0.94);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    // The path runs along the edge of the box, so half of this width falls outside it and 2 pixels
    // of rim show inside.
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The disc behind a bottom-bar icon.
void Slot(cairo_t* cr, double w, double h) {
    // The shadow is 3 pixels lower than the disc. At 150 × 150 it spans y 7 to 149 and the disc 6
    // to 144, so it shows below the disc and is covered at the top.
    Ellipse(cr, w / 2, h / 2 + 3, w / 2 - 4, h / 2 - 4);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    Ellipse(cr, w / 2, h / 2, w / 2 - 5, h / 2 - 6);
    VerticalGradient(cr, 0, h, Hex(0x5FB3F0), Hex(0x2B6FB3));
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A fish facing right, shared by the fish and tank icons. Here s is the size of the whole figure:
// it reaches from 0.46 s left of cx to 0.38 s right of it, plus the outline.
void FishShape(cairo_t* cr, double cx, double cy, double s, Rgb body) {
    // Tail, body, fin and eye.
    cairo_move_to(cr, cx - s * 0.28, cy);
    // The tail is painted before the body, whose left end at -0.3 s covers the tail's tip at -0.28
    // s.
    cairo_line_to(cr, cx - s * 0.46, cy - s * 0.18);
    cairo_line_to(cr, cx - s * 0.46, cy + s * 0.18);
    cairo_close_path(cr);
    SetColor(cr, Mix(body, Rgb{0, 0, 0}, 0.15));
    cairo_fill_preserve(cr);
    Outline(cr, s * 0.03);
    Ellipse(cr, cx + s * 0.04, cy, s * 0.34, s * 0.22);
    VerticalGradient(cr, cy - s * 0.22, cy + s * 0.22, Mix(body, Rgb{1, 1, 1}, 0.35), body);
    cairo_fill_preserve(cr);
    Outline(cr, s * 0.03);
    Ellipse(cr, cx + s * 0.2, cy - s * 0.05, s * 0.05, s * 0.05);
    SetColor(cr, Hex(palette::kNavy));
    cairo_fill(cr);
}

void FishIcon(cairo_t* cr, double w, double h) { FishShape(cr, w / 2, h / 2, std::min(w, h), Hex(palette::kOrange)); }

// A small glass tank with water and a fish.
void TankIcon(cairo_t* cr, double w, double h) {
    // Glass, water and base are measured from the left edge in units of s, but the fish is centred
    // on w / 2. They line up in a square box, such as the 128 × 128 this icon is registered with.
    const double s = std::min(w, h);
    RoundedRect(cr, s * 0.12, s * 0.2, s * 0.76, s * 0.62, s * 0.08);
    SetColor(cr, Hex(0xDFF4FF));
    cairo_fill_preserve(cr);
    Outline(cr, s * 0.04);
    RoundedRect(cr, s * 0.16, s * 0.34, s * 0.68, s * 0.44, s * 0.05);
    VerticalGradient(cr, s * 0.34, s * 0.78, Hex(0x6CC8F0), Hex(palette::kTeal));
    cairo_fill(cr);
    // At half size the fish stays inside the water: at 128 pixels it covers about x 35 to 88, and
    // the water 20 to 108.
    FishShape(cr, w / 2, s * 0.56, s * 0.5, Hex(palette::kGold));
    RoundedRect(cr, s * 0.08, s * 0.8, s * 0.84, s * 0.1, s * 0.04);
    SetColor(cr, Hex(0x8D6E63));
    cairo_fill_preserve(cr);
    Outline(cr, s * 0.03);
}

void TrophyIcon(cairo_t* cr, double w, double h) {
    const double s = std::min(w, h), cx = w / 2;
    // Handles.
    for (int side = 0; side < 2; ++side) {
        // The handles are full rings centred near the cup's sides. The cup is painted after them
        // and hides their inner parts, leaving two loops.
        const double x = side ? cx + s * 0.24 : cx - s * 0.24;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, s * 0.34, s * 0.11, 0, 2 * kPi);
        SetColor(cr, Hex(palette::kGoldDark));
        cairo_set_line_width(cr, s * 0.06);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx - s * 0.26, s * 0.16);
    cairo_line_to(cr, cx + s * 0.26, s * 0.16);
    cairo_curve_to(cr, cx + s * 0.26, s * 0.52, cx + s * 0.1, s * 0.6, cx, s * 0.6);
    cairo_curve_to(cr, cx - s * 0.1, s * 0.6, cx - s * 0.26, s * 0.52, cx - s * 0.26, s * 0.16);
    cairo_close_path(cr);
    VerticalGradient(cr, s * 0.16, s * 0.6, Hex(0xFFE082), Hex(palette::kGold));
    cairo_fill_preserve(cr);
    Outline(cr, s * 0.03, palette::kGoldDark);
    cairo_rectangle(cr, cx - s * 0.05, s * 0.6, s * 0.1, s * 0.14);
    SetColor(cr, Hex(palette::kGoldDark));
    cairo_fill(cr);
    // Starts 0.02 s above the stem's lower end, so no gap can show between stem and base.
    RoundedRect(cr, cx - s * 0.2, s * 0.72, s * 0.4, s * 0.12, s * 0.03);
    SetColor(cr, Hex(0x8D6E63));
    cairo_fill_preserve(cr);
    Outline(cr, s * 0.03);
    PaintStar(cr, cx, s * 0.34, s * 0.1, s * 0.045);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
}

// A shopping bag with a coin on it.
void ShopIcon(cairo_t* cr, double w, double h) {
    const double s = std::min(w, h), cx = w / 2;
    cairo_new_sub_path(cr);
    // Only the upper half of the circle is drawn. Its ends lie at 0.34 s, just under the bag's top
    // at 0.32 s, so the bag has to be painted after the handle.
    cairo_arc(cr, cx, s * 0.34, s * 0.14, kPi, 2 * kPi);
    SetColor(cr, Hex(palette::kNavy));
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
    RoundedRect(cr, cx - s * 0.3, s * 0.32, s * 0.6, s * 0.52, s * 0.07);
    VerticalGradient(cr, s * 0.32, s * 0.84, Hex(0xFF8A80), Hex(palette::kCoral));
    cairo_fill_preserve(cr);
    Outline(cr, s * 0.035);
    // PaintCoin begins with an arc and expects an empty path, which the stroke in Outline has just
    // left. In the 128-pixel icon the radius is 19.2, so the coin's ring gets its minimum width of
    // 1.5.
    PaintCoin(cr, cx, s * 0.59, s * 0.15);
}

void CalendarIcon(cairo_t* cr, double w, double h) {
    const double s = std::min(w, h);
    RoundedRect(cr, s * 0.14, s * 0.2, s * 0.72, s * 0.66, s * 0.08);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    Outline(cr, s * 0.04);
    // The coloured band repeats the page's top corners and covers the inner half of the outline
    // there, because it is painted later.
    RoundedRect(cr, s * 0.14, s * 0.2, s * 0.72, s * 0.2, s * 0.08);
    SetColor(cr, Hex(palette::kCoral));
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        RoundedRect(cr, s * (i ? 0.62 : 0.3), s * 0.12, s * 0.08, s * 0.16, s * 0.03);
        SetColor(cr, Hex(palette::kNavy));
        cairo_fill(cr);
    }
    // 0.63 s is the middle of the white area, which runs from 0.4 s under the band to 0.86 s.
    CenteredText(cr, "1", w / 2, s * 0.63, s * 0.34, Hex(palette::kNavy));
}

void HelpIcon(cairo_t* cr, double w, double h) {
    const double s = std::min(w, h);
    Ellipse(cr, w / 2, h / 2, s * 0.4, s * 0.4);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    CenteredText(cr, "?", w / 2, h / 2, s * 0.5, Hex(palette::kBlue));
}

// The start button's plate in one difficulty's colour.
Painter StartPlate(unsigned color) {
    // The colour is captured by value, so the painter stays valid after StartPlate has returned.
    // The corner radius of 44 is in pixels, whatever the plate's size.
    return [color](cairo_t* cr, double w, double h) { ButtonBody(cr, w, h, 44, Hex(color)); };
}

void RedDot(cairo_t* cr, double w, double h) {
    // The inset of 3 leaves room for the rim, which adds 2 pixels outwards: in the 48-pixel sprite
    // it ends 23 pixels from the centre, 1 short of the edge.
    Ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
    SetColor(cr, Hex(0xFF3B30));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// A bouncing guide arrow pointing down.
void GuideArrow(cairo_t* cr, double w, double h) {
    // Points are fractions of w and h separately, so the arrow stretches with its box. The margins
    // of 0.06 and 0.08 keep the outline's pointed corners inside at 96 × 120.
    cairo_move_to(cr, w * 0.35, h * 0.06);
    cairo_line_to(cr, w * 0.65, h * 0.06);
    cairo_line_to(cr, w * 0.65, h * 0.5);
    cairo_line_to(cr, w * 0.92, h * 0.5);
    cairo_line_to(cr, w * 0.5, h * 0.94);
    cairo_line_to(cr, w * 0.08, h * 0.5);
    cairo_line_to(cr, w * 0.35, h * 0.5);
    cairo_close_path(cr);
    VerticalGradient(cr, 0, h, Hex(0xFFE082), Hex(palette::kGold));
    cairo_fill_preserve(cr);
    Outline(cr, 4, palette::kGoldDark);
}

void Plus(cairo_t* cr, double w, double h) {
    Ellipse(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2);
    SetColor(cr, Hex(palette::kGreen));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 2; ++i) {
        // The first pass draws the horizontal bar and the second the vertical one, both centred:
        // 0.24 + 0.52 / 2 = 0.5. At 56 pixels a bar is 6.7 thick, just enough for corners of
        // radius 3.
        RoundedRect(cr, i ? w * 0.44 : w * 0.24, i ? h * 0.24 : h * 0.44, i ? w * 0.12 : w * 0.52,
                    i ? h * 0.52 : h * 0.12, 3);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
    }
}

}  // namespace

// Painters are handed over here with their sprite sizes, not run. The picture icons are given
// square boxes because several of them mix offsets from the left edge with w / 2.
void AddHomeBarSheets(ArtLibrary& library) {
    library.BeginSheet("UI/HomeBar")
        .Add("bottom_plate", 160, 160, BottomPlate, {60, 60, 60, 20})
        .Add("slot", 150, 150, Slot)
        .Add("icon_fish", 128, 128, FishIcon)
        .Add("icon_fishtank", 128, 128, TankIcon)
        .Add("icon_trophy", 128, 128, TrophyIcon)
        .Add("icon_shop", 128, 128, ShopIcon)
        .Add("icon_calendar", 128, 128, CalendarIcon)
        .Add("icon_help", 96, 96, HelpIcon)
        .Add("start_normal", 300, 150, StartPlate(palette::kGreen), {56, 56, 56, 56})
        .Add("start_hard", 300, 150, StartPlate(palette::kOrange), {56, 56, 56, 56})
        .Add("start_superhard", 300, 150, StartPlate(palette::kPurple), {56, 56, 56, 56})
        .Add("red_dot", 48, 48, RedDot)
        .Add("guide_arrow", 96, 120, GuideArrow)
        .Add("plus", 56, 56, Plus);
}

}  // namespace SolitaireMarlune::art

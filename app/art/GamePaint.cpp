/*
 * Draws the game's suit symbols and icon pictures as Cairo vector paths, laid out in fractions of
 * a size so they scale with it. FillSuit has SuitPath append an outline, then colours and fills
 * it, while the icon painters build and consume their own paths, taking the shorter side of the
 * box as their unit. They share nothing but the caller's cairo_t: apart from PaintKey, they leave
 * the source and line settings they change in place on return. Call them with an empty path,
 * because an outline left pending would be painted along with the first shape.
 */
#include "app/art/GamePaint.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace SolitaireMarlune::art {
namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// Only appends to the current path and paints nothing, so the caller picks the source and whether
// to fill, stroke or clip. The outlines are written in a unit square from -0.5 to 0.5, with y
// pointing down.
void SuitPath(cairo_t* cr, int suit, double cx, double cy, double s) {
    // Maps unit coordinates to pixels: with cx = 100 and s = 40, x = -0.5 becomes 80 and x = 0.5
    // becomes 120. Scaling the points instead of the context leaves the caller's transform and
    // line width alone.
    auto P = [&](double x, double y) { return std::pair{cx + x * s, cy + y * s}; };
    auto move = [&](double x, double y) {
        auto [a, b] = P(x, y);
        cairo_move_to(cr, a, b);
    };
    auto curve = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
        auto [a1, b1] = P(x1, y1);
        auto [a2, b2] = P(x2, y2);
        auto [a3, b3] = P(x3, y3);
        cairo_curve_to(cr, a1, b1, a2, b2, a3, b3);
    };
    auto line = [&](double x, double y) {
        auto [a, b] = P(x, y);
        cairo_line_to(cr, a, b);
    };
    cairo_new_sub_path(cr);
    // Only the two low bits count, so each integer selects one of the four cases: 5 draws a heart,
    // as 1 does. SuitColor looks at the lowest bit, so shape and colour still agree for such
    // values.
    switch (suit & 3) {
        case 1:  // heart
            // Starts at the bottom tip and goes round by the left lobe. The notch between the
            // lobes is at -0.28 and their tops at -0.46, so the heart spans 0.9 of the size.
            move(0, 0.44);
            curve(-0.15, 0.3, -0.5, 0.1, -0.5, -0.14);
            curve(-0.5, -0.36, -0.33, -0.46, -0.22, -0.46);
            curve(-0.1, -0.46, -0.02, -0.39, 0, -0.28);
            curve(0.02, -0.39, 0.1, -0.46, 0.22, -0.46);
            curve(0.33, -0.46, 0.5, -0.36, 0.5, -0.14);
            curve(0.5, 0.1, 0.15, 0.3, 0, 0.44);
            break;
        case 3:  // diamond
            move(0, -0.5);
            curve(0.13, -0.3, 0.26, -0.14, 0.38, 0);
            curve(0.26, 0.14, 0.13, 0.3, 0, 0.5);
            curve(-0.13, 0.3, -0.26, 0.14, -0.38, 0);
            curve(-0.26, -0.14, -0.13, -0.3, 0, -0.5);
            break;
        case 0:  // spade
            move(0, -0.5);
            curve(0.15, -0.33, 0.5, -0.14, 0.5, 0.07);
            curve(0.5, 0.27, 0.34, 0.35, 0.22, 0.35);
            curve(0.13, 0.35, 0.06, 0.3, 0.03, 0.22);
            curve(0.05, 0.35, 0.1, 0.44, 0.19, 0.5);
            line(-0.19, 0.5);
            curve(-0.1, 0.44, -0.05, 0.35, -0.03, 0.22);
            curve(-0.06, 0.3, -0.13, 0.35, -0.22, 0.35);
            curve(-0.34, 0.35, -0.5, 0.27, -0.5, 0.07);
            curve(-0.5, -0.14, -0.15, -0.33, 0, -0.5);
            break;
        case 2: {  // club: three leaves, a centre and a stem, all clockwise so they unite
            for (auto [x, y] : {std::pair{0.0, -0.26}, {-0.25, 0.06}, {0.25, 0.06}, {0.0, 0.0}}) {
                // The disc at the origin plugs the gap between the three leaves and can be
                // smaller. The exact comparison with 0 works because these are the literals from
                // the list, not computed values.
                double r = (x == 0 && y == 0) ? 0.14 : 0.22;
                auto [a, b] = P(x, y);
                // Without a new sub-path, cairo_arc would draw a straight line from the previous
                // circle to the start of this one.
                cairo_new_sub_path(cr);
                cairo_arc(cr, a, b, r * s, 0, 2 * kPi);
                cairo_close_path(cr);
            }
            cairo_new_sub_path(cr);
            move(0, 0.08);
            curve(0.04, 0.3, 0.1, 0.43, 0.2, 0.5);
            line(-0.2, 0.5);
            curve(-0.1, 0.43, -0.04, 0.3, 0, 0.08);
            break;
        }
    }
    // Closes the outline begun last. For the club that is the stem, since each circle was closed
    // inside the loop.
    cairo_close_path(cr);
}

// Odd suits (heart 1, diamond 3) are red and even ones (spade 0, club 2) ink.
Rgb SuitColor(int suit) { return Hex((suit & 1) ? palette::kRed : palette::kInk); }

void FillSuit(cairo_t* cr, int suit, double cx, double cy, double size, Rgb color) {
    SuitPath(cr, suit, cx, cy, size);
    SetColor(cr, color);
    cairo_fill(cr);
}

// The dark disc sits 0.08 r lower than the face, so its lower edge shows as the coin's thickness.
// The drawing therefore reaches 1.08 r below cy, and a caller has to leave room for that.
void PaintCoin(cairo_t* cr, double cx, double cy, double r) {
    const Rgb gold = Hex(palette::kGold), dark = Hex(palette::kGoldDark);
    cairo_arc(cr, cx, cy + r * 0.08, r, 0, 2 * kPi);
    SetColor(cr, dark);
    cairo_fill(cr);
    // The inner circle of the gradient is moved up and to the left, which puts the highlight there
    // and lets the gold deepen towards the rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.93, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 1, gold.r, gold.g, gold.b);
    cairo_arc(cr, cx, cy, r * 0.96, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only the one made by
    // the create call. Leaving it out would leak a pattern for each coin painted.
    cairo_pattern_destroy(p);
    cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * kPi);
    SetColor(cr, dark, 0.55);
    // The floor of 1.5 pixels keeps the ring visible on small coins: r = 10 would give 0.7, while
    // r = 40 gives 2.8.
    cairo_set_line_width(cr, std::max(1.5, r * 0.07));
    cairo_stroke(cr);
    PaintStar(cr, cx, cy, r * 0.48, r * 0.2);
    SetColor(cr, dark, 0.85);
    cairo_fill(cr);
}

// The key is laid out along the x axis around the origin, then turned so that the shaft points to
// the upper right, the ring to the lower left and the teeth to the lower right. The save and
// restore pair keeps the turn and the round caps from reaching later drawing.
void PaintKey(cairo_t* cr, double w, double h) {
    const Rgb gold = Hex(palette::kGold), dark = Hex(palette::kGoldDark);
    const double s = std::min(w, h);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -kPi / 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The same strokes are made twice, wide then narrow. The widths 0.17 s and 0.11 s leave a dark
    // rim of 0.03 s on either side, and finishing the whole dark pass first keeps rims from
    // crossing the gold where parts meet.
    for (int pass = 0; pass < 2; ++pass) {
        // pass 0: dark outline; pass 1: gold body
        SetColor(cr, pass ? gold : dark);
        double lw = s * (pass ? 0.11 : 0.17);
        cairo_set_line_width(cr, lw);
        cairo_arc(cr, -s * 0.22, 0, s * 0.17, 0, 2 * kPi);
        cairo_stroke(cr);
        // The shaft starts where the ring's centre line ends: -0.22 + 0.17 = -0.05.
        cairo_move_to(cr, -s * 0.05, 0);
        cairo_line_to(cr, s * 0.4, 0);
        cairo_move_to(cr, s * 0.3, 0);
        cairo_line_to(cr, s * 0.3, s * 0.13);
        cairo_move_to(cr, s * 0.17, 0);
        cairo_line_to(cr, s * 0.17, s * 0.1);
        cairo_stroke(cr);
    }
    cairo_arc(cr, -s * 0.26, -s * 0.05, s * 0.05, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
}

void PaintFishFood(cairo_t* cr, double w, double h) {
    const double s = std::min(w, h);
    // In a 100 × 100 box the body covers x 24 to 76 and y 28 to 90. The lid starts 12 pixels
    // higher and overlaps the body's top by 3, hiding the seam.
    const double x = w / 2 - s * 0.26, y = h / 2 - s * 0.22, bw = s * 0.52, bh = s * 0.62;
    // Shaker body
    RoundedRect(cr, x, y, bw, bh, s * 0.08);
    VerticalGradient(cr, y, y + bh, Hex(0x4FC3D9), Hex(palette::kTeal));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x0F5E6B));
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    // Lid
    RoundedRect(cr, x - s * 0.03, y - s * 0.12, bw + s * 0.06, s * 0.15, s * 0.05);
    VerticalGradient(cr, y - s * 0.12, y + s * 0.03, Hex(0xFF8A65), Hex(palette::kCoral));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x9E2B2F));
    cairo_stroke(cr);
    // Label with a small fish
    RoundedRect(cr, x + s * 0.06, y + bh * 0.3, bw - s * 0.12, bh * 0.42, s * 0.04);
    SetColor(cr, Hex(palette::kCream));
    cairo_fill(cr);
    // 0.51 is the middle of the label, which starts at 0.3 of the body's height and is 0.42 high.
    const double fx = w / 2, fy = y + bh * 0.51, fr = s * 0.1;
    cairo_save(cr);
    cairo_translate(cr, fx - fr * 0.2, fy);
    cairo_scale(cr, 1, 0.62);
    cairo_arc(cr, 0, 0, fr, 0, 2 * kPi);
    // Cairo stores path points already transformed, so the flattened circle survives this restore
    // and the tail joins the same path. Both wind clockwise, so their overlap is filled, not cut
    // out.
    cairo_restore(cr);
    cairo_move_to(cr, fx + fr * 0.6, fy);
    cairo_line_to(cr, fx + fr * 1.3, fy - fr * 0.55);
    cairo_line_to(cr, fx + fr * 1.3, fy + fr * 0.55);
    cairo_close_path(cr);
    SetColor(cr, Hex(palette::kOrange));
    cairo_fill(cr);
    // Pellets
    for (auto [px, py] : {std::pair{0.2, 0.12}, {0.3, 0.05}, {0.78, 0.1}, {0.7, 0.03}}) {
        cairo_arc(cr, w * px, h * py + s * 0.04, s * 0.035, 0, 2 * kPi);
        SetColor(cr, Hex(0xB5651D));
        cairo_fill(cr);
    }
}

void PaintHint(cairo_t* cr, double w, double h) {
    const double s = std::min(w, h), cx = w / 2, cy = h * 0.42;
    // Rays
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, s * 0.045);
    SetColor(cr, Hex(palette::kGold), 0.9);
    for (int i = -2; i <= 2; ++i) {
        // The five rays fan out 36 degrees apart around straight up, from -162 to -18 degrees.
        double a = -kPi / 2 + i * kPi / 5;
        cairo_move_to(cr, cx + std::cos(a) * s * 0.34, cy + std::sin(a) * s * 0.34);
        cairo_line_to(cr, cx + std::cos(a) * s * 0.45, cy + std::sin(a) * s * 0.45);
    }
    cairo_stroke(cr);
    // Bulb
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - s * 0.08, cy - s * 0.1, s * 0.03, cx, cy, s * 0.27);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.78, 0.2);
    // Runs from the lower left over the top to the lower right, leaving the bottom quarter open.
    // The next two lines narrow that opening into the neck.
    cairo_arc(cr, cx, cy, s * 0.25, 0.75 * kPi, 2.25 * kPi);
    cairo_line_to(cr, cx + s * 0.11, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.11, cy + s * 0.3);
    cairo_close_path(cr);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, Hex(palette::kGoldDark));
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    // Screw base
    RoundedRect(cr, cx - s * 0.12, cy + s * 0.31, s * 0.24, s * 0.14, s * 0.04);
    VerticalGradient(cr, cy + s * 0.31, cy + s * 0.45, Hex(0xCFD8DC), Hex(0x78909C));
    cairo_fill(cr);
    SetColor(cr, Hex(0x546E7A));
    cairo_set_line_width(cr, s * 0.02);
    cairo_move_to(cr, cx - s * 0.11, cy + s * 0.36);
    cairo_line_to(cr, cx + s * 0.11, cy + s * 0.36);
    cairo_move_to(cr, cx - s * 0.11, cy + s * 0.4);
    cairo_line_to(cr, cx + s * 0.11, cy + s * 0.4);
    cairo_stroke(cr);
}

void PaintUndo(cairo_t* cr, double w, double h, Rgb color) {
    const double s = std::min(w, h), cx = w / 2 + s * 0.05, cy = h / 2 + s * 0.05, r = s * 0.26;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, s * 0.11);
    SetColor(cr, color);
    // Goes counterclockwise on screen from the lower left, by the bottom, right and top, to the
    // upper left: 279 degrees in all. The arrow head is placed at this final angle, so changing it
    // means changing ax and ay too.
    cairo_arc_negative(cr, cx, cy, r, kPi * 0.75, -kPi * 0.8);
    cairo_stroke(cr);
    // Arrow head at the start of the arc, pointing left-down.
    double ax = cx + r * std::cos(-kPi * 0.8), ay = cy + r * std::sin(-kPi * 0.8);
    cairo_move_to(cr, ax - s * 0.2, ay + s * 0.02);
    cairo_line_to(cr, ax + s * 0.06, ay - s * 0.16);
    cairo_line_to(cr, ax + s * 0.08, ay + s * 0.14);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void PaintSettings(cairo_t* cr, double w, double h, Rgb color) {
    const double s = std::min(w, h), cx = w / 2, cy = h / 2;
    const int teeth = 8;
    cairo_new_sub_path(cr);
    // Each tooth takes four of the 32 points, two at 0.4 s and two at 0.3 s, which gives sloped
    // flanks between tip and gap.
    for (int i = 0; i < teeth * 4; ++i) {
        double a = i * 2 * kPi / (teeth * 4);
        double r = (i % 4 < 2) ? s * 0.4 : s * 0.3;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // Under Cairo's default winding rule the opposite direction makes the count inside the circle
    // zero, so it stays empty. Drawn the same way round as the teeth, it would be filled.
    cairo_arc_negative(cr, cx, cy, s * 0.13, 2 * kPi, 0);  // the hole winds the other way
    cairo_close_path(cr);
    SetColor(cr, color);
    cairo_fill(cr);
}

void PaintPlay(cairo_t* cr, double w, double h, Rgb color) {
    const double s = std::min(w, h), cx = w / 2, cy = h / 2;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The triangle's centroid, not its bounding box, sits near the middle: (-0.18 - 0.18 + 0.3) /
    // 3 = -0.02.
    cairo_move_to(cr, cx - s * 0.18, cy - s * 0.28);
    cairo_line_to(cr, cx + s * 0.3, cy);
    cairo_line_to(cr, cx - s * 0.18, cy + s * 0.28);
    cairo_close_path(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, s * 0.08);
    // Stroking in the fill colour with round joins softens the corners and adds 0.04 s all round;
    // preserving the path lets the fill reuse it.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

// One outline holds roof, walls and doorway, the door being a notch in the bottom edge. The stroke
// eats 0.02 s from each side of it, so the 0.14 s opening shows as 0.1 s.
void PaintHome(cairo_t* cr, double w, double h, Rgb color) {
    const double s = std::min(w, h), cx = w / 2, cy = h / 2;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx, cy - s * 0.34);
    cairo_line_to(cr, cx + s * 0.36, cy - s * 0.02);
    cairo_line_to(cr, cx + s * 0.25, cy - s * 0.02);
    cairo_line_to(cr, cx + s * 0.25, cy + s * 0.32);
    cairo_line_to(cr, cx + s * 0.07, cy + s * 0.32);
    cairo_line_to(cr, cx + s * 0.07, cy + s * 0.12);
    cairo_line_to(cr, cx - s * 0.07, cy + s * 0.12);
    cairo_line_to(cr, cx - s * 0.07, cy + s * 0.32);
    cairo_line_to(cr, cx - s * 0.25, cy + s * 0.32);
    cairo_line_to(cr, cx - s * 0.25, cy - s * 0.02);
    cairo_line_to(cr, cx - s * 0.36, cy - s * 0.02);
    cairo_close_path(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

}  // namespace SolitaireMarlune::art

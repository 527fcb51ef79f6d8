// Painted decoration pictures: one sprite per decoration view ("Arch_01" ...), each
// in a sheet of its own under "Fish/Architecture". The views cycle through eighteen designs (the
// table lists each design once a tank); a later tank's copy of a design gets a
// shifted colour so the same ornament in two tanks is told apart. Every picture
// stands on the bottom edge of its square, lit from the upper left, with a dark
// outline so it reads against every tank background.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "app/art/GameArt.h"
#include "app/art/GamePaint.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Many painters mix fractions of the canvas with fixed pixel amounts such as h - 4 or a 14 pixel
// sway. Those suit 256, so another size changes the proportions of the pictures, not just their
// resolution.
constexpr int kSize = 256;
// Must match the number of entries in kPainters: too many entries fail to compile, while too few
// leave null function pointers at the end.
constexpr int kDesigns = 18;

// A small repeatable generator: the same seed gives the same sequence, so a picture comes out the
// same each time it is painted.
struct Rng {
    std::uint32_t state;
    double Next() {
        // Unsigned arithmetic wraps at 32 bits by definition, and the sequence relies on that; a
        // signed type would make the overflow undefined.
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits and divides the remaining 24-bit value by 2^24, giving a result
        // from 0 up to but not including 1. Seed 5 gives about 0.238 on the first call.
        return (state >> 8) / 16777216.0;
    }
    double Range(double a, double b) { return a + (b - a) * Next(); }
};

// The body colour of a design, shifted for a later tank's copy.
Rgb Tint(unsigned base, int variant) {
    static const unsigned shifts[] = {0xFFFFFF, 0xFFD8E8, 0xD8F0FF, 0xFFF0C8};
    // The first shift is white, so variant 0 keeps the base colour, and variant 4 comes round to
    // it again. The variant must not be negative, since the remainder would then index before the
    // array.
    const Rgb b = Hex(base), s = Hex(shifts[variant % 4]);
    // Multiplying by a channel of at most 1 can only keep or darken it. For 0xFF6F91 with variant
    // 1, red stays at 1, green drops from about 0.44 to 0.37 and blue from 0.57 to 0.52.
    return {b.r * s.r, b.g * s.g, b.b * s.b};
}

// Fills and then strokes the current path, and leaves it empty for the next shape. Half the line
// lies outside the path, 2.5 pixels at the default width, which is why many shapes stop at h - 4
// rather than at h. Source, width and join stay set afterwards. The edge colour is mixed from the
// fill, so a tinted copy gets a matching outline.
void Outline(cairo_t* cr, Rgb fill, double width = 5) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    SetColor(cr, Mix(fill, Hex(0x10202C), 0.7));
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A soft light on the upper left of the current path's area.
void Shine(cairo_t* cr, double cx, double cy, double r) {
    // Both circles share one centre, so the light fades evenly from 35 percent white to nothing at
    // r. The arc below has the same radius, so no visible edge appears. Nothing clips the glow to
    // the shape beneath it.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    // Needs an empty path on entry: cairo joins an arc to an existing current point with a line,
    // and the fill would then cover the leftover shape as well.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this releases only the one created
    // here.
    cairo_pattern_destroy(p);
}

// Draws five flattened stones along the bottom edge. ShipWheel and Anchor call it last, so the
// stones lie in front of the ornament.
void Pebbles(cairo_t* cr, double w, double h, Rgb c) {
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, w * (0.18 + 0.16 * i), h - 14);
        cairo_scale(cr, 1.6, 1);
        cairo_arc(cr, 0, 0, 8 + (i % 2) * 4, 0, 2 * kPi);
        // Restoring before the outline keeps the pen from being stretched with the circle. The
        // path itself is not part of the saved state, so the ellipse survives: radius 8 becomes
        // 12.8 wide by 8 high.
        cairo_restore(cr);
        Outline(cr, Mix(c, Hex(0xFFFFFF), 0.1 * i), 3);
    }
}

// Builds a rough half ellipse standing on base. The seed fixes its silhouette, so each caller gets
// a stable shape of its own.
void Rock(cairo_t* cr, double cx, double base, double rw, double rh, Rgb c, std::uint32_t seed) {
    Rng rng{seed};
    cairo_new_path(cr);
    for (int k = 0; k <= 12; ++k) {
        // The angle runs from pi to 2 pi, where the sine is negative or zero. As y grows
        // downwards, the 13 points go from the left foot over the top to the right foot, and
        // closing the path draws the flat base.
        const double a = kPi + k * kPi / 12;
        // One factor scales both axes, moving a point along its ray from the centre, so
        // neighbouring points cannot cross. The height can reach 1.08 rh.
        const double j = rng.Range(0.85, 1.08);
        cairo_line_to(cr, cx + std::cos(a) * rw * j, base + std::sin(a) * rh * j);
    }
    cairo_close_path(cr);
    Outline(cr, c);
    Shine(cr, cx - rw * 0.35, base - rh * 0.6, rw * 0.6);
}

void CoralFan(cairo_t* cr, double w, double h, int v) {
    const Rgb c = Tint(0xFF6F91, v);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A std::function is used because the lambda has to call itself by name. It captures by
    // reference, which is fine as it only runs inside this function.
    std::function<void(double, double, double, double, int)> branch = [&](double x, double y, double a, double len,
                                                                          int depth) {
        // The sine is subtracted so that an angle of pi / 2 points up the canvas.
        const double x2 = x + std::cos(a) * len, y2 = y - std::sin(a) * len;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x2, y2);
        SetColor(cr, Mix(c, Hex(0x5A1030), 0.25));
        // Width follows the remaining depth, so branches thin from 17 pixels at the stem to 5 at
        // the tips.
        cairo_set_line_width(cr, 5 + depth * 3);
        cairo_stroke(cr);
        // Ends the recursion with a polyp dot. Starting at depth 4, each stem has 31 segments and
        // 16 tips; one more level would about double the work.
        if (depth == 0) {
            cairo_arc(cr, x2, y2, 6, 0, 2 * kPi);
            SetColor(cr, Mix(c, Hex(0xFFFFFF), 0.4));
            cairo_fill(cr);
            return;
        }
        branch(x2, y2, a + 0.38, len * 0.72, depth - 1);
        branch(x2, y2, a - 0.38, len * 0.72, depth - 1);
    };
    // The upright stem comes last and so lies over the two leaning ones.
    for (double a : {kPi / 2 + 0.5, kPi / 2 - 0.5, kPi / 2}) branch(w / 2, h - 18, a, h * 0.2, 4);
    // Painted after the coral to hide the point at h - 18 where the three stems meet.
    Rock(cr, w / 2, h - 6, w * 0.2, h * 0.08, Hex(0x7A8A96), 5);
}

void Anemone(cairo_t* cr, double w, double h, int v) {
    const Rgb c = Tint(0xB46BE0, v), tip = Tint(0xFFD36B, v);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 15; ++i) {
        // Runs from -1 at the left arm to 1 at the right, with 0 at arm 7. The middle tip is
        // highest at 0.2 h and the outer tips droop to 0.45 h, while the tips spread wider than
        // the roots.
        const double t = (i - 7) / 7.0;
        const double bx = w / 2 + t * w * 0.18, ex = w / 2 + t * w * 0.4, ey = h * 0.2 + std::abs(t) * h * 0.25;
        cairo_move_to(cr, bx, h * 0.68);
        cairo_curve_to(cr, bx, h * 0.45, ex - t * 20, ey + 30, ex, ey);
        SetColor(cr, Mix(c, Hex(0x301040), 0.5));
        cairo_set_line_width(cr, 17);
        // The same curve is stroked twice, 17 pixels dark and then 11 in colour, which leaves a 3
        // pixel dark rim on each side. The path must be preserved for the second pass.
        cairo_stroke_preserve(cr);
        SetColor(cr, c);
        cairo_set_line_width(cr, 11);
        cairo_stroke(cr);
        cairo_arc(cr, ex, ey, 7, 0, 2 * kPi);
        SetColor(cr, tip);
        cairo_fill(cr);
    }
    // The body comes last to cover the arm roots at 0.68 h, which lie inside its span of 0.3 w to
    // 0.7 w.
    RoundedRect(cr, w * 0.3, h * 0.64, w * 0.4, h * 0.33, 24);
    Outline(cr, Mix(c, Hex(0xFF7FAF), 0.5));
}

void TreasureChest(cairo_t* cr, double w, double h, int v) {
    const Rgb wood = Tint(0x9A5B2E, v), gold = Hex(palette::kGold);
    for (int i = 0; i < 6; ++i) {  // coins spilling out
        cairo_arc(cr, w * (0.2 + 0.12 * i), h - 12 - (i % 2) * 8, 11, 0, 2 * kPi);
        Outline(cr, gold, 3);
    }
    // Drawn over the coins, so only their lower parts show in front of the chest.
    RoundedRect(cr, w * 0.14, h * 0.5, w * 0.72, h * 0.44, 10);
    Outline(cr, wood);
    cairo_new_path(cr);  // the open lid
    cairo_move_to(cr, w * 0.14, h * 0.5);
    cairo_line_to(cr, w * 0.22, h * 0.2);
    cairo_curve_to(cr, w * 0.4, h * 0.12, w * 0.6, h * 0.12, w * 0.78, h * 0.2);
    cairo_line_to(cr, w * 0.86, h * 0.5);
    cairo_close_path(cr);
    Outline(cr, Mix(wood, Hex(0x000000), 0.2));
    // This strip straddles the seam at 0.5 h, hiding where the lid and the body meet.
    cairo_rectangle(cr, w * 0.18, h * 0.44, w * 0.64, h * 0.1);
    Outline(cr, Mix(gold, Hex(0xFFF2B0), 0.4), 3);
    for (double x : {0.2, 0.47, 0.74}) {
        cairo_rectangle(cr, w * x, h * 0.5, w * 0.06, h * 0.44);
        Outline(cr, gold, 3);
    }
    // The lock goes on after the straps because it sits on the middle one.
    cairo_rectangle(cr, w * 0.45, h * 0.6, w * 0.1, h * 0.1);
    Outline(cr, Hex(palette::kGoldDark), 3);
}

void GiantClam(cairo_t* cr, double w, double h, int v) {
    const Rgb c = Tint(0x63C7C0, v);
    cairo_new_path(cr);  // lower shell
    cairo_move_to(cr, w * 0.08, h * 0.62);
    cairo_curve_to(cr, w * 0.12, h * 0.98, w * 0.88, h * 0.98, w * 0.92, h * 0.62);
    cairo_close_path(cr);
    Outline(cr, Mix(c, Hex(0x103040), 0.2));
    cairo_new_path(cr);  // upper shell, open
    cairo_move_to(cr, w * 0.08, h * 0.6);
    cairo_curve_to(cr, w * 0.1, h * 0.08, w * 0.9, h * 0.08, w * 0.92, h * 0.6);
    cairo_close_path(cr);
    Outline(cr, c);
    for (int i = 1; i < 6; ++i) {  // ridges
        cairo_move_to(cr, w / 2, h * 0.6);
        // Spreads the ridge ends from 0.22 w to 0.78 w, with the middle one highest. Its end at
        // 0.24 h stays just under the shell's crest, which the curve brings to 0.21 h.
        cairo_line_to(cr, w * (0.08 + 0.14 * i), h * 0.24 + std::abs(i - 3) * 14);
        SetColor(cr, Mix(c, Hex(0x103040), 0.4));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // The pearl comes after both shells and the ridges, so it rests in front of the lower half.
    cairo_arc(cr, w / 2, h * 0.7, w * 0.09, 0, 2 * kPi);
    Outline(cr, Hex(0xF4F0FF), 3);
    Shine(cr, w * 0.47, h * 0.67, w * 0.05);
}

void CastleTower(cairo_t* cr, double w, double h, int v) {
    const Rgb c = Tint(0xC9B79A, v);
    cairo_rectangle(cr, w * 0.28, h * 0.22, w * 0.44, h * 0.74);
    Outline(cr, c);
    for (int i = 0; i < 4; ++i) {  // battlements
        // The four blocks reach from 0.26 w to 0.74 w, overhanging the wall by 0.02 w on each
        // side, and dip 0.02 h below its top so that no gap shows.
        cairo_rectangle(cr, w * (0.26 + 0.13 * i), h * 0.1, w * 0.09, h * 0.14);
        Outline(cr, c);
    }
    RoundedRect(cr, w * 0.42, h * 0.7, w * 0.16, h * 0.26, 18);
    Outline(cr, Hex(0x2A2030));
    RoundedRect(cr, w * 0.45, h * 0.34, w * 0.1, h * 0.14, 10);
    Outline(cr, Hex(0x2A4060));
    for (int r = 0; r < 5; ++r) {
        // The five courses collect in one path and are stroked together after the loop.
        cairo_move_to(cr, w * 0.28, h * (0.3 + 0.13 * r));
        cairo_line_to(cr, w * 0.72, h * (0.3 + 0.13 * r));
    }
    SetColor(cr, Mix(c, Hex(0x000000), 0.25));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The pole sets no colour or width of its own: it uses those left by the stroke of the courses
    // above.
    cairo_move_to(cr, w * 0.5, h * 0.1);  // flag
    cairo_line_to(cr, w * 0.5, h * 0.0 + 4);
    cairo_stroke(cr);
    // The triangle is left open on purpose of the stroke: the fill closes it by itself, while the
    // open side runs along the pole.
    cairo_move_to(cr, w * 0.5, 4);
    cairo_line_to(cr, w * 0.64, 12);
    cairo_line_to(cr, w * 0.5, 22);
    Outline(cr, Hex(palette::kCoral), 2);
}

void RockArch(cairo_t* cr, double w, double h, int v) {
    const Rgb c = Tint(0x8C8F9C, v);
    cairo_new_path(cr);
    // One closed contour goes up the left side, over the top, down the right foot and back along
    // the inner curve. The opening therefore lies outside the shape and stays transparent.
    cairo_move_to(cr, w * 0.04, h - 4);
    cairo_curve_to(cr, w * 0.02, h * 0.3, w * 0.3, h * 0.1, w * 0.55, h * 0.14);
    cairo_curve_to(cr, w * 0.85, h * 0.16, w * 1.0, h * 0.45, w * 0.96, h - 4);
    cairo_line_to(cr, w * 0.72, h - 4);
    cairo_curve_to(cr, w * 0.72, h * 0.5, w * 0.3, h * 0.48, w * 0.3, h - 4);
    cairo_close_path(cr);
    Outline(cr, c);
    Shine(cr, w * 0.3, h * 0.3, w * 0.25);
    for (int i = 0; i < 3; ++i) {  // moss
        // Angles from pi to 2 pi give the upper half of the circle. The arc is not closed, so the
        // outline follows the dome but not its flat underside.
        cairo_arc(cr, w * (0.35 + 0.15 * i), h * 0.16, 12, kPi, 2 * kPi);
        Outline(cr, Tint(0x6FBF5A, v), 3);
    }
}

void Kelp(cairo_t* cr, double w, double h, int v) {
    const Rgb c = Tint(0x4E9E3A, v);
    for (int i = 0; i < 5; ++i) {
        // The height cycles through three values, so the blades end at 0.06, 0.14, 0.22, 0.06 and
        // 0.14 h.
        const double x = w * (0.25 + 0.12 * i), top = h * (0.06 + 0.08 * (i % 3));
        cairo_new_path(cr);
        cairo_move_to(cr, x - 9, h - 4);
        for (int k = 1; k <= 8; ++k) {
            const double y = h - 4 - (h - 4 - top) * k / 8;
            // This edge climbs to the top and the next loop comes back down the other side with
            // the same sine, so both edges sway together. The half width shrinks from 9 pixels at
            // the foot to 1 at step 8, and adding i to the phase makes each blade bend
            // differently.
            cairo_line_to(cr, x + std::sin(k * 0.9 + i) * 14 - 9 * (1 - k / 9.0), y);
        }
        for (int k = 8; k >= 1; --k) {
            const double y = h - 4 - (h - 4 - top) * k / 8;
            cairo_line_to(cr, x + std::sin(k * 0.9 + i) * 14 + 9 * (1 - k / 9.0), y);
        }
        cairo_line_to(cr, x + 9, h - 4);
        cairo_close_path(cr);
        Outline(cr, Mix(c, Hex(0xC8E86A), 0.12 * i), 3);
    }
}

void StarfishRock(cairo_t* cr, double w, double h, int v) {
    // The rock must come first, since the star lies on it. Its fixed seed keeps the same outline
    // in every variant.
    Rock(cr, w / 2, h - 4, w * 0.42, h * 0.5, Tint(0x7D8AA0, v), 11);
    cairo_new_path(cr);
    PaintStar(cr, w * 0.52, h * 0.5, w * 0.2, w * 0.09);
    Outline(cr, Tint(0xFF8A3D, v), 4);
    for (int i = 0; i < 5; ++i) {
        // The first dot is straight above the centre and the others follow at 72 degree steps.
        // Both axes scale with w, so the dots lie on a circle at half the star's larger radius.
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        cairo_arc(cr, w * 0.52 + std::cos(a) * w * 0.1, h * 0.5 + std::sin(a) * w * 0.1, 3, 0, 2 * kPi);
        SetColor(cr, Hex(0xFFE0B0));
        cairo_fill(cr);
    }
}

void ShipWheel(cairo_t* cr, double w, double h, int v) {
    const Rgb c = Tint(0xA8692F, v);
    const double cx = w / 2, cy = h * 0.48, r = w * 0.32;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_move_to(cr, cx, cy);
        // The spokes run 0.3 r past the rim to form the handles. As in Anemone, a wide dark stroke
        // under a narrower one gives each a 3 pixel edge.
        cairo_line_to(cr, cx + std::cos(a) * r * 1.3, cy + std::sin(a) * r * 1.3);
        SetColor(cr, Mix(c, Hex(0x201008), 0.5));
        cairo_set_line_width(cr, 16);
        cairo_stroke_preserve(cr);
        SetColor(cr, c);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
    // Starting a new sub-path stops cairo from drawing a connecting line between the two circles
    // of the rim.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    // Runs against the outer circle, so under cairo's default winding rule the two cancel inside
    // and the rim becomes a ring. With both in the same direction the fill would cover the spokes.
    cairo_arc_negative(cr, cx, cy, r * 0.8, 2 * kPi, 0);
    Outline(cr, c, 4);
    // The hub comes after the spokes to cover the point where they cross.
    cairo_arc(cr, cx, cy, r * 0.2, 0, 2 * kPi);
    Outline(cr, Hex(palette::kGold), 4);
    Pebbles(cr, w, h, Hex(0xB8A888));
}

void Anchor(cairo_t* cr, double w, double h, int v) {
    const Rgb c = Tint(0x6F7E8C, v);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Strokes whatever path is current and consumes it, so each part of the anchor is built and
    // then finished with one call. The widths 24 and 16 leave a dark edge of 4 pixels.
    auto stroke = [&] {
        SetColor(cr, Mix(c, Hex(0x101820), 0.6));
        cairo_set_line_width(cr, 24);
        cairo_stroke_preserve(cr);
        SetColor(cr, c);
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
    };
    cairo_move_to(cr, w / 2, h * 0.2);
    cairo_line_to(cr, w / 2, h * 0.86);
    stroke();
    cairo_move_to(cr, w * 0.3, h * 0.3);
    cairo_line_to(cr, w * 0.7, h * 0.3);
    stroke();
    // Going from pi down to 0 passes pi / 2, which is the bottom of the circle on a canvas where y
    // grows downwards. This gives the upturned arms; cairo_arc from pi to 2 pi would give the
    // upper half instead.
    cairo_arc_negative(cr, w / 2, h * 0.6, w * 0.3, kPi, 0);
    stroke();
    cairo_new_path(cr);
    // Only stroked, so the eye of the ring stays open. Its lower edge overlaps the rounded end of
    // the shank.
    cairo_arc(cr, w / 2, h * 0.12, w * 0.07, 0, 2 * kPi);
    SetColor(cr, Mix(c, Hex(0x101820), 0.6));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    Pebbles(cr, w, h, Hex(0xB8A888));
}

void Diver(cairo_t* cr, double w, double h, int v) {
    const Rgb brass = Tint(0xD9A441, v);
    RoundedRect(cr, w * 0.22, h * 0.62, w * 0.56, h * 0.34, 16);
    Outline(cr, Mix(brass, Hex(0x503010), 0.3));
    // The helmet is painted over the top of the shoulder block, and the windows then go on the
    // helmet.
    cairo_arc(cr, w / 2, h * 0.45, w * 0.28, 0, 2 * kPi);
    Outline(cr, brass);
    cairo_arc(cr, w / 2, h * 0.47, w * 0.14, 0, 2 * kPi);
    Outline(cr, Hex(0x1A3A5A), 6);
    Shine(cr, w * 0.45, h * 0.42, w * 0.08);
    for (double x : {0.26, 0.74}) {
        cairo_arc(cr, w * x, h * 0.47, w * 0.06, 0, 2 * kPi);
        Outline(cr, Hex(0x1A3A5A), 4);
    }
    for (int i = 0; i < 4; ++i) {  // bubbles from the valve
        cairo_new_path(cr);
        // Each bubble is 0.03 h higher and 2 pixels larger in radius than the one before, and the
        // x position alternates between 0.6 w and 0.65 w so that the trail wobbles.
        cairo_arc(cr, w * (0.6 + 0.05 * (i % 2)), h * (0.14 - 0.03 * i), 6 + 2 * i, 0, 2 * kPi);
        SetColor(cr, Hex(0xE8FBFF), 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void Amphora(cairo_t* cr, double w, double h, int v) {
    const Rgb c = Tint(0xC8683A, v);
    cairo_new_path(cr);
    // The right side mirrors the left about 0.5 w, so a change to one curve needs its counterpart
    // changed too. The belly is widest at 0.55 h, from 0.2 w to 0.8 w.
    cairo_move_to(cr, w * 0.42, h * 0.1);
    cairo_curve_to(cr, w * 0.42, h * 0.25, w * 0.18, h * 0.3, w * 0.2, h * 0.55);
    cairo_curve_to(cr, w * 0.22, h * 0.8, w * 0.4, h * 0.96, w * 0.5, h * 0.97);
    cairo_curve_to(cr, w * 0.6, h * 0.96, w * 0.78, h * 0.8, w * 0.8, h * 0.55);
    cairo_curve_to(cr, w * 0.82, h * 0.3, w * 0.58, h * 0.25, w * 0.58, h * 0.1);
    cairo_close_path(cr);
    Outline(cr, c);
    for (double s : {-1.0, 1.0}) {  // handles
        // The sign s mirrors one set of offsets about the middle, so both handles share the same
        // curve.
        cairo_move_to(cr, w * (0.5 + s * 0.08), h * 0.14);
        cairo_curve_to(cr, w * (0.5 + s * 0.3), h * 0.1, w * (0.5 + s * 0.34), h * 0.3, w * (0.5 + s * 0.25), h * 0.36);
        SetColor(cr, Mix(c, Hex(0x2A1008), 0.5));
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
    // Kept narrower than the belly at this height, so the band needs no clipping. Its partial
    // opacity lets the clay colour through.
    cairo_rectangle(cr, w * 0.24, h * 0.5, w * 0.52, h * 0.07);
    SetColor(cr, Hex(0x2A1A10), 0.7);
    cairo_fill(cr);
    Shine(cr, w * 0.36, h * 0.45, w * 0.15);
}

void CrystalSpire(cairo_t* cr, double w, double h, int v) {
    const Rgb c = Tint(0x7FE0FF, v);
    // The two arrays are read in pairs, position and height, with the tallest spire first and the
    // outermost last.
    const double xs[] = {0.5, 0.32, 0.68, 0.2, 0.8}, hs[] = {0.92, 0.6, 0.66, 0.38, 0.42};
    // Counts down so the inner spires cover the outer ones: the spire at 0.2 w reaches 0.28 w,
    // while its neighbour starts at 0.24 w.
    for (int i = 4; i >= 0; --i) {
        const double x = w * xs[i], top = h - 4 - h * hs[i], half = w * 0.08;
        cairo_new_path(cr);
        cairo_move_to(cr, x - half, h - 4);
        cairo_line_to(cr, x - half, top + half * 1.5);
        cairo_line_to(cr, x, top);
        cairo_line_to(cr, x + half, top + half * 1.5);
        cairo_line_to(cr, x + half, h - 4);
        cairo_close_path(cr);
        Outline(cr, Mix(c, Hex(0x7040C0), 0.12 * i), 4);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x, h - 8);
        SetColor(cr, Hex(0xFFFFFF), 0.5);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void GlowMushroom(cairo_t* cr, double w, double h, int v) {
    const Rgb cap = Tint(0x57E3B0, v);
    for (int i = 0; i < 3; ++i) {
        // The middle mushroom is full size and the side ones are 0.65 of it. Their pixel offsets
        // are scaled by s as well, so all three keep the same proportions.
        const double x = w * (0.3 + 0.22 * i), s = i == 1 ? 1.0 : 0.65, top = h - 4 - h * 0.7 * s;
        cairo_new_path(cr);
        // The glow goes first, so that it shows behind the stem and cap.
        Shine(cr, x, top + 20 * s, 70 * s);
        // The stem starts 30 s below the top and the cap's flat edge lies at 40 s, so the cap
        // painted next hides the upper end.
        cairo_rectangle(cr, x - 9 * s, top + 30 * s, 18 * s, h - 4 - top - 30 * s);
        Outline(cr, Hex(0xF2E8D0), 3);
        cairo_new_path(cr);
        cairo_arc(cr, x, top + 40 * s, 52 * s, kPi, 2 * kPi);
        // Closing the half circle makes the outline run along the underside of the cap too.
        cairo_close_path(cr);
        Outline(cr, cap, 4);
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, x + (k - 1) * 22 * s, top + (k == 1 ? 8 : 22) * s, 6 * s, 0, 2 * kPi);
            SetColor(cr, Hex(0xFFFFE0), 0.9);
            cairo_fill(cr);
        }
    }
}

void PearlShell(cairo_t* cr, double w, double h, int v) {
    const Rgb c = Tint(0xFFC2C8, v);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.1, h * 0.7);
    for (int i = 0; i <= 6; ++i) {  // scalloped rim
        // The first point repeats the starting point at 0.1 w, 0.7 h. Six steps of 30 degrees lead
        // over the top to 0.9 w.
        const double a = kPi + i * kPi / 6;
        cairo_line_to(cr, w / 2 + std::cos(a) * w * 0.4, h * 0.7 + std::sin(a) * h * 0.5);
    }
    cairo_line_to(cr, w * 0.6, h * 0.9);
    cairo_line_to(cr, w * 0.4, h * 0.9);
    cairo_close_path(cr);
    Outline(cr, c);
    for (int i = 1; i < 6; ++i) {
        // Uses the angles of the rim's inner corners with slightly smaller radii, so each rib
        // points at a corner and stops short of the edge.
        const double a = kPi + i * kPi / 6;
        cairo_move_to(cr, w / 2, h * 0.86);
        cairo_line_to(cr, w / 2 + std::cos(a) * w * 0.36, h * 0.7 + std::sin(a) * h * 0.45);
    }
    SetColor(cr, Mix(c, Hex(0x803040), 0.4));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Covers the point at 0.86 h where the ribs meet; the pearl then rests on its upper edge.
    RoundedRect(cr, w * 0.12, h * 0.84, w * 0.76, h * 0.12, 14);
    Outline(cr, Mix(c, Hex(0xFFFFFF), 0.3));
    cairo_arc(cr, w / 2, h * 0.8, w * 0.08, 0, 2 * kPi);
    Outline(cr, Hex(0xFBF8FF), 3);
    Shine(cr, w * 0.48, h * 0.78, w * 0.05);
}

void LanternStone(cairo_t* cr, double w, double h, int v) {
    const Rgb c = Tint(0x9C9A90, v);
    cairo_rectangle(cr, w * 0.4, h * 0.62, w * 0.2, h * 0.3);
    Outline(cr, c);
    RoundedRect(cr, w * 0.26, h * 0.88, w * 0.48, h * 0.09, 6);
    Outline(cr, c);
    // Painted before the lamp box, so the light appears as a halo around it instead of washing
    // over the stone.
    Shine(cr, w / 2, h * 0.46, w * 0.3);
    cairo_rectangle(cr, w * 0.32, h * 0.36, w * 0.36, h * 0.24);
    Outline(cr, Mix(c, Hex(0x000000), 0.1));
    cairo_rectangle(cr, w * 0.4, h * 0.4, w * 0.2, h * 0.16);
    Outline(cr, Hex(0xFFD66B), 3);
    cairo_new_path(cr);  // roof
    // The eaves lie level with the top of the box at 0.36 h, and painting the roof last hides that
    // edge.
    cairo_move_to(cr, w * 0.12, h * 0.36);
    cairo_curve_to(cr, w * 0.3, h * 0.3, w * 0.42, h * 0.22, w * 0.5, h * 0.12);
    cairo_curve_to(cr, w * 0.58, h * 0.22, w * 0.7, h * 0.3, w * 0.88, h * 0.36);
    cairo_close_path(cr);
    Outline(cr, Mix(c, Hex(0x304030), 0.3));
}

void Pagoda(cairo_t* cr, double w, double h, int v) {
    const Rgb wall = Tint(0xD2483C, v), roof = Tint(0x2F6E5E, v);
    for (int f = 0; f < 3; ++f) {
        // Each floor is narrower than the one below, with s at 1, 0.78 and 0.56. Floors rise by
        // 0.28 h but walls are only 0.2 h high; the roof, 0.1 h tall, fills the gap, and the next
        // wall is painted over its peak.
        const double s = 1 - 0.22 * f, base = h - 4 - f * h * 0.28, cw = w * 0.4 * s;
        cairo_rectangle(cr, w / 2 - cw / 2, base - h * 0.2, cw, h * 0.2);
        Outline(cr, wall, 4);
        cairo_rectangle(cr, w / 2 - cw * 0.15, base - h * 0.15, cw * 0.3, h * 0.15);
        Outline(cr, Hex(0x3A1A10), 3);
        cairo_new_path(cr);
        // The fixed 26 pixels keep the eaves clearly wider than the walls even on the small top
        // floor.
        const double rw = w * 0.4 * s + 26, ry = base - h * 0.2;
        cairo_move_to(cr, w / 2 - rw, ry + 6);
        cairo_curve_to(cr, w / 2 - rw * 0.6, ry - 2, w / 2 - rw * 0.3, ry - h * 0.08, w / 2, ry - h * 0.1);
        cairo_curve_to(cr, w / 2 + rw * 0.3, ry - h * 0.08, w / 2 + rw * 0.6, ry - 2, w / 2 + rw, ry + 6);
        cairo_close_path(cr);
        Outline(cr, roof, 4);
    }
}

void SeaBridge(cairo_t* cr, double w, double h, int v) {
    const Rgb c = Tint(0xB9A27C, v);
    cairo_new_path(cr);
    // As in RockArch, a single contour traces the deck and then returns along the underside, which
    // leaves the passage transparent.
    cairo_move_to(cr, w * 0.02, h - 4);
    cairo_line_to(cr, w * 0.02, h * 0.42);
    cairo_curve_to(cr, w * 0.3, h * 0.3, w * 0.7, h * 0.3, w * 0.98, h * 0.42);
    cairo_line_to(cr, w * 0.98, h - 4);
    cairo_line_to(cr, w * 0.8, h - 4);
    cairo_curve_to(cr, w * 0.78, h * 0.5, w * 0.22, h * 0.5, w * 0.2, h - 4);
    cairo_close_path(cr);
    Outline(cr, c);
    for (int i = 0; i < 7; ++i) {  // stone joints along the deck
        const double x = w * (0.08 + 0.14 * i);
        // The joints drop by 4 pixels for each step away from the middle one, following the curve
        // of the deck.
        cairo_move_to(cr, x, h * 0.36 + std::abs(i - 3) * 4);
        cairo_line_to(cr, x, h * 0.46 + std::abs(i - 3) * 4);
    }
    SetColor(cr, Mix(c, Hex(0x000000), 0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {  // posts of the rail
        // The middle of four posts falls at 1.5, so the offsets are 9, 3, 3 and 9 pixels. The
        // floating-point overload of std::abs from <cmath> is what keeps the halves.
        cairo_rectangle(cr, w * (0.12 + 0.25 * i), h * 0.2 + std::abs(1.5 - i) * 6, 10, h * 0.14);
        Outline(cr, c, 3);
    }
}

using Painter = void (*)(cairo_t*, double, double, int);
// The order decides which design a view number shows, so inserting or moving an entry changes the
// picture behind existing view names.
constexpr Painter kPainters[kDesigns] = {
    CoralFan, Anemone, TreasureChest, GiantClam,    CastleTower,  RockArch,   Kelp,         StarfishRock, ShipWheel,
    Anchor,   Diver,   Amphora,       CrystalSpire, GlowMushroom, PearlShell, LanternStone, Pagoda,       SeaBridge};

}  // namespace

std::string DecorationView(int number) {
    char name[16];
    // Pads to at least two digits, so 1 gives Arch_01 and 100 gives Arch_100. The buffer just
    // holds the prefix, a ten-digit number and the terminator, and snprintf never writes past it.
    std::snprintf(name, sizeof name, "Arch_%02d", number);
    return name;
}

std::string DecorationSheet(const std::string& view) { return "Fish/Architecture/" + view; }

void AddDecorSheets(engine::art::ArtLibrary& library) {
    for (int n = 1; n <= kDecorationViews; ++n) {
        // View numbers start at 1, hence the subtraction. View 20 gives index 1, the Anemone, and
        // variant 1, its first shifted colour.
        const Painter paint = kPainters[(n - 1) % kDesigns];
        const int variant = (n - 1) / kDesigns;
        const std::string view = DecorationView(n);
        // The lambda adapts the four-argument painter to the three-argument form the library
        // takes. It copies the pointer and the variant, so it does not depend on the locals of
        // this loop pass.
        library.BeginSheet(DecorationSheet(view))
            .Add(view, kSize, kSize, [paint, variant](cairo_t* cr, double w, double h) { paint(cr, w, h, variant); });
    }
}

}  // namespace SolitaireMarlune::art

// The painted skin of a fish design: the body's wrap with its pattern, the fins
// and the eye, laid out as the model's texture coordinates expect.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "app/art/FishDesign.h"
#include "app/art/GamePaint.h"

namespace SolitaireMarlune::art::fish {
namespace {

// Small generator for the scattered marks. The unsigned state wraps at 32 bits, and Next() drops
// the low 8 bits, which vary least in a generator of this kind, then divides the other 24 by 2^24,
// so a result can be 0 but stays below 1.
struct Rng {
    std::uint32_t state;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    }
};

// Fully saturated colour for a hue counted in turns. Whole turns drop out, so 1.0 gives the same
// red as 0. The integer part of h picks the sixth of the wheel and x is the channel that rises or
// falls within it: hue 0.25 gives h 1.5 and x 0.5, so r 0.5, g 1, b 0. Callers pass hues from 0
// up.
void HueToRgb(double hue, double& r, double& g, double& b) {
    const double h = std::fmod(hue, 1.0) * 6;
    const double x = 1 - std::fabs(std::fmod(h, 2) - 1);
    r = g = b = 0;
    switch (static_cast<int>(h)) {
        case 0:
            r = 1;
            g = x;
            break;
        case 1:
            r = x;
            g = 1;
            break;
        case 2:
            g = 1;
            b = x;
            break;
        case 3:
            g = x;
            b = 1;
            break;
        case 4:
            r = x;
            b = 1;
            break;
        default:
            r = 1;
            b = x;
            break;
    }
}

// Paints in layers, each over the last: base colours, pattern, scales, sheen, gold, gill line,
// light. In the mesh's texture coordinates x runs from nose to tail root and y from the back down
// to the belly. Both flanks read the same pixels, so any mark shows on both sides.
void PaintBody(cairo_t* cr, const Design& d) {
    const double W = kBodyW, H = kSkinH;
    // Back, flank and belly from the dorsal line down.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
    auto stop = [&](double at, unsigned c) {
        const Rgb k = Hex(c);
        cairo_pattern_add_color_stop_rgb(p, at, k.r, k.g, k.b);
    };
    stop(0, d.back);
    stop(0.22, d.side);
    stop(0.55, d.side);
    stop(0.85, d.bellyColor);
    stop(1, d.bellyColor);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);

    // Seeded from the view, so a kind repainted in the same run gets its marks in the same places.
    // The pattern and the later star glints draw from this one sequence: one more or one fewer
    // Next() call moves everything drawn after it.
    Rng rng{static_cast<std::uint32_t>(std::hash<std::string>{}(d.view))};
    const Rgb pc = Hex(d.patternColor);
    switch (d.pattern) {
        case Pattern::None: break;
        case Pattern::Bands: {
            // Bands around the body, the first behind the eye.
            const double xs[3] = {W * 0.16, W * 0.47, W * 0.8};
            // Stops at three whatever patternCount says, since xs has three places. The middle
            // band is the widest, 0.1 of W against 0.075.
            for (int i = 0; i < d.patternCount && i < 3; ++i) {
                const double x = xs[i], bw = W * (i == 1 ? 0.1 : 0.075);
                cairo_new_path(cr);
                // Starts above the skin and ends below it, so the edge stroke along the band's two
                // short ends falls outside the picture.
                cairo_move_to(cr, x - bw / 2, -4);
                cairo_curve_to(cr, x + bw * 0.6, H * 0.3, x - bw * 0.6, H * 0.7, x - bw / 2 + 4, H + 4);
                cairo_line_to(cr, x + bw / 2 + 4, H + 4);
                cairo_curve_to(cr, x + bw * 1.2, H * 0.7, x + bw * 0.2, H * 0.3, x + bw / 2, -4);
                cairo_close_path(cr);
                SetColor(cr, pc);
                cairo_fill_preserve(cr);
                // An edgeColor of 0 means no edge, so pure black cannot be chosen as one. The fill
                // above keeps the path for this stroke.
                if (d.edgeColor) {
                    SetColor(cr, Hex(d.edgeColor));
                    cairo_set_line_width(cr, 5);
                    cairo_stroke(cr);
                }
                cairo_new_path(cr);
            }
            break;
        }
        case Pattern::Stripe: {
            // A glowing line along the flank.
            for (int k = 3; k >= 0; --k) {
                // Widest first: widths 41, 32 and 23 at 0.18 opacity build up the glow, about 0.45
                // where all three overlap, and the opaque core of width 14 goes on last.
                cairo_new_path(cr);
                cairo_move_to(cr, W * 0.1, H * 0.42);
                cairo_curve_to(cr, W * 0.4, H * 0.36, W * 0.7, H * 0.4, W, H * 0.44);
                SetColor(cr, pc, k == 0 ? 1.0 : 0.18);
                cairo_set_line_width(cr, 14 + k * 9);
                cairo_stroke(cr);
            }
            break;
        }
        case Pattern::Spots: {
            for (int i = 0; i < 70; ++i) {
                // Centres stay in the upper 82 percent of the wrap, which leaves the lowest belly
                // mostly plain.
                const double x = rng.Next() * W, y = rng.Next() * H * 0.82;
                const double r = 4 + rng.Next() * (d.rare ? 9 : 7);
                cairo_new_path(cr);
                if (d.rare && d.iridescent && i % 3 == 0) PaintStar(cr, x, y, r * 1.4, r * 0.6);
                else cairo_arc(cr, x, y, r, 0, 2 * kPi);
                SetColor(cr, pc, 0.9);
                cairo_fill(cr);
            }
            break;
        }
        case Pattern::Bars: {
            // Vertical bars narrowing toward the belly.
            for (int i = 0; i < d.patternCount; ++i) {
                // Each bar sits in the middle of its share of the length. With a patternCount of 4
                // the centres are at about 0.22, 0.43, 0.63 and 0.84 of W and each bar is 0.125 W
                // wide at the back. A count of 0 skips the loop, so nothing is divided by it.
                const double x = W * (0.12 + 0.82 * (i + 0.5) / d.patternCount);
                const double bw = W * 0.5 / d.patternCount;
                cairo_new_path(cr);
                cairo_move_to(cr, x - bw / 2, -2);
                cairo_line_to(cr, x + bw / 2, -2);
                cairo_line_to(cr, x + bw * 0.15, H * 0.86);
                cairo_line_to(cr, x - bw * 0.15, H * 0.86);
                cairo_close_path(cr);
                SetColor(cr, pc, 0.92);
                cairo_fill(cr);
            }
            break;
        }
        case Pattern::Gradient: {
            // The back half of the body takes the second colour.
            cairo_pattern_t* g = cairo_pattern_create_linear(W * 0.3, 0, W * 0.75, 0);
            // Both stops share one colour and differ in opacity. Cairo extends the end stops, so
            // the front 30 percent keeps its base colours and everything past 75 percent is almost
            // covered.
            cairo_pattern_add_color_stop_rgba(g, 0, pc.r, pc.g, pc.b, 0);
            cairo_pattern_add_color_stop_rgba(g, 1, pc.r, pc.g, pc.b, 0.95);
            cairo_rectangle(cr, 0, 0, W, H);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            break;
        }
        case Pattern::Marble: {
            for (int i = 0; i < 9; ++i) {
                const double x = rng.Next() * W, y = rng.Next() * H * 0.7;
                const double rx = 18 + rng.Next() * 36, ry = 12 + rng.Next() * 26;
                Ellipse(cr, x, y, rx, ry);
                SetColor(cr, pc, 0.75);
                cairo_fill(cr);
            }
            break;
        }
        case Pattern::Tiger: {
            // Wavy lines along the body.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int i = 0; i < 7; ++i) {
                const double y0 = H * (0.08 + 0.11 * i);
                cairo_new_path(cr);
                cairo_move_to(cr, 0, y0);
                for (int k = 1; k <= 16; ++k) {
                    const double x = W * k / 16.0;
                    // Adding i shifts the wave's phase from line to line, so neighbouring lines do
                    // not run parallel.
                    cairo_line_to(cr, x, y0 + 9 * std::sin(k * 1.3 + i));
                }
                SetColor(cr, pc, 0.8);
                cairo_set_line_width(cr, 7);
                cairo_stroke(cr);
            }
            break;
        }
    }

    // Scales: rows of soft arcs over the flank.
    cairo_set_line_width(cr, 1.4);
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 22; ++col) {
            // Odd rows move by 8, half the column spacing, so the scales interlock like roof
            // tiles. With y pointing down, the arcs' angles trace the bottom of each circle; the
            // light arc 2 pixels higher makes the dark one read as a shadow.
            const double x = 30 + col * 16 + (row % 2) * 8, y = 18 + row * 16;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 9, kPi * 0.25, kPi * 0.75);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.07);
            cairo_stroke(cr);
            cairo_new_path(cr);
            cairo_arc(cr, x, y - 2, 9, kPi * 0.3, kPi * 0.7);
            // Rare kinds with gold trims carry a gold glint on every scale.
            if (d.gold) SetColor(cr, Hex(0xFFE27A), 0.38);
            else cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
            cairo_stroke(cr);
        }

    if (d.iridescent) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, W, H * 0.5);
        // Seven stops take the hue once round, from red back to red.
        for (int i = 0; i <= 6; ++i) {
            double r, gg, b;
            HueToRgb(i / 6.0, r, gg, b);
            cairo_pattern_add_color_stop_rgba(g, i / 6.0, r, gg, b, 0.28);
        }
        cairo_rectangle(cr, 0, H * 0.15, W, H * 0.6);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        for (int i = 0; i < 26; ++i) {
            const double x = rng.Next() * W, y = H * (0.1 + rng.Next() * 0.6);
            cairo_new_path(cr);
            PaintStar(cr, x, y, 5, 1.6);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
            cairo_fill(cr);
        }
    }
    if (d.gold) {
        // A gold line along the back.
        cairo_rectangle(cr, 0, 0, W, 16);
        // The mesh places the back's line at y 3 and spreads half the body's turn over 250 pixels,
        // so this strip reaches about 9 degrees of that turn down each flank.
        VerticalGradient(cr, 0, 16, Hex(0xFFE27A), Hex(palette::kGold), 1);
        cairo_fill(cr);
    }
    // The gill line behind the head and a darker face.
    cairo_new_path(cr);
    cairo_move_to(cr, W * 0.13, H * 0.1);
    cairo_curve_to(cr, W * 0.17, H * 0.35, W * 0.17, H * 0.6, W * 0.12, H * 0.85);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Light from above, shade under the belly.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, H);
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(shade, 0.45, 1, 1, 1, 0);
    // Opacity is 0 at both 0.45 and 0.8, so the change from white to black between them cannot be
    // seen.
    cairo_pattern_add_color_stop_rgba(shade, 0.8, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.12);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

// One panel serves the tail and all the other fins: the mesh maps root to edge along x and the
// length of the root along y, 4 pixels inside the border.
void PaintFins(cairo_t* cr, const Design& d) {
    // Root (left) to edge (right).
    cairo_rectangle(cr, kFinX, kFinY, kFinW, kFinH);
    cairo_pattern_t* p = cairo_pattern_create_linear(kFinX, 0, kFinX + kFinW, 0);
    const Rgb a = Hex(d.fin), b = Hex(d.finTip);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Rays.
    cairo_set_line_width(cr, 1.6);
    for (int i = 0; i < 24; ++i) {
        const double y = kFinY + 4 + (kFinH - 8) * (i + 0.5) / 24;
        cairo_move_to(cr, kFinX + 2, y);
        cairo_line_to(cr, kFinX + kFinW - 6, y + 2);
    }
    // All the rays form one path stroked once.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
    cairo_stroke(cr);
    if (d.iridescent) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, kFinY, 0, kFinY + kFinH);
        for (int i = 0; i <= 6; ++i) {
            double r, gg, bb;
            // Starts half a turn on, at cyan, and passes red in the middle before returning to
            // cyan.
            HueToRgb(0.5 + i / 6.0, r, gg, bb);
            cairo_pattern_add_color_stop_rgba(g, i / 6.0, r, gg, bb, 0.3);
        }
        cairo_rectangle(cr, kFinX, kFinY, kFinW, kFinH);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    if (d.gold) {
        // Covers the finTip colour at the edge; the mesh's 4 pixel margin leaves 26 of these 30
        // pixels in use.
        cairo_rectangle(cr, kFinX + kFinW - 30, kFinY, 30, kFinH);
        VerticalGradient(cr, kFinY, kFinY + kFinH, Hex(0xFFE9A0), Hex(palette::kGold), 1);
        cairo_fill(cr);
    }
}

// The eye's dome maps its rim to the circle of radius kEyeR and its top to the centre, mirrored so
// that +x points to the nose on both sides. The iris and pupil offsets therefore turn both eyes
// slightly forward. Each fill clears the path, so the next arc starts without a joining line.
void PaintEye(cairo_t* cr, const Design& d) {
    cairo_rectangle(cr, kFinX, 0, kFinW, kFinY);
    SetColor(cr, Hex(d.back));
    cairo_fill(cr);
    const double cx = kEyeCx, cy = kEyeCy, r = kEyeR;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColor(cr, d.gold ? Hex(palette::kGold) : Hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_arc(cr, cx + 2, cy, r * 0.78, 0, 2 * kPi);
    SetColor(cr, Hex(d.eyeIris));
    cairo_fill(cr);
    cairo_arc(cr, cx + 3, cy, r * 0.55, 0, 2 * kPi);
    SetColor(cr, Hex(0x10141C));
    cairo_fill(cr);
    cairo_arc(cr, cx - 4, cy - 7, r * 0.2, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
    cairo_arc(cr, cx + 9, cy + 6, r * 0.09, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
}

}  // namespace

void PaintSkin(cairo_t* cr, const Design& d) {
    cairo_save(cr);
    // Bands, spots and blobs run past the body's edges; the clip keeps them off the fin and eye
    // panels. It has to be restored before those are painted.
    cairo_rectangle(cr, 0, 0, kBodyW, kSkinH);
    cairo_clip(cr);
    PaintBody(cr, d);
    cairo_restore(cr);
    cairo_save(cr);
    PaintFins(cr, d);
    PaintEye(cr, d);
    cairo_restore(cr);
}

}  // namespace SolitaireMarlune::art::fish

// Aquarium art: the tank pictures, the fish's shadow and hunger bar, and the
// sprites of the fish and tank effects.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/art/GameArt.h"
#include "app/art/GamePaint.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {
namespace {

// Paints the aquarium: six full tank scenes, the fish's shadow and hunger pictures, and the effect
// sprites. A tank starts in PaintTank, which takes its colours and plant type from LookOf, seeds
// an Rng from the tank's number and passes that one generator by reference to the plant and hill
// functions, so every draw shifts those after it. Layers go from the water at the back to the
// shade in front, and colour, width, cap and operator live on the shared context. The two Add
// functions at the end register the results.
constexpr double kPi = 3.14159265358979323846;

// The tank pictures are made for a phone held upright: 1080 wide at the height
// the tank's art is designed for (1.7716264 times the width).
constexpr int kTankW = 1080;
// 1080 times 1.7716264 is 1913.36, rounded up to a whole pixel.
constexpr int kTankH = 1914;

// A small repeatable number source. The state is the whole memory of the sequence, so copying an
// Rng lets a caller replay the same draws, which Coral relies on, while passing it by reference
// moves the sequence on for everyone who shares it.
struct Rng {
    std::uint32_t state;
    double Next() {
        // Unsigned arithmetic wraps at 32 bits by definition, so the overflow here is part of the
        // method and works without undefined behaviour.
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves a number from 0 to 16777215. Divided by 16777216 it gives
        // a value from 0 up to but not including 1.
        return (state >> 8) / 16777216.0;
    }
    double Range(double a, double b) { return a + (b - a) * Next(); }
};

// Selects the plants of the scenery layers, the near corners and, for Volcanic, the glowing vents.
// A new value needs a case in Scenery and a look at the default branch in PaintTank.
enum class Plants { Coral, Kelp, SeaFan, Ruins, Volcanic, Ice };

// LookOf fills this by position, so the order of the fields is part of the contract: swapping two
// colour fields here would compile and silently recolour the tanks.
struct TankLook {
    unsigned top, middle, bottom;  // water from the surface down
    unsigned haze;                 // colour of the far layers
    unsigned sand, sandDark;
    unsigned plantA, plantB;  // near plants
    unsigned rock;
    Plants plants;
    double rays;  // strength of the light shafts
};

TankLook LookOf(int id) {
    // Tank numbers start at 1 and repeat after six: 1 and 7 give the lagoon, 6 gives the ice tank.
    // Number 0 gives a remainder of -1, which falls to the default as well.
    switch ((id - 1) % 6) {
        case 0:  // a sunny lagoon: turquoise water, warm sand, pink and orange corals
            return {0x7FE3F0, 0x22A8C8, 0x0B5C8A, 0x4FB9D0,      0xF3DDA8, 0xD9BC7E,
                    0xFF7F9E, 0xFFA24C, 0x6E8FA0, Plants::Coral, 1.0};
        case 1:  // a kelp forest: green-teal water and tall kelp
            return {0x9BE7C4, 0x2E9E8F, 0x0D4F5C, 0x5DB8A4,     0xD8CF9A, 0xB3A86E,
                    0x5E9E3A, 0x8CC152, 0x5D7468, Plants::Kelp, 0.9};
        case 2:  // a deep reef: deep blue with purple sea fans
            return {0x5FB4F5, 0x1F5FBF, 0x0A1F5C, 0x3E7DD0,       0xC9C2B0, 0x9F9683,
                    0xB15FD6, 0x4FC3F7, 0x4A5A80, Plants::SeaFan, 0.8};
        case 3:  // sunken ruins: dusky teal with old columns
            return {0x8FD3D8, 0x3A8C9A, 0x123C4A, 0x6AA6AE,      0xCFC3A0, 0xA8996F,
                    0x4E9A6B, 0xC2A25C, 0x8A8F88, Plants::Ruins, 0.7};
        case 4:  // a volcanic twilight: violet water, dark rocks and warm glows
            return {0xC39BE8, 0x6A3FA6, 0x221347, 0x8F6CC4,         0x8E7A78, 0x5E4E55,
                    0xFF6F61, 0xFFB347, 0x3E3350, Plants::Volcanic, 0.6};
        default:  // an icy tank: pale cyan with ice spires
            return {0xE3FAFF, 0x8FD8F0, 0x2F77A8, 0xB8E6F5,    0xF2F6F8, 0xC9D6DE,
                    0x9FE7F5, 0xFFFFFF, 0xA9C3D6, Plants::Ice, 1.1};
    }
}

// Sets the gradient as the context's source and paints nothing itself; the caller fills its own
// path. The middle colour sits at 0.45 of the height, so the deep colour has slightly more room
// than the bright one.
void Gradient3(cairo_t* cr, double h, Rgb a, Rgb b, Rgb c) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// A rounded hill range along y `base`, `height` tall, through the whole width.
void Hills(cairo_t* cr, Rng& rng, double w, double base, double height, int bumps) {
    // The outline starts and ends 40 pixels below the base line to give the hills a solid foot
    // that nearer layers can cover. The function leaves just a closed path; the caller chooses the
    // colour and fills it.
    cairo_move_to(cr, 0, base + 40);
    double x = 0;
    cairo_line_to(cr, 0, base - height * rng.Range(0.3, 0.8));
    const double step = w / bumps;
    for (int i = 0; i < bumps; ++i) {
        const double nx = x + step;
        const double peak = base - height * rng.Range(0.4, 1.0);
        // One curve makes one hill. Both control points share the height of the peak, which the
        // curve approaches without touching, and the end point becomes the start of the next hill,
        // so the range has no gaps.
        cairo_curve_to(cr, x + step * 0.3, peak, nx - step * 0.3, peak, nx, base - height * rng.Range(0.2, 0.7));
        x = nx;
    }
    cairo_line_to(cr, w, base + 40);
    cairo_close_path(cr);
}

void Kelp(cairo_t* cr, Rng& rng, double x, double base, double height, double width, Rgb color, double alpha) {
    cairo_move_to(cr, x, base);
    const int segs = 8;
    // The left edge goes straight into the path while the right edge is kept here, then walked
    // backward from tip to root. That makes one closed outline around the stem.
    std::vector<std::pair<double, double>> right;
    const double sway = rng.Range(-1, 1) * width * 1.5;
    for (int i = 1; i <= segs; ++i) {
        const double t = static_cast<double>(i) / segs;
        // The sway grows with the square of t, so the root stays in place and the tip takes the
        // full shift. Using x as the phase of the sine gives stems at different places different
        // waves.
        const double cx = x + sway * t * t + std::sin(t * 5 + x) * width * 0.6;
        const double cy = base - height * t;
        // The stem narrows to 30 percent of its width at the tip.
        const double wd = width * (1 - t * 0.7);
        cairo_line_to(cr, cx - wd / 2, cy);
        right.push_back({cx + wd / 2, cy});
    }
    for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->first, it->second);
    cairo_line_to(cr, x + width / 2, base);
    cairo_close_path(cr);
    SetColor(cr, color, alpha);
    cairo_fill(cr);
    // Leaves along the stem.
    for (int i = 2; i < segs; ++i) {
        const double t = static_cast<double>(i) / segs;
        // The stem's centre line is worked out again with the formula used for the outline. Both
        // must change together or the leaves come loose from the stem.
        const double cx = x + sway * t * t + std::sin(t * 5 + x) * width * 0.6, cy = base - height * t;
        // Leaves alternate: odd steps to the right, even ones to the left. Steps 2 to 7 give six
        // leaves, with none at the root or the tip.
        const double side = (i % 2) ? 1 : -1;
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + side * width * 1.6, cy - width * 0.6, cx + side * width * 2.2, cy - width * 1.8,
                       cx + side * width * 0.4, cy - width * 2.4);
        cairo_curve_to(cr, cx + side * width * 0.9, cy - width * 1.2, cx + side * width * 0.5, cy - width * 0.5, cx,
                       cy);
        SetColor(cr, Mix(color, Rgb{1, 1, 1}, 0.12), alpha);
        cairo_fill(cr);
    }
}

// A branching coral from (x, base), `size` tall.
void Branch(cairo_t* cr, double x, double y, double angle, double length, double width, int depth, Rng& rng) {
    // The sine is subtracted because y grows downward, so an angle of pi / 2 grows straight up.
    const double ex = x + std::cos(angle) * length, ey = y - std::sin(angle) * length;
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + (ex - x) * 0.3 + rng.Range(-6, 6), y + (ey - y) * 0.5, ex, ey + length * 0.1, ex, ey);
    cairo_stroke(cr);
    // The recursion ends here with a round knob on the twig. Depth counts the levels still to
    // come: a start at 3 draws 1 + 2 + 4 + 8 = 15 strokes and 8 knobs.
    if (depth <= 0) {
        cairo_arc(cr, ex, ey, width * 0.55, 0, 2 * kPi);
        cairo_fill(cr);
        return;
    }
    // The left and right twigs turn by separate random angles of 0.25 to 0.6 radians and shrink to
    // 72 percent in length and width. Colour and line cap are those the caller set, since nothing
    // here changes them.
    Branch(cr, ex, ey, angle + rng.Range(0.25, 0.6), length * 0.72, width * 0.72, depth - 1, rng);
    Branch(cr, ex, ey, angle - rng.Range(0.25, 0.6), length * 0.72, width * 0.72, depth - 1, rng);
}

void Coral(cairo_t* cr, Rng& rng, double x, double base, double size, Rgb color, double alpha) {
    // Round caps hide the joints where branches of different width and direction meet.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The same branches twice: the body, then a thinner lit ridge up its left side.
    const Rng start = rng;
    SetColor(cr, color, alpha);
    Branch(cr, x, base, kPi / 2 + rng.Range(-0.2, 0.2), size * 0.4, size * 0.15, 3, rng);
    // Starting from the saved copy gives the second pass the same random numbers and so the same
    // branches. The copy is thrown away afterwards, so the caller's generator moves on by one
    // coral, not two.
    Rng again = start;
    cairo_save(cr);
    // The small shift to the left and up puts the ridge on the lit side. It scales with the coral,
    // and the ridge is a third as wide as the body.
    cairo_translate(cr, -size * 0.02, -size * 0.01);
    SetColor(cr, Mix(color, Rgb{1, 1, 1}, 0.35), alpha);
    Branch(cr, x, base, kPi / 2 + again.Range(-0.2, 0.2), size * 0.4, size * 0.05, 3, again);
    cairo_restore(cr);
}

// A round brain coral on the floor, with its winding grooves.
void BrainCoral(cairo_t* cr, Rng& rng, double x, double base, double size, Rgb color, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, base);
    cairo_scale(cr, size / 2, size * 0.36);
    // A half circle of radius 1 under a stretched scale becomes the dome. From pi to 2 pi is the
    // upper half because y points down. The path keeps its shape after the restore, and the
    // gradient below is then given in picture coordinates.
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(x - size * 0.15, base - size * 0.3, size * 0.05, x, base - size * 0.1, size * 0.6);
    const Rgb lit = Mix(color, Rgb{1, 1, 1}, 0.3), dark = Mix(color, Rgb{0, 0, 0}, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 0, lit.r, lit.g, lit.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, dark, alpha * 0.8);
    // The lower limit of 2 pixels keeps the grooves visible on small, distant corals.
    cairo_set_line_width(cr, std::max(2.0, size * 0.025));
    for (int i = 1; i < 5; ++i) {
        // The four grooves lie at 0.2, 0.4, 0.6 and 0.8 of the dome. The wobble adds at most 6
        // percent, so the outermost reaches 0.848 and stays inside the outline.
        const double r = i / 5.0;
        cairo_new_path(cr);
        for (int k = 0; k <= 16; ++k) {
            const double a = kPi + kPi * k / 16;
            const double wob = 1 + 0.06 * std::sin(k * 2.1 + i + rng.Range(0, 0.5));
            const double px = x + std::cos(a) * size / 2 * r * wob, py = base + std::sin(a) * size * 0.36 * r * wob;
            if (k == 0) cairo_move_to(cr, px, py);
            else cairo_line_to(cr, px, py);
        }
        cairo_stroke(cr);
    }
}

// A sea anemone: a short stem and a crown of waving tentacles.
void Anemone(cairo_t* cr, Rng& rng, double x, double base, double size, Rgb color, double alpha) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 14; ++i) {
        // Spreads 14 tentacles evenly from 0.12 to 0.88 of pi, a fan that leaves out the flat
        // angles near the floor.
        const double a = kPi * (0.12 + 0.76 * i / 13.0);
        const double len = size * rng.Range(0.45, 0.6);
        const double ex = x + std::cos(a) * len * 0.9, ey = base - size * 0.25 - std::sin(a) * len;
        cairo_move_to(cr, x + std::cos(a) * size * 0.1, base - size * 0.22);
        cairo_curve_to(cr, x + std::cos(a) * len * 0.4 + rng.Range(-8, 8), ey + len * 0.3, ex - rng.Range(-10, 10),
                       ey + len * 0.1, ex, ey);
        // The remainder by 3 cycles through three shades, so neighbouring tentacles can be told
        // apart.
        SetColor(cr, Mix(color, Rgb{1, 1, 1}, (i % 3) * 0.12), alpha);
        cairo_set_line_width(cr, size * 0.07);
        cairo_stroke(cr);
        cairo_arc(cr, ex, ey, size * 0.045, 0, 2 * kPi);
        SetColor(cr, Mix(color, Rgb{1, 1, 1}, 0.5), alpha);
        cairo_fill(cr);
    }
    // The stem comes last because it has to cover the lower ends of the tentacles, which start
    // inside it.
    RoundedRect(cr, x - size * 0.16, base - size * 0.3, size * 0.32, size * 0.32, size * 0.1);
    SetColor(cr, Mix(color, Rgb{0, 0, 0}, 0.3), alpha);
    cairo_fill(cr);
}

void SeaFan(cairo_t* cr, Rng& rng, double x, double base, double size, Rgb color, double alpha) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, color, alpha);
    for (int i = 0; i < 9; ++i) {
        // Nine stems fan out around the vertical, from 0.64 radians on one side to 0.64 on the
        // other. With depth 2 each makes 7 strokes, 63 for the whole fan.
        const double a = kPi / 2 + (i - 4) * 0.16;
        Branch(cr, x, base, a, size * 0.35, size * 0.035, 2, rng);
    }
    // The net between the branches.
    cairo_save(cr);
    cairo_translate(cr, x, base - size * 0.55);
    cairo_scale(cr, size * 0.48, size * 0.5);
    // The half ellipse is left open and the fill closes it with a straight line. It is painted
    // over the branches at 35 percent of their opacity, so they show through.
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, color, alpha * 0.35);
    cairo_fill(cr);
}

void Column(cairo_t* cr, double x, double base, double height, double width, bool broken, Rgb color, double alpha) {
    SetColor(cr, color, alpha);
    cairo_rectangle(cr, x - width / 2, base - height, width, height);
    cairo_fill(cr);
    cairo_rectangle(cr, x - width * 0.65, base - 18, width * 1.3, 18);
    cairo_fill(cr);
    // A whole column gets a capital, a broken one a jagged edge that starts and ends at the
    // shaft's top corners, so it joins the shaft without a step.
    if (!broken) {
        cairo_rectangle(cr, x - width * 0.65, base - height - 16, width * 1.3, 16);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, x - width / 2, base - height);
        cairo_line_to(cr, x - width * 0.1, base - height - 26);
        cairo_line_to(cr, x + width * 0.2, base - height - 8);
        cairo_line_to(cr, x + width / 2, base - height - 30);
        cairo_line_to(cr, x + width / 2, base - height);
        cairo_fill(cr);
    }
    // Flutes.
    SetColor(cr, Mix(color, Rgb{0, 0, 0}, 0.2), alpha);
    cairo_set_line_width(cr, 3);
    for (int i = 1; i < 4; ++i) {
        // Quarter steps give three grooves with equal spacing to each other and to the sides. They
        // stop short of the foot and the top and are stroked together as one path.
        const double fx = x - width / 2 + width * i / 4;
        cairo_move_to(cr, fx, base - 18);
        cairo_line_to(cr, fx, base - height + 4);
    }
    cairo_stroke(cr);
}

void Spire(cairo_t* cr, double x, double base, double height, double width, Rgb color, double alpha) {
    cairo_move_to(cr, x - width / 2, base);
    cairo_line_to(cr, x - width * 0.12, base - height);
    cairo_line_to(cr, x + width * 0.08, base - height * 0.96);
    cairo_line_to(cr, x + width / 2, base);
    cairo_close_path(cr);
    // The gradient runs across the spire, white on the left and darker on the right, so the light
    // seems to come from the left. At the dark end red is cut most and blue least, which keeps the
    // shade cold.
    cairo_pattern_t* p = cairo_pattern_create_linear(x - width / 2, 0, x + width / 2, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.45, color.r, color.g, color.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, color.r * 0.7, color.g * 0.8, color.b * 0.9, alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Rock(cairo_t* cr, double x, double base, double w, double h, Rgb color, double alpha) {
    cairo_move_to(cr, x - w / 2, base);
    cairo_curve_to(cr, x - w / 2, base - h * 0.8, x - w * 0.2, base - h, x + w * 0.05, base - h);
    cairo_curve_to(cr, x + w * 0.4, base - h, x + w / 2, base - h * 0.6, x + w / 2, base);
    cairo_close_path(cr);
    // The stone is lighter at the top and darker at the foot, measured over its own height, so
    // small and large rocks are shaded alike.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, base - h, 0, base);
    const Rgb lit = Mix(color, Rgb{1, 1, 1}, 0.25), dark = Mix(color, Rgb{0, 0, 0}, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0, lit.r, lit.g, lit.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Light on its upper left face.
    cairo_move_to(cr, x - w * 0.42, base - h * 0.55);
    cairo_curve_to(cr, x - w * 0.38, base - h * 0.85, x - w * 0.2, base - h * 0.94, x + w * 0.05, base - h * 0.94);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, std::max(2.0, h * 0.05));
    SetColor(cr, Mix(color, Rgb{1, 1, 1}, 0.55), alpha * 0.6);
    cairo_stroke(cr);
}

// One layer of scenery along the floor line `base`, blended toward `tint` by 1 - `alpha` (far layers fade into the
// water).
void Scenery(cairo_t* cr, const TankLook& look, Rng& rng, double w, double base, double scale, Rgb tint, double alpha) {
    // The weight of the tint is 1 - alpha: at 0.25 three quarters of the colour comes from the
    // tint. The plants themselves are then painted with an opacity of 1, so overlapping shapes in
    // a far layer don't show through each other.
    const Rgb a = Mix(Hex(look.plantA), tint, 1 - alpha), b = Mix(Hex(look.plantB), tint, 1 - alpha);
    const Rgb rock = Mix(Hex(look.rock), tint, 1 - alpha);
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        // Each rock gets its own seventh of the width and a random place within it, which avoids
        // both clumps and a regular row.
        const double x = w * (i + rng.Range(0.1, 0.9)) / count;
        // About 45 percent of the places get a rock. The size is drawn just for those, so changing
        // this limit also shifts all random values after it and rearranges the rest of the tank.
        if (rng.Next() < 0.45) Rock(cr, x, base + 10, rng.Range(90, 220) * scale, rng.Range(50, 130) * scale, rock, 1);
    }
    for (int i = 0; i < count + 2; ++i) {
        const double x = w * (i + rng.Range(0, 1)) / (count + 2);
        const double size = rng.Range(160, 300) * scale;
        const Rgb c = (i % 2) ? a : b;
        switch (look.plants) {
            case Plants::Coral:
                // The tests are taken in order. Of the nine places, 2, 5 and 8 become brain
                // corals, 1 becomes an anemone, since 5 is already taken, and 0, 3, 4, 6 and 7
                // become branching corals.
                if (i % 3 == 2) BrainCoral(cr, rng, x, base + 8, size * 0.6, c, 1);
                else if (i % 4 == 1) Anemone(cr, rng, x, base + 8, size * 0.55, c, 1);
                else Coral(cr, rng, x, base + 6, size, c, 1);
                break;
            case Plants::Kelp: Kelp(cr, rng, x, base + 8, size * 2.4, 26 * scale, c, 1); break;
            case Plants::SeaFan:
                // Odd places get fans, 0, 4 and 8 get brain corals, and 2 and 6 get branching
                // corals.
                if (i % 2) SeaFan(cr, rng, x, base + 6, size, c, 1);
                else if (i % 4 == 0) BrainCoral(cr, rng, x, base + 8, size * 0.55, c, 1);
                else Coral(cr, rng, x, base + 6, size * 0.8, c, 1);
                break;
            case Plants::Ruins:
                // Places 0, 3 and 6 hold columns in the rock colour, about 60 percent of them
                // broken; the others hold kelp.
                if (i % 3 == 0) Column(cr, x, base + 8, size * 1.4, 60 * scale, rng.Next() < 0.6, rock, 1);
                else Kelp(cr, rng, x, base + 8, size * 1.3, 20 * scale, c, 1);
                break;
            case Plants::Volcanic:
                Rock(cr, x, base + 10, size * 0.9, size * 0.8, rock, 1);
                if (i % 2) Coral(cr, rng, x + 30 * scale, base + 6, size * 0.6, c, 1);
                break;
            case Plants::Ice:
                // The spires take a fixed 30 percent of the tint whatever the layer's alpha is, so
                // ice stays brighter in the far layer than other plants do.
                Spire(cr, x, base + 10, size * 1.5, size * 0.45, Mix(Hex(look.plantA), tint, 0.3), 1);
                break;
        }
    }
}

void PaintTank(cairo_t* cr, double w, double h, int id) {
    const TankLook look = LookOf(id);
    // The seed depends on the tank's number alone, 7936 for tank 1, so a repaint starts the same
    // sequence. Adding or removing a draw anywhere below moves everything that is placed after it.
    Rng rng{static_cast<std::uint32_t>(id * 7919 + 17)};
    const double floorY = h * 0.76;  // where the sand begins at the back

    // Water, from the bright surface down into the deep.
    cairo_rectangle(cr, 0, 0, w, h);
    Gradient3(cr, h, Hex(look.top), Hex(look.middle), Hex(look.bottom));
    cairo_fill(cr);
    // The glow of the sky through the surface.
    {
        // The centre lies above the picture, so just the lower part of the glow shows. It has
        // faded out completely at half the height.
        cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.55, -h * 0.05, 0, w * 0.55, -h * 0.05, h * 0.55);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.95, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // The wavy underside of the surface.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 0, 30 + i * 26);
        for (int k = 0; k <= 24; ++k) {
            const double x = w * k / 24;
            cairo_line_to(cr, x, 30 + i * 26 + 9 * std::sin(k * 1.1 + i * 2 + id));
        }
        // The three wave lines grow fainter with depth: 0.18, 0.13 and 0.08. The tank's number
        // shifts their phase, so tanks don't share the same surface.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18 - i * 0.05);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    // Light shafts from the surface, fanning out.
    cairo_save(cr);
    // Adding brightens what is already there instead of covering it. The operator is part of the
    // saved state, so the restore after the loop returns to normal painting.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < 7; ++i) {
        const double x0 = w * rng.Range(0.05, 0.95), spread = rng.Range(60, 160);
        const double lean = rng.Range(-0.25, 0.1) * h;
        cairo_move_to(cr, x0 - spread * 0.25, 0);
        // A shaft is half its spread wide at the top and twice its spread at the bottom, four
        // times as wide, and all shafts may lean to either side by their own random amount.
        cairo_line_to(cr, x0 + spread * 0.25, 0);
        cairo_line_to(cr, x0 + lean + spread, h * 0.85);
        cairo_line_to(cr, x0 + lean - spread, h * 0.85);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h * 0.85);
        // The look's strength scales a small random opacity. With the ice tank's 1.1 a shaft stays
        // below 0.121, so overlapping shafts don't burn out the water.
        const double a = look.rays * rng.Range(0.05, 0.11);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, a);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.9, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);

    const Rgb haze = Hex(look.haze);
    // Far hills and scenery in the haze, then nearer ones.
    Hills(cr, rng, w, floorY - 40, h * 0.16, 4);
    SetColor(cr, Mix(haze, Hex(look.middle), 0.3), 0.55);
    cairo_fill(cr);
    // The far layer is small and keeps a quarter of its own colour. The nearer one below uses
    // scale 0.8 and keeps half, and this difference makes the depth.
    Scenery(cr, look, rng, w, floorY - 50, 0.55, Mix(haze, Hex(look.middle), 0.4), 0.25);
    // These hills reach down to floorY + 50, while the sand's crest dips no lower than floorY +
    // 36, so no strip of water opens between them.
    Hills(cr, rng, w, floorY + 10, h * 0.09, 5);
    SetColor(cr, Mix(haze, Hex(look.bottom), 0.35), 0.6);
    cairo_fill(cr);
    Scenery(cr, look, rng, w, floorY + 5, 0.8, Mix(haze, Hex(look.middle), 0.2), 0.5);

    // The sand floor with a lit crest at the back.
    cairo_move_to(cr, 0, floorY + 20);
    // Twelve straight pieces with a gentle sine form the crest. It has to be painted after the
    // hills and scenery because the sand covers their feet.
    for (int k = 0; k <= 12; ++k) cairo_line_to(cr, w * k / 12, floorY + 20 + 16 * std::sin(k * 0.9 + id));
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, floorY, 0, h);
        const Rgb s = Hex(look.sand), d = Hex(look.sandDark), back = Mix(s, haze, 0.35);
        cairo_pattern_add_color_stop_rgb(p, 0, back.r, back.g, back.b);
        cairo_pattern_add_color_stop_rgb(p, 0.35, s.r, s.g, s.b);
        cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // Ripples in the sand, closer together toward the back.
    for (int i = 0; i < 16; ++i) {
        const double t = i / 15.0;
        // Squaring t crowds the ripples at the back. At the full height of 1914 the first gap is
        // about 2 pixels and the last about 51.
        const double y = floorY + 50 + (h - floorY - 60) * t * t;
        cairo_move_to(cr, -10, y);
        for (int k = 0; k <= 30; ++k) {
            const double x = w * k / 30;
            cairo_line_to(cr, x, y + (6 + 10 * t) * std::sin(k * 0.8 + i * 1.7));
        }
        cairo_set_line_width(cr, 2 + 4 * t);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.06);
        cairo_translate(cr, 0, 3 + 3 * t);
        cairo_stroke(cr);
        cairo_identity_matrix(cr);
    }
    // Caustic light on the sand.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < 90; ++i) {
        const double x = rng.Range(0, w), y = rng.Range(floorY + 40, h);
        // The radius grows from 0 at the back of the floor to its full size at the front edge, the
        // same perspective as the ripples.
        const double r = rng.Range(10, 34) * (y - floorY) / (h - floorY);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, r, r * 0.35);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // The scale is dropped before the stroke, so the ring is flattened but its line keeps an
        // even width of 2.5.
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.07);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Pebbles.
    for (int i = 0; i < 40; ++i) {
        const double y = rng.Range(floorY + 60, h - 10);
        // k is 0 at the back and 1 at the front, so a pebble is scaled by between 0.5 and 1.5
        // depending on how near it lies.
        const double k = (y - floorY) / (h - floorY);
        const double x = rng.Range(0, w), r = rng.Range(5, 14) * (0.5 + k);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, r, r * 0.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SetColor(cr, Mix(Hex(look.rock), Hex(look.sandDark), rng.Range(0, 0.6)), 0.9);
        cairo_fill(cr);
    }
    // Near plants in the lower corners frame the tank.
    for (int side = 0; side < 2; ++side) {
        // Side 0 is the left corner and side 1 the right one. In the cases below a positive or
        // negative shift always moves the second plant toward the middle.
        const double x = side ? w - 60 : 60;
        const Rgb c = Hex(side ? look.plantA : look.plantB);
        switch (look.plants) {
            case Plants::Kelp:
            case Plants::Ruins:
                // The roots are set below the lower edge, so the flat cut of the stem is never
                // seen.
                Kelp(cr, rng, x, h + 10, h * 0.42, 46, Mix(c, Rgb{0, 0, 0}, 0.2), 1);
                Kelp(cr, rng, x + (side ? -90 : 90), h + 10, h * 0.3, 36, c, 1);
                break;
            case Plants::Ice:
                Spire(cr, x, h + 10, h * 0.3, 170, Hex(look.plantA), 0.95);
                Spire(cr, x + (side ? -120 : 120), h + 10, h * 0.18, 120, Hex(look.plantA), 0.9);
                break;
            case Plants::Volcanic:
                Rock(cr, x, h + 20, 360, 280, Hex(look.rock), 1);
                Coral(cr, rng, x + (side ? -60 : 60), h - 120, 280, c, 1);
                break;
            // Covers the coral and sea fan tanks. The anemone takes the other plant colour than
            // the coral beside it, so the two stand apart.
            default:
                Rock(cr, x, h + 20, 340, 170, Hex(look.rock), 1);
                Coral(cr, rng, x + (side ? -40 : 40), h - 60, 360, c, 1);
                Anemone(cr, rng, x + (side ? -170 : 170), h - 10, 170, Hex(side ? look.plantB : look.plantA), 1);
                break;
        }
    }
    // Warm vents glowing between the rocks of a volcanic tank.
    if (look.plants == Plants::Volcanic) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        for (int i = 0; i < 4; ++i) {
            const double x = w * (0.15 + 0.23 * i) + rng.Range(-30, 30), y = floorY + rng.Range(10, 60);
            cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, 190);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.55, 0.25, 0.45);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.3, 0.1, 0);
            // The square is 10 pixels larger than the glow's radius of 190 on every side, so the
            // light fades out before the square ends and no edge shows.
            cairo_rectangle(cr, x - 200, y - 200, 400, 400);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        cairo_restore(cr);
    }
    // Two threads of bubbles rising from the floor.
    for (int column = 0; column < 2; ++column) {
        const double x0 = w * (column ? 0.82 : 0.2) + rng.Range(-40, 40);
        double y = floorY + 30;
        double r = 4;
        // Each step is at least 40 pixels, so the loop ends. From the floor to 60 pixels below the
        // top this gives 13 to 36 bubbles in a thread.
        while (y > 60) {
            const double x = x0 + 14 * std::sin(y * 0.02 + column * 2);
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.25, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
            cairo_fill(cr);
            y -= rng.Range(40, 110);
            // Bubbles grow as they rise, up to a limit of 13 pixels.
            r = std::min(13.0, r + rng.Range(0.2, 1.2));
        }
    }
    // Specks drifting in the water.
    for (int i = 0; i < 140; ++i) {
        // Specks are placed above the sand line alone, since they drift in the water.
        const double x = rng.Range(0, w), y = rng.Range(0, floorY);
        cairo_arc(cr, x, y, rng.Range(1, 3.2), 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, rng.Range(0.08, 0.3));
        cairo_fill(cr);
    }
    // Depth: the corners and the floor's front sink into shade.
    {
        // Inside 0.3 of the height nothing is darkened, a radius of 574 that is wider than half
        // the picture, so the sides stay clear at mid height. The centre lies above the middle, so
        // the lower corners get darker than the upper ones. It comes last to tint all the layers.
        cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.45, h * 0.3, w / 2, h * 0.45, h * 0.75);
        cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0.03, 0.08, 0.35);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// --- the fish's shadow and hunger bar -------------------------------------------------

void Shadow(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // The scale turns a unit circle into an ellipse, and the gradient set under it is stretched in
    // the same way, so the shadow fades evenly to nothing at its whole edge. The source and the
    // fill must therefore come before the restore.
    cairo_scale(cr, w / 2 - 2, h / 2 - 2);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0.04, 0.1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0.04, 0.1, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0.04, 0.1, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void HungerBarFrame(cairo_t* cr, double w, double h) {
    // The radius is half the drawn height, which makes the ends full half circles: 15 at a height
    // of 32, plus the 1 pixel inset.
    RoundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    VerticalGradient(cr, 1, h - 1, Hex(0x0E2236), Hex(0x23415F), 0.85);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

Painter HungerBarFill(unsigned color) {
    return [color](cairo_t* cr, double w, double h) {
        RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, (h - 1) / 2);
        VerticalGradient(cr, 0, h, Mix(Hex(color), Rgb{1, 1, 1}, 0.35), Hex(color));
        cairo_fill(cr);
        // A narrow highlight along the upper part, shortened at both ends so that it stays within
        // the rounded shape.
        RoundedRect(cr, h * 0.3, 2, w - h * 0.6, h * 0.32, h * 0.16);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_fill(cr);
    };
}

// The thought bubble with a food pellet that a hungry fish shows over its head.
void HungerFrame(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) * 0.38;
    const double cx = w / 2, cy = h * 0.42;
    cairo_arc(cr, cx - r * 0.55, cy + r * 1.12, r * 0.14, 0, 2 * kPi);
    cairo_arc(cr, cx - r * 0.8, cy + r * 1.35, r * 0.08, 0, 2 * kPi);
    SetColor(cr, Rgb{1, 1, 1}, 0.95);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColor(cr, Rgb{1, 1, 1}, 0.95);
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x9CC9E6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_save(cr);
    // The food's box is 1.24 r wide and centred on the bubble. Its corners are about 0.88 r from
    // the centre, so the whole box fits inside the circle.
    cairo_translate(cr, cx - r * 0.62, cy - r * 0.62);
    PaintFishFood(cr, r * 1.24, r * 1.24);
    cairo_restore(cr);
}

// A food pellet: a small round crumb, warm brown with a light rim and a shine.
void Pellet(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2 - 2, cx = w / 2, cy = h / 2;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.72, 0.38);
    cairo_pattern_add_color_stop_rgb(p, 0.7, 0.82, 0.45, 0.16);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.27, 0.08);
    cairo_new_path(cr);
    for (int k = 0; k <= 9; ++k) {
        const double a = k * 2 * kPi / 9;
        // The radius varies between 0.8 and 1.0 of r from corner to corner, which makes a rough
        // crumb instead of a smooth circle. The sine is a fixed function of k, so the outline is
        // the same each time.
        const double rr = r * (0.9 + 0.1 * std::sin(k * 2.7));
        if (k == 0) cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        else cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, 0.4, 0.18, 0.04, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, cx - r * 0.32, cy - r * 0.34, r * 0.2, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 0.95, 0.85, 0.85);
    cairo_fill(cr);
}

// --- effect sprites ---------------------------------------------------------------------

void Bubble(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2 - 2, cx = w / 2, cy = h / 2;
    // The gradient starts at 0.55 of the radius, and inside that the first colour holds. The
    // middle is therefore almost clear and the rim bright, as on a thin film.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.55, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.75, 0.95, 1, 0.08);
    cairo_pattern_add_color_stop_rgba(p, 0.85, 0.8, 0.97, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.8);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.35, r * 0.22, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    cairo_arc(cr, cx + r * 0.4, cy + r * 0.42, r * 0.08, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double s) {
    // The path goes from the lower tip over the left lobe to the notch and back over the right
    // lobe with mirrored control points, which keeps the heart symmetric.
    cairo_move_to(cr, cx, cy + s * 0.42);
    cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.15, cx - s * 0.45, cy - s * 0.78, cx, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.78, cx + s * 0.95, cy - s * 0.15, cx, cy + s * 0.42);
    cairo_close_path(cr);
}

void Heart(cairo_t* cr, double w, double h) {
    const double s = std::min(w, h) * 0.9;
    HeartPath(cr, w / 2, h / 2 + s * 0.08, s);
    VerticalGradient(cr, h * 0.1, h * 0.9, Hex(0xFF8FB1), Hex(0xE8365D));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xB3143F));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.35, h * 0.36);
    cairo_rotate(cr, -0.6);
    // The highlight is a unit circle under a shift, turn and scale. All three are undone before
    // the fill, which still uses the finished path.
    cairo_scale(cr, s * 0.12, s * 0.07);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
}

// A glyph in a bold outline, for the question mark, the exclamation and the sleeping "z".
Painter Glyph(const char* text, unsigned fill, unsigned outline) {
    // The lambda keeps the pointer and not a copy of the text, so the text has to outlive the
    // painter. The string literals passed in AddAquariumSheets last for the whole run.
    return [text, fill, outline](cairo_t* cr, double w, double h) {
        const double size = h * 0.82;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                if (dx * dx + dy * dy <= 10) CenteredText(cr, text, w / 2 + dx, h / 2 + dy, size, Hex(outline));
        // The outline is made by drawing the text 37 times, at all whole-pixel offsets within a
        // distance of the square root of 10. The filled text must come last to cover the middle of
        // those copies.
        CenteredText(cr, text, w / 2, h / 2, size, Hex(fill));
    };
}

void Star(cairo_t* cr, double w, double h) {
    PaintStar(cr, w / 2, h / 2 + 2, w * 0.46, w * 0.2);
    VerticalGradient(cr, 0, h, Hex(0xFFF07A), Hex(palette::kGold));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(palette::kGoldDark));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void Sparkle(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.8, 0);
    cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_move_to(cr, cx, cy - r);
    // Both control points sit close to the centre, so each quarter bends inward and leaves four
    // thin points. The other three curves mirror this one.
    cairo_curve_to(cr, cx + r * 0.08, cy - r * 0.08, cx + r * 0.08, cy - r * 0.08, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.08, cy + r * 0.08, cx + r * 0.08, cy + r * 0.08, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.08, cy + r * 0.08, cx - r * 0.08, cy + r * 0.08, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.08, cy - r * 0.08, cx - r * 0.08, cy - r * 0.08, cx, cy - r);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 0.92, 1);
    cairo_fill(cr);
}

void SoftGlow(cairo_t* cr, double w, double h) {
    // The gradient is transparent at its outer circle and beyond, so painting the whole picture
    // leaves the corners clear.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::min(w, h) / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// A fish seen from the side as a soft silhouette, for the schools far in the tank.
void FishSilhouette(cairo_t* cr, double x, double y, double len, double alpha) {
    const double hh = len * 0.2;
    // The fish looks right: the nose is at half the length to the right of x and the tail fin at
    // half the length to the left.
    cairo_move_to(cr, x + len * 0.5, y);
    cairo_curve_to(cr, x + len * 0.35, y - hh * 1.3, x - len * 0.2, y - hh * 1.1, x - len * 0.32, y);
    cairo_line_to(cr, x - len * 0.5, y - hh * 0.9);
    cairo_line_to(cr, x - len * 0.45, y);
    cairo_line_to(cr, x - len * 0.5, y + hh * 0.9);
    cairo_line_to(cr, x - len * 0.32, y);
    cairo_curve_to(cr, x - len * 0.2, y + hh * 1.1, x + len * 0.35, y + hh * 1.2, x + len * 0.5, y);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.04, 0.16, 0.3, alpha);
    cairo_fill(cr);
}

void BgFish(cairo_t* cr, double w, double h) { FishSilhouette(cr, w / 2, h / 2, w * 0.96, 0.55); }

void BgSchool(cairo_t* cr, double w, double h) {
    // A fixed seed gives the same school each time. The longest fish is 0.16 of the width and its
    // centre stays 0.12 from the sides, so no fish is cut off there.
    Rng rng{4242};
    for (int i = 0; i < 14; ++i)
        FishSilhouette(cr, rng.Range(w * 0.12, w * 0.88), rng.Range(h * 0.2, h * 0.8), rng.Range(w * 0.1, w * 0.16),
                       rng.Range(0.3, 0.55));
}

// A soft web of light for the caustics plane; it tiles left to right.
void Caustics(cairo_t* cr, double w, double h) {
    Rng rng{99};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 26; ++i) {
        const double x = rng.Range(0, w), y = rng.Range(0, h), r = rng.Range(w * 0.06, w * 0.14);
        // Each ring is drawn three times, one picture width apart, so that a ring crossing one
        // side comes in again at the other. At 256 pixels a ring centred at 250 has a copy at -6.
        // There are no copies above or below, so it does not repeat in that direction.
        for (int copy = -1; copy <= 1; ++copy) {
            cairo_new_path(cr);
            for (int k = 0; k <= 7; ++k) {
                const double a = k * 2 * kPi / 7;
                const double rr = r * (0.8 + 0.2 * std::sin(k * 2.3 + i));
                const double px = x + copy * w + std::cos(a) * rr, py = y + std::sin(a) * rr;
                if (k == 0) cairo_move_to(cr, px, py);
                else cairo_line_to(cr, px, py);
            }
            cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }
}

}  // namespace

void AddTankSheets(ArtLibrary& library) {
    for (int id = 1; id <= 6; ++id) {
        // The same name serves for the picture and the end of its sheet's name, from scene1 to
        // scene6. The painter captures the number by value because the loop variable is gone once
        // the loop ends.
        const std::string name = "scene" + std::to_string(id);
        // Drawn across the whole screen: at its size in a full-size window, and its soft
        // shapes shrink cleanly without smaller copies in a smaller one.
        library.BeginSheet("SceneTexture/" + name)
            .WithoutMipmaps()
            .Add(name, kTankW, kTankH, [id](cairo_t* cr, double w, double h) { PaintTank(cr, w, h, id); });
    }
}

void AddAquariumSheets(ArtLibrary& library) {
    // The four numbers given with the bars match their rounded ends: 16 is the frame's 1 pixel
    // inset plus its radius of 15, and 12 is the fill's 0.5 plus 11.5. Change them together with
    // the pictures' heights.
    library.BeginSheet("Fish/Sprites")
        .Add("shadow", 192, 64, Shadow)
        .Add("hungerbar_bg", 160, 32, HungerBarFrame, {16, 16, 16, 16})
        .Add("hungerbar_fill", 152, 24, HungerBarFill(palette::kGreen), {12, 12, 12, 12})
        .Add("hungerbar_fill_low", 152, 24, HungerBarFill(palette::kCoral), {12, 12, 12, 12})
        .Add("hungerframe", 160, 160, HungerFrame)
        .Add("pellet", 48, 48, Pellet);
    // Both bubbles share one painter, which works because its measures follow from the size it is
    // given. The glyphs differ just in text and colours.
    library.BeginSheet("Effects/Sprites")
        .Add("bubble", 64, 64, Bubble)
        .Add("bubble_small", 28, 28, Bubble)
        .Add("heart", 64, 64, Heart)
        .Add("question", 64, 64, Glyph("?", 0xFFE45C, 0x6B3D00))
        .Add("exclamation", 64, 64, Glyph("!", 0xFFFFFF, 0xD7263D))
        .Add("sleep_z", 64, 64, Glyph("z", 0xDFF3FF, 0x2E5C8A))
        .Add("star", 64, 64, Star)
        .Add("sparkle", 64, 64, Sparkle)
        .Add("glow", 64, 64, SoftGlow)
        .Add("bgfish", 128, 48, BgFish)
        .Add("bgfish_school", 320, 160, BgSchool)
        .Add("caustics", 256, 256, Caustics);
}

}  // namespace SolitaireMarlune::art

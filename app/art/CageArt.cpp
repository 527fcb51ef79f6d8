// The pictures of the caged fish's cage: its back bars (behind the fish), its front bars
// with the padlock, the net that is drawn over the fish and fades when the cage opens,
// the key that flies into the lock, and the caged fish's emoji.
#include <algorithm>
#include <cmath>

#include "app/art/GameArt.h"
#include "app/art/GamePaint.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {
namespace {

// Draws each picture with cairo calls whose positions are mostly fractions of the given width and
// height, so the shapes follow the picture size; a few line widths and one gradient radius are
// fixed pixels. AddCageSheets hands the painters to the art library, and each painter builds its
// picture back to front from the small shape helpers. The three cage layers share one dome
// geometry, which is what makes them line up when stacked. Fills, strokes and clips use up the
// current path, while colour, line width and line cap stay set on the context, and some later
// steps depend on that.
constexpr double kPi = 3.14159265358979323846;

// The dome outline of the cage: a half circle on two straight sides, on a base.
void DomePath(cairo_t* cr, double w, double h, double inset) {
    // For a 256 by 256 picture with no inset, left is 25.6, right 230.4, top 20.48 and base
    // 220.16, giving a radius of 102.4. The inset moves the sides and the top inwards but leaves
    // the base where it is.
    const double left = w * 0.1 + inset, right = w * 0.9 - inset, top = h * 0.08 + inset, base = h * 0.86;
    const double r = (right - left) / 2;
    cairo_move_to(cr, left, base);
    cairo_line_to(cr, left, top + r);
    // Cairo's y axis points down, so going from pi to 2 pi runs from the left side over the top to
    // the right side. The path stays open along the base: callers that fill or clip close it
    // themselves, and the front rim is stroked open.
    cairo_arc(cr, left + r, top + r, r, kPi, 2 * kPi);
    cairo_line_to(cr, right, base);
}

// Draws seven evenly spaced bars from the base up to the dome. The fractions repeat those of
// DomePath with no inset, so both must change together or the bars leave the outline.
void PaintBars(cairo_t* cr, double w, double h, double alpha, double width) {
    const double left = w * 0.1, right = w * 0.9, top = h * 0.08, base = h * 0.86;
    const double r = (right - left) / 2, cx = left + r, cy = top + r;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i <= 6; ++i) {
        const double x = left + (right - left) * i / 6;
        const double dx = x - cx;
        // Height of the half circle above x. At 256 pixels bar 1 has x = 59.7 and dx = -68.3, so
        // it ends at y = 46.6. The clamp keeps a tiny negative rounding result at the outer bars
        // from reaching sqrt as NaN.
        const double y = cy - std::sqrt(std::max(0.0, r * r - dx * dx));
        cairo_move_to(cr, x, base);
        cairo_line_to(cr, x, i == 0 || i == 6 ? cy : y);
    }
    cairo_set_source_rgba(cr, 0.95, 0.78, 0.35, alpha);
    cairo_set_line_width(cr, width);
    // One stroke for all the bars, so a translucent alpha is applied once even where the strokes
    // overlap.
    cairo_stroke(cr);
}

void PaintCageBack(cairo_t* cr, double w, double h) {
    // A soft glass glow inside, and the far bars in a darker gold.
    DomePath(cr, w, h, 0);
    cairo_close_path(cr);
    // The glow ends at 0.45 of the width, but the lower corners of the dome lie further out;
    // cairo's default padding of gradients carries the last colour on to them.
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h * 0.5, 4, w / 2, h * 0.5, w * 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.75, 0.95, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.3, 0.6, 0.85, 0.12);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    // Drops only this function's reference; the context holds its own while the pattern is its
    // source.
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
    // Painted after the rim so that the plate, starting at 0.84 of the height, covers the rim's
    // open ends at 0.86.
    RoundedRect(cr, w * 0.04, h * 0.84, w * 0.92, h * 0.1, h * 0.04);
    SetColor(cr, Hex(palette::kGold));
    // Preserving the path lets the same shape be outlined by the stroke that follows.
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
    // The shackle is a half circle centred on the top edge of the lock's body. It comes first so
    // the body hides its lower ends.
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
    // Clipping also clears the path, so the dome outline isn't stroked along with the mesh.
    cairo_clip(cr);
    const double step = w * 0.09;
    // Each line moves h sideways over the full height. Starting at -h brings in the lines that
    // begin left of the picture and cross into it; without them one side would have gaps.
    for (double d = -h; d < w + h; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_set_line_width(cr, w * 0.007);
    // A single stroke keeps the crossings at the same 0.4 alpha as the rest of the mesh.
    cairo_stroke(cr);
    // This removes any clip on the context, including one set before the call.
    cairo_reset_clip(cr);
}

// The caged fish's moods, drawn as round faces for its emoji bubble: 1 sad, 2 crying,
// 3 pleading, 4 happy, 5 in love, 6 cheering with stars, 7 asking for a key, 8 shouting
// for help.
void Face(cairo_t* cr, double w, double h, unsigned colour) {
    Ellipse(cr, w / 2, h / 2, w * 0.44, h * 0.44);
    // The light centre sits up and left of the face's middle, which makes the disc look round.
    cairo_pattern_t* shade = cairo_pattern_create_radial(w * 0.4, h * 0.36, w * 0.05, w / 2, h / 2, w * 0.46);
    const Rgb c = Hex(colour);
    cairo_pattern_add_color_stop_rgb(shade, 0, std::min(1.0, c.r + 0.15), std::min(1.0, c.g + 0.15),
                                     std::min(1.0, c.b + 0.15));
    cairo_pattern_add_color_stop_rgb(shade, 1, c.r * 0.85, c.g * 0.85, c.b * 0.85);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    SetColor(cr, Hex(0x8A5A00));
    cairo_set_line_width(cr, w * 0.025);
    cairo_stroke(cr);
}

// y and r are fractions of the picture, not pixels. With r = 0.05 at 128 pixels an eye has radii
// 6.4 and 8; its highlight is shifted up and right in both eyes, so the light seems to come from
// one side.
void Eyes(cairo_t* cr, double w, double h, double y, double r) {
    for (double x : {0.36, 0.64}) {
        Ellipse(cr, w * x, h * y, w * r, h * r * 1.25);
        SetColor(cr, Hex(palette::kInk));
        cairo_fill(cr);
        Ellipse(cr, w * (x + r * 0.35), h * (y - r * 0.45), w * r * 0.35, h * r * 0.35);
        SetColor(cr, Rgb{1, 1, 1});
        cairo_fill(cr);
    }
}

// A positive bend pulls the middle down into a smile, a negative one lifts it into a frown. The
// curve reaches three quarters of the bend: y = 0.7 with bend -0.1 puts the middle at 0.625.
void Mouth(cairo_t* cr, double w, double h, double y, double bend) {
    cairo_move_to(cr, w * 0.36, h * y);
    cairo_curve_to(cr, w * 0.44, h * (y + bend), w * 0.56, h * (y + bend), w * 0.64, h * y);
    SetColor(cr, Hex(palette::kInk));
    cairo_set_line_width(cr, w * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Brows(cairo_t* cr, double w, double h, double tilt) {
    for (double side : {-1.0, 1.0}) {
        // The side factor mirrors one set of offsets about the middle, so the inner ends fall at
        // 0.44 and 0.56 of the width and the outer ends at 0.30 and 0.70.
        const double x = 0.5 + side * 0.14;
        cairo_move_to(cr, w * (x - side * 0.08), h * (0.3 - tilt));
        cairo_line_to(cr, w * (x + side * 0.06), h * (0.3 + tilt));
    }
    SetColor(cr, Hex(palette::kInk));
    cairo_set_line_width(cr, w * 0.035);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Takes pixels, unlike Eyes and Mouth: s is half the drop's height, with the tip at y - s and the
// round end at y + s.
void Tear(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y - s);
    cairo_curve_to(cr, x + s * 0.9, y + s * 0.2, x + s * 0.6, y + s, x, y + s);
    cairo_curve_to(cr, x - s * 0.6, y + s, x - s * 0.9, y + s * 0.2, x, y - s);
    SetColor(cr, Hex(0x5BC0EB));
    cairo_fill(cr);
}

// Also in pixels. The first curve climbs the left half from the bottom tip to the notch, the
// second returns down the right half.
void HeartAt(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy + s * 0.45);
    cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.1, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.1, cx, cy + s * 0.45);
    SetColor(cr, Hex(palette::kCoral));
    cairo_fill(cr);
}

void PaintEmojiSad(cairo_t* cr, double w, double h) {
    Face(cr, w, h, palette::kGold);
    Brows(cr, w, h, -0.03);
    Eyes(cr, w, h, 0.44, 0.05);
    Mouth(cr, w, h, 0.7, -0.1);
}

void PaintEmojiCrying(cairo_t* cr, double w, double h) {
    Face(cr, w, h, palette::kGold);
    Brows(cr, w, h, -0.04);
    Eyes(cr, w, h, 0.44, 0.045);
    Tear(cr, w * 0.33, h * 0.6, w * 0.07);
    Tear(cr, w * 0.67, h * 0.63, w * 0.06);
    Mouth(cr, w, h, 0.74, -0.12);
}

void PaintEmojiPleading(cairo_t* cr, double w, double h) {
    Face(cr, w, h, palette::kGold);
    Brows(cr, w, h, -0.04);
    // Big, shining eyes.
    for (double x : {0.36, 0.64}) {
        Ellipse(cr, w * x, h * 0.46, w * 0.1, h * 0.11);
        SetColor(cr, Hex(palette::kInk));
        cairo_fill(cr);
        Ellipse(cr, w * (x + 0.03), h * 0.42, w * 0.04, h * 0.04);
        SetColor(cr, Rgb{1, 1, 1});
        cairo_fill(cr);
        // The second, smaller glint reuses the white source set just above, as a fill clears the
        // path but not the colour.
        Ellipse(cr, w * (x - 0.03), h * 0.5, w * 0.02, h * 0.02);
        cairo_fill(cr);
    }
    Mouth(cr, w, h, 0.74, -0.05);
}

void PaintEmojiHappy(cairo_t* cr, double w, double h) {
    Face(cr, w, h, palette::kGold);
    // Closed, smiling eyes.
    for (double x : {0.36, 0.64}) {
        cairo_move_to(cr, w * (x - 0.07), h * 0.44);
        cairo_curve_to(cr, w * (x - 0.04), h * 0.36, w * (x + 0.04), h * 0.36, w * (x + 0.07), h * 0.44);
    }
    SetColor(cr, Hex(palette::kInk));
    cairo_set_line_width(cr, w * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.3, h * 0.6);
    cairo_curve_to(cr, w * 0.36, h * 0.82, w * 0.64, h * 0.82, w * 0.7, h * 0.6);
    // Closing the curve gives the open mouth its straight upper edge.
    cairo_close_path(cr);
    SetColor(cr, Hex(0x8C2F39));
    cairo_fill(cr);
}

void PaintEmojiLove(cairo_t* cr, double w, double h) {
    Face(cr, w, h, palette::kGold);
    HeartAt(cr, w * 0.35, h * 0.44, w * 0.17);
    HeartAt(cr, w * 0.65, h * 0.44, w * 0.17);
    Mouth(cr, w, h, 0.66, 0.12);
}

void PaintEmojiCheer(cairo_t* cr, double w, double h) {
    Face(cr, w, h, palette::kGold);
    for (double x : {0.36, 0.64}) {
        // PaintStar only lays down the path here; the colour and the fill must follow it.
        PaintStar(cr, w * x, h * 0.44, w * 0.09, w * 0.04);
        SetColor(cr, Hex(palette::kOrange));
        cairo_fill(cr);
    }
    Ellipse(cr, w * 0.5, h * 0.7, w * 0.12, h * 0.09);
    SetColor(cr, Hex(0x8C2F39));
    cairo_fill(cr);
    PaintStar(cr, w * 0.86, h * 0.16, w * 0.1, w * 0.04);
    SetColor(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
}

void PaintEmojiWantKey(cairo_t* cr, double w, double h) {
    // A key with a question mark: the fish asks for the keys that open its cage.
    cairo_save(cr);
    // Translating before scaling keeps the offset in full-size pixels: at 128 the key moves by
    // 2.56 and 15.36, then shrinks to 0.7. The restore lets the question mark use unscaled
    // coordinates again.
    cairo_translate(cr, w * 0.02, h * 0.12);
    cairo_scale(cr, 0.7, 0.7);
    PaintKey(cr, w, h);
    cairo_restore(cr);
    CenteredText(cr, "?", w * 0.74, h * 0.32, h * 0.42, Hex(palette::kBlue));
}

void PaintEmojiHelp(cairo_t* cr, double w, double h) {
    Face(cr, w, h, palette::kGold);
    Brows(cr, w, h, 0.035);
    Eyes(cr, w, h, 0.44, 0.05);
    Ellipse(cr, w * 0.5, h * 0.7, w * 0.09, h * 0.11);
    SetColor(cr, Hex(0x8C2F39));
    cairo_fill(cr);
    CenteredText(cr, "!", w * 0.88, h * 0.2, h * 0.36, Hex(palette::kRed));
}
}  // namespace

void AddCageSheets(ArtLibrary& library) {
    // The cage layers need equal sizes, because their shared fractions only match up on pictures
    // of the same size.
    library.BeginSheet("Fish/Cage")
        .Add("cage_back", 256, 256, PaintCageBack)
        .Add("cage_front", 256, 256, PaintCageFront)
        .Add("cage_net", 256, 256, PaintNet)
        .Add("cage_key", 128, 128, PaintKey);
    // The number in each name is the mood number listed above Face, so reordering the painters
    // would change which mood a number shows.
    library.BeginSheet("Fish/Emoji")
        .Add("emoji_1", 128, 128, PaintEmojiSad)
        .Add("emoji_2", 128, 128, PaintEmojiCrying)
        .Add("emoji_3", 128, 128, PaintEmojiPleading)
        .Add("emoji_4", 128, 128, PaintEmojiHappy)
        .Add("emoji_5", 128, 128, PaintEmojiLove)
        .Add("emoji_6", 128, 128, PaintEmojiCheer)
        .Add("emoji_7", 128, 128, PaintEmojiWantKey)
        .Add("emoji_8", 128, 128, PaintEmojiHelp);
}

}  // namespace SolitaireMarlune::art

// Art of the daily-challenge calendar: the day cells, the selection markers, the
// crown of a solved day and the three month medals with their plain badge.
#include <cmath>

#include "app/art/GameArt.h"
#include "app/art/GamePaint.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {
namespace {

// Works in fractions of the canvas, so the crown scales with the sprite: at 128 x 112 the sides
// run from x 15.4 to 112.6 and the middle peak sits at y 22.4. The zigzag body is painted first,
// then the band over its lower edge, then the balls over the three peaks.
void Crown(cairo_t* cr, double w, double h) {
    const double l = w * 0.12, r = w * 0.88, top = h * 0.2, base = h * 0.78;
    cairo_move_to(cr, l, base);
    cairo_line_to(cr, l, top + h * 0.12);
    cairo_line_to(cr, w * 0.32, h * 0.46);
    cairo_line_to(cr, w * 0.5, top);
    cairo_line_to(cr, w * 0.68, h * 0.46);
    cairo_line_to(cr, r, top + h * 0.12);
    cairo_line_to(cr, r, base);
    cairo_close_path(cr);
    VerticalGradient(cr, top, base, Hex(0xFFE27A), Hex(palette::kGold));
    // Keeps the path alive so that the stroke below follows the same contour; a plain fill would
    // clear it and leave nothing to outline.
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(palette::kGoldDark));
    cairo_set_line_width(cr, w * 0.04);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    RoundedRect(cr, l, base - h * 0.02, r - l, h * 0.12, h * 0.04);
    SetColor(cr, Hex(palette::kGoldDark));
    cairo_fill(cr);
    for (double x : {0.5, 0.12, 0.88}) {
        // The x fractions repeat the peaks of the body, so both must change together. The middle
        // ball sits at the top and the outer two 0.12 h lower. Both radii come from the width,
        // which keeps the balls round on a canvas that is not square.
        Ellipse(cr, w * x, x == 0.5 ? top : top + h * 0.12, w * 0.06, w * 0.06);
        SetColor(cr, Hex(palette::kRed));
        cairo_fill(cr);
    }
}

// A round medal on a ribbon; `rim` and `face` colour it, `gem` puts a diamond in it.
Painter Medal(unsigned face, unsigned rim, bool gem) {
    // Captures by value because the painter runs after this function has returned and its
    // parameters are gone.
    return [face, rim, gem](cairo_t* cr, double w, double h) {
        // The ribbon goes first so the disc covers its tips: at 128 x 150 they end at y 75, while
        // the disc begins near y 44.
        for (int side = 0; side < 2; ++side) {
            const double x = side ? w * 0.56 : w * 0.22;
            cairo_move_to(cr, x, h * 0.02);
            cairo_line_to(cr, x + w * 0.22, h * 0.02);
            cairo_line_to(cr, x + w * (side ? 0.02 : 0.2), h * 0.5);
            cairo_close_path(cr);
            SetColor(cr, Hex(side ? palette::kBlue : palette::kCoral));
            cairo_fill(cr);
        }
        // The centre follows the height but the radius follows the width, so the disc stays inside
        // only while 0.36 w is at most 0.4 h. At 128 x 150 that is 46 against 60.
        const double cx = w / 2, cy = h * 0.6, rad = w * 0.36;
        Ellipse(cr, cx, cy, rad, rad);
        SetColor(cr, Hex(rim));
        cairo_fill(cr);
        Ellipse(cr, cx, cy, rad * 0.8, rad * 0.8);
        // The gradient spans the full outer radius while the face has only 0.8 of it, so the face
        // shows the middle 80 percent of the blend.
        VerticalGradient(cr, cy - rad, cy + rad, Mix(Hex(face), Rgb{1, 1, 1}, 0.45), Hex(face));
        cairo_fill(cr);
        if (gem) {
            cairo_move_to(cr, cx, cy - rad * 0.55);
            cairo_line_to(cr, cx + rad * 0.5, cy - rad * 0.1);
            cairo_line_to(cr, cx, cy + rad * 0.55);
            cairo_line_to(cr, cx - rad * 0.5, cy - rad * 0.1);
            cairo_close_path(cr);
            SetColor(cr, Hex(0xE8FBFF));
            cairo_fill_preserve(cr);
            SetColor(cr, Hex(0x3AA7C9));
            cairo_set_line_width(cr, w * 0.025);
            cairo_stroke(cr);
        } else {
            PaintStar(cr, cx, cy + rad * 0.04, rad * 0.5, rad * 0.22);
            SetColor(cr, Hex(rim));
            cairo_fill(cr);
        }
    };
}

// The 3 pixel inset leaves room for the border: half of the 3 pixel line falls outside the path,
// so the edge ends 1.5 pixels from the canvas border.
Painter Cell(unsigned top, unsigned bottom, unsigned line) {
    return [top, bottom, line](cairo_t* cr, double w, double h) {
        RoundedRect(cr, 3, 3, w - 6, h - 6, 18);
        VerticalGradient(cr, 3, h - 3, Hex(top), Hex(bottom));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(line));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    };
}

// A selection ring over a cell.
Painter Ring(unsigned color) {
    return [color](cairo_t* cr, double w, double h) {
        // With a 6 pixel stroke, an inset of 4 leaves 1 pixel free at the canvas edge. A wider
        // line needs a larger inset or it is cut off.
        RoundedRect(cr, 4, 4, w - 8, h - 8, 20);
        SetColor(cr, Hex(color));
        cairo_fill_preserve(cr);
        SetColor(cr, Mix(Hex(color), Rgb{0, 0, 0}, 0.3));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    };
}

// The video mark: a film frame with a play triangle.
void Video(cairo_t* cr, double w, double h) {
    RoundedRect(cr, w * 0.1, h * 0.22, w * 0.8, h * 0.56, h * 0.1);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    // The corners average to about x 0.49 w, so the triangle looks centred although its bounding
    // box lies slightly to the right.
    cairo_move_to(cr, w * 0.42, h * 0.36);
    cairo_line_to(cr, w * 0.64, h * 0.5);
    cairo_line_to(cr, w * 0.42, h * 0.64);
    cairo_close_path(cr);
    SetColor(cr, Hex(palette::kOrange));
    cairo_fill(cr);
}

}  // namespace

void AddDailyChallengeSheets(engine::art::ArtLibrary& library) {
    library.BeginSheet("UI/DailyChallenge")
        .Add("crown", 128, 112, Crown)
        .Add("medal_normal", 128, 150, Medal(0xC9B79A, 0x9C8868, false))
        .Add("medal_silver", 128, 150, Medal(0xCFD8E3, 0x8A99AD, false))
        .Add("medal_gold", 128, 150, Medal(palette::kGold, palette::kGoldDark, false))
        .Add("medal_diamond", 128, 150, Medal(0x9FE3F5, 0x3AA7C9, true))
        .Add("day_cell", 110, 86, Cell(0xFFFFFF, 0xF2E6CF, 0xD8C7A4))
        .Add("day_lock", 110, 86, Cell(0xE4DED3, 0xD3CBBE, 0xC2B8A8))
        .Add("sel_play", 120, 96, Ring(palette::kGreen))
        .Add("sel_unlock", 120, 96, Ring(palette::kOrange))
        .Add("sel_finish", 120, 96, Ring(palette::kGold))
        .Add("icon_video", 96, 96, Video);
}

}  // namespace SolitaireMarlune::art

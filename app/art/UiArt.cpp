// Interface art: buttons, panels, bars, card-table helpers and item icons.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/art/GameArt.h"
#include "engine/art/ArtLibrary.h"
#include "app/art/GamePaint.h"

namespace SolitaireMarlune::art {
namespace {

// Returns a painter that holds its own copy of the colour, so the closure stays valid after this
// call ends. The corner value is a fixed 30 pixels, within the 40-pixel side borders that the
// button sprites are registered with.
Painter Button(unsigned color) {
    return [color](cairo_t* cr, double w, double h) { ButtonBody(cr, w, h, 30, Hex(color)); };
}

// Passes half the width as the corner value, which gives a circle only on a square sprite. The
// round buttons are therefore registered at 132 by 132 and without a border.
Painter RoundButton(unsigned color) {
    return [color](cairo_t* cr, double w, double h) { ButtonBody(cr, w, h, w / 2, Hex(color)); };
}

void Panel(cairo_t* cr, double w, double h) {
    // A warm frame a few pixels thick round a cream card, with a fine inner line; the
    // sprite is nine-sliced, so the frame keeps its thickness on every panel size.
    const double m = 14, r = 40;
    // The shadow sits six pixels lower than the frame, inside the 14-pixel margin: on a 200-pixel
    // sprite its rectangle ends at 192.
    SoftShadow(cr, m, m + 6, w - 2 * m, h - 2 * m, r, 12, 0.45);
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    SetColor(cr, Hex(0xD8C7A4));
    cairo_fill(cr);
    // Corner radii shrink by the same amount as the insets, 40, 31, then 22, so the three outlines
    // stay concentric. On a 200-pixel sprite the frame runs from 14 to 186, the cream card from 23
    // to 177 and the fine line from 32 to 168. The outer corners end at 14 + 40 = 54, short of the
    // 64-pixel border.
    RoundedRect(cr, m + 9, m + 9, w - 2 * m - 18, h - 2 * m - 18, r - 9);
    VerticalGradient(cr, m + 9, h - m - 9, Hex(0xFFFDF7), Hex(0xF3E9D6));
    cairo_fill(cr);
    RoundedRect(cr, m + 18, m + 18, w - 2 * m - 36, h - 2 * m - 36, r - 18);
    SetColor(cr, Hex(0xE9DCC2));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DarkPanel(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, 28);
    VerticalGradient(cr, 2, h - 2, Hex(0x23476A), Hex(palette::kNavy), 0.88);
    // cairo_fill would clear the path; the preserving form keeps it so the stroke below follows
    // the same outline. The two-pixel line is centred on that outline and covers pixels 1 to 3
    // from the edge.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void Header(cairo_t* cr, double w, double h) {
    const double m = 6;
    // Ribbon ends folding behind the band.
    for (int side = 0; side < 2; ++side) {
        // The ends are painted before the band, which then covers their inner halves. At 320 by
        // 110 they span x 6 to 46 and 274 to 314, while the band runs from 26 to 294, so 20 pixels
        // show on either side. They also hang down to 104, below the band's lower edge at 92.
        double x = side ? w - m - 40 : m;
        RoundedRect(cr, x, m + 18, 40, h - 2 * m - 18, 8);
        SetColor(cr, Mix(Hex(palette::kCoral), Rgb{0, 0, 0}, 0.35));
        cairo_fill(cr);
    }
    RoundedRect(cr, m + 20, m, w - 2 * m - 40, h - 2 * m - 12, 18);
    VerticalGradient(cr, m, h - m - 12, Hex(0xF7746F), Hex(palette::kCoral));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xA8323A));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void TopBar(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    VerticalGradient(cr, 0, h, Hex(0x1D3F5E), Hex(0x132B42), 0.92);
    cairo_fill(cr);
    // A faint light line over the bottom three pixels. It is painted after the gradient because it
    // is translucent and must blend with it.
    cairo_rectangle(cr, 0, h - 3, w, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
}

// The rounded chip behind a counter (coins, keys) in the top bar.
void Counter(cairo_t* cr, double w, double h) {
    // Half the inner height as radius turns the ends into semicircles. At a height of 64 the
    // radius is 30, and with the two-pixel inset the round end is 32 pixels wide, exactly the
    // border given at registration.
    RoundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    cairo_set_source_rgba(cr, 0.02, 0.08, 0.16, 0.55);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Draws a filled bar in three layers: a gradient that starts 30% lighter at the top, a darker rim,
// then a glossy strip. The body has the same inset and radius as BarTrack, so a fill and a track
// of equal size line up.
Painter Bar(unsigned color) {
    return [color](cairo_t* cr, double w, double h) {
        RoundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
        VerticalGradient(cr, 1, h - 1, Mix(Hex(color), Rgb{1, 1, 1}, 0.3), Hex(color));
        cairo_fill_preserve(cr);
        SetColor(cr, Mix(Hex(color), Rgb{0, 0, 0}, 0.3));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // The gloss is inset by 0.3 of the height at both ends to keep clear of the round caps.
        // For 96 by 40 it starts at x 12, is 72 wide and about 12 high.
        RoundedRect(cr, h * 0.3, 3, w - h * 0.6, (h - 2) * 0.32, (h - 2) * 0.16);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    };
}

void BarTrack(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    VerticalGradient(cr, 1, h - 1, Hex(0x0E2236), Hex(0x21405E));
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Builds a soft frame from eight nested strokes and leaves the middle empty, so whatever lies
// under it stays visible. The strokes step inwards by two pixels but are three wide, so neighbours
// overlap and no gaps appear. Opacity rises from 0.12 at the outside to 0.54 at the innermost one.
void CardHighlight(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 8; ++i) {
        double k = i * 2.0;
        RoundedRect(cr, 4 + k, 4 + k, w - 8 - 2 * k, h - 8 - 2 * k, w * 0.09);
        cairo_set_source_rgba(cr, 1, 0.86, 0.3, 0.12 + i * 0.06);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void Glow(cairo_t* cr, double w, double h) {
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::min(w, h) / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.7, 0.9);
    // Both stops have the same colour and differ in alpha alone, so the glow fades out without
    // changing hue. Past the last stop cairo repeats that stop by default, which keeps the corners
    // fully transparent.
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The context took its own reference in cairo_set_source, so this releases just the one made
    // by the create call. Leaving it out would leak the pattern.
    cairo_pattern_destroy(p);
}

void CloseButton(cairo_t* cr, double w, double h) {
    ButtonBody(cr, w, h, w / 2, Hex(palette::kCoral));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, w * 0.11);
    SetColor(cr, Rgb{1, 1, 1});
    // Centres the cross three pixels above the middle of the sprite. At 100 by 100 the centre is
    // (50, 47) and the arms reach 16 pixels each way, from (34, 31) to (66, 63).
    const double c = w / 2, cy = h / 2 - 3, d = w * 0.16;
    cairo_move_to(cr, c - d, cy - d);
    cairo_line_to(cr, c + d, cy + d);
    // The second move starts a new subpath, so a single stroke draws both arms without a line
    // joining them.
    cairo_move_to(cr, c + d, cy - d);
    cairo_line_to(cr, c - d, cy + d);
    cairo_stroke(cr);
}

// The multiplier badge of doubled rewards: "x" and the rate on a coral pill.
Painter Multiplier(int rate) {
    return [rate](cairo_t* cr, double w, double h) {
        RoundedRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
        VerticalGradient(cr, 4, h - 4, Hex(0xFF7A6B), Hex(palette::kCoral));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(palette::kGold));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        const std::string label = "x" + std::to_string(rate);
        cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, h * 0.62);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, label.c_str(), &ext);
        // Centres the ink of the label, not its origin. The bearings are the offsets from the
        // origin to the ink box, and y_bearing is normally negative because glyphs rise above the
        // baseline. With h = 112, an ink height of 50 and a y_bearing of -50, the baseline lands
        // at 31 + 50 = 81.
        cairo_move_to(cr, (w - ext.width) / 2 - ext.x_bearing, (h - ext.height) / 2 - ext.y_bearing);
        // Turning the text into a path lets the same glyph outlines be filled white and then edged
        // in dark red; cairo_show_text would only fill them.
        cairo_text_path(cr, label.c_str());
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0xA8323A));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    };
}

void CoinIcon(cairo_t* cr, double w, double h) { PaintCoin(cr, w / 2, h / 2, std::min(w, h) * 0.42); }

// Paints the two lower coins first so that the third overlaps them. At 160 by 160 the radius is 48
// and the lower centres are about 45 pixels apart, so those two overlap as well.
void CoinStack(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) * 0.3;
    PaintCoin(cr, w * 0.36, h * 0.6, r);
    PaintCoin(cr, w * 0.64, h * 0.6, r);
    PaintCoin(cr, w * 0.5, h * 0.38, r);
}

// Adapts a painting function with an extra colour argument to the Painter shape by binding the
// colour. It draws no disc itself; the function pointer and colour are captured by value.
Painter OnDisc(unsigned color, void (*paint)(cairo_t*, double, double, Rgb)) {
    return [=](cairo_t* cr, double w, double h) { paint(cr, w, h, Hex(color)); };
}

// Two rounded bars: the pause sign.
void PauseIcon(cairo_t* cr, double w, double h) {
    const double s = std::min(w, h);
    for (int i = 0; i < 2; ++i) {
        // The offsets mirror each other: the left bar spans -0.23 to -0.07 of the size from the
        // centre and the right one 0.07 to 0.23. Changing the bar width means changing the left
        // offset too, or the sign drifts off centre.
        RoundedRect(cr, w / 2 + (i ? s * 0.07 : -s * 0.23), h / 2 - s * 0.28, s * 0.16, s * 0.56, s * 0.06);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
    }
}

// A padlock: grey shackle over a gold body with a dark keyhole.
void LockIcon(cairo_t* cr, double w, double h) {
    const double s = std::min(w, h), cx = w / 2;
    // Starts without a current point, as cairo_arc would otherwise draw a line from that point to
    // the start of the arc.
    cairo_new_sub_path(cr);
    // With y pointing down, going from pi to two pi passes over the top, so this is the arch from
    // left to right. The right leg continues from its end, and the left leg is a separate subpath
    // that meets its start.
    cairo_arc(cr, cx, h * 0.42, s * 0.2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + s * 0.2, h * 0.52);
    cairo_move_to(cr, cx - s * 0.2, h * 0.52);
    cairo_line_to(cr, cx - s * 0.2, h * 0.42);
    SetColor(cr, Hex(0xD5DCE3));
    cairo_set_line_width(cr, s * 0.09);
    cairo_stroke(cr);
    // The body begins at 0.48 of the height and the legs end at 0.52, so painting it after the
    // shackle hides their cut ends.
    RoundedRect(cr, cx - s * 0.3, h * 0.48, s * 0.6, s * 0.42, s * 0.08);
    VerticalGradient(cr, h * 0.48, h * 0.9, Hex(palette::kGold), Hex(palette::kGoldDark));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x8A5A0C));
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    // The circle and the slot go into one path and are filled together. Both run in the same
    // direction, so under cairo's default winding rule their overlap stays solid.
    cairo_arc(cr, cx, h * 0.64, s * 0.06, 0, 2 * M_PI);
    cairo_rectangle(cr, cx - s * 0.025, h * 0.64, s * 0.05, s * 0.14);
    SetColor(cr, Hex(palette::kNavy));
    cairo_fill(cr);
}

// Two fanned cards: the card-style sign.
void CardStyleIcon(cairo_t* cr, double w, double h) {
    const double s = std::min(w, h);
    for (int i = 0; i < 2; ++i) {
        // Saving and restoring confines the shift and tilt to one card; otherwise the second
        // card's transform would add to the first. The left coral card is painted first and the
        // white one, with the suit, lies over it.
        cairo_save(cr);
        cairo_translate(cr, w / 2 + (i ? s * 0.1 : -s * 0.1), h / 2);
        cairo_rotate(cr, i ? 0.22 : -0.22);
        RoundedRect(cr, -s * 0.18, -s * 0.26, s * 0.36, s * 0.52, s * 0.05);
        SetColor(cr, i ? Hex(0xFFFFFF) : Hex(palette::kCoral));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(palette::kNavy));
        cairo_set_line_width(cr, s * 0.03);
        cairo_stroke(cr);
        if (i) FillSuit(cr, 0, 0, 0, s * 0.2, Hex(palette::kNavy));
        cairo_restore(cr);
    }
}

// A settings switch: a pill track (green while on, grey while off) with a white knob
// at its right end while on and at its left end while off.
Painter SwitchPainter(bool on) {
    return [on](cairo_t* cr, double w, double h) {
        // At 150 by 80 the track radius is 36 and the knob radius 31, which leaves a five-pixel
        // ring of track round the knob. The knob centre is at x 110 while on and at 40 while off.
        const double m = 4, r = (h - 2 * m) / 2;
        RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
        const Rgb track = Hex(on ? palette::kGreen : 0xB9C2CB);
        VerticalGradient(cr, m, h - m, Mix(track, Rgb{0, 0, 0}, 0.18), track);
        cairo_fill_preserve(cr);
        SetColor(cr, Mix(track, Rgb{0, 0, 0}, 0.3));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        const double kr = r - 5, kx = on ? w - m - r : m + r, ky = h / 2;
        SoftShadow(cr, kx - kr, ky - kr + 3, 2 * kr, 2 * kr, kr, 4, 0.35);
        cairo_arc(cr, kx, ky, kr, 0, 2 * M_PI);
        VerticalGradient(cr, ky - kr, ky + kr, Hex(0xFFFFFF), Hex(0xE4EAF0));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0xA7B3BF));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    };
}

// A white chevron pointing left or right, the pager's arrow sign.
Painter ArrowIcon(bool right) {
    return [right](cairo_t* cr, double w, double h) {
        // d mirrors the chevron about the centre. At 128 by 128 the right arrow starts at x 46 and
        // has its tip at 82; the left arrow swaps the two.
        const double s = std::min(w, h), cx = w / 2, cy = h / 2, d = right ? 1 : -1;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, s * 0.16);
        cairo_move_to(cr, cx - d * s * 0.14, cy - s * 0.26);
        cairo_line_to(cr, cx + d * s * 0.14, cy);
        cairo_line_to(cr, cx - d * s * 0.14, cy + s * 0.26);
        SetColor(cr, Rgb{1, 1, 1});
        cairo_stroke(cr);
    };
}

// A page dot: gold with a rim for the page shown, a soft grey for the others.
Painter PageDot(bool on) {
    return [on](cairo_t* cr, double w, double h) {
        // Keeps three pixels free so the rim, which reaches 1.5 pixels past the radius, is not cut
        // off. Both states share this size, so changing the state changes colours alone.
        const double r = std::min(w, h) / 2 - 3;
        cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
        SetColor(cr, Hex(on ? palette::kGold : 0xC9C2B4));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(on ? palette::kGoldDark : 0xA89F8E));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    };
}

// A row of a panel's list: a soft sand band with a light rim.
void ListRow(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, 22);
    SetColor(cr, Hex(0xF1E6D0));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xDCCBAA));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Speech and tip bubbles: a white rounded body with a soft shadow and a sea-blue rim,
// and the pointer drawn over the rim so the two read as one shape.
void BubbleBody(cairo_t* cr, double w, double h) {
    const double m = 10, r = 40;
    SoftShadow(cr, m, m + 4, w - 2 * m, h - 2 * m, r, 8, 0.28);
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    // The end colours of this gradient matter to BubbleTail, which repeats them: white for the
    // tail at the top and 0xEEF6FB for the one at the bottom. Change them together or the joint
    // will show.
    VerticalGradient(cr, m, h - m, Hex(0xFFFFFF), Hex(0xEEF6FB));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x7FB8DA));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// A round water bubble that holds a new item: a clear body with a tinted rim and a
// shine; the rare kind has a golden rim.
Painter ItemBubble(unsigned rim) {
    return [rim](cairo_t* cr, double w, double h) {
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 6;
        // The body is almost clear in the middle, with alpha 0.18, and thickens to 0.75 at the
        // edge. The gradient ends at the same radius as the circle that it fills.
        cairo_pattern_t* body = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(body, 0, 1, 1, 1, 0.18);
        cairo_pattern_add_color_stop_rgba(body, 0.8, 0.85, 0.95, 1, 0.32);
        cairo_pattern_add_color_stop_rgba(body, 1, 0.75, 0.9, 1, 0.75);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_set_source(cr, body);
        cairo_fill(cr);
        cairo_pattern_destroy(body);
        // The fill above cleared the path, so the circle has to be traced again for the rim.
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        SetColor(cr, Hex(rim));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // The shine at the upper left.
        cairo_save(cr);
        cairo_translate(cr, cx - r * 0.45, cy - r * 0.5);
        cairo_rotate(cr, -0.7);
        // Scaling a unit circle gives the ellipse, since cairo has no ellipse call. For a radius
        // of 122 its half axes are about 34 and 16.
        cairo_scale(cr, r * 0.28, r * 0.13);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Restoring before the fill does not undo the ellipse: cairo transforms points as they are
        // added, and the path is not part of the saved state.
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
    };
}

Painter BubbleTail(bool down) {
    return [down](cairo_t* cr, double w, double h) {
        // Tip at the bottom (down) or the top; the wide end overlaps the body's rim.
        const double baseY = down ? 0 : h, tipY = down ? h - 4 : 4;
        cairo_move_to(cr, 4, baseY);
        cairo_line_to(cr, w / 2, tipY);
        cairo_line_to(cr, w - 4, baseY);
        cairo_close_path(cr);
        SetColor(cr, Hex(down ? 0xEEF6FB : 0xFFFFFF));
        cairo_fill(cr);
        // Traces the two slanted sides again but leaves the shape open. The wide end gets no rim,
        // which would otherwise draw a line between tail and body.
        cairo_move_to(cr, 4, baseY);
        cairo_line_to(cr, w / 2, tipY);
        cairo_line_to(cr, w - 4, baseY);
        SetColor(cr, Hex(0x7FB8DA));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    };
}

// The guide finger: a white hand pointing up with a navy outline.
void Finger(cairo_t* cr, double w, double h) {
    RoundedRect(cr, w * 0.40, h * 0.06, w * 0.20, h * 0.56, w * 0.10);
    RoundedRect(cr, w * 0.26, h * 0.46, w * 0.52, h * 0.44, w * 0.16);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(palette::kNavy));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Paints the finger a second time to cover the part of the palm's outline that crosses it,
    // then outlines it again. The line width of 5 still applies from the stroke above.
    RoundedRect(cr, w * 0.40, h * 0.06, w * 0.20, h * 0.56, w * 0.10);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(palette::kNavy));
    cairo_stroke(cr);
}

}  // namespace

// Registers the sprites sheet by sheet: an Add chain belongs to the BeginSheet that opens it. An
// entry gives a name, a pixel size, a painter and, for stretchable art, a border. Borders are tied
// to the pixel insets and radii in the painters, so adjust both together.
void AddUiSheets(ArtLibrary& library) {
    const Vector4 buttonBorder{40, 44, 40, 36};
    library.BeginSheet("UI/Common")
        .Add("btn_green", 240, 112, Button(palette::kGreen), buttonBorder)
        .Add("btn_blue", 240, 112, Button(palette::kBlue), buttonBorder)
        .Add("btn_orange", 240, 112, Button(palette::kOrange), buttonBorder)
        .Add("btn_red", 240, 112, Button(palette::kCoral), buttonBorder)
        .Add("btn_grey", 240, 112, Button(palette::kGrey), buttonBorder)
        .Add("btn_round_blue", 132, 132, RoundButton(palette::kBlue))
        .Add("btn_round_green", 132, 132, RoundButton(palette::kGreen))
        .Add("btn_round_orange", 132, 132, RoundButton(palette::kOrange))
        .Add("btn_close", 100, 100, CloseButton)
        .Add("switch_on", 150, 80, SwitchPainter(true))
        .Add("switch_off", 150, 80, SwitchPainter(false))
        .Add("list_row", 120, 80, ListRow, {30, 30, 30, 30})
        .Add("icon_arrow_left", 128, 128, ArrowIcon(false))
        .Add("icon_arrow_right", 128, 128, ArrowIcon(true))
        .Add("dot_on", 48, 48, PageDot(true))
        .Add("dot_off", 48, 48, PageDot(false))
        .Add("panel_window", 200, 200, Panel, {64, 64, 64, 64})
        .Add("panel_dark", 120, 120, DarkPanel, {36, 36, 36, 36})
        .Add("panel_header", 320, 110, Header, {72, 40, 72, 40})
        .Add("bar_top", 64, 64, TopBar, {4, 8, 4, 4})
        .Add("counter_bg", 120, 64, Counter, {32, 32, 32, 32})
        .Add("bar_track", 96, 40, BarTrack, {20, 20, 20, 20})
        .Add("bar_fill_green", 96, 40, Bar(palette::kGreen), {20, 20, 20, 20})
        .Add("bar_fill_yellow", 96, 40, Bar(palette::kGold), {20, 20, 20, 20})
        .Add("bar_fill_red", 96, 40, Bar(palette::kCoral), {20, 20, 20, 20})
        .Add("bar_fill_blue", 96, 40, Bar(palette::kBlue), {20, 20, 20, 20})
        .Add("card_highlight", 300, 446, CardHighlight)
        .Add("glow", 128, 128, Glow)
        .Add("white", 8, 8,
             [](cairo_t* cr, double, double) {
                 cairo_set_source_rgb(cr, 1, 1, 1);
                 // Paints the whole surface, so the size arguments are not needed.
                 cairo_paint(cr);
             })
        .Add("icon_coin", 128, 128, CoinIcon)
        .Add("icon_key", 128, 128, PaintKey)
        .Add("icon_fishfood", 128, 128, PaintFishFood)
        .Add("icon_hint", 128, 128, PaintHint)
        .Add("icon_undo", 128, 128, OnDisc(0xFFFFFF, PaintUndo))
        .Add("icon_settings", 128, 128, OnDisc(0xFFFFFF, PaintSettings))
        .Add("icon_play", 128, 128, OnDisc(0xFFFFFF, PaintPlay))
        .Add("icon_home", 128, 128, OnDisc(0xFFFFFF, PaintHome))
        .Add("icon_pause", 128, 128, PauseIcon)
        .Add("icon_lock", 128, 128, LockIcon)
        .Add("icon_cardstyle", 128, 128, CardStyleIcon)
        .Add("icon_star", 128, 128, [](cairo_t* cr, double w, double h) {
            // PaintStar leaves the outline as the current path, and the calls below fill and
            // stroke it. At 128 by 128 the centre is (64, 68), with radii of about 56 and 24.
            PaintStar(cr, w / 2, h / 2 + 4, w * 0.44, w * 0.19);
            SetColor(cr, Hex(palette::kGold));
            cairo_fill_preserve(cr);
            SetColor(cr, Hex(palette::kGoldDark));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        });

    // Painters work from the width and height they receive, so the same ones serve several sheets
    // at different sizes; PaintHint is used at 160 here and at 128 elsewhere.
    library.BeginSheet("UI_New/Reward")
        .Add("img_coin_100", 160, 160, CoinStack)
        .Add("img_hint", 160, 160, PaintHint)
        .Add("img_return", 160, 160, OnDisc(palette::kBlue, PaintUndo));
    library.BeginSheet("UI_New/UIStore")
        .Add("coin", 128, 128, CoinIcon)
        .Add("fishfood", 128, 128, PaintFishFood)
        .Add("hint", 128, 128, PaintHint)
        .Add("return", 128, 128, OnDisc(palette::kBlue, PaintUndo));
    library.BeginSheet("UI_New/MultiplyingPower")
        .Add("x2", 168, 112, Multiplier(2))
        .Add("x3", 168, 112, Multiplier(3))
        .Add("x4", 168, 112, Multiplier(4))
        .Add("x5", 168, 112, Multiplier(5))
        .Add("glow", 128, 128, Glow);
    // Reuses Bar at a height of 35. Borders of 17 at top and bottom leave one pixel row between
    // them.
    library.BeginSheet("UI_New/Home")
        .Add("bar_redh35", 120, 35, Bar(palette::kCoral), {17, 17, 17, 17})
        .Add("bar_yelllowh35", 120, 35, Bar(palette::kGold), {17, 17, 17, 17})
        .Add("bar_greenh35", 120, 35, Bar(palette::kGreen), {17, 17, 17, 17});
    // The body and its tails are separate sprites, so the pointer can be placed apart from the
    // stretched body. The tails and the finger have no border.
    library.BeginSheet("UI/Bubble")
        .Add("bubble", 160, 160, BubbleBody, {60, 60, 60, 60})
        .Add("tail_down", 60, 40, BubbleTail(true))
        .Add("tail_up", 60, 40, BubbleTail(false))
        .Add("finger", 128, 128, Finger);
    library.BeginSheet("UI/UIBtn")
        .Add("img_bubble1", 256, 256, ItemBubble(0x7FC8EA))
        .Add("img_bubrate", 256, 256, ItemBubble(0xF2B632));
}

}  // namespace SolitaireMarlune::art

// Card faces, card backs and theme previews.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/art/GameArt.h"
#include "app/art/GamePaint.h"
#include "data/records/CardStyleData.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCardW = 188, kCardH = 285;  // the table's card size in units
constexpr int kThemes = CardStyleData::kStyleCount;
const char* const kSuitWords[4] = {"spade", "heart", "club", "diamond"};

// A theme's back: its two gradient colours, the fish's colour and the pattern.
struct Theme {
    unsigned light, dark, accent;
};
const Theme kThemeColors[kThemes] = {
    {0x3A7BD5, 0x1A4A80, 0x2B6CB0},  // ocean blue, lattice
    {0xD0443A, 0x7B1E1E, 0xB03A2E},  // coral red, diamonds
    {0x2FA36B, 0x17603D, 0x23865A},  // sea green, waves
    {0x8E67D0, 0x4A2F80, 0x7048B8},  // reef purple, bubbles
    {0x243B6B, 0x0B1430, 0x3D5A9E},  // midnight, stars
    {0xF4A340, 0xB8491F, 0xD9692B},  // sunset, rays
};

// A theme's face: the card's paper, its edge and inner frame, and the suits' inks.
struct Face {
    unsigned paperTop, paperBottom, edge;
    unsigned frame;     // the thin frame inside the edge (0: none)
    unsigned ink[4];    // spade, heart, club, diamond
    unsigned courtRim;  // the frame round the court portraits
};
const Face kFaces[kThemes] = {
    // Classic: white paper, two inks.
    {0xFFFFFF, 0xF2EEE4, 0xBDB5A6, 0, {palette::kInk, palette::kRed, palette::kInk, palette::kRed}, palette::kGold},
    // Coral: warm ivory, a coral frame, deep wine and coral inks.
    {0xFFF8EF, 0xF8E6D6, 0xC9A58C, 0xE8907E, {0x3B1F2B, 0xD8433A, 0x3B1F2B, 0xD8433A}, 0xE07A5F},
    // Kelp: pale mint, a green frame, the four suits in four inks.
    {0xF4FBF6, 0xDDEFE4, 0x9CC3AC, 0x5DAA7F, {0x1E2B2A, 0xD23B3B, 0x1F7A3E, 0x2366C4}, 0x3E9C6A},
    // Reef: lavender paper, a violet frame, plum and rose inks.
    {0xFBF8FF, 0xECE4F8, 0xB9A8D6, 0x9B7FD4, {0x35225C, 0xC8306B, 0x35225C, 0xC8306B}, 0x8E67D0},
    // Midnight: navy paper with silver and rose inks.
    {0x22345C, 0x121C36, 0x0A1124, 0x6F86B8, {0xE6ECF7, 0xFF7A8A, 0xE6ECF7, 0xFF7A8A}, 0xC9D6F0},
    // Sunset: sand paper, a gold frame, brown and vermilion inks.
    {0xFFF3D6, 0xF6D9A4, 0xC79A55, 0xE3A444, {0x4A2A12, 0xD2401C, 0x4A2A12, 0xD2401C}, palette::kGoldDark},
};

std::string RankText(int rank) {
    switch (rank) {
        case 1: return "A";
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        default: return std::to_string(rank);
    }
}

void CardBody(cairo_t* cr, double w, double h, const Face& face) {
    const double m = 3, r = w * 0.08;
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    VerticalGradient(cr, m, h - m, Hex(face.paperTop), Hex(face.paperBottom));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(face.edge));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (face.frame) {
        RoundedRect(cr, m + 6, m + 6, w - 2 * m - 12, h - 2 * m - 12, r - 4);
        SetColor(cr, Hex(face.frame), 0.55);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void PaintFish(cairo_t* cr, double cx, double cy, double size, Rgb body, Rgb fin) {
    cairo_save(cr);
    cairo_translate(cr, cx - size * 0.1, cy);
    cairo_scale(cr, 1, 0.62);
    cairo_arc(cr, 0, 0, size * 0.4, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, body);
    cairo_fill(cr);
    cairo_move_to(cr, cx + size * 0.22, cy);
    cairo_line_to(cr, cx + size * 0.55, cy - size * 0.26);
    cairo_line_to(cr, cx + size * 0.5, cy);
    cairo_line_to(cr, cx + size * 0.55, cy + size * 0.26);
    cairo_close_path(cr);
    SetColor(cr, fin);
    cairo_fill(cr);
    cairo_arc(cr, cx - size * 0.3, cy - size * 0.05, size * 0.055, 0, 2 * kPi);
    SetColor(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    cairo_arc(cr, cx - size * 0.31, cy - size * 0.05, size * 0.028, 0, 2 * kPi);
    SetColor(cr, Hex(palette::kInk));
    cairo_fill(cr);
}

// The classic pip places of the number cards: column -1, 0 or 1 and a row from
// 0 (top) to 1 (bottom). Pips below the middle are drawn upside down.
struct Pip {
    double col, row;
};
const std::vector<Pip>& PipLayout(int rank) {
    static const std::vector<Pip> layouts[11] = {
        {},
        {{0, 0.5}},
        {{0, 0}, {0, 1}},
        {{0, 0}, {0, 0.5}, {0, 1}},
        {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {-1, 1 / 3.0}, {1, 1 / 3.0}, {0, 0.5}, {-1, 2 / 3.0}, {1, 2 / 3.0}, {-1, 1}, {1, 1}},
        {{-1, 0},
         {1, 0},
         {0, 1 / 6.0},
         {-1, 1 / 3.0},
         {1, 1 / 3.0},
         {-1, 2 / 3.0},
         {1, 2 / 3.0},
         {0, 5 / 6.0},
         {-1, 1},
         {1, 1}},
    };
    return layouts[rank >= 1 && rank <= 10 ? rank : 0];
}

void FillSuitTurned(cairo_t* cr, int suit, double cx, double cy, double size, Rgb color, bool upsideDown) {
    if (!upsideDown) return FillSuit(cr, suit, cx, cy, size, color);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, kPi);
    FillSuit(cr, suit, 0, 0, size, color);
    cairo_restore(cr);
}

// The number cards' pip field sits below the corner index, so that a card
// covered in a column still shows its index and nothing of the field.
void PaintPips(cairo_t* cr, double w, double h, int suit, int rank, Rgb ink) {
    const double top = h * 0.415, bottom = h * 0.865, colStep = w * 0.2;
    const double size = rank <= 3 ? w * 0.2 : w * 0.175;
    for (const Pip& p : PipLayout(rank)) {
        const double x = w * 0.5 + p.col * colStep, y = top + (bottom - top) * p.row;
        FillSuitTurned(cr, suit, x, y, size, ink, p.row > 0.5);
    }
}

void PaintAce(cairo_t* cr, double w, double h, int suit, Rgb ink) {
    const double cx = w * 0.5, cy = h * 0.64, size = w * 0.5;
    // A thin ring of the suit's colour behind the single large pip.
    cairo_arc(cr, cx, cy, size * 0.72, 0, 2 * kPi);
    SetColor(cr, ink, 0.07);
    cairo_fill_preserve(cr);
    SetColor(cr, ink, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    FillSuit(cr, suit, cx, cy, size, ink);
    cairo_save(cr);
    SuitPath(cr, suit, cx, cy, size);
    cairo_clip(cr);
    cairo_arc(cr, cx - size * 0.18, cy - size * 0.22, size * 0.3, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_fill(cr);
    cairo_restore(cr);
}

// --- Court portraits -------------------------------------------------------
// A bust in a framed window below the corner index: robe, face, hair and the
// headwear of the rank (jack: feathered cap, queen: tiara and long hair, king:
// crown and beard), with the suit on the chest. Drawn in a 100-unit-wide frame.

struct Court {
    Rgb robe, robeDark, trim, hair, background;
};

Court CourtColors(int suit, int rank) {
    const bool red = (suit & 1) != 0;
    Court c;
    c.background = red ? Hex(0xFBE9DA) : Hex(0xE3EDF5);
    c.trim = Hex(palette::kGold);
    switch (rank) {
        case 11:
            c.robe = red ? Hex(0x2E8B57) : Hex(0xC0392B);
            c.hair = Hex(0x8B5A2B);
            break;
        case 12:
            c.robe = red ? Hex(0x7E57C2) : Hex(0x2B6CB0);
            c.hair = red ? Hex(0xE0A030) : Hex(0x5B3A1E);
            break;
        default:
            c.robe = red ? Hex(0xB0303A) : Hex(0x1F4E8C);
            c.hair = Hex(0xE8E4DC);
            break;
    }
    c.robeDark = Mix(c.robe, Rgb{0, 0, 0}, 0.35);
    return c;
}

void Outline(cairo_t* cr, double width, Rgb color) {
    SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void PaintPortrait(cairo_t* cr, double fw, double fh, int suit, int rank) {
    const Court c = CourtColors(suit, rank);
    const Rgb ink = Hex(0x2B2233), skin = Hex(0xF5CDA7), skinShade = Hex(0xE3A981);
    const double u = fw / 100.0, H = fh / u;  // frame height in units
    cairo_save(cr);
    cairo_scale(cr, u, u);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double lw = 1.3;

    // Backdrop: soft light behind the head.
    VerticalGradient(cr, 0, H, Mix(c.background, Rgb{1, 1, 1}, 0.4), c.background);
    cairo_paint(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(50, H * 0.4, 4, 50, H * 0.4, 55);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // The figure, a little larger than its drawing units, standing on the frame's bottom.
    cairo_translate(cr, 50, H);
    cairo_scale(cr, 1.14, 1.14);
    cairo_translate(cr, -50, -H);

    const double headX = 50, headY = H * 0.43, headR = 15.5;
    const double shoulderY = H * 0.74;

    // Long hair falls behind the queen's shoulders.
    if (rank == 12) {
        cairo_move_to(cr, headX - 17, headY - 6);
        cairo_curve_to(cr, headX - 26, headY + 14, headX - 24, shoulderY + 4, headX - 14, shoulderY + 8);
        cairo_line_to(cr, headX + 14, shoulderY + 8);
        cairo_curve_to(cr, headX + 24, shoulderY + 4, headX + 26, headY + 14, headX + 17, headY - 6);
        cairo_close_path(cr);
        SetColor(cr, c.hair);
        cairo_fill_preserve(cr);
        Outline(cr, lw, Mix(c.hair, ink, 0.5));
    }

    // Robe: rounded shoulders reaching the bottom of the frame.
    cairo_move_to(cr, 2, H + 2);
    cairo_curve_to(cr, 2, shoulderY + 6, 14, shoulderY - 4, 36, shoulderY - 6);
    cairo_line_to(cr, 64, shoulderY - 6);
    cairo_curve_to(cr, 86, shoulderY - 4, 98, shoulderY + 6, 98, H + 2);
    cairo_close_path(cr);
    VerticalGradient(cr, shoulderY - 6, H, c.robe, c.robeDark);
    cairo_fill_preserve(cr);
    Outline(cr, lw, ink);
    // Gold trim down the front and along the collar.
    cairo_move_to(cr, 50, shoulderY + 2);
    cairo_line_to(cr, 50, H + 2);
    Outline(cr, 3.2, c.trim);
    if (rank == 13) {
        // Ermine collar: white fur with black tails.
        cairo_move_to(cr, 22, shoulderY - 1);
        cairo_curve_to(cr, 34, shoulderY + 9, 66, shoulderY + 9, 78, shoulderY - 1);
        cairo_curve_to(cr, 66, shoulderY - 8, 34, shoulderY - 8, 22, shoulderY - 1);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xFAF7F0));
        cairo_fill_preserve(cr);
        Outline(cr, lw, ink);
        for (double x : {30.0, 42.0, 58.0, 70.0}) {
            Ellipse(cr, x, shoulderY + 1, 1.2, 2.2);
            SetColor(cr, ink);
            cairo_fill(cr);
        }
    } else {
        cairo_move_to(cr, 28, shoulderY - 4);
        cairo_curve_to(cr, 38, shoulderY + 6, 62, shoulderY + 6, 72, shoulderY - 4);
        Outline(cr, 3.2, c.trim);
    }
    // The suit on the chest, in a small gold medallion.
    const double medY = shoulderY + (H - shoulderY) * 0.58;
    cairo_arc(cr, 30, medY, 8.5, 0, 2 * kPi);
    SetColor(cr, Hex(palette::kCream));
    cairo_fill_preserve(cr);
    Outline(cr, 1.6, c.trim);
    FillSuit(cr, suit, 30, medY, 11, SuitColor(suit));

    // Neck and face.
    RoundedRect(cr, headX - 6, headY + 8, 12, shoulderY - headY - 8, 3);
    SetColor(cr, skinShade);
    cairo_fill(cr);
    Ellipse(cr, headX, headY, headR * 0.9, headR);
    SetColor(cr, skin);
    cairo_fill_preserve(cr);
    Outline(cr, lw, Mix(skinShade, ink, 0.45));
    // Ears for the men.
    if (rank != 12)
        for (double side : {-1.0, 1.0}) {
            Ellipse(cr, headX + side * headR * 0.9, headY + 1, 2.4, 3.6);
            SetColor(cr, skinShade);
            cairo_fill(cr);
        }

    // King's beard and moustache; the jack has a small moustache.
    if (rank == 13) {
        cairo_move_to(cr, headX - 13, headY + 1);
        cairo_curve_to(cr, headX - 14, headY + 20, headX - 6, headY + 26, headX, headY + 28);
        cairo_curve_to(cr, headX + 6, headY + 26, headX + 14, headY + 20, headX + 13, headY + 1);
        cairo_curve_to(cr, headX + 8, headY + 10, headX - 8, headY + 10, headX - 13, headY + 1);
        cairo_close_path(cr);
        SetColor(cr, c.hair);
        cairo_fill_preserve(cr);
        Outline(cr, lw, Mix(c.hair, ink, 0.55));
    }

    // Eyes, brows, nose, cheeks and mouth.
    for (double side : {-1.0, 1.0}) {
        const double ex = headX + side * 5.6, ey = headY - 1.5;
        Ellipse(cr, ex, ey, 2.3, 1.7);
        SetColor(cr, Rgb{1, 1, 1});
        cairo_fill(cr);
        cairo_arc(cr, ex + side * 0.2, ey + 0.1, 1.25, 0, 2 * kPi);
        SetColor(cr, ink);
        cairo_fill(cr);
        cairo_move_to(cr, ex - 3, ey - 3.8 - (rank == 13 ? 0.6 : 0));
        cairo_curve_to(cr, ex - 1, ey - 5, ex + 1, ey - 5, ex + 3, ey - 3.8 + (rank == 13 ? 0.6 : 0));
        Outline(cr, 1.1, rank == 13 ? Mix(c.hair, ink, 0.5) : Mix(c.hair, ink, 0.3));
        if (rank != 13) {
            Ellipse(cr, headX + side * 8.5, headY + 5, 2.6, 1.7);
            SetColor(cr, Hex(0xF08A8A), 0.45);
            cairo_fill(cr);
        }
    }
    cairo_move_to(cr, headX, headY);
    cairo_curve_to(cr, headX - 1.6, headY + 3.5, headX - 1.2, headY + 4.8, headX + 0.8, headY + 4.8);
    Outline(cr, 1.0, Mix(skinShade, ink, 0.5));
    if (rank == 13) {
        cairo_move_to(cr, headX - 7, headY + 8.5);
        cairo_curve_to(cr, headX - 3, headY + 6, headX + 3, headY + 6, headX + 7, headY + 8.5);
        Outline(cr, 2.2, Mix(c.hair, ink, 0.35));
    } else {
        cairo_move_to(cr, headX - 3.6, headY + 8);
        cairo_curve_to(cr, headX - 1.5, headY + 10.2, headX + 1.5, headY + 10.2, headX + 3.6, headY + 8);
        Outline(cr, 1.4, rank == 12 ? Hex(0xC2185B) : Hex(0xA0524A));
        if (rank == 11) {
            cairo_move_to(cr, headX - 5, headY + 6.8);
            cairo_curve_to(cr, headX - 2, headY + 5.2, headX + 2, headY + 5.2, headX + 5, headY + 6.8);
            Outline(cr, 1.6, Mix(c.hair, ink, 0.3));
        }
    }

    // Hair over the forehead.
    cairo_move_to(cr, headX - headR * 0.92, headY - 1);
    cairo_curve_to(cr, headX - headR, headY - headR * 1.25, headX + headR, headY - headR * 1.25, headX + headR * 0.92,
                   headY - 1);
    cairo_curve_to(cr, headX + 8, headY - 9, headX - 2, headY - 11, headX - headR * 0.92, headY - 1);
    cairo_close_path(cr);
    SetColor(cr, c.hair);
    cairo_fill_preserve(cr);
    Outline(cr, lw, Mix(c.hair, ink, 0.5));

    // Headwear.
    const double capY = headY - headR * 0.78;
    if (rank == 13) {
        // Crown: five points with pearls, a jewelled band.
        const double bw = 34, x0 = headX - bw / 2, top = capY - 17;
        cairo_move_to(cr, x0, capY + 2);
        cairo_line_to(cr, x0 - 1, top + 4);
        cairo_line_to(cr, x0 + bw * 0.25, capY - 7);
        cairo_line_to(cr, headX, top);
        cairo_line_to(cr, x0 + bw * 0.75, capY - 7);
        cairo_line_to(cr, x0 + bw + 1, top + 4);
        cairo_line_to(cr, x0 + bw, capY + 2);
        cairo_close_path(cr);
        VerticalGradient(cr, top, capY + 2, Hex(0xFFE08A), Hex(palette::kGoldDark));
        cairo_fill_preserve(cr);
        Outline(cr, lw, Mix(Hex(palette::kGoldDark), ink, 0.4));
        for (auto [px, py] : {std::pair{x0 - 1, top + 4}, {headX, top}, {x0 + bw + 1, top + 4}}) {
            cairo_arc(cr, px, py, 2, 0, 2 * kPi);
            SetColor(cr, Hex(0xFFF8EC));
            cairo_fill(cr);
        }
        RoundedRect(cr, x0 - 1, capY - 3, bw + 2, 6, 2);
        SetColor(cr, Hex(palette::kGold));
        cairo_fill_preserve(cr);
        Outline(cr, 1, Mix(Hex(palette::kGoldDark), ink, 0.4));
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, x0 + bw * (0.2 + 0.3 * i), capY, 1.8, 0, 2 * kPi);
            SetColor(cr, i == 1 ? Hex(0x2E86DE) : Hex(0xD7263D));
            cairo_fill(cr);
        }
    } else if (rank == 12) {
        // Tiara: a low gold arc with three points and a jewel.
        cairo_move_to(cr, headX - 13, capY + 2);
        cairo_curve_to(cr, headX - 10, capY - 3, headX - 7, capY - 4, headX - 6, capY - 5);
        cairo_line_to(cr, headX - 3, capY - 3);
        cairo_line_to(cr, headX, capY - 11);
        cairo_line_to(cr, headX + 3, capY - 3);
        cairo_line_to(cr, headX + 6, capY - 5);
        cairo_curve_to(cr, headX + 7, capY - 4, headX + 10, capY - 3, headX + 13, capY + 2);
        cairo_curve_to(cr, headX + 6, capY - 1, headX - 6, capY - 1, headX - 13, capY + 2);
        cairo_close_path(cr);
        VerticalGradient(cr, capY - 11, capY + 2, Hex(0xFFE08A), Hex(palette::kGoldDark));
        cairo_fill_preserve(cr);
        Outline(cr, 1, Mix(Hex(palette::kGoldDark), ink, 0.4));
        cairo_arc(cr, headX, capY - 4, 1.8, 0, 2 * kPi);
        SetColor(cr, SuitColor(suit).r > 0.5 ? Hex(0x2E86DE) : Hex(0xD7263D));
        cairo_fill(cr);
        // Earrings.
        for (double side : {-1.0, 1.0}) {
            cairo_arc(cr, headX + side * headR * 0.86, headY + 6, 1.6, 0, 2 * kPi);
            SetColor(cr, Hex(0xFFF8EC));
            cairo_fill_preserve(cr);
            Outline(cr, 0.6, Hex(palette::kGoldDark));
        }
    } else {
        // Jack's cap: a soft beret in the robe's colour with a feather.
        cairo_move_to(cr, headX + 14, capY - 10);
        cairo_curve_to(cr, headX + 26, capY - 24, headX + 34, capY - 22, headX + 38, capY - 26);
        cairo_curve_to(cr, headX + 34, capY - 14, headX + 24, capY - 8, headX + 14, capY - 6);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xFFF8EC));
        cairo_fill_preserve(cr);
        Outline(cr, 1, ink);
        cairo_move_to(cr, headX - 18, capY + 2);
        cairo_curve_to(cr, headX - 22, capY - 14, headX + 20, capY - 18, headX + 20, capY - 2);
        cairo_curve_to(cr, headX + 8, capY + 1, headX - 8, capY + 1, headX - 18, capY + 2);
        cairo_close_path(cr);
        VerticalGradient(cr, capY - 14, capY + 2, Mix(c.robe, Rgb{1, 1, 1}, 0.2), c.robeDark);
        cairo_fill_preserve(cr);
        Outline(cr, lw, ink);
        cairo_move_to(cr, headX - 17, capY);
        cairo_curve_to(cr, headX - 6, capY - 3, headX + 8, capY - 3, headX + 19, capY - 1);
        Outline(cr, 2.2, c.trim);
    }

    // The king holds a sceptre, the queen a flower, the jack a halberd shaft.
    if (rank == 13) {
        cairo_move_to(cr, 80, H + 2);
        cairo_line_to(cr, 84, shoulderY - 24);
        Outline(cr, 3.4, Hex(palette::kGoldDark));
        cairo_arc(cr, 84.4, shoulderY - 27, 4.2, 0, 2 * kPi);
        SetColor(cr, Hex(palette::kGold));
        cairo_fill_preserve(cr);
        Outline(cr, 1, Mix(Hex(palette::kGoldDark), ink, 0.4));
    } else if (rank == 12) {
        cairo_move_to(cr, 72, H + 2);
        cairo_curve_to(cr, 74, shoulderY + 10, 78, shoulderY, 80, shoulderY - 10);
        Outline(cr, 1.8, Hex(0x2E7D32));
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * kPi / 5;
            Ellipse(cr, 80 + std::cos(a) * 3, shoulderY - 12 + std::sin(a) * 3, 3, 3);
            SetColor(cr, (suit & 1) ? Hex(0xE91E63) : Hex(0xD7263D));
            cairo_fill(cr);
        }
        cairo_arc(cr, 80, shoulderY - 12, 1.8, 0, 2 * kPi);
        SetColor(cr, Hex(palette::kGold));
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, 82, H + 2);
        cairo_line_to(cr, 84, shoulderY - 30);
        Outline(cr, 2.6, Hex(0x8D6E63));
        cairo_move_to(cr, 84, shoulderY - 42);
        cairo_line_to(cr, 88, shoulderY - 30);
        cairo_line_to(cr, 80, shoulderY - 30);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xB0BEC5));
        cairo_fill_preserve(cr);
        Outline(cr, 1, ink);
    }
    cairo_restore(cr);
}

}  // namespace

void PaintCardFace(cairo_t* cr, double w, double h, int suit, int rank, int theme) {
    const Face& face = kFaces[theme % kThemes];
    CardBody(cr, w, h, face);
    const Rgb ink = Hex(face.ink[suit & 3]);
    const std::string text = RankText(rank);
    // The large corner index: rank over suit, legible on a phone when the card is covered.
    const double indexX = w * 0.16;
    CenteredText(cr, text, indexX, h * 0.11, w * (text.size() > 1 ? 0.19 : 0.23), ink);
    FillSuit(cr, suit, indexX, h * 0.235, w * 0.15, ink);
    // A smaller suit in the other top corner, for the waste fan and the columns.
    FillSuit(cr, suit, w * 0.84, h * 0.09, w * 0.11, ink);
    if (rank >= 11) {
        const double fx = w * 0.1, fy = h * 0.34, fw = w * 0.8, fh = h * 0.6;
        cairo_save(cr);
        RoundedRect(cr, fx, fy, fw, fh, w * 0.04);
        cairo_clip(cr);
        cairo_translate(cr, fx, fy);
        PaintPortrait(cr, fw, fh, suit, rank);
        cairo_restore(cr);
        RoundedRect(cr, fx, fy, fw, fh, w * 0.04);
        SetColor(cr, Hex(face.courtRim));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        RoundedRect(cr, fx + 4, fy + 4, fw - 8, fh - 8, w * 0.03);
        SetColor(cr, ink, 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    } else if (rank == 1) {
        PaintAce(cr, w, h, suit, ink);
    } else {
        PaintPips(cr, w, h, suit, rank, ink);
    }
}

// variant: 0 normal, 1 hard, 2 super hard.
void PaintCardBack(cairo_t* cr, double w, double h, int theme, int variant) {
    const Theme& t = kThemeColors[theme % kThemes];
    const double m = 3, r = w * 0.08, inset = 14;
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    SetColor(cr, Hex(0xFBF8F1));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xBDB5A6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    Rgb light = Hex(t.light), dark = Hex(t.dark);
    if (variant == 2) {
        light = Mix(light, Hex(0x2A0A12), 0.45);
        dark = Mix(dark, Hex(0x12040A), 0.5);
    }
    const double ix = m + inset, iy = m + inset, iw = w - 2 * (m + inset), ih = h - 2 * (m + inset);
    cairo_save(cr);
    RoundedRect(cr, ix, iy, iw, ih, r - 6);
    cairo_clip_preserve(cr);
    VerticalGradient(cr, iy, iy + ih, light, dark);
    cairo_fill(cr);
    // The theme's pattern, faint over the gradient.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.13);
    cairo_set_line_width(cr, 3);
    switch (theme % kThemes) {
        case 0:
            for (double d = -h; d < w + h; d += 28) {
                cairo_move_to(cr, d, 0);
                cairo_line_to(cr, d + h, h);
                cairo_move_to(cr, d, h);
                cairo_line_to(cr, d + h, 0);
            }
            cairo_stroke(cr);
            break;
        case 1:
            for (double y = iy; y < iy + ih + 30; y += 30)
                for (double x = ix + (static_cast<int>((y - iy) / 30) % 2) * 15; x < ix + iw + 30; x += 30) {
                    SuitPath(cr, 3, x, y, 16);
                    cairo_fill(cr);
                }
            break;
        case 2:
            for (double y = iy; y < iy + ih + 24; y += 24) {
                cairo_move_to(cr, ix, y);
                for (double x = ix; x < ix + iw; x += 24) cairo_curve_to(cr, x + 6, y - 8, x + 18, y + 8, x + 24, y);
            }
            cairo_stroke(cr);
            break;
        case 3:
            for (double y = iy + 10; y < iy + ih; y += 26)
                for (double x = ix + 10 + (static_cast<int>((y - iy) / 26) % 2) * 13; x < ix + iw; x += 26) {
                    cairo_arc(cr, x, y, 5, 0, 2 * kPi);
                    cairo_fill(cr);
                }
            break;
        case 4: {
            // A night sky: small stars of a few sizes scattered on a fixed pattern.
            cairo_set_source_rgba(cr, 1, 0.95, 0.75, 0.55);
            unsigned seed = 7;
            for (int i = 0; i < 46; ++i) {
                seed = seed * 1103515245u + 12345u;
                const double x = ix + (seed >> 8) % 1000 / 1000.0 * iw;
                seed = seed * 1103515245u + 12345u;
                const double y = iy + (seed >> 8) % 1000 / 1000.0 * ih;
                const double rr = 2.5 + (i % 3) * 1.8;
                PaintStar(cr, x, y, rr, rr * 0.42);
                cairo_fill(cr);
            }
            break;
        }
        default: {
            // Sun rays from the middle of the card.
            cairo_set_source_rgba(cr, 1, 0.92, 0.6, 0.22);
            const double cx = w / 2, cy = h * 0.47, reach = h;
            for (int i = 0; i < 24; ++i) {
                const double a0 = i * 2 * kPi / 24, a1 = a0 + kPi / 24;
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + std::cos(a0) * reach, cy + std::sin(a0) * reach);
                cairo_line_to(cr, cx + std::cos(a1) * reach, cy + std::sin(a1) * reach);
                cairo_close_path(cr);
                cairo_fill(cr);
            }
            break;
        }
    }
    cairo_restore(cr);
    RoundedRect(cr, ix + 10, iy + 10, iw - 20, ih - 20, r - 10);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);

    // Emblem: a fish in a medallion; hard backs ring it orange, super hard red,
    // with two or three stars below.
    const double cx = w / 2, cy = h * 0.47, er = w * 0.22;
    const Rgb ring = variant == 0 ? Hex(palette::kGold) : variant == 1 ? Hex(palette::kOrange) : Hex(0xE53935);
    cairo_arc(cr, cx, cy + 4, er, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, er, 0, 2 * kPi);
    SetColor(cr, Hex(palette::kCream));
    cairo_fill_preserve(cr);
    SetColor(cr, ring);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    PaintFish(cr, cx, cy, er * 1.3, Hex(t.accent), Hex(palette::kOrange));
    for (int i = 0; i < variant + 1 && variant > 0; ++i) {
        const int n = variant + 1;
        double sx = cx + (i - (n - 1) / 2.0) * w * 0.15;
        PaintStar(cr, sx, h * 0.75, w * 0.065, w * 0.028);
        SetColor(cr, ring);
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(palette::kCream));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void PaintThemePreview(cairo_t* cr, double w, double h, int theme) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, 18);
    VerticalGradient(cr, 2, h - 2, Hex(0x2C5F7C), Hex(palette::kNavy));
    cairo_fill(cr);
    const double s = h * 0.72 / kCardH;
    for (int side = 0; side < 2; ++side) {
        cairo_save(cr);
        cairo_translate(cr, w / 2 + (side ? w * 0.14 : -w * 0.14), h / 2);
        cairo_rotate(cr, side ? 0.14 : -0.14);
        cairo_scale(cr, s, s);
        cairo_translate(cr, -kCardW / 2.0, -kCardH / 2.0);
        SoftShadow(cr, 6, 10, kCardW - 12, kCardH - 12, 20, 8, 0.35);
        if (side) PaintCardFace(cr, kCardW, kCardH, 1, 1, theme);
        else PaintCardBack(cr, kCardW, kCardH, theme, 0);
        cairo_restore(cr);
    }
}

// The large picture: a fan of the theme's four aces and a king beside its back.
void PaintThemeDetail(cairo_t* cr, double w, double h, int theme) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, 24);
    VerticalGradient(cr, 2, h - 2, Hex(0x1E7A6A), Hex(0x0B3D3F));
    cairo_fill(cr);
    const double s = h * 0.6 / kCardH;
    struct Placed {
        double dx, angle;
        int suit, rank;  // rank 0: the back
    };
    const Placed cards[5] = {
        {-0.24, -0.3, -1, 0}, {-0.12, -0.15, 0, 1}, {0.0, 0.0, 1, 13}, {0.12, 0.15, 2, 12}, {0.24, 0.3, 3, 11}};
    for (const Placed& p : cards) {
        cairo_save(cr);
        cairo_translate(cr, w / 2 + p.dx * w, h * 0.56 + std::abs(p.dx) * h * 0.12);
        cairo_rotate(cr, p.angle);
        cairo_scale(cr, s, s);
        cairo_translate(cr, -kCardW / 2.0, -kCardH / 2.0);
        SoftShadow(cr, 6, 10, kCardW - 12, kCardH - 12, 20, 8, 0.35);
        if (p.rank) PaintCardFace(cr, kCardW, kCardH, p.suit, p.rank, theme);
        else PaintCardBack(cr, kCardW, kCardH, theme, 0);
        cairo_restore(cr);
    }
}

// Empty piles: a rounded slot cut into the felt, with the pile's mark.
// mark: 0 none (columns, waste), 1 foundation ("A" over a faint suit row), 2 stock (recycle arrows).
void PaintSlot(cairo_t* cr, double w, double h, int mark) {
    const double m = 3, r = w * 0.08;
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.42);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RoundedRect(cr, m + 7, m + 7, w - 2 * m - 14, h - 2 * m - 14, r - 5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const double cx = w / 2, cy = h / 2;
    if (mark == 1) {
        CenteredText(cr, "A", cx, cy - h * 0.04, w * 0.42, Rgb{1, 1, 1}, 0.5);
        for (int suit = 0; suit < 4; ++suit) {
            SuitPath(cr, suit, cx + (suit - 1.5) * w * 0.17, cy + h * 0.23, w * 0.12);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.38);
            cairo_fill(cr);
        }
    } else if (mark == 2) {
        // Two arcs chasing each other round the centre, each ending in an arrow head.
        const double rr = w * 0.24;
        cairo_set_line_width(cr, w * 0.07);
        cairo_push_group(cr);  // opaque inside, so overlaps do not show through
        cairo_set_source_rgb(cr, 1, 1, 1);
        for (int k = 0; k < 2; ++k) {
            const double a0 = k * kPi + 0.35, a1 = a0 + kPi - 0.75;
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, rr, a0, a1);
            cairo_stroke(cr);
            const double ex = cx + rr * std::cos(a1), ey = cy + rr * std::sin(a1);
            const double tx = -std::sin(a1), ty = std::cos(a1);  // direction of travel
            const double nx = std::cos(a1), ny = std::sin(a1);   // outward
            const double s = w * 0.1;
            cairo_move_to(cr, ex + tx * s * 1.3, ey + ty * s * 1.3);
            cairo_line_to(cr, ex + nx * s, ey + ny * s);
            cairo_line_to(cr, ex - nx * s, ey - ny * s);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.55);
    }
}

// The felt under the card table: a soft light in the upper middle fading to the edges.
void PaintFelt(cairo_t* cr, double w, double h) {
    cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.5, h * 0.3, w * 0.05, w * 0.5, h * 0.45, h * 0.75);
    const Rgb centre = Hex(0x1E7A6A), edge = Hex(0x0B3D3F);
    cairo_pattern_add_color_stop_rgb(p, 0, centre.r, centre.g, centre.b);
    cairo_pattern_add_color_stop_rgb(p, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void AddCardSheets(ArtLibrary& library) {
    for (int theme = 0; theme < kThemes; ++theme) {
        char path[32];
        std::snprintf(path, sizeof path, "UI_New/Card_%02d", theme + 1);
        auto& sheet = library.BeginSheet(path);
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank)
                sheet.Add("card1_" + std::string(kSuitWords[suit]) + "_" + std::to_string(rank), kCardW, kCardH,
                          [=](cairo_t* cr, double w, double h) { PaintCardFace(cr, w, h, suit, rank, theme); });
        const char* backs[3] = {"card1_bg", "card1_bg_hard", "card1_bg_superhard"};
        for (int v = 0; v < 3; ++v)
            sheet.Add(backs[v], kCardW, kCardH,
                      [=](cairo_t* cr, double w, double h) { PaintCardBack(cr, w, h, theme, v); });
    }
    auto& themes = library.BeginSheet("UI_New/Themes");
    for (int theme = 0; theme < kThemes; ++theme) {
        char name[16];
        std::snprintf(name, sizeof name, "card%02d", theme + 1);
        themes.Add(name, 240, 300, [=](cairo_t* cr, double w, double h) { PaintThemePreview(cr, w, h, theme); });
    }
    // The card-style panel's large picture of the chosen theme.
    auto& window = library.BeginSheet("Img_Window");
    for (int theme = 0; theme < kThemes; ++theme) {
        char name[32];
        std::snprintf(name, sizeof name, "Img_theme_card%02d", theme + 1);
        window.Add(name, 520, 400, [=](cairo_t* cr, double w, double h) { PaintThemeDetail(cr, w, h, theme); });
    }
    // The settings record names its card back "Card-Back-BG-NN".
    auto& backs = library.BeginSheet("UI2/CardBack");
    for (int theme = 0; theme < kThemes; ++theme) {
        char name[24];
        std::snprintf(name, sizeof name, "Card-Back-BG-%02d", theme + 1);
        backs.Add(name, kCardW, kCardH, [=](cairo_t* cr, double w, double h) { PaintCardBack(cr, w, h, theme, 0); });
    }
    auto& game = library.BeginSheet("UI_New/Game");
    const char* suitIcons[4] = {"img_spade", "img_heart", "img_club", "img_diamond"};
    for (int suit = 0; suit < 4; ++suit)
        game.Add(suitIcons[suit], 96, 96,
                 [=](cairo_t* cr, double w, double h) { FillSuit(cr, suit, w / 2, h / 2, h * 0.86, SuitColor(suit)); });
    // Empty piles at the table's card size, and the felt (stretched over the screen).
    const char* slots[3] = {"slot_empty", "slot_site", "slot_deck"};
    for (int mark = 0; mark < 3; ++mark)
        game.Add(slots[mark], 188, 285, [=](cairo_t* cr, double w, double h) { PaintSlot(cr, w, h, mark); });
    // A card's soft shadow, 6 units wider than the card on every side (the card's template sizes it so).
    game.Add("card_shadow", 100, 148, [](cairo_t* cr, double w, double h) {
        SoftShadow(cr, 3, 3, w - 6, h - 6, w * 0.08, 3, 1.0);
        RoundedRect(cr, 3, 3, w - 6, h - 6, w * 0.08);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
        cairo_fill(cr);
    });
    game.Add("table_felt", 96, 192, [](cairo_t* cr, double w, double h) { PaintFelt(cr, w, h); });
}

}  // namespace SolitaireMarlune::art

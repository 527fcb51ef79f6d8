// Player portraits and the leaderboard's art: twelve round fish portraits
// ("UI_New/HeadPortrait", img_headpor_01 .. 12) and the medals, trophy, dice and pen
// icons of the profile and leaderboard panels ("UI_New/LeaderBoard").
#include <cmath>
#include <cstdio>
#include <string>

#include "app/art/GameArt.h"
#include "app/art/GamePaint.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {
namespace {

// Draws round portraits and small icons with cairo and registers them as named pictures on two
// sheets of an ArtLibrary. Portrait and Medal are factories that copy their colours and a number
// into a lambda and return it as a Painter, while the plain icon functions serve as painters
// themselves. A painter receives a context and the picture's size, works out its coordinates from
// that size and paints back layers first, so the order of the steps decides what covers what.
// AddPortraitSheets joins the colour table, the factories and the names.
struct PortraitLook {
    unsigned background, fish, fin;
};
// The position of a row matters as well as its colours: it becomes the index given to Portrait,
// which picks the fish's direction and body height. The array has kPortraits entries, so a missing
// row would still compile and give a portrait of zero colours.
constexpr PortraitLook kLooks[kPortraits] = {
    {0x8FD3F4, 0xF39C34, 0xE5484D}, {0xB9E6A1, 0x3A8DDE, 0x17324D}, {0xF9D57E, 0xE5484D, 0xC47F12},
    {0xD7C3F2, 0x1B8A9C, 0x4CB944}, {0xFFC2B4, 0x7E57C2, 0x3A8DDE}, {0xA8E8E0, 0xF6B93B, 0xF39C34},
    {0xC8D8F8, 0x4CB944, 0x1B8A9C}, {0xFBE3A6, 0x3A8DDE, 0xE5484D}, {0xF6C6DD, 0xF39C34, 0x7E57C2},
    {0xBDEBC8, 0xE5484D, 0xF6B93B}, {0xCFE7FF, 0x7E57C2, 0xF39C34}, {0xFFE0B2, 0x1B8A9C, 0x3A8DDE},
};

// The look is captured by value although it arrives as a reference, so the returned painter
// carries its own colours and can run long after this call.
Painter Portrait(const PortraitLook& look, int index) {
    return [look, index](cairo_t* cr, double w, double h) {
        // The 6 pixels kept free make room for the rim, whose widest stroke reaches 4 pixels
        // outside r. At 200 pixels r is 94 and the rim ends at 98, 2 pixels inside the edge.
        const double cx = w / 2, cy = h / 2, r = w / 2 - 6;
        // Round frame over a light water background with a few bubbles.
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        VerticalGradient(cr, cy - r, cy + r, Mix(Hex(look.background), Rgb{1, 1, 1}, 0.35), Hex(look.background));
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            // The three bubbles shrink and move down and toward the middle as i grows. With r = 94
            // their radii are about 6.6, 5.2 and 3.8.
            cairo_arc(cr, cx + r * (0.45 - 0.12 * i), cy - r * (0.55 - 0.2 * i), r * (0.07 - 0.015 * i), 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
            cairo_fill(cr);
        }
        // The fish: tail, body, fin, eye, smile; every second one looks the other way.
        cairo_save(cr);
        cairo_translate(cr, cx, cy + r * 0.08);
        // The origin is already at the fish's centre, so the negative scale mirrors the fish in
        // place. Indexes 1, 3, 5 and so on face left, and the drawing below needs to handle just
        // the fish that faces right.
        if (index % 2) cairo_scale(cr, -1, 1);
        // The remainder by 3 gives three body heights, 0.42, 0.46 and 0.5 of r, so neighbouring
        // portraits differ in shape and not just in colour.
        const double bw = r * 0.62, bh = r * (0.42 + 0.04 * (index % 3));
        cairo_move_to(cr, -bw * 0.75, 0);
        cairo_line_to(cr, -bw * 1.35, -bh * 0.75);
        cairo_line_to(cr, -bw * 1.35, bh * 0.75);
        cairo_close_path(cr);
        SetColor(cr, Hex(look.fin));
        cairo_fill(cr);
        Ellipse(cr, 0, 0, bw, bh);
        VerticalGradient(cr, -bh, bh, Mix(Hex(look.fish), Rgb{1, 1, 1}, 0.25), Hex(look.fish));
        cairo_fill_preserve(cr);
        SetColor(cr, Mix(Hex(look.fish), Rgb{0, 0, 0}, 0.35));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // Both ends of the back fin lie inside the body's ellipse, so it joins the body without a
        // gap. It is painted after the body and therefore covers the outline at that place.
        cairo_move_to(cr, -bw * 0.1, -bh * 0.85);
        cairo_curve_to(cr, bw * 0.1, -bh * 1.5, bw * 0.45, -bh * 1.2, bw * 0.35, -bh * 0.8);
        SetColor(cr, Hex(look.fin));
        cairo_fill(cr);
        cairo_arc(cr, bw * 0.45, -bh * 0.2, bh * 0.26, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_arc(cr, bw * 0.5, -bh * 0.2, bh * 0.13, 0, 2 * M_PI);
        SetColor(cr, Hex(palette::kInk));
        cairo_fill(cr);
        // With y growing downward, the angles from 0.15 to 0.8 of pi run along the lower part of
        // the circle, which makes a smile. The stroke takes the ink colour still set from the
        // pupil.
        cairo_arc(cr, bw * 0.62, bh * 0.2, bh * 0.22, 0.15 * M_PI, 0.8 * M_PI);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The rim is placed by cx and cy in picture coordinates, so the shift and the mirroring of
        // the fish must be undone first.
        cairo_restore(cr);
        // Rim.
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_set_line_width(cr, 8);
        // Keeping the path lets the same circle be stroked twice: 8 pixels of white, then 3 pixels
        // of tan on top, which leaves 2.5 pixels of white on both sides.
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xD8C7A4));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    };
}

Painter Medal(unsigned face, unsigned rim, int place) {
    return [face, rim, place](cairo_t* cr, double w, double h) {
        const double cx = w / 2, cy = h * 0.58, r = w * 0.34;
        // Ribbon behind the medal.
        for (int side = -1; side <= 1; side += 2) {
            // The side value, -1 or 1, mirrors the strip about the medal's centre line. The lower
            // ends lie within the medal's radius, so the disc painted afterwards hides them.
            cairo_move_to(cr, cx + side * r * 0.2, cy - r * 0.6);
            cairo_line_to(cr, cx + side * r * 0.95, h * 0.04);
            cairo_line_to(cr, cx + side * r * 0.35, h * 0.04);
            cairo_line_to(cr, cx, cy - r * 0.7);
            cairo_close_path(cr);
            SetColor(cr, Hex(side < 0 ? palette::kBlue : palette::kCoral));
            cairo_fill(cr);
        }
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        VerticalGradient(cr, cy - r, cy + r, Mix(Hex(face), Rgb{1, 1, 1}, 0.4), Hex(face));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(rim));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        CenteredText(cr, std::to_string(place), cx, cy + 2, r * 1.1, Mix(Hex(rim), Rgb{0, 0, 0}, 0.3));
    };
}

void Dice(cairo_t* cr, double w, double h) {
    RoundedRect(cr, w * 0.14, h * 0.14, w * 0.72, h * 0.72, w * 0.16);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(palette::kNavy));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Pip centres as fractions of the picture, in the pattern of a five. They are filled with the
    // navy left over from the outline.
    const double pips[5][2] = {{0.32, 0.32}, {0.68, 0.32}, {0.5, 0.5}, {0.32, 0.68}, {0.68, 0.68}};
    for (const auto& p : pips) {
        cairo_arc(cr, w * p[0], h * p[1], w * 0.065, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void Pen(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // The pen is built upright around the origin with its tip downward. The negative quarter of pi
    // turns it anticlockwise on the screen, so the tip ends at the lower right.
    cairo_rotate(cr, -M_PI / 4);
    RoundedRect(cr, -w * 0.1, -h * 0.36, w * 0.2, h * 0.56, w * 0.04);
    SetColor(cr, Hex(palette::kGold));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(palette::kNavy));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, -w * 0.1, h * 0.2);
    cairo_line_to(cr, 0, h * 0.38);
    cairo_line_to(cr, w * 0.1, h * 0.2);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFFF1D6));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(palette::kNavy));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Trophy(cairo_t* cr, double w, double h) {
    const Rgb gold = Hex(palette::kGold), dark = Hex(palette::kGoldDark);
    // The handles are full rings painted before the cup, which then hides their inner parts and
    // leaves the outer loops in view.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, w / 2 + side * w * 0.27, h * 0.34, w * 0.12, 0, 2 * M_PI);
        SetColor(cr, dark);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, w * 0.26, h * 0.18);
    cairo_line_to(cr, w * 0.74, h * 0.18);
    cairo_curve_to(cr, w * 0.74, h * 0.5, w * 0.6, h * 0.62, w * 0.5, h * 0.62);
    cairo_curve_to(cr, w * 0.4, h * 0.62, w * 0.26, h * 0.5, w * 0.26, h * 0.18);
    VerticalGradient(cr, h * 0.18, h * 0.62, Mix(gold, Rgb{1, 1, 1}, 0.35), gold);
    cairo_fill(cr);
    cairo_rectangle(cr, w * 0.45, h * 0.6, w * 0.1, h * 0.14);
    SetColor(cr, dark);
    cairo_fill(cr);
    RoundedRect(cr, w * 0.3, h * 0.72, w * 0.4, h * 0.12, 6);
    SetColor(cr, Hex(palette::kNavy));
    cairo_fill(cr);
}

void SelectRing(cairo_t* cr, double w, double h) {
    // The ring's stroke is 12 wide, so it reaches 6 pixels beyond r and stays 2 pixels inside the
    // picture.
    const double cx = w / 2, cy = h / 2, r = w / 2 - 8;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColor(cr, Hex(palette::kGold));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    // A tick badge at the lower right.
    const double bx = cx + r * 0.7, by = cy + r * 0.7, br = w * 0.14;
    cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
    SetColor(cr, Hex(palette::kGreen));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The tick is an open line of three points scaled by the badge radius, drawn in the white left
    // from the badge's edge.
    cairo_move_to(cr, bx - br * 0.5, by);
    cairo_line_to(cr, bx - br * 0.1, by + br * 0.4);
    cairo_line_to(cr, bx + br * 0.55, by - br * 0.4);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

}  // namespace

std::string PortraitName(int number) {
    char name[32];
    // The number counts from 1 and is padded to two digits: 1 gives img_headpor_01 and 12 gives
    // img_headpor_12. The buffer has room for the prefix with any int.
    std::snprintf(name, sizeof name, "img_headpor_%02d", number);
    return name;
}

void AddPortraitSheets(ArtLibrary& library) {
    auto& portraits = library.BeginSheet("UI_New/HeadPortrait");
    // The name counts from 1 while the table and the painter's index count from 0, so
    // img_headpor_01 uses row 0.
    for (int i = 0; i < kPortraits; ++i) portraits.Add(PortraitName(i + 1), 200, 200, Portrait(kLooks[i], i));
    library.BeginSheet("UI_New/LeaderBoard")
        .Add("medal_1", 128, 140, Medal(palette::kGold, palette::kGoldDark, 1))
        .Add("medal_2", 128, 140, Medal(0xD9DEE6, 0x8A96A6, 2))
        .Add("medal_3", 128, 140, Medal(0xE3A36B, 0x9C5A2A, 3))
        .Add("icon_trophy", 160, 160, Trophy)
        .Add("icon_dice", 128, 128, Dice)
        .Add("icon_pen", 128, 128, Pen)
        .Add("select_ring", 200, 200, SelectRing);
}

}  // namespace SolitaireMarlune::art

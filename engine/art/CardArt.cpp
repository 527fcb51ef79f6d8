// Card faces, card backs and theme previews.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/art/ArtLibrary.h"
#include "engine/art/ArtPaint.h"

namespace engine::art {
namespace {

constexpr double kPi = 3.14159265358979323846;
// 285 × 1.5 is 427.5, taken up to a whole pixel.
constexpr int kCardW = 282, kCardH = 428;  // 1.5 × the table's 188 × 285 units
constexpr int kThemes = 4;
// Indexed by suit number. The words become part of the sprite names, and the suit icons in
// AddCardSheets follow the same order.
const char* const kSuitWords[4] = {"spade", "heart", "club", "diamond"};

// Colours are 0xRRGGBB values for Hex: light and dark are the top and bottom of gradients, accent
// is the fish on the card back.
struct Theme {
    unsigned light, dark, accent;
};
// The row number is the theme number, which also picks the pattern in PaintCardBack, so rows and
// switch cases must be reordered together.
const Theme kThemeColors[kThemes] = {
    {0x3A7BD5, 0x1A4A80, 0x2B6CB0},  // ocean blue, lattice
    {0xD0443A, 0x7B1E1E, 0xB03A2E},  // coral red, diamonds
    {0x2FA36B, 0x17603D, 0x23865A},  // sea green, waves
    {0x8E67D0, 0x4A2F80, 0x7048B8},  // reef purple, bubbles
};

// Of ranks 1 to 13 only 10 gives two characters, which PaintCardFace tests to choose a smaller
// size.
std::string RankText(int rank) {
    switch (rank) {
        case 1: return "A";
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        default: return std::to_string(rank);
    }
}

void CardBody(cairo_t* cr, double w, double h) {
    // The margin leaves room for the outline, which reaches 1 pixel outside the path and would
    // otherwise be cut by the sprite's clip.
    const double m = 3, r = w * 0.08;
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    VerticalGradient(cr, m, h - m, Hex(0xFFFFFF), Hex(0xF2EEE4));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xBDB5A6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The fish faces left. At size 100 the body spans 50 left to 30 right of cx and the tail starts at
// 22, so the two overlap without a gap. The path must be empty on entry, or the first arc is
// joined to it.
void PaintFish(cairo_t* cr, double cx, double cy, double size, Rgb body, Rgb fin) {
    cairo_save(cr);
    cairo_translate(cr, cx - size * 0.1, cy);
    cairo_scale(cr, 1, 0.62);
    cairo_arc(cr, 0, 0, size * 0.4, 0, 2 * kPi);
    // Restoring before the fill ends the vertical squash, so the tail and the eye keep their true
    // proportions.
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

}  // namespace

// Expects suit 0 to 3 and rank 1 to 13. The corner index is common to all ranks; ranks from 11
// then get a framed letter panel, the others one large suit sign. The theme shows only on the
// panel, so ranks 1 to 10 look alike in every theme.
void PaintCardFace(cairo_t* cr, double w, double h, int suit, int rank, int theme) {
    CardBody(cr, w, h);
    const Rgb ink = SuitColor(suit);
    const std::string text = RankText(rank);
    const double indexX = w * 0.17;
    // The two characters of "10" are set smaller to fit the same column: about 56 pixels against
    // 68 on a 282 wide card.
    CenteredText(cr, text, indexX, h * 0.115, w * (text.size() > 1 ? 0.2 : 0.24), ink);
    FillSuit(cr, suit, indexX, h * 0.245, w * 0.16, ink);
    if (rank >= 11) {
        const Theme& t = kThemeColors[theme % kThemes];
        // The panel covers 0.3 to 0.92 of both width and height, which leaves the left column free
        // for the index.
        const double fx = w * 0.3, fy = h * 0.3, fw = w * 0.62, fh = h * 0.62;
        SoftShadow(cr, fx, fy + 3, fw, fh, w * 0.06, 5, 0.25);
        RoundedRect(cr, fx, fy, fw, fh, w * 0.06);
        VerticalGradient(cr, fy, fy + fh, Mix(Hex(t.light), Rgb{1, 1, 1}, 0.15), Hex(t.dark));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(palette::kGold));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // A small crown over the letter.
        const double cx = fx + fw / 2, cy = fy + fh * 0.2, cw = fw * 0.42;
        // Starts at the lower left corner and runs over three spikes; the middle one rises 0.24 of
        // the crown's width above cy, the outer ones 0.12.
        cairo_move_to(cr, cx - cw / 2, cy + cw * 0.22);
        cairo_line_to(cr, cx - cw / 2, cy - cw * 0.12);
        cairo_line_to(cr, cx - cw / 4, cy + cw * 0.06);
        cairo_line_to(cr, cx, cy - cw * 0.24);
        cairo_line_to(cr, cx + cw / 4, cy + cw * 0.06);
        cairo_line_to(cr, cx + cw / 2, cy - cw * 0.12);
        cairo_line_to(cr, cx + cw / 2, cy + cw * 0.22);
        cairo_close_path(cr);
        SetColor(cr, Hex(palette::kGold));
        cairo_fill(cr);
        CenteredText(cr, text, cx, fy + fh * 0.52, fw * 0.5, Hex(palette::kCream));
        FillSuit(cr, suit, cx, fy + fh * 0.82, fw * 0.24, Hex(palette::kCream));
    } else {
        // The ace has a larger sign, set nearer the middle of the card to leave room for the halo
        // around it.
        const double size = rank == 1 ? w * 0.62 : w * 0.56;
        const double cx = rank == 1 ? w * 0.55 : w * 0.58, cy = h * 0.63;
        if (rank == 1) {
            // Drawn before the sign so that it lies underneath; at 8 percent opacity it only tints
            // the card.
            cairo_arc(cr, cx, cy, size * 0.64, 0, 2 * kPi);
            SetColor(cr, ink, 0.08);
            cairo_fill(cr);
        }
        FillSuit(cr, suit, cx, cy, size, ink);
        // Soft highlight on the big pip.
        cairo_save(cr);
        // The suit's outline serves as a clip, so the circle up and to the left lightens only the
        // part inside the sign. The restore below removes that clip.
        SuitPath(cr, suit, cx, cy, size);
        cairo_clip(cr);
        cairo_arc(cr, cx - w * 0.1, cy - h * 0.13, size * 0.35, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// variant: 0 normal, 1 hard, 2 super hard.
void PaintCardBack(cairo_t* cr, double w, double h, int theme, int variant) {
    // Layers go from the card edge inwards: border, coloured panel with pattern, thin frame,
    // medallion, stars. The modulo lets theme numbers from 4 up reuse the four colour sets.
    const Theme& t = kThemeColors[theme % kThemes];
    const double m = 3, r = w * 0.08, inset = 14;
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    SetColor(cr, Hex(0xFBF8F1));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xBDB5A6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    Rgb light = Hex(t.light), dark = Hex(t.dark);
    // Only variant 2 darkens the panel; variant 1 keeps the normal colours and differs by its ring
    // and stars.
    if (variant == 2) {
        light = Mix(light, Hex(0x2A0A12), 0.45);
        dark = Mix(dark, Hex(0x12040A), 0.5);
    }
    // On a 282 × 428 card the panel starts at 17, 17 and measures 248 × 394.
    const double ix = m + inset, iy = m + inset, iw = w - 2 * (m + inset), ih = h - 2 * (m + inset);
    cairo_save(cr);
    RoundedRect(cr, ix, iy, iw, ih, r - 6);
    // Keeping the path lets the next fill use the same shape. The clip stays on for the patterns
    // below, which run past the panel's edges on purpose.
    cairo_clip_preserve(cr);
    VerticalGradient(cr, iy, iy + ih, light, dark);
    cairo_fill(cr);
    // The theme's pattern, faint over the gradient.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.13);
    cairo_set_line_width(cr, 3);
    switch (theme % kThemes) {
        case 0:
            // Each line moves right by h on its way down, so the first must start at -h for the
            // left side to be covered. One stroke for the whole lattice keeps the crossings from
            // turning brighter than the lines.
            for (double d = -h; d < w + h; d += 28) {
                cairo_move_to(cr, d, 0);
                cairo_line_to(cr, d + h, h);
                cairo_move_to(cr, d, h);
                cairo_line_to(cr, d + h, 0);
            }
            cairo_stroke(cr);
            break;
        case 1:
            // Odd rows shift by 15, half the spacing, so the signs are staggered. Suit 3 is the
            // diamond, and the extra 30 on both limits fills the right and bottom edges.
            for (double y = iy; y < iy + ih + 30; y += 30)
                for (double x = ix + (static_cast<int>((y - iy) / 30) % 2) * 15; x < ix + iw + 30; x += 30) {
                    SuitPath(cr, 3, x, y, 16);
                    cairo_fill(cr);
                }
            break;
        case 2:
            // Every 24 pixel piece bends up by its first control point and down by its second, and
            // ends at its starting height, so the pieces join into one wave.
            for (double y = iy; y < iy + ih + 24; y += 24) {
                cairo_move_to(cr, ix, y);
                for (double x = ix; x < ix + iw; x += 24)
                    cairo_curve_to(cr, x + 6, y - 8, x + 18, y + 8, x + 24, y);
            }
            cairo_stroke(cr);
            break;
        default:
            // Rows start 10 below the panel's top, yet the division still numbers them 0, 1, 2:
            // offsets 10, 36 and 62 over 26. Odd rows shift by half the spacing.
            for (double y = iy + 10; y < iy + ih; y += 26)
                for (double x = ix + 10 + (static_cast<int>((y - iy) / 26) % 2) * 13; x < ix + iw; x += 26) {
                    cairo_arc(cr, x, y, 5, 0, 2 * kPi);
                    cairo_fill(cr);
                }
            break;
    }
    // Ends the panel clip, so the frame and emblem are drawn without it.
    cairo_restore(cr);
    RoundedRect(cr, ix + 10, iy + 10, iw - 20, ih - 20, r - 10);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);

    // Emblem: a fish in a medallion; hard backs ring it orange, super hard red,
    // with two or three stars below.
    const double cx = w / 2, cy = h * 0.47, er = w * 0.22;
    const Rgb ring = variant == 0 ? Hex(palette::kGold) : variant == 1 ? Hex(palette::kOrange) : Hex(0xE53935);
    // The same circle 4 pixels lower in faint black makes the medallion's shadow, so it comes
    // before the medallion.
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
    // Variant 0 draws no star, 1 draws two and 2 draws three. The offsets are centred: -0.5 and
    // 0.5 steps for two, -1, 0 and 1 for three, with a step of 0.15 of the width.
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

// Shows the theme's normal back on the left and, overlapping it, the ace of hearts on the right.
void PaintThemePreview(cairo_t* cr, double w, double h, int theme) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, 18);
    VerticalGradient(cr, 2, h - 2, Hex(0x2C5F7C), Hex(palette::kNavy));
    cairo_fill(cr);
    // Cards are painted at full size and scaled to 72 percent of the preview's height: for 300
    // pixels the factor is about 0.505 and a card is 216 high.
    const double s = h * 0.72 / kCardH;
    for (int side = 0; side < 2; ++side) {
        cairo_save(cr);
        // Cairo applies the last transform to the points first: the card is centred on the origin,
        // shrunk, tilted by about 8 degrees and then moved into place. Another order would turn it
        // about its corner.
        cairo_translate(cr, w / 2 + (side ? w * 0.14 : -w * 0.14), h / 2);
        cairo_rotate(cr, side ? 0.14 : -0.14);
        cairo_scale(cr, s, s);
        cairo_translate(cr, -kCardW / 2.0, -kCardH / 2.0);
        // Runs after the scaling, so its sizes are in card pixels and shrink with the card.
        SoftShadow(cr, 6, 10, kCardW - 12, kCardH - 12, 20, 8, 0.35);
        if (side) PaintCardFace(cr, kCardW, kCardH, 1, 1, theme);
        else PaintCardBack(cr, kCardW, kCardH, theme, 0);
        cairo_restore(cr);
    }
}

// Records names, sizes and painters only; nothing is drawn here. The painters capture suit, rank,
// theme and variant by value because they run after these loops have ended.
void AddCardSheets(ArtLibrary& library) {
    for (int theme = 0; theme < kThemes; ++theme) {
        char path[32];
        // Themes count from 0 in code and from 01 in names, so the paths are "UI_New/Card_01" to
        // "UI_New/Card_04". Each of these sheets holds the same 55 sprite names, 52 faces and 3
        // backs, so the path alone selects the theme.
        std::snprintf(path, sizeof path, "UI_New/Card_%02d", theme + 1);
        auto& sheet = library.BeginSheet(path);
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank)
                sheet.Add("card1_" + std::string(kSuitWords[suit]) + "_" + std::to_string(rank), kCardW, kCardH,
                          [=](cairo_t* cr, double w, double h) { PaintCardFace(cr, w, h, suit, rank, theme); });
        // The position in this list is the variant number given to PaintCardBack.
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
    // The settings record names its card back "Card-Back-BG-NN".
    auto& backs = library.BeginSheet("UI2/CardBack");
    // These backs repeat the normal back of each theme under the names used here, with no hard
    // variants.
    for (int theme = 0; theme < kThemes; ++theme) {
        char name[24];
        std::snprintf(name, sizeof name, "Card-Back-BG-%02d", theme + 1);
        backs.Add(name, kCardW, kCardH, [=](cairo_t* cr, double w, double h) { PaintCardBack(cr, w, h, theme, 0); });
    }
    auto& game = library.BeginSheet("UI_New/Game");
    // Listed in suit number order, since the index goes straight to FillSuit and SuitColor.
    const char* suitIcons[4] = {"img_spade", "img_heart", "img_club", "img_diamond"};
    for (int suit = 0; suit < 4; ++suit)
        game.Add(suitIcons[suit], 96, 96, [=](cairo_t* cr, double w, double h) {
            // A size of 0.86 of the height, about 83 of 96 pixels, leaves a margin around the
            // sign.
            FillSuit(cr, suit, w / 2, h / 2, h * 0.86, SuitColor(suit));
        });
}

}  // namespace engine::art

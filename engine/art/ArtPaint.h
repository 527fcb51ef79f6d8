// Drawing helpers shared by the art painters: the palette, rounded shapes,
// gradients, soft shadows, suit symbols and icon shapes.
#pragma once

#include <cairo.h>

#include <string>

namespace engine::art {

struct Rgb {
    double r, g, b;
};

Rgb Hex(unsigned rgb);
Rgb Mix(Rgb a, Rgb b, double t);
void SetColor(cairo_t* cr, Rgb c, double alpha = 1);

namespace palette {
inline constexpr unsigned kRed = 0xD7263D;       // hearts, diamonds
inline constexpr unsigned kInk = 0x1F2A44;       // spades, clubs
inline constexpr unsigned kCream = 0xFFF8EC;
inline constexpr unsigned kGold = 0xF6B93B;
inline constexpr unsigned kGoldDark = 0xC47F12;
inline constexpr unsigned kTeal = 0x1B8A9C;
inline constexpr unsigned kNavy = 0x17324D;
inline constexpr unsigned kGreen = 0x4CB944;
inline constexpr unsigned kBlue = 0x3A8DDE;
inline constexpr unsigned kOrange = 0xF39C34;
inline constexpr unsigned kCoral = 0xE5484D;
inline constexpr unsigned kGrey = 0x9AA5B1;
inline constexpr unsigned kPurple = 0x7E57C2;
}  // namespace palette

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A vertical gradient from `top` to `bottom` as the current source.
void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1);
// A blurred-looking shadow of a rounded rectangle: concentric layers of low alpha.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha);
// A glossy pill/rounded button body with a darker lip at the bottom.
void ButtonBody(cairo_t* cr, double w, double h, double radius, Rgb color);

// Suit symbols (0 spade, 1 heart, 2 club, 3 diamond) centred at (cx, cy), `size` pixels tall.
void SuitPath(cairo_t* cr, int suit, double cx, double cy, double size);
void FillSuit(cairo_t* cr, int suit, double cx, double cy, double size, Rgb color);
Rgb SuitColor(int suit);

// Centred bold text (DejaVu Sans) with its ink box centred on (cx, cy).
void CenteredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb color,
                  double alpha = 1);

// Icons drawn inside a w × h box.
void PaintCoin(cairo_t* cr, double cx, double cy, double radius);
void PaintKey(cairo_t* cr, double w, double h);
void PaintFishFood(cairo_t* cr, double w, double h);
void PaintHint(cairo_t* cr, double w, double h);
void PaintUndo(cairo_t* cr, double w, double h, Rgb color);
void PaintSettings(cairo_t* cr, double w, double h, Rgb color);
void PaintPlay(cairo_t* cr, double w, double h, Rgb color);
void PaintHome(cairo_t* cr, double w, double h, Rgb color);
void PaintStar(cairo_t* cr, double cx, double cy, double outer, double inner);

}  // namespace engine::art

// The game's own drawing helpers on top of the engine's painting primitives:
// the palette, suit symbols and the icon shapes of coins, keys, food and buttons.
#pragma once

#include "engine/art/ArtPaint.h"
#include "engine/math/Math.h"

namespace SolitaireMarlune::art {

using namespace engine::art;
using engine::Vector4;

namespace palette {
inline constexpr unsigned kRed = 0xD7263D;  // hearts, diamonds
inline constexpr unsigned kInk = 0x1F2A44;  // spades, clubs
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

// Suit symbols (0 spade, 1 heart, 2 club, 3 diamond) centred at (cx, cy), `size` pixels tall.
void SuitPath(cairo_t* cr, int suit, double cx, double cy, double size);
void FillSuit(cairo_t* cr, int suit, double cx, double cy, double size, Rgb color);
Rgb SuitColor(int suit);

// Icons drawn inside a w × h box.
void PaintCoin(cairo_t* cr, double cx, double cy, double radius);
void PaintKey(cairo_t* cr, double w, double h);
void PaintFishFood(cairo_t* cr, double w, double h);
void PaintHint(cairo_t* cr, double w, double h);
void PaintUndo(cairo_t* cr, double w, double h, Rgb color);
void PaintSettings(cairo_t* cr, double w, double h, Rgb color);
void PaintPlay(cairo_t* cr, double w, double h, Rgb color);
void PaintHome(cairo_t* cr, double w, double h, Rgb color);

}  // namespace SolitaireMarlune::art

// Drawing primitives for art painters: colours, rounded shapes, ellipses, gradients,
// soft shadows, a glossy button body, centred text and a star.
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

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// An ellipse centred at (cx, cy) with radii rx and ry, added as a new sub-path (not filled).
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A vertical gradient from `top` to `bottom` as the current source.
void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1);
// A blurred-looking shadow of a rounded rectangle: concentric layers of low alpha.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha);
// A glossy pill/rounded button body with a darker lip at the bottom.
void ButtonBody(cairo_t* cr, double w, double h, double radius, Rgb color);

// Centred bold text (DejaVu Sans) with its ink box centred on (cx, cy).
void CenteredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb color, double alpha = 1);

// A five-pointed star path (not filled) centred at (cx, cy).
void PaintStar(cairo_t* cr, double cx, double cy, double outer, double inner);

}  // namespace engine::art

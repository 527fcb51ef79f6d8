// Generated art for the made-up promoted apps that tests serve from the loopback host:
// a small PNG with a coloured ground and a round badge, painted with cairo.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace promotest {

// Paints a gradient ground, a round badge and a light bar on an in-memory cairo surface, then
// returns the surface encoded as PNG bytes in a string.
inline std::string PromoPng(int width, int height, std::uint32_t rgb) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(s);
    // Red sits in the high byte and blue in the low one, each scaled to 0..1: 0xFF8000 gives r =
    // 1, g = 0.502, b = 0.
    const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(ground, 0, r, g, b);
    cairo_pattern_add_color_stop_rgb(ground, 1, r * 0.45, g * 0.45, b * 0.6);
    cairo_set_source(cr, ground);
    cairo_paint(cr);
    cairo_pattern_destroy(ground);
    const double side = width < height ? width : height;
    cairo_arc(cr, width / 2.0, height * 0.42, side * 0.3, 0, 6.2832);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    // The preserving fill keeps the circle as the current path, so the stroke below outlines it; a
    // plain fill would leave nothing to stroke.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, r * 0.6, g * 0.6, b * 0.6);
    cairo_set_line_width(cr, side * 0.04);
    cairo_stroke(cr);
    cairo_rectangle(cr, width * 0.15, height * 0.78, width * 0.7, height * 0.08);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
    cairo_destroy(cr);
    std::string png;
    cairo_surface_write_to_png_stream(
        s,
        [](void* closure, const unsigned char* data, unsigned int length) {
            // Cairo may hand over the PNG in several pieces, so each is appended.
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    cairo_surface_destroy(s);
    return png;
}

}  // namespace promotest

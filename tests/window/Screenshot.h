// A screenshot read back from its PNG, a framebuffer's pixels read back and the
// comparison of two such pictures, and the plain coloured quad the window tests draw with.
#pragma once

#include <cairo.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/RenderModel.h"

namespace windowtest {

// A decoded screenshot: 0xRRGGBB per pixel, rows top-down (empty when the file could
// not be read).
struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint32_t> px;
    // The pixel at a logical point (origin bottom-left).
    std::uint32_t At(double x, double y) const {
        const int ix = static_cast<int>(x), iy = height - 1 - static_cast<int>(y);
        return px[static_cast<std::size_t>(iy) * static_cast<std::size_t>(width) + static_cast<std::size_t>(ix)];
    }
};

inline Shot LoadShot(const std::string& path) {
    Shot s;
    cairo_surface_t* img = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
        s.width = cairo_image_surface_get_width(img);
        s.height = cairo_image_surface_get_height(img);
        const int stride = cairo_image_surface_get_stride(img);
        const unsigned char* data = cairo_image_surface_get_data(img);
        s.px.reserve(static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height));
        for (int y = 0; y < s.height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
            for (int x = 0; x < s.width; ++x) s.px.push_back(row[x] & 0xFFFFFF);
        }
    }
    cairo_surface_destroy(img);
    return s;
}

// One 8-bit channel of a pixel read back (the byte at `shift` bits).
inline int Channel(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

// The largest difference of one channel between two pictures of the same size.
inline int Farthest(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16, 24}) most = std::max(most, std::abs(Channel(a[i], shift) - Channel(b[i], shift)));
    return most;
}

// The pixels of a framebuffer's rectangle (origin bottom-left), as RGBA bytes, rows bottom-up.
inline std::vector<std::uint32_t> ReadBack(GLuint fbo, int x, int y, int w, int h) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return px;
}

// An axis-aligned quad from (x, y) of size w x h in logical pixels.
inline engine::DrawCommand Quad(float x, float y, float w, float h, engine::Color c, engine::SpriteRef sprite = {}) {
    engine::DrawCommand q;
    q.corners[0] = {x, y};
    q.corners[1] = {x + w, y};
    q.corners[2] = {x + w, y + h};
    q.corners[3] = {x, y + h};
    q.color = c;
    q.sprite = std::move(sprite);
    return q;
}

}  // namespace windowtest

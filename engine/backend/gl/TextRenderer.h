// Text for the window backend: DejaVu fonts through SDL2_ttf, glyphs rendered
// once per pixel size into atlas textures (coverage only), laid out with the font's metrics
// (advances, kerning, line skip), wrapped at word breaks inside the box and
// aligned in it.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderList.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::gl {

// One glyph quad in logical screen coordinates (origin bottom-left) with its
// texture rectangle (v = 0 at the atlas top).
struct GlyphQuad {
    GLuint texture = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class TextRenderer {
public:
    TextRenderer();
    ~TextRenderer();
    // Opens the fonts; false (and a log line) when they are missing.
    bool Init();
    void Release();
    // A cleared glyph page of size × size pixels (one byte each, read as white
    // premultiplied by that coverage).
    static GLuint CreatePage(int size);
    // Drops every cached size when too many have piled up; call between frames.
    void TrimCache();
    // Bytes of the glyph pages (one a pixel).
    size_t pageBytes() const;
    // Lays out a Text command; `pixelsPerUnit` is the target's pixels per logical
    // unit, so glyphs are rasterised at the size they appear on screen.
    void Layout(const DrawCommand& text, float pixelsPerUnit, const std::function<void(const GlyphQuad&)>& emit);
    // Width of one line of UTF-8 text at a font size of `fontSize` pixels (0 without fonts).
    float MeasureLine(const std::string& line, float fontSize, bool bold);

    // Breaks `text` into lines no wider than `maxWidth` pixels (≤ 0: no limit),
    // at spaces where possible; explicit newlines always break. Public for tests.
    static std::vector<std::u32string> WrapLines(const std::u32string& text, float maxWidth,
                                                 const std::function<float(const std::u32string&)>& measure);

private:
    struct Glyph {
        GLuint texture = 0;
        int x = 0, y = 0, w = 0, h = 0;  // atlas pixels
        int advance = 0;
    };
    struct Face {
        TTF_Font* font = nullptr;
        int lineSkip = 0;
        int height = 0;
        std::map<char32_t, Glyph> glyphs;
    };
    struct Page {
        GLuint texture = 0;
        int x = 0, y = 0, rowHeight = 0;
    };
    Face* GetFace(int pixelSize, bool bold);
    const Glyph& GetGlyph(Face& face, char32_t c);
    float Measure(Face& face, const std::u32string& line);

    std::string regularPath_, boldPath_;
    std::map<std::pair<int, bool>, Face> faces_;
    std::vector<Page> pages_;
};

std::u32string DecodeUtf8(const std::string& s);

}  // namespace engine::gl

/*
 * Turns UTF-8 text into positioned glyph quads whose images sit in shared atlas pages. Layout
 * decodes the string, picks a face for the rounded pixel size, wraps and aligns the lines, then
 * walks each one and emits a quad per visible glyph. Faces and glyphs are made on first use, so
 * even measuring may rasterise and upload, and needs a current GL context. Init must find the font
 * paths before a face can open. Glyphs refer to pages by texture name, so the face cache and the
 * pages are dropped together.
 */
#include "engine/backend/gl/TextRenderer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/platform/Log.h"

namespace engine::gl {
namespace {

constexpr int kPageSize = 1024;
// Window resizes make new pixel sizes; past this many the cache starts over.
constexpr size_t kMaxFaces = 24;

std::string FindFont(const char* file) {
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/"}) {
        std::string path = std::string(dir) + file;
        if (std::filesystem::exists(path)) return path;
    }
    return {};
}

}  // namespace

// The lead byte gives the number of continuation bytes, and each of those adds six bits. For bytes
// C3 A9, C3 >> 5 is 6, so one byte follows; C3 & 1F is 3, and (3 << 6) | 29 gives E9, "é" (all
// hex).
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Also catches a sequence cut off by the end of the string, so the loop below never reads
        // past it.
        if (extra < 0 || static_cast<size_t>(extra) + i >= s.size()) {
            out.push_back(U'?');  // a broken byte stands for itself as '?'
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : U'?');
        // After a bad continuation byte only the lead byte is skipped, so what follows is decoded
        // afresh: C3 41 gives "?A", not a lone "?".
        i += ok ? extra + 1 : 1;
    }
    return out;
}

TextRenderer::TextRenderer() = default;
TextRenderer::~TextRenderer() { Release(); }

bool TextRenderer::Init() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("SDL_ttf failed to start: ", TTF_GetError());
        return false;
    }
    regularPath_ = FindFont("DejaVuSans.ttf");
    boldPath_ = FindFont("DejaVuSans-Bold.ttf");
    if (regularPath_.empty()) {
        Log::Error("DejaVu fonts not found (package fonts-dejavu-core): text will not be drawn");
        return false;
    }
    // Without the bold file, bold text is drawn in the regular face; only a missing regular font
    // makes Init fail.
    if (boldPath_.empty()) boldPath_ = regularPath_;
    return true;
}

// The font paths stay, so faces and pages are rebuilt on demand afterwards. Every Face pointer,
// Glyph reference and emitted texture name is stale after this call, and deleting pages needs
// their GL context current.
void TextRenderer::Release() {
    for (auto& [key, face] : faces_)
        if (face.font) TTF_CloseFont(face.font);
    faces_.clear();
    for (Page& p : pages_) glDeleteTextures(1, &p.texture);
    pages_.clear();
}

GLuint TextRenderer::CreatePage(int size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // One byte a pixel: a white glyph premultiplied by its coverage is the coverage
    // in every channel, which the swizzle gives.
    const std::vector<std::uint8_t> clear(static_cast<size_t>(size) * size, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
    const GLint swizzle[4] = {GL_RED, GL_RED, GL_RED, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

size_t TextRenderer::pageBytes() const { return pages_.size() * static_cast<size_t>(kPageSize) * kPageSize; }

void TextRenderer::TrimCache() {
    // Regular and bold of one size count as two faces. The 25th face triggers the drop, which
    // takes the pages too; quads already emitted but not yet drawn would lose their textures,
    // hence the call between frames.
    if (faces_.size() > kMaxFaces) Release();
}

TextRenderer::Face* TextRenderer::GetFace(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second.font ? &it->second : nullptr;
    // The entry is made before the font opens and stays when that fails, so later lookups return
    // null at once without retrying or logging again, until Release. Map nodes don't move, so the
    // returned pointer survives the opening of other faces.
    Face& face = faces_[key];
    const std::string& path = bold ? boldPath_ : regularPath_;
    if (path.empty()) return nullptr;
    face.font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!face.font) {
        Log::Error("Font ", path, " at ", pixelSize, " px does not open: ", TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
    face.lineSkip = TTF_FontLineSkip(face.font);
    face.height = TTF_FontHeight(face.font);
    return &face;
}

const TextRenderer::Glyph& TextRenderer::GetGlyph(Face& face, char32_t c) {
    if (auto it = face.glyphs.find(c); it != face.glyphs.end()) return it->second;
    // A character the font lacks is cached as a copy of the "?" glyph, sharing its atlas spot. "?"
    // itself skips this test, which ends the recursion.
    if (c != U'?' && !TTF_GlyphIsProvided32(face.font, c)) return face.glyphs[c] = GetGlyph(face, U'?');
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    TTF_GlyphMetrics32(face.font, c, &minx, &maxx, &miny, &maxy, &g.advance);
    SDL_Surface* surface = c == U' ' ? nullptr : TTF_RenderGlyph32_Blended(face.font, c, SDL_Color{255, 255, 255, 255});
    if (surface && surface->w > 0 && surface->h > 0) {
        // In ARGB8888 the top byte of each pixel is alpha, which holds the glyph's coverage, so
        // the shift by 24 below extracts it. Conversion can return null, so the surface is tested
        // again.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = argb;
    }
    if (surface && surface->w > 0 && surface->h > 0 && surface->w <= kPageSize && surface->h <= kPageSize) {
        // Glyphs fill the last page in rows. With the pen at x = 1000, y = 1 and a row 20 high, a
        // glyph 30 wide would need 1031 > 1024, so it moves to x = 1, y = 1 + 20 + 1 = 22.
        if (pages_.empty() || pages_.back().x + surface->w + 1 > kPageSize) {
            if (!pages_.empty()) {
                Page& p = pages_.back();
                p.x = 1;
                p.y += p.rowHeight + 1;
                p.rowHeight = 0;
            }
        }
        if (pages_.empty() || pages_.back().y + surface->h + 1 > kPageSize) {
            Page p;
            p.texture = CreatePage(kPageSize);
            p.x = p.y = 1;
            pages_.push_back(p);
        }
        Page& page = pages_.back();
        // The page keeps the coverage only; sampling spreads it over all four channels.
        std::vector<std::uint8_t> coverage(static_cast<size_t>(surface->w) * surface->h);
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            // Rows are stepped by the pitch in bytes, since a surface row may be padded beyond its
            // pixels.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                     static_cast<size_t>(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x)
                coverage[static_cast<size_t>(y) * surface->w + x] = static_cast<std::uint8_t>(row[x] >> 24);
        }
        SDL_UnlockSurface(surface);
        glBindTexture(GL_TEXTURE_2D, page.texture);
        // Coverage rows are packed tightly; at GL's default alignment of 4, a row 7 wide would be
        // read as 8 bytes and the glyph would shear.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, page.x, page.y, surface->w, surface->h, GL_RED, GL_UNSIGNED_BYTE,
                        coverage.data());
        g.texture = page.texture;
        g.x = page.x;
        g.y = page.y;
        g.w = surface->w;
        g.h = surface->h;
        // The empty pixel between neighbours keeps linear filtering from picking up the next
        // glyph's edge.
        page.x += surface->w + 1;
        page.rowHeight = std::max(page.rowHeight, surface->h);
    }
    if (surface) SDL_FreeSurface(surface);
    // A glyph without an image, such as a space, is cached too: its texture stays 0 but its
    // advance still counts.
    return face.glyphs[c] = g;
}

// Sums advances and pair kerning just as Layout moves its pen; the two must agree or wrapped and
// right-aligned lines will miss the box edge.
float TextRenderer::Measure(Face& face, const std::u32string& line) {
    float width = 0;
    char32_t prev = 0;
    for (char32_t c : line) {
        if (prev) width += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face.font, prev, c));
        width += static_cast<float>(GetGlyph(face, c).advance);
        prev = c;
    }
    return width;
}

float TextRenderer::MeasureLine(const std::string& line, float fontSize, bool bold) {
    Face* face = GetFace(std::max(1, static_cast<int>(std::lround(fontSize))), bold);
    return face ? Measure(*face, DecodeUtf8(line)) : 0.0f;
}

// Returns at least one line, even for empty text, which Layout's size() - 1 relies on. With one
// unit per character and a limit of 5, "ab cdefghi" gives "ab", "cdefg", "hi": the long word first
// closes the current line, then splits, and its rest stays open for the next word. The space at a
// break is dropped.
std::vector<std::u32string> TextRenderer::WrapLines(const std::u32string& text, float maxWidth,
                                                    const std::function<float(const std::u32string&)>& measure) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find(U'\n', start);
        std::u32string paragraph = text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        if (maxWidth <= 0 || measure(paragraph) <= maxWidth) {
            lines.push_back(paragraph);
        } else {
            std::u32string line;
            size_t i = 0;
            while (i < paragraph.size()) {
                size_t space = paragraph.find(U' ', i);
                std::u32string word =
                    paragraph.substr(i, space == std::u32string::npos ? std::u32string::npos : space - i);
                i = space == std::u32string::npos ? paragraph.size() : space + 1;
                std::u32string candidate = line.empty() ? word : line + U' ' + word;
                if (measure(candidate) <= maxWidth) {
                    line = std::move(candidate);
                    continue;
                }
                if (!line.empty()) lines.push_back(line);
                line.clear();
                // A word wider than the box breaks between characters.
                for (char32_t c : word) {
                    std::u32string longer = line + c;
                    // The first character of a line is taken even when it alone is too wide, so no
                    // empty line is pushed for it.
                    if (!line.empty() && measure(longer) > maxWidth) {
                        lines.push_back(line);
                        line = std::u32string(1, c);
                    } else {
                        line = std::move(longer);
                    }
                }
            }
            lines.push_back(line);
        }
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    return lines;
}

void TextRenderer::Layout(const DrawCommand& cmd, float ppu, const std::function<void(const GlyphQuad&)>& emit) {
    if (cmd.text.empty() || ppu <= 0) return;
    int pixelSize = std::max(1, static_cast<int>(std::lround(cmd.fontSize * ppu)));
    Face* face = GetFace(pixelSize, cmd.bold);
    if (!face) return;
    const std::u32string text = DecodeUtf8(cmd.text);
    const float boxWidth = cmd.rect.width * ppu;
    auto lines = WrapLines(text, cmd.wrap ? boxWidth : 0, [&](const std::u32string& l) { return Measure(*face, l); });

    // The last line counts its height, not its skip. With skip 20, height 18 and 3 lines the block
    // is 58 high; centred on y = 100 it starts at 129, and the line tops are 129, 109 and 89, as y
    // grows upwards.
    const float total =
        static_cast<float>(face->lineSkip) * static_cast<float>(lines.size() - 1) + static_cast<float>(face->height);
    float top = cmd.alignV == 0   ? cmd.rect.yMax() * ppu
                : cmd.alignV == 2 ? cmd.rect.yMin() * ppu + total
                                  : cmd.rect.center().y * ppu + total / 2;
    top = std::round(top);
    for (const std::u32string& line : lines) {
        float width = Measure(*face, line);
        float x = cmd.alignH == 0   ? cmd.rect.xMin() * ppu
                  : cmd.alignH == 2 ? cmd.rect.xMax() * ppu - width
                                    : cmd.rect.center().x * ppu - width / 2;
        // Starting on a whole pixel, with whole-number advances and kerning, keeps atlas texels on
        // screen pixels, so linear filtering doesn't blur the glyphs.
        x = std::round(x);
        char32_t prev = 0;
        for (char32_t c : line) {
            if (prev) x += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->font, prev, c));
            const Glyph& g = GetGlyph(*face, c);
            if (g.texture) {
                GlyphQuad q;
                q.texture = g.texture;
                q.x0 = x / ppu;
                q.x1 = (x + static_cast<float>(g.w)) / ppu;
                // Each quad hangs from the line's top with no bearing added, because SDL_ttf
                // already places the glyph vertically within its surface. The top edge y1 pairs
                // with v0, the glyph's first atlas row.
                q.y1 = top / ppu;
                q.y0 = (top - static_cast<float>(g.h)) / ppu;
                q.u0 = static_cast<float>(g.x) / kPageSize;
                q.u1 = static_cast<float>(g.x + g.w) / kPageSize;
                q.v0 = static_cast<float>(g.y) / kPageSize;
                q.v1 = static_cast<float>(g.y + g.h) / kPageSize;
                emit(q);
            }
            x += static_cast<float>(g.advance);
            prev = c;
        }
        top -= static_cast<float>(face->lineSkip);
    }
}

}  // namespace engine::gl

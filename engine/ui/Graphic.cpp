/*
 * Converts images, raw textures and text into draw commands in screen space. Each Emit maps the
 * local rectangle through the transform and the screen mapping, then appends to the caller's list
 * without clearing it. Images become one quad, a cropped quad or a fan of triangles; text is first
 * split into styled runs and then laid out from their widths. An image also caches the border of
 * its current sprite between calls.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/TextMetrics.h"

#include <cmath>

#include "engine/art/ArtLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

namespace {

DrawCommand Quad(const Vector2 c[4], const Vector2 uv[4], const SpriteRef& sprite, Color color) {
    DrawCommand d;
    d.type = DrawCommand::Type::Quad;
    for (int i = 0; i < 4; ++i) {
        d.corners[i] = c[i];
        d.uv[i] = uv[i];
    }
    d.sprite = sprite;
    d.color = color;
    return d;
}

// Screen corners of the rectangle part (fractions u0..u1, v0..v1 of the local rect):
// bottom-left, bottom-right, top-right, top-left.
void PartCorners(const RectTransform& rt, const UIScreenMapping& map, float u0, float v0, float u1, float v1,
                 Vector2 out[4]) {
    Rect r = rt.rect();
    // Going through TransformPoint for each corner carries the object's rotation and scale into
    // the quad.
    auto at = [&](float u, float v) {
        return map.ToScreen(rt.TransformPoint({r.x + r.width * u, r.y + r.height * v, 0}));
    };
    out[0] = at(u0, v0);
    out[1] = at(u1, v0);
    out[2] = at(u1, v1);
    out[3] = at(u0, v1);
}

// A point on the rectangle's boundary (fractions) in direction `angle` (radians, 0 = up, clockwise) from the centre.
Vector2 BoundaryPoint(float angle) {
    float dx = std::sin(angle), dy = std::cos(angle);
    // Stretches the direction until its larger component reaches 0.5, the distance from centre to
    // edge. At 45 degrees both components are 0.707, so t is 0.707 and the point is the corner (1,
    // 1); at 0 it is (0.5, 1).
    float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

Vector4 Image::SlicedBorder() const {
    // A single positive side is enough for the explicit border to replace the sprite's own as a
    // whole.
    if (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0) return border;
    if (!(borderSprite_ == sprite)) {
        // Remembered even when the lookup finds nothing, so a missing sprite costs one search
        // rather than one per draw.
        borderSprite_ = sprite;
        const art::SpriteRect* rect =
            sprite.name.empty() ? nullptr : art::ArtLibrary::Get().FindSprite(sprite.sheet, sprite.name);
        spriteBorder_ = rect ? rect->border : Vector4{};
    }
    return spriteBorder_;
}

void Image::Emit(std::vector<DrawCommand>& out, const UIScreenMapping& map, float alpha) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = DrawColor(alpha);
    if (c.a <= 0) return;
    Vector2 corners[4];
    if (type != Type::Filled) {
        PartCorners(*rt, map, 0, 0, 1, 1, corners);
        const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        DrawCommand d = Quad(corners, uv, sprite, c);
        if (type == Type::Sliced) {
            d.border = SlicedBorder();
            // Converts border sizes to screen pixels: mapping scale 2, pixelsPerUnit 4 and object
            // scale 1 give 0.5. A pixelsPerUnit of zero or less counts as 1, which avoids dividing
            // by zero.
            d.borderScale = map.scale / (pixelsPerUnit > 0 ? pixelsPerUnit : 1) * rt->lossyScale().x;
        }
        out.push_back(d);
        return;
    }
    float f = Clamp01(fillAmount);
    if (f <= 0) return;
    if (fillMethod != FillMethod::Radial360) {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        if (fillMethod == FillMethod::Horizontal) {
            // Origin 1 keeps the far end: a fill of 0.25 covers u from 0.75 to 1, while any other
            // origin covers 0 to 0.25.
            if (fillOrigin == 1) u0 = 1 - f;
            else u1 = f;
        } else {
            if (fillOrigin == 1) v0 = 1 - f;
            else v1 = f;
        }
        PartCorners(*rt, map, u0, v0, u1, v1, corners);
        // The texture is cut by the same fractions as the rectangle, so a partial fill reveals the
        // picture instead of squeezing it.
        const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        out.push_back(Quad(corners, uv, sprite, c));
        return;
    }
    // Radial: a fan of triangles (quads whose last two corners coincide) from the centre,
    // split every 45 degrees so each piece stays on one edge of the rectangle.
    const float start = static_cast<float>(fillOrigin == 1   ? 1
                                           : fillOrigin == 2 ? 0
                                           : fillOrigin == 3 ? 3
                                                             : 2) *
                        kPi / 2;
    // The start angle above is the right edge for origin 1, top for 2, left for 3 and bottom for
    // anything else. A fill of 0.3 sweeps 108 degrees: two full pieces of 45 and a last one of 18.
    const float total = f * 2 * kPi;
    const float step = kPi / 4;
    Rect r = rt->rect();
    auto toScreen = [&](Vector2 uv) {
        return map.ToScreen(rt->TransformPoint({r.x + r.width * uv.x, r.y + r.height * uv.y, 0}));
    };
    // The small tolerance keeps rounding from adding a sliver at the end. Angles are taken in
    // fractions of the rectangle, so its corners lie at odd multiples of 45 degrees whatever its
    // proportions, and pieces meet exactly there.
    for (float done = 0; done < total - 1e-5f; done += step) {
        float a0 = done, a1 = std::min(done + step, total);
        float dir = fillClockwise ? 1.0f : -1.0f;
        Vector2 p0 = BoundaryPoint(start + dir * a0), p1 = BoundaryPoint(start + dir * a1);
        const Vector2 uv[4] = {{0.5f, 0.5f}, p0, p1, p1};
        const Vector2 sc[4] = {toScreen(uv[0]), toScreen(p0), toScreen(p1), toScreen(p1)};
        out.push_back(Quad(sc, uv, sprite, c));
    }
}

// ---------------------------------------------------------------- RawImage

void RawImage::Emit(std::vector<DrawCommand>& out, const UIScreenMapping& map, float alpha) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = DrawColor(alpha);
    if (c.a <= 0) return;
    Vector2 corners[4];
    PartCorners(*rt, map, 0, 0, 1, 1, corners);
    const Rect& r = uvRect;
    // The corners follow the same order as PartCorners. A uvRect of x 0.5, y 0, width 0.5, height
    // 1 shows the right half of the texture.
    const Vector2 uv[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    DrawCommand d = Quad(corners, uv, SpriteRef{}, c);
    // The sprite is left empty and the texture is named by id, with 0 when none is set.
    d.texture = texture ? texture->id() : 0;
    out.push_back(d);
}

// ---------------------------------------------------------------- Text

namespace {

bool ParseHexColor(std::string_view hex, Color& out) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 255, so six digits mean opaque.
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            char ch = hex[i * 2 + static_cast<std::size_t>(k)];
            int d = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
            if (d < 0) return false;
            byte = byte * 16 + static_cast<unsigned>(d);
        }
        v[i] = byte;
    }
    // Written only once every digit has parsed, so a failure leaves the caller's colour untouched.
    // "#FF8000" gives 1, 0.502, 0, 1.
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

}  // namespace

// Scans once with a stack of styles: an opening tag pushes a changed copy of the top, and the
// matching closing tag pops it. "a<b>b</b>c" yields three runs, the middle one bold. Whatever is
// not a valid tag stays in the text as typed.
std::vector<TextRun> Text::ParseRichText(const std::string& s, Color baseColor, float baseSize, bool baseBold) {
    struct Style {
        Color color;
        float size;
        bool bold;
        std::string_view tag;  // the tag that opened this style (a literal)
    };
    // The base style stays at the bottom; closing tags pop only while something lies above it.
    std::vector<Style> stack{{baseColor, baseSize, baseBold, {}}};
    std::vector<TextRun> runs;
    std::string cur;
    // Pending text takes the style on top of the stack, so this has to run before each push or
    // pop. Neighbours with equal styles are merged, which keeps tags that change nothing from
    // splitting a line.
    auto flush = [&] {
        if (cur.empty()) return;
        const Style& st = stack.back();
        if (!runs.empty() && runs.back().color == st.color && runs.back().size == st.size &&
            runs.back().bold == st.bold)
            runs.back().text += cur;
        else runs.push_back({cur, st.color, st.size, st.bold});
        cur.clear();
    };
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            std::size_t close = s.find('>', i);
            if (close != std::string::npos) {
                std::string tag = s.substr(i + 1, close - i - 1);
                Style next = stack.back();
                bool ok = false;
                if (!tag.empty() && tag[0] == '/') {
                    std::string name = tag.substr(1);
                    // Only the innermost open tag can be closed. In "<b><size=20>x</b>" the
                    // closing tag does not match "size" and is shown as text.
                    if (stack.size() > 1 && stack.back().tag == name) {
                        flush();
                        stack.pop_back();
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "b") {
                    next.bold = true;
                    // The view must refer to a literal, since the local tag string is gone by the
                    // time the closing tag is compared.
                    next.tag = "b";
                    ok = true;
                } else if (tag.rfind("color=", 0) == 0) {
                    ok = ParseHexColor(std::string_view(tag).substr(6), next.color);
                    next.tag = "color";
                } else if (tag.rfind("size=", 0) == 0) {
                    char* end = nullptr;
                    float n = std::strtof(tag.c_str() + 5, &end);
                    // The number must reach the end of the tag: "size=20" passes, while
                    // "size=20px" and an empty or negative size stay visible as text.
                    ok = end && *end == '\0' && n > 0;
                    next.size = n;
                    next.tag = "size";
                }
                if (ok) {
                    flush();
                    stack.push_back(next);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Takes ordinary characters and also the '<' of a rejected tag, whose remaining characters
        // then follow one by one.
        cur += s[i++];
    }
    flush();
    return runs;
}

std::vector<TextRun> Text::Runs() const {
    if (!richText) return {{text, color, fontSize, bold}};
    return ParseRichText(text, color, fontSize, bold);
}

void Text::Emit(std::vector<DrawCommand>& out, const UIScreenMapping& map, float alpha) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    Vector2 c[4];
    PartCorners(*rt, map, 0, 0, 1, 1, c);
    // Spanned by the bottom-left and top-right corners, in screen pixels.
    Rect box{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    const int a = static_cast<int>(alignment);
    const float scale = map.scale * rt->lossyScale().y;
    auto base = [&](const TextRun& run) {
        DrawCommand d;
        d.type = DrawCommand::Type::Text;
        d.text = run.text;
        d.rect = box;
        d.fontSize = run.size * scale;
        // The alignment value packs column and row: 5 gives column 2 and row 1. Column 0 is left,
        // 1 centre and 2 right, as in the line placement below.
        d.alignH = a % 3;
        d.alignV = a / 3;
        d.wrap = wrap;
        d.bold = run.bold;
        // The tint and group alpha multiply each run's own colour, so coloured parts fade along
        // with the rest.
        d.color = {run.color.r * tint.r, run.color.g * tint.g, run.color.b * tint.b, run.color.a * tint.a * alpha};
        return d;
    };
    std::vector<TextRun> runs = Runs();
    // A single run keeps the full box, its wrapping and its alignment. Text made only of tags
    // yields no runs, and then the loops below draw nothing.
    if (runs.size() == 1) {
        out.push_back(base(runs[0]));
        return;
    }
    // Several runs on one line: placed side by side by their widths, the line aligned
    // as a whole; the backend draws each run. A window measures each run with its
    // font; without one, an estimate of the advances of the game's sans-serif face (in
    // ems, by kind of character) stands in, the same on every machine.
    auto ems = [](const TextRun& r) {
        // For example "10+" is 0.64 + 0.64 + 0.84 = 2.12 ems, or 106 pixels at a final size of 50;
        // bold widens it by 9 percent.
        float w = 0;
        for (unsigned char c : r.text) {
            // Skipping these counts a multi-byte character once, by its lead byte, which takes the
            // default width.
            if ((c & 0xC0) == 0x80) continue;  // a UTF-8 continuation byte
            if (c >= '0' && c <= '9') w += 0.64f;
            else if (c == '+' || c == '=' || c == '<' || c == '>') w += 0.84f;
            else if (c == ' ' || c == '.' || c == ',' || c == ':') w += 0.32f;
            else if (c == '-') w += 0.36f;
            else w += 0.6f;
        }
        return r.bold ? w * 1.09f : w;
    };
    const bool measured = TextMetrics::HasMeasure();
    auto width = [&](const TextRun& r) {
        // The font size is scaled here as in the draw command, so widths are in the same screen
        // pixels as the box.
        return measured ? TextMetrics::LineWidth(r.text, r.size * scale, r.bold) : ems(r) * r.size * scale;
    };
    float total = 0;
    for (const TextRun& r : runs) total += width(r);
    // With a box 300 wide and a line of 200, the line starts at offset 0, 50 or 100. A line wider
    // than the box overhangs both sides when centred and the left side when right-aligned.
    float x = a % 3 == 0 ? box.x : a % 3 == 1 ? box.x + (box.width - total) / 2 : box.x + box.width - total;
    for (const TextRun& r : runs) {
        DrawCommand d = base(r);
        float w = width(r);
        d.rect = {x, box.y, w, box.height};
        // The alignment is already contained in x, so each run starts at its own left edge;
        // wrapping is off so that a slightly short width cannot break a run.
        d.alignH = 0;
        d.wrap = false;
        x += w;
        out.push_back(d);
    }
}

}  // namespace engine

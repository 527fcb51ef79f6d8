// Drawable interface elements. A Graphic draws into its RectTransform's
// rectangle with its colour (times the tint a Button sets, times the alpha of
// the canvas groups above it) and, when raycastTarget is set, catches touches
// over that rectangle.
//
// Image: a sprite (or a solid colour quad without one) drawn stretched
// (Simple), nine-sliced by the sprite's borders (Sliced) or partly, by a fill
// amount (Filled: horizontal, vertical or radial around the centre).
// Text: a string with size, alignment and colour, and a small rich-text subset:
// <color=#RRGGBB> or <color=#RRGGBBAA>, <b>, <size=n>, each closed by its </tag>.
// RawImage: a run-time texture (a file or downloaded image) instead of a sprite.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/RenderList.h"
#include "engine/ui/UIMaterial.h"

namespace engine {

class RectTransform;
class Texture2D;

// Maps canvas (world) units to screen pixels for one frame of drawing or hit testing.
struct UIScreenMapping {
    Vector2 screen{1080, 1920};
    float scale = 1;
    Vector2 ToScreen(Vector3 world) const { return {world.x * scale + screen.x / 2, world.y * scale + screen.y / 2}; }
    Vector3 ToWorld(Vector2 pixel) const {
        return {(pixel.x - screen.x / 2) / scale, (pixel.y - screen.y / 2) / scale, 0};
    }
};

// A component beside a Graphic that decides, touch by touch, whether that graphic
// catches a touch at a screen point; false lets the touch go on to what lies below.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const UIScreenMapping& map) const = 0;
};

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Multiplied into the colour when drawn; set by a Button's transition.
    Color tint{1, 1, 1, 1};
    // This element's own material (null: the plain sprite shader). A copy of the
    // element gets a copy of the material, so each instance animates its own.
    std::shared_ptr<UIMaterial> material;

    Graphic() = default;
    Graphic(const Graphic& o)
        : Component(o),
          color(o.color),
          raycastTarget(o.raycastTarget),
          material(o.material ? std::make_shared<UIMaterial>(*o.material) : nullptr) {}

    RectTransform* rectTransform() const;
    // Appends the draw commands of this element (alpha: the canvas groups' product).
    virtual void Emit(std::vector<DrawCommand>& out, const UIScreenMapping& map, float alpha) const = 0;
    bool WantsUpdate() const override { return false; }

protected:
    Color DrawColor(float alpha) const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
    }
};

class Image : public CloneableComponent<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    SpriteRef sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Nine-slice borders in sprite pixels (left, bottom, right, top) and sprite pixels per
    // canvas unit. Left at zero, a sliced image takes the borders its sprite was made with.
    Vector4 border{};
    float pixelsPerUnit = 1;

    void Emit(std::vector<DrawCommand>& out, const UIScreenMapping& map, float alpha) const override;

private:
    // The sprite's own borders, looked up once per sprite.
    Vector4 SlicedBorder() const;
    mutable SpriteRef borderSprite_;
    mutable Vector4 spriteBorder_{};
};

struct TextRun {
    std::string text;
    Color color;
    float size = 0;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

class Text : public CloneableComponent<Text, Graphic> {
public:
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    std::string text;
    float fontSize = 36;
    Anchor alignment = Anchor::MiddleCenter;
    bool richText = true;
    bool bold = false;
    bool wrap = true;

    // The runs of `text` (one plain run when rich text is off or there are no tags).
    // An unknown or unbalanced tag is kept as literal text.
    std::vector<TextRun> Runs() const;
    static std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor, float baseSize, bool baseBold);
    void Emit(std::vector<DrawCommand>& out, const UIScreenMapping& map, float alpha) const override;
};

// A run-time texture (Texture2D) drawn stretched over the rectangle, the part
// uvRect (fractions of the texture) of it; without a texture a plain quad of
// its colour, like an Image without a sprite.
class RawImage : public CloneableComponent<RawImage, Graphic> {
public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};
    void Emit(std::vector<DrawCommand>& out, const UIScreenMapping& map, float alpha) const override;
};

}  // namespace engine

// What one frame draws, as flat commands in screen space: the contract between
// the scene/UI model (which builds the list) and a drawing backend (which only
// draws it). Coordinates are screen pixels with the origin at the bottom-left.
//
// Order: the scene layer (tank sprites, already projected through the tank
// camera) is drawn first, then its image effects run over it in order (e.g. the
// Gaussian blur behind full-screen windows), then the UI layer on top in
// canvas/sorting order. Within a layer, commands are drawn in list order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct SpriteRef {
    std::string sheet;  // sheet resource path ("Folder/Sheet", or a folder of sheets)
    std::string name;   // sprite name within the sheet; empty: a solid colour quad
    bool operator==(const SpriteRef&) const = default;
};

struct DrawCommand {
    enum class Type { Quad, Text, PushClip, PopClip, PushMask, PopMask };
    Type type = Type::Quad;

    // Quad: corners bottom-left, bottom-right, top-right, top-left, with the
    // texture coordinates (0..1 within the sprite's rectangle) of each corner.
    Vector2 corners[4]{};
    Vector2 uv[4]{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SpriteRef sprite;
    Color color{1, 1, 1, 1};
    // Nine-slice borders in sprite pixels (left, bottom, right, top) and the
    // scale from sprite pixels to screen pixels; all zero: a stretched quad.
    Vector4 border{};
    float borderScale = 1;

    // Text: the string (UTF-8, plain; rich-text tags already resolved into runs
    // by splitting into several commands), its box, size in screen pixels and
    // alignment (0..2 horizontal: left, centre, right; 0..2 vertical: top, middle, bottom).
    std::string text;
    Rect rect{};
    float fontSize = 24;
    int alignH = 1;
    int alignV = 1;
    bool wrap = true;
    bool bold = false;

    // PushClip: draws after it are clipped to `rect` (intersected with the current clip).
    // PushMask: a quad like Quad whose opaque pixels (alpha above one half) become
    // the shape that draws after it are cut to (inside any mask already pushed);
    // PopMask, with the same quad, takes that shape away again.

    // A run-time texture (Texture2D::id) drawn instead of the sprite; 0: none.
    int texture = 0;
    // A named interface shader drawn with instead of the plain sprite shader, and
    // its properties by name (vectors; a float property is its x).
    std::string shader;
    std::vector<std::pair<std::string, Vector4>> shaderParams;

    bool operator==(const DrawCommand&) const = default;
};

struct ImageEffect {
    std::string name;    // "GaussianBlur"
    float strength = 1;  // effect-specific (blur: radius scale)
    int iterations = 1;
    bool operator==(const ImageEffect&) const = default;
};

struct RenderList {
    Color clearColor{0.05f, 0.12f, 0.2f, 1};
    std::vector<DrawCommand> scene;
    std::vector<ImageEffect> sceneEffects;
    std::vector<DrawCommand> ui;
    void Clear() {
        scene.clear();
        sceneEffects.clear();
        ui.clear();
    }
    // Two equal lists draw the same picture (the window skips a frame equal to the last).
    bool operator==(const RenderList&) const = default;
};

}  // namespace engine

// What one frame draws, as flat commands in screen space: the contract between
// the scene/UI model (which builds the list) and a drawing backend (which only
// draws it). Coordinates are screen pixels with the origin at the bottom-left.
//
// Order: the world layer (meshes, sprites and particles of the tank, in world
// space through the tank camera, with a depth buffer) is drawn first, then the
// scene layer (flat sprites already projected into screen space) over it, then
// the scene's image effects run over both in order (e.g. the Gaussian blur
// behind full-screen windows), then the UI layer on top in canvas/sorting order.
// Within the scene and UI layers, commands are drawn in list order; the world
// layer's draws are already in drawing order (opaque ones, then transparent ones
// back to front).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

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

// One camera image effect of the frame: a named chain of shader passes that
// reads the image so far and writes the next one. The effect's own values go
// with it so a backend only runs passes and a headless run can read them.
struct ImageEffect {
    ImageEffect() = default;
    ImageEffect(std::string effectName, float effectStrength = 1, int effectIterations = 1)
        : name(std::move(effectName)), strength(effectStrength), iterations(effectIterations) {}

    std::string name;    // "GaussianBlur", "Distort", "Mask", "Ripples"
    float strength = 1;  // effect-specific (blur: radius scale)
    int iterations = 1;
    // The size of the effect's temporary targets in pixels; 0: its own choice.
    int targetWidth = 0, targetHeight = 0;
    // Shader properties by name (a float property is its x) and run-time
    // textures (Texture2D::id) by property name.
    std::vector<std::pair<std::string, Vector4>> params;
    std::vector<std::pair<std::string, int>> textures;
    // Per-instance rows for effects that draw many copies in one pass (ripples:
    // two rows each, the centre and then the age, life and kind).
    std::vector<Vector4> instances;

    Vector4 Param(const std::string& property, Vector4 fallback = {}) const {
        for (const auto& [n, v] : params)
            if (n == property) return v;
        return fallback;
    }
    int Texture(const std::string& property) const {
        for (const auto& [n, id] : textures)
            if (n == property) return id;
        return 0;
    }
    bool operator==(const ImageEffect&) const = default;
};

// How a world draw meets what is already drawn.
enum class WorldBlend { Opaque, Alpha, Additive };

// A textured, coloured quad in world space (sprites, particles): corners in
// the same order as DrawCommand's, texture coordinates 0..1 within the sprite.
struct WorldQuad {
    Vector3 corners[4]{};
    Vector2 uv[4]{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Color color{1, 1, 1, 1};
    bool operator==(const WorldQuad&) const = default;
};

// One renderer's draw: a mesh with its model matrix, or a list of world quads
// (no mesh). Equal draws give the same pixels: a mesh counts by identity and revision.
struct WorldDraw {
    ObjectId renderer = 0;  // the drawing component's instance id
    std::string objectName;
    std::shared_ptr<const Mesh> mesh;
    std::uint64_t meshRevision = 0;
    std::string meshName;
    glm::mat4 model{1.0f};
    std::vector<WorldQuad> quads;
    // Material values: "_Color" (times the renderer's own colour), "_MainTex", and the draw state.
    Color color{1, 1, 1, 1};
    SpriteRef texture;
    WorldBlend blend = WorldBlend::Opaque;
    bool zTest = true;
    bool zWrite = true;
    bool lit = true;
    bool doubleSided = false;
    int sortingOrder = 0;
    float distance = 0;  // of the bounds' centre from the camera, along its view
    // The projected bounds in screen pixels (origin bottom-left).
    Rect screenRect{};
    bool operator==(const WorldDraw&) const = default;
};

struct WorldLayer {
    bool camera = false;  // false: no tank camera this frame, nothing drawn
    glm::mat4 viewProjection{1.0f};
    Vector3 cameraPosition{};
    // One directional light (the direction it shines along) and the ambient term.
    Vector3 lightDirection{0.35f, -0.6f, 0.72f};
    Color lightColor{0.75f, 0.75f, 0.75f, 1};
    Color ambient{0.5f, 0.5f, 0.55f, 1};
    std::vector<WorldDraw> draws;
    void Clear() {
        camera = false;
        draws.clear();
    }
    bool operator==(const WorldLayer&) const = default;
};

struct RenderList {
    Color clearColor{0.05f, 0.12f, 0.2f, 1};
    WorldLayer world;
    std::vector<DrawCommand> scene;
    std::vector<ImageEffect> sceneEffects;
    std::vector<DrawCommand> ui;
    void Clear() {
        world.Clear();
        scene.clear();
        sceneEffects.clear();
        ui.clear();
    }
    // Two equal lists draw the same picture (the window skips a frame equal to the last).
    bool operator==(const RenderList&) const = default;
};

}  // namespace engine

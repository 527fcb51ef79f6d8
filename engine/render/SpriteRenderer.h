// A sprite as a quad in world space, centred on the object and facing -z (the
// tank camera) in its local x-y plane. Its size is the sprite's pixel size over
// `pixelsPerUnit` (or `size` when set), scaled by the object's transform; the
// colour multiplies the material's "_Color"; flips mirror the texture.
#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public CloneableComponent<SpriteRenderer, Renderer> {
public:
    SpriteRef sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    float pixelsPerUnit = 100;
    Vector2 size{};  // world units; zero: from the sprite

    SpriteRenderer();

    // The quad's size in local units (before the transform's scale).
    Vector2 LocalSize() const;
    bool GetBounds(Vector3& min, Vector3& max) const override;
    bool BuildDraw(const WorldView& view, WorldDraw& out) override;

private:
    // The pixel size of the sprite last looked up.
    mutable SpriteRef measured_;
    mutable Vector2 pixels_{};
    void Corners(Vector3 (&out)[4]) const;
};

}  // namespace engine

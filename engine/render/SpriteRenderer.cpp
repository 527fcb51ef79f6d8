/*
 * Places a rectangle in the object's local plane and emits it as a single textured quad in world
 * space. LocalSize decides the extent and Corners transforms it. GetBounds and BuildDraw both go
 * through Corners, so the box used for culling matches what is drawn. The measured pixel size is
 * cached in mutable members, so const calls can write state.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/resources/SpriteSheets.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
    // Sprites have see-through edges: blended, drawn after the opaque meshes, seen from both sides.
    static const std::shared_ptr<Material> shared = [] {
        // Built on the first construction and then shared, so a change to this object shows on
        // every sprite renderer still using it.
        auto m = Material::Create("Sprite");
        m->blend = WorldBlend::Alpha;
        m->zWrite = false;
        m->lit = false;
        m->doubleSided = true;
        return m;
    }();
    SetSharedMaterial(shared);
}

Vector2 SpriteRenderer::LocalSize() const {
    if (size.x > 0 && size.y > 0) return size;
    // A miss is cached as zero pixels too, so an unknown sprite costs one sheet lookup, not one
    // per call.
    if (!(measured_ == sprite)) {
        measured_ = sprite;
        pixels_ = {};
        if (!sprite.sheet.empty() && !sprite.name.empty()) {
            for (const auto& s : SpriteSheets::LoadAll(sprite.sheet)) {
                if (s && s->name == sprite.name) {
                    pixels_ = {static_cast<float>(s->rect.width), static_cast<float>(s->rect.height)};
                    break;
                }
            }
        }
    }
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    // No sprite (or an unknown one): a unit square of colour.
    if (pixels_.x <= 0 || pixels_.y <= 0) return {1, 1};
    // A 200 x 50 pixel sprite at 100 pixels per unit measures 2 x 0.5 units.
    return pixels_ / ppu;
}

void SpriteRenderer::Corners(Vector3 (&out)[4]) const {
    Vector2 half = LocalSize() * 0.5f;
    glm::mat4 m = LocalToWorld(transform());
    const Vector2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (int i = 0; i < 4; ++i) {
        glm::vec4 p = m * glm::vec4(local[i].x, local[i].y, 0, 1);
        out[i] = {p.x, p.y, p.z};
    }
}

bool SpriteRenderer::GetBounds(Vector3& min, Vector3& max) const {
    Vector3 c[4];
    Corners(c);
    min = max = c[0];
    for (const Vector3& p : c) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    return true;
}

bool SpriteRenderer::BuildDraw(const WorldView& /*view*/, WorldDraw& out) {
    FillMaterial(out);
    out.color = {out.color.r * color.r, out.color.g * color.g, out.color.b * color.b, out.color.a * color.a};
    if (!sprite.sheet.empty()) out.texture = sprite;
    out.meshName.clear();
    WorldQuad q;
    Corners(q.corners);
    // Only the texture coordinates are exchanged; the corners stay put, so flipping never alters
    // the bounds.
    if (flipX) {
        std::swap(q.uv[0], q.uv[1]);
        std::swap(q.uv[2], q.uv[3]);
    }
    if (flipY) {
        std::swap(q.uv[0], q.uv[3]);
        std::swap(q.uv[1], q.uv[2]);
    }
    out.quads.push_back(q);
    return true;
}

}  // namespace engine

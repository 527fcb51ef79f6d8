// Base of the components that draw in world space through the tank camera
// (meshes, sprites, particles). Every enabled renderer on an active object is
// known to the world layer's builder (WorldRenderModel), which asks each one
// for its draw once a frame.
//
// Materials: `sharedMaterial` is the material given to the renderer, possibly
// shared with others; reading or writing it never copies. `material()` gives
// the renderer's own instance, made from the shared one on first access (and
// from then on also returned by `sharedMaterial`), so changing it changes this
// renderer only. A copy of the renderer (Instantiate) gets its own copy of an
// instance and shares a shared material.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/RenderList.h"

namespace engine {

class Camera;

// What a renderer needs of the camera it is drawn by.
struct WorldView {
    const Camera* camera = nullptr;
    glm::mat4 viewProjection{1.0f};
    Vector3 position{};
    Vector3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    Vector2 screenSize{};
    // Headless: the draw's geometry is not needed (only what is drawn, and where).
    bool recordOnly = false;
};

class Renderer : public Component {
public:
    int sortingOrder = 0;

    Renderer();
    Renderer(const Renderer& o);
    ~Renderer() override;

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    // Gives the renderer that material (shared); a later `material()` copies it again.
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // The renderer's own instance, made on first access.
    Material* material();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    bool hasMaterialInstance() const { return instanced_; }

    // World-space axis-aligned bounds; false when there is nothing to draw.
    virtual bool GetBounds(Vector3& min, Vector3& max) const = 0;
    // Fills `out` (material values included) with this frame's draw; false: nothing to draw.
    // Called right after GetBounds of the same frame, whose work it may reuse.
    virtual bool BuildDraw(const WorldView& view, WorldDraw& out) = 0;

    // The enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& active();
    // The transform's local-to-world matrix (position, rotation and scale of the whole chain).
    static glm::mat4 LocalToWorld(const Transform* t);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

protected:
    // Sets the draw's material values and draw state from the material.
    void FillMaterial(WorldDraw& out) const;

private:
    void Unlist();
    std::shared_ptr<Material> material_;
    bool instanced_ = false;
    bool listed_ = false;
};

}  // namespace engine

// Draws the mesh of the MeshFilter on the same object with the object's world
// transform and the renderer's material.
#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public CloneableComponent<MeshRenderer, Renderer> {
public:
    bool GetBounds(Vector3& min, Vector3& max) const override;
    bool BuildDraw(const WorldView& view, WorldDraw& out) override;

private:
    // The mesh's own bounds, kept while its revision stays the same.
    mutable const Mesh* boundsMesh_ = nullptr;
    mutable std::uint64_t boundsRevision_ = 0;
    mutable Vector3 localMin_{}, localMax_{};
    // The model matrix GetBounds last computed (the world layer asks for the bounds first).
    mutable glm::mat4 model_{1.0f};
};

}  // namespace engine

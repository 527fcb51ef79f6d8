// Builds the frame's RenderList from the scene model for a drawing backend.
// Modules contribute in registration order within their layer: the world
// contributor fills the world layer (meshes, sprites, particles; see
// WorldRenderModel), scene contributors draw the flat tank sprites and add its
// image effects, UI contributors the interface. Nothing is built unless a backend asks: the window backend calls
// Build from its Render; the headless frame builds nothing.
#pragma once

#include <functional>

#include "engine/render/RenderList.h"

namespace engine {

class RenderModel {
public:
    enum class Layer { World, Scene, UI };
    using Contributor = std::function<void(RenderList&)>;
    static int AddContributor(Layer layer, Contributor fn);
    static void RemoveContributor(int id);
    // Clears `list` and fills it: world contributors first, then scene ones, then UI ones.
    static void Build(RenderList& list);
};

}  // namespace engine

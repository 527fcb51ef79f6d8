// Holds the mesh a MeshRenderer on the same object draws: a mesh of the mesh
// library by resource path ("FishModel/1001"), or one made by the program.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public CloneableComponent<MeshFilter> {
public:
    std::shared_ptr<Mesh> mesh;

    // The library's mesh of that path; false (and a log line) for an unknown path, leaving no mesh.
    bool SetMesh(const std::string& path);
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine

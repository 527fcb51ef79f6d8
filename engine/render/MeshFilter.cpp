/*
 * Looks a mesh up by path; a failed lookup also drops the mesh held before.
 */
#include "engine/render/MeshFilter.h"

#include "engine/platform/Log.h"

namespace engine {

bool MeshFilter::SetMesh(const std::string& path) {
    mesh = MeshLibrary::Get(path);
    if (!mesh) Log::Error("MeshFilter: no mesh \"", path, "\"");
    return mesh != nullptr;
}

}  // namespace engine

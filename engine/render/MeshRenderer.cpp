/*
 * Turns the object's mesh filter and transform into a world box and a draw entry. GetBounds has to
 * succeed before BuildDraw, because it computes the model matrix that BuildDraw copies out; the
 * mesh's local box is cached between calls, while the matrix is rebuilt each time.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {
// The world box around a local box under a matrix.
void TransformBox(const glm::mat4& m, Vector3 lo, Vector3 hi, Vector3& outMin, Vector3& outMax) {
    // The bits of i choose the corner: 5 takes hi.x, lo.y and hi.z. All eight are needed because
    // rotation can make any of them the extreme.
    for (int i = 0; i < 8; ++i) {
        glm::vec4 p = m * glm::vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1);
        Vector3 w{p.x, p.y, p.z};
        if (i == 0) {
            outMin = outMax = w;
            continue;
        }
        outMin = {std::min(outMin.x, w.x), std::min(outMin.y, w.y), std::min(outMin.z, w.z)};
        outMax = {std::max(outMax.x, w.x), std::max(outMax.y, w.y), std::max(outMax.z, w.z)};
    }
}
}  // namespace

bool MeshRenderer::GetBounds(Vector3& min, Vector3& max) const {
    MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->mesh.get() : nullptr;
    if (!mesh || mesh->vertices.empty() || mesh->indices.empty()) return false;
    // The cached box is rebuilt for another mesh or a new revision, so vertices edited without a
    // Mark call keep the old bounds.
    if (mesh != boundsMesh_ || mesh->revision() != boundsRevision_) {
        std::tie(localMin_, localMax_) = mesh->Bounds();
        boundsMesh_ = mesh;
        boundsRevision_ = mesh->revision();
    }
    model_ = LocalToWorld(transform());
    TransformBox(model_, localMin_, localMax_, min, max);
    return true;
}

bool MeshRenderer::BuildDraw(const WorldView& /*view*/, WorldDraw& out) {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->indices.empty()) return false;
    out.mesh = filter->mesh;
    out.meshRevision = filter->mesh->revision();
    out.meshName = filter->mesh->name;
    out.model = model_;  // from the GetBounds just before
    FillMaterial(out);
    return true;
}

}  // namespace engine

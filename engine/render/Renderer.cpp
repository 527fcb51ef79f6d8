/*
 * Holds the list of enabled renderers, and the material and matrix helpers that their draws share.
 * OnEnable enters a renderer once; disabling, destroying and the destructor all go through Unlist,
 * which does nothing the second time, so the list keeps no pointer to a dead renderer.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/render/WorldRenderModel.h"

namespace engine {

namespace {
std::vector<Renderer*>& Listed() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

Renderer::Renderer() = default;

// listed_ stays false in the copy, which therefore enters the list only through its own OnEnable.
Renderer::Renderer(const Renderer& o)
    : Component(o),
      sortingOrder(o.sortingOrder),
      material_(o.instanced_ && o.material_ ? std::make_shared<Material>(*o.material_) : o.material_),
      instanced_(o.instanced_) {}

Renderer::~Renderer() { Unlist(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    instanced_ = false;
}

Material* Renderer::material() {
    if (!instanced_) {
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        material_->name += " (Instance)";
        instanced_ = true;
    }
    return material_.get();
}

const std::vector<Renderer*>& Renderer::active() { return Listed(); }

glm::mat4 Renderer::LocalToWorld(const Transform* t) {
    glm::mat4 m(1.0f);
    for (; t; t = t->parent()) {
        Vector3 p = t->localPosition(), s = t->localScale();
        Quaternion q = t->localRotation();
        glm::mat4 local = glm::translate(glm::mat4(1.0f), glm::vec3(p.x, p.y, p.z)) *
                          glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z)) *
                          glm::scale(glm::mat4(1.0f), glm::vec3(s.x, s.y, s.z));
        // Each parent multiplies on the left, so a point passes through the child's scale,
        // rotation and translation before its parent's. A null transform gives the identity.
        m = local * m;
    }
    return m;
}

void Renderer::OnEnable() {
    WorldRenderModel::Install();
    if (!listed_) {
        Listed().push_back(this);
        listed_ = true;
    }
}

void Renderer::OnDisable() { Unlist(); }

void Renderer::OnDestroy() { Unlist(); }

void Renderer::Unlist() {
    if (!listed_) return;
    auto& list = Listed();
    // Closing the gap keeps the others in the order they were enabled.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    listed_ = false;
}

void Renderer::FillMaterial(WorldDraw& out) const {
    // A renderer without a material draws with a default one, and material_ itself stays null.
    static const Material defaults;
    const Material& m = material_ ? *material_ : defaults;
    out.color = m.color();
    out.texture = m.mainTexture();
    out.blend = m.blend;
    out.zTest = m.zTest;
    out.zWrite = m.zWrite;
    out.lit = m.lit;
    out.doubleSided = m.doubleSided;
    out.sortingOrder = sortingOrder;
}

}  // namespace engine

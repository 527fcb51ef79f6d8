/*
 * Makes two component names known to templates, each only while it is not yet taken, so it can run
 * before every decoration load.
 */
#include "aquarium/ArchitectureCollider.h"

#include "engine/physics/BoxCollider.h"
#include "engine/template/ComponentRegistry.h"

void ArchitectureCollider::Register() {
    using engine::BoxCollider;
    using engine::ComponentRegistry;
    if (ComponentRegistry::Find("ArchitectureCollider")) return;
    ComponentRegistry::Register<ArchitectureCollider>("ArchitectureCollider");
    // If BoxCollider is already registered, that entry and its field readers stay in force.
    if (ComponentRegistry::Find("BoxCollider")) return;
    ComponentRegistry::Register<BoxCollider>(
        "BoxCollider", {{"center", [](BoxCollider& b, const nlohmann::json& v,
                                      std::string& err) { return engine::TemplateFields::Read(v, b.center, err); }},
                        {"size", [](BoxCollider& b, const nlohmann::json& v, std::string& err) {
                             return engine::TemplateFields::Read(v, b.size, err);
                         }}});
}

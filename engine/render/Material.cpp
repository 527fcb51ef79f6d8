/*
 * Stores properties in a flat list searched by name from the front. The setters go through Slot,
 * which finds or appends the entry and gives it the wanted type; the getters go through Find and
 * return a default when the name is missing or holds an unsuitable type. Construction sets
 * "_Color", which makes it the first entry.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material() : Material("Default") {}

Material::Material(std::string materialName) : name(std::move(materialName)) { SetColor("_Color", Color::White()); }

const Material::Property* Material::Find(std::string_view property) const {
    for (const Property& p : properties_)
        if (p.name == property) return &p;
    return nullptr;
}

Material::Property& Material::Slot(std::string_view property, Property::Type type) {
    for (Property& p : properties_) {
        if (p.name != property) continue;
        // A change of type clears both value and texture but keeps the entry's place in the list.
        if (p.type != type) p = Property{p.name, type, {}, {}};
        return p;
    }
    // The returned reference lasts only until the next append, which may move the entries; the
    // setters use it at once.
    properties_.push_back(Property{std::string(property), type, {}, {}});
    return properties_.back();
}

void Material::SetColor(std::string_view property, Color c) {
    Slot(property, Property::Type::Color).value = {c.r, c.g, c.b, c.a};
}

void Material::SetFloat(std::string_view property, float v) {
    Slot(property, Property::Type::Float).value = {v, 0, 0, 0};
}

void Material::SetVector(std::string_view property, Vector4 v) { Slot(property, Property::Type::Vector).value = v; }

void Material::SetTexture(std::string_view property, SpriteRef sprite) {
    Slot(property, Property::Type::Texture).texture = std::move(sprite);
}

Color Material::GetColor(std::string_view property) const {
    const Property* p = Find(property);
    if (!p || p->type != Property::Type::Color) return Color::White();
    return {p->value.x, p->value.y, p->value.z, p->value.w};
}

float Material::GetFloat(std::string_view property) const {
    const Property* p = Find(property);
    return p && p->type == Property::Type::Float ? p->value.x : 0.0f;
}

Vector4 Material::GetVector(std::string_view property) const {
    const Property* p = Find(property);
    // A colour can be read as a vector, but GetColor on a vector gives white.
    return p && (p->type == Property::Type::Vector || p->type == Property::Type::Color) ? p->value : Vector4{};
}

SpriteRef Material::GetTexture(std::string_view property) const {
    const Property* p = Find(property);
    return p && p->type == Property::Type::Texture ? p->texture : SpriteRef{};
}

}  // namespace engine

// The drawing values of a world-space renderer: named properties ("_Color"
// first, then floats, vectors and textures the program adds) and how its
// triangles meet the frame (blending, depth test and write, culling, lighting).
// A material is shared by the renderers given it; a renderer's `material()`
// makes its own copy on first use (see Renderer), so one fish can be tinted
// without tinting the others.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/RenderList.h"

namespace engine {

class Material {
public:
    struct Property {
        enum class Type { Color, Float, Vector, Texture };
        std::string name;
        Type type = Type::Float;
        Vector4 value{};  // colour (r, g, b, a), float (x) or vector
        SpriteRef texture;
        bool operator==(const Property&) const = default;
    };

    std::string name;
    WorldBlend blend = WorldBlend::Opaque;
    bool zTest = true;
    bool zWrite = true;
    bool lit = true;           // the frame's light and ambient; off: texture × colour as it is
    bool doubleSided = false;  // off: triangles facing away are not drawn

    // A material with "_Color" white (and nothing else).
    Material();
    explicit Material(std::string materialName);

    static std::shared_ptr<Material> Create(std::string materialName = "Default") {
        return std::make_shared<Material>(std::move(materialName));
    }

    // "_Color": multiplied with the texture and the vertex colours.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    // "_MainTex": a sprite of a sheet; an empty sheet: no texture.
    SpriteRef mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(SpriteRef sprite) { SetTexture("_MainTex", std::move(sprite)); }

    bool HasProperty(std::string_view property) const { return Find(property) != nullptr; }
    // A property of another type under the same name is replaced.
    void SetColor(std::string_view property, Color c);
    void SetFloat(std::string_view property, float v);
    void SetVector(std::string_view property, Vector4 v);
    void SetTexture(std::string_view property, SpriteRef sprite);
    // Values of missing properties: white, 0, zero, no texture.
    Color GetColor(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    Vector4 GetVector(std::string_view property) const;
    SpriteRef GetTexture(std::string_view property) const;

    // In the order they were first set ("_Color" first).
    const std::vector<Property>& properties() const { return properties_; }

    bool operator==(const Material&) const = default;

private:
    const Property* Find(std::string_view property) const;
    Property& Slot(std::string_view property, Property::Type type);
    std::vector<Property> properties_;
};

}  // namespace engine

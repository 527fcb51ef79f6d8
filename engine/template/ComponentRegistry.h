// Component types that templates can name: a factory and the fields a template
// may set, by type name ("Image", "LoadingUI"). The engine's interface and
// render components are registered on first use; game components register
// themselves (once, before their templates load) with
//
//     engine::ComponentRegistry::Register<LoadingUI>("LoadingUI");
//     engine::ComponentRegistry::Register<MyPanel>("MyPanel", {
//         {"speed", [](MyPanel& c, const nlohmann::json& v, std::string& err) {
//              return engine::TemplateFields::Read(v, c.speed, err); }}});
//
// Fields are applied in registration order (so anchors come before offsets).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/RenderList.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Setter = std::function<bool(Component&, const nlohmann::json&, std::string& error)>;
    struct Entry {
        std::string type;
        Factory create;  // null for the node's own transform types
        std::vector<std::pair<std::string, Setter>> fields;
        const Setter* FindField(const std::string& name) const;
    };

    template <typename T>
    using TypedSetter = std::function<bool(T&, const nlohmann::json&, std::string& error)>;

    // Registers (or replaces) a component type.
    template <typename T>
    static void Register(const std::string& type, std::vector<std::pair<std::string, TypedSetter<T>>> fields = {}) {
        Entry e;
        e.type = type;
        e.create = [] { return std::make_unique<T>(); };
        for (auto& [name, set] : fields) {
            e.fields.emplace_back(name, [set = set](Component& c, const nlohmann::json& v, std::string& err) {
                return set(static_cast<T&>(c), v, err);
            });
        }
        Add(std::move(e));
    }
    static void Add(Entry e);
    static const Entry* Find(const std::string& type);
};

// Readers of template field values; false with a message on a wrong value.
namespace TemplateFields {
bool Read(const nlohmann::json& v, float& out, std::string& err);
bool Read(const nlohmann::json& v, int& out, std::string& err);
bool Read(const nlohmann::json& v, bool& out, std::string& err);
bool Read(const nlohmann::json& v, std::string& out, std::string& err);
bool Read(const nlohmann::json& v, Vector2& out, std::string& err);
bool Read(const nlohmann::json& v, Vector3& out, std::string& err);
bool Read(const nlohmann::json& v, Vector4& out, std::string& err);
// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
bool Read(const nlohmann::json& v, Color& out, std::string& err);
// {"sheet": "...", "name": "..."}
bool Read(const nlohmann::json& v, SpriteRef& out, std::string& err);
// A name out of `names` (its index is the value).
bool ReadEnum(const nlohmann::json& v, const std::vector<std::string>& names, int& out, std::string& err);
}  // namespace TemplateFields

}  // namespace engine

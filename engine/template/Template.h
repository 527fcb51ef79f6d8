// Templates: scene sub-trees with their components, kept as JSON text assets
// and loaded by resource path ("UIPrefab/LoadingUI" -> assets/UIPrefab/LoadingUI.json).
//
// Format: one node object, the template's root:
//   {
//     "name": "LoadingUI",              required
//     "active": true,                   optional (default true)
//     "tag": "Untagged", "layer": 5,    optional
//     "components": [                   optional, in order
//       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
//       {"type": "Image", "color": "#000000B3", "raycastTarget": true},
//       {"type": "LoadingUI"}
//     ],
//     "children": [ <node>, ... ]       optional, in sibling order
//   }
// Every node has a RectTransform (its entry, when listed, sets its fields)
// unless it lists {"type": "Transform", ...}: then it has a plain Transform.
// Component types and their fields are those of ComponentRegistry. Loading
// checks the whole tree: an unknown key, component type or field, or a wrong
// value fails the load with one log line naming the file and the node path
// ("UIPrefab/Home: node \"HomeUI/Content/btn\": Image: unknown field \"colr\"").
// Loaded templates are cached by path for the run.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/template/ComponentRegistry.h"

namespace engine {

class Template {
public:
    struct Node {
        std::string name;
        bool active = true;
        std::string tag = "Untagged";
        int layer = 0;
        bool plainTransform = false;
        nlohmann::json transformFields = nlohmann::json::object();
        std::vector<std::pair<const ComponentRegistry::Entry*, nlohmann::json>> components;
        std::vector<Node> children;
    };

    // The cached template of the path, loading it on first use; null (and a log line) on error.
    static std::shared_ptr<const Template> Load(const std::string& path);
    // Parses template text; `source` names it in errors. Null and `error` set on failure.
    static std::shared_ptr<const Template> Parse(const std::string& text, const std::string& source,
                                                 std::string& error);
    static void ClearCache();

    // Builds a new instance under `parent` (null: scene root). Components wake once
    // the whole tree exists, in hierarchy order.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // Load + Instantiate; null when the template cannot be loaded.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);

    const Node& root() const { return root_; }
    const std::string& source() const { return source_; }

private:
    Node root_;
    std::string source_;
};

}  // namespace engine

/*
 * Turns JSON text into checked node trees, keeps them by path and builds GameObject trees from
 * them. Parsing does all the validation, including a trial run of each field's setter, so building
 * has no error path of its own. A parsed node holds plain pointers to registry entries, which
 * therefore have to outlive the template. Instances are assembled inactive from the root down and
 * switched on at the end.
 */
#include "engine/template/Template.h"

#include <map>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using nlohmann::json;

namespace {

std::map<std::string, std::shared_ptr<const Template>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Template>> cache;
    return cache;
}

// Checks the fields of one component entry against its type by applying them to a scratch instance.
bool CheckFields(const ComponentRegistry::Entry& entry, const json& fields, std::string& error) {
    // The transform types have a null factory, so they are constructed here by name. The scratch
    // object is never attached to a GameObject, so a setter must work on a component that has no
    // owner.
    std::unique_ptr<Component> scratch = entry.type == "RectTransform" ? std::make_unique<RectTransform>()
                                         : entry.type == "Transform"   ? std::make_unique<Transform>()
                                                                       : entry.create();
    for (auto& [key, value] : fields.items()) {
        const ComponentRegistry::Setter* set = entry.FindField(key);
        if (!set) {
            error = entry.type + ": unknown field \"" + key + "\"";
            return false;
        }
        std::string why;
        if (!(*set)(*scratch, value, why)) {
            error = entry.type + ": field \"" + key + "\": " + why;
            return false;
        }
    }
    return true;
}

bool ParseNode(const json& j, const std::string& parentPath, Template::Node& node, std::string& error) {
    // Until the name is known, errors carry the parent's path: a nameless child of
    // "HomeUI/Content" is reported as node "HomeUI/Content".
    std::string path = parentPath;
    auto fail = [&](const std::string& what) {
        error = "node \"" + path + "\": " + what;
        return false;
    };
    if (!j.is_object()) return fail("expected an object");
    // The order of the tests matters: on a const json, operator[] with an absent key is undefined
    // behaviour, so contains() has to come first.
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        return fail("needs a \"name\" text");
    node.name = j["name"].get<std::string>();
    path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    // The default json object iterates in sorted key order, so "children" is parsed before
    // "components" whatever the text's order. The name was read ahead of the loop because the
    // children's paths need it.
    for (auto& [key, value] : j.items()) {
        if (key == "name") continue;
        if (key == "active") {
            if (!value.is_boolean()) return fail("\"active\" must be true or false");
            node.active = value.get<bool>();
        } else if (key == "tag") {
            if (!value.is_string()) return fail("\"tag\" must be a text");
            node.tag = value.get<std::string>();
        } else if (key == "layer") {
            // 5 passes, but 5.0 is parsed as a floating-point number and is refused.
            if (!value.is_number_integer()) return fail("\"layer\" must be an integer");
            node.layer = value.get<int>();
        } else if (key == "components") {
            if (!value.is_array()) return fail("\"components\" must be an array");
            for (const json& c : value) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    return fail("a component needs a \"type\" text");
                std::string type = c["type"].get<std::string>();
                const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
                if (!entry) return fail("unknown component \"" + type + "\"");
                json fields = c;
                // "type" selects the entry and is not a field; left in, CheckFields would refuse
                // it as unknown.
                fields.erase("type");
                std::string why;
                if (!CheckFields(*entry, fields, why)) return fail(why);
                // Kept apart from the components because Build needs the transform's kind before
                // it can create the object. If a node lists several, the last one's kind and
                // fields replace the earlier ones.
                if (type == "RectTransform" || type == "Transform") {
                    node.plainTransform = type == "Transform";
                    node.transformFields = fields;
                } else {
                    node.components.emplace_back(entry, fields);
                }
            }
        } else if (key == "children") {
            if (!value.is_array()) return fail("\"children\" must be an array");
            for (const json& c : value) {
                Template::Node child;
                // The child's error already names its full path, so it is passed up without
                // another fail() around it.
                if (!ParseNode(c, path, child, error)) return false;
                node.children.push_back(std::move(child));
            }
        } else {
            return fail("unknown key \"" + key + "\"");
        }
    }
    return true;
}

// Fields missing from the JSON are skipped and keep the values the component was constructed with.
void Apply(const ComponentRegistry::Entry& entry, Component& c, const json& fields) {
    // Registration order, so that dependent fields (anchors before offsets) come out right.
    for (auto& [name, set] : entry.fields) {
        auto it = fields.find(name);
        if (it == fields.end()) continue;
        std::string ignored;
        set(c, *it, ignored);  // checked at load
    }
}

// Returns the object still inactive, whatever node.active says; the caller sets the final state, a
// parent Build for children and Instantiate for the root.
GameObject* Build(const Template::Node& node, Transform* parent) {
    std::unique_ptr<Transform> t;
    if (node.plainTransform) t = std::make_unique<Transform>();
    else t = std::make_unique<RectTransform>();
    GameObject* go = GameObject::Create(node.name, parent, std::move(t));
    go->SetActive(false);  // components wake once the whole instance exists
    go->SetTag(node.tag);
    go->SetLayer(node.layer);
    const char* transformType = node.plainTransform ? "Transform" : "RectTransform";
    Apply(*ComponentRegistry::Find(transformType), *go->transform(), node.transformFields);
    // Runs after the fields are set and before any child is built.
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) rt->ApplyLayout();
    for (auto& [entry, fields] : node.components) {
        Component* c = go->AddComponent(entry->create());
        Apply(*entry, *c, fields);
    }
    for (const Template::Node& child : node.children) {
        GameObject* built = Build(child, go->transform());
        // The child's whole subtree exists by now, and its parent is still inactive, so this does
        // not wake it early.
        built->SetActive(child.active);
    }
    return go;
}

}  // namespace

std::shared_ptr<const Template> Template::Parse(const std::string& text, const std::string& source,
                                                std::string& error) {
    // The last argument turns exceptions off; malformed text gives a discarded value instead.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->source_ = source;
    if (!ParseNode(j, "", t->root_, error)) return nullptr;
    return t;
}

std::shared_ptr<const Template> Template::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Error("Template ", path, ": not found");
        return nullptr;
    }
    std::string error;
    auto t = Parse(*text, path, error);
    if (!t) {
        Log::Error("Template ", path, ": ", error);
        return nullptr;
    }
    // Only successes are stored, so a path that failed is read and logged again on the next call.
    cache[path] = t;
    return t;
}

// Templates still held through a shared_ptr survive this; later loads read the text again.
void Template::ClearCache() { Cache().clear(); }

GameObject* Template::Instantiate(Transform* parent) const {
    GameObject* go = Build(root_, parent);
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) rt->ApplyLayout();
    // Comes last because activating the root is what lets the finished tree wake.
    go->SetActive(root_.active);
    return go;
}

GameObject* Template::Instantiate(const std::string& path, Transform* parent) {
    // The local shared_ptr keeps the template alive during the build, even if the cache is cleared
    // meanwhile.
    auto t = Load(path);
    return t ? t->Instantiate(parent) : nullptr;
}

}  // namespace engine

#include "engine/template/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include <map>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateAnimator.h"

namespace engine {

using nlohmann::json;

namespace TemplateFields {

bool Read(const json& v, float& out, std::string& err) {
    if (!v.is_number()) return err = "expected a number", false;
    out = v.get<float>();
    return true;
}
bool Read(const json& v, int& out, std::string& err) {
    if (!v.is_number_integer()) return err = "expected an integer", false;
    out = v.get<int>();
    return true;
}
bool Read(const json& v, bool& out, std::string& err) {
    if (!v.is_boolean()) return err = "expected true or false", false;
    out = v.get<bool>();
    return true;
}
bool Read(const json& v, std::string& out, std::string& err) {
    if (!v.is_string()) return err = "expected a text", false;
    out = v.get<std::string>();
    return true;
}

namespace {
bool Floats(const json& v, std::size_t minN, std::size_t maxN, float* out, std::string& err) {
    if (!v.is_array() || v.size() < minN || v.size() > maxN) {
        err = "expected an array of " + std::to_string(minN) + (minN == maxN ? "" : " to " + std::to_string(maxN)) +
              " numbers";
        return false;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return err = "expected numbers", false;
        out[i] = v[i].get<float>();
    }
    return true;
}
}  // namespace

bool Read(const json& v, Vector2& out, std::string& err) {
    float f[2];
    if (!Floats(v, 2, 2, f, err)) return false;
    out = {f[0], f[1]};
    return true;
}
bool Read(const json& v, Vector3& out, std::string& err) {
    float f[3];
    if (!Floats(v, 3, 3, f, err)) return false;
    out = {f[0], f[1], f[2]};
    return true;
}
bool Read(const json& v, Vector4& out, std::string& err) {
    float f[4];
    if (!Floats(v, 4, 4, f, err)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}
bool Read(const json& v, Color& out, std::string& err) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        auto hex = [](char ch) {
            return ch >= '0' && ch <= '9'   ? ch - '0'
                   : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                   : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                            : -1;
        };
        bool ok = s.size() == 6 || s.size() == 8;
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; ok && i < s.size(); i += 2) {
            int hi = hex(s[i]), lo = hex(s[i + 1]);
            ok = hi >= 0 && lo >= 0;
            if (ok) c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        if (!ok) return err = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"", false;
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    float f[4] = {1, 1, 1, 1};
    if (!Floats(v, 3, 4, f, err)) return err = "expected a colour \"#RRGGBB(AA)\" or [r, g, b(, a)]", false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}
bool Read(const json& v, SpriteRef& out, std::string& err) {
    if (!v.is_object() || !v.contains("sheet") || !v["sheet"].is_string() ||
        (v.contains("name") && !v["name"].is_string()) || v.size() > 2 || (v.size() == 2 && !v.contains("name")))
        return err = "expected {\"sheet\": text, \"name\": text}", false;
    out.sheet = v["sheet"].get<std::string>();
    out.name = v.value("name", "");
    return true;
}
bool ReadEnum(const json& v, const std::vector<std::string>& names, int& out, std::string& err) {
    if (v.is_string()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == v.get<std::string>()) {
                out = static_cast<int>(i);
                return true;
            }
        }
    }
    err = "expected one of";
    for (const auto& n : names) err += " \"" + n + "\"";
    return false;
}

}  // namespace TemplateFields

namespace {

namespace F = TemplateFields;
using Reg = ComponentRegistry;

// A setter for a plain member.
template <typename T, typename M>
std::pair<std::string, Reg::TypedSetter<T>> Field(const char* name, M T::*member) {
    return {name, [member](T& c, const json& v, std::string& err) { return F::Read(v, c.*member, err); }};
}
// A setter for an enum member, by its names in value order.
template <typename T, typename E>
std::pair<std::string, Reg::TypedSetter<T>> EnumField(const char* name, E T::*member, std::vector<std::string> names) {
    return {name, [member, names = std::move(names)](T& c, const json& v, std::string& err) {
                int i = 0;
                if (!F::ReadEnum(v, names, i, err)) return false;
                c.*member = static_cast<E>(i);
                return true;
            }};
}
// A setter through a setter method.
template <typename T, typename C, typename V>
std::pair<std::string, Reg::TypedSetter<T>> Prop(const char* name, void (C::*set)(V)) {
    return {name, [set](T& c, const json& v, std::string& err) {
                std::remove_cvref_t<V> value{};
                if (!F::Read(v, value, err)) return false;
                (c.*set)(value);
                return true;
            }};
}

template <typename T>
std::vector<std::pair<std::string, Reg::TypedSetter<T>>> TransformFields() {
    return {Prop<T>("localPosition", &Transform::SetLocalPosition), Prop<T>("localScale", &Transform::SetLocalScale),
            Prop<T>("localEulerAngles", &Transform::SetLocalEulerAngles)};
}

std::map<std::string, Reg::Entry>& Table() {
    static std::map<std::string, Reg::Entry> table;
    return table;
}

void RegisterBuiltIns() {
    auto rect = std::vector<std::pair<std::string, Reg::TypedSetter<RectTransform>>>{
        Prop<RectTransform>("anchorMin", &RectTransform::SetAnchorMin),
        Prop<RectTransform>("anchorMax", &RectTransform::SetAnchorMax),
        Prop<RectTransform>("pivot", &RectTransform::SetPivot),
        Prop<RectTransform>("sizeDelta", &RectTransform::SetSizeDelta),
        Prop<RectTransform>("anchoredPosition", &RectTransform::SetAnchoredPosition),
        Prop<RectTransform>("offsetMin", &RectTransform::SetOffsetMin),
        Prop<RectTransform>("offsetMax", &RectTransform::SetOffsetMax),
        Prop<RectTransform>("localScale", &Transform::SetLocalScale),
        Prop<RectTransform>("localEulerAngles", &Transform::SetLocalEulerAngles),
    };
    Reg::Register<RectTransform>("RectTransform", rect);
    Reg::Register<Transform>("Transform", TransformFields<Transform>());
    Reg::Register<Image>("Image", {Field("sprite", &Image::sprite), Field("color", &Image::color),
                                   Field("raycastTarget", &Image::raycastTarget),
                                   EnumField("imageType", &Image::type, {"Simple", "Sliced", "Filled"}),
                                   EnumField("fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial360"}),
                                   Field("fillAmount", &Image::fillAmount), Field("fillOrigin", &Image::fillOrigin),
                                   Field("fillClockwise", &Image::fillClockwise), Field("border", &Image::border),
                                   Field("pixelsPerUnit", &Image::pixelsPerUnit)});
    Reg::Register<Text>(
        "Text", {Field("text", &Text::text), Field("fontSize", &Text::fontSize), Field("color", &Text::color),
                 EnumField("alignment", &Text::alignment,
                           {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                            "LowerLeft", "LowerCenter", "LowerRight"}),
                 Field("richText", &Text::richText), Field("bold", &Text::bold), Field("wrap", &Text::wrap),
                 Field("raycastTarget", &Text::raycastTarget)});
    Reg::Register<Button>("Button", {Field("interactable", &Button::interactable)});
    Reg::Register<CanvasGroup>("CanvasGroup",
                               {Field("alpha", &CanvasGroup::alpha), Field("interactable", &CanvasGroup::interactable),
                                Field("blocksRaycasts", &CanvasGroup::blocksRaycasts),
                                Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)});
    Reg::Register<Canvas>(
        "Canvas", {Field("sortingLayerName", &Canvas::sortingLayerName), Field("sortingOrder", &Canvas::sortingOrder),
                   Field("overrideSorting", &Canvas::overrideSorting)});
    Reg::Register<CanvasScaler>("CanvasScaler", {Field("referenceResolution", &CanvasScaler::referenceResolution),
                                                 Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)});
    Reg::Register<GraphicRaycaster>("GraphicRaycaster");
    Reg::Register<Mask>("Mask", {Field("showMaskGraphic", &Mask::showMaskGraphic)});
    Reg::Register<RawImage>("RawImage",
                            {Field("color", &RawImage::color), Field("raycastTarget", &RawImage::raycastTarget)});
    Reg::Register<InputField>("InputField", {Field("characterLimit", &InputField::characterLimit),
                                             Field("interactable", &InputField::interactable)});
    Reg::Register<Camera>(
        "Camera", {Field("orthographic", &Camera::orthographic), Field("orthographicSize", &Camera::orthographicSize),
                   Field("fieldOfView", &Camera::fieldOfView), Field("nearClipPlane", &Camera::nearClipPlane),
                   Field("farClipPlane", &Camera::farClipPlane)});
    Reg::Register<StateAnimator>(
        "StateAnimator", {Field("defaultState", &StateAnimator::defaultState),
                          {"states", [](StateAnimator& a, const json& v, std::string& err) {
                               if (!v.is_array())
                                   return err = "expected [{\"name\": text, \"length\": seconds}, ...]", false;
                               a.states.clear();
                               for (const json& s : v) {
                                   if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
                                       !s.contains("length") || !s["length"].is_number() || s.size() != 2)
                                       return err = "expected [{\"name\": text, \"length\": seconds}, ...]", false;
                                   a.states.push_back({s["name"].get<std::string>(), s["length"].get<float>()});
                               }
                               return true;
                           }}});
}

bool builtInsDone = false;
void EnsureBuiltIns() {
    if (builtInsDone) return;
    builtInsDone = true;
    RegisterBuiltIns();
}

}  // namespace

const ComponentRegistry::Setter* ComponentRegistry::Entry::FindField(const std::string& name) const {
    for (auto& [n, s] : fields)
        if (n == name) return &s;
    return nullptr;
}

void ComponentRegistry::Add(Entry e) {
    EnsureBuiltIns();
    std::string type = e.type;
    Table()[type] = std::move(e);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& type) {
    EnsureBuiltIns();
    auto it = Table().find(type);
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace engine

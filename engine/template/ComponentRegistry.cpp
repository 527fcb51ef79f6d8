/*
 * Maps component type names to entries of named fields, each with a setter that reads a JSON value
 * into a component. The Read overloads check and convert one value; Field, EnumField, RangeField
 * and Prop wrap such reads as setters, and separate lambdas cover lists and loaded assets. The
 * first Add or Find fills the table with the engine's own types, after which Find gives an entry
 * and FindField a setter in it. A setter reports bad input by returning false with a message in
 * err.
 */
#include "engine/template/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include <map>

#include "engine/anim/AnimationClip.h"
#include "engine/fx/ClipPlayer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/HorizontalFOVLock.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateAnimator.h"
#include "engine/ui/Toggle.h"

namespace engine {

using nlohmann::json;

namespace TemplateFields {

// The value is tested before conversion and out is written only on success, so a rejected value
// leaves the target as it was; the other overloads keep the same rule. The comma expression stores
// the message and then returns false. Integers pass as well: 3 is read as 3.0.
bool Read(const json& v, float& out, std::string& err) {
    if (!v.is_number()) return err = "expected a number", false;
    out = v.get<float>();
    return true;
}
// A number written with a fraction is refused even when it is whole: 3 is accepted and 3.0 is not,
// since the JSON library keeps the latter as floating point.
bool Read(const json& v, int& out, std::string& err) {
    if (!v.is_number_integer()) return err = "expected an integer", false;
    out = v.get<int>();
    return true;
}
// 0 and 1 are numbers in JSON and are not taken as false and true.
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
// Copies the numbers of v, whose count must lie between minN and maxN, into out, where the caller
// supplies room for maxN. With a shorter array the remaining elements keep what the caller put
// there, which is how a colour gets its default alpha. A non-number partway leaves out partly
// written, so callers pass a scratch array and copy it on success.
bool Floats(const json& v, std::size_t minN, std::size_t maxN, float* out, std::string& err) {
    if (!v.is_array() || v.size() < minN || v.size() > maxN) {
        // Limits 2 and 2 give "expected an array of 2 numbers"; limits 3 and 4 give "3 to 4
        // numbers".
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
// Takes hex text or an array of 3 or 4 numbers. Hex channels are scaled from 0..255 to 0..1, while
// array numbers are stored as given, so red is "#FF0000" or [1, 0, 0], not [255, 0, 0].
bool Read(const json& v, Color& out, std::string& err) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // The # is optional: "FF8000" and "#FF8000" read alike.
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        auto hex = [](char ch) {
            return ch >= '0' && ch <= '9'   ? ch - '0'
                   : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                   : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                            : -1;
        };
        // Requiring 6 or 8 digits also makes the length even, so s[i + 1] in the loop is always in
        // range.
        bool ok = s.size() == 6 || s.size() == 8;
        // Alpha stays 1 when only six digits are given.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; ok && i < s.size(); i += 2) {
            int hi = hex(s[i]), lo = hex(s[i + 1]);
            ok = hi >= 0 && lo >= 0;
            // Two digits make one channel: "80" gives 8 * 16 + 0 = 128, stored as about 0.502. The
            // digits at positions 4 and 5 go to channel 4 / 2 = 2, which is blue.
            if (ok) c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        if (!ok) return err = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"", false;
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    float f[4] = {1, 1, 1, 1};
    // Replaces the message from Floats, which would not mention the text form.
    if (!Floats(v, 3, 4, f, err)) return err = "expected a colour \"#RRGGBB(AA)\" or [r, g, b(, a)]", false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}
// Accepts sheet alone or sheet with name. The size tests refuse other keys, since a second entry
// is valid only if it is name. The presence of sheet is tested before it is indexed, because
// indexing a const JSON object with a missing key is undefined.
bool Read(const json& v, SpriteRef& out, std::string& err) {
    if (!v.is_object() || !v.contains("sheet") || !v["sheet"].is_string() ||
        (v.contains("name") && !v["name"].is_string()) || v.size() > 2 || (v.size() == 2 && !v.contains("name")))
        return err = "expected {\"sheet\": text, \"name\": text}", false;
    out.sheet = v["sheet"].get<std::string>();
    // A missing name is stored as empty text.
    out.name = v.value("name", "");
    return true;
}
// Turns a name into its position in names, matching case exactly: with "Local" and "World" as the
// names, "World" gives 1. A value that is not text ends in the same message as an unknown name.
bool ReadEnum(const json& v, const std::vector<std::string>& names, int& out, std::string& err) {
    if (v.is_string()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == v.get<std::string>()) {
                out = static_cast<int>(i);
                return true;
            }
        }
    }
    // The message lists the choices, as in: expected one of "Local" "World".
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
    // Only the member pointer is captured, so one setter serves every component of the type; the
    // object arrives as c on each call. The member's type picks the Read overload.
    return {name, [member](T& c, const json& v, std::string& err) { return F::Read(v, c.*member, err); }};
}
// A setter for an enum member, by its names in value order.
template <typename T, typename E>
std::pair<std::string, Reg::TypedSetter<T>> EnumField(const char* name, E T::*member, std::vector<std::string> names) {
    // The names are moved into the lambda, so the setter owns its list after this function has
    // returned.
    return {name, [member, names = std::move(names)](T& c, const json& v, std::string& err) {
                int i = 0;
                if (!F::ReadEnum(v, names, i, err)) return false;
                // The position becomes the value, so names must follow the enumerators from 0
                // without gaps. Inserting an enumerator means inserting its name at the same
                // place.
                c.*member = static_cast<E>(i);
                return true;
            }};
}
// A setter through a setter method.
template <typename T, typename C, typename V>
std::pair<std::string, Reg::TypedSetter<T>> Prop(const char* name, void (C::*set)(V)) {
    // C is separate from T so that a base class method can serve a derived component, as
    // Transform::SetLocalScale does for RectTransform.
    return {name, [set](T& c, const json& v, std::string& err) {
                // The method may take its argument by const reference; stripping that gives a
                // plain local to read into. The method is called only when the read succeeds.
                std::remove_cvref_t<V> value{};
                if (!F::Read(v, value, err)) return false;
                (c.*set)(value);
                return true;
            }};
}

template <typename T>
std::vector<std::pair<std::string, Reg::TypedSetter<T>>> TransformFields() {
    // T appears in none of Prop's arguments and cannot be deduced, so it is written out at each
    // use.
    return {Prop<T>("localPosition", &Transform::SetLocalPosition), Prop<T>("localScale", &Transform::SetLocalScale),
            Prop<T>("localEulerAngles", &Transform::SetLocalEulerAngles)};
}

// A number, or [min, max] drawn between.
bool ReadRange(const json& v, ParticleRange& out, std::string& err) {
    // 2 becomes ParticleRange(2) and [1, 3] becomes ParticleRange(1, 3).
    if (v.is_number()) return out = ParticleRange(v.get<float>()), true;
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
        return out = ParticleRange(v[0].get<float>(), v[1].get<float>()), true;
    return err = "expected a number or [min, max]", false;
}

template <typename T>
std::pair<std::string, Reg::TypedSetter<T>> RangeField(const char* name, ParticleRange T::*member) {
    return {name, [member](T& c, const json& v, std::string& err) { return ReadRange(v, c.*member, err); }};
}

// The drawing values of a renderer's own material: {"color", "texture", "blend", "lit", "doubleSided", "zWrite",
// "zTest"}.
template <typename T>
std::vector<std::pair<std::string, Reg::TypedSetter<T>>> MaterialFields() {
    // Builds the setter for one bool of the material. The material is fetched when the setter
    // runs, because it belongs to the component passed in, which is not known while the table is
    // being built.
    auto flag = [](const char* name, bool Material::*member) -> std::pair<std::string, Reg::TypedSetter<T>> {
        return {name,
                [member](T& r, const json& v, std::string& err) { return F::Read(v, r.material()->*member, err); }};
    };
    // sortingOrder is a member of the component itself; the other fields here go to its material.
    // T must therefore offer both sortingOrder and material().
    return {{"sortingOrder", [](T& r, const json& v, std::string& err) { return F::Read(v, r.sortingOrder, err); }},
            {"color",
             [](T& r, const json& v, std::string& err) {
                 Color c;
                 if (!F::Read(v, c, err)) return false;
                 r.material()->SetColor(c);
                 return true;
             }},
            {"texture",
             [](T& r, const json& v, std::string& err) {
                 SpriteRef s;
                 if (!F::Read(v, s, err)) return false;
                 r.material()->SetMainTexture(s);
                 return true;
             }},
            {"blend",
             [](T& r, const json& v, std::string& err) {
                 int i = 0;
                 if (!F::ReadEnum(v, {"Opaque", "Alpha", "Additive"}, i, err)) return false;
                 // The names must stand in the order of WorldBlend's values: "Additive" is stored
                 // as 2.
                 r.material()->blend = static_cast<WorldBlend>(i);
                 return true;
             }},
            flag("lit", &Material::lit),
            flag("doubleSided", &Material::doubleSided),
            flag("zWrite", &Material::zWrite),
            flag("zTest", &Material::zTest)};
}

template <typename T>
std::vector<std::pair<std::string, Reg::TypedSetter<T>>> Join(
    std::vector<std::pair<std::string, Reg::TypedSetter<T>>> a,
    std::vector<std::pair<std::string, Reg::TypedSetter<T>>> b) {
    // b was passed by value, so its setters can be moved out without touching the caller's list.
    for (auto& f : b) a.push_back(std::move(f));
    return a;
}

// MeshRenderer and ParticleSystem both take their material fields from MaterialFields, so a field
// added there appears in both.
void RegisterWorldComponents() {
    Reg::Register<MeshFilter>("MeshFilter", {{"mesh", [](MeshFilter& f, const json& v, std::string& err) {
                                                  std::string path;
                                                  if (!F::Read(v, path, err)) return false;
                                                  // Tested before Get, so that an unknown path is
                                                  // reported by name as a field error.
                                                  if (!MeshLibrary::Has(path))
                                                      return err = "no mesh \"" + path + "\"", false;
                                                  f.mesh = MeshLibrary::Get(path);
                                                  return true;
                                              }}});
    Reg::Register<MeshRenderer>("MeshRenderer", MaterialFields<MeshRenderer>());
    Reg::Register<SpriteRenderer>("SpriteRenderer",
                                  {Field("sprite", &SpriteRenderer::sprite),
                                   Field("color", &SpriteRenderer::color),
                                   Field("flipX", &SpriteRenderer::flipX),
                                   Field("flipY", &SpriteRenderer::flipY),
                                   Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit),
                                   Field("size", &SpriteRenderer::size),
                                   {"sortingOrder", [](SpriteRenderer& r, const json& v, std::string& err) {
                                        return F::Read(v, r.sortingOrder, err);
                                    }}});
    // It has no fields to set, but it must be in the table for Find to know the type.
    Reg::Register<HorizontalFOVLock>("HorizontalFOVLock");
    using PS = ParticleSystem;
    // Join appends the shared material fields to the particle fields. The two groups must not
    // share a name, because FindField returns only the first match.
    Reg::Register<PS>(
        "ParticleSystem",
        Join<PS>({Field("duration", &PS::duration), Field("loop", &PS::loop), Field("playOnAwake", &PS::playOnAwake),
                  Field("startDelay", &PS::startDelay), RangeField("startLifetime", &PS::startLifetime),
                  RangeField("startSpeed", &PS::startSpeed), RangeField("startSize", &PS::startSize),
                  RangeField("startRotation", &PS::startRotation), Field("startColor", &PS::startColor),
                  {"startColor2",
                   [](PS& p, const json& v, std::string& err) {
                       // Giving a second colour is what turns random start colours on; the flag
                       // has no field of its own in this list.
                       p.randomStartColor = true;
                       return F::Read(v, p.startColor2, err);
                   }},
                  Field("gravityModifier", &PS::gravityModifier),
                  EnumField("simulationSpace", &PS::simulationSpace, {"Local", "World"}),
                  Field("useUnscaledTime", &PS::useUnscaledTime), Field("maxParticles", &PS::maxParticles),
                  {"randomSeed",
                   [](PS& p, const json& v, std::string& err) {
                       int seed = 0;
                       if (!F::Read(v, seed, err)) return false;
                       // The seed is read as a signed integer and the cast wraps negative ones: -1
                       // becomes 4294967295.
                       p.randomSeed = static_cast<std::uint32_t>(seed);
                       return true;
                   }},
                  Field("rateOverTime", &PS::rateOverTime),
                  {"bursts",
                   [](PS& p, const json& v, std::string& err) {
                       const char* shape = "expected [{\"time\", \"count\", \"cycles\", \"interval\"}, ...]";
                       if (!v.is_array()) return err = shape, false;
                       // Setting the field replaces the bursts already there instead of adding to
                       // them.
                       p.bursts.clear();
                       for (const json& b : v) {
                           if (!b.is_object()) return err = shape, false;
                           ParticleBurst burst;
                           for (auto& [k, x] : b.items()) {
                               // Keys may come in any order and may be left out, in which case
                               // burst keeps the value it was created with. An unknown key fails
                               // with the shape message, while a known key with a value of the
                               // wrong type fails with the message from its Read.
                               bool ok = k == "time"       ? F::Read(x, burst.time, err)
                                         : k == "count"    ? F::Read(x, burst.count, err)
                                         : k == "cycles"   ? F::Read(x, burst.cycles, err)
                                         : k == "interval" ? F::Read(x, burst.interval, err)
                                                           : (err = shape, false);
                               if (!ok) return false;
                           }
                           p.bursts.push_back(burst);
                       }
                       return true;
                   }},
                  EnumField("shape", &PS::shape, {"Point", "Sphere", "Cone", "Box"}), Field("radius", &PS::radius),
                  Field("angle", &PS::angle), Field("boxSize", &PS::boxSize), Field("direction", &PS::direction),
                  Field("startVelocity", &PS::startVelocity),
                  Field("velocityOverLifetime", &PS::velocityOverLifetime),
                  {"colorOverLifetime",
                   [](PS& p, const json& v, std::string& err) {
                       const char* shape = "expected [{\"time\": 0..1, \"color\": colour}, ...]";
                       if (!v.is_array()) return err = shape, false;
                       p.colorOverLifetime.clear();
                       for (const json& k : v) {
                           ColorKey key;
                           // Exactly these two keys are allowed: with both present and a size of 2
                           // there is no room for a third. The chain stops at its first failure,
                           // so the keys are indexed only once both are known to exist. The shape
                           // message then replaces the one a failed Read has left.
                           if (!k.is_object() || k.size() != 2 || !k.contains("time") || !k.contains("color") ||
                               !F::Read(k["time"], key.time, err) || !F::Read(k["color"], key.color, err))
                               return err = shape, false;
                           p.colorOverLifetime.push_back(key);
                       }
                       return true;
                   }},
                  {"sizeOverLifetime",
                   [](PS& p, const json& v, std::string& err) {
                       const char* shape = "expected [{\"time\": 0..1, \"value\": number}, ...]";
                       if (!v.is_array()) return err = shape, false;
                       p.sizeOverLifetime.clear();
                       for (const json& k : v) {
                           FloatKey key;
                           // Follows the same rule as the colour keys, with value in place of
                           // color: {"time": 0.5, "value": 2} is accepted, and a number given as
                           // text is not.
                           if (!k.is_object() || k.size() != 2 || !k.contains("time") || !k.contains("value") ||
                               !F::Read(k["time"], key.time, err) || !F::Read(k["value"], key.value, err))
                               return err = shape, false;
                           p.sizeOverLifetime.push_back(key);
                       }
                       return true;
                   }},
                  Field("sprite", &PS::sprite)},
                 MaterialFields<PS>()));
    Reg::Register<ClipPlayer>("ClipPlayer", {Field("startClip", &ClipPlayer::startClip),
                                             {"clips", [](ClipPlayer& c, const json& v, std::string& err) {
                                                  if (!v.is_array())
                                                      return err = "expected [clip resource path, ...]", false;
                                                  // The list is rebuilt from the paths in their given
                                                  // order. An error ends the read at that clip, with
                                                  // the clips before it already stored.
                                                  c.clips.clear();
                                                  for (const json& p : v) {
                                                      if (!p.is_string())
                                                          return err = "expected [clip resource path, ...]", false;
                                                      std::string path = p.get<std::string>();
                                                      // Clips are loaded while the field is being set, so
                                                      // a path without a resource is reported here, apart
                                                      // from a resource that exists but cannot be parsed.
                                                      // Both messages name the path.
                                                      auto text = Resources::LoadText(path);
                                                      if (!text) return err = "no clip \"" + path + "\"", false;
                                                      auto clip = AnimationClip::LoadFromJson(*text, path);
                                                      if (!clip)
                                                          return err = "clip \"" + path + "\" cannot be read", false;
                                                      c.clips.push_back(std::move(clip));
                                                  }
                                                  return true;
                                              }}});
}

// Created on first use, so Add works even from another file's static initialiser. A map does not
// move its entries, so a pointer from Find survives the addition of other types.
std::map<std::string, Reg::Entry>& Table() {
    static std::map<std::string, Reg::Entry> table;
    return table;
}

void RegisterBuiltIns() {
    // These values all go through setter methods, two of them inherited from Transform.
    // localPosition is not offered for this type; anchoredPosition and the offsets are the fields
    // that place it.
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
    // The name lists follow the enumerators' order: "Sliced" is stored as 1 and "Radial360" as 2.
    Reg::Register<Image>("Image", {Field("sprite", &Image::sprite), Field("color", &Image::color),
                                   Field("raycastTarget", &Image::raycastTarget),
                                   EnumField("imageType", &Image::type, {"Simple", "Sliced", "Filled"}),
                                   EnumField("fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial360"}),
                                   Field("fillAmount", &Image::fillAmount), Field("fillOrigin", &Image::fillOrigin),
                                   Field("fillClockwise", &Image::fillClockwise), Field("border", &Image::border),
                                   Field("pixelsPerUnit", &Image::pixelsPerUnit)});
    // The alignment names run row by row, three to a row: "MiddleRight" is row 1, column 2, and is
    // stored as 1 * 3 + 2 = 5.
    Reg::Register<Text>(
        "Text", {Field("text", &Text::text), Field("fontSize", &Text::fontSize), Field("color", &Text::color),
                 EnumField("alignment", &Text::alignment,
                           {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                            "LowerLeft", "LowerCenter", "LowerRight"}),
                 Field("richText", &Text::richText), Field("bold", &Text::bold), Field("wrap", &Text::wrap),
                 Field("raycastTarget", &Text::raycastTarget)});
    Reg::Register<Button>("Button", {Field("interactable", &Button::interactable)});
    Reg::Register<Toggle>("Toggle", {Field("interactable", &Toggle::interactable)});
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
                                   // Each state needs both keys and nothing else: {"name": "Idle",
                                   // "length": 0.5} passes, while a third key or a length given as
                                   // text fails. Presence is tested before each key is indexed.
                                   if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
                                       !s.contains("length") || !s["length"].is_number() || s.size() != 2)
                                       return err = "expected [{\"name\": text, \"length\": seconds}, ...]", false;
                                   a.states.push_back({s["name"].get<std::string>(), s["length"].get<float>()});
                               }
                               return true;
                           }}});
    RegisterWorldComponents();
}

// Initialised with a constant, so it is already false before any static initialiser can call Add.
bool builtInsDone = false;
void EnsureBuiltIns() {
    if (builtInsDone) return;
    // Raised before the registrations: Add calls this function too, so a registration that reaches
    // Add returns at the test above instead of starting the whole set again.
    builtInsDone = true;
    RegisterBuiltIns();
}

}  // namespace

// Searches in list order and returns the first match, or null for an unknown name. The pointer
// refers into this entry, so it holds only while the entry's field list is unchanged.
const ComponentRegistry::Setter* ComponentRegistry::Entry::FindField(const std::string& name) const {
    for (auto& [n, s] : fields)
        if (n == name) return &s;
    return nullptr;
}

void ComponentRegistry::Add(Entry e) {
    // The built-in types go in first, so a type added under one of their names replaces the
    // built-in. In the other order, the later built-in registration would overwrite the added one.
    EnsureBuiltIns();
    std::string type = e.type;
    // Adding a type name again assigns over the existing entry in place. An entry pointer from
    // Find then shows the new contents, but setter pointers taken from the old fields must not be
    // used any more.
    Table()[type] = std::move(e);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& type) {
    EnsureBuiltIns();
    auto it = Table().find(type);
    // Null tells the caller that no such type is registered; looking a name up never adds it.
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace engine

/*
 * Deforms a copy of a rest mesh from a set of float parameters, and keeps a locked library of rigs
 * by path. Changing a parameter only stores it and sets dirty_; the vertex work waits for Refresh,
 * which LateUpdate calls unless the run is headless. Refresh starts from the rest vertices each
 * time, so rounding does not build up, and applies its steps in a fixed order: fins, squash, spine
 * offsets, roll, lift. SetRest has to come first, since it makes the copy that Refresh writes to.
 */
#include "engine/render/SpineBend.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453292f;
// The head keeps still in front of this share of the length; the bend grows behind it.
constexpr float kPivot = 0.28f;

// `rig` stays null until the first Get builds it; from then on callers share that one object.
struct RigEntry {
    SpineRigLibrary::Builder build;
    std::shared_ptr<const SpineRig> rig;
};
std::map<std::string, RigEntry, std::less<>>& Rigs() {
    static std::map<std::string, RigEntry, std::less<>> rigs;
    return rigs;
}
std::mutex& RigMutex() {
    static std::mutex m;
    return m;
}

// Indexed by SpineBend::Param, so the names must stay in the enum's order.
const char* const kParamNames[SpineBend::kParamCount] = {"lateral",       "vertical", "waveAmplitude", "wavePhase",
                                                         "waveFrequency", "roll",     "squash",        "finLeft",
                                                         "finRight",      "lift"};

// Has to agree with the initial values of params_, or a reset would differ from a new component.
float Rest(int param) { return param == SpineBend::kWaveFrequency ? 1.0f : 0.0f; }

// Weight of the bend along the body: 0 up to the pivot, rising to 1 at the tail tip.
float Weight(float s) { return std::clamp((s - kPivot) / (1 - kPivot), 0.0f, 1.0f); }

}  // namespace

void SpineRigLibrary::Register(std::string path, Builder build) {
    std::lock_guard lock(RigMutex());
    // Replacing an entry also drops its built rig; whoever already holds the old rig keeps it
    // alive.
    Rigs()[std::move(path)] = RigEntry{std::move(build), nullptr};
}

bool SpineRigLibrary::Has(std::string_view path) {
    std::lock_guard lock(RigMutex());
    return Rigs().find(path) != Rigs().end();
}

std::shared_ptr<const SpineRig> SpineRigLibrary::Get(std::string_view path) {
    std::lock_guard lock(RigMutex());
    auto it = Rigs().find(path);
    if (it == Rigs().end()) return nullptr;
    // The builder runs under the lock, so it must not call this library itself: std::mutex is not
    // recursive. A builder that returns null is asked again on the next Get.
    if (!it->second.rig && it->second.build) it->second.rig = it->second.build();
    return it->second.rig;
}

void SpineRigLibrary::Clear() {
    std::lock_guard lock(RigMutex());
    Rigs().clear();
}

const char* SpineBend::ParamName(int param) { return param >= 0 && param < kParamCount ? kParamNames[param] : ""; }

int SpineBend::FindParam(std::string_view name) {
    for (int i = 0; i < kParamCount; ++i)
        if (name == kParamNames[i]) return i;
    return -1;
}

void SpineBend::SetRest(std::shared_ptr<const Mesh> rest, std::shared_ptr<const SpineRig> rig) {
    rest_ = std::move(rest);
    rig_ = std::move(rig);
    if (!rest_) {
        mesh_.reset();
        return;
    }
    // A new Mesh each time, so a pointer taken from mesh() earlier still refers to the old copy
    // and has to be fetched again.
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = rest_->name;
    mesh_->vertices = rest_->vertices;
    mesh_->indices = rest_->indices;
    // Forces the first rewrite even when no parameter has changed, so parameters set earlier show
    // at once.
    dirty_ = true;
    Refresh();
}

std::unique_ptr<Component> SpineBend::Clone() const {
    auto copy = std::make_unique<SpineBend>();
    // Copied before SetRest, whose Refresh then already bends the new mesh with them.
    copy->params_ = params_;
    copy->SetRest(rest_, rig_);
    return copy;
}

bool SpineBend::SetRestFromLibrary(std::string_view path) {
    auto mesh = MeshLibrary::Get(path);
    auto rig = SpineRigLibrary::Get(path);
    if (!mesh || !rig) {
        Log::Error("SpineBend: no ", mesh ? "rig" : "mesh", " named '", path, "'");
        return false;
    }
    SetRest(std::move(mesh), std::move(rig));
    return true;
}

void SpineBend::Set(int param, float value) {
    if (param < 0 || param >= kParamCount || params_[param] == value) return;
    params_[param] = value;
    dirty_ = true;
}

bool SpineBend::SetParameter(std::string_view name, float value) {
    int p = FindParam(name);
    if (p < 0) return false;
    Set(p, value);
    return true;
}

void SpineBend::ResetParameters() {
    for (int i = 0; i < kParamCount; ++i) Set(i, Rest(i));
}

void SpineBend::LateUpdate() {
    // dirty_ is left set here, so a later Refresh still catches up.
    if (Application* app = Application::Current(); app && app->backend().IsHeadless()) return;
    Refresh();
}

bool SpineBend::Refresh() {
    if (!dirty_ || !rest_ || !mesh_) return false;
    dirty_ = false;
    const SpineRig* rig = rig_.get();
    const float L = rig && rig->length > 0 ? rig->length : 1.0f;
    const float lateral = params_[kLateral], vertical = params_[kVertical];
    const float amp = params_[kWaveAmplitude], phase = params_[kWavePhase], freq = params_[kWaveFrequency];
    const float squash = params_[kSquash], lift = params_[kLift] * L;
    const float roll = params_[kRoll] * kDegToRad;
    const float cr = std::cos(roll), sr = std::sin(roll);
    const float finAngle[2] = {params_[kFinLeft] * kDegToRad, params_[kFinRight] * kDegToRad};
    // Volume is kept, as across * across * along is 1: a squash of 0.5 gives along 0.667 and
    // across 1.225. The floor of -0.5 keeps the divisor at 0.5 or more.
    const float along = 1 / (1 + std::max(-0.5f, squash)), across = std::sqrt(1 + std::max(-0.5f, squash));
    const float twoPi = 6.2831853f;

    // Sideways (g) and upward (h) offset of the spine at s, in model units; the
    // slopes come from their derivatives with respect to z (z falls as s grows).
    auto offsets = [&](float s, float& g, float& h, float& dg, float& dh) {
        const float w = Weight(s);
        const float dw = (s > kPivot && s <= 1) ? 1 / (1 - kPivot) : 0;
        const float arg = twoPi * freq * s - phase;
        const float env = std::pow(w, 1.5f);
        const float denv = w > 0 ? 1.5f * std::sqrt(w) * dw : 0;
        // The squared weight starts with zero slope at the pivot, so the bend joins the still head
        // without a kink. With L = 2, lateral = 0.3 and s = 0.64 the weight is 0.5 and the swing 2
        // * 0.3 * 0.25 = 0.15; at the tail tip it is 0.6.
        g = L * (lateral * w * w + amp * env * std::sin(arg));
        h = L * vertical * w * w;
        const float dgds =
            L * (lateral * 2 * w * dw + amp * (denv * std::sin(arg) + env * std::cos(arg) * twoPi * freq));
        const float dhds = L * vertical * 2 * w * dw;
        dg = -dgds / L;  // ds/dz = -1/L
        dh = -dhds / L;
    };

    // The spine's offsets at evenly spaced points, read per vertex between the two
    // nearest: the trigonometry runs per sample instead of per vertex.
    constexpr int kSamples = 128;
    struct Sample {
        float g, h, dg, dh;
    };
    // One entry more than kSamples, so that k + 1 is a valid index for the last interval.
    std::array<Sample, kSamples + 1> table;
    for (int k = 0; k <= kSamples; ++k) {
        Sample& x = table[k];
        offsets(static_cast<float>(k) / kSamples, x.g, x.h, x.dg, x.dh);
    }
    const float finCos[2] = {std::cos(finAngle[0]), std::cos(finAngle[1])};
    const float finSin[2] = {std::sin(finAngle[0]), std::sin(finAngle[1])};

    const auto& src = rest_->vertices;
    auto& dst = mesh_->vertices;
    const std::size_t n = std::min(src.size(), dst.size());
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 p = src[i].position;
        Vector3 nrm = src[i].normal;
        // Fins lift about their roots before the body bends under them.
        if (rig && i < rig->fin.size() && rig->fin[i] != 0) {
            const float d = rig->fin[i];
            const int side = d < 0 ? 0 : 1;
            if (finAngle[side] != 0) {
                const float ad = std::fabs(d);
                const float sign = d < 0 ? -1.0f : 1.0f;
                const float c = finCos[side], sn = finSin[side];
                // Turns the vertex about the fin's root at distance ad, taking the fin to lie
                // along x. For d = -0.4 at 30 degrees, x moves 0.054 back towards the body and y
                // rises by 0.2, which leaves the distance at 0.4.
                p.x -= sign * ad * (1 - c);
                p.y += ad * sn;
                // The fin's surface turns with it about the length axis (by -sign × the angle).
                const float nx = nrm.x * c + sign * nrm.y * sn;
                const float ny = -sign * nrm.x * sn + nrm.y * c;
                nrm.x = nx;
                nrm.y = ny;
            }
        }
        // Squash: shorter along z, wider across, about the model's origin.
        p = {p.x * across, p.y * across, p.z * along};
        // Normals scale by the inverse of the position's factors; multiplying those inverses by
        // across * along gives these products without a division. The length is put right by
        // Normalized at the end.
        nrm = {nrm.x * along, nrm.y * along, nrm.z * across};
        const float s = rig && i < rig->spine.size() ? rig->spine[i] : 0.0f;
        if (rig && i < rig->spine.size()) {
            const float at = std::clamp(s, 0.0f, 1.0f) * kSamples;
            // At s = 1, `at` is 128; the cap makes k 127 and f 1, which reads the last entry
            // without stepping past the table. At s = 0.3, `at` is 38.4, so k is 38 and f 0.4.
            const int k = std::min(static_cast<int>(at), kSamples - 1);
            const float f = at - static_cast<float>(k);
            const Sample &a = table[k], &b = table[k + 1];
            const float g = a.g + (b.g - a.g) * f, h = a.h + (b.h - a.h) * f;
            const float dg = a.dg + (b.dg - a.dg) * f, dh = a.dh + (b.dh - a.dh) * f;
            // A shear of x and y by the spine's offsets: normals take the inverse transpose.
            p.x += g;
            p.y += h;
            nrm.z -= dg * nrm.x + dh * nrm.y;
        }
        // Roll about the length axis, then the lift.
        const float rx = p.x * cr - p.y * sr, ry = p.x * sr + p.y * cr;
        p.x = rx;
        // Added after the roll, so the lift is along +y at any roll, whereas the spine offsets
        // turn with the body: at a roll of 90 degrees a swing to +x ends up pointing to +y.
        p.y = ry + lift;
        const float nx = nrm.x * cr - nrm.y * sr, ny = nrm.x * sr + nrm.y * cr;
        nrm.x = nx;
        nrm.y = ny;
        dst[i].position = p;
        dst[i].normal = nrm.Normalized();
    }
    // Comes after the last vertex is written, so the change is announced once per rewrite.
    mesh_->MarkVerticesChanged();
    return true;
}

AnimationClip::PropertySetter SpineBend::Binding() {
    // Each animated transform keeps the clip's Euler angles itself: reading them back
    // from a rotation would fold a 360° spin into the -180..180 range.
    struct Target {
        Vector3 euler;
    };
    // Held by shared pointer because std::function may be copied, and all copies must continue
    // from the same angles.
    auto eulers = std::make_shared<std::map<std::string, Target>>();
    // The binding does not keep the component alive; once it is gone, calls do nothing.
    WeakRef<SpineBend> self(this);
    return [self, eulers](const std::string& path, const std::string& property, float value) {
        SpineBend* bend = self.Get();
        if (!bend) return;
        constexpr std::string_view kPrefix = "SpineBend.";
        if (path.empty() && property.compare(0, kPrefix.size(), kPrefix) == 0) {
            bend->SetParameter(std::string_view(property).substr(kPrefix.size()), value);
            return;
        }
        Transform* t = bend->transform();
        if (!t) return;
        if (!path.empty()) t = t->Find(path);
        if (!t) return;
        const std::size_t dot = property.rfind('.');
        // Exactly one character must follow the last dot: in "localPosition.x" the dot is at 13
        // and the size is 15.
        if (dot == std::string::npos || dot + 2 != property.size()) return;
        const char axis = property.back();
        const int k = axis == 'x' ? 0 : axis == 'y' ? 1 : axis == 'z' ? 2 : -1;
        if (k < 0) return;
        auto put = [k, value](Vector3 v) {
            (k == 0 ? v.x : k == 1 ? v.y : v.z) = value;
            return v;
        };
        const std::string_view name(property.data(), dot);
        if (name == "localEulerAngles") {
            auto [it, fresh] = eulers->try_emplace(path);
            // The object's own angles are read only at the first key for this path. After that the
            // stored ones win, so a rotation set elsewhere is overwritten on all three axes by the
            // next key. A spin going from 350 to 370 stays at 370 here.
            if (fresh) it->second.euler = t->localEulerAngles();
            it->second.euler = put(it->second.euler);
            t->SetLocalEulerAngles(it->second.euler);
        } else if (name == "localPosition") {
            // Position and scale read back unchanged, so they need no stored copy; only the driven
            // axis is replaced.
            t->SetLocalPosition(put(t->localPosition()));
        } else if (name == "localScale") {
            t->SetLocalScale(put(t->localScale()));
        }
    };
}

}  // namespace engine

// Bends a mesh along its length on the CPU: a creature's body swings, curls and
// waves its tail while the mesh stays one rigid draw. The rest mesh comes with a
// rig (SpineRig): per vertex a spine coordinate (0 at the head, 1 at the tail tip)
// and an optional fin weight, plus named attachment points, a collider sphere and
// a scale that the model's builder chose. Rigs are named by the same resource
// path as their mesh ("FishModel/Fish_01") in SpineRigLibrary.
//
// Model space: the head points along +z, up is +y, the body's right side +x.
//
// Parameters (floats, settable by name so that clips can drive them):
//   "lateral"        the tail tip swings to +x by this many body lengths
//   "vertical"       the tail tip lifts (+y) by this many body lengths
//   "waveAmplitude"  a travelling wave: tail tip swing in body lengths
//   "wavePhase"      the wave's phase in radians (a clip runs it 0..2π)
//   "waveFrequency"  waves along the body (1: one whole wave head to tail)
//   "roll"           degrees about the length axis (positive turns the right side up)
//   "squash"         0 at rest; positive squashes the length and widens the body
//   "finLeft", "finRight"  degrees the left / right fin lifts about its root
//   "lift"           the whole body moves up by this many body lengths
// The deformed copy (mesh()) is rewritten, and MarkVerticesChanged called on it, only
// when a parameter has changed since the last rewrite: in LateUpdate, or at once
// through Refresh.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

struct SpineRig {
    std::vector<float> spine;  // per vertex, 0 (head) .. 1 (tail tip); one per vertex of the mesh
    // Per vertex: distance from the fin's root in model units, negative on the left
    // fin, positive on the right one, 0 off the fins. Empty: no fins move.
    std::vector<float> fin;
    float length = 1;  // head-to-tail length in model units
    // Named points in model space ("mouth", "brain").
    std::map<std::string, Vector3, std::less<>> points;
    Vector3 colliderCenter{};
    float colliderRadius = 0.5f;
    float scale = 1;  // the local scale the model is shown at
};

class SpineRigLibrary {
public:
    using Builder = std::function<std::shared_ptr<const SpineRig>()>;
    // Names a rig; a path registered before is replaced.
    static void Register(std::string path, Builder build);
    static bool Has(std::string_view path);
    // The shared rig of the path, built on the first call; null for an unknown path.
    static std::shared_ptr<const SpineRig> Get(std::string_view path);
    static void Clear();
};

class SpineBend : public Component {
public:
    enum Param {
        kLateral,
        kVertical,
        kWaveAmplitude,
        kWavePhase,
        kWaveFrequency,
        kRoll,
        kSquash,
        kFinLeft,
        kFinRight,
        kLift,
        kParamCount
    };
    static const char* ParamName(int param);
    // The parameter of that name, or -1.
    static int FindParam(std::string_view name);

    // The rest mesh and its rig (the rig's arrays match the mesh's vertices; a
    // shorter spine array leaves the remaining vertices unbent). Makes the copy.
    void SetRest(std::shared_ptr<const Mesh> rest, std::shared_ptr<const SpineRig> rig);
    // Takes both from the libraries by path; false (and a log line) when either is missing.
    bool SetRestFromLibrary(std::string_view path);

    const std::shared_ptr<const Mesh>& rest() const { return rest_; }
    const std::shared_ptr<const SpineRig>& rig() const { return rig_; }
    // The deformed copy that a mesh renderer draws; null before SetRest.
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

    float Get(int param) const { return param >= 0 && param < kParamCount ? params_[param] : 0; }
    void Set(int param, float value);
    // By name; false for an unknown name.
    bool SetParameter(std::string_view name, float value);
    // Every parameter back to rest.
    void ResetParameters();

    // Rewrites the deformed copy when a parameter changed since the last rewrite;
    // true when it did.
    bool Refresh();
    // Bends in frames that are drawn: a headless run (which draws nothing) skips the
    // vertex work and keeps the parameters for a later Refresh.
    void LateUpdate() override;
    // A copy bends its own copy of the rest mesh.
    std::unique_ptr<Component> Clone() const override;

    // A clip binding for the model this component sits on: path "" with
    // "SpineBend.<parameter>" drives this component; "localEulerAngles.x|y|z",
    // "localPosition.x|y|z" and "localScale.x|y|z" drive the transform of the
    // object at the path below this one. The binding keeps the Euler angles it set
    // (starting from the object's own the first time), so a spin over 360° stays
    // smooth. Unknown properties and paths are ignored.
    AnimationClip::PropertySetter Binding();

private:
    std::shared_ptr<const Mesh> rest_;
    std::shared_ptr<const SpineRig> rig_;
    std::shared_ptr<Mesh> mesh_;
    std::array<float, kParamCount> params_{0, 0, 0, 0, 1, 0, 0, 0, 0, 0};  // waveFrequency 1
    bool dirty_ = false;
};

}  // namespace engine

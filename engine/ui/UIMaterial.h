// A material of one interface element: the name of the interface shader it is
// drawn with and its properties by name ("_ScaleOffset", "_ShineColor", ...).
// Components drive the properties frame by frame; every draw command of the
// element carries the shader and the values, so the window draws them with that
// shader and headless runs keep them for whoever reads the render list.
//
// Shaders the window knows:
//   "UI/ShineMask"  the image with a soft band of light added where a mask lies;
//                   the mask is sampled at uv * _ScaleOffset.xy + _ScaleOffset.zw
//                   (a vertical band around mask x 0.5, half-width _ShineWidth.x),
//                   so animating the scale and offset sweeps the band across;
//                   _ShineColor is the light (its alpha the strength).
//   "UI/GuideMask"  a darkening over the image's rectangle with a soft-edged
//                   circular hole: _Origin = (centre x, centre y, radius, edge
//                   width) and _Rect = (x, y, width, height) of the image, both in
//                   the canvas's units; _MaskType 1 draws nothing (closed).
// An unknown shader draws as the plain sprite shader (logged once by the window).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/RenderList.h"

namespace engine {

class UIMaterial {
public:
    explicit UIMaterial(std::string shaderName = {}) : shader(std::move(shaderName)) {}
    std::string shader;

    void SetVector(const std::string& name, Vector4 v) { values_[name] = v; }
    Vector4 GetVector(const std::string& name) const {
        auto it = values_.find(name);
        return it == values_.end() ? Vector4{} : it->second;
    }
    void SetFloat(const std::string& name, float f) { values_[name] = {f, 0, 0, 0}; }
    float GetFloat(const std::string& name) const { return GetVector(name).x; }
    void SetColor(const std::string& name, Color c) { values_[name] = {c.r, c.g, c.b, c.a}; }
    bool HasProperty(const std::string& name) const { return values_.count(name) != 0; }

    // Writes the shader and the properties (in name order) into a draw command.
    void ApplyTo(DrawCommand& d) const {
        d.shader = shader;
        d.shaderParams.assign(values_.begin(), values_.end());
    }

private:
    std::map<std::string, Vector4> values_;
};

}  // namespace engine

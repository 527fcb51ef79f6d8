// JSON form of vectors for the typed-converter reader and writer: {"x", "y"} and
// then "z" and "w" as the vector has them.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

class VectorJsonConverter {
public:
    static nlohmann::json Write(engine::Vector2 v) { return {{"x", v.x}, {"y", v.y}}; }
    static nlohmann::json Write(engine::Vector3 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
    static nlohmann::json Write(engine::Vector4 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}; }
    // Missing fields read as 0; a value that is not an object reads as the zero vector.
    template <typename V>
    static V Read(const nlohmann::json& j) {
        V v{};
        if (!j.is_object()) return v;
        auto get = [&](const char* k) { return j.contains(k) && j[k].is_number() ? j[k].get<float>() : 0.0f; };
        v.x = get("x");
        v.y = get("y");
        if constexpr (requires { v.z; }) v.z = get("z");
        if constexpr (requires { v.w; }) v.w = get("w");
        return v;
    }
};

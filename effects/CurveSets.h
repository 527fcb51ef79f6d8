// The scene object "Curves" and its sets, made from the data file "Data/Curves": one
// child per set, named after its member, holding the set component with the file's
// values (keyed curves and numbers). A member that the file lacks, or whose entry
// cannot be read, still gets its set with the in-code values, and a log line says so,
// so that a flight never finds its set missing.
//
// File format: an object keyed by member name ("CoinFall"); each value an object of
// the set's fields. Numbers are numbers; a keyed curve is a list of keys, each
// [time, value] or [time, value, inTangent, outTangent].
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace CurveSets {

inline constexpr const char* kCurvesPath = "Data/Curves";

// Makes "Curves" (at the scene root) from the file at `path`; the object is returned
// even when the file is missing or broken (every set then has its in-code values).
engine::GameObject* CreateCurvesObject(const std::string& path = kCurvesPath);

}  // namespace CurveSets

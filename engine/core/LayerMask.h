// Physics layers by name: 32 numbered layers, some named. The built-in names are set;
// a game names its own layers (its project settings) with SetLayerName.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayers = 32;
    // The layer of that name, -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // Names a layer (0..31); false for a layer number out of range.
    static bool SetLayerName(int layer, std::string name);
    // The mask with the bit of each named layer (unknown names add nothing).
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine

// A loaded text resource: its resource path and its whole text.
#pragma once

#include <string>

namespace engine {

struct TextAsset {
    std::string name;  // the resource path it was loaded from
    std::string text;
};

}  // namespace engine

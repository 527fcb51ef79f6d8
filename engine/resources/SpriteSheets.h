// Where sprites come from: a pluggable provider lists the sprites found under a
// resource path ("Folder/Sheet", or a folder of sheets), so the art generator or a PNG loader can be
// plugged in without the game code knowing which. No provider means no sprites.
#pragma once

#include "engine/resources/Sprite.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class SpriteSheets {
public:
    using Provider = std::function<std::vector<Sprite>(std::string_view path)>;

    // Replaces the provider (an empty one removes it).
    static void SetProvider(Provider provider);
    // Every sprite under the path, in the provider's order; empty when there are none.
    static std::vector<std::shared_ptr<Sprite>> LoadAll(std::string_view path);
    // How many times LoadAll has asked the provider (lets caches be checked in tests).
    static int LoadCount();
};

}  // namespace engine

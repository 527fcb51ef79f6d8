// A sprite: a named pixel rectangle of a sprite sheet. Sheets are made by a sheet
// provider (the art generator, PNG files) and found by resource path (SpriteSheets).
#pragma once

#include <string>

namespace engine {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct Sprite {
    std::string name;
    std::string sheet;  // resource path of the sheet the sprite belongs to
    PixelRect rect;
};

}  // namespace engine

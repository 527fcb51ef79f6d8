// The textures of the screen effects, painted with cairo: the caustic frames
// (sheet "Effects/Caustics", sprites "caustic_00" to "caustic_59", a loop), and
// run-time textures for the distortion noise, the scratch-off brush and cover,
// and the tap ripple's fade colours.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderList.h"

namespace engine {
class Texture2D;
namespace art {
class ArtLibrary;
}
}  // namespace engine

namespace SolitaireMarlune::art {

constexpr int kCausticFrames = 60;
void AddEffectSheets(engine::art::ArtLibrary& library);
// The caustic frames in playing order.
std::vector<engine::SpriteRef> CausticFrames();

// 256 x 256, repeating: smooth noise in red and green (one half: no displacement).
std::shared_ptr<engine::Texture2D> MakeNoiseTexture();
// A round brush: opaque white outside, clear in its middle with a soft rim.
std::shared_ptr<engine::Texture2D> MakeScratchBrush(int size = 96);
// 128 x 1: the tap ripple's light colour over its life.
std::shared_ptr<engine::Texture2D> MakeFadeColorTexture();
// A frosted silver cover for the scratch-off image.
std::shared_ptr<engine::Texture2D> MakeScratchCover(int width, int height);

}  // namespace SolitaireMarlune::art

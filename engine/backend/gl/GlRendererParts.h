// What the parts of the window backend's sprite renderer (GlRenderer.cpp, its
// sheet uploads, its masks and its still front) share: the sprite vertex shader, the
// bounds of a front's commands and a sheet's mipmap levels.
#pragma once

#include <vector>

#include "engine/art/ArtLibrary.h"
#include "engine/math/Math.h"
#include "engine/render/RenderList.h"

namespace engine::gl::detail {

// The vertex shader of the sprite program, which the interface shaders share.
extern const char* const kSpriteVertex;

// A few rectangles (at most eight) that hold every pixel the layers' commands can
// paint on a screen of this size.
std::vector<Rect> FrontBounds(const std::vector<const std::vector<DrawCommand>*>& layers, Vector2 screen);

// The sheet and its mipmap levels down to the renderer's deepest (fewer for a tiny sheet).
std::vector<art::Pixels> MipChain(art::Pixels sheet);

}  // namespace engine::gl::detail

// What the parts of the window backend's sprite renderer (GlRenderer.cpp, its
// sheet uploads and its masks) share: the sprite vertex shader, clip rectangles'
// intersection and a sheet's mipmap levels.
#pragma once

#include <vector>

#include "engine/art/ArtLibrary.h"
#include "engine/math/Math.h"
#include "engine/render/RenderList.h"

namespace engine::gl::detail {

// The vertex shader of the sprite program, which the interface shaders share.
extern const char* const kSpriteVertex;

// The part of `a` inside `b` (empty when they do not meet).
Rect Intersect(const Rect& a, const Rect& b);

// The rectangles joined into at most `most` that cover them all: two are joined while
// their join is little larger than the two apart, then the joins that add the least.
std::vector<Rect> JoinRects(std::vector<Rect> rects, size_t most);

// A few rectangles (at most eight) that hold every pixel the layers' commands can
// paint on a screen of this size.
std::vector<Rect> FrontBounds(const std::vector<const std::vector<DrawCommand>*>& layers, Vector2 screen);

// The sheet and its mipmap levels down to the renderer's deepest (fewer for a tiny sheet).
std::vector<art::Pixels> MipChain(art::Pixels sheet);

}  // namespace engine::gl::detail

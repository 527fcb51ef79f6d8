// Where a drawing backend gets the frame's RenderList: the scene/UI model
// registers one builder, and the window backend calls it once per frame at the
// rendering step. Headless runs never call it, so they build no lists.
#pragma once

#include <functional>
#include <utility>

#include "engine/render/RenderList.h"

namespace engine {

class RenderSource {
public:
    using Builder = std::function<void(RenderList&)>;

    // Replaces the builder (an empty one removes it).
    static void Set(Builder builder) { builder_ = std::move(builder); }
    static bool IsSet() { return static_cast<bool>(builder_); }
    // Clears `list` and lets the builder fill it; without a builder the list stays empty.
    static void Build(RenderList& list) {
        list.Clear();
        if (builder_) builder_(list);
    }

    // The window skips a frame whose list equals the one on screen. Whatever changes
    // the picture behind an unchanged list (a texture finished uploading, a sheet
    // repainted in place) asks here for the next frame to be drawn anyway.
    static void RequestRedraw() { redrawRequested_ = true; }
    // True once after a request (the drawing backend asks each frame).
    static bool TakeRedrawRequest() { return std::exchange(redrawRequested_, false); }

private:
    static inline Builder builder_;
    static inline bool redrawRequested_ = false;
};

}  // namespace engine

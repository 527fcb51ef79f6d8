// Small OpenGL 3.3 helpers of the window backend: shader programs and
// colour render targets.
#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <string>

namespace engine::gl {

// Compiles and links a program; 0 (and a log line naming `label`) on failure.
// With `error`, the reason goes there instead of the log.
GLuint BuildProgram(const char* label, const char* vertexSource, const char* fragmentSource,
                    std::string* error = nullptr);

// Writes `bytes` of `data` at the start of the buffer bound to `target`, whose
// storage holds `capacity` bytes: the storage is kept from upload to upload and
// made anew (twice as large as asked) only when too small. Storage made anew for
// every upload would cost a software driver fresh pages each time.
void StreamInto(GLenum target, size_t& capacity, const void* data, size_t bytes);

// A depth buffer (24-bit depth, 8-bit stencil) that render targets of its size share.
struct DepthBuffer {
    GLuint id = 0;  // renderbuffer
    int width = 0;
    int height = 0;
    // (Re)creates it at this size; keeps it when the size is unchanged.
    bool Ensure(int w, int h);
    void Release();
    size_t bytes() const { return id ? static_cast<size_t>(width) * static_cast<size_t>(height) * 4 : 0; }
};

// A texture with a framebuffer around it, and a depth buffer (with the stencil the
// interface masks use) when asked for: its own, or a shared one it does not own.
struct RenderTarget {
    GLuint fbo = 0;
    GLuint texture = 0;
    GLuint depth = 0;  // renderbuffer: 24-bit depth, 8-bit stencil (ownDepth's or a shared one)
    DepthBuffer ownDepth;
    int width = 0;
    int height = 0;
    // (Re)creates the target at this size; keeps it when the size (and depth) is unchanged.
    bool Ensure(int w, int h, bool withDepth = false);
    // The same with the shared depth buffer (of this size) in place of one of its own.
    bool Ensure(int w, int h, const DepthBuffer& shared);
    void Release();
    // Bytes of its storage (4 a pixel, and a depth buffer of its own).
    size_t bytes() const {
        return (fbo ? static_cast<size_t>(width) * static_cast<size_t>(height) * 4 : 0) + ownDepth.bytes();
    }

private:
    bool Make(int w, int h, bool withDepth, GLuint sharedDepth);
};

// The vertex shader of full-screen passes: a triangle made from gl_VertexID
// (no buffers), giving vUv over the target.
extern const char* const kFullscreenVertex;

}  // namespace engine::gl

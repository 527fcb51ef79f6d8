/*
 * Builds shader programs and keeps GPU storage for render targets and uploads, all through raw GL
 * names where 0 means nothing is held. The Ensure methods compare the wanted size and depth with
 * what is held and rebuild only on a difference; a render target's rebuild goes through Make,
 * which releases the old objects first. Each call acts on the current GL context and changes its
 * bindings.
 */
#include "engine/backend/gl/GlUtil.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Log.h"

namespace engine::gl {
namespace {

GLuint Compile(const char* label, GLenum kind, const char* source, std::string* error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char, so text.data() is a valid empty string even when the driver
        // reports a log length of 0.
        std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1));
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        if (error)
            *error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                     " shader does not compile: " + text.data();
        else
            Log::Error("Shader ", label, (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)"),
                       " does not compile: ", text.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// Vertex ids 0, 1 and 2 give p = (0,0), (2,0) and (0,2), hence positions (-1,-1), (3,-1) and
// (-1,3). The triangle overshoots the screen, and in the visible part vUv runs from 0 to 1.
const char* const kFullscreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

GLuint BuildProgram(const char* label, const char* vertexSource, const char* fragmentSource, std::string* error) {
    GLuint vs = Compile(label, GL_VERTEX_SHADER, vertexSource, error);
    // Skipped when the vertex shader failed, so its message in `error` is not overwritten.
    GLuint fs = vs ? Compile(label, GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The shaders are only marked for deletion while attached; GL frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        if (error) *error = std::string("program does not link: ") + text;
        else Log::Error("Shader program ", label, " does not link: ", text);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

bool DepthBuffer::Ensure(int w, int h) {
    if (id && w == width && h == height) return true;
    Release();
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    width = w;
    height = h;
    return true;
}

void DepthBuffer::Release() {
    if (id) glDeleteRenderbuffers(1, &id);
    id = 0;
    width = height = 0;
}

bool RenderTarget::Ensure(int w, int h, bool withDepth) {
    // The last test rejects a target now using a shared buffer: its depth differs from
    // ownDepth.id, which is 0 then, so it is rebuilt with its own.
    if (fbo && w == width && h == height && (depth != 0) == withDepth && depth == ownDepth.id) return true;
    return Make(w, h, withDepth, 0);
}

bool RenderTarget::Ensure(int w, int h, const DepthBuffer& shared) {
    // A mismatched buffer is refused before anything is touched, so the target keeps its earlier
    // contents.
    if (!shared.id || shared.width != w || shared.height != h) return false;
    if (fbo && w == width && h == height && depth == shared.id && !ownDepth.id) return true;
    return Make(w, h, true, shared.id);
}

bool RenderTarget::Make(int w, int h, bool withDepth, GLuint sharedDepth) {
    Release();
    width = w;
    height = h;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (withDepth) {
        if (!sharedDepth) ownDepth.Ensure(w, h);
        depth = sharedDepth ? sharedDepth : ownDepth.id;
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Leaves framebuffer 0 bound, so callers must bind their own target again after a rebuild.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("Render target ", w, "x", h, " is incomplete");
        // Zeroes fbo, so the next Ensure tries again instead of keeping a broken target.
        Release();
    }
    return complete;
}

void RenderTarget::Release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (texture) glDeleteTextures(1, &texture);
    // Deletes only the target's own depth buffer; a shared one is merely forgotten by zeroing
    // `depth`.
    ownDepth.Release();
    fbo = texture = depth = 0;
    width = height = 0;
}

void StreamInto(GLenum target, size_t& capacity, const void* data, size_t bytes) {
    if (bytes > capacity) {
        // For example, 1000 bytes reserve 4096 and 5000 reserve 10000, so a later upload of 9000
        // fits. `capacity` must stay paired with the one buffer it describes.
        capacity = std::max<size_t>(2 * bytes, 4096);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine::gl

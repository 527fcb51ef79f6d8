#include "engine/backend/gl/WorldRenderer.h"

#include <cstddef>
#include <string>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {
namespace {

// The world's shaders, made in three programs from one source: two lit ones (LIT
// defined) for meshes that take the light, one of them for meshes seen from both
// sides (TWO_SIDED), and one without the light for the flat draws (pictures,
// particles), which are most of the pixels. The light is diffuse only, so it is
// worked out at the vertices and carried across the triangle: a software
// rasteriser pays for every instruction of every pixel, and on meshes this fine the
// picture is the one per-pixel light gives. A one-sided mesh only ever shows its
// front, so its light rides in the vertex colour; a two-sided one carries the light
// of both faces and takes the one the pixel's triangle shows.
const char* const kWorldVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMvp;
uniform vec4 uUvRect;
out vec2 vUv;
out vec4 vColor;
#ifdef LIT
uniform mat3 uNormal;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#ifdef TWO_SIDED
out vec3 vLight;
out vec3 vBackLight;
#endif
#endif
void main() {
    vUv = uUvRect.xy + aUv * uUvRect.zw;
    vColor = aColor;
#ifdef LIT
    vec3 n = normalize(uNormal * aNormal);
    vec3 front = uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0);
#ifdef TWO_SIDED
    vLight = front;
    vBackLight = uAmbient + uLightColor * max(dot(n, uLightDir), 0.0);
#else
    vColor.rgb *= front;
#endif
#endif
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// The colour is premultiplied here (the sheets already are), as the sprite batch blends.
const char* const kWorldFragment = R"(
uniform sampler2D uTex;
uniform vec4 uColor;
uniform float uOpaque;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
#if defined(LIT) && defined(TWO_SIDED)
in vec3 vLight;
in vec3 vBackLight;
#endif
void main() {
    vec4 c = uColor * vColor;
    c.rgb *= c.a;
    vec4 t = texture(uTex, vUv) * c;
#if defined(LIT) && defined(TWO_SIDED)
    t.rgb *= gl_FrontFacing ? vLight : vBackLight;
#endif
    if (uOpaque > 0.5) t.a = 1.0;
    fragColor = t;
}
)";

void VertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
}

}  // namespace

bool WorldRenderer::Program::Build(const char* label, bool lit, bool twoSided) {
    std::string head = "#version 330 core\n";
    if (lit) head += "#define LIT\n";
    if (lit && twoSided) head += "#define TWO_SIDED\n";
    id = BuildProgram(label, (head + kWorldVertex).c_str(), (head + kWorldFragment).c_str());
    if (!id) return false;
    mvp = glGetUniformLocation(id, "uMvp");
    normal = glGetUniformLocation(id, "uNormal");
    color = glGetUniformLocation(id, "uColor");
    lightDir = glGetUniformLocation(id, "uLightDir");
    lightColor = glGetUniformLocation(id, "uLightColor");
    ambient = glGetUniformLocation(id, "uAmbient");
    uvRect = glGetUniformLocation(id, "uUvRect");
    opaque = glGetUniformLocation(id, "uOpaque");
    tex = glGetUniformLocation(id, "uTex");
    return true;
}

bool WorldRenderer::Init(GLuint whiteTexture) {
    white_ = whiteTexture;
    if (!lit_.Build("world", true, false) || !litTwoSided_.Build("world (two-sided)", true, true) ||
        !unlit_.Build("world (unlit)", false, false))
        return false;
    glGenVertexArrays(1, &quadVao_);
    glBindVertexArray(quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    VertexLayout();
    glGenBuffers(1, &quadIbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    glBindVertexArray(0);
    return true;
}

void WorldRenderer::Forget(GpuMesh& m) {
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    m.ibo = m.vbo = m.vao = 0;
}

size_t WorldRenderer::bufferBytes() const {
    size_t bytes = quadVboBytes_ + quadIboBytes_;
    for (const auto& [key, m] : meshes_) bytes += m.bytes;
    return bytes;
}

void WorldRenderer::Release() {
    for (auto& [key, m] : meshes_) Forget(m);
    meshes_.clear();
    if (quadIbo_) glDeleteBuffers(1, &quadIbo_);
    if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
    if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
    for (Program* p : {&lit_, &litTwoSided_, &unlit_}) {
        if (p->id) glDeleteProgram(p->id);
        *p = {};
    }
    quadIbo_ = quadVbo_ = quadVao_ = 0;
    quadVboBytes_ = quadIboBytes_ = 0;
}

const WorldRenderer::GpuMesh* WorldRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    GpuMesh& m = meshes_[mesh.get()];
    // A new mesh at the address of a freed one is new too.
    bool fresh = !m.vao;
    if (m.source.lock() != mesh) {
        m.source = mesh;
        m.revision = mesh->revision() + 1;
        fresh = true;
    }
    if (!fresh && m.revision == mesh->revision()) return &m;
    if (!m.vao) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        VertexLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    } else {
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    }
    // The triangles go up again (and are checked again) only when they or the number
    // of vertices changed: a mesh bent each frame sends its vertices alone, into the
    // storage it has. Storage made anew each frame would cost a software driver
    // fresh pages every frame.
    const size_t vertexBytes = mesh->vertices.size() * sizeof(MeshVertex);
    const size_t indexBytes = mesh->indices.size() * sizeof(std::uint32_t);
    const bool triangles = fresh || m.trianglesRevision != mesh->trianglesRevision() || m.vertexBytes != vertexBytes;
    if (triangles) {
        // Indices past the vertices would read outside the buffer: such a mesh is not drawn.
        m.sound = true;
        for (std::uint32_t i : mesh->indices) m.sound = m.sound && i < mesh->vertices.size();
        m.trianglesRevision = mesh->trianglesRevision();
    }
    m.count = 0;
    if (m.sound) {
        if (!fresh && m.vertexBytes == vertexBytes) {
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), mesh->vertices.data());
        } else {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), mesh->vertices.data(), GL_STATIC_DRAW);
            m.vertexBytes = vertexBytes;
        }
        if (triangles)
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), mesh->indices.data(),
                         GL_STATIC_DRAW);
        m.count = static_cast<GLsizei>(mesh->indices.size() / 3 * 3);
        m.bytes = vertexBytes + indexBytes;
    }
    glBindVertexArray(0);
    m.revision = mesh->revision();
    ++uploads_;
    return &m;
}

void WorldRenderer::SetState(const WorldDraw& d) {
    if (d.zTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(d.zWrite ? GL_TRUE : GL_FALSE);
    if (d.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CCW);
    }
    switch (d.blend) {
        case WorldBlend::Opaque: glDisable(GL_BLEND); break;
        case WorldBlend::Alpha:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case WorldBlend::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
    }
}

void WorldRenderer::Draw(const WorldLayer& layer, const SpriteLookup& lookup) {
    drawCalls_ = 0;
    // Meshes freed since the last sweep give their buffers back.
    if (++frames_ % 60 == 0) {
        for (auto it = meshes_.begin(); it != meshes_.end();) {
            if (it->second.source.expired()) {
                Forget(it->second);
                it = meshes_.erase(it);
            } else {
                ++it;
            }
        }
    }
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!layer.camera || layer.draws.empty()) return;

    const Vector3 l = layer.lightDirection.Normalized();
    for (const Program* p : {&lit_, &litTwoSided_, &unlit_}) {
        glUseProgram(p->id);
        glUniform1i(p->tex, 0);
        glUniform3f(p->lightDir, l.x, l.y, l.z);
        glUniform3f(p->lightColor, layer.lightColor.r, layer.lightColor.g, layer.lightColor.b);
        glUniform3f(p->ambient, layer.ambient.r, layer.ambient.g, layer.ambient.b);
    }
    glActiveTexture(GL_TEXTURE0);
    const Program* current = &unlit_;

    for (const WorldDraw& d : layer.draws) {
        SpriteTexture tex{white_, 0, 0, 1, 1};
        if (!d.texture.sheet.empty() && !d.texture.name.empty() && !lookup(d.texture, tex))
            tex = SpriteTexture{white_, 0, 0, 1, 1};
        const Program& p = !d.lit ? unlit_ : d.doubleSided ? litTwoSided_ : lit_;
        if (&p != current) glUseProgram(p.id);
        current = &p;
        glBindTexture(GL_TEXTURE_2D, tex.texture);
        glUniform4f(p.uvRect, tex.x, tex.y, tex.w, tex.h);
        glUniform4f(p.color, d.color.r, d.color.g, d.color.b, d.color.a);
        glUniform1f(p.opaque, d.blend == WorldBlend::Opaque ? 1.0f : 0.0f);
        SetState(d);
        if (d.mesh) {
            const GpuMesh* m = Upload(d.mesh);
            if (!m || m->count == 0) continue;
            const glm::mat4 mvp = layer.viewProjection * d.model;
            const glm::mat3 normal = glm::inverseTranspose(glm::mat3(d.model));
            glUniformMatrix4fv(p.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
            if (p.normal >= 0) glUniformMatrix3fv(p.normal, 1, GL_FALSE, glm::value_ptr(normal));
            glBindVertexArray(m->vao);
            glDrawElements(GL_TRIANGLES, m->count, GL_UNSIGNED_INT, nullptr);
            ++drawCalls_;
            continue;
        }
        if (d.quads.empty()) continue;
        quadVertices_.clear();
        quadIndices_.clear();
        for (const WorldQuad& q : d.quads) {
            // Facing the side from which its corners run counter-clockwise.
            Vector3 n = -Vector3::Cross(q.corners[1] - q.corners[0], q.corners[3] - q.corners[0]).Normalized();
            auto base = static_cast<std::uint32_t>(quadVertices_.size());
            for (int k = 0; k < 4; ++k) quadVertices_.push_back({q.corners[k], n, q.uv[k], q.color});
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) quadIndices_.push_back(base + k);
        }
        const glm::mat3 identity(1.0f);
        glUniformMatrix4fv(p.mvp, 1, GL_FALSE, glm::value_ptr(layer.viewProjection));
        if (p.normal >= 0) glUniformMatrix3fv(p.normal, 1, GL_FALSE, glm::value_ptr(identity));
        glBindVertexArray(quadVao_);
        glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
        StreamInto(GL_ARRAY_BUFFER, quadVboBytes_, quadVertices_.data(), quadVertices_.size() * sizeof(MeshVertex));
        StreamInto(GL_ELEMENT_ARRAY_BUFFER, quadIboBytes_, quadIndices_.data(),
                   quadIndices_.size() * sizeof(std::uint32_t));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadIndices_.size()), GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine::gl

#include "engine/backend/gl/WorldRenderer.h"

#include <cmath>
#include <cstddef>
#include <string>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/matrix.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/platform/Log.h"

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
// of both faces and takes the one the pixel's triangle shows. A fourth, the flat one
// with OVERLAY, draws a backdrop together with an additive quad that lies on it (see
// FindOverlay): one pass over those pixels in place of two.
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
#ifdef OVERLAY
uniform vec4 uOverlayMap;
out vec2 vOverlayUv;
#endif
void main() {
    vUv = uUvRect.xy + aUv * uUvRect.zw;
#ifdef OVERLAY
    vOverlayUv = (aUv - uOverlayMap.xy) * uOverlayMap.zw;
#endif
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
#ifdef OVERLAY
uniform sampler2D uOverlay;
uniform vec4 uOverlayRect;
uniform vec3 uOverlayColor;
in vec2 vOverlayUv;
#endif
void main() {
    vec4 c = uColor * vColor;
    c.rgb *= c.a;
    vec4 t = texture(uTex, vUv) * c;
#if defined(LIT) && defined(TWO_SIDED)
    t.rgb *= gl_FrontFacing ? vLight : vBackLight;
#endif
    if (uOpaque > 0.5) t.a = 1.0;
#ifdef OVERLAY
    // An additive quad over the part of the picture drawn here, as its own pass adds it.
    t.rgb += texture(uOverlay, uOverlayRect.xy + clamp(vOverlayUv, 0.0, 1.0) * uOverlayRect.zw).rgb * uOverlayColor;
#endif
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

glm::vec3 ToGlm(const Vector3& v) { return {v.x, v.y, v.z}; }
glm::vec2 ToGlm(const Vector2& v) { return {v.x, v.y}; }

// Where a point of a parallelogram quad's plane lies along its sides: (0, 0) at its
// first corner, (1, 0) at the second, (0, 1) at the fourth. False for a quad of no area.
bool SidesAt(const WorldQuad& q, const glm::vec3& point, glm::vec2& st) {
    const glm::vec3 o = ToGlm(q.corners[0]), a = ToGlm(q.corners[1]) - o, b = ToGlm(q.corners[3]) - o;
    const float aa = glm::dot(a, a), ab = glm::dot(a, b), bb = glm::dot(b, b);
    const float det = aa * bb - ab * ab;
    if (!(std::abs(det) > 1e-12f * aa * bb)) return false;
    const glm::vec3 d = point - o;
    const float da = glm::dot(d, a), db = glm::dot(d, b);
    st = {(bb * da - ab * db) / det, (aa * db - ab * da) / det};
    return true;
}

// The point and the texture coordinates there, along a parallelogram quad's sides.
glm::vec3 PointAt(const WorldQuad& q, glm::vec2 st) {
    const glm::vec3 o = ToGlm(q.corners[0]);
    return o + st.x * (ToGlm(q.corners[1]) - o) + st.y * (ToGlm(q.corners[3]) - o);
}
glm::vec2 UvAt(const WorldQuad& q, glm::vec2 st) {
    const glm::vec2 u0 = ToGlm(q.uv[0]);
    return u0 + st.x * (ToGlm(q.uv[1]) - u0) + st.y * (ToGlm(q.uv[3]) - u0);
}

bool IsParallelogram(const WorldQuad& q) {
    const glm::vec3 c0 = ToGlm(q.corners[0]), c1 = ToGlm(q.corners[1]), c2 = ToGlm(q.corners[2]),
                    c3 = ToGlm(q.corners[3]);
    const float size = glm::length(c1 - c0) + glm::length(c3 - c0);
    const glm::vec2 u0 = ToGlm(q.uv[0]), u1 = ToGlm(q.uv[1]), u2 = ToGlm(q.uv[2]), u3 = ToGlm(q.uv[3]);
    return size > 0 && glm::length(c2 - (c1 + c3 - c0)) <= 1e-4f * size && glm::length(u2 - (u1 + u3 - u0)) <= 1e-4f;
}

// A parallelogram quad cut along its sides around the part from (sides.x, sides.y)
// to (sides.z, sides.w), in a grid of up to three by three: the pieces around that
// part (the count returned: those of no area are left out), then the part. Pieces
// meet only at whole edges with the same corner points, so no pixel along a cut is
// drawn twice or missed.
size_t BackdropPieces(const WorldQuad& q, const glm::vec4& sides, WorldQuad (&out)[9]) {
    const float s[4] = {0, sides.x, sides.z, 1}, t[4] = {0, sides.y, sides.w, 1};
    glm::vec3 corner[4][4];
    glm::vec2 uv[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            corner[i][j] = PointAt(q, {s[i], t[j]});
            uv[i][j] = UvAt(q, {s[i], t[j]});
        }
    size_t n = 0;
    const auto piece = [&](int i, int j) {
        WorldQuad& p = out[n++];
        const int at[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
        for (int k = 0; k < 4; ++k) {
            const glm::vec3& c = corner[at[k][0]][at[k][1]];
            p.corners[k] = {c.x, c.y, c.z};
            p.uv[k] = {uv[at[k][0]][at[k][1]].x, uv[at[k][0]][at[k][1]].y};
        }
        p.color = q.color;
    };
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if ((i != 1 || j != 1) && s[i + 1] > s[i] && t[j + 1] > t[j]) piece(i, j);
    const size_t around = n;
    piece(1, 1);
    return around;
}

// Whether a quad's corners run counter-clockwise on the screen (its front shows), all
// of them in front of the camera.
bool FacesCamera(const glm::mat4& viewProjection, const WorldQuad& q) {
    glm::vec2 p[3];
    for (int k : {0, 1, 3}) {
        const glm::vec4 c = viewProjection * glm::vec4(ToGlm(q.corners[k]), 1);
        if (!(c.w > 1e-6f)) return false;
        p[k == 3 ? 2 : k] = glm::vec2(c) / c.w;
    }
    const glm::vec2 a = p[1] - p[0], b = p[2] - p[0];
    return a.x * b.y - a.y * b.x > 0;
}

}  // namespace

WorldRenderer::Overlay WorldRenderer::FindOverlay(const WorldLayer& layer) {
    // The backdrop: the first draw, flat, opaque, over whatever the target holds (no
    // depth test), one quad.
    Overlay none;
    if (layer.draws.empty()) return none;
    const WorldDraw& back = layer.draws.front();
    if (back.blend != WorldBlend::Opaque || back.lit || back.zTest || back.mesh || back.quads.size() != 1 ||
        !IsParallelogram(back.quads.front()))
        return none;
    // The overlay: the first blended draw, additive and flat, one quad writing no depth.
    // The opaque draws between them must hide it where they cover it either way: they
    // test and write depth and lie nearer than it.
    size_t light = 1;
    while (light < layer.draws.size() && layer.draws[light].blend == WorldBlend::Opaque) ++light;
    if (light == layer.draws.size()) return none;
    const WorldDraw& over = layer.draws[light];
    if (over.blend != WorldBlend::Additive || over.lit || over.zWrite || over.mesh || over.quads.size() != 1 ||
        !IsParallelogram(over.quads.front()))
        return none;
    if (light > 1 && !over.zTest) return none;
    for (size_t i = 1; i < light; ++i) {
        const WorldDraw& d = layer.draws[i];
        if (!d.zTest || !d.zWrite || !(d.distance < over.distance)) return none;
    }
    // Each shows where its own pass would: a one-sided quad only from the front.
    if ((!back.doubleSided && !FacesCamera(layer.viewProjection, back.quads.front())) ||
        (!over.doubleSided && !FacesCamera(layer.viewProjection, over.quads.front())))
        return none;
    // The backdrop's point behind each of the overlay's corners on the screen (planes
    // parallel to each other, so the overlay keeps its shape there), in the backdrop's
    // texture coordinates.
    const WorldQuad &bq = back.quads.front(), &oq = over.quads.front();
    const glm::vec3 o = ToGlm(bq.corners[0]);
    const glm::vec3 n = glm::cross(ToGlm(bq.corners[1]) - o, ToGlm(bq.corners[3]) - o);
    const glm::vec3 m =
        glm::cross(ToGlm(oq.corners[1]) - ToGlm(oq.corners[0]), ToGlm(oq.corners[3]) - ToGlm(oq.corners[0]));
    if (glm::length(glm::cross(glm::normalize(n), glm::normalize(m))) > 1e-4f) return none;
    const glm::mat4 unproject = glm::inverse(layer.viewProjection);
    const auto world = [&](glm::vec2 ndc, float z) {
        const glm::vec4 p = unproject * glm::vec4(ndc, z, 1);
        return glm::vec3(p) / p.w;
    };
    glm::vec2 at[4], st[4];
    for (int k = 0; k < 4; ++k) {
        const glm::vec4 clip = layer.viewProjection * glm::vec4(ToGlm(oq.corners[k]), 1);
        if (!(clip.w > 1e-6f)) return none;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec3 from = world(ndc, -1), ray = world(ndc, 1) - from;
        const float along = glm::dot(ray, n);
        if (!(std::abs(along) > 1e-12f * glm::length(ray) * glm::length(n))) return none;
        if (!SidesAt(bq, from + ray * (glm::dot(o - from, n) / along), st[k])) return none;
        at[k] = UvAt(bq, st[k]);
    }
    // The overlay's own coordinates must follow the backdrop's axis by axis (no turn
    // between them), and the overlay must lie within the backdrop: then one pass draws
    // what the two did.
    const glm::vec2 span = at[2] - at[0], own = ToGlm(oq.uv[2]) - ToGlm(oq.uv[0]);
    if (std::abs(span.x) < 1e-6f || std::abs(span.y) < 1e-6f || std::abs(own.x) < 1e-6f || std::abs(own.y) < 1e-6f)
        return none;
    const glm::vec2 scale = own / span;                        // overlay uv per backdrop uv
    const glm::vec2 origin = at[0] - ToGlm(oq.uv[0]) / scale;  // the backdrop uv of overlay uv (0, 0)
    glm::vec2 lo = ToGlm(bq.uv[0]), hi = lo;
    for (const Vector2& u : bq.uv) {
        lo = glm::min(lo, ToGlm(u));
        hi = glm::max(hi, ToGlm(u));
    }
    constexpr float kSlack = 2e-3f;  // of the backdrop's coordinates: well under a pixel of a screen-wide picture
    for (int k = 0; k < 4; ++k) {
        const glm::vec2 expect = (at[k] - origin) * scale;
        if (glm::length(expect - ToGlm(oq.uv[k])) > 1e-3f) return none;
        if (at[k].x < lo.x - kSlack || at[k].y < lo.y - kSlack || at[k].x > hi.x + kSlack || at[k].y > hi.y + kSlack)
            return none;
    }
    Overlay found;
    found.light = light;
    found.map = {origin.x, origin.y, scale.x, scale.y};
    const glm::vec2 from = glm::clamp(glm::min(glm::min(st[0], st[1]), glm::min(st[2], st[3])), 0.0f, 1.0f),
                    to = glm::clamp(glm::max(glm::max(st[0], st[1]), glm::max(st[2], st[3])), 0.0f, 1.0f);
    found.sides = {from.x, from.y, to.x, to.y};
    return found;
}

bool WorldRenderer::Program::Build(const char* label, bool lit, bool twoSided, bool overlay) {
    std::string head = "#version 330 core\n";
    if (lit) head += "#define LIT\n";
    if (lit && twoSided) head += "#define TWO_SIDED\n";
    if (overlay) head += "#define OVERLAY\n";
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
    overlayMap = glGetUniformLocation(id, "uOverlayMap");
    overlayRect = glGetUniformLocation(id, "uOverlayRect");
    overlayColor = glGetUniformLocation(id, "uOverlayColor");
    overlayTex = glGetUniformLocation(id, "uOverlay");
    return true;
}

bool WorldRenderer::Init(GLuint whiteTexture) {
    white_ = whiteTexture;
    if (!lit_.Build("world", true, false) || !litTwoSided_.Build("world (two-sided)", true, true) ||
        !unlit_.Build("world (unlit)", false, false))
        return false;
    // Without it, an additive quad over the backdrop is drawn in a pass of its own.
    if (!unlitOverlay_.Build("world (unlit, overlay)", false, false, true))
        Log::Warning("The world's overlay shader did not build: a light over the backdrop takes a pass of its own");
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
    for (Program* p : {&lit_, &litTwoSided_, &unlit_, &unlitOverlay_}) {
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
    overlayDrawn_ = false;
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
    for (const Program* p : {&lit_, &litTwoSided_, &unlit_, &unlitOverlay_}) {
        if (!p->id) continue;
        glUseProgram(p->id);
        glUniform1i(p->tex, 0);
        if (p->overlayTex >= 0) glUniform1i(p->overlayTex, 1);
        glUniform3f(p->lightDir, l.x, l.y, l.z);
        glUniform3f(p->lightColor, layer.lightColor.r, layer.lightColor.g, layer.lightColor.b);
        glUniform3f(p->ambient, layer.ambient.r, layer.ambient.g, layer.ambient.b);
    }
    glActiveTexture(GL_TEXTURE0);
    const Program* current = nullptr;  // the uniforms above left another in use
    const Overlay overlay = unlitOverlay_.id && overlays_ ? FindOverlay(layer) : Overlay{};
    const auto textureOf = [&](const WorldDraw& d) {
        SpriteTexture tex{white_, 0, 0, 1, 1};
        if (!d.texture.sheet.empty() && !d.texture.name.empty() && !lookup(d.texture, tex))
            tex = SpriteTexture{white_, 0, 0, 1, 1};
        return tex;
    };

    const auto use = [&](const Program& p) {
        if (&p != current) glUseProgram(p.id);
        current = &p;
    };
    const auto surface = [&](const Program& p, const SpriteTexture& tex, const WorldDraw& d) {
        glBindTexture(GL_TEXTURE_2D, tex.texture);
        glUniform4f(p.uvRect, tex.x, tex.y, tex.w, tex.h);
        glUniform4f(p.color, d.color.r, d.color.g, d.color.b, d.color.a);
        glUniform1f(p.opaque, d.blend == WorldBlend::Opaque ? 1.0f : 0.0f);
    };
    const glm::mat3 identity(1.0f);
    // Quads in world space, in one buffer; each drawn range is six indices a quad.
    const auto quadsUp = [&](const WorldQuad* quads, size_t count) {
        quadVertices_.clear();
        quadIndices_.clear();
        for (size_t j = 0; j < count; ++j) {
            const WorldQuad& q = quads[j];
            // Facing the side from which its corners run counter-clockwise.
            Vector3 n = -Vector3::Cross(q.corners[1] - q.corners[0], q.corners[3] - q.corners[0]).Normalized();
            auto base = static_cast<std::uint32_t>(quadVertices_.size());
            for (int k = 0; k < 4; ++k) quadVertices_.push_back({q.corners[k], n, q.uv[k], q.color});
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) quadIndices_.push_back(base + k);
        }
        glBindVertexArray(quadVao_);
        glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
        StreamInto(GL_ARRAY_BUFFER, quadVboBytes_, quadVertices_.data(), quadVertices_.size() * sizeof(MeshVertex));
        StreamInto(GL_ELEMENT_ARRAY_BUFFER, quadIboBytes_, quadIndices_.data(),
                   quadIndices_.size() * sizeof(std::uint32_t));
    };
    const auto quadsDrawn = [&](const Program& p, size_t first, size_t count) {
        if (count == 0) return;
        glUniformMatrix4fv(p.mvp, 1, GL_FALSE, glm::value_ptr(layer.viewProjection));
        if (p.normal >= 0) glUniformMatrix3fv(p.normal, 1, GL_FALSE, glm::value_ptr(identity));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(6 * first * sizeof(std::uint32_t)));
        ++drawCalls_;
    };

    for (size_t i = 0; i < layer.draws.size(); ++i) {
        const WorldDraw& d = layer.draws[i];
        if (overlay.light && i == overlay.light) continue;  // drawn with the backdrop
        const bool underOverlay = overlay.light && i == 0;
        const SpriteTexture tex = textureOf(d);
        const Program& p = !d.lit ? unlit_ : d.doubleSided ? litTwoSided_ : lit_;
        use(p);
        surface(p, tex, d);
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
        if (!underOverlay) {
            quadsUp(d.quads.data(), d.quads.size());
            quadsDrawn(p, 0, d.quads.size());
            continue;
        }
        // The backdrop: its parts around the overlay as they are, the part under it
        // (the last piece) with it.
        WorldQuad pieces[9];
        const size_t around = BackdropPieces(d.quads.front(), overlay.sides, pieces);
        quadsUp(pieces, around + 1);
        quadsDrawn(p, 0, around);
        use(unlitOverlay_);
        surface(unlitOverlay_, tex, d);
        // The overlay's colour as its pass adds it: premultiplied, times its quad's.
        const WorldDraw& o = layer.draws[overlay.light];
        const Color qc = o.quads.front().color;
        const float a = o.color.a * qc.a;
        const SpriteTexture lightTex = textureOf(o);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, lightTex.texture);
        glActiveTexture(GL_TEXTURE0);
        glUniform4f(unlitOverlay_.overlayRect, lightTex.x, lightTex.y, lightTex.w, lightTex.h);
        glUniform4f(unlitOverlay_.overlayMap, overlay.map.x, overlay.map.y, overlay.map.z, overlay.map.w);
        glUniform3f(unlitOverlay_.overlayColor, o.color.r * qc.r * a, o.color.g * qc.g * a, o.color.b * qc.b * a);
        quadsDrawn(unlitOverlay_, around, 1);
        overlayDrawn_ = true;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine::gl

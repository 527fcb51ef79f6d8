// The window's drawing of the world layer: meshes (uploaded once per mesh
// revision and kept while the mesh lives) and world quads (sprites, particles)
// through a shader of texture × "_Color" × vertex colour, with one directional
// light and an ambient term (worked out per vertex) for the lit draws — against a depth buffer. Opaque draws
// write depth; blended ones (alpha or additive, premultiplied like the sprite
// batch) test it and come already sorted far to near. An additive quad lying on the
// backdrop (a light on the tank's picture) is drawn in the backdrop's own pass.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/backend/gl/GlUtil.h"
#include "engine/render/RenderList.h"

namespace engine::gl {

// Where a sprite is: its sheet's texture and the sprite's rectangle in it as
// texture coordinates (x, y of the point uv (0, 0), then the extent of uv 1).
struct SpriteTexture {
    GLuint texture = 0;
    float x = 0, y = 0, w = 1, h = 1;
};

class WorldRenderer {
public:
    // Finds a sprite's texture; false when there is none.
    using SpriteLookup = std::function<bool(const SpriteRef&, SpriteTexture&)>;

    bool Init(GLuint whiteTexture);
    void Release();
    // Draws the layer into the bound framebuffer's current viewport (depth cleared first).
    void Draw(const WorldLayer& layer, const SpriteLookup& lookup);
    int drawCalls() const { return drawCalls_; }
    // Whether an additive quad lying on the backdrop is drawn in the backdrop's pass
    // (on unless turned off, as tests do to compare the two ways).
    void SetOverlays(bool on) { overlays_ = on; }
    // Whether the last Draw drew such a quad with the backdrop.
    bool overlayDrawn() const { return overlayDrawn_; }
    int uploadedMeshes() const { return static_cast<int>(meshes_.size()); }
    // Mesh uploads so far (a mesh is uploaded again only when its revision changes).
    long uploads() const { return uploads_; }
    // Bytes of the meshes' vertex and index buffers.
    size_t bufferBytes() const;

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        std::uint64_t revision = 0, trianglesRevision = 0;
        size_t vertexBytes = 0;  // of the vertex buffer's storage
        bool sound = false;      // every index names a vertex
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
        size_t bytes = 0;  // of its vertex and index buffers
    };
    const GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh);
    void Forget(GpuMesh& m);
    void SetState(const WorldDraw& d);

    // An additive quad that the backdrop's pass can draw with it: the backdrop is the
    // layer's first draw, `light` the overlay's index (0: none), `map` takes the
    // backdrop's texture coordinates u to the overlay's, (u - map.xy) * map.zw, and
    // `sides` is the part of the backdrop under the overlay, from (x, y) to (z, w)
    // along its sides (0..1 from its first corner).
    struct Overlay {
        size_t light = 0;
        glm::vec4 map{0, 0, 1, 1};
        glm::vec4 sides{0, 0, 1, 1};
    };
    static Overlay FindOverlay(const WorldLayer& layer);

    // A program with its uniforms' locations (-1: not in it).
    struct Program {
        GLuint id = 0;
        GLint mvp = -1, normal = -1, color = -1, lightDir = -1, lightColor = -1, ambient = -1, uvRect = -1, opaque = -1,
              tex = -1, overlayMap = -1, overlayRect = -1, overlayColor = -1, overlayTex = -1;
        // With `lit`, the program that takes the light (of both faces with `twoSided`);
        // with `overlay`, the flat one that adds an overlay (see FindOverlay).
        bool Build(const char* label, bool lit, bool twoSided, bool overlay = false);
    };
    // With the light (one side, both), without it, and without it with an overlay.
    Program lit_, litTwoSided_, unlit_, unlitOverlay_;
    bool overlays_ = true, overlayDrawn_ = false;
    GLuint white_ = 0;
    GLuint quadVao_ = 0, quadVbo_ = 0, quadIbo_ = 0;
    size_t quadVboBytes_ = 0, quadIboBytes_ = 0;  // of their storage
    std::map<const Mesh*, GpuMesh> meshes_;
    std::vector<MeshVertex> quadVertices_;
    std::vector<std::uint32_t> quadIndices_;
    int drawCalls_ = 0;
    long frames_ = 0;
    long uploads_ = 0;
};

}  // namespace engine::gl

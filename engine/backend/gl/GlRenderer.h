// The window backend's drawing: the world layer first (meshes, sprites and
// particles in world space against a depth buffer, see WorldRenderer), then a
// sprite batch that draws a RenderList's quads (plain, nine-slice, solid), texts
// and clip rectangles in list order: the scene layer (with the world under it
// through the scene's image effects when it has any), then the UI layer.
// Sprite sheets come from the art library: the sheets it names for preparing are
// painted (with their mipmap levels) on worker threads and uploaded a band of
// rows a frame while nothing needs them yet; any other sheet is painted and
// uploaded on first use. Both ways make the same texture, and the painted pixels
// are freed once uploaded.
#pragma once

#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/gl/GlUtil.h"
#include "engine/backend/gl/ImageEffects.h"
#include "engine/backend/gl/TextRenderer.h"
#include "engine/backend/gl/WorldRenderer.h"
#include "engine/art/ArtLibrary.h"
#include "engine/render/RenderList.h"

namespace engine::gl {

// Where a list goes: a framebuffer (0: the window), its size in pixels, and the
// viewport in pixels that the logical screen maps onto (the letterbox).
struct Surface {
    GLuint fbo = 0;
    int width = 0, height = 0;
    int viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0;
};

class Renderer {
public:
    bool Init();
    void Release();
    // Draws the list onto the surface. With `parts` (rectangles in logical pixels)
    // only those parts of the surface are drawn again and the rest keeps its pixels;
    // none (an empty list) draws nothing (lists with scene effects are drawn whole).
    // `frontStill` says the scene and interface layers are the same as the last
    // frame's: they are then drawn once into a target of their own and laid over
    // each new picture of the world in one pass (see FrontCache). `uiStill` says
    // the same of the interface layer alone: over a scene with effects (which
    // changes every frame) it is then laid from that cache too.
    void Draw(const RenderList& list, Vector2 logicalSize, const Surface& surface,
              const std::vector<Rect>* parts = nullptr, bool frontStill = false, bool uiStill = false);
    // Moves the preparing of sheets on by one step (asks the art library which
    // sheets to prepare, takes a finished painting, uploads one band of rows).
    // Called once a frame whether or not the frame is drawn; changes no picture.
    void Prepare();
    // With deferring on, a world draw whose sheet is still being painted ahead on a
    // worker is left out of the frame instead of waiting for it (a tank picture
    // under the loading screen would hold that frame for its whole painting);
    // deferredLastDraw() then says the frame should be drawn again. The interface
    // always waits for its sheets, and screenshots draw with deferring off.
    void SetDeferPainting(bool on) { deferPainting_ = on; }
    bool deferredLastDraw() const { return deferred_; }
    // With late scenes on, a moving scene with effects (the home screen's distorted
    // tank) is shown one frame late: a frame first puts the last frame's scene
    // through the effects and lays the interface over it, and only then draws its
    // own scene into a second target. The window's picture is then on its way to
    // the screen while the scene is sent, and the effects never wait for the scene
    // drawn just before them. A frame whose scene did not move, or whose effects or
    // size changed, is drawn in order. sceneLate() says the last draw showed the
    // scene before the list's: the window should draw again even if nothing changes.
    void SetLateScenes(bool on) { lateScenes_ = on; }
    bool sceneLate() const { return lateShown_; }
    // Sheets uploaded so far (the benchmark and tests read it).
    int uploadedSheets() const { return static_cast<int>(sheets_.size()); }
    // Whether sheets named for preparing are still being painted or uploaded.
    bool preparing() const { return !uploads_.empty(); }

    ImageEffects& effects() { return effects_; }
    TextRenderer& text() { return text_; }
    WorldRenderer& world() { return world_; }
    // Number of draw calls in the last Draw (the benchmark reports it), the world's included.
    int drawCalls() const { return drawCalls_ + (worldDrawn_ ? world_.drawCalls() : 0); }
    // The storage this renderer has asked the driver for: textures (sheets with
    // their levels, run-time textures, render targets, glyph pages) and vertex and
    // index buffers. The driver's own copies and the window's buffers are its share.
    struct MemoryUse {
        size_t textureBytes = 0;
        size_t bufferBytes = 0;
    };
    MemoryUse memoryUse() const;

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    // A sheet is kept as one or more textures, each a band of whole sprite rows
    // (`top` is its first row in the sheet), so that no texture's storage is large.
    struct Texture {
        GLuint id = 0;
        int width = 0, height = 0;
        int top = 0;
        size_t bytes = 0;  // of its storage, every level
    };
    using SheetTextures = std::vector<Texture>;

    // Draws the commands from `first` on.
    void DrawLayer(const std::vector<DrawCommand>& commands, size_t first = 0);
    void DrawWorld(const WorldLayer& layer);
    void DrawSpriteQuad(const DrawCommand& cmd);
    void Emit(GLuint texture, const Vector2 (&p)[4], const Vector2 (&t)[4], Color color);
    void Flush();
    void ApplyClip();
    // The texture holding `sprite` of the sheet at `path` (null when the sheet has no pixels).
    const Texture* SheetTexture(const std::string& path, const art::SpriteRect& sprite);
    const SheetTextures* Sheet(const std::string& path);
    // Whether the sheet is named for preparing and its painting has not finished.
    bool StillPainting(const std::string& path) const;
    bool deferPainting_ = false, deferred_ = false;
    bool lateScenes_ = false, lateShown_ = false;
    // One band of a sheet with its mipmap levels (level 0 first), on its way to a texture.
    struct Band {
        std::vector<art::Pixels> levels;
        Texture texture;
        int level = 0;           // level whose rows are being uploaded
        int rowsUploaded = 0;    // of that level
        bool allocated = false;  // that level's storage exists
        bool storage = false;    // storage for all levels was made at once
    };
    // A sheet painted (cut into bands, with their mipmap levels) on a worker
    // thread, then uploaded a few rows a frame.
    struct Upload {
        std::string path;
        std::future<std::vector<Band>> painting;  // not valid until its painting starts
        std::vector<Band> bands;
        size_t band = 0;  // being uploaded
        bool painted = false;
    };
    // Moves the sheet at the front of uploads_ on by one step of at most `bytes` of
    // rows (all of it when `wait`, waiting for its painting); true once it is
    // complete and in sheets_.
    bool StepUpload(size_t bytes, bool wait);
    // Starts the paintings of sheets waiting in uploads_, a few at once.
    void StartPaintings();
    // One step of a band's upload (all of it when `wait`); true once it is complete.
    static bool StepBand(Band& band, size_t bytes, bool wait);
    // Draws once, into a pixel, in each state and with each kind of texture the game's
    // draws and screen effects meet, so that a driver which compiles shaders on first
    // use does so before the first frame.
    void WarmUp();
    // The image effects' run-time textures are the renderer's.
    void SetEffectTextureSource();

    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
    size_t vboBytes_ = 0;          // of the batch's vertex buffer storage
    size_t indexBufferBytes_ = 0;  // of ibo_
    GLint screenUniform_ = -1;
    ImageEffects effects_;
    TextRenderer text_;
    WorldRenderer world_;
    RenderTarget sceneTarget_;
    // The scene drawn while the last one is shown (late scenes); the two swap.
    RenderTarget nextSceneTarget_;
    DepthBuffer sceneDepth_;  // the two scene targets
    // The size of the scene sceneTarget_ holds whole (0: none).
    int heldSceneWidth_ = 0, heldSceneHeight_ = 0;
    int windowViewWidth_ = 0, windowViewHeight_ = 0;  // of the last frame drawn in the window
    std::map<std::string, SheetTextures> sheets_;
    // Sheets being painted ahead, uploaded in this order (the front one first).
    std::deque<std::unique_ptr<Upload>> uploads_;
    std::set<std::string> prepareAsked_;
    long prepareCalls_ = 0;
    // The scene's last image through its effects, reused while the scene, its
    // effects and the surface stay the same (a dialog's blurred background).
    struct SceneCache {
        bool keyed = false;  // the layers, effects and size below are those of the last frame
        bool valid = false;  // `texture` holds their processed image
        WorldLayer world;
        std::vector<DrawCommand> scene;
        std::vector<ImageEffect> effects;
        Color clearColor;
        int width = 0, height = 0;
        GLuint texture = 0;
    };
    SceneCache sceneCache_;
    // The scene and interface layers held still over a moving world (the tank
    // behind a resting table or the home screen's bars): drawn into `frontTarget_`,
    // cleared to transparent, and laid over the world within `bounds` (where its
    // commands draw); the world is drawn only where the front lets it be seen. Premultiplied "over" blending composes,
    // so the picture is the one the layers drawn in turn would give. Kept while the layers, the run-time textures they
    // show and the surface's size stay the same.
    struct FrontCache {
        bool valid = false;
        std::vector<DrawCommand> scene, ui;
        std::vector<std::pair<int, int>> runtimeVersions;  // (Texture2D id, version) shown
        std::vector<Rect> bounds;
        // Where the world can be seen through it (outside its fully opaque tiles);
        // read back only when asked for, as laying the interface over a processed
        // scene does not need it.
        std::vector<Rect> open;
        bool openKnown = false;
        int width = 0, height = 0;
    };
    // Makes the cache hold these layers (and know its open parts, where asked);
    // false when no target can be made.
    bool PrepareFront(const std::vector<DrawCommand>& scene, const std::vector<DrawCommand>& ui, bool withOpen = true);
    // Draws the layers into the cache's target afresh (its open parts not yet known).
    bool PaintFront(const std::vector<DrawCommand>& scene, const std::vector<DrawCommand>& ui);
    void CompositeFront();
    // Where the world shows through the front target (w by h pixels).
    std::vector<Rect> OpenParts(int w, int h);
    std::vector<std::uint8_t> openRows_;  // OpenParts' read-back band
    FrontCache front_;
    RenderTarget frontTarget_;
    std::set<std::string> reported_;

    // State of the Draw in progress.
    std::vector<Vertex> vertices_;
    GLuint batchTexture_ = 0;
    Vector2 logical_{};
    Surface surface_{};
    float pixelsPerUnit_ = 1;
    std::vector<Rect> clips_;
    const Rect* part_ = nullptr;  // the part of the surface being drawn again (null: all)
    int drawCalls_ = 0;
    bool worldDrawn_ = false;  // in the last Draw

    // Run-time textures (Texture2D), uploaded on first use and after a change,
    // dropped once their texture is gone.
    struct RuntimeUpload {
        Texture texture;
        int version = -1;
    };
    // Binds the run-time mask texture of the shaded command ("_MaskTex") to `uMask`.
    void BindMaskTexture(GLuint program);
    const Texture* RuntimeTexture(int id);
    void DropDeadRuntimeTextures();
    std::map<int, RuntimeUpload> runtime_;

    // Masks: sprite-shaped ones in the stencil buffer (one level a nested mask),
    // or, where the surface has no stencil, the clip around the shape.
    void PushMask(const DrawCommand& cmd);
    void PopMask(const DrawCommand& cmd);
    bool StencilReady();
    int stencilDepth_ = 0;
    bool stencilChecked_ = false, stencilOk_ = false;
    std::vector<bool> maskInStencil_;
    GLuint stencilBuffer_ = 0;
    int stencilWidth_ = 0, stencilHeight_ = 0;
    float alphaCut_ = -1;  // fragments at or below this alpha are discarded
    GLint alphaCutUniform_ = -1;

    // Interface shaders by name (UIMaterial), drawn one command at a time.
    struct ShaderProgram {
        GLuint program = 0;
        GLint screen = -1, tex = -1, alphaCut = -1, local = -1;
    };
    void DrawShaded(const DrawCommand& cmd);
    const ShaderProgram* InterfaceShader(const std::string& name);
    std::map<std::string, ShaderProgram> shaders_;
    const DrawCommand* shading_ = nullptr;  // the command being drawn with its shader
    Vector4 shadingLocal_{1, 0, 1, 0};      // texture coordinates to the quad's own 0..1
};

}  // namespace engine::gl

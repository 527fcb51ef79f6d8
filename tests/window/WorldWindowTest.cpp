// The world layer in a real window: a lit mesh and a sprite drawn through the
// tank camera against the depth buffer, over the felt and under the interface; and
// the tank's light drawn in the backdrop's own pass.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include <glm/gtc/matrix_transform.hpp>

#include "app/art/EffectArt.h"
#include "app/art/GameArt.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderModel.h"
#include "tests/window/Screenshot.h"

using namespace engine;

namespace {

// A cube of side 2 with a face normal per side, counter-clockwise seen from outside.
std::shared_ptr<Mesh> Cube(Color color) {
    auto m = std::make_shared<Mesh>();
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (Vector3 n : normals) {
        Vector3 v = n.y != 0 ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
        Vector3 u = Vector3::Cross(v, -n);  // right, seen from outside (y up, looking along -n)
        auto base = static_cast<std::uint32_t>(m->vertices.size());
        for (Vector2 c : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}})
            m->vertices.push_back({n + u * c.x + v * c.y, n, {c.x * 0.5f + 0.5f, c.y * 0.5f + 0.5f}, color});
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) m->indices.push_back(base + k);
    }
    return m;
}

std::uint32_t ReadPixel(const std::string& path, int x, int y) {
    cairo_surface_t* img = cairo_image_surface_create_from_png(path.c_str());
    std::uint32_t p = 0;
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
        const int h = cairo_image_surface_get_height(img), stride = cairo_image_surface_get_stride(img);
        const unsigned char* data = cairo_image_surface_get_data(img);
        p = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(h - 1 - y) * stride)[x] & 0xFFFFFF;
    }
    cairo_surface_destroy(img);
    return p;
}

int R(std::uint32_t p) { return static_cast<int>((p >> 16) & 255); }
int G(std::uint32_t p) { return static_cast<int>((p >> 8) & 255); }
int B(std::uint32_t p) { return static_cast<int>(p & 255); }

}  // namespace

TEST(WorldWindow, MeshAndSpriteDrawWithDepthOverTheFeltUnderTheInterface) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    options.fixedStep = true;
    options.vsync = false;
    options.windowWidth = 270;
    options.windowHeight = 480;
    SdlBackend backend(options);
    ASSERT_TRUE(backend.Init(BackendConfig{}));
    const auto dir = std::filesystem::temp_directory_path() / ("marlune_world_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetPixelSize({1080, 1920});
    // A red cube turned to show three faces, a blue one behind it, and a sprite nearer than both.
    GameObject* red = GameObject::Create("Red");
    red->transform()->SetEulerAngles({25, 35, 0});
    red->AddComponent<MeshFilter>()->mesh = Cube({1, 1, 1, 1});
    red->AddComponent<MeshRenderer>()->material()->SetColor({0.9f, 0.1f, 0.1f, 1});
    GameObject* blue = GameObject::Create("Blue");
    blue->transform()->SetPosition({1.5f, 1.5f, 4});
    blue->AddComponent<MeshFilter>()->mesh = Cube({0.1f, 0.2f, 1, 1});
    blue->AddComponent<MeshRenderer>();
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->transform()->SetPosition({-2.2f, -2.2f, -1});
    sprite->size = {1.5f, 1.5f};
    sprite->color = {1, 0.9f, 0.1f, 1};

    const Color felt{0.1f, 0.45f, 0.2f, 1};
    RenderSource::Set([&](RenderList& list) {
        list.Clear();
        list.clearColor = felt;
        WorldRenderModel::Build(list.world);
        // A card of the interface over the cube's right edge.
        DrawCommand card;
        card.corners[0] = {640, 760};
        card.corners[1] = {1000, 760};
        card.corners[2] = {1000, 1160};
        card.corners[3] = {640, 1160};
        list.ui.push_back(card);
    });
    backend.Render();
    const std::string path = (dir / "world.png").string();
    ASSERT_TRUE(backend.Screenshot(path));

    auto screen = [&](Vector3 world) { return cam->WorldToScreenPoint(world); };
    // The cube's centre is red, lit but not burnt out.
    std::uint32_t centre = ReadPixel(path, 540, 960);
    EXPECT_GT(R(centre), 100);
    EXPECT_LT(G(centre), 60);
    EXPECT_LT(B(centre), 60);
    // The blue cube shows beside the red one, and not through it.
    Vector3 blueCorner = screen({2.3f, 2.3f, 3});
    std::uint32_t bluePx = ReadPixel(path, static_cast<int>(blueCorner.x), static_cast<int>(blueCorner.y));
    EXPECT_GT(B(bluePx), 100) << std::hex << bluePx;
    Vector3 overlap = screen({0.7f, 0.7f, -1});
    EXPECT_GT(R(ReadPixel(path, static_cast<int>(overlap.x), static_cast<int>(overlap.y))), 100);
    // The sprite in its own colour, unlit.
    Vector3 s = screen({-2.2f, -2.2f, -1});
    std::uint32_t spritePx = ReadPixel(path, static_cast<int>(s.x), static_cast<int>(s.y));
    EXPECT_GT(R(spritePx), 230);
    EXPECT_GT(G(spritePx), 210);
    EXPECT_LT(B(spritePx), 50);
    // The felt around them, and the interface's card over the cube.
    std::uint32_t around = ReadPixel(path, 60, 1800);
    EXPECT_NEAR(G(around), 115, 3);
    EXPECT_EQ(ReadPixel(path, 900, 960), 0xFFFFFFu);

    // Each mesh went up once; it goes up again only for a new revision.
    const gl::WorldRenderer& world = backend.renderer().world();
    const long uploads = world.uploads();
    EXPECT_EQ(uploads, 2);
    red->transform()->SetPosition({0.1f, 0, 0});
    backend.Render();
    EXPECT_EQ(world.uploads(), uploads);
    red->GetComponent<MeshFilter>()->mesh->MarkChanged();
    backend.Render();
    EXPECT_EQ(world.uploads(), uploads + 1);

    // A bend sends the vertices alone, into the storage the mesh has: the picture
    // follows them. New triangles go up with them.
    const std::string bent = (dir / "bent.png").string();
    const Vector3 side = screen({-0.6f, 0.4f, -1});
    const int sx = static_cast<int>(side.x), sy = static_cast<int>(side.y);
    EXPECT_GT(R(ReadPixel(path, sx, sy)), 100) << "the cube's left side";
    const std::shared_ptr<Mesh> mesh = red->GetComponent<MeshFilter>()->mesh;
    for (MeshVertex& v : mesh->vertices) v.position = v.position * 0.3f;
    mesh->MarkVerticesChanged();
    backend.Render();
    ASSERT_TRUE(backend.Screenshot(bent));
    EXPECT_EQ(world.uploads(), uploads + 2);
    EXPECT_GT(R(ReadPixel(bent, 540, 960)), 100) << "the shrunk cube's centre";
    EXPECT_NEAR(G(ReadPixel(bent, sx, sy)), 115, 3) << "the cube still drawn at its old size";
    mesh->indices.resize(mesh->indices.size() / 2);  // half the faces
    mesh->MarkChanged();
    backend.Render();
    EXPECT_EQ(world.uploads(), uploads + 3);
    mesh->indices.clear();  // none
    mesh->MarkChanged();
    backend.Render();
    ASSERT_TRUE(backend.Screenshot(bent));
    EXPECT_LT(R(ReadPixel(bent, 540, 960)), 100) << "the old triangles drawn";

    RenderSource::Set(nullptr);
    World::Get().Clear();
    backend.Shutdown();
    std::filesystem::remove_all(dir);
}

// The tank's light on its picture (an additive quad lying just in front of the
// backdrop, a fish in front of both) is drawn in the backdrop's own pass: the picture
// is the one the two passes give, along the cuts round the light too. A light the
// backdrop cannot hold (reaching past its edge) keeps its own pass.
TEST(WorldWindow, ALightOnTheBackdropDrawnInTheBackdropsPassGivesThePictureOfItsOwnPass) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SolitaireMarlune::art::RegisterGameArt();
    WindowOptions options;
    options.fixedStep = true;
    options.vsync = false;
    options.windowWidth = 270;
    options.windowHeight = 480;
    auto backend = std::make_unique<SdlBackend>(options);
    ASSERT_TRUE(backend->Init(BackendConfig{}));
    constexpr int kW = 270, kH = 480;
    engine::gl::RenderTarget target;
    ASSERT_TRUE(target.Ensure(kW, kH, true));
    const engine::gl::Surface surface{target.fbo, kW, kH, 0, 0, kW, kH};
    engine::gl::Renderer& renderer = backend->renderer();
    bool together = false;
    auto picture = [&](const RenderList& l, bool overlays) {
        renderer.world().SetOverlays(overlays);
        renderer.Draw(l, {kW, kH}, surface);
        together = renderer.world().overlayDrawn();
        renderer.world().SetOverlays(true);
        return windowtest::ReadBack(target.fbo, 0, 0, kW, kH);
    };
    // A perspective camera at the origin looking down -z.
    auto flat = [](float x0, float y0, float x1, float y1, float z, engine::WorldBlend blend) {
        engine::WorldDraw d;
        engine::WorldQuad q;
        q.corners[0] = {x0, y0, z};
        q.corners[1] = {x1, y0, z};
        q.corners[2] = {x1, y1, z};
        q.corners[3] = {x0, y1, z};
        d.quads.push_back(q);
        d.blend = blend;
        d.lit = false;
        d.distance = -z;
        return d;
    };
    engine::RenderList list;
    list.world.camera = true;
    list.world.viewProjection = glm::perspective(glm::radians(44.4f), static_cast<float>(kW) / kH, 0.3f, 100.0f);
    engine::WorldDraw back = flat(-2.4f, -4.2f, 2.4f, 4.2f, -10, engine::WorldBlend::Opaque);
    back.texture = {"SceneTexture/scene1", "scene1"};
    back.zTest = back.zWrite = false;
    engine::WorldDraw fish = flat(-0.6f, 0.2f, 0.4f, 0.9f, -5, engine::WorldBlend::Opaque);
    fish.color = Color(0.9f, 0.5f, 0.1f, 1);
    engine::WorldDraw light = flat(-1.8f, 0.3f, 2.0f, 3.9f, -9.98f, engine::WorldBlend::Additive);
    light.texture = SolitaireMarlune::art::CausticFrames()[3];
    light.color = Color(1, 1, 1, 0.55f);
    light.zWrite = false;
    list.world.draws = {back, fish, light};

    const auto apart = picture(list, false);
    EXPECT_FALSE(together);
    const auto one = picture(list, true);
    EXPECT_TRUE(together) << "the light took a pass of its own";
    EXPECT_LE(windowtest::Farthest(one, apart), 1);
    engine::RenderList dark = list;
    dark.world.draws.pop_back();
    EXPECT_GT(windowtest::Farthest(picture(dark, true), one), 40) << "no light drawn";

    list.world.draws.back() = flat(-2.4f, 2.0f, 2.4f, 5.0f, -9.98f, engine::WorldBlend::Additive);
    list.world.draws.back().texture = light.texture;
    list.world.draws.back().zWrite = false;
    const auto past = picture(list, true);
    EXPECT_FALSE(together);
    EXPECT_EQ(windowtest::Farthest(past, picture(list, false)), 0);
    target.Release();
    backend->Shutdown();
}

// Interface drawing that needs more than the sprite batch: sprite-shaped masks
// in the stencil, run-time textures, and the shine shader of interface materials.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/art/GameArt.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/RenderSource.h"
#include "engine/render/Texture2D.h"
#include "tests/window/Screenshot.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::RenderList;
using windowtest::Quad;
using windowtest::Shot;

class MaskWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SolitaireMarlune::art::RegisterGameArt();
        engine::WindowOptions options;
        options.fixedStep = true;
        options.vsync = false;
        options.windowWidth = 270;
        options.windowHeight = 480;
        backend = std::make_unique<engine::SdlBackend>(options);
        ASSERT_TRUE(backend->Init(engine::BackendConfig{}));
        path = std::filesystem::temp_directory_path() / ("marlune_mask_" + std::to_string(getpid()) + ".png");
    }
    void TearDown() override {
        engine::RenderSource::Set(nullptr);
        if (backend) backend->Shutdown();
        std::filesystem::remove(path);
    }
    Shot Draw(const RenderList& list) {
        engine::RenderSource::Set([list](RenderList& out) { out = list; });
        backend->Render();
        EXPECT_TRUE(backend->Screenshot(path.string()));
        return windowtest::LoadShot(path.string());
    }
    std::unique_ptr<engine::SdlBackend> backend;
    std::filesystem::path path;
};

}  // namespace

TEST_F(MaskWindowTest, ASpriteMaskCutsWhatFollowsToItsShapeUntilItsPop) {
    RenderList list;
    list.clearColor = Color(0, 0, 0, 1);
    // The round coin icon as the mask over a red square of its size.
    DrawCommand shape = Quad(100, 100, 400, 400, Color::White());
    shape.sprite = {"UI_New/UIStore", "coin"};
    shape.type = DrawCommand::Type::PushMask;
    list.ui.push_back(shape);
    list.ui.push_back(Quad(100, 100, 400, 400, Color(1, 0, 0, 1)));
    shape.type = DrawCommand::Type::PopMask;
    list.ui.push_back(shape);
    list.ui.push_back(Quad(600, 100, 100, 100, Color(0, 1, 0, 1)));  // after the pop: whole
    Shot s = Draw(list);
    ASSERT_EQ(s.width, 1080);
    EXPECT_EQ(s.At(300, 300), 0xFF0000u);
    EXPECT_EQ(s.At(105, 105), 0x000000u) << "the square's corner shows outside the round mask";
    EXPECT_EQ(s.At(495, 495), 0x000000u);
    EXPECT_EQ(s.At(650, 150), 0x00FF00u);
}

TEST_F(MaskWindowTest, RunTimeTexturesAndTheShineShaderDraw) {
    // Red on top, blue below.
    engine::Texture2D tex(1, 2);
    tex.SetPixels(1, 2, {0xFFFF0000u, 0xFF0000FFu});
    RenderList list;
    list.clearColor = Color(0, 0, 0, 1);
    DrawCommand photo = Quad(100, 100, 200, 400, Color::White());
    photo.texture = tex.id();
    list.ui.push_back(photo);
    // A grey bar with the band of light at its middle.
    DrawCommand bar = Quad(400, 100, 600, 200, Color(0.4f, 0.4f, 0.4f, 1));
    bar.shader = "UI/ShineMask";
    bar.shaderParams = {
        {"_ScaleOffset", {1, 1, 0, 0}}, {"_ShineColor", {1, 1, 1, 1}}, {"_ShineWidth", {0.1f, 0, 0, 0}}};
    list.ui.push_back(bar);
    Shot s = Draw(list);
    EXPECT_EQ(s.At(200, 450), 0xFF0000u);
    EXPECT_EQ(s.At(200, 150), 0x0000FFu);
    const int grey = static_cast<int>((s.At(420, 200) >> 16) & 0xFF);
    const int lit = static_cast<int>((s.At(700, 200) >> 16) & 0xFF);
    EXPECT_NEAR(grey, 102, 2);
    EXPECT_GT(lit, 200);
    // The same list with the texture's pixels changed draws the new ones.
    tex.SetPixels(1, 2, {0xFF00FF00u, 0xFF00FF00u});
    s = Draw(list);
    EXPECT_EQ(s.At(200, 450), 0x00FF00u);
}

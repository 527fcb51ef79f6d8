// The screen effects drawn by the window backend: the tank with caustics and a
// tap ripple, the blur behind a window, and a half-scratched cover. With
// MARLUNE_SHOT_DIR set the screenshots are kept there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/art/EffectArt.h"
#include "app/art/GameArt.h"
#include "effects/AddRipper.h"
#include "effects/DistortPostEffect.h"
#include "effects/PostGaussianBlur.h"
#include "effects/RipperPostEffect.h"
#include "effects/ScreenClearPostEffect.h"
#include "engine/backend/gl/GlRenderer.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModel.h"
#include "engine/render/RenderSource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIMaterial.h"
#include "framework/GameController.h"
#include "tests/window/Screenshot.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::RenderList;
using windowtest::Quad;
using windowtest::Shot;

int Luma(std::uint32_t rgb) { return (((rgb >> 16) & 0xFF) * 3 + ((rgb >> 8) & 0xFF) * 6 + (rgb & 0xFF)) / 10; }

// How much neighbouring pixels differ along a row band: high for a sharp picture.
double Roughness(const Shot& s, int y0, int y1) {
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; y += 3)
        for (int x = 1; x < s.width; x += 2, ++n) sum += std::abs(Luma(s.At(x, y)) - Luma(s.At(x - 1, y)));
    return sum / std::max(n, 1);
}

int Changed(const Shot& a, const Shot& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) n += std::abs(Luma(a.At(x, y)) - Luma(b.At(x, y))) > 6;
    return n;
}

class ScreenEffectsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SolitaireMarlune::art::RegisterGameArt();
        engine::WindowOptions options;
        options.fixedStep = true;
        options.vsync = false;
        options.windowWidth = 540;
        options.windowHeight = 960;
        backend = std::make_unique<engine::SdlBackend>(options);
        ASSERT_TRUE(backend->Init(engine::BackendConfig{}));
        const char* keep = std::getenv("MARLUNE_SHOT_DIR");
        dir = keep ? std::filesystem::path(keep)
                   : std::filesystem::temp_directory_path() / ("marlune_fx_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        camera = engine::GameObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        engine::RenderSource::Set(nullptr);
        engine::World::Get().Clear();
        if (backend) backend->Shutdown();
        if (!std::getenv("MARLUNE_SHOT_DIR")) std::filesystem::remove_all(dir);
    }
    Shot Draw(const RenderList& list, const std::string& name) {
        engine::RenderSource::Set([list](RenderList& out) { out = list; });
        backend->Render();
        const std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(backend->Screenshot(path));
        return windowtest::LoadShot(path);
    }
    // The tank picture with one caustic frame laid over it as light.
    static RenderList Tank() {
        RenderList list;
        list.scene.push_back(Quad(0, 0, 1080, 1920, Color(1, 1, 1, 1), {"SceneTexture/scene1", "scene1"}));
        for (int y = 0; y < 1920; y += 540)
            for (int x = 0; x < 1080; x += 540)
                list.scene.push_back(Quad(static_cast<float>(x), static_cast<float>(y), 540, 540, Color(1, 1, 1, 0.55f),
                                          SolitaireMarlune::art::CausticFrames()[7]));
        return list;
    }
    // A tap ripple in the middle of the tank whose wave has spread for 0.6 s.
    void StartTapRipple() {
        GameController::Instance().fadeColorTex = SolitaireMarlune::art::MakeFadeColorTexture();
        auto* ripple = camera->AddComponent<RipperPostEffect>();
        ripple->startPos = {0.5f, 0.45f, 0, 0};
        ripple->Start();
        ripple->ToStart(1.3f);
        ripple->waveStartTime -= 0.6f;
    }
    // StartTapRipple's ring (radius about 0.25 of the height around the centre)
    // moved more than `atLeast` sampled pixels from `before` to `after`; the far
    // corners stayed calm.
    static void ExpectOnlyTheRingMoved(const Shot& before, const Shot& after, int atLeast) {
        EXPECT_GT(Changed(before, after, 140, 364, 940, 1364), atLeast);
        EXPECT_EQ(Changed(before, after, 0, 1800, 200, 1920), 0);
        EXPECT_EQ(Changed(before, after, 0, 0, 150, 150), 0);
    }
    // The chain the camera's enabled effects add this frame.
    static std::vector<engine::ImageEffect> Chain() {
        RenderList list;
        engine::RenderModel::Build(list);
        return list.sceneEffects;
    }

    std::unique_ptr<engine::SdlBackend> backend;
    std::filesystem::path dir;
    engine::GameObject* camera = nullptr;
};

TEST_F(ScreenEffectsWindowTest, TankWithCausticsAndATapRipple) {
    StartTapRipple();
    RenderList list = Tank();
    const Shot calm = Draw(list, "tank_caustics");
    list.sceneEffects = Chain();
    ASSERT_EQ(list.sceneEffects.size(), 1u);
    const Shot rippled = Draw(list, "tank_tap_ripple");
    ASSERT_EQ(rippled.width, 1080);
    ExpectOnlyTheRingMoved(calm, rippled, 2000);
    GameController::Instance().fadeColorTex.reset();
}

TEST_F(ScreenEffectsWindowTest, BlurBehindAWindow) {
    auto* blur = camera->AddComponent<PostGaussianBlur>();
    blur->BlurSize = 2.55f;
    RenderList list = Tank();
    list.ui.push_back(Quad(140, 660, 800, 600, Color(0.98f, 0.96f, 0.9f, 0.96f)));
    list.ui.push_back(Quad(140, 1180, 800, 80, Color(0.2f, 0.45f, 0.7f, 1)));
    const Shot sharp = Draw(list, "tank_sharp");
    list.sceneEffects = Chain();
    ASSERT_EQ(list.sceneEffects.size(), 1u);
    EXPECT_EQ(list.sceneEffects[0].targetHeight, 512);
    const Shot blurred = Draw(list, "blur_behind_window");
    EXPECT_LT(Roughness(blurred, 100, 600), Roughness(sharp, 100, 600) * 0.7);
    EXPECT_EQ(blurred.At(540, 1220), sharp.At(540, 1220));  // the window stays crisp
}

// Ripples before the blur are drawn at the blur's size, straight from the scene:
// the ring still moves the blurred picture where it runs and nowhere else.
TEST_F(ScreenEffectsWindowTest, ARippleUnderTheBlurMovesOnlyItsRing) {
    StartTapRipple();
    camera->AddComponent<PostGaussianBlur>()->BlurSize = 2.55f;
    RenderList list = Tank();
    const Shot sharp = Draw(list, "tank_sharp");
    const std::vector<engine::ImageEffect> chain = Chain();
    ASSERT_EQ(chain.size(), 2u);
    ASSERT_EQ(chain[0].name, "Ripples");
    list.sceneEffects = {chain[1]};
    const Shot blurred = Draw(list, "tank_blurred");
    list.sceneEffects = chain;
    const Shot both = Draw(list, "tank_ripple_blurred");
    EXPECT_LT(Roughness(both, 1500, 1900), Roughness(sharp, 1500, 1900) * 0.7) << "not blurred";
    ExpectOnlyTheRingMoved(blurred, both, 1000);
    GameController::Instance().fadeColorTex.reset();
}

// A chain of drag rings alone takes the shader without the taps' reads: its
// picture is the one the shader for every kind of ring draws (a window whose
// drag shader is switched off draws with that one).
TEST_F(ScreenEffectsWindowTest, DragRingsDrawAsTheShaderForEveryRingDraws) {
    std::vector<RipperDragPostEffect*> drags;
    for (int i = 0; i < 6; ++i) {
        RipperDragPostEffect* r = AddRipper::StartDrag(camera, drags, "RippleDrag", {300.0f + 90 * i, 700.0f + 80 * i});
        r->Start();
        r->waveStartTime -= 0.3f + 0.05f * static_cast<float>(i);
    }
    RenderList list = Tank();
    const Shot calm = Draw(list, "tank_before_drag");
    list.sceneEffects = Chain();
    ASSERT_EQ(list.sceneEffects.size(), 1u);
    ASSERT_EQ(list.sceneEffects[0].name, "Ripples");
    engine::ImageEffectSupport::MarkFailed("RipplesDrag", "the shader for every ring, to compare with");
    const Shot general = Draw(list, "tank_drag_rings_general");
    // A new window, with the drag shader on: a window keeps the programs it built.
    engine::ImageEffectSupport::Reset();
    backend->Shutdown();
    SetUp();
    const Shot dragged = Draw(list, "tank_drag_rings");
    EXPECT_GT(Changed(calm, dragged, 0, 0, 1080, 1920), 500);
    EXPECT_EQ(Changed(general, dragged, 0, 0, 1080, 1920), 0);
}

// The water's distortion moves the tank picture a little; noise at its middle
// value (no displacement) leaves it as it was.
TEST_F(ScreenEffectsWindowTest, TheWaterDistortionMovesThePictureAsItsNoiseSays) {
    auto* distort = camera->AddComponent<DistortPostEffect>();
    auto flat = std::make_shared<engine::Texture2D>(4, 4);
    flat->SetPixels(4, 4, std::vector<std::uint32_t>(16, 0xFF808080u));
    distort->NoiseTexture = flat;
    RenderList list = Tank();
    const Shot calm = Draw(list, "tank_calm");
    list.sceneEffects = Chain();
    ASSERT_EQ(list.sceneEffects.size(), 1u);
    ASSERT_EQ(list.sceneEffects[0].name, "Distort");
    const Shot still = Draw(list, "tank_flat_noise");
    EXPECT_EQ(Changed(calm, still, 0, 0, 1080, 1920), 0);

    distort->NoiseTexture = SolitaireMarlune::art::MakeNoiseTexture();
    list.sceneEffects = Chain();
    const Shot moved = Draw(list, "tank_distorted");
    EXPECT_GT(Changed(calm, moved, 0, 0, 1080, 1920), 2000);
    // Moved by at most the strength (1 % of the image): each row band keeps its brightness.
    for (int y = 0; y < 1920; y += 240) {
        double a = 0, b = 0;
        for (int x = 0; x < 1080; x += 4) {
            a += Luma(calm.At(x, y + 120));
            b += Luma(moved.At(x, y + 120));
        }
        EXPECT_NEAR(a / 270, b / 270, 6) << "row " << y + 120;
    }
}

TEST_F(ScreenEffectsWindowTest, ShaderThatDoesNotCompileLeavesThePictureAlone) {
    backend->renderer().effects().Register("Broken", [](engine::gl::EffectPasses& passes, const engine::ImageEffect&) {
        GLuint program = passes.Program("Broken", "#version 330 core\nthis is no shader\n");
        if (program) passes.Run(program, passes.Scratch(7, passes.currentWidth(), passes.currentHeight()));
    });
    RenderList list = Tank();
    const Shot plain = Draw(list, "tank_plain");
    list.sceneEffects.push_back(engine::ImageEffect("Broken"));
    const Shot broken = Draw(list, "tank_broken_effect");
    EXPECT_FALSE(engine::ImageEffectSupport::ShaderSupported("Broken"));
    EXPECT_EQ(Changed(plain, broken, 0, 0, 1080, 1920), 0);
    engine::ImageEffectSupport::Reset();
}

TEST_F(ScreenEffectsWindowTest, HalfScratchedCover) {
    engine::GameObject* go = engine::GameObject::Create("ScratchCover");
    auto* image = go->AddComponent<engine::RawImage>();
    image->texture = SolitaireMarlune::art::MakeScratchCover(540, 960);
    auto* cover = go->AddComponent<ScreenClearPostEffect>();
    cover->mTargetTexture = SolitaireMarlune::art::MakeScratchBrush();
    cover->Start();
    // A finger's zigzag over the left of the screen: about a quarter of the cover, so it stays.
    for (int row = 0; row < 9; ++row)
        for (int x = 40; x <= 440; x += 24) cover->ClearAt({static_cast<float>(x), 300.0f + row * 120.0f});
    EXPECT_GT(cover->mClearColorNum, 0);
    EXPECT_FALSE(go->IsDestroyed());

    RenderList list = Tank();
    DrawCommand q = Quad(0, 0, 1080, 1920, Color(1, 1, 1, 1));
    q.texture = image->texture->id();
    cover->mMat->ApplyTo(q);
    list.ui.push_back(q);
    const Shot s = Draw(list, "half_scratched_cover");
    const Shot tank = Draw(Tank(), "tank_under_cover");
    // Wiped: the tank shows; untouched: the silver cover.
    EXPECT_EQ(Changed(s, tank, 100, 420, 380, 1200), 0);
    EXPECT_GT(Changed(s, tank, 640, 400, 1000, 1500), 30000);
}

}  // namespace

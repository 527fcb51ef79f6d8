// The window backend drawing real frames through Mesa's software OpenGL and
// taking input from SDL's event queue.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/art/EffectArt.h"
#include "app/art/GameArt.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/RenderSource.h"
#include "tests/window/Screenshot.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::RenderList;
using engine::Vector2;
using windowtest::Channel;
using windowtest::Farthest;
using windowtest::Quad;
using windowtest::Shot;

// A mask lit round (0.3, 0.6) of the view and darkened elsewhere.
engine::ImageEffect Spotlight() {
    engine::ImageEffect mask("Mask");
    mask.params = {{"_Pos", {0.3f, 0.6f, 0, 0}}, {"_Size", {4, 0, 0, 0}}, {"_EdgeBlurLength", {0.1f, 0, 0, 0}}};
    return mask;
}

class WindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SolitaireMarlune::art::RegisterGameArt();
        ASSERT_NO_FATAL_FAILURE(Open());
        dir = std::filesystem::temp_directory_path() / ("marlune_window_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
    }
    // A new window (the last one shut), with a renderer of its own.
    void Open() {
        if (backend) backend->Shutdown();
        engine::WindowOptions options;
        options.fixedStep = true;
        options.vsync = false;
        options.windowWidth = 270;
        options.windowHeight = 600;  // taller than 9:16: bars above and below
        backend = std::make_unique<engine::SdlBackend>(options);
        ASSERT_TRUE(backend->Init(engine::BackendConfig{}));
    }
    void TearDown() override {
        engine::RenderSource::Set(nullptr);
        if (backend) backend->Shutdown();
        std::filesystem::remove_all(dir);
    }
    // Draws `list` as the frame's only content.
    Shot Draw(const RenderList& list) {
        engine::RenderSource::Set([list](RenderList& out) { out = list; });
        backend->Render();
        std::string path = (dir / "shot.png").string();
        EXPECT_TRUE(backend->Screenshot(path));
        return windowtest::LoadShot(path);
    }

    std::unique_ptr<engine::SdlBackend> backend;
    std::filesystem::path dir;
};

TEST_F(WindowBackendTest, DrawsQuadsTextAndClipsInListOrderAtTheLogicalSize) {
    RenderList list;
    list.clearColor = Color(0, 0, 1, 1);
    list.ui.push_back(Quad(100, 100, 200, 200, Color(1, 0, 0, 1)));
    list.ui.push_back(Quad(200, 200, 200, 200, Color(0, 1, 0, 0.5f)));  // half over the red one
    DrawCommand clip;
    clip.type = DrawCommand::Type::PushClip;
    clip.rect = {500, 500, 100, 100};
    list.ui.push_back(clip);
    list.ui.push_back(Quad(450, 450, 300, 300, Color(1, 1, 1, 1)));  // only its clipped part shows
    DrawCommand pop;
    pop.type = DrawCommand::Type::PopClip;
    list.ui.push_back(pop);
    DrawCommand text;
    text.type = DrawCommand::Type::Text;
    text.text = "Klondike 123";
    text.rect = {0, 1000, 1080, 200};
    text.fontSize = 96;
    text.color = Color(1, 1, 0, 1);
    list.ui.push_back(text);

    Shot s = Draw(list);
    ASSERT_EQ(s.width, 1080);
    ASSERT_EQ(s.height, 1920);
    EXPECT_EQ(s.At(150, 150), 0xFF0000u);
    EXPECT_EQ(s.At(10, 10), 0x0000FFu);
    std::uint32_t blend = s.At(250, 250);  // green at half alpha over red
    EXPECT_NEAR(Channel(blend, 16), 128, 2);
    EXPECT_NEAR(Channel(blend, 8), 128, 2);
    EXPECT_EQ(s.At(550, 550), 0xFFFFFFu);
    EXPECT_EQ(s.At(470, 470), 0x0000FFu);  // inside the quad, outside the clip
    int yellow = 0;
    for (int x = 0; x < 1080; ++x)
        for (int y = 1000; y < 1200; ++y)
            if (Channel(s.At(x, y), 16) > 200 && Channel(s.At(x, y), 0) < 60) ++yellow;
    EXPECT_GT(yellow, 2000) << "the text left too few glyph pixels";
}

TEST_F(WindowBackendTest, WhatAnOpaqueFullScreenQuadOrNoAlphaHidesIsLeftOut) {
    RenderList list;
    list.scene.push_back(Quad(0, 0, 1080, 1920, Color(1, 0, 0, 1)));
    list.ui.push_back(Quad(100, 100, 300, 300, Color(0, 0, 1, 1)));
    list.ui.push_back(Quad(-10, -10, 1100, 1940, Color(0, 1, 0, 1)));  // covers the screen
    list.ui.push_back(Quad(500, 500, 100, 100, Color(1, 1, 1, 1)));
    list.ui.push_back(Quad(0, 0, 1080, 1920, Color(1, 0, 1, 0)));  // no alpha: blends to nothing
    Shot s = Draw(list);
    EXPECT_EQ(s.At(150, 150), 0x00FF00u);
    EXPECT_EQ(s.At(10, 1900), 0x00FF00u);
    EXPECT_EQ(s.At(550, 550), 0xFFFFFFu);
    EXPECT_EQ(backend->renderer().drawCalls(), 1) << "the cover and the quad over it, one batch";

    // A cover seen through a clip hides nothing outside the clip: all is drawn.
    RenderList clipped = list;
    DrawCommand clip;
    clip.type = DrawCommand::Type::PushClip;
    clip.rect = {0, 0, 540, 1920};
    clipped.ui.insert(clipped.ui.begin() + 1, clip);
    Shot c = Draw(clipped);
    EXPECT_EQ(c.At(700, 150), 0xFF0000u);
    EXPECT_EQ(c.At(150, 150), 0x00FF00u);
}

TEST_F(WindowBackendTest, CountsTheTexturesAndBuffersItHolds) {
    const engine::gl::Renderer::MemoryUse before = backend->renderer().memoryUse();
    EXPECT_GT(before.bufferBytes, 0u);  // the sprite batch's index buffer
    RenderList list;
    DrawCommand felt = Quad(0, 0, 1080, 1920, Color::White());
    felt.sprite = {"UI_New/Game", "table_felt"};
    list.ui.push_back(felt);
    Draw(list);
    const engine::art::Sheet* sheet = engine::art::ArtLibrary::Get().FindSheet("UI_New/Game");
    ASSERT_NE(sheet, nullptr);
    const size_t level0 = static_cast<size_t>(sheet->width) * static_cast<size_t>(sheet->height) * 4;
    const size_t added = backend->renderer().memoryUse().textureBytes - before.textureBytes;
    EXPECT_GE(added, level0) << "the sheet's texture with its levels";
    EXPECT_LE(added, level0 * 3 / 2);

    // A sheet kept without smaller copies holds its painted size alone.
    const size_t withLevels = backend->renderer().memoryUse().textureBytes;
    list.ui.push_back(Quad(0, 0, 1080, 1080, Color::White(), SolitaireMarlune::art::CausticFrames()[0]));
    Draw(list);
    const engine::art::Sheet* caustics = engine::art::ArtLibrary::Get().FindSheet("Effects/Caustics");
    ASSERT_NE(caustics, nullptr);
    EXPECT_FALSE(caustics->mipmaps);
    EXPECT_EQ(backend->renderer().memoryUse().textureBytes - withLevels,
              static_cast<size_t>(caustics->width) * static_cast<size_t>(caustics->height) * 4);
}

TEST_F(WindowBackendTest, SpritesDrawUprightAndNineSlicesKeepTheirBorders) {
    RenderList list;
    list.clearColor = Color(0, 0, 0, 1);
    // Twice the sprite's size: the ace's index sits top-left, nothing mirrors it bottom-left.
    list.ui.push_back(Quad(100, 100, 564, 856, Color::White(), {"UI_New/Card_01", "card1_spade_1"}));
    // The window panel (200 px, 64 px borders, a 16 px clear margin) over a wide box,
    // once sliced and once stretched: stretching widens the clear margin fivefold.
    DrawCommand sliced = Quad(0, 1000, 1000, 300, Color::White(), {"UI/Common", "panel_window"});
    sliced.border = {64, 64, 64, 64};
    list.ui.push_back(sliced);
    list.ui.push_back(Quad(0, 1400, 1000, 300, Color::White(), {"UI/Common", "panel_window"}));
    Shot s = Draw(list);

    auto darkIn = [&](float x0, float y0, float w, float h) {
        int n = 0;
        for (float y = y0; y < y0 + h; y += 2)
            for (float x = x0; x < x0 + w; x += 2) n += Channel(s.At(x, y), 16) < 80 && Channel(s.At(x, y), 8) < 80;
        return n;
    };
    EXPECT_GT(darkIn(120, 100 + 856 * 0.8f, 140, 150), 200) << "no index at the top-left";
    EXPECT_EQ(darkIn(130, 160, 130, 120), 0) << "the card is drawn upside down";
    EXPECT_GT(Channel(s.At(40, 1150), 16), 200);  // sliced: the body starts 16 px in
    EXPECT_EQ(s.At(40, 1550), 0x000000u);         // stretched: still in the clear margin
    EXPECT_GT(Channel(s.At(500, 1150), 16), 200);
}

// The sheets a window prepares while the loading bar runs (painted on workers,
// uploaded a few rows a frame, large ones in several textures) draw exactly as
// the same sheets painted on first use: an odd-sized interface sheet, the felt
// stretched over the screen, and cards from the top and bottom of a theme sheet.
TEST_F(WindowBackendTest, PreparedSheetsDrawAsWhenPaintedOnFirstUse) {
    RenderList list;
    list.clearColor = Color(0, 0, 0, 1);
    list.ui.push_back(Quad(0, 0, 1080, 1920, Color::White(), {"UI_New/Game", "table_felt"}));
    list.ui.push_back(Quad(40, 1500, 188, 285, Color::White(), {"UI_New/Game", "slot_empty"}));
    list.ui.push_back(Quad(300, 1500, 100, 148, Color::White(), {"UI_New/Game", "card_shadow"}));
    list.ui.push_back(Quad(40, 900, 376, 570, Color::White(), {"UI_New/Card_01", "card1_spade_1"}));
    list.ui.push_back(Quad(500, 900, 188, 285, Color::White(), {"UI_New/Card_01", "card1_bg_superhard"}));
    list.ui.push_back(Quad(40, 100, 500, 300, Color::White(), {"UI/Common", "panel_window"}));
    const Shot firstUse = Draw(list);

    // A new window whose renderer prepares the game's sheets before anything draws them.
    ASSERT_NO_FATAL_FAILURE(Open());
    engine::gl::Renderer& renderer = backend->renderer();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (int call = 0; call < 4 || (renderer.preparing() && std::chrono::steady_clock::now() < end); ++call) {
        renderer.Prepare();
        if (renderer.preparing()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(renderer.preparing());
    ASSERT_GE(renderer.uploadedSheets(), 2);  // the interface sheets at least
    const int prepared = renderer.uploadedSheets();
    const Shot ahead = Draw(list);
    EXPECT_EQ(renderer.uploadedSheets(), prepared) << "a prepared sheet was painted again";

    ASSERT_EQ(ahead.px.size(), firstUse.px.size());
    long differing = 0;
    for (size_t i = 0; i < ahead.px.size(); ++i) differing += ahead.px[i] != firstUse.px[i];
    EXPECT_EQ(differing, 0);
    EXPECT_NE(ahead.At(900, 1800), 0x000000u) << "no felt";
    EXPECT_NE(ahead.At(134, 1640), ahead.At(900, 1800)) << "no pile mark";
}

// Sheets asked for are painted a few at once: one needed before its painting
// started is painted when it is drawn, and draws as on first use.
TEST_F(WindowBackendTest, ASheetAskedForButNotYetPaintedDrawsAsOnFirstUse) {
    RenderList list;
    list.clearColor = Color(0, 0, 0, 1);
    list.ui.push_back(Quad(0, 0, 1080, 1080, Color::White(), SolitaireMarlune::art::CausticFrames()[0]));
    const Shot firstUse = Draw(list);

    ASSERT_NO_FATAL_FAILURE(Open());
    for (int call = 0; call < 4; ++call) backend->renderer().Prepare();  // the sheets are asked for
    ASSERT_TRUE(backend->renderer().preparing());
    const Shot early = Draw(list);
    ASSERT_EQ(early.px.size(), firstUse.px.size());
    long differing = 0, lit = 0;
    for (size_t i = 0; i < early.px.size(); ++i) {
        differing += early.px[i] != firstUse.px[i];
        lit += (early.px[i] & 0xFFFFFFu) != 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(lit, 1000) << "no caustics";
}

TEST_F(WindowBackendTest, BlurSoftensTheSceneButNotTheUi) {
    RenderList list;
    list.clearColor = Color(0, 0, 0, 1);
    list.scene.push_back(Quad(0, 0, 540, 1920, Color(1, 1, 1, 1)));  // a hard edge at x = 540
    list.ui.push_back(Quad(0, 1500, 540, 100, Color(1, 0, 0, 1)));
    list.ui.push_back(Quad(540, 1500, 540, 100, Color(0, 0, 0, 1)));
    Shot sharp = Draw(list);
    EXPECT_EQ(sharp.At(530, 800), 0xFFFFFFu);
    EXPECT_EQ(sharp.At(550, 800), 0x000000u);

    list.sceneEffects.push_back({"GaussianBlur", 2.0f, 2});
    Shot blurred = Draw(list);
    int left = Channel(blurred.At(530, 800), 8), right = Channel(blurred.At(550, 800), 8);
    EXPECT_GT(left, right + 20);
    EXPECT_LT(left, 250);
    EXPECT_GT(right, 5);
    EXPECT_EQ(blurred.At(530, 1550), 0xFF0000u);  // the UI stays sharp
    EXPECT_EQ(blurred.At(550, 1550), 0x000000u);
}

TEST_F(WindowBackendTest, MouseIsOneTouchInLogicalPixelsAndKeysAndCloseMapToEvents) {
    backend->Render();
    std::vector<engine::InputEvent> events;
    backend->PollEvents(events);  // drop start-up window events
    auto push = [&](Uint32 type, Vector2 logical) {
        Vector2 w = backend->LogicalToWindow(logical);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(w.x);
            e.motion.y = static_cast<int>(w.y);
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(w.x);
            e.button.y = static_cast<int>(w.y);
        }
        SDL_PushEvent(&e);
    };
    push(SDL_MOUSEMOTION, {100, 100});  // no button held: not a touch
    push(SDL_MOUSEBUTTONDOWN, {540, 300});
    push(SDL_MOUSEMOTION, {600, 400});
    push(SDL_MOUSEBUTTONUP, {700, 500});
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    events.clear();
    backend->PollEvents(events);
    using T = engine::InputEvent::Type;
    std::vector<T> types;
    for (auto& e : events) types.push_back(e.type);
    ASSERT_EQ(types, (std::vector<T>{T::PointerDown, T::PointerMove, T::PointerUp, T::Back, T::Quit}));
    // One window point covers 1080 / 270 = 4 logical pixels.
    EXPECT_NEAR(events[0].position.x, 540, 4);
    EXPECT_NEAR(events[0].position.y, 300, 4);
    EXPECT_NEAR(events[2].position.x, 700, 4);
    EXPECT_NEAR(events[2].position.y, 500, 4);
}

// The blurred scene behind a dialog is kept between frames: it must follow every
// change of the scene and of its effects, while the UI over it is drawn afresh.
TEST_F(WindowBackendTest, ABlurredSceneIsKeptOnlyWhileTheSceneStaysTheSame) {
    engine::gl::RenderTarget target;
    ASSERT_TRUE(target.Ensure(1080, 1920));
    auto draw = [&](const RenderList& l) {
        backend->renderer().Draw(l, {1080, 1920}, engine::gl::Surface{target.fbo, 1080, 1920, 0, 0, 1080, 1920});
    };
    auto pixel = [&](int x, int y) {
        glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        std::uint32_t p = 0;
        glReadPixels(x, y, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &p);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return p & 0xFFFFFFu;
    };
    RenderList list;
    list.clearColor = Color(0, 0, 0, 1);
    list.scene.push_back(Quad(0, 0, 540, 1920, Color(1, 1, 1, 1)));
    list.sceneEffects.push_back({"GaussianBlur", 2.0f, 2});
    list.ui.push_back(Quad(0, 1500, 540, 100, Color(1, 0, 0, 1)));
    draw(list);
    const std::uint32_t edge = pixel(530, 800);
    EXPECT_EQ(pixel(100, 1550), 0xFF0000u);

    list.ui[0].color = Color(0, 1, 0, 1);  // only the UI changes
    draw(list);
    EXPECT_EQ(pixel(530, 800), edge);
    EXPECT_EQ(pixel(100, 1550), 0x00FF00u);

    list.scene[0].color = Color(0, 0, 1, 1);  // the scene changes
    draw(list);
    EXPECT_EQ(Channel(pixel(100, 800), 16), 0);
    EXPECT_GT(Channel(pixel(100, 800), 0), 200);

    list.scene[0].color = Color(1, 1, 1, 1);
    list.sceneEffects[0].strength = 6.0f;  // the effect changes
    draw(list);
    EXPECT_NE(pixel(530, 800), edge);
    list.sceneEffects[0].strength = 2.0f;
    draw(list);
    EXPECT_EQ(pixel(530, 800), edge);

    list.sceneEffects.clear();  // no effect: the plain scene
    draw(list);
    EXPECT_EQ(pixel(530, 800), 0xFFFFFFu);
    target.Release();
}

// A scene that changed since the last frame takes its last pixel-for-pixel effect
// straight onto the screen; held still, it is processed into a kept image and
// copied from there. Both give the same picture, inside a letterboxed view too, and
// so does an interface held still, laid over it from its own cache.
TEST_F(WindowBackendTest, AMaskedSceneDrawnStraightOntoTheScreenMatchesItsKeptImage) {
    engine::gl::RenderTarget target;
    ASSERT_TRUE(target.Ensure(1080, 1920));
    auto draw = [&](const RenderList& l, bool uiStill = false) {
        backend->renderer().Draw(l, {1080, 1720}, engine::gl::Surface{target.fbo, 1080, 1920, 0, 100, 1080, 1720},
                                 nullptr, false, uiStill);
        std::vector<std::uint32_t> px(1080u * 1920u);
        glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        glReadPixels(0, 0, 1080, 1920, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, px.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        for (std::uint32_t& p : px) p &= 0xFFFFFFu;
        return px;
    };
    RenderList list;
    list.clearColor = Color(0.2f, 0.4f, 0.6f, 1);
    list.scene.push_back(Quad(0, 0, 540, 1720, Color(1, 1, 1, 1)));
    list.sceneEffects.push_back(Spotlight());
    list.ui.push_back(Quad(0, 1500, 540, 100, Color(1, 0, 0, 1)));
    list.ui.push_back(Quad(600, 200, 300, 300, Color(0, 1, 0, 0.5f)));  // half see-through
    const auto straight = draw(list);                                   // new: drawn straight onto the screen
    const auto kept = draw(list);                                       // held still: through the kept image
    const auto again = draw(list);                                      // the kept image reused
    const auto laid = draw(list, true);                                 // and the interface laid from its cache
    auto at = [](const std::vector<std::uint32_t>& px, int x, int y) { return px[static_cast<size_t>(y) * 1080 + x]; };
    EXPECT_EQ(at(straight, 540, 50), 0x000000u) << "the bar below the view";
    EXPECT_EQ(at(straight, 100, 1650), 0xFF0000u) << "the interface";
    EXPECT_GT(Channel(at(straight, 324, 1132), 16), 200) << "the lit middle of the mask";
    EXPECT_LT(Channel(at(straight, 20, 130), 16), 60) << "darkened outside the mask";
    auto differing = [](const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        long n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += std::abs(Channel(a[i], 16) - Channel(b[i], 16)) > 1 ||
                 std::abs(Channel(a[i], 8) - Channel(b[i], 8)) > 1 || std::abs(Channel(a[i], 0) - Channel(b[i], 0)) > 1;
        return n;
    };
    EXPECT_EQ(differing(straight, kept), 0);
    EXPECT_EQ(kept, again);
    EXPECT_EQ(differing(kept, laid), 0);
    EXPECT_EQ(at(laid, 100, 1650), 0xFF0000u) << "the interface, from its cache";

    list.scene[0].color = Color(0, 0, 1, 1);  // the scene moves again: straight onto the screen
    const auto moved = draw(list);
    EXPECT_LT(Channel(at(moved, 324, 1132), 16), 10);
    EXPECT_GT(Channel(at(moved, 324, 1132), 0), 200);
    target.Release();
}

// A moving scene with effects is shown one frame late: a frame lays its interface
// over the last frame's scene, and the next one shows its own even when nothing
// changes then. A change of the effects is shown at once, and the second scene
// target goes with the effects.
TEST_F(WindowBackendTest, AMovingSceneWithEffectsIsShownOneFrameLateAndCaughtUp) {
    RenderList list;
    list.clearColor = Color(0, 0, 0, 1);
    list.scene.push_back(Quad(0, 0, 1080, 1920, Color(1, 0, 0, 1)));
    list.sceneEffects.push_back(Spotlight());
    list.ui.push_back(Quad(0, 1700, 1080, 100, Color(0, 1, 0, 1)));
    engine::RenderSource::Set([&list](RenderList& out) { out = list; });
    // The window's picture at a logical point: its 270 x 480 view sits 60 pixels up.
    auto window = [](double x, double y) {
        std::uint32_t p = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(static_cast<int>(x / 4), 60 + static_cast<int>(y / 4), 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     &p);
        return p & 0xFFFFFFu;
    };
    const double mx = 324, my = 1152, ux = 540, uy = 1750;  // the mask's lit middle; the interface
    std::vector<engine::InputEvent> events;
    backend->PollEvents(events);
    backend->Render();
    EXPECT_GT(Channel(window(mx, my), 16), 200) << "a new scene is shown at once";
    EXPECT_FALSE(backend->renderer().sceneLate());

    list.scene[0].color = Color(0, 0, 1, 1);
    list.ui[0].color = Color(1, 1, 1, 1);
    backend->Render();
    EXPECT_TRUE(backend->renderer().sceneLate());
    EXPECT_GT(Channel(window(mx, my), 16), 200) << "the last frame's scene";
    EXPECT_LT(Channel(window(mx, my), 0), 10);
    EXPECT_EQ(window(ux, uy), 0xFFFFFFu) << "under this frame's interface";
    const size_t lateBytes = backend->renderer().memoryUse().textureBytes;

    const long drawn = backend->framesDrawn();
    backend->Render();  // nothing changed: the scene catches up
    EXPECT_EQ(backend->framesDrawn(), drawn + 1);
    EXPECT_FALSE(backend->renderer().sceneLate());
    EXPECT_GT(Channel(window(mx, my), 0), 200);
    EXPECT_LT(Channel(window(mx, my), 16), 10);
    backend->Render();
    EXPECT_EQ(backend->framesDrawn(), drawn + 1) << "then it is not drawn again";

    list.scene[0].color = Color(0, 1, 0, 1);
    list.sceneEffects.push_back({"GaussianBlur", 1, 1});  // other effects: in order
    backend->Render();
    EXPECT_FALSE(backend->renderer().sceneLate());
    EXPECT_GT(Channel(window(mx, my), 8), 200);
    EXPECT_LT(Channel(window(mx, my), 0), 10);

    list.sceneEffects.clear();
    backend->Render();
    EXPECT_GE(lateBytes - backend->renderer().memoryUse().textureBytes, 270u * 480u * 4u)
        << "the second scene target is let go";
}

}  // namespace

TEST_F(WindowBackendTest, DrawsAFrameOnlyWhenItsPictureWouldChange) {
    RenderList list;
    list.ui.push_back(Quad(100, 100, 200, 200, Color(1, 0, 0, 1)));
    engine::RenderSource::Set([&list](RenderList& out) { out = list; });
    std::vector<engine::InputEvent> events;
    backend->PollEvents(events);  // start-up window events ask for a picture
    backend->Render();
    const long first = backend->framesDrawn();
    EXPECT_GE(first, 1);
    backend->Render();
    backend->Render();
    EXPECT_EQ(backend->framesDrawn(), first) << "an unchanged list was drawn again";

    list.ui[0].color.a = 0.5f;  // any field of any command counts
    backend->Render();
    EXPECT_EQ(backend->framesDrawn(), first + 1);
    list.sceneEffects.push_back({"GaussianBlur", 1, 1});
    backend->Render();
    EXPECT_EQ(backend->framesDrawn(), first + 2);
    backend->Render();
    EXPECT_EQ(backend->framesDrawn(), first + 2);

    // The picture behind an unchanged list changed: drawn once more.
    engine::RenderSource::RequestRedraw();
    backend->Render();
    backend->Render();
    EXPECT_EQ(backend->framesDrawn(), first + 3);

    // The window lost its picture (uncovered): drawn again.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    backend->PollEvents(events);
    backend->Render();
    EXPECT_EQ(backend->framesDrawn(), first + 4);

    // After skipped frames a screenshot still shows the list on screen (the half-red square).
    const std::string path = (dir / "same.png").string();
    ASSERT_TRUE(backend->Screenshot(path));
    EXPECT_GT(Channel(windowtest::LoadShot(path).At(150, 150), 16), 100);
}

// The calm rate: only quiet time with nothing but the world changing brings it;
// input, a running animation of the interface and a lost picture end it at once.
TEST(CalmPacingTest, QuietWorldOnlyFramesCalmAndActivityEndsTheCalm) {
    engine::CalmPacing pacing(2);
    pacing.Reset(10);
    double t = 10;
    auto frames = [&](double seconds, bool frontChanged) {
        for (double end = t + seconds; t < end; t += 0.05) pacing.Frame(frontChanged, false, t);
    };
    frames(1.9, false);
    EXPECT_FALSE(pacing.Calm(t)) << "calm before the quiet wait was over";
    frames(0.2, false);
    EXPECT_TRUE(pacing.Calm(t));

    // A lone interface change (a clock's label) keeps the calm; two in a row end it.
    pacing.Frame(true, false, t += 0.05);
    pacing.Frame(false, false, t += 0.05);
    EXPECT_TRUE(pacing.Calm(t));
    pacing.Frame(true, false, t += 0.05);
    pacing.Frame(true, false, t += 0.05);
    EXPECT_FALSE(pacing.Calm(t));
    frames(2.1, false);
    EXPECT_TRUE(pacing.Calm(t));

    // Input ends the calm at once, and so does a window that needs its picture again.
    pacing.Input(t);
    EXPECT_FALSE(pacing.Calm(t + 1));
    EXPECT_TRUE(pacing.Calm(t + 2));
    t += 2;
    pacing.Frame(false, true, t);
    EXPECT_FALSE(pacing.Calm(t + 1.9));
}

namespace {

// A flat world quad given in clip space, with its bounds in logical pixels (1080 by 1920).
engine::WorldDraw FlatWorldQuad(engine::ObjectId id, float x0, float y0, float x1, float y1, Color c,
                                engine::WorldBlend blend) {
    engine::WorldDraw d;
    d.renderer = id;
    engine::WorldQuad q;
    q.corners[0] = {x0, y0, 0.5f};
    q.corners[1] = {x1, y0, 0.5f};
    q.corners[2] = {x1, y1, 0.5f};
    q.corners[3] = {x0, y1, 0.5f};
    q.color = c;
    d.quads.push_back(q);
    d.blend = blend;
    d.lit = false;
    d.zWrite = blend == engine::WorldBlend::Opaque;
    d.screenRect = {(x0 + 1) * 540, (y0 + 1) * 960, (x1 - x0) * 540, (y1 - y0) * 960};
    return d;
}

}  // namespace

// A calm window draws again only where the tank moved: after several such frames
// its picture is the one a whole redraw of the same list gives.
TEST(CalmWindowTest, PartsDrawnAgainMakeTheWholePicture) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions options;
    options.fixedStep = true;
    options.vsync = false;
    options.windowWidth = 270;
    options.windowHeight = 480;
    options.calmAfterSeconds = 0;  // calm from the first frame
    engine::SdlBackend backend(options);
    ASSERT_TRUE(backend.Init(engine::BackendConfig{}));
    RenderList list;
    list.world.camera = true;
    list.world.draws.push_back(FlatWorldQuad(1, -1, -1, 1, 1, Color(0.1f, 0.3f, 0.6f, 1), engine::WorldBlend::Opaque));
    list.world.draws.push_back(
        FlatWorldQuad(2, -0.5f, -0.2f, -0.3f, 0.0f, Color(1, 0.4f, 0.2f, 0.8f), engine::WorldBlend::Alpha));
    list.ui.push_back(Quad(0, 0, 1080, 1920, Color(0.2f, 0.5f, 0.3f, 0.45f)));
    list.ui.push_back(Quad(300, 700, 200, 280, Color(0.97f, 0.97f, 0.95f, 1)));
    engine::RenderSource::Set([&list](RenderList& out) { out = list; });
    std::vector<engine::InputEvent> events;
    backend.PollEvents(events);
    auto picture = [] { return windowtest::ReadBack(0, 0, 0, 270, 480); };
    backend.Render();
    // The small fish swims across the card and the felt, a step a frame (the first
    // frame after the one above finds out whether the window keeps its picture).
    for (int step = 1; step <= 8; ++step) {
        engine::WorldDraw& fish = list.world.draws[1];
        fish = FlatWorldQuad(2, -0.5f + 0.1f * static_cast<float>(step), -0.2f, -0.3f + 0.1f * static_cast<float>(step),
                             0.0f, Color(1, 0.4f, 0.2f, 0.8f), engine::WorldBlend::Alpha);
        backend.Render();
    }
    if (!backend.drawsInParts()) GTEST_SKIP() << "this driver does not keep the picture between frames";
    const std::vector<std::uint32_t> parts = picture();
    engine::RenderSource::RequestRedraw();
    backend.Render();
    const std::vector<std::uint32_t> whole = picture();
    EXPECT_TRUE(parts == whole) << "the picture drawn in parts differs from the whole";
    engine::RenderSource::Set(nullptr);
    backend.Shutdown();
}

// A still front (the table over the tank) is drawn once and laid over each new
// picture of the world: the picture stays the one the layers drawn in turn give,
// under and around its opaque card and its translucent felt, and follows every change
// of the front.
TEST_F(WindowBackendTest, AStillFrontLaidOverTheMovingWorldGivesThePictureDrawnInTurn) {
    engine::gl::RenderTarget target;
    ASSERT_TRUE(target.Ensure(1080, 1920, true));
    const engine::gl::Surface surface{target.fbo, 1080, 1920, 0, 0, 1080, 1920};
    auto picture = [&](const RenderList& l, bool frontStill, const std::vector<engine::Rect>* parts = nullptr) {
        backend->renderer().Draw(l, {1080, 1920}, surface, parts, frontStill);
        return windowtest::ReadBack(target.fbo, 0, 0, 1080, 1920);
    };
    RenderList list;
    list.clearColor = Color(0.05f, 0.1f, 0.2f, 1);
    list.world.camera = true;
    list.world.draws.push_back(FlatWorldQuad(1, -1, -1, 1, 1, Color(0.1f, 0.3f, 0.6f, 1), engine::WorldBlend::Opaque));
    list.world.draws.push_back(
        FlatWorldQuad(2, -0.5f, -0.2f, -0.3f, 0.0f, Color(1, 0.4f, 0.2f, 0.8f), engine::WorldBlend::Alpha));
    list.scene.push_back(Quad(0, 1700, 1080, 220, Color(0.1f, 0.2f, 0.3f, 0.85f)));
    list.ui.push_back(Quad(0, 0, 1080, 1920, Color(0.2f, 0.5f, 0.3f, 0.45f)));   // the felt
    list.ui.push_back(Quad(300, 700, 200, 280, Color(0.97f, 0.97f, 0.95f, 1)));  // an opaque card
    DrawCommand text;
    text.type = DrawCommand::Type::Text;
    text.text = "Moves 12";
    text.rect = {600, 1750, 400, 120};
    text.fontSize = 64;
    list.ui.push_back(text);

    picture(list, true);  // makes the cache
    for (int step = 1; step <= 6; ++step) {
        // The fish swims under the card and out again.
        list.world.draws[1] =
            FlatWorldQuad(2, -0.5f + 0.1f * static_cast<float>(step), -0.2f, -0.3f + 0.1f * static_cast<float>(step),
                          0.0f, Color(1, 0.4f, 0.2f, 0.8f), engine::WorldBlend::Alpha);
        const auto cached = picture(list, true);
        const auto inTurn = picture(list, false);
        ASSERT_LE(Farthest(cached, inTurn), 2) << "step " << step;
    }
    // Drawn again in parts from the cache, the picture is the whole one too.
    const auto before = picture(list, false);
    list.world.draws[1].color = Color(0.2f, 1, 0.4f, 0.8f);
    const std::vector<engine::Rect> parts{list.world.draws[1].screenRect};
    const auto inParts = picture(list, true, &parts);
    const auto whole = picture(list, false);
    EXPECT_GT(Farthest(before, whole), 50) << "the fish did not change";
    EXPECT_LE(Farthest(inParts, whole), 2);

    // A change of the front is never taken from the cache.
    list.ui[1].color = Color(0.9f, 0.1f, 0.1f, 1);
    picture(list, false);
    EXPECT_LE(Farthest(picture(list, true), picture(list, false)), 2);
    list.ui.pop_back();
    EXPECT_LE(Farthest(picture(list, true), picture(list, false)), 2);
    target.Release();
}

// The first frame at a new window size draws its scene at the size it had (its new
// targets follow in the next frames), stretched over the window; that picture is not
// kept: the next frame of the same still scene is the one drawn at the new size.
TEST_F(WindowBackendTest, TheFirstFrameOfANewSizeStretchesTheFormerSceneAndKeepsNone) {
    engine::gl::Renderer& renderer = backend->renderer();
    const engine::gl::Surface small{0, 270, 600, 0, 60, 135, 240}, large{0, 270, 600, 0, 60, 270, 480};
    auto picture = [&](const RenderList& l, const engine::gl::Surface& surface) {
        renderer.Draw(l, {1080, 1920}, surface);
        return windowtest::ReadBack(0, 0, 60, 270, 480);
    };
    RenderList list;
    list.world.camera = true;
    list.world.draws.push_back(FlatWorldQuad(1, -1, -1, 1, 1, Color(0.1f, 0.3f, 0.6f, 1), engine::WorldBlend::Opaque));
    list.world.draws.push_back(
        FlatWorldQuad(2, -0.5f, -0.2f, 0.3f, 0.4f, Color(1, 0.4f, 0.2f, 0.8f), engine::WorldBlend::Alpha));
    list.sceneEffects.push_back(Spotlight());  // a still scene through an effect: its picture is kept
    picture(list, small);
    picture(list, small);
    const auto first = picture(list, large);
    const auto next = picture(list, large);
    RenderList other = list;
    other.clearColor = Color(0.3f, 0, 0, 1);
    picture(other, large);
    const auto whole = picture(list, large);
    EXPECT_LE(Farthest(next, whole), 1) << "the stretched picture of the former size was kept";
    double sum = 0;
    for (size_t i = 0; i < first.size(); ++i)
        for (int shift : {0, 8, 16}) sum += std::abs(Channel(first[i], shift) - Channel(whole[i], shift));
    EXPECT_LT(sum / (3.0 * static_cast<double>(first.size())), 4) << "the first frame is not the scene stretched";
}

TEST(JoinRectsTest, CoversEveryRectangleWithAtMostTheCountAsked) {
    using engine::Rect;
    const std::vector<Rect> rects{{0, 0, 100, 100},   {90, 0, 100, 100},    {500, 500, 10, 10},
                                  {800, 0, 50, 1920}, {0, 1800, 1080, 120}, {502, 502, 40, 40}};
    for (size_t most : {1u, 2u, 4u, 8u}) {
        const std::vector<Rect> joined = engine::JoinRects(rects, most);
        EXPECT_LE(joined.size(), most);
        for (const Rect& r : rects) {
            const bool covered = std::any_of(joined.begin(), joined.end(), [&](const Rect& j) {
                return j.xMin() <= r.xMin() && j.yMin() <= r.yMin() && j.xMax() >= r.xMax() && j.yMax() >= r.yMax();
            });
            EXPECT_TRUE(covered) << r.x << "," << r.y << " with " << most;
        }
    }
    // Overlapping ones are joined, far ones kept apart while the count allows.
    EXPECT_EQ(engine::JoinRects(rects, 8).size(), 4u);
    EXPECT_TRUE(engine::JoinRects({}, 4).empty());
}

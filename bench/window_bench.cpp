// Frames per second of the window backend at the 1080 × 1920 design size: a
// card table with all 52 cards and shadows under a full interface (bars,
// counters, buttons with icons, texts, a nine-slice dialog), with and without
// the scene blur. Under Xvfb or the offscreen driver this is Mesa's software
// OpenGL, a floor rather than a target.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "app/art/GameArt.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/RenderSource.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::RenderList;

// Builds one fixed list of draw commands for a card table and times how long the window backend
// takes to render it. Quad and Label make single commands, TableWithUi assembles them into a scene
// part and an interface part, and RenderFrames hands the list to the backend through RenderSource.
// The three benchmarks differ only in the two flags they pass: whether the scene is blurred and
// whether it changes between frames.
DrawCommand Quad(float x, float y, float w, float h, engine::SpriteRef sprite, Color c = Color::White()) {
    DrawCommand q;
    q.corners[0] = {x, y};
    q.corners[1] = {x + w, y};
    q.corners[2] = {x + w, y + h};
    q.corners[3] = {x, y + h};
    q.sprite = std::move(sprite);
    q.color = c;
    return q;
}

// A text command is placed by `rect` and sized by `fontSize`, where Quad fills in the four
// corners.
DrawCommand Label(const std::string& text, float x, float y, float w, float h, float size) {
    DrawCommand t;
    t.type = DrawCommand::Type::Text;
    t.text = text;
    t.rect = {x, y, w, h};
    t.fontSize = size;
    t.color = Color::White();
    return t;
}

RenderList TableWithUi(bool blur) {
    RenderList list;
    list.clearColor = Color(0.08f, 0.33f, 0.4f, 1);
    // Scene: a backdrop the blur works on.
    for (int i = 0; i < 12; ++i)
        list.scene.push_back(Quad(static_cast<float>(i * 90), static_cast<float>((i * 137) % 1500), 180, 180,
                                  {"UI/Common", "glow"}, Color(0.6f, 0.9f, 1, 0.6f)));
    // The effect is attached to the scene list only, so the interface commands are not part of
    // what is blurred.
    if (blur) list.sceneEffects.push_back({"GaussianBlur", 1.5f, 2});

    const char* suits[4] = {"spade", "heart", "club", "diamond"};
    const float cw = 141, ch = 214;  // cards at the table's size on a 1080-wide screen
    auto& ui = list.ui;
    ui.push_back(Quad(0, 1780, 1080, 140, {"UI/Common", "bar_top"}));
    for (int i = 0; i < 3; ++i) {
        DrawCommand chip = Quad(40 + i * 340.0f, 1810, 300, 80, {"UI/Common", "counter_bg"});
        // The border marks a nine-slice: 32 on each side leaves 236 of the 300 width and 16 of the
        // 80 height to stretch.
        chip.border = {32, 32, 32, 32};
        ui.push_back(chip);
        ui.push_back(Quad(30 + i * 340.0f, 1800, 100, 100,
                          {"UI/Common", i == 0   ? "icon_coin"
                                        : i == 1 ? "icon_key"
                                                 : "icon_star"}));
        ui.push_back(Label(std::to_string(12345 + i * 111), 130 + i * 340.0f, 1810, 200, 80, 44));
    }
    for (int pile = 0; pile < 7; ++pile)
        ui.push_back(Quad(12 + pile * 152.0f, 1100, cw, ch, {"UI/Common", "card_slot"}));
    int card = 0;
    for (int pile = 0; pile < 7; ++pile) {
        // The piles get 4, 5, 6, 6, 7, 8 and 9 cards, 45 in all. `card` counts on across piles, so
        // the remaining 7 are left for the loop after this one.
        for (int k = 0; k < pile + 1 + (pile < 3 ? 3 : 2) && card < 52; ++k, ++card) {
            float x = 12 + pile * 152.0f, y = 1100 - k * 48.0f;
            // Pushed just before its card so that the card covers it. It reaches 12 past both
            // sides, 16 past the y edge and 8 past the opposite one.
            ui.push_back(Quad(x - 12, y - 16, cw + 24, ch + 24, {"UI/Common", "card_shadow"}, Color(1, 1, 1, 0.6f)));
            // The first `pile` cards of a pile lie face down: pile 3 hides k 0 to 2 and shows 3 to
            // 5.
            bool faceUp = k >= pile;
            // 4 and 13 share no factor, so the 52 numbers give 52 different names. Card 5 becomes
            // card1_heart_6.
            std::string name =
                faceUp ? "card1_" + std::string(suits[card % 4]) + "_" + std::to_string(card % 13 + 1) : "card1_bg";
            ui.push_back(Quad(x, y, cw, ch, {"UI_New/Card_01", name}));
        }
    }
    for (; card < 52; ++card) ui.push_back(Quad(900, 1400, cw, ch, {"UI_New/Card_01", "card1_bg"}));
    const char* icons[5] = {"icon_settings", "icon_play", "icon_hint", "icon_undo", "icon_home"};
    for (int i = 0; i < 5; ++i) {
        ui.push_back(Quad(60 + i * 200.0f, 60, 160, 160, {"UI/Common", "btn_round_blue"}));
        ui.push_back(Quad(90 + i * 200.0f, 95, 100, 100, {"UI/Common", icons[i]}));
        ui.push_back(Label(std::string("Button ") + std::to_string(i + 1), 40 + i * 200.0f, 10, 200, 50, 30));
    }
    DrawCommand dialog = Quad(140, 500, 800, 500, {"UI/Common", "panel_window"});
    dialog.border = {64, 64, 64, 64};
    ui.push_back(dialog);
    DrawCommand ok = Quad(390, 540, 300, 120, {"UI/Common", "btn_green"});
    ok.border = {40, 44, 40, 36};
    ui.push_back(ok);
    ui.push_back(Label("Well played! You cleared the table in 3:41 with 112 moves.", 200, 700, 680, 250, 42));
    return list;
}

// `moving`: the scene changes every frame, so a blurred scene is blurred again
// each frame instead of reused.
void RenderFrames(benchmark::State& state, bool blur, bool moving = false) {
    // The last argument 0 keeps a driver already set in the environment. This has to come before
    // the backend is initialised.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SolitaireMarlune::art::RegisterGameArt();
    engine::WindowOptions options;
    options.vsync = false;
    // The list is the same from frame to frame unless `moving` is set, and the backend would
    // otherwise leave out frames equal to the last.
    options.drawEveryFrame = true;
    options.windowWidth = 1080;
    options.windowHeight = 1920;
    engine::SdlBackend backend(options);
    if (!backend.Init(engine::BackendConfig{})) {
        state.SkipWithError("no window");
        return;
    }
    RenderList list = TableWithUi(blur);
    // The callback refers to the local `list` and copies it for every frame, so changes made in
    // the loop reach the next Render and the copy counts in the frame time.
    engine::RenderSource::Set([&](RenderList& out) { out = list; });
    backend.Render();  // paints and uploads the sheets once
    glFinish();
    int frame = 0;
    for (auto _ : state) {
        // The corner's x alternates 1, 0, 1, 0, so each scene differs from the one before it.
        if (moving) list.scene[0].corners[0].x = static_cast<float>(++frame % 2);
        backend.Render();
        // Waits until the GL work is done, so that each iteration covers the drawing and not just
        // the issuing of commands.
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = backend.renderer().drawCalls();
    // The source still refers to the local `list`, so it is cleared before the function returns.
    engine::RenderSource::Set(nullptr);
    backend.Shutdown();
}

void BM_Frame52CardsFullUi(benchmark::State& state) { RenderFrames(state, false); }
void BM_Frame52CardsFullUiBlurredScene(benchmark::State& state) { RenderFrames(state, true); }
void BM_Frame52CardsFullUiBlurredMovingScene(benchmark::State& state) { RenderFrames(state, true, true); }

// Wall-clock time is used because drawing may run on threads or hardware that the calling thread's
// CPU time does not include; the fps rate follows it too.
BENCHMARK(BM_Frame52CardsFullUi)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame52CardsFullUiBlurredScene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame52CardsFullUiBlurredMovingScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

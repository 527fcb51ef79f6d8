/*
 * Runs the screen effects in a test harness and checks what they hand to the renderer or write
 * into their own textures. Typically a test starts a harness, adds a component to a camera or
 * another object, then steps frames or sends pointer events. Camera effects are read back from a
 * render list built on demand, in which an effect with nothing to draw is simply absent. The
 * scratch cover is judged by its mask pixels and its count, the ripples by their pools and timers.
 * Device level and effect support are static and outlive a harness, so destructors put them back.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "effects/AddRipper.h"
#include "effects/Caustics.h"
#include "effects/DistortPostEffect.h"
#include "effects/MaskPostEffect.h"
#include "effects/PostGaussianBlur.h"
#include "effects/ScreenClearPostEffect.h"
#include "effects/WaterCauticsPostEffect.h"
#include "data/records/DataStatistics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "framework/GameController.h"
#include "framework/ScheduleManager.h"
#include "framework/ui/UIManager.h"
#include "tests/engine/ui/UITestHarness.h"

using engine::Vector2;

namespace {

// Builds a fresh list on every call, so the result shows the effects as they stand now, without
// stepping a frame. An empty result means the image passes through unchanged.
std::vector<engine::ImageEffect> Chain() {
    engine::RenderList list;
    engine::RenderModel::Build(list);
    return list.sceneEffects;
}

engine::GameObject* MainCamera() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->AddComponent<engine::Camera>();
    return go;
}

// Restores effect support even when an ASSERT leaves the test early. Tests declare it before the
// harness, so it is destroyed after it and the reset comes last.
struct DeviceSupport {
    ~DeviceSupport() { engine::ImageEffectSupport::Reset(); }
};

}  // namespace

// The rate is screen height / 512, and both sides are divided by it and cut down to whole pixels.
// For 1440 x 3200 the rate is 6.25, so the width is 1440 / 6.25 = 230.4, giving 230. A screen
// lower than 512 is scaled up: 480 gives 0.9375 and a width of 682.67, cut to 682.
TEST(PostGaussianBlur, BuffersAreAbout512PixelsHigh) {
    struct Case {
        int w, h;
        float rate;
        int bw, bh;
    };
    const Case cases[] = {{1080, 2340, 4.5703125f, 236, 512},
                          {1080, 1920, 3.75f, 288, 512},
                          {720, 1280, 2.5f, 288, 512},
                          {1440, 3200, 6.25f, 230, 512},
                          {640, 480, 0.9375f, 682, 512}};
    for (const Case& c : cases) {
        uitest::Harness h(c.w, c.h);
        auto* blur = MainCamera()->AddComponent<PostGaussianBlur>();
        blur->BlurSize = 2.55f;
        EXPECT_FLOAT_EQ(blur->rate, c.rate) << c.w << "x" << c.h;
        const auto chain = Chain();
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].name, "GaussianBlur");
        EXPECT_EQ(chain[0].targetWidth, c.bw) << c.w << "x" << c.h;
        EXPECT_EQ(chain[0].targetHeight, c.bh) << c.w << "x" << c.h;
        EXPECT_EQ(chain[0].iterations, 2);
        EXPECT_FLOAT_EQ(chain[0].Param("_blurSize").x, 2.55f);
    }
}

// Size and enabled state act differently: size 0 only drops the pass from the chain and keeps the
// material, while disabling also frees it.
TEST(PostGaussianBlur, ZeroSizePassesThroughAndMaterialLivesWhileEnabled) {
    uitest::Harness h(1080, 2340);
    auto* blur = MainCamera()->AddComponent<PostGaussianBlur>();
    ASSERT_NE(blur->_material, nullptr);
    const engine::Material* first = blur->_material.get();
    blur->BlurSize = 0;
    EXPECT_TRUE(Chain().empty());
    blur->BlurSize = 1;
    EXPECT_EQ(Chain().size(), 1u);
    EXPECT_EQ(blur->_material.get(), first);  // made once, reused
    blur->SetEnabled(false);
    EXPECT_EQ(blur->_material, nullptr);
    EXPECT_TRUE(Chain().empty());
}

TEST(PostGaussianBlur, DeviceWithoutTheShaderSwitchesItOff) {
    DeviceSupport restore;
    uitest::Harness h;
    engine::GameObject* cam = MainCamera();
    // Two ways to lack the shader: first the device has no image effects at all, then it has them
    // but this one shader is marked as failed. The reset at the top keeps one case from leaking
    // into the next.
    for (bool deviceHasEffects : {false, true}) {
        engine::ImageEffectSupport::Reset();
        engine::ImageEffectSupport::SetSupported(deviceHasEffects);
        if (deviceHasEffects) engine::ImageEffectSupport::MarkFailed("GaussianBlur", "does not compile");
        auto* blur = cam->AddComponent<PostGaussianBlur>();
        // Adding the component already runs the check, so it is off before anything else touches
        // it.
        EXPECT_FALSE(blur->enabled());
        blur->SetEnabled(true);  // enabling again: still off
        EXPECT_FALSE(blur->enabled());
        EXPECT_TRUE(Chain().empty());
    }
}

// The point is scaled from screen to the 1024 x 1024 mask, then moved back by half the brush to
// get its corner. For (540, 960) that is 512 - 50 = 462 and 512 - 30 = 482. The corner is clamped
// to 0..924 and 0..964 (1024 less the brush size), so points at or beyond an edge still place a
// whole brush inside.
TEST(ScreenClearPostEffect, BrushCornerStaysInsideTheMask) {
    struct Case {
        Vector2 point;
        int x0, y0;
    };
    // A 1080 x 1920 screen and a 100 x 60 brush.
    const Case cases[] = {{{540, 960}, 462, 482}, {{0, 0}, 0, 0},       {{1080, 1920}, 924, 964},
                          {{1079.9f, 5}, 924, 0}, {{10, 1919}, 0, 964}, {{-50, 3000}, 0, 964}};
    for (const Case& c : cases) {
        const auto [x0, y0] = ScreenClearPostEffect::BrushCorner(c.point, {1080, 1920}, 100, 60);
        EXPECT_EQ(x0, c.x0) << c.point.x << "," << c.point.y;
        EXPECT_EQ(y0, c.y0) << c.point.x << "," << c.point.y;
    }
}

namespace {
// A cover on a 1024 x 1024 screen (one screen pixel a mask pixel) with a square brush.
struct Cover {
    uitest::Harness h{1024, 1024};
    engine::GameObject* go = engine::GameObject::Create("ScratchCover");
    ScreenClearPostEffect* cover = nullptr;
    // The brush texture has to be set before the frame that starts the cover. The default pixel 0
    // wipes fully; a larger alpha leaves part of the cover standing.
    explicit Cover(int brushSize, std::uint32_t brushPixel = 0) {
        go->AddComponent<engine::RawImage>();
        cover = go->AddComponent<ScreenClearPostEffect>();
        cover->mTargetTexture = std::make_shared<engine::Texture2D>();
        cover->mTargetTexture->SetPixels(
            brushSize, brushSize, std::vector<std::uint32_t>(static_cast<size_t>(brushSize) * brushSize, brushPixel));
        h.Frame();  // starts it
    }
    // Takes y counted from the bottom, as pointer positions are, while the mask stores its top row
    // first; hence 1023 - y.
    std::uint32_t Mask(int x, int yFromBottom) const {
        return cover->mTexture->pixels()[static_cast<size_t>(1023 - yFromBottom) * 1024 + x];
    }
};
}  // namespace

TEST(ScreenClearPostEffect, EachMaskPixelCountsOnce) {
    Cover c(32);
    ASSERT_TRUE(c.cover->mTexture);
    EXPECT_EQ(c.cover->mTexture->width(), 1024);
    // Texture parameters travel as vectors with the texture id in x, so the id is compared as a
    // float.
    EXPECT_EQ(c.cover->mMat->GetVector("_MaskTex").x, static_cast<float>(c.cover->mTexture->id()));
    c.cover->ClearAt({500, 500});
    EXPECT_EQ(c.cover->mClearColorNum, 32 * 32);
    EXPECT_EQ(c.Mask(500, 500), 0u);
    EXPECT_EQ(c.Mask(600, 600), 0xFFFFFFFFu);
    c.cover->ClearAt({500, 500});  // the same place again
    EXPECT_EQ(c.cover->mClearColorNum, 32 * 32);
    // The first brush covers columns 484 to 515 and this one 500 to 531. They share 16 columns, so
    // only the other 16 x 32 = 512 pixels are new.
    c.cover->ClearAt({516, 500});  // half over the first
    EXPECT_EQ(c.cover->mClearColorNum, 32 * 32 + 16 * 32);
    c.cover->ClearAt({0, 0});  // corners: the whole brush inside
    c.cover->ClearAt({1024, 1024});
    // Both corner brushes are pushed fully inside, so each adds all 1024 pixels: 3 x 1024 + 512 =
    // 3584.
    EXPECT_EQ(c.cover->mClearColorNum, 32 * 32 * 3 + 16 * 32);
    EXPECT_EQ(c.Mask(0, 0), 0u);
    EXPECT_EQ(c.Mask(1023, 1023), 0u);
}

// Wiping multiplies the mask by the brush, so alpha goes from 0xFF to 0x80 and then to 0x40. The
// count rises only when a pixel is first touched, so it stays at 8 x 8 = 64 after the second pass.
TEST(ScreenClearPostEffect, HalfClearBrushDimsButCountsOnlyTheFirstTouch) {
    Cover c(8, 0x80808080u);
    c.cover->ClearAt({100, 100});
    c.cover->ClearAt({100, 100});
    EXPECT_EQ(c.cover->mClearColorNum, 64);
    EXPECT_EQ(c.Mask(100, 100) >> 24, 0x40u);  // 0.5 x 0.5
}

// 314573 is the first whole count above 30% of 1024 x 1024, which is 314572.8. The count is preset
// to 4 below each target because a 2 x 2 brush on an untouched mask adds exactly 4.
TEST(ScreenClearPostEffect, CoverGoesAtThe314573rdPixel) {
    EXPECT_FALSE(ScreenClearPostEffect::Cleared(314572));
    EXPECT_TRUE(ScreenClearPostEffect::Cleared(314573));
    struct Case {
        int before;
        bool destroyed;
    };
    for (const Case k : {Case{314572 - 4, false}, Case{314573 - 4, true}}) {
        Cover c(2);
        c.cover->mClearColorNum = k.before;
        c.cover->ClearAt({300, 300});
        // Read before the frame is stepped: afterwards the cover may be destroyed and the pointer
        // dangling.
        EXPECT_EQ(c.cover->mClearColorNum, k.before + 4);
        c.h.Frame();
        EXPECT_EQ(engine::GameObject::Find("ScratchCover") == nullptr, k.destroyed) << k.before;
    }
}

TEST(ScreenClearPostEffect, DragWipesOnlyWhilePressed) {
    Cover c(16);
    auto* trigger = c.go->GetComponent<engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    engine::PointerEventData e;
    e.position = {200, 200};
    trigger->OnDrag(e);
    EXPECT_EQ(c.cover->mClearColorNum, 0);
    trigger->OnPointerDown(e);
    trigger->OnDrag(e);
    // Press and drag are at the same place, and a pixel counts once, so the count is 16 x 16 = 256
    // whether one or both of them wipe.
    EXPECT_EQ(c.cover->mClearColorNum, 256);
    EXPECT_EQ(c.cover->startPos, (Vector2{200, 200}));
    trigger->OnPointerUp(e);
    e.position = {600, 600};
    trigger->OnDrag(e);
    EXPECT_EQ(c.cover->mClearColorNum, 256);
}

// Checks both default curves at keys, between keys and past the end, where the last value holds.
// Example: the color curve at 0.05 is a quarter of the way from 0.5 to 0.7, so s = 0.25 gives
// 0.15625 and the value is 0.5 + 0.2 x 0.15625 = 0.53125.
TEST(RipperWave, CurvesAreFlatTangentHermites) {
    struct Case {
        float t, waveform, waveColor;
    };
    // Between keys with flat tangents the value follows v0 + (v1 - v0)(3s^2 - 2s^3).
    auto h = [](float v0, float v1, float s) { return v0 + (v1 - v0) * (3 * s * s - 2 * s * s * s); };
    const Case cases[] = {{0, 0.5f, 0.5f},
                          {0.1f, 0.8f, h(0.5f, 0.7f, 0.5f)},
                          {0.05f, 0.65f, h(0.5f, 0.7f, 0.25f)},
                          {0.175f, 0.5f, h(0.5f, 0.7f, 0.875f)},
                          {0.25f, 0.2f, h(0.7f, 0.3f, 0.25f)},
                          {0.3f, h(0.2f, 0.7f, 0.2f), 0.5f},
                          {0.9f, h(0.3f, 0.5f, 0.6f), 0.45f},
                          {1, 0.5f, 0.5f},
                          {1.5f, 0.5f, 0.5f}};
    const engine::AnimationCurve wave = RipperWave::DefaultWaveform(), color = RipperWave::DefaultWaveColor();
    for (const Case& c : cases) {
        EXPECT_NEAR(wave.Evaluate(c.t), c.waveform, 1e-5f) << c.t;
        EXPECT_NEAR(color.Evaluate(c.t), c.waveColor, 1e-5f) << c.t;
    }
    // The curve becomes one row of 128 texels, with texel i sampled at i / 128 and stored in the
    // top 8 bits as value x 255, rounded. 0.5 gives 127.5, stored as 128.
    auto tex = RipperWave::BakeCurve(wave);
    ASSERT_EQ(tex->width(), 128);
    ASSERT_EQ(tex->height(), 1);
    auto alpha = [&](int i) { return static_cast<int>(tex->pixels()[static_cast<size_t>(i)] >> 24); };
    EXPECT_EQ(alpha(0), 128);                                                                 // 0.5
    EXPECT_EQ(alpha(64), 179);                                                                // 0.7 at 0.5
    EXPECT_EQ(alpha(127), static_cast<int>(std::lround(wave.Evaluate(127.0f / 128) * 255)));  // not the curve at 1
}

namespace {
// A camera with the ripple component, set up for input. The device level is set before the
// component is added, because the drag step is taken from it. The destructor returns the static
// level to Mid for later tests.
struct Tank {
    uitest::Harness h;
    engine::GameObject* cam = MainCamera();
    AddRipper* ripper = nullptr;
    explicit Tank(eDeviceLevel level = eDeviceLevel::Mid) {
        DeviceLevel::level = level;
        engine::GameObject::Create("BgPart");
        engine::GameObject::Create("Plane", engine::GameObject::Find("BgPart")->transform());
        UIManager::Instance().onlyHomeUI = true;
        ripper = cam->AddComponent<AddRipper>();
        h.Frame();
    }
    ~Tank() { DeviceLevel::level = eDeviceLevel::Mid; }
    void Down(Vector2 p) {
        engine::PointerEventData e;
        e.position = p;
        ripper->mEventTrigger->OnPointerDown(e);
    }
    void Drag(Vector2 p) {
        engine::PointerEventData e;
        e.position = p;
        ripper->mEventTrigger->OnDrag(e);
    }
    // Counts enabled ripples only; finished ones stay in the list, switched off, to be used again.
    int Running(const std::vector<RipperDragPostEffect*>& list) const {
        int n = 0;
        for (auto* r : list) n += r->enabled();
        return n;
    }
};
}  // namespace

TEST(AddRipper, DragStepFollowsTheDeviceLevel) {
    for (auto [level, step] :
         {std::pair{eDeviceLevel::High, 30.0f}, {eDeviceLevel::Mid, 45.0f}, {eDeviceLevel::Low, 60.0f}}) {
        Tank t(level);
        EXPECT_EQ(t.ripper->dragAddTimer, step);
        ASSERT_NE(t.ripper->mEventTrigger, nullptr);
    }
}

// The step is measured from the last accepted point, not from the previous event, so a slow drag
// adds up until it passes 45 pixels.
TEST(AddRipper, DragRipplesNeedTheStepAndStopAtThirty) {
    Tank t;  // level 1: 45 pixels
    t.Drag({40, 0});
    EXPECT_TRUE(t.ripper->mRipperDragPostEffects.empty());
    EXPECT_EQ(t.ripper->mPointerPos, (Vector2{0, 0}));  // the reference point stays
    t.Drag({100, 0});
    ASSERT_EQ(t.ripper->mRipperDragPostEffects.size(), 1u);
    EXPECT_EQ(t.ripper->mRipperDragPostEffects[0]->mEndTimer, 0.75f);
    EXPECT_FLOAT_EQ(t.ripper->mRipperDragPostEffects[0]->startPos.x, 100.0f / 1080);
    // Each of these 30 drags is at least 50 pixels from the one before, so each passes the step.
    // No frame runs between them, so no ripple finishes and the list would reach 31 without the
    // limit.
    for (int i = 2; i <= 31; ++i) t.Drag({100.0f + 50.0f * i, 0});
    EXPECT_EQ(t.ripper->mRipperDragPostEffects.size(), 30u);
    // Every running ripple is drawn, all in one pass.
    const auto chain = Chain();
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].name, "Ripples");
    // Three instances for each of the 30 ripples.
    EXPECT_EQ(chain[0].instances.size(), 90u);
    // Longer than the 0.75 s a drag ripple lasts.
    t.h.Seconds(0.8);  // all switched off
    EXPECT_EQ(t.Running(t.ripper->mRipperDragPostEffects), 0);
    EXPECT_TRUE(Chain().empty());
    t.Drag({0, 500});
    EXPECT_EQ(t.ripper->mRipperDragPostEffects.size(), 30u);  // reused
    EXPECT_EQ(t.Running(t.ripper->mRipperDragPostEffects), 1);
}

TEST(AddRipper, TapsNeedTheHomeOverlayAndReuseFinishedRipples) {
    Tank t;
    UIManager::Instance().onlyHomeUI = false;
    t.Down({300, 400});
    // 300 pixels from the tap, well over the step, so only the overlay flag can be what holds this
    // ripple back.
    t.Drag({600, 400});
    EXPECT_TRUE(t.ripper->mRipperPostEffects.empty());
    EXPECT_TRUE(t.ripper->mRipperDragPostEffects.empty());
    UIManager::Instance().onlyHomeUI = true;
    t.Down({540, 960});
    ASSERT_EQ(t.ripper->mRipperPostEffects.size(), 1u);
    RipperPostEffect* first = t.ripper->mRipperPostEffects[0];
    EXPECT_EQ(first->mEndTimer, 1.3f);
    // Positions are stored as fractions of the screen: 540 / 1080 and 960 / 1920.
    EXPECT_EQ(first->startPos, (engine::Vector4{0.5f, 0.5f, 0, 0}));
    t.h.Frame();
    EXPECT_EQ(first->reflection, (engine::Color{1, 1, 1, 1}));
    ASSERT_TRUE(first->gradTexture && first->colorTexture);
    t.Down({100, 100});
    EXPECT_EQ(t.ripper->mRipperPostEffects.size(), 2u);  // the first still runs
    // Outlasts the 1.3 s of both taps, so the next tap finds two free ripples and takes the first
    // in the list.
    t.h.Seconds(2);
    EXPECT_FALSE(first->enabled());
    t.Down({200, 200});
    EXPECT_EQ(t.ripper->mRipperPostEffects.size(), 2u);
    EXPECT_TRUE(first->enabled());
}

TEST(WaterCauticsPostEffect, FramesWrapAtTheirCountAndStandStillInLaterDeals) {
    uitest::Harness h;
    engine::GameObject* go = engine::GameObject::Create("Light");
    go->AddComponent<engine::SpriteRenderer>();
    engine::GameObject::Create("GameController")->AddComponent<GameController>();
    auto* fx = go->AddComponent<WaterCauticsPostEffect>();
    for (int i = 0; i < 3; ++i) fx->CauticsTexs.push_back({"Effects/Caustics", "caustic_" + std::to_string(i)});
    h.Frame();
    std::vector<std::string> shown;
    // Notes a name only when it changes, as one picture may stay for several frames. The limit of
    // 60 makes a stuck animation fail the comparison instead of looping forever.
    for (int i = 0; i < 60 && shown.size() < 5; ++i) {
        h.Frame();
        const std::string name = fx->mMat->GetTexture("_CauticsTexBottom").name;
        if (!name.empty() && (shown.empty() || shown.back() != name)) shown.push_back(name);
    }
    // The index moves on before a picture is first seen here, so the list starts at caustic_1;
    // after caustic_2 it wraps to caustic_0.
    EXPECT_EQ(shown, (std::vector<std::string>{"caustic_1", "caustic_2", "caustic_0", "caustic_1", "caustic_2"}));
    GameController::Instance().IsGaming = true;
    SolitaireMarlune::DataStatistics::Instance().dataSave.roundOrder = 2;
    const int index = fx->mIndex;
    h.Seconds(1);
    EXPECT_EQ(fx->mIndex, index);
    SolitaireMarlune::DataStatistics::Instance().dataSave.roundOrder = 1;  // the first deal keeps the light moving
    h.Seconds(0.5);
    // The index wraps at three, so this would also fail if the half second held an exact multiple
    // of three changes. Keep that in mind when altering the time or the number of pictures.
    EXPECT_NE(fx->mIndex, index);
}

TEST(ScreenPostEffects, DistortionAndMaskPassTheirValuesOrNothingWithoutAShader) {
    DeviceSupport restore;
    uitest::Harness h;
    engine::GameObject* cam = MainCamera();
    auto* distort = cam->AddComponent<DistortPostEffect>();
    distort->NoiseTexture = std::make_shared<engine::Texture2D>(4, 4);
    auto* mask = cam->AddComponent<MaskPostEffect>();
    mask->pos = {0.25f, 0.75f};
    auto chain = Chain();
    ASSERT_EQ(chain.size(), 2u);  // in the order they were enabled
    EXPECT_EQ(chain[0].name, "Distort");
    EXPECT_FLOAT_EQ(chain[0].Param("_DistortTimeFactor").x, 0.15f);
    EXPECT_FLOAT_EQ(chain[0].Param("_DistortStrength").x, 0.01f);
    EXPECT_EQ(chain[0].Texture("_NoiseTex"), distort->NoiseTexture->id());
    EXPECT_EQ(chain[1].name, "Mask");
    EXPECT_EQ(chain[1].Param("_Pos"), (engine::Vector4{0.25f, 0.75f, 0, 0}));
    EXPECT_FLOAT_EQ(chain[1].Param("_Size").x, 5);
    EXPECT_FLOAT_EQ(chain[1].Param("_EdgeBlurLength").x, 0.05f);
    // mat is a plain pointer to the material that _material owns.
    EXPECT_EQ(mask->mat, mask->_material.get());

    // On a device without image effects neither makes a material: the image goes through.
    engine::ImageEffectSupport::SetSupported(false);
    auto* plain = cam->AddComponent<DistortPostEffect>();
    // These two got their materials while effects were supported, so they are switched off to
    // leave only the new component to be judged by the empty chain.
    distort->SetEnabled(false);
    mask->SetEnabled(false);
    EXPECT_TRUE(Chain().empty());
    EXPECT_EQ(plain->_material, nullptr);
}

// The tank's view in the whole game, headless: the tank camera keeps its horizontal field
// of view (the vertical one follows the screen's shape), the background still fills the
// view, the surface light is one additive quad stepping through the caustic frames by
// the frame clock, and the screen mask the first deal's cage keeps is off.
#include <cmath>
#include <set>

#include "GameHarness.h"
#include "Replay.h"
#include "collection/GameFishUnlock.h"
#include "effects/MaskPostEffect.h"
#include "effects/WaterCauticsPostEffect.h"
#include "engine/render/HorizontalFOVLock.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "framework/GameController.h"

namespace gametest {
namespace {

class TankView : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_tankview_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

const engine::WorldDraw* DrawOf(const engine::RenderList& list, const std::string& name) {
    for (const auto& d : list.world.draws)
        if (d.objectName == name) return &d;
    return nullptr;
}

TEST_F(TankView, TheCameraKeepsItsWidthTheBackgroundFillsItAndTheCausticsStepByTheFrameClock) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
    ClientManager::Instance().mGameEventData.completeDeals = 1;
    FinishCagedFishLesson();
    FinishPropLessons();
    ClientManager::Instance().SaveGameEventData();
    g.Stop(false);
    g.Start();
    WaitForHome(g);
    GameController& gc = GameController::Instance();
    engine::Camera* cam = gc.mainCamera.Get();
    ASSERT_NE(cam, nullptr);
    auto* lock = cam->gameObject()->GetComponent<engine::HorizontalFOVLock>();
    ASSERT_NE(lock, nullptr) << "the tank camera has no view lock";
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    EXPECT_NEAR(lock->fixedHorizontalFOV, 2 * w / h * 23, 1e-3);
    EXPECT_NEAR(cam->fieldOfView, engine::HorizontalFOVLock::VerticalFOV(lock->fixedHorizontalFOV, w / h), 1e-3);
    // On a 1080 x 1920 phone that is about 44 degrees.
    EXPECT_NEAR(engine::HorizontalFOVLock::VerticalFOV(2 * 1080.0f / 1920 * 23, 1080.0f / 1920), 44.4f, 0.1f);

    // The background covers the whole screen at its depth.
    g.Frames(2);
    const engine::RenderList list = Drawn();
    const engine::WorldDraw* plane = DrawOf(list, "Plane");
    ASSERT_NE(plane, nullptr);
    EXPECT_LE(plane->screenRect.x, 0.5f);
    EXPECT_LE(plane->screenRect.y, 0.5f);
    EXPECT_GE(plane->screenRect.x + plane->screenRect.width, w - 0.5f);
    EXPECT_GE(plane->screenRect.y + plane->screenRect.height, h - 0.5f);

    // The caustics: one additive, unlit quad over the background, at the tank's height.
    const engine::WorldDraw* light = DrawOf(list, "CauticsPlane");
    ASSERT_NE(light, nullptr) << "no caustic light drawn";
    EXPECT_EQ(light->quads.size(), 1u);
    EXPECT_EQ(light->blend, engine::WorldBlend::Additive);
    EXPECT_FALSE(light->lit);
    EXPECT_FALSE(light->zWrite);
    EXPECT_GT(light->sortingOrder, plane->sortingOrder);
    EXPECT_EQ(light->texture.sheet, "Effects/Caustics");
    engine::GameObject* caustics = engine::GameObject::Find("CauticsPlane");
    ASSERT_NE(caustics, nullptr);
    EXPECT_FLOAT_EQ(caustics->transform()->localPosition().y,
                    DataManager::Instance().GetSceneInfo(ClientManager::Instance().mUserData.CurSceneID)->effectPosY);
    auto* cycle = caustics->GetComponent<WaterCauticsPostEffect>();
    ASSERT_NE(cycle, nullptr);
    EXPECT_EQ(cycle->CauticsTexs.size(), 60u);
    // Two seconds at 60 frames a second: a new frame every 0.11 s, about 18 in all.
    std::set<std::string> shown;
    for (int i = 0; i < 120; ++i) {
        g.Frames(1);
        const engine::RenderList frame = Drawn();
        if (const engine::WorldDraw* d = DrawOf(frame, "CauticsPlane")) shown.insert(d->texture.name);
    }
    EXPECT_GE(shown.size(), 16u);
    EXPECT_LE(shown.size(), 20u);

    // The mask kept by the first deal's cage is on the tank camera and stays off.
    auto* mask = cam->gameObject()->GetComponent<MaskPostEffect>();
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->enabled());
    GameFishUnlock* cage = GameFishUnlock::Current();
    ASSERT_NE(cage, nullptr);
    EXPECT_EQ(cage->maskPostEffect.Get(), mask);
    const engine::RenderList last = Drawn();
    for (const auto& e : last.sceneEffects) EXPECT_NE(e.name, "Mask") << "the mask draws while off";
}

}  // namespace
}  // namespace gametest

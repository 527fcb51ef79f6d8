#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/engine/ui/UITestHarness.h"

using namespace engine;

TEST(Camera, PerspectiveTankCameraConvertsBetweenWorldScreenAndViewport) {
    uitest::Harness h(1080, 1920);
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->fieldOfView = 60;
    EXPECT_EQ(Camera::main(), cam);
    // The world origin is straight ahead, at the screen centre, 10 units away.
    Vector3 s = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 540, 1e-3);
    EXPECT_NEAR(s.y, 960, 1e-3);
    EXPECT_NEAR(s.z, 10, 1e-4);
    // The top edge at depth 10 is tan(30 deg) * 10 up; the right edge aspect times that.
    float half = std::tan(30 * kDeg2Rad) * 10;
    Vector3 topRight = cam->ViewportToWorldPoint({1, 1, 10});
    EXPECT_NEAR(topRight.y, half, 1e-4);
    EXPECT_NEAR(topRight.x, half * 1080 / 1920, 1e-4);
    // Round trips and rays.
    const Vector3 points[] = {{1, 2, 3}, {-4, 0.5f, 20}, {0, -3, 0}};
    for (Vector3 p : points) {
        Vector3 sp = cam->WorldToScreenPoint(p);
        Vector3 back = cam->ScreenToWorldPoint(sp);
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
        EXPECT_NEAR(back.z, p.z, 1e-3);
        Ray r = cam->ScreenPointToRay({sp.x, sp.y});
        Vector3 onRay = r.GetPoint(Vector3::Distance(r.origin, p));
        EXPECT_NEAR(onRay.x, p.x, 1e-3);
        EXPECT_NEAR(onRay.y, p.y, 1e-3);
    }
}

TEST(Camera, OrthographicUICameraMapsCanvasUnitsToPixels) {
    uitest::Harness h(1080, 1920);
    GameObject* go = GameObject::Create("UICamera");
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 960;
    EXPECT_EQ(Camera::main(), nullptr);  // not tagged
    Vector3 s = cam->WorldToScreenPoint({-540, 960, 0});
    EXPECT_NEAR(s.x, 0, 1e-3);
    EXPECT_NEAR(s.y, 1920, 1e-3);
    Vector3 w = cam->ScreenToWorldPoint({1080, 0, 5});
    EXPECT_NEAR(w.x, 540, 1e-3);
    EXPECT_NEAR(w.y, -960, 1e-3);
    Ray r = cam->ScreenPointToRay({540, 960});
    EXPECT_NEAR(r.direction.z, 1, 1e-6);
}

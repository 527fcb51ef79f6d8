/*
 * Checks the camera's conversions between world, screen and viewport, and the component that
 * derives the field of view from the screen's shape. Each test builds a Harness of a given pixel
 * size before its camera, and the expected pixels follow from that size. Results are compared with
 * trigonometry done in the test, with the camera's own matrices, or with the starting point after
 * a round trip.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/HorizontalFOVLock.h"
#include "tests/engine/ui/UITestHarness.h"

using namespace engine;

TEST(Camera, PerspectiveTankCameraConvertsBetweenWorldScreenAndViewport) {
    uitest::Harness h(1080, 1920);
    GameObject* go = GameObject::Create("Main Camera");
    // Camera::main() finds the camera by this tag; the untagged one in the next test is not found.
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
    // Evaluated left to right in float, so 1080 / 1920 is never an integer division: 5.774 * 1080
    // / 1920 is about 3.248.
    EXPECT_NEAR(topRight.x, half * 1080 / 1920, 1e-4);
    // Round trips and rays.
    const Vector3 points[] = {{1, 2, 3}, {-4, 0.5f, 20}, {0, -3, 0}};
    for (Vector3 p : points) {
        Vector3 sp = cam->WorldToScreenPoint(p);
        // sp.z carries the depth, without which a pixel would name a whole ray and not one point.
        Vector3 back = cam->ScreenToWorldPoint(sp);
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
        EXPECT_NEAR(back.z, p.z, 1e-3);
        Ray r = cam->ScreenPointToRay({sp.x, sp.y});
        // Walking the distance from origin to p lands on p only if the direction has unit length
        // and the ray passes through p.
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
    // Half the view height: 1920 units over 1920 pixels makes one unit one pixel, with x from -540
    // to 540. World (-540, 960) is therefore pixel (0, 1920), as screen y grows upwards from the
    // bottom.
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

TEST(Camera, TurnedCameraRoundTripsThroughItsMatrices) {
    uitest::Harness h(1080, 1920);
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({1, 2, -12});
    // Turning about all three axes exposes a wrong sign or rotation order that a camera facing
    // straight along z would hide.
    go->transform()->SetEulerAngles({10, -15, 5});
    auto* cam = go->AddComponent<Camera>();
    cam->fieldOfView = 44;
    const glm::mat4 vp = cam->viewProjectionMatrix();
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{-3, 4, 6}, Vector3{2, -1, -5}}) {
        Vector3 s = cam->WorldToScreenPoint(p);
        // The matrices put the point where the conversion says.
        glm::vec4 clip = vp * glm::vec4(p.x, p.y, p.z, 1);
        // Dividing by w gives -1 to 1, which is scaled to 0 to 1 and then to pixels: 0 becomes
        // 0.5, then 540.
        EXPECT_NEAR((clip.x / clip.w * 0.5f + 0.5f) * 1080, s.x, 1e-2);
        EXPECT_NEAR((clip.y / clip.w * 0.5f + 0.5f) * 1920, s.y, 1e-2);
        // The camera looks down negative z in its own space, so the sign is flipped to get a
        // positive depth.
        EXPECT_NEAR(-(cam->worldToCameraMatrix() * glm::vec4(p.x, p.y, p.z, 1)).z, s.z, 1e-4);
        // World -> screen -> world, and the ray through the screen point meets the point.
        Vector3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(Vector3::Distance(back, p), 0, 1e-3);
        Ray r = cam->ScreenPointToRay({s.x, s.y});
        // The dot product picks the point of the ray nearest to p, so a zero distance means the
        // ray meets p.
        Vector3 onRay = r.GetPoint(Vector3::Dot(p - r.origin, r.direction));
        EXPECT_NEAR(Vector3::Distance(onRay, p), 0, 1e-3);
    }
}

TEST(HorizontalFOVLock, KeepsTheWidthOfTheTankOnEveryScreenShape) {
    struct Case {
        int w, h;
    };
    for (Case c : {Case{1080, 1920}, Case{1080, 2400}, Case{1536, 2048}, Case{720, 1280}}) {
        uitest::Harness h(c.w, c.h);
        GameObject* go = GameObject::Create("Main Camera");
        auto* cam = go->AddComponent<Camera>();
        auto* lock = go->AddComponent<HorizontalFOVLock>();
        float aspect = static_cast<float>(c.w) / c.h;
        // For 1080 x 1920 this is 2 * 0.5625 * 23 = 25.875 degrees; for 1536 x 2048 it is 34.5.
        EXPECT_NEAR(lock->fixedHorizontalFOV, 2 * aspect * 23, 1e-4);
        // Half-angle tangents scale with the aspect, not the angles themselves: 25.875 degrees
        // across at 0.5625 gives about 44.4 degrees vertically.
        float expected = 2 * std::atan(std::tan(lock->fixedHorizontalFOV * kDeg2Rad / 2) / aspect) * kRad2Deg;
        EXPECT_NEAR(cam->fieldOfView, expected, 1e-3) << c.w << "x" << c.h;
        // Each late update puts it back, with the camera's aspect of that frame.
        cam->fieldOfView = 90;
        // A square view has aspect 1, so the division drops out and the vertical angle must equal
        // the locked horizontal one.
        cam->SetPixelSize({static_cast<float>(c.w), static_cast<float>(c.w)});
        h.Frame();
        EXPECT_NEAR(cam->fieldOfView, 2 * std::atan(std::tan(lock->fixedHorizontalFOV * kDeg2Rad / 2)) * kRad2Deg,
                    1e-3);
    }
    // 25.875 degrees across a 1080 x 1920 screen.
    uitest::Harness h(1080, 1920);
    EXPECT_NEAR(GameObject::Create("C")->AddComponent<HorizontalFOVLock>()->fixedHorizontalFOV, 25.875f, 1e-4);
}

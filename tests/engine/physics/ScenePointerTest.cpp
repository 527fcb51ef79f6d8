/*
 * Sends simulated taps and drags through the UI test harness and checks which scene object hears
 * them. Each test builds a harness and then a Scene, whose event triggers append one line per
 * event to a shared log; comparing the whole log checks the order and that nothing extra arrived.
 * A touch needs a camera tagged MainCamera, an enabled collider nearest along its ray, and no
 * interface element over the point.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventTrigger.h"
#include "tests/engine/ui/UIBuild.h"
#include "tests/engine/ui/UITestHarness.h"

using namespace engine;

namespace {

// A tank-like scene: the main camera 10 in front of the origin, a touchable box at
// the screen centre, and the record of what it heard.
struct Scene {
    std::vector<std::string> log;
    GameObject* fish = nullptr;

    Scene() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->fieldOfView = 60;
        fish = Touchable("fish", {0, 0, 0});
    }
    GameObject* Touchable(const std::string& name, Vector3 pos) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        // The collider is on the object, the trigger on it too (as on a fish's model).
        go->AddComponent<BoxCollider>()->size = {2, 2, 2};
        auto* trigger = go->AddComponent<EventTrigger>();
        // The inner callback copies name because it runs after Touchable has returned, while what
        // points to a string literal and needs no copy. It also holds this, so a Scene must stay
        // at its address while touches are sent.
        auto entry = [&, name](EventTriggerType type, const char* what) {
            EventTrigger::Entry e{type, {}};
            e.callback.push_back([this, name, what](PointerEventData& d) {
                log.push_back(name + " " + what + " " + std::to_string(int(d.position.x)) + "," +
                              std::to_string(int(d.position.y)));
            });
            return e;
        };
        trigger->triggers.push_back(entry(EventTriggerType::PointerDown, "down"));
        trigger->triggers.push_back(entry(EventTriggerType::Drag, "drag"));
        trigger->triggers.push_back(entry(EventTriggerType::PointerUp, "up"));
        return go;
    }
};

TEST(ScenePointer, TouchesReachSceneObjectsThroughTheMainCameraRay) {
    uitest::Harness h;
    Scene s;
    h.Frame();
    h.Tap({540, 960});
    EXPECT_EQ(s.log, (std::vector<std::string>{"fish down 540,960", "fish up 540,960"}));

    // A drag keeps going to the object pressed, even off it, with each position.
    s.log.clear();
    // Two steps over 400 pixels move 200 each, so x is logged as 740 and then 940, and the release
    // repeats the last position.
    h.Drag({540, 960}, {940, 960}, 2);
    EXPECT_EQ(s.log, (std::vector<std::string>{"fish down 540,960", "fish drag 740,960", "fish drag 940,960",
                                               "fish up 940,960"}));

    // Beside it, nothing; with no main camera, nothing.
    s.log.clear();
    h.Tap({100, 100});
    // The camera still exists and this point hit the fish before, so silence here comes from the
    // missing tag alone.
    GameObject::Find("Main Camera")->SetTag("Untagged");
    h.Tap({540, 960});
    EXPECT_TRUE(s.log.empty());
}

TEST(ScenePointer, TheNearestColliderAndAnyInterfaceElementInFrontTakeTheTouch) {
    auto run = [](const char* what, const std::function<void(Scene&)>& setup,
                  const std::vector<std::string>& expected) {
        SCOPED_TRACE(what);
        uitest::Harness h;
        Scene s;
        setup(s);
        h.Frame();
        h.Tap({540, 960});
        EXPECT_EQ(s.log, expected);
    };
    run("a second object in front",
        [](Scene& s) {
            // With the camera at z -10 and boxes 2 deep, this box's face is 6 away and the fish's
            // is 9, so the ray meets this one first.
            s.Touchable("front", {0, 0, -3});
        },
        {"front down 540,960", "front up 540,960"});
    run("a plain collider in front, with no handler",
        [](Scene&) {
            // The sphere has no trigger, yet its collider still ends the touch: it is not passed
            // on to the fish behind.
            GameObject::Create("glass")->AddComponent<SphereCollider>()->radius = 3;
            GameObject::Find("glass")->transform()->SetPosition({0, 0, -5});
        },
        {});
    run("the object's collider switched off", [](Scene& s) { s.fish->GetComponent<BoxCollider>()->SetEnabled(false); },
        {});
    run("a button over the point",
        [](Scene&) {
            uitest::Node("button", uitest::MakeCanvas()->transform(), {0, 0}, {200, 200}, true);
        },
        {});
    run("a full-screen touch mask",
        [](Scene&) {
            uitest::Node("mask", uitest::MakeCanvas("Mask", 100)->transform(), {0, 0}, {1080, 1920}, true);
        },
        {});
    run("an interface element elsewhere",
        [](Scene&) {
            // The button lies away from the tapped point, so having a canvas in the scene does not
            // block touches by itself.
            uitest::Node("button", uitest::MakeCanvas()->transform(), {400, 800}, {100, 100}, true);
        },
        {"fish down 540,960", "fish up 540,960"});
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "tests/engine/ui/UITestHarness.h"

using namespace engine;

namespace {

struct Stepper : Component {
    std::vector<float> steps;
    float frameDelta = -1;
    void FixedUpdate() override { steps.push_back(Time::deltaTime()); }
    void Update() override { frameDelta = Time::deltaTime(); }
};

TEST(FixedStep, RunsAsOftenAsTheClockAsksAndReadsItsStepLength) {
    uitest::Harness h;  // frames of 1/60 s
    Time::SetFixedDeltaTime(0.025f);
    auto* s = GameObject::Create("stepper")->AddComponent<Stepper>();
    h.Frame();  // Start
    s->steps.clear();
    h.Frames(60);
    // One second of frames holds 40 steps of 0.025 s, give or take the one in progress.
    EXPECT_NEAR(double(s->steps.size()), 40, 1);
    for (float d : s->steps) EXPECT_FLOAT_EQ(d, 0.025f);
    EXPECT_NEAR(s->frameDelta, 1 / 60.0f, 1e-6);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

}  // namespace

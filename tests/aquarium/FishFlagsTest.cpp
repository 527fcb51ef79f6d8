// The fish's motion and look companions against hand-worked numbers: the speed
// profile, the turn with its pitch limit, the clip choice and speed, the depth tint.
#include <gtest/gtest.h>

#include <cmath>

#include "aquarium/FishFlags.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/fx/ClipPlayer.h"
#include "tests/engine/ui/UITestHarness.h"

namespace {

// u = 1, vmin = 1, 10 units in 4 s with shares 0.25 / 0.25: a = b = 1 s,
// vmax = (10 - 0.5 - 0.5) / (0.5 + 2 + 0.5) = 3, both rates 2 units/s^2.
SpeedFlag Leg(int* calls) {
    SpeedFlag f;
    f.SetCurSpeed(1);
    f.mMinSpeed = 1;
    f.SetVarSpeedConfig(0.25f, 0.25f);
    f.StartVarSpeed(10, 4, [calls] { ++*calls; });
    return f;
}

}  // namespace

TEST(SpeedFlag, ProfileRisesHoldsAndSlowsWithOneCallback) {
    int calls = 0;
    SpeedFlag f = Leg(&calls);
    EXPECT_FLOAT_EQ(f.mMaxSpeed, 3);
    EXPECT_FLOAT_EQ(f.mAccSpeed, 2);
    EXPECT_FLOAT_EQ(f.mDecSpeed, 2);
    struct Row {
        float speed;
        SpeedState state;
    };
    // Steps of 0.5 s: the slow-down ends after half its planned time (at 4 s here,
    // where the time check would also end it) and the callback runs once.
    const Row rows[] = {{2, SpeedState::quicken}, {3, SpeedState::quicken},  {3, SpeedState::uniform},
                        {3, SpeedState::uniform}, {3, SpeedState::uniform},  {3, SpeedState::uniform},
                        {2, SpeedState::slow},    {1, SpeedState::quiescent}};
    for (int i = 0; i < 8; ++i) {
        f.Update(0.5f);
        EXPECT_FLOAT_EQ(f.CurSpeed(), rows[i].speed) << "step " << i;
        EXPECT_EQ(f.speedState(), rows[i].state) << "step " << i;
        EXPECT_EQ(calls, i == 7 ? 1 : 0) << "step " << i;
    }
    EXPECT_FALSE(f.IsVarSpeeding());
    EXPECT_TRUE(f.CheckSpeedSlowingDown());
    f.Update(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST(SpeedFlag, StepCrossingPhasesAndNegativePeak) {
    int calls = 0;
    SpeedFlag f = Leg(&calls);
    f.Update(1.5f);  // 1 s of speed-up, then 0.5 s of the 2 s hold in the same step
    EXPECT_FLOAT_EQ(f.CurSpeed(), 3);
    EXPECT_EQ(f.speedState(), SpeedState::uniform);
    EXPECT_FLOAT_EQ(f.mAvgTime, 1.5f);
    EXPECT_FLOAT_EQ(f.mUsedTime, 1.5f);

    // Too short a distance for the time: the current speed is held for all of it.
    SpeedFlag g;
    g.SetCurSpeed(1.5f);
    g.mMinSpeed = 1;
    g.SetVarSpeedConfig(0.25f, 0.25f);
    int done = 0;
    g.StartVarSpeed(0.1f, 4, [&] { ++done; });
    EXPECT_LT(g.mMaxSpeed, 0);
    EXPECT_FLOAT_EQ(g.mAvgTime, 4);
    for (int i = 0; i < 7; ++i) g.Update(0.5f);
    EXPECT_FLOAT_EQ(g.CurSpeed(), 1.5f);
    EXPECT_EQ(done, 0);
    g.Update(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(g.speedState(), SpeedState::quiescent);

    // No speed-up share: the current speed holds until the slow-down.
    SpeedFlag h;
    h.SetCurSpeed(1.5f);
    h.mMinSpeed = 1;
    h.SetVarSpeedConfig(0, 0.5f);
    h.StartVarSpeed(2, 1, nullptr);
    h.Update(0.25f);
    EXPECT_FLOAT_EQ(h.CurSpeed(), 1.5f);
    EXPECT_EQ(h.speedState(), SpeedState::uniform);
}

TEST(RotateFlag, TurnClampsPitchAndNeverRolls) {
    uitest::Harness harness;
    engine::Transform* t = engine::GameObject::Create("Fish")->transform();
    struct Row {
        engine::Vector3 dir;
        bool lock;
        float rate;
        float pitch, yaw;
    };
    const Row rows[] = {
        {{0, -1, 1}, false, 100, 25, 0},           // 45 degrees down, held at 25
        {{0, 1, 1}, false, 100, -25, 0},           // 45 degrees up
        {{0, -1, 1}, true, 100, 20, 0},            // the tighter limit
        {{1, 0, 0}, false, 0.5f, 0, 45},           // half way round to the right in one step
        {{0, -0.2f, 1}, false, 100, 11.3099f, 0},  // within the limit: as asked
    };
    for (const Row& r : rows) {
        t->SetLocalRotation(engine::Quaternion::Identity());
        RotateFlag f(t);
        f.SetRotate(r.rate, r.dir, r.lock, nullptr);
        f.Update(1);
        engine::Vector3 e = t->localEulerAngles();
        const float pitch = e.x > 180 ? e.x - 360 : e.x;
        EXPECT_NEAR(pitch, r.pitch, 1e-3f) << r.dir.x << "," << r.dir.y << "," << r.dir.z;
        EXPECT_NEAR(std::fmod(e.y + 360, 360), r.yaw, 1e-3f);
        EXPECT_NEAR(std::fmod(e.z + 360, 360.0f) > 180 ? e.z - 360 : std::fmod(e.z + 360, 360.0f), 0, 1e-3f);
        EXPECT_TRUE(f.IsRotating());
    }
    // A zero rate stops the turn and runs the callback once.
    RotateFlag f(t);
    int calls = 0;
    f.SetRotate(0, {1, 0, 0}, false, [&] { ++calls; });
    f.Update(0.1f);
    f.Update(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(f.IsRotating());
}

TEST(AnimFlag, ClipsSpeedsAndMissingClip) {
    uitest::Harness harness;
    engine::GameObject* model = engine::GameObject::Create("fish");
    auto* player = model->AddComponent<engine::ClipPlayer>();
    for (int i = 0; i < 11; ++i) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->SetLength(1);
        player->clips.push_back(clip);
    }
    int defaults = 0;
    engine::Messenger::AddListener<>(
        "FishPlayDefault", [&] { ++defaults; }, &defaults);
    AnimFlag anim(model->transform());
    anim.SetAnimClip(FishAnimClip::swimming);
    anim.SetSpeed(3);
    anim.Update(0.02f);
    EXPECT_FLOAT_EQ(anim.speed(), 1.5f);
    EXPECT_FLOAT_EQ(player->speed(), 1.5f);

    anim.SetAnimClip(FishAnimClip::sleep);
    EXPECT_EQ(player->currentIndex(), FishAnimClip::sleep);
    anim.SetSpeed(0.5f);  // not while sleeping
    EXPECT_FLOAT_EQ(anim.speed(), 1.5f);
    anim.SetSpeedForce(0.1f);
    EXPECT_FLOAT_EQ(player->speed(), 0.1f);
    anim.Update(0.02f);
    EXPECT_FLOAT_EQ(player->speed(), 0.2f);

    anim.SetAnimClip(11);  // one past the model's clips
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(anim.clip(), FishAnimClip::sleep);
    EXPECT_FALSE(anim.HasClip(11));
    engine::Messenger::RemoveOwner(&defaults);

    for (int mood = 0; mood < 8; ++mood) {
        const int c = FishAnimClip::GetOneConditionClip(mood);
        switch (mood) {
            case 0: EXPECT_EQ(c, 8); break;
            case 2: EXPECT_TRUE(c == 12 || c == 3); break;
            case 3: EXPECT_EQ(c, 11); break;
            case 4: EXPECT_EQ(c, 10); break;
            case 5: EXPECT_TRUE(c == 4 || c == 1); break;
            default: EXPECT_TRUE(c == 5 || c == 6) << mood;
        }
    }
}

TEST(AlphaFlag, DepthTintFloorsAndGuard) {
    struct Row {
        float z, posZ;
        int scene;
        float ratio, alpha;
    };
    const Row rows[] = {
        {-3, 5, 1, 1, 1},       // at the near limit: full white
        {-4, 5, 4, 1, 1},       // nearer still
        {0, 5, 1, 0.625f, 1},   // 5 / 8 and 5 / 2 (clamped)
        {2, 5, 1, 0.375f, 1},   // 3 / 8 and 3 / 2
        {4, 5, 1, 0.3f, 0.7f},  // 1 / 8 and 1 / 2 held at the floors
        {4, 5, 4, 0.7f, 0.8f},  // tank 4 keeps more of its colour
        {0, 3, 1, 0.5f, 1},     // no room for the alpha span (3 - 3): full alpha
        {1, 2, 1, 0.3f, 1},     // a negative alpha span: full alpha
    };
    for (const Row& r : rows) {
        const AlphaFlag::Tint t = AlphaFlag::DepthTint(r.z, r.posZ, r.scene);
        EXPECT_NEAR(t.ratio, r.ratio, 1e-6f) << r.z << " " << r.posZ;
        EXPECT_NEAR(t.alpha, r.alpha, 1e-6f) << r.z << " " << r.posZ;
        EXPECT_TRUE(std::isfinite(t.alpha));
    }
}

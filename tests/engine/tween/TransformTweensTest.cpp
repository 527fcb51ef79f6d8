/*
 * Drives the transform shortcuts through updates of 0.1 s and checks the final pose, the rotation
 * modes and what happens when the target goes away. The transform itself is the key by which
 * IsTweening and DOKill find its tweens.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

class TransformTweensTest : public ::testing::Test {
protected:
    // Tweens go before the objects they move, so none is left to act on a cleared transform.
    void TearDown() override {
        Tween::KillAll();
        World::Get().Clear();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) TweenManager::Update(0.1f, 0.1f);
    }
};

TEST_F(TransformTweensTest, MoveScaleAndRotateEndExactlyAndAreKeyedByTheTransform) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({10, 0, 0});
    Transform* t = GameObject::Create("child", parent)->transform();
    // DOMove takes a world position: under a parent at x = 10, world 12 ends as local 2.
    DOMove(t, {12, 3, 0}, 0.5f);
    DOScale(t, 2, 0.5f);
    DOLocalRotate(t, {0, 0, 90}, 0.5f);
    EXPECT_TRUE(Tween::IsTweening(t));
    Frames(5);
    EXPECT_EQ(t->position(), (Vector3{12, 3, 0}));
    EXPECT_EQ(t->localPosition(), (Vector3{2, 3, 0}));
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(t->localRotation(), Quaternion::Euler(0, 0, 90));

    DOLocalMoveY(t, 5, 1);
    Frames(2);
    EXPECT_EQ(DOKill(t), 1);
    // 1 - 0.8 * 0.8 = 0.36, and 3 + 2 * 0.36 = 3.72.
    EXPECT_FLOAT_EQ(t->localPosition().y, 3.72f);  // default ease OutQuad: 0.36 of the way
    EXPECT_EQ(t->localPosition().x, 2);
}

TEST_F(TransformTweensTest, RotateModesBeyond360AndLocalAxisAdd) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    b->SetLocalEulerAngles({0, 45, 0});
    DOLocalRotate(a, {0, 0, 450}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    DOLocalRotate(b, {0, 0, 360}, 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Frames(5);
    // Half of 450 is 225, so the extra full turn is really travelled; the final 450 reads back as
    // 90.
    EXPECT_NEAR(a->localEulerAngles().z, 225, 1e-3);
    // The added turn is multiplied on the right, so it is about b's own, already turned axis.
    Vector3 half = (Quaternion::Euler(0, 45, 0) * Quaternion::Euler(0, 0, 180)).EulerAngles();
    Vector3 e = b->localEulerAngles();
    EXPECT_NEAR(Quaternion::Euler(e).w, Quaternion::Euler(half).w, 1e-4);
    Frames(5);
    EXPECT_NEAR(a->localEulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(b->localEulerAngles().y, 45, 1e-3);
}

TEST_F(TransformTweensTest, ATweenOnADestroyedTransformIsKilledNotWritten) {
    GameObject* go = GameObject::Create("gone");
    int kills = 0, completes = 0;
    DOLocalMove(go->transform(), {5, 0, 0}, 1).OnKill([&] { ++kills; }).OnComplete([&] { ++completes; });
    Frames(1);
    GameObject::DestroyImmediate(go);
    // The first update that could have written to the destroyed transform.
    Frames(1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

}  // namespace

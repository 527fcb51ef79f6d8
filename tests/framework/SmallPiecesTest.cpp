/*
 * Checks several small helpers in one scene, with harness time running on from one to the next.
 * Later expected times therefore include the earlier waits.
 */
#include <gtest/gtest.h>

#include "framework/AdaptText.h"
#include "framework/LongTimeNoOperation.h"
#include "framework/MarluneSingleton.h"
#include "framework/UpdateFrame.h"
#include "framework/helpers/VectorJsonConverter.h"
#include "tests/engine/ui/UITestHarness.h"

namespace {
struct Keeper : Marlune::Singleton<Keeper> {
    // Also becomes the name of the object that Instance creates, as checked below.
    static constexpr const char* kTypeName = "Keeper";
};
}  // namespace

TEST(SmallPieces, ActivityTimeSingletonFrameRateAndVectors) {
    uitest::Harness h;
    auto* idle = engine::GameObject::Create("Idle")->AddComponent<Assets::Scripts::Utilities::LongTimeNoOperation>();
    h.Seconds(2);
    engine::Messenger::Broadcast("FishSpeakOver");
    EXPECT_NEAR(idle->lasterTime, 2, 0.05);
    idle->pauseCheck = true;
    idle->OpenCheckDelay();
    // The delayed check switches the pause off again and takes the current time: 2 + 5 is about 7.
    h.Seconds(5.1);
    EXPECT_FALSE(idle->pauseCheck);
    EXPECT_NEAR(idle->lasterTime, 7, 0.1);

    Keeper& k = Keeper::Instance();
    EXPECT_EQ(&Keeper::Instance(), &k);
    EXPECT_EQ(k.gameObject()->name(), "Keeper");
    engine::GameObject* second = engine::GameObject::Create("Other");
    second->AddComponent<Keeper>();
    // A second copy costs its whole game object, not just the component.
    EXPECT_TRUE(second->IsDestroyed());

    engine::GameObject::Create("Frame")->AddComponent<UpdateFrame>();
    EXPECT_EQ(engine::Application::targetFrameRate, 60);

    const engine::Vector3 v{1, 2.5f, -3};
    EXPECT_EQ(VectorJsonConverter::Write(v).dump(), R"({"x":1.0,"y":2.5,"z":-3.0})");
    EXPECT_EQ(VectorJsonConverter::Read<engine::Vector3>(VectorJsonConverter::Write(v)), v);
    // JSON that is not an object reads as a zero vector instead of throwing.
    EXPECT_EQ(VectorJsonConverter::Read<engine::Vector2>(nlohmann::json("bad")), (engine::Vector2{0, 0}));
}

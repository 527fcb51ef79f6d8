/*
 * Checks ray and sphere queries against colliders whose hit distances can be worked out by hand.
 * The fixture's helpers put named spheres and boxes into the shared World, a query runs, and the
 * names of what it found are compared with the expected list, order included. Most rays start at z
 * = -10 and run along +z, so a surface at z is z + 10 away. Queries run straight after objects are
 * made, moved or switched, with no frame in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// Objects stay in the World after the test function returns, so they are cleared after each test;
// otherwise the next test's queries would find them.
class PhysicsQueries : public ::testing::Test {
protected:
    void TearDown() override { World::Get().Clear(); }

    // The position is local to the parent, and the radius is in local units that the parent's
    // scale enlarges.
    static GameObject* Sphere(const std::string& name, Vector3 pos, float radius, int layer = 0,
                              Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(pos);
        go->SetLayer(layer);
        go->AddComponent<SphereCollider>()->radius = radius;
        return go;
    }
    // The size holds full edge lengths, not halves: a box of size 2 at z = 5 has its near face at
    // z = 4.
    static GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, int layer = 0,
                           Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(pos);
        go->SetLayer(layer);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    // Keeps the order of the hits, so comparing names also checks the sorting.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.gameObject->name());
        return out;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject()->name());
        return out;
    }
};

// These are layer numbers; a mask needs the matching bit, so layer 8 is selected with 1 << 8.
constexpr int kFish = 8, kRock = 9;

TEST_F(PhysicsQueries, RaycastAllSortsByDistanceAndFiltersByMaskStateAndLength) {
    // Made far to near, so that only sorting can put them in order.
    Sphere("far", {0, 0, 10}, 1, kFish);
    Box("rock", {0, 0, 5}, {2, 2, 2}, kRock);
    Sphere("near", {0, 0, 0}, 1, kFish);
    Sphere("behind", {0, 0, -20}, 1, kFish);
    Sphere("aside", {5, 0, 0}, 1, kFish);
    // This sphere and the hidden one lie right on the ray's path. One is left out by its own
    // collider switch, the other by its inactive parent.
    GameObject* off = Sphere("off", {0, 0, 2}, 0.5f, kFish);
    off->GetComponent<SphereCollider>()->SetEnabled(false);
    GameObject* parent = GameObject::Create("parent");
    Sphere("hidden", {0, 0, 3}, 0.5f, kFish, parent->transform());
    parent->SetActive(false);
    GameObject* ignored = Sphere("ignored", {0, 0, 7}, 0.5f, 2);  // the "Ignore Raycast" layer

    // The distances along this ray are near 9, rock 14, ignored 16.5 and far 19. The sphere at z =
    // -20 lies behind the start, and the one at x = 5 is off the line.
    const Ray ray{{0, 0, -10}, {0, 0, 1}};
    struct Case {
        const char* what;
        float maxDistance;
        int mask;
        std::vector<std::string> expected;
    };
    // The length limit is inclusive: 14 reaches the rock's face and 13.99 does not. A mask of 0
    // selects no layer and so finds nothing.
    const Case cases[] = {
        {"default mask", Physics::kInfinity, Physics::kDefaultRaycastLayers, {"near", "rock", "far"}},
        {"every layer", Physics::kInfinity, Physics::kAllLayers, {"near", "rock", "ignored", "far"}},
        {"fish only", Physics::kInfinity, 1 << kFish, {"near", "far"}},
        {"rocks only", Physics::kInfinity, 1 << kRock, {"rock"}},
        {"no layer", Physics::kInfinity, 0, {}},
        {"ends just short of the rock", 13.99f, Physics::kAllLayers, {"near"}},
        {"ends exactly on the rock", 14, Physics::kAllLayers, {"near", "rock"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hits = Physics::RaycastAll(ray, c.maxDistance, c.mask);
        EXPECT_EQ(Names(hits), c.expected);
        RaycastHit nearest;
        // The single query must agree with the list: it hits exactly when the list has entries,
        // and gives the first of them.
        ASSERT_EQ(Physics::Raycast(ray, nearest, c.maxDistance, c.mask), !c.expected.empty());
        if (!c.expected.empty()) {
            EXPECT_EQ(nearest.gameObject->name(), c.expected.front());
        }
    }

    // Switching back on, activating and destroying are seen at once.
    off->GetComponent<SphereCollider>()->SetEnabled(true);
    parent->SetActive(true);
    GameObject::Destroy(ignored);
    // The two spheres now seen are 11.5 and 12.5 away, so they belong between near at 9 and rock
    // at 14.
    EXPECT_EQ(Names(Physics::RaycastAll(ray, Physics::kInfinity, Physics::kAllLayers)),
              (std::vector<std::string>{"near", "off", "hidden", "rock", "far"}));
}

TEST_F(PhysicsQueries, HitReportsPointNormalDistanceLayerAndTag) {
    GameObject* fish = Sphere("fish", {1, 2, 3}, 0.5f, kFish);
    fish->SetTag("Coin");
    RaycastHit hit;
    // A direction that is not unit length is normalised.
    ASSERT_TRUE(Physics::Raycast({1, 2, -7}, {0, 0, 4}, hit));
    // The sphere's near side is at z = 3 - 0.5 = 2.5, which is 9.5 from -7. Distance is in world
    // units: counted in steps of the direction's length 4, it would be 2.375.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4);
    EXPECT_NEAR(hit.point.z, 2.5f, 1e-4);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4);
    EXPECT_EQ(hit.collider, fish->GetComponent<SphereCollider>());
    EXPECT_EQ(hit.transform, fish->transform());
    EXPECT_EQ(hit.layer, kFish);
    EXPECT_EQ(hit.tag, "Coin");
    // No direction, a negative length: nothing.
    EXPECT_FALSE(Physics::Raycast({1, 2, -7}, {0, 0, 0}, hit));
    // The same ray without a limit hits above, so only the negative length turns it away.
    EXPECT_FALSE(Physics::Raycast({1, 2, -7}, {0, 0, 1}, hit, -1));
}

TEST_F(PhysicsQueries, ShapesFollowWorldPositionRotationAndScale) {
    // Rays along +z from z = -10 at the given x; expected distance (< 0: no hit) and normal.
    struct Case {
        const char* what;
        float x;
        float distance;
        Vector3 normal;
    };
    GameObject* stretched = GameObject::Create("stretched");
    stretched->transform()->SetLocalScale({1, 1, 3});
    Box("deep", {0, 0, 0}, {2, 2, 2}, 0, stretched->transform());
    // An ASSERT that fails in here leaves only the lambda, so the remaining shapes are still
    // checked.
    auto run = [](const Case& c) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        bool got = Physics::Raycast(Ray{{c.x, 0, -10}, {0, 0, 1}}, hit);
        ASSERT_EQ(got, c.distance >= 0);
        if (!got) return;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3);
        EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-3);
    };
    // A box of depth 2 under a parent scaled 3 in z is 6 deep.
    run({"scaled box", 0, 7, {0, 0, -1}});
    // The parent stretches z only, so the half width stays 1 and x = 1.01 just misses.
    run({"scaled box, outside in x", 1.01f, -1, {}});
    // The shapes all stand at the origin, so each must go before the next one is tested.
    World::Get().Clear();

    // A box turned 45 degrees about y shows an edge: right of it the face facing +x, -z.
    GameObject* turned = Box("turned", {0, 0, 0}, {2, 2, 2});
    turned->transform()->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    const float h = 0.70710678f;
    // The edge points at the ray from z = -1.414, and the face falls back by as much as x moves
    // aside. At x = 0.5 it is met at z = -0.914, a distance of 9.086.
    run({"turned box, right of the edge", 0.5f, 10 + 0.5f - 1.41421356f, {h, 0, -h}});
    run({"turned box, left of the edge", -0.5f, 10 + 0.5f - 1.41421356f, {-h, 0, -h}});
    // The turned box reaches out to x = 1.414, its half diagonal, so 1.45 passes by.
    run({"turned box, past its corner", 1.45f, -1, {}});
    World::Get().Clear();

    // A long bar turned a quarter about y runs along z: it no longer spans x = 1.5.
    GameObject* bar = Box("bar", {0, 0, 0}, {4, 0.5f, 0.5f});
    bar->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    run({"turned bar", 1.5f, -1, {}});
    // Half the bar's length of 4 now points towards the ray, so its end is at z = -2, a distance
    // of 8.
    run({"turned bar, on its axis", 0, 8, {0, 0, -1}});
    World::Get().Clear();

    // A sphere takes the largest scale component: radius 0.5 under (2, 3, 1) is 1.5.
    GameObject* big = GameObject::Create("big");
    big->transform()->SetLocalScale({2, 3, 1});
    Sphere("ball", {0, 0, 0}, 0.5f, 0, big->transform());
    run({"scaled sphere", 0, 8.5f, {0, 0, -1}});
    // At x = 1.4 the sphere of radius 1.5 is met at z = -0.539, a distance of 9.461. With the x
    // scale of 2 the radius would be only 1 and this ray would miss. The normal is the hit point
    // divided by the radius.
    run({"scaled sphere, inside its edge",
         1.4f,
         10 - std::sqrt(1.5f * 1.5f - 1.4f * 1.4f),
         {1.4f / 1.5f, 0, -std::sqrt(1 - (1.4f / 1.5f) * (1.4f / 1.5f))}});
    run({"scaled sphere, outside its edge", 1.6f, -1, {}});
}

TEST_F(PhysicsQueries, ARayStartingInsideAColliderSkipsIt) {
    Sphere("own body", {0, 0, 0}, 1);
    Box("ahead", {0, 0, 5}, {1, 1, 1});
    Box("crate", {0, 0, -5}, {4, 4, 4});
    auto names = [](Vector3 from, Vector3 dir) { return Names(Physics::RaycastAll(Ray{from, dir})); };
    // The start is inside the body, and the far side where the ray leaves it is not reported
    // either.
    EXPECT_EQ(names({0, 0, 0.5f}, {0, 0, 1}), (std::vector<std::string>{"ahead"}));
    // From inside the crate, looking back through the body.
    EXPECT_EQ(names({0, 0, -5}, {0, 0, 1}), (std::vector<std::string>{"own body", "ahead"}));
    // On the surface counts as inside.
    EXPECT_EQ(names({0, 0, 1}, {0, 0, 1}), (std::vector<std::string>{"ahead"}));
}

TEST_F(PhysicsQueries, OverlapSphereCountsTouchingAtTheEdge) {
    Sphere("ball", {3, 0, 0}, 1, kFish);           // surface 2 from the origin
    Box("cube", {0, 4, 0}, {2, 2, 2}, kRock);      // face 3 from the origin
    Box("corner", {-3, -3, 0}, {2, 2, 2}, kRock);  // nearest corner sqrt(8) away
    GameObject* tilted = Box("tilted", {0, 0, 5}, {2, 2, 2}, kRock);
    tilted->transform()->SetLocalRotation(Quaternion::Euler(0, 45, 0));  // edge sqrt(2) nearer: 5 - sqrt(2)
    // This sphere and the idle one lie within 1.1 of the origin, inside even the smallest radius
    // below, so only their switched-off state keeps them out.
    GameObject* off = Sphere("off", {0, 1, 0}, 0.1f, kFish);
    off->GetComponent<SphereCollider>()->SetEnabled(false);
    GameObject* idle = Sphere("idle", {0, -1, 0}, 0.1f, kFish);
    idle->SetActive(false);

    struct Case {
        float radius;
        int mask;
        std::vector<std::string> expected;
    };
    // The result is not sorted by distance: at radius 3 the corner box is nearer, at 2.828, than
    // the cube at 3, yet comes after it, as in the order they were made. The radii 2.82 and 2.829
    // lie on either side of sqrt(8). The tilted box comes in at 3.586, where unturned its face
    // would be 4 away.
    const Case cases[] = {
        {1.99f, Physics::kAllLayers, {}},
        {2, Physics::kAllLayers, {"ball"}},
        {3, Physics::kAllLayers, {"ball", "cube", "corner"}},
        {2.82f, Physics::kAllLayers, {"ball"}},
        {2.829f, Physics::kAllLayers, {"ball", "corner"}},
        {5 - 1.41421356f - 0.001f, 1 << kRock, {"cube", "corner"}},
        {5 - 1.41421356f + 0.001f, 1 << kRock, {"cube", "corner", "tilted"}},
        {10, 1 << kFish, {"ball"}},
        {10, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, c.radius, c.mask)), c.expected);
    }
}

}  // namespace

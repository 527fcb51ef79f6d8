// Cost per call of the scene queries over a tank's worth of colliders: 60 of them,
// half spheres on fish-like objects (a collider on a scaled model below a moving
// root), half turned boxes, spread over the tank's depths.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"

using namespace engine;

namespace {

struct Tank {
    Tank() {
        Random::InitState(7);
        for (int i = 0; i < 60; ++i) {
            Vector3 pos{Random::Range(-4.0f, 4.0f), Random::Range(-6.0f, 6.0f), Random::Range(-5.0f, 5.0f)};
            GameObject* root = GameObject::Create("thing" + std::to_string(i));
            root->transform()->SetPosition(pos);
            root->transform()->SetEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
            GameObject* model = GameObject::Create("model", root->transform());
            model->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
            model->SetLayer(8 + i % 3);
            if (i % 2 == 0) {
                model->AddComponent<SphereCollider>()->radius = 0.6f;
            } else {
                model->AddComponent<BoxCollider>()->size = {1.2f, 0.8f, 2.0f};
            }
        }
    }
    ~Tank() { World::Get().Clear(); }
};

void BM_Raycast_60Colliders(benchmark::State& state) {
    Tank tank;
    RaycastHit hit;
    float x = -4;
    for (auto _ : state) {
        x = x > 4 ? -4 : x + 0.01f;
        benchmark::DoNotOptimize(Physics::Raycast(Ray{{x, 0, -10}, {0, 0, 1}}, hit));
    }
}
BENCHMARK(BM_Raycast_60Colliders);

void BM_RaycastAll_60Colliders(benchmark::State& state) {
    Tank tank;
    float x = -4;
    for (auto _ : state) {
        x = x > 4 ? -4 : x + 0.01f;
        auto hits = Physics::RaycastAll(Ray{{x, 0, -10}, {0, 0, 1}});
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_RaycastAll_60Colliders);

// The short obstacle ray of a fish (0.3 long) against the fish, decoration and cage layers.
void BM_ShortRaycast_60Colliders(benchmark::State& state) {
    Tank tank;
    RaycastHit hit;
    const int mask = (1 << 8) | (1 << 9) | (1 << 10);
    float x = -4;
    for (auto _ : state) {
        x = x > 4 ? -4 : x + 0.01f;
        benchmark::DoNotOptimize(Physics::Raycast(Ray{{x, 0, 0}, {1, 0, 0}}, hit, 0.3f, mask));
    }
}
BENCHMARK(BM_ShortRaycast_60Colliders);

void BM_OverlapSphere_60Colliders(benchmark::State& state) {
    Tank tank;
    float x = -4;
    for (auto _ : state) {
        x = x > 4 ? -4 : x + 0.01f;
        auto found = Physics::OverlapSphere({x, 0, 0}, 3);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_OverlapSphere_60Colliders);

}  // namespace

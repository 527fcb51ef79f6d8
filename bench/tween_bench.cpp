// Frame cost of the tween manager with 1,000 running tweens and of 100 animators.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

// Times one update step of many tweens, then one of many animators, with plain local variables as
// targets instead of scene objects. Each benchmark sets up its whole population first and keeps it
// busy for as long as the loop runs: the tweens by looping on, the animators by a trigger fired at
// intervals. Of the tweens, 250 drive a float and 750 a Vector3.
static void BM_TweenManager_1000Tweens(benchmark::State& state) {
    // Both vectors keep this size, since the tweens reach their elements by reference and index;
    // `i` is captured by value because the loop variable moves on.
    std::vector<Vector3> positions(1000);
    std::vector<float> alphas(1000);
    for (int i = 0; i < 1000; ++i) {
        if (i % 4 == 0) {
            Tween::To([&, i] { return alphas[i]; }, [&, i](float a) { alphas[i] = a; }, 1.0f, 2.0f)
                .SetLoops(-1, LoopType::Yoyo);
        } else {
            Tween::To([&, i] { return positions[i]; }, [&, i](Vector3 p) { positions[i] = p; },
                      Vector3{float(i), 10, 0}, 1.5f)
                .SetEase(Ease::OutBack)
                .SetLoops(-1, LoopType::Restart);
        }
    }
    for (auto _ : state) {
        TweenManager::Update(1 / 60.0f, 1 / 60.0f);
        benchmark::DoNotOptimize(positions.data());
    }
    // The tweens hold references to the local vectors, so they must be gone before this function
    // returns.
    Tween::KillAll();
}
BENCHMARK(BM_TweenManager_1000Tweens);

static void BM_Animator_100Animators(benchmark::State& state) {
    auto controller = Animator::LoadController(R"({
      "parameters": [{"name": "In", "type": "trigger"}],
      "states": [
        {"name": "Idle", "loop": true, "clip": {"length": 1,
          "curves": [{"property": "Content/Icon:localScale.x", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 1.2}, {"time": 1, "value": 1}]},
                     {"property": "Content/Icon:localScale.y", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 1.2}, {"time": 1, "value": 1}]}],
          "events": [{"time": 0.5, "function": "Beat"}]}},
        {"name": "In", "clip": {"length": 0.3, "curves": [{"property": ":alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.3, "value": 1}]}]}}
      ],
      "transitions": [{"from": "Any State", "to": "In", "canTransitionToSelf": false, "conditions": [{"parameter": "In", "mode": "if"}]},
                      {"from": "In", "to": "Idle", "hasExitTime": true, "exitTime": 1}]
    })",
                                               "bench");
    std::vector<Animator> animators(100);
    float sink = 0;
    int frame = 0;
    for (Animator& a : animators) {
        a.SetController(controller);
        // The binding receives the curve values and adds them to `sink`, so no object has to exist
        // at the paths named in the clips.
        a.SetBinding([&sink](const std::string&, const std::string&, float v) { sink += v; });
    }
    for (auto _ : state) {
        // At 60 steps a second this fires every 1.5 s. The In clip lasts 0.3 s, or 18 steps,
        // leaving about 72 steps of Idle before the next trigger.
        if (++frame % 90 == 0) {
            for (Animator& a : animators) a.SetTrigger("In");
        }
        for (Animator& a : animators) a.Update(1 / 60.0f);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_Animator_100Animators);

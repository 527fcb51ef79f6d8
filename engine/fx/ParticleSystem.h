// A particle emitter: particles are born at a rate over time and in bursts,
// live a drawn lifetime, move with a start velocity, gravity and a constant
// velocity over their life, and change colour and size over life. The window
// draws them as quads facing the camera (a sprite of a sheet, or a plain square
// of their colour) in the world layer; headless runs only keep the timing and
// the counts.
//
// Playing: a system plays for `duration` seconds (after `startDelay`), then
// starts over when `loop` is set, else stops emitting; Stop() ends the emission
// at once and Clear() removes the living particles. A system is alive while it
// emits or has particles. The stop action runs once when a system that was
// playing has stopped emitting and its last particle has died (after Stop(), or
// at the end of a system that does not loop); a system stopped with no
// particles runs it in its next advance.
//
// Systems advance in the engine's frame step 8 ("animators and particle systems
// advance") by the scaled frame time (or unscaled, see `useUnscaledTime`).
// Random draws come from the system's own generator seeded with `randomSeed`,
// so effects never disturb the game's random sequence and play the same every run.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/fx/FxFrameStep.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// A value drawn evenly between min and max (equal: a constant).
struct ParticleRange {
    float min = 0, max = 0;
    constexpr ParticleRange() = default;
    constexpr ParticleRange(float v) : min(v), max(v) {}
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    bool operator==(const ParticleRange&) const = default;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 1;
    int cycles = 1;          // times it fires per cycle (0: every interval for the rest of the cycle)
    float interval = 0.01f;  // seconds between its cycles
    bool operator==(const ParticleBurst&) const = default;
};

struct ColorKey {
    float time = 0;  // 0..1 of the particle's life
    Color color;
    bool operator==(const ColorKey&) const = default;
};

struct FloatKey {
    float time = 0;  // 0..1 of the particle's life
    float value = 1;
    bool operator==(const FloatKey&) const = default;
};

class ParticleSystem : public CloneableComponent<ParticleSystem, Renderer> {
public:
    enum class Shape { Point, Sphere, Cone, Box };
    enum class Space { Local, World };

    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;  // degrees, about the view axis
        Color color;
    };

    // Main.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0;
    ParticleRange startLifetime{5};
    ParticleRange startSpeed{5};
    ParticleRange startSize{1};
    ParticleRange startRotation{0};
    Color startColor{1, 1, 1, 1};
    Color startColor2{1, 1, 1, 1};  // a random blend between the two colours
    bool randomStartColor = false;
    float gravityModifier = 0;  // times 9.81 units/s² downwards (-y of the simulation space)
    Space simulationSpace = Space::Local;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    std::uint32_t randomSeed = 0;  // 0: a seed of its own from the systems made before it

    // Emission.
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;

    // Shape: where particles start and which way they go, in the object's space.
    Shape shape = Shape::Cone;
    float radius = 1;
    float angle = 25;  // cone half angle, degrees
    Vector3 boxSize{1, 1, 1};
    Vector3 direction{0, 1, 0};  // point and cone axis
    Vector3 startVelocity{};     // added to the shape's velocity

    // Over the particle's life.
    Vector3 velocityOverLifetime{};           // a velocity added to each particle's own, simulation space
    std::vector<ColorKey> colorOverLifetime;  // multiplies the start colour; empty: white
    std::vector<FloatKey> sizeOverLifetime;   // multiplies the start size; empty: 1

    // Looks: the sprite (the material's "_MainTex"), blending Alpha by default.
    SpriteRef sprite;

    ParticleSystem();
    ParticleSystem(const ParticleSystem&) = default;
    ~ParticleSystem() override { Unlist(); }

    // Play/Stop/Clear act on this system and, `withChildren`, on every system in its subtree.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Plays from the start again after a Clear (as the engine does when an effect is shown again).
    void Restart(bool withChildren = true);
    // Emits `count` particles at once (outside the emission).
    void Emit(int count);
    // Advances this system alone by `seconds` (tests, previews).
    void Simulate(float seconds);

    // Emitting or with living particles; with children, any system of the subtree.
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return time_; }  // seconds into the current cycle

    // Runs once each time the system comes to a full stop (see above). A copy of
    // the system (Instantiate) starts without one.
    using StopAction = std::function<void(ParticleSystem&)>;
    void SetStopAction(StopAction action) { stopAction_.fn = std::move(action); }

    // The systems of a subtree (the root's included), in hierarchy order.
    static std::vector<ParticleSystem*> InSubtree(GameObject* root, bool includeInactive = false);
    // Advances every active system (the engine's frame step 8 calls it).
    static void AdvanceAll(float deltaTime, float unscaledDeltaTime);

    bool GetBounds(Vector3& min, Vector3& max) const override;
    bool BuildDraw(const WorldView& view, WorldDraw& out) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float Draw01();
    float DrawRange(ParticleRange r);
    void Spawn(int count);
    void Step(float seconds);
    void EmitFor(float from, float to);
    glm::mat4 SimulationToWorld() const;
    void Unlist();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool stopPending_ = false;  // a stop action is owed once the last particle dies
    float time_ = 0;            // seconds into the cycle
    float delayLeft_ = 0;
    bool freshCycle_ = false;  // the start delay is taken at the first advance after Play
    float emitCarry_ = 0;      // fractional particles owed by the rate
    std::uint32_t rng_ = 0;
    NotCopied<StopAction> stopAction_;
    std::vector<int> burstFired_;  // fires of each burst in this cycle
    ListedFlag listed_;
};

}  // namespace engine

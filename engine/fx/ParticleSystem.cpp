/*
 * Simulates particles on the CPU and turns them into camera-facing quads. Enabled systems stand in
 * a static list, and AdvanceAll steps each one: living particles age and move, the dead leave,
 * then the step's share of the cycle emits new ones through EmitFor and Spawn. Play, Stop and
 * Restart only set flags and timers; the next step acts on them, and the stop action runs from
 * there too. Bounds and drawing read the particle list and change nothing in it.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

std::vector<ParticleSystem*>& Listed() {
    static std::vector<ParticleSystem*> list;
    return list;
}

std::uint32_t nextSeed = 0x9E3779B9u;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Expects keys in rising time order and holds the first and last colours outside them. With keys
// at 0.2 and 0.6, t = 0.3 blends a quarter of the way. Two keys at one time make a jump: the
// earlier applies at that time, the later just after it.
Color Evaluate(const std::vector<ColorKey>& keys, float t) {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            return Color::Lerp(keys[i - 1].color, keys[i].color, span > 0 ? (t - keys[i - 1].time) / span : 1);
        }
    }
    return keys.back().color;
}

// Works like the colour version, but without keys gives 1, which leaves the size as it was. Keys
// of value 1 at 0 and 3 at 0.5 give 2 at t = 0.25.
float Evaluate(const std::vector<FloatKey>& keys, float t) {
    if (keys.empty()) return 1;
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            return Lerp(keys[i - 1].value, keys[i].value, span > 0 ? (t - keys[i - 1].time) / span : 1);
        }
    }
    return keys.back().value;
}

// Two unit vectors at right angles to `d` (unit) and to each other.
void Basis(Vector3 d, Vector3& u, Vector3& v) {
    // The helper axis must not be nearly parallel to d, or the cross product would be too short to
    // normalise well.
    Vector3 a = std::fabs(d.y) < 0.99f ? Vector3{0, 1, 0} : Vector3{1, 0, 0};
    u = Vector3::Cross(d, a).Normalized();
    v = Vector3::Cross(d, u);
}

// One material serves every system that sets no other, so a change to it shows on all of them.
// Depth writes are off so that a see-through particle does not block what is drawn behind it
// later.
const std::shared_ptr<Material>& DefaultMaterial() {
    static const std::shared_ptr<Material> m = [] {
        auto mat = Material::Create("Particle");
        mat->blend = WorldBlend::Alpha;
        mat->zWrite = false;
        mat->lit = false;
        mat->doubleSided = true;
        return mat;
    }();
    return m;
}

}  // namespace

ParticleSystem::ParticleSystem() { SetSharedMaterial(DefaultMaterial()); }

float ParticleSystem::Draw01() {
    // Zero means not seeded yet. Seeding waits for the first draw, so a randomSeed set after
    // construction still counts; later changes to it have no effect. Systems without one take the
    // next shared seed in the order of their first draws.
    if (rng_ == 0) {
        rng_ = randomSeed != 0 ? randomSeed : (nextSeed = nextSeed * 1664525u + 1013904223u);
        // Xorshift never leaves zero, so a zero seed would draw 0 forever.
        if (rng_ == 0) rng_ = 1;
    }
    // xorshift32
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

// A constant range uses up no draw, so turning one into a real range shifts all later draws of the
// system.
float ParticleSystem::DrawRange(ParticleRange r) { return r.min == r.max ? r.min : Lerp(r.min, r.max, Draw01()); }

glm::mat4 ParticleSystem::SimulationToWorld() const {
    return simulationSpace == Space::World ? glm::mat4(1.0f) : LocalToWorld(transform());
}

namespace {
Vector3 Apply(const glm::mat4& m, Vector3 p) {
    glm::vec4 w = m * glm::vec4(p.x, p.y, p.z, 1);
    return {w.x, w.y, w.z};
}
}  // namespace

// Fills the list up to maxParticles; births beyond that are lost, not put off. The order of the
// draws decides what a given seed produces, so moving one changes how seeded effects look.
void ParticleSystem::Spawn(int count) {
    Vector3 axis = direction.Normalized();
    if (axis == Vector3{}) axis = {0, 1, 0};
    Vector3 u, v;
    Basis(axis, u, v);
    glm::mat4 toWorld = simulationSpace == Space::World ? LocalToWorld(transform()) : glm::mat4(1.0f);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vector3 pos{}, dir = axis;
        switch (shape) {
            case Shape::Point: break;
            case Shape::Sphere: {
                // An even direction, then a distance that fills the ball evenly.
                float z = Draw01() * 2 - 1, a = Draw01() * 2 * kPi, r = std::sqrt(std::max(0.0f, 1 - z * z));
                dir = {r * std::cos(a), r * std::sin(a), z};
                // Volume grows with the cube of the distance, hence the cube root: a draw of 0.125
                // lands at half the radius, and the inner half of a ball does hold an eighth of
                // it.
                pos = dir * (radius * std::cbrt(Draw01()));
                break;
            }
            case Shape::Cone: {
                // The square root spreads the starts evenly over the disc: a draw of 0.25 gives
                // half the radius, whose circle covers a quarter of the area.
                float a = Draw01() * 2 * kPi, r = std::sqrt(Draw01());
                Vector3 radial = u * std::cos(a) + v * std::sin(a);
                pos = radial * (radius * r);
                // The tilt grows from the centre to the rim: with an angle of 25, a particle
                // starting halfway out leans 12.5 degrees.
                float tilt = angle * kDeg2Rad * r;
                dir = (axis * std::cos(tilt) + radial * std::sin(tilt)).Normalized();
                break;
            }
            case Shape::Box:
                pos = {(Draw01() - 0.5f) * boxSize.x, (Draw01() - 0.5f) * boxSize.y, (Draw01() - 0.5f) * boxSize.z};
                break;
        }
        Particle p;
        p.velocity = dir * DrawRange(startSpeed) + startVelocity;
        // The floor keeps the lifetime above zero, since drawing divides the age by it.
        p.lifetime = std::max(1e-4f, DrawRange(startLifetime));
        p.size = DrawRange(startSize);
        p.rotation = DrawRange(startRotation);
        p.color = randomStartColor ? Color::Lerp(startColor, startColor2, Draw01()) : startColor;
        // World particles are placed once, at birth, and do not follow the object afterwards;
        // local ones stay in its space and move with it. The velocity takes w = 0, so it is turned
        // and scaled but not shifted by the object's position.
        if (simulationSpace == Space::World) {
            glm::vec4 wp = toWorld * glm::vec4(pos.x, pos.y, pos.z, 1);
            glm::vec4 wv = toWorld * glm::vec4(p.velocity.x, p.velocity.y, p.velocity.z, 0);
            pos = {wp.x, wp.y, wp.z};
            p.velocity = {wv.x, wv.y, wv.z};
        }
        p.position = pos;
        particles_.push_back(p);
    }
}

void ParticleSystem::EmitFor(float from, float to) {
    // At 10 per second, a step of 0.25 s adds 2.5: two are born and 0.5 waits for the next step.
    // When the slack lets one out early, the carry goes slightly negative, so the total stays
    // right.
    emitCarry_ += rateOverTime * (to - from);
    // A little slack so that 60 steps of 1/60 s at 10 per second give 10, not 9.
    int n = static_cast<int>(std::floor(emitCarry_ + 1e-4f));
    if (n > 0) {
        emitCarry_ -= static_cast<float>(n);
        Spawn(n);
    }
    // Bursts added since Play start with no fires; the counts of the others are kept.
    burstFired_.resize(bursts.size(), 0);
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        const ParticleBurst& b = bursts[i];
        // The floor makes each pass move forward in time; an interval of 0 with unlimited cycles
        // would never end.
        float interval = std::max(b.interval, 1e-3f);
        while (true) {
            int k = burstFired_[i];
            if (b.cycles > 0 && k >= b.cycles) break;
            // A burst at 1 s with 3 cycles and an interval of 0.5 is due at 1, 1.5 and 2. The fire
            // count, not the start of the span, tells which are done, so a burst on the border of
            // two steps fires once.
            float at = b.time + static_cast<float>(k) * interval;
            if (at > to || (b.cycles <= 0 && at >= duration)) break;
            ++burstFired_[i];
            Spawn(b.count);
        }
    }
}

// Living particles move before new ones are born, so a newborn is first seen at age 0 in its
// starting place.
void ParticleSystem::Step(float seconds) {
    if (seconds < 0) seconds = 0;
    // Age and move the living particles; the dead leave.
    const float gravity = -9.81f * gravityModifier;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity.y += gravity * seconds;
        p.position += (p.velocity + velocityOverLifetime) * seconds;
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());
    // Emit over this step's share of the cycle.
    float left = seconds;
    // The delay is read here rather than in Play, so a startDelay set between the two still
    // counts. Looping does not set the flag, so later cycles start without a delay.
    if (freshCycle_) {
        freshCycle_ = false;
        delayLeft_ = std::max(0.0f, startDelay);
    }
    if (playing_ && emitting_ && delayLeft_ > 0) {
        // A delay of 0.1 s in a step of 0.25 s leaves 0.15 s to emit in.
        float used = std::min(delayLeft_, left);
        delayLeft_ -= used;
        left -= used;
    }
    const float cycle = std::max(duration, 1e-3f);
    while (playing_ && emitting_ && delayLeft_ <= 0 && left > 0) {
        // A step may cross the cycle's end: with a duration of 1, at 0.9 a step of 0.25 emits for
        // 0.9 to 1 and then, when looping, for 0 to 0.15. The fraction owed by the rate carries
        // over the wrap.
        float span = std::min(left, cycle - time_);
        EmitFor(time_, time_ + span);
        time_ += span;
        left -= span;
        if (time_ >= cycle - 1e-6f) {
            if (loop) {
                time_ = 0;
                std::fill(burstFired_.begin(), burstFired_.end(), 0);
            } else {
                time_ = cycle;
                emitting_ = false;
            }
        }
    }
    // Bursts at time 0 fire in the first step even when it is empty (a step of 0 s).
    if (playing_ && emitting_ && delayLeft_ <= 0 && seconds == 0 && time_ == 0) EmitFor(0, 0);
    // The end of a system that does not loop, once its last particle has died.
    if (playing_ && !emitting_ && particles_.empty()) {
        // The action is only marked as owed here, so this natural end and an earlier Stop both go
        // through the check below.
        playing_ = false;
        stopPending_ = true;
    }
    if (stopPending_ && !playing_ && particles_.empty()) {
        // Cleared before the call, so an action that plays or stops the system again sets up its
        // own next run.
        stopPending_ = false;
        if (stopAction_.fn) stopAction_.fn(*this);
    }
}

void ParticleSystem::Simulate(float seconds) { Step(seconds); }

std::vector<ParticleSystem*> ParticleSystem::InSubtree(GameObject* root, bool includeInactive) {
    std::vector<ParticleSystem*> out;
    if (!root) return out;
    root->VisitSubtree([&](const GameObject* g) {
        // With the default argument, systems on inactive objects are left out, so Play, Stop,
        // Clear and Restart with children do not reach them.
        if (!includeInactive && !g->activeInHierarchy()) return;
        for (ParticleSystem* s : g->GetComponents<ParticleSystem>()) out.push_back(s);
    });
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren && gameObject()) {
        // The list holds this system as well when its object is active, and passing false keeps
        // each one from walking its own subtree again.
        for (ParticleSystem* s : InSubtree(gameObject())) s->Play(false);
        return;
    }
    // A system still emitting is left alone. One that has finished emitting but has living
    // particles starts a new cycle and keeps them; an owed stop action is dropped.
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    stopPending_ = false;
    time_ = 0;
    delayLeft_ = 0;
    freshCycle_ = true;
    emitCarry_ = 0;
    burstFired_.assign(bursts.size(), 0);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    if (withChildren && gameObject()) {
        for (ParticleSystem* s : InSubtree(gameObject())) s->Stop(false, clear);
        return;
    }
    // Stopping a system that is not playing owes no new action. The action itself waits for a
    // later step, even when no particles are left.
    if (playing_) stopPending_ = true;
    playing_ = false;
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren && gameObject()) {
        for (ParticleSystem* s : InSubtree(gameObject())) s->Clear(false);
        return;
    }
    particles_.clear();
}

void ParticleSystem::Restart(bool withChildren) {
    if (withChildren && gameObject()) {
        for (ParticleSystem* s : InSubtree(gameObject())) s->Restart(false);
        return;
    }
    particles_.clear();
    // Play ignores a system that is emitting, so the flag must be down first. The owed stop action
    // goes too: a restart is not a stop.
    playing_ = false;
    stopPending_ = false;
    Play(false);
}

void ParticleSystem::Emit(int count) {
    // Works on a stopped system as well; its particles live out their time without causing a stop
    // action.
    if (count > 0) Spawn(count);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || !particles_.empty()) return true;
    if (!withChildren || !gameObject()) return false;
    for (ParticleSystem* s : InSubtree(gameObject()))
        if (s != this && (s->playing_ || !s->particles_.empty())) return true;
    return false;
}

void ParticleSystem::AdvanceAll(float deltaTime, float unscaledDeltaTime) {
    // A stop action may switch systems on or off: walk a copy, skipping any unlisted meanwhile.
    std::vector<ParticleSystem*> systems = Listed();
    for (ParticleSystem* s : systems) {
        auto& now = Listed();
        // The pointer is only compared until it is found, since an unlisted system may already be
        // destroyed.
        if (std::find(now.begin(), now.end(), s) == now.end()) continue;
        if (s->isActiveAndEnabled()) s->Step(s->useUnscaledTime ? unscaledDeltaTime : deltaTime);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    FxFrameStep::Install();
    if (!listed_.on) {
        Listed().push_back(this);
        listed_.on = true;
    }
    // Switching an effect on plays it from the start.
    if (playOnAwake) Restart(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Unlist();
    // Switching off drops the particles and the owed stop action together, so that action does not
    // run later when the system is enabled again.
    particles_.clear();
    playing_ = emitting_ = stopPending_ = false;
}

void ParticleSystem::OnDestroy() {
    Renderer::OnDestroy();
    Unlist();
}

void ParticleSystem::Unlist() {
    if (!listed_.on) return;
    auto& list = Listed();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    listed_.on = false;
}

bool ParticleSystem::GetBounds(Vector3& min, Vector3& max) const {
    // With no particles, min and max are left untouched.
    if (particles_.empty()) return false;
    float biggest = 0;
    bool first = true;
    const glm::mat4 toWorld = SimulationToWorld();
    for (const Particle& p : particles_) {
        Vector3 w = Apply(toWorld, p.position);
        biggest = std::max(biggest, std::fabs(p.size));
        if (first) {
            min = max = w;
            first = false;
        }
        min = {std::min(min.x, w.x), std::min(min.y, w.y), std::min(min.z, w.z)};
        max = {std::max(max.x, w.x), std::max(max.y, w.y), std::max(max.z, w.z)};
    }
    // Sizes follow the object's x scale in local space only; world particles keep their drawn
    // size.
    float scale = simulationSpace == Space::Local && transform() ? std::fabs(transform()->lossyScale().x) : 1.0f;
    // A quad can be turned to any angle, so the margin is its half diagonal: size 2 at scale 1 has
    // a half side of 1 and needs about 1.414.
    Vector3 pad = Vector3::One() * (biggest * scale * 0.5f * 1.4143f);
    min -= pad;
    max += pad;
    return true;
}

bool ParticleSystem::BuildDraw(const WorldView& view, WorldDraw& out) {
    if (particles_.empty()) return false;
    FillMaterial(out);
    // A sprite of the system's own takes the place of the texture filled in from the material.
    if (!sprite.sheet.empty()) out.texture = sprite;
    // Recording needs no quads, so the sorting and corner work is skipped.
    if (view.recordOnly) return true;
    float scale = simulationSpace == Space::Local && transform() ? std::fabs(transform()->lossyScale().x) : 1.0f;
    struct Item {
        float depth;
        const Particle* p;
        Vector3 world;
    };
    // Items point into the particle list, which must not change until the quads are built.
    // Particles of equal depth keep their birth order, so they do not swap places between frames.
    std::vector<Item> items;
    items.reserve(particles_.size());
    const glm::mat4 toWorld = SimulationToWorld();
    for (const Particle& p : particles_) {
        Vector3 w = Apply(toWorld, p.position);
        items.push_back({Vector3::Dot(w - view.position, view.forward), &p, w});
    }
    // Far ones first, so that blended particles cover those behind them.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    out.quads.reserve(items.size());
    for (const Item& it : items) {
        const Particle& p = *it.p;
        float life = Clamp01(p.age / p.lifetime);
        float half = p.size * Evaluate(sizeOverLifetime, life) * scale * 0.5f;
        float a = p.rotation * kDeg2Rad, c = std::cos(a), s = std::sin(a);
        // The camera's right and up axes are turned by the rotation: at 90 degrees, r points up
        // and u points left, both half a side long.
        Vector3 r = (view.right * c + view.up * s) * half, u = (view.up * c - view.right * s) * half;
        WorldQuad q;
        // Corners go round the quad from lower left through lower right and upper right to upper
        // left, as seen before rotation.
        q.corners[0] = it.world - r - u;
        q.corners[1] = it.world + r - u;
        q.corners[2] = it.world + r + u;
        q.corners[3] = it.world - r + u;
        q.color = Multiply(p.color, Evaluate(colorOverLifetime, life));
        out.quads.push_back(q);
    }
    return true;
}

}  // namespace engine

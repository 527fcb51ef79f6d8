/*
 * Runs one ripple's life and adds it to the camera's shared "Ripples" batch. ToStart sets the
 * duration and start time, Update counts the life down, and OnRenderImage appends this ripple's
 * rows and any texture the batch lacks. Subclasses supply the kind and extra textures.
 */
#include "effects/RipperPostEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "framework/GameController.h"

namespace {
engine::AnimationCurve FlatCurve(std::initializer_list<std::pair<float, float>> keys) {
    engine::AnimationCurve c;
    for (auto [t, v] : keys) c.AddKey(t, v);
    return c;
}
float Now() { return static_cast<float>(engine::Time::time()); }
}  // namespace

// Copies the look, not the run: clock, duration, baked texture and started_ keep their defaults,
// so a copy does its own FirstStart.
RipperWave::RipperWave(const RipperWave& o)
    : PostEffectBase(o), startPos(o.startPos), reflection(o.reflection), waveform(o.waveform), waveColor(o.waveColor) {
    shader = o.shader;
}

engine::AnimationCurve RipperWave::DefaultWaveform() {
    return FlatCurve({{0, 0.5f}, {0.1f, 0.8f}, {0.25f, 0.2f}, {0.5f, 0.7f}, {0.75f, 0.3f}, {1, 0.5f}});
}

engine::AnimationCurve RipperWave::DefaultWaveColor() {
    return FlatCurve({{0, 0.5f}, {0.2f, 0.7f}, {0.4f, 0.3f}, {0.6f, 0.7f}, {0.9f, 0.45f}, {1, 0.5f}});
}

std::shared_ptr<engine::Texture2D> RipperWave::BakeCurve(const engine::AnimationCurve& curve) {
    auto tex = std::make_shared<engine::Texture2D>();
    tex->repeat = false;
    tex->bilinear = true;
    std::vector<std::uint32_t> px(128);
    for (int i = 0; i < 128; ++i) {
        // A curve may overshoot its keys between them, so the value is clamped before it becomes a
        // byte. 0.5 gives 127.5, rounded to 128, in all four channels.
        const float v = std::clamp(curve.Evaluate(static_cast<float>(i) / 128.0f), 0.0f, 1.0f);
        const auto c = static_cast<std::uint32_t>(std::lround(v * 255.0f));
        px[static_cast<size_t>(i)] = (c << 24) | (c << 16) | (c << 8) | c;
    }
    tex->SetPixels(128, 1, std::move(px));
    return tex;
}

void RipperWave::Start() {
    reflection = {1, 1, 1, 1};
    waveStartTime = Now();
    gradTexture = BakeCurve(waveform);
}

void RipperWave::ToStart(float endTimer) {
    mEndTimer = endTimer;
    waveStartTime = Now();
    // Later touches reuse the object, so its one-time baking is done only on the first.
    if (!started_) {
        started_ = true;
        FirstStart();
    }
}

void RipperWave::Update() {
    time += engine::Time::deltaTime();
    if (time >= mEndTimer) {
        SetEnabled(false);
        // Cleared so that the next run gets its full duration.
        time = 0;
    }
}

void RipperWave::AddTextures(engine::ImageEffect& effect) const {
    // Each kind has its own slot, so taps and drags can share one batch without replacing each
    // other's profile.
    if (gradTexture) effect.textures.emplace_back(kind() == 0 ? "_GradTex" : "_GradTexDrag", gradTexture->id());
}

void RipperWave::OnRenderImage(engine::RenderImage& image) {
    engine::Material* m = _Material();
    if (!m) return;
    m->SetVector("_startPos", startPos);
    m->SetColor("_Reflection", reflection);
    m->SetFloat("_curTimer", Now() - waveStartTime);
    engine::ImageEffect* batch = image.Last("Ripples");
    // The first ripple on the image makes the batch and later ones append to it: four ripples give
    // twelve rows.
    if (!batch) {
        engine::ImageEffect fresh;
        fresh.name = "Ripples";
        image.Add(std::move(fresh));
        batch = image.Last("Ripples");
    }
    batch->instances.push_back(startPos);
    batch->instances.push_back({Now() - waveStartTime, mEndTimer, static_cast<float>(kind()), 0});
    batch->instances.push_back({reflection.r, reflection.g, reflection.b, reflection.a});
    // The curves are the same for every ripple of a kind: the first one's textures serve the batch.
    engine::ImageEffect probe;
    // Collected into a scratch effect first, so that only slots still empty in the batch are
    // filled.
    AddTextures(probe);
    for (auto& t : probe.textures)
        if (!batch->Texture(t.first)) batch->textures.push_back(t);
}

// Baked here because only taps use the colour curve.
void RipperPostEffect::FirstStart() { colorTexture = BakeCurve(waveColor); }

void RipperPostEffect::AddTextures(engine::ImageEffect& effect) const {
    RipperWave::AddTextures(effect);
    if (colorTexture) effect.textures.emplace_back("_ColorTex", colorTexture->id());
    const auto& fade = GameController::Instance().fadeColorTex;
    if (fade) effect.textures.emplace_back("_FadeColorTex", fade->id());
}
